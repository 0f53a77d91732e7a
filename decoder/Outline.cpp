#include "decoder/Outline.h"

#include "decoder/FrameHeader.h"

#include <algorithm>
#include <cmath>

namespace mpegdll {
namespace {

// The share of a song that may go unaccounted for, such as a tag of an unknown kind.
constexpr double Leeway = 0.01;

constexpr std::int64_t ShortSong = 64 << 10;
constexpr int FramesPerLook = 8;
constexpr int FewPlaces = 8;
constexpr int ManyPlaces = 40;
// How far the padding lets a frame stray from the place that the mean length gives it.
constexpr double Jitter = 2;

// The last of a run of frames at the rate of the first, if such a run begins right there.
std::optional<TFrame> LookAt(TFrameReader& reader, TFrame first, std::int64_t offset)
{
    const double length = MeanFrameLength(first.Header);
    std::optional<TFrame> frame;
    reader.SearchFrom(offset);
    for (int count = 1; count <= FramesPerLook; ++count) {
        frame = reader.Next(std::lround(length + Jitter));
        if (!frame || !Continues(frame->Header, first.Header)
            || BitRateOf(frame->Header) != BitRateOf(first.Header)
            || static_cast<double>(frame->Offset - offset) > count * length + Jitter)
            return std::nullopt;
    }
    return frame;
}

// How far from the first frame the runs at so many places lie; none unless every place has one.
std::vector<double> LookAround(TFrameReader& reader, TFrame first, std::int64_t end, int places)
{
    const double span = (1 - Leeway) * static_cast<double>(end - first.Offset)
        - (FramesPerLook + 1) * MeanFrameLength(first.Header);
    std::vector<double> distances;
    for (int place = 1; place <= places; ++place) {
        const auto frame
            = LookAt(reader, first, first.Offset + std::llround(span * place / places));
        if (!frame)
            return {};
        distances.push_back(static_cast<double>(frame->Offset - first.Offset));
    }
    return distances;
}

} // namespace

TOutline TOutline::AtConstantRate(TFrame first, std::int64_t end, double frameLength)
{
    const auto start = static_cast<double>(first.Offset);
    const double frames
        = std::max(std::round((static_cast<double>(end) - start) / frameLength), 0.0);
    TOutline outline;
    outline.Whole = frames * DurationOf(first.Header);
    outline.Offsets = {start, start + frames * frameLength};
    return outline;
}

TOutline TOutline::StatedBy(const TXingHeader& xing, TFrame first)
{
    TOutline outline;
    outline.Whole = xing.Duration;
    outline.Offsets = {static_cast<double>(first.Offset)};
    for (std::size_t step = 1; step < xing.Contents.size(); ++step)
        outline.Offsets.push_back(
            static_cast<double>(xing.Offset + xing.Bytes * xing.Contents[step] / 256));
    outline.Offsets.push_back(static_cast<double>(xing.Offset + xing.Bytes));
    return outline;
}

std::int64_t TOutline::OffsetAt(TTime time) const
{
    if (time >= Whole)
        return std::llround(Offsets.back());
    const double steps = time / Whole * static_cast<double>(Offsets.size() - 1);
    const auto step = std::min(static_cast<std::size_t>(steps), Offsets.size() - 2);
    return std::llround(
        std::lerp(Offsets[step], Offsets[step + 1], steps - static_cast<double>(step)));
}

bool AgreesWithSize(const TXingHeader& xing, std::int64_t end)
{
    const auto size = static_cast<double>(end - xing.Offset);
    return xing.Duration > TTime::zero()
        && std::abs(static_cast<double>(xing.Bytes) - size) <= Leeway * size;
}

std::optional<double> ConstantFrameLength(TFrameReader& reader, TFrame first, std::int64_t end)
{
    if (end - first.Offset < ShortSong)
        return std::nullopt;
    const std::vector<double> distances = LookAround(reader, first, end, FewPlaces);
    if (distances.empty())
        return std::nullopt;

    // Frames that keep step with the first show that nothing foreign lies between the places. Some
    // encoders never pad a frame, and so take shorter steps.
    const double mean = MeanFrameLength(first.Header);
    for (const double step : {mean, static_cast<double>(FrameLength(first.Header))}) {
        const auto keepsStep = [step](double distance) {
            return std::abs(std::remainder(distance, step)) <= Jitter;
        };
        if (std::ranges::all_of(distances, keepsStep))
            return step;
    }
    return LookAround(reader, first, end, ManyPlaces).empty() ? std::nullopt : std::optional(mean);
}

} // namespace mpegdll
