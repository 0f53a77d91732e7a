/*
 * Carries decoded sound with its format, and converts between frame counts and fractional
 * milliseconds.
 */
#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

namespace mpegdll {

using TTime = std::chrono::duration<double, std::milli>;

// A frame is one sample for each channel.
struct TFormat {
    long Rate = 0;
    int Channels = 0;

    TTime DurationOf(std::int64_t frames) const
    {
        // 1152 frames at 48000 Hz give 0.024 seconds, converted to 24 ms on return.
        return std::chrono::duration<double>(static_cast<double>(frames)
                                             / static_cast<double>(Rate));
    }

    std::int64_t FramesIn(TTime time) const
    {
        // The half rounds to the nearest frame: 1.01 ms at 44100 Hz is 44.54, so 45.
        return static_cast<std::int64_t>(time.count() * static_cast<double>(Rate) / 1000 + 0.5);
    }

    bool operator==(const TFormat&) const = default;
};

// Some decoded sound: little-endian samples, interleaved.
struct TBlock {
    TFormat Format;
    std::vector<std::int16_t> Samples;

    std::int64_t Frames() const { return std::ssize(Samples) / Format.Channels; }
};

} // namespace mpegdll
