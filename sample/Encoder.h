#pragma once

#include <span>
#include <string>
#include <vector>

namespace sample {

struct TEncoding {
    int Rate = 44100;
    int Channels = 2;
    int KilobitsPerSecond = 128;
};

// One channel of sound, from -1 to 1.
using TSound = std::vector<float>;

TSound Tone(double hertz, double seconds, int rate = TEncoding().Rate);

// MP3 frames, the same sound on every channel. Throws std::runtime_error.
std::string Encode(std::span<const float> sound, const TEncoding& encoding = {});

// A little over five minutes of one tone as MP3 frames, made in no time.
std::string LongSong(double hertz);

} // namespace sample
