#pragma once

#include "decoder/Samples.h"
#include "decoder/Timeline.h"

#include <mpg123.h>

#include <memory>
#include <optional>

namespace mpegdll {

struct TStreamInfo {
    TTime Length{}; // 0 for a stream that cannot seek and states neither length nor size
    TFormat Format; // this and the next two: of the first frame
    int Bitrate = 0;
    int Layer = 0;
    bool Seekable = false;
};

// Turns the frames of a source into sound. They are handed to libmpg123 one by one, so it never
// sees anything else. Failures are TFailure.
class TDecoder {
public:
    // Fails when the source holds no frame.
    explicit TDecoder(std::shared_ptr<TSourceLoan> source);

    const TStreamInfo& Info() const { return StreamInfo; }

    // The next sound; nothing at the end of the stream.
    std::optional<TBlock> Decode();
    void Seek(TTime position);

private:
    void StartAfresh();
    TBlock DecodeFrame(TFrame frame);
    void SilenceBurst(TBlock& block, TFrame frame);
    void Trim(TBlock& block, TTime time) const;

    TTimeline Timeline;
    std::unique_ptr<mpg123_handle, void (*)(mpg123_handle*)> Handle;
    TStreamInfo StreamInfo;
    TTime Start; // on the timeline; what comes before it is not heard
    int Loudest = 0; // of the samples so far
    int FramesInDoubt = 0;
    bool WasSilenced = false; // the last frame that had any sound
};

} // namespace mpegdll
