#include "decoder/Timeline.h"

#include "decoder/Failure.h"
#include "decoder/FrameHeader.h"
#include "decoder/Tags.h"

#include <algorithm>
#include <cmath>

namespace mpegdll {
namespace {

// The caller waits for the first frame to be found, so that search has a limit.
constexpr std::int64_t MostLeadingJunk = 8 << 20;
// An exact seek reads all that lies between; a longer one than this goes by the outline.
constexpr std::chrono::minutes LongestExactSeek(10);
constexpr std::chrono::seconds MarkInterval(1);

} // namespace

TTimeline::TTimeline(std::shared_ptr<TSourceLoan> source)
    : Bytes(std::move(source))
{
    Marks.push_back({{}, FindFirst()});
    Outline = XingHeader.Duration > TTime::zero()
        ? TOutline::StatedBy(XingHeader, First())
        : TOutline::AtConstantRate(First(), Bytes.Size(), MeanFrameLength(First().Header));
    // That will do for a song that cannot be measured: a scratched one plays up to the scratch.
    if (IsSeekable())
        OutcomeOf([this] { Measure(); });
    ReturnTo(Marks.front());
}

TFrame TTimeline::FindFirst()
{
    auto frame = Reader.Next(MostLeadingJunk);
    if (const auto xing = frame ? ReadXingHeader(*frame, BytesOf(*frame)) : std::nullopt) {
        XingHeader = *xing;
        frame = Reader.Next(MostLeadingJunk);
    }
    Require(frame.has_value(), InputError);
    return *frame;
}

// A disc is slow, so the frames are counted only when nothing quicker can be trusted.
void TTimeline::Measure()
{
    const std::int64_t end = SizeWithoutClosingTags(Bytes);
    if (AgreesWithSize(XingHeader, end))
        return;
    if (const auto frameLength = ConstantFrameLength(Reader, First(), end)) {
        Outline = TOutline::AtConstantRate(First(), end, *frameLength);
        return;
    }
    ReturnTo(Marks.front());
    while (Next()) { }
    Counted = Now;
}

std::optional<TTimedFrame> TTimeline::Next()
{
    const auto frame = Reader.Next();
    if (!frame)
        return std::nullopt;
    const TTimedFrame timed{Now, *frame};
    if (!NowIsGuessed && Now >= Marks.back().Time + MarkInterval)
        Marks.push_back(timed);
    Now += DurationOf(frame->Header);
    return timed;
}

void TTimeline::MoveTo(TTime time)
{
    if (!Counted && time - Marks.back().Time > LongestExactSeek)
        return GuessPlaceOf(time);
    ReturnTo(*std::prev(
        std::ranges::upper_bound(Marks.begin() + 1, Marks.end(), time, {}, &TTimedFrame::Time)));
    while (Now < time && Next()) { }
}

void TTimeline::ReturnTo(TTimedFrame mark)
{
    Reader.ReturnTo(mark.Frame);
    Now = mark.Time;
    NowIsGuessed = false;
}

// Aiming half a frame before a frame's own time makes the guess exact at a constant bit rate.
void TTimeline::GuessPlaceOf(TTime time)
{
    const TTime frameTime = DurationOf(First().Header);
    Now = std::ceil(time / frameTime) * frameTime;
    NowIsGuessed = true;
    Reader.SearchFrom(std::min(Outline.OffsetAt(Now - frameTime / 2), Bytes.Size()));
}

} // namespace mpegdll
