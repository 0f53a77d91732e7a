#pragma once

#include "decoder/Playback.h"

#include <memory>
#include <optional>

namespace mpegdll {

// An open stream and its playing. A call that does not fit the mode throws TFailure.
class TStream {
public:
    explicit TStream(std::unique_ptr<TSource> source);
    ~TStream();

    const TStreamInfo& Info() const { return StreamInfo; }
    TMode Mode() const;

    // Also throws, once, a failure that ended the playing.
    TTime Position();

    void Play(const TPlaybackSettings& settings);
    // Plays the whole stream anew, with the end flag of the latest Play.
    void Restart(TPlaybackSettings settings);
    void Stop();
    void Reset();

    void SetPaused(bool paused);
    void Seek(TTime position);
    void SetPriority(int priority);

private:
    bool IsBusy() const { return IsBusyMode(Mode()); }
    void EndPlayback();
    void MakeDecoder();

    std::unique_ptr<TSource> Source;
    std::shared_ptr<TSourceLoan> Loan; // to the latest decoder
    std::unique_ptr<TDecoder> UnusedDecoder; // a source that cannot rewind still plays once
    TStreamInfo StreamInfo;
    std::optional<TPlayback> Playback;
    TEndFlag* EndFlag = nullptr;
    TMode IdleMode = ModeOpen;
};

} // namespace mpegdll
