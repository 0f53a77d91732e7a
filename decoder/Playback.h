#pragma once

#include "decoder/Decoder.h"
#include "decoder/PlaybackControl.h"

#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace mpegdll {

struct TPlaybackSettings {
    TTime Start{};
    std::optional<TTime> End;
    std::optional<std::string> PcmFileName; // none for the sound device
    int Priority = 0;
    TEndFlag* EndFlag = nullptr;
};

// One run through a stream, on a thread that owns the decoder and the output.
class TPlayback {
public:
    // Throws TFailure when the output cannot be opened. Of an output that is slow to answer, the
    // control reports that later.
    TPlayback(std::unique_ptr<TDecoder> decoder, const TPlaybackSettings& settings);
    ~TPlayback();

    TPlaybackControl& Control() const { return *Shared; }

private:
    void Stop();

    std::shared_ptr<TPlaybackControl> Shared;
    std::thread Thread;
};

} // namespace mpegdll
