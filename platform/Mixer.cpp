/*
 * Reads and sets ALSA playback volumes as levels from 0 to 255. FindDevice turns a line into a
 * device number, which keeps its meaning when the mixer is reopened because it is a table index;
 * Read, StandsAt and Write look the control up afresh through Control. A failure in Read, Write or
 * Control drops Handle, and from then on no control is found until Recover has opened the mixer
 * again.
 */
#include "platform/Mixer.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace platform {
namespace {

struct TControlName {
    TMixerLine Line;
    const char* Name;
};

// A device number is an index into this table; the first row of a line that exists wins.
constexpr std::array<TControlName, 5> ControlNames{{
    {TMixerLine::Wave, "PCM"},
    {TMixerLine::Wave, "Master"},
    {TMixerLine::CD, "CD"},
    {TMixerLine::LineIn, "Line"},
    {TMixerLine::Midi, "Synth"},
}};

constexpr std::chrono::seconds RecoveryInterval(1);

// Converts between a control's own steps and levels. Both ways round to the nearest, so whichever
// of the two is coarser survives a round trip.
class TScale {
public:
    explicit TScale(snd_mixer_elem_t* control)
    {
        snd_mixer_selem_get_playback_volume_range(control, &Min, &Max);
    }

    std::uint8_t Level(long step) const
    {
        // At least 1, so that an empty range does not divide by zero. With a range of 0 to 64,
        // step 32 gives (32 * 255 + 32) / 64 = 128.
        const long steps = std::max(Max - Min, 1L);
        return static_cast<std::uint8_t>((std::clamp(step - Min, 0L, steps) * MaxLevel + steps / 2)
                                         / steps);
    }

    long Step(std::uint8_t level) const
    {
        // Over the same range, level 127 gives (127 * 64 + 127) / 255 = 32, and so does level 128.
        return Min + (level * (Max - Min) + MaxLevel / 2) / MaxLevel;
    }

private:
    static constexpr long MaxLevel = 255;
    long Min = 0;
    long Max = 0;
};

std::optional<TChannelLevels> ReadLevels(snd_mixer_elem_t* control)
{
    // A mono control has no right channel, so its one channel is read twice and both levels agree.
    const auto rightChannel = snd_mixer_selem_is_playback_mono(control)
        ? SND_MIXER_SCHN_MONO
        : SND_MIXER_SCHN_FRONT_RIGHT;
    long left = 0;
    long right = 0;
    if (snd_mixer_selem_get_playback_volume(control, SND_MIXER_SCHN_FRONT_LEFT, &left) < 0
        || snd_mixer_selem_get_playback_volume(control, rightChannel, &right) < 0)
        return std::nullopt;
    const TScale scale(control);
    return TChannelLevels{scale.Level(left), scale.Level(right)};
}

bool ControlStandsAt(snd_mixer_elem_t* control, std::uint8_t level)
{
    const TScale scale(control);
    // The comparison uses the level that the control can reach: with a range of 0 to 64, 127 comes
    // back as 128 and would itself never match. Channels that differ match no level, nor does a
    // failed read.
    const std::uint8_t reached = scale.Level(scale.Step(level));
    return ReadLevels(control) == TChannelLevels{reached, reached};
}

snd_mixer_elem_t* FindVolumeControl(snd_mixer_t* mixer, std::string_view name)
{
    for (auto* control = snd_mixer_first_elem(mixer); control;
         control = snd_mixer_elem_next(control)) {
        // The name alone is not enough, as a control may have just a switch or a capture volume.
        if (snd_mixer_selem_get_name(control) == name
            && snd_mixer_selem_has_playback_volume(control))
            return control;
    }
    return nullptr;
}

} // namespace

TMixer::TMixer()
{
    // A machine without sound is no reason for ALSA to write on the terminal.
    snd_lib_error_set_local([](const char*, int, const char*, int, const char*, va_list) {});
    Open();
}

int TMixer::FindDevice(TMixerLine line)
{
    for (int device = 0; device < std::ssize(ControlNames); ++device) {
        if (ControlNames[device].Line == line && Handle
            && FindVolumeControl(Handle.get(), ControlNames[device].Name))
            return device;
    }
    return NoDevice;
}

std::optional<TChannelLevels> TMixer::Read(int device)
{
    auto* control = Control(device);
    const auto levels = control ? ReadLevels(control) : std::nullopt;
    if (control && !levels)
        Handle.reset();
    return levels;
}

bool TMixer::StandsAt(int device, std::uint8_t level)
{
    auto* control = Control(device);
    return control && ControlStandsAt(control, level);
}

void TMixer::Write(int device, std::uint8_t level)
{
    auto* control = Control(device);
    // A level that rounds to the current step leaves the control untouched.
    if (!control || ControlStandsAt(control, level))
        return;
    if (snd_mixer_selem_set_playback_volume_all(control, TScale(control).Step(level)) < 0)
        Handle.reset();
}

void TMixer::Recover()
{
    if (!Handle && std::chrono::steady_clock::now() - LastOpened >= RecoveryInterval)
        Open();
}

void TMixer::Open()
{
    // Set before the first call that can fail, so that failed attempts count towards the interval
    // too.
    LastOpened = std::chrono::steady_clock::now();
    snd_mixer_t* mixer = nullptr;
    if (snd_mixer_open(&mixer, 0) < 0)
        return;
    // Handle takes the mixer over at once, so a failure in the next steps needs only a reset.
    // Their order matters: there are no controls to find until the load.
    Handle.reset(mixer);
    if (snd_mixer_attach(mixer, "default") < 0
        || snd_mixer_selem_register(mixer, nullptr, nullptr) < 0 || snd_mixer_load(mixer) < 0)
        Handle.reset();
}

// The control, brought up to date with what other programs have done to it.
snd_mixer_elem_t* TMixer::Control(int device)
{
    if (!Handle || device < 0 || device >= std::ssize(ControlNames))
        return nullptr;
    const bool alive = snd_mixer_handle_events(Handle.get()) >= 0;
    // Handling events can add or remove controls, so the lookup comes after it and no pointer is
    // kept between calls.
    auto* control = alive ? FindVolumeControl(Handle.get(), ControlNames[device].Name) : nullptr;
    if (!control)
        Handle.reset();
    return control;
}

} // namespace platform
