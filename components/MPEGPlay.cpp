/*
 * Drives the bound decoder library through the states closed, open, playing and paused, and turns
 * the errors it reports into exceptions. Play opens the stream if need be, then uses StartPlaying
 * the first time and Restart later, told apart by PlayedXTimes. Both go through NoteStart, which
 * sets the timer going. The library marks the end by setting Ended from its own thread, and the
 * player counts as playing until TimerTick sees that.
 */
#include "components/MPEGPlay.h"

#include "platform/Handlers.h"
#include "platform/Timer.h"

#include <QMetaEnum>
#include <QMetaMethod>

namespace components {
namespace {

// The library's buffers for the two names, with the terminating zero.
constexpr std::size_t StreamNameBuffer = 512;
constexpr std::size_t OutFilenameBuffer = 260;

// A name that was cut would be another file's.
const char* Uncut(const std::string& name, std::size_t buffer, mpegdll::TError otherwise)
{
    if (name.size() >= buffer)
        throw TMPEGError(otherwise);
    return name.c_str();
}

} // namespace

TMPEGPlayer::TMPEGPlayer(QObject* owner)
    : QObject(owner)
{
    // The names are bytes on disk, but a layout gives them as text.
    if (!QMetaType::hasRegisteredConverterFunction<QString, std::string>())
        QMetaType::registerConverter<QString, std::string>(&QString::toStdString);
    // A coarse timer's drift would make the seconds on display skip.
    Timer.setTimerType(Qt::PreciseTimer);
    platform::Bind(&Timer, &QTimer::timeout, this, &TMPEGPlayer::TimerTick);
}

TMPEGPlayer::~TMPEGPlayer()
{
    if (!Library)
        return;
    // The library holds the address of Ended. There is no one left to tell of a failure.
    if (Playing)
        Library->Stop();
    // Called directly, since Call could throw and a destructor must not.
    if (Opened)
        Library->Close();
    Library->DLLHandle.KeepLoaded();
}

const TDecoderLibrary& TMPEGPlayer::Bound() const
{
    if (!Library)
        throw TMPEGError(TMPEGError::NotLoaded);
    return *Library;
}

void TMPEGPlayer::CheckLastError() const
{
    if (const int code = GetLastErrorCode(); code > 0)
        throw TMPEGError(code);
}

// Calls the library, which must be bound, and raises the error that it reports.
template <typename EntryPoint, typename... Arguments>
auto TMPEGPlayer::Call(EntryPoint TDecoderLibrary::*entryPoint, Arguments... arguments)
{
    const EntryPoint function = Bound().*entryPoint;
    if constexpr (std::is_void_v<decltype(function(arguments...))>) {
        function(arguments...);
        CheckLastError();
    } else {
        const auto result = function(arguments...);
        CheckLastError();
        return result;
    }
}

TMPEGPlayer::TPlayPriority TMPEGPlayer::GetPlayerPriority() const
{
    // A value cast from a plain number may be no level. 7, for one, reads back as Normal, though
    // the library is still given 7.
    const bool isLevel = QMetaEnum::fromType<TPlayPriority>().valueToKey(PriorityValue) != nullptr;
    return isLevel ? static_cast<TPlayPriority>(PriorityValue) : Normal;
}

void TMPEGPlayer::SetPlayerPriority(TPlayPriority priority)
{
    PriorityValue = priority;
    if (Library)
        Call(&TDecoderLibrary::SetPriority, PriorityValue);
}

void TMPEGPlayer::SetTimerFreq(int milliseconds)
{
    TimerFreq = milliseconds;
    if (TimerFreq == 0)
        UseTimer = false;
}

void TMPEGPlayer::SetStreamName(std::string name)
{
    StreamName = std::move(name);
    if (Opened)
        Close();
}

TMPEGPlayer::TOutputDevice TMPEGPlayer::GetOutputDevice() const
{
    return DeviceCode == mpegdll::WaveMapper ? wavemapper : pcmfile;
}

void TMPEGPlayer::SetOutputDevice(TOutputDevice device)
{
    DeviceCode = device == pcmfile && !OutFilename.empty() ? mpegdll::PcmFile : mpegdll::WaveMapper;
}

void TMPEGPlayer::LoadDLL()
{
    if (Library)
        return;
    Library.emplace(PathToDLL);
    Timer.stop();
    Timer.setInterval(UseTimer ? TimerFreq : 0);
    StreamLength = 0;
}

void TMPEGPlayer::UnloadDLL()
{
    // The order matters: close the stream, deinit, and then let go of the library that both calls
    // run in.
    if (Opened)
        Close();
    Bound().deinit();
    Library.reset();
}

int TMPEGPlayer::GetLastErrorCode() const
{
    return Library ? Library->LastError() : 0;
}

void TMPEGPlayer::Open()
{
    Bound();
    if (Opened)
        Close();
    // The callbacks cast the user pointer back from void* to TStreamEvents*. QObject is the first
    // base, so a plain this would give them a wrong address.
    if (FromStream)
        Call(&TDecoderLibrary::Open, nullptr, mpegdll::OpenByCallbacks, OpenStreamCallback,
             CloseStreamCallback, RestartStreamCallback, ReadStreamCallback, SeekStreamCallback,
             GetStreamSizeCallback, static_cast<TStreamEvents*>(this));
    else
        OpenFile();

    // Set once the library has accepted the stream. Play, called below for AutoPlay, would
    // otherwise open it again.
    Opened = true;
    PlayedXTimes = 1;
    StreamLength = GetLength();
    if (AutoPlay)
        Play();
}

void TMPEGPlayer::OpenFile()
{
    if (StreamName.empty())
        throw TMPEGError("Can't play non-specified stream", TMPEGError::NoStreamName);
    Call(&TDecoderLibrary::Open, Uncut(StreamName, StreamNameBuffer, mpegdll::InputError),
         mpegdll::OpenByName, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}

void TMPEGPlayer::Play()
{
    Bound();
    // A paused stream still counts as Playing, so this test has to come first, or Play could never
    // resume it.
    if (Paused)
        return SetPaused(false);
    if (Playing)
        return;
    if (!Opened)
        Open();
    // Open leaves the count at 1 and NoteStart makes it 2, so a Play after a Stop restarts the
    // stream.
    if (PlayedXTimes > 1)
        Restart();
    else
        StartPlaying();
}

// The library gets the device, StartPos and EndPos here and nowhere else, so a change made after
// the first start waits until the stream is opened anew.
void TMPEGPlayer::StartPlaying()
{
    Call(&TDecoderLibrary::SetPriority, PriorityValue);
    Call(&TDecoderLibrary::SetOutputDevice, DeviceCode,
         Uncut(OutFilename, OutFilenameBuffer, mpegdll::OutputError));
    if (Call(&TDecoderLibrary::Play, StartPos, EndPos, &Ended) != 0)
        throw TMPEGError(GetLastErrorCode());
    NoteStart();
}

void TMPEGPlayer::NoteStart()
{
    Playing = true;
    ++PlayedXTimes;
    if (!UseTimer)
        return;
    platform::EnableTimer(Timer);
    if (Timer.isActive())
        TimerTick();
}

void TMPEGPlayer::SetPaused(bool paused)
{
    Bound();
    if (Playing && !Ended) {
        // The library's flag is the reverse of ours: pausing passes false.
        Call(&TDecoderLibrary::Pause, !paused);
        Paused = paused;
        return;
    }
    // A stream that has ended cannot be resumed, so the flag is just dropped. Asking to pause it
    // is an error.
    Paused = false;
    if (paused)
        throw TMPEGError(mpegdll::IncorrectMode);
}

void TMPEGPlayer::Stop()
{
    if (!Playing || Ended)
        throw TMPEGError(mpegdll::IncorrectMode);
    Call(&TDecoderLibrary::Stop);
    Playing = Paused = false;
}

void TMPEGPlayer::Restart()
{
    Bound();
    if (!Opened)
        throw TMPEGError(mpegdll::IncorrectMode);
    // A flag left from the last end would make the next tick end the new run at once.
    Ended = false;
    Call(&TDecoderLibrary::Restart);
    NoteStart();
}

void TMPEGPlayer::Close()
{
    // Cleared before the call, so the player counts as closed even if the library fails. A running
    // timer stops itself at its next tick.
    Opened = Paused = Playing = false;
    PlayedXTimes = 0;
    Call(&TDecoderLibrary::Close);
}

void TMPEGPlayer::Seek(int position)
{
    Call(&TDecoderLibrary::Seek, position);
}

int TMPEGPlayer::GetPlayerMode()
{
    return Call(&TDecoderLibrary::GetPlayerMode);
}

int TMPEGPlayer::GetCurrentPos()
{
    return Call(&TDecoderLibrary::GetCurrentPos);
}

int TMPEGPlayer::GetLength()
{
    return Call(&TDecoderLibrary::GetLength);
}

void TMPEGPlayer::TimerTick()
{
    if (!Opened || !Playing)
        return Timer.stop();

    // Read before the position, so that a failure which ends the song is never passed over.
    const bool ended = Ended;
    const int position = GetCurrentPos();
    emit OnPosUpdate(position > StreamLength ? 0 : position, StreamLength);
    // Ended has to be set both before and after the signal. If a handler called Restart, Ended was
    // cleared and the new run goes on.
    if (!ended || !Ended) // a handler may have started anew
        return;

    Timer.stop();
    Playing = false;
    if (isSignalConnected(QMetaMethod::fromSignal(&TMPEGPlayer::OnPlayEnd))) {
        // Cleared before the signal: the handler may start another stream, and clearing afterwards
        // could wipe out that stream's own end.
        Ended = false;
        emit OnPlayEnd();
    }
}

} // namespace components
