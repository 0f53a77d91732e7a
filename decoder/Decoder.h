#pragma once

#include "decoder/FrameFilter.h"
#include "decoder/Samples.h"

#include <mpg123.h>

#include <memory>
#include <optional>

namespace mpegdll {

struct TStreamInfo {
    TTime Length{}; // an estimate, unless the stream states it; 0 when there is none to be had
    TFormat Format; // this and the next two: of the first frame
    int Bitrate = 0;
    int Layer = 0;
    bool Seekable = false;
};

// Turns the bytes of a source into sound, passing over any junk. Failures are TFailure.
class TDecoder {
public:
    // Reads up to the first frame; fails when there is none.
    explicit TDecoder(std::shared_ptr<TSourceLoan> source);
    TDecoder(const TDecoder&) = delete;
    TDecoder& operator=(const TDecoder&) = delete;

    const TStreamInfo& Info() const { return StreamInfo; }

    // The next sound; nothing at the end of the stream.
    std::optional<TBlock> Decode();
    void Seek(TTime position);

private:
    void OpenHandle();
    void ReadFormat();
    TTime MeasureLength();

    TFrameFilter Source;
    std::unique_ptr<mpg123_handle, void (*)(mpg123_handle*)> Handle;
    TStreamInfo StreamInfo;
    TFormat Format;
    bool AtEnd = false;
};

} // namespace mpegdll
