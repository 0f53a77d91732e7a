/*
 * Plays one source repeatedly by lending it to a fresh decoder for each playing. The constructor
 * makes the first decoder, and Play hands it to a playback; a later Play rewinds the source and
 * makes another. EndPlayback takes the loan back before it destroys the playback, so an old
 * decoder can no longer move the source.
 */
#include "decoder/Stream.h"

#include "decoder/Failure.h"

#include <algorithm>

namespace mpegdll {

TStream::TStream(std::unique_ptr<TSource> source)
    : Source(std::move(source))
{
    MakeDecoder();
    StreamInfo = UnusedDecoder->Info();
}

TStream::~TStream()
{
    EndPlayback();
}

TMode TStream::Mode() const
{
    return Playback ? Playback->Control().Mode() : IdleMode;
}

TTime TStream::Position()
{
    if (!Playback)
        return {};
    const TError failure = Playback->Control().TakeFailure();
    Require(failure == NoError, failure);
    return std::min(Playback->Control().Position(), StreamInfo.Length);
}

void TStream::Play(const TPlaybackSettings& settings)
{
    Require(!IsBusy(), IncorrectMode);
    Require(StreamInfo.Seekable || settings.Start <= TTime::zero(), NonSeekable);
    EndPlayback();
    // The first Play finds the constructor's decoder here and needs no rewind. After that the
    // pointer is null, because emplace below took the decoder, and the old loan must end before
    // the source is moved.
    if (!UnusedDecoder) {
        Loan->Revoke();
        Require(Source->Rewind(), StreamInfo.Seekable ? InputError : NonSeekable);
        MakeDecoder();
    }

    EndFlag = settings.EndFlag;
    if (EndFlag)
        *EndFlag = false;
    Playback.emplace(std::move(UnusedDecoder), settings);
    // Mode asks the playback while there is one; this is what it reports once EndPlayback has run.
    IdleMode = ModeStopped;
}

void TStream::Restart(TPlaybackSettings settings)
{
    // Must come first, since Play refuses a busy stream.
    EndPlayback();
    settings.EndFlag = EndFlag;
    Play(settings);
}

void TStream::Stop()
{
    Require(IsBusy(), IncorrectMode);
    EndPlayback();
}

void TStream::Reset()
{
    EndPlayback();
    IdleMode = ModeOpen;
}

void TStream::SetPaused(bool paused)
{
    Require(IsBusy(), IncorrectMode);
    Playback->Control().SetPaused(paused);
}

void TStream::Seek(TTime position)
{
    Require(IsBusy(), IncorrectMode);
    Require(StreamInfo.Seekable, NonSeekable);
    Playback->Control().Seek(std::max(position, TTime::zero()));
}

void TStream::SetPriority(int priority)
{
    if (Playback)
        Playback->Control().SetPriority(priority);
}

void TStream::EndPlayback()
{
    if (!Playback)
        return;
    // Cancelled first, so that the reads which now fail do not count as the song's end.
    Playback->Control().Cancel();
    Loan->Revoke();
    Playback.reset();
}

void TStream::MakeDecoder()
{
    Loan = std::make_shared<TSourceLoan>(*Source);
    UnusedDecoder = std::make_unique<TDecoder>(Loan);
}

} // namespace mpegdll
