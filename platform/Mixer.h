#pragma once

extern "C" { // ALSA's header leaves snd_lib_error_set_local without C linkage
#include <alsa/asoundlib.h>
}

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

namespace platform {

enum class TMixerLine { CD, LineIn, Midi, Wave };

// Each channel from 0 to 255, whatever the control's own range.
struct TChannelLevels {
    std::uint8_t Left = 0;
    std::uint8_t Right = 0;

    bool operator==(const TChannelLevels&) const = default;
};

// The volume controls of the default sound device, known by number.
// After a failure the mixer is lost: nothing is read or written until Recover has found it again.
class TMixer {
public:
    static constexpr int NoDevice = -1;

    TMixer();

    // The control that sets the volume of that line, or NoDevice.
    int FindDevice(TMixerLine line);

    std::optional<TChannelLevels> Read(int device);

    // True when writing that level would leave the readings of both channels as they are.
    bool StandsAt(int device, std::uint8_t level);

    // Sets all channels, unless the device stands at that level. So writing back what was read
    // moves neither a coarse control nor one that is turned up beyond its maximum.
    void Write(int device, std::uint8_t level);

    // Tries to reopen a lost mixer, once a second at most.
    void Recover();

private:
    void Open();
    snd_mixer_elem_t* Control(int device);

    std::unique_ptr<snd_mixer_t, int (*)(snd_mixer_t*)> Handle{nullptr, snd_mixer_close};
    std::chrono::steady_clock::time_point LastOpened;
};

} // namespace platform
