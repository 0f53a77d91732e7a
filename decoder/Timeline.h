#pragma once

#include "decoder/Outline.h"

#include <vector>

namespace mpegdll {

// A frame, and the time at which its sound begins.
struct TTimedFrame {
    TTime Time{};
    TFrame Frame;
};

// The frames of a source in the order and at the times of their sound. Failures are TFailure.
class TTimeline {
public:
    // Finds the first frame and measures the rest; fails when there is none.
    explicit TTimeline(std::shared_ptr<TSourceLoan> source);
    TTimeline(const TTimeline&) = delete;
    TTimeline& operator=(const TTimeline&) = delete;

    bool IsSeekable() const { return Bytes.IsSeekable(); }
    TFrame First() const { return Marks.front().Frame; }
    // All zeros for a song without one.
    const TXingHeader& Xing() const { return XingHeader; }
    TTime Duration() const { return Counted.value_or(Outline.Duration()); }

    // Nothing at the end of the source.
    std::optional<TTimedFrame> Next();
    std::string BytesOf(TFrame frame) { return Reader.BytesOf(frame); }

    // Next gives the first frame that begins at that time or later.
    void MoveTo(TTime time);

private:
    TFrame FindFirst();
    void Measure();
    void ReturnTo(TTimedFrame mark);
    void GuessPlaceOf(TTime time);

    TByteWindow Bytes;
    TFrameReader Reader{Bytes};
    TXingHeader XingHeader;
    TOutline Outline;
    std::optional<TTime> Counted;

    std::vector<TTimedFrame> Marks; // one frame for each second, as far as all have been seen
    TTime Now{}; // of the next frame
    bool NowIsGuessed = false;
};

} // namespace mpegdll
