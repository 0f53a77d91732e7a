/*
 * Offers playback as plain functions over one stream that they all share. Work on the stream runs
 * inside Export, which turns an exception into LatestError, so that none reaches the caller; a
 * function with a result goes through Answer. Open has to come first, or whatever needs the stream
 * fails with IncorrectMode. The priority and the output device may be set before that, as
 * Preferences outlives the stream until deinit.
 */
#include "decoder/Failure.h"
#include "decoder/MpegDll.h"
#include "decoder/Stream.h"

#include <algorithm>
#include <cmath>

namespace mpegdll {
namespace {

constexpr int HighestPriority = 15;

std::optional<TStream> CurrentStream;
TPlaybackSettings Preferences; // the priority and the output device
TError LatestError = NoError;

void Export(std::invocable auto&& work)
{
    // Success is stored too, so even a mere query wipes out an earlier error. LastError alone
    // reads it without changing it.
    LatestError = OutcomeOf(work);
}

// For an export with a result, which is 0 after a failure.
std::int32_t Answer(std::invocable auto&& question)
{
    std::int32_t answer = 0;
    Export([&] { answer = static_cast<std::int32_t>(question()); });
    return answer;
}

long Milliseconds(TTime time)
{
    // The cap keeps the cast to 32 bits in Answer from overflowing. A count of 1.5 becomes 2.
    return std::lround(std::min<double>(time.count(), INT32_MAX));
}

TStream& Stream()
{
    Require(CurrentStream.has_value(), IncorrectMode);
    return *CurrentStream;
}

} // namespace

bool init()
{
    // Everything is set up when it is first needed.
    LatestError = NoError;
    return true;
}

void deinit()
{
    Close();
    Preferences = {};
}

void Open(const char* name, std::int32_t openMode, TOpenCallback open, TCloseCallback close,
          TRestartCallback restart, TReadCallback read, TSeekCallback seek, TSizeCallback size,
          void* user)
{
    Export([&] {
        // A second Open without a Close fails here and leaves the open stream as it is.
        Require(!CurrentStream && (openMode == OpenByName || openMode == OpenByCallbacks),
                IncorrectMode);
        CurrentStream.emplace(
            openMode == OpenByName
                ? OpenFileSource(name)
                : OpenCallbackSource({open, close, restart, read, seek, size, user}));
    });
}

void Close()
{
    Export([] { CurrentStream.reset(); });
}

std::int32_t Play(std::int32_t startPos, std::int32_t endPos, TEndFlag* ended)
{
    Export([&] {
        // A copy, so that start, end and flag hold for this call alone: Restart passes
        // Preferences, which never has them.
        TPlaybackSettings settings = Preferences;
        settings.Start = TTime(startPos);
        if (endPos > 0)
            settings.End = TTime(endPos);
        settings.EndFlag = ended;
        Stream().Play(settings);
    });
    return LatestError;
}

void Restart()
{
    Export([] { Stream().Restart(Preferences); });
}

void ResetPlayerMode()
{
    Export([] {
        // Unlike Pause or Stop, this succeeds when nothing is open.
        if (CurrentStream)
            CurrentStream->Reset();
    });
}

void Pause(bool resume)
{
    Export([&] { Stream().SetPaused(!resume); });
}

void Stop()
{
    Export([] { Stream().Stop(); });
}

void Seek(std::int32_t position)
{
    Export([&] { Stream().Seek(TTime(position)); });
}

void SetPriority(std::int32_t priority)
{
    Export([&] {
        // 20 becomes 15 and -20 becomes -15. The value is kept for later plays, and an open stream
        // gets it at once.
        Preferences.Priority = std::clamp(priority, -HighestPriority, HighestPriority);
        if (CurrentStream)
            CurrentStream->SetPriority(Preferences.Priority);
    });
}

void SetOutputDevice(std::int32_t device, const char* fileName)
{
    Export([&] {
        // Checked before anything is stored, so a refused device leaves the former choice in
        // force.
        Require(device == WaveMapper || (device == PcmFile && fileName), OutputError);
        // The open stream is not told of this; the choice reaches it with the next Play or
        // Restart.
        Preferences.PcmFileName
            = device == PcmFile ? std::optional<std::string>(fileName) : std::nullopt;
    });
}

std::int32_t GetPlayerMode()
{
    return Answer([] { return CurrentStream ? CurrentStream->Mode() : ModeClosed; });
}

std::int32_t GetCurrentPos()
{
    return Answer([] { return Milliseconds(Stream().Position()); });
}

std::int32_t GetLength()
{
    return Answer([] { return Milliseconds(Stream().Info().Length); });
}

std::int32_t GetFrequency()
{
    return Answer([] { return Stream().Info().Format.Rate; });
}

std::int32_t GetBitrate()
{
    return Answer([] { return Stream().Info().Bitrate; });
}

std::int32_t GetLayer()
{
    return Answer([] { return Stream().Info().Layer; });
}

std::int32_t LastError()
{
    return LatestError;
}

} // namespace mpegdll
