/*
 * Reads and sets the volume of one mixer line, chosen by FDeviceType and addressed by FDeviceID. A
 * timer tells listeners through onChange to look again, and pulls channels that stand apart to
 * their mean. A search for the device ends in onInit, whatever it found.
 */
#include "components/VolCtrl.h"

#include "platform/Handlers.h"
#include "platform/Timer.h"

#include <array>

namespace components {
namespace {

using platform::TMixerLine;

constexpr std::chrono::milliseconds FirstInterval(100);

// By TDeviceType.
constexpr std::array MixerLines{TMixerLine::CD, TMixerLine::LineIn, TMixerLine::Midi,
                                TMixerLine::Wave};

std::uint8_t Mean(platform::TChannelLevels levels)
{
    // A half is dropped: 200 and 101 give 150.
    return static_cast<std::uint8_t>((levels.Left + levels.Right) / 2);
}

} // namespace

TmVolControl::TmVolControl(QObject* owner)
    : QObject(owner)
{
    platform::Bind(&FTimer, &QTimer::timeout, this, &TmVolControl::TimerTick);
    FindDevice();
    FTimer.start(FirstInterval);
}

void TmVolControl::Loaded()
{
    // FindDevice already emitted this in the constructor, before anyone could connect.
    emit onInit();
}

void TmVolControl::SetDeviceType(TDeviceType type)
{
    if (type == FDeviceType)
        return;
    FDeviceType = type;
    FindDevice();
}

void TmVolControl::SetInterval(std::uint16_t interval)
{
    if (interval == FInterval)
        return;
    FInterval = interval;
    FTimer.setInterval(FInterval);
    platform::EnableTimer(FTimer);
}

std::uint8_t TmVolControl::GetVolume()
{
    return Mean(Mixer.Read(FDeviceID).value_or(platform::TChannelLevels{}));
}

void TmVolControl::SetVolume(std::uint8_t volume)
{
    Mixer.Write(FDeviceID, volume);
}

bool TmVolControl::StandsAt(std::uint8_t volume)
{
    return Mixer.StandsAt(FDeviceID, volume);
}

void TmVolControl::TimerTick()
{
    if (FDeviceID != platform::TMixer::NoDevice)
        Mixer.Recover();
    // Comes before the read below, so a volume or device that a handler sets is what gets
    // levelled.
    emit onChange();

    // Writing back level channels could only undo what another program did since the read.
    if (const auto levels = Mixer.Read(FDeviceID); levels && levels->Left != levels->Right)
        SetVolume(Mean(*levels));
}

void TmVolControl::FindDevice()
{
    // For a type outside the table, at throws rather than read past the end.
    FDeviceID = Mixer.FindDevice(MixerLines.at(FDeviceType));
    emit onInit();
}

} // namespace components
