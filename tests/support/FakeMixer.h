#pragma once

#include <array>
#include <string>
#include <vector>

namespace support {

// A sound card's mixer, which ALSA offers as "default" for as long as this object lives.
struct TFakeMixer {
    struct TControl {
        std::string Name;
        long Min = 0;
        long Max = 255;
        std::array<long, 2> Steps{}; // left and right
    };

    explicit TFakeMixer(std::vector<TControl> controls);
    ~TFakeMixer();

    // A test changes these as another program would.
    std::vector<TControl> Controls;
    bool Broken = false;
    int Writes = 0;
};

} // namespace support
