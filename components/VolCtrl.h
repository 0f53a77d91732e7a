#pragma once

#include "platform/Mixer.h"

#include <QObject>
#include <QTimer>

#include <cstdint>

namespace components {

// Reads, sets and polls the volume of one kind of device. It keeps no volume of its own and reports
// no failure: without a device the volume reads 0 and cannot be set.
class TmVolControl : public QObject {
    Q_OBJECT
    Q_PROPERTY(TDeviceType DeviceType READ GetDeviceType WRITE SetDeviceType)
    Q_PROPERTY(uchar Volume READ GetVolume WRITE SetVolume STORED false)
    Q_PROPERTY(ushort Interval READ GetInterval WRITE SetInterval)

public:
    enum TDeviceType { dvCD, dvLineIn, dvMidi, dvWave };
    Q_ENUM(TDeviceType)

    // Polls every 100 ms from now on, though Interval reads 0.
    explicit TmVolControl(QObject* owner = nullptr);

    // For the window, once it has read its layout and bound its handlers: raises onInit.
    void Loaded();

    TDeviceType GetDeviceType() const { return FDeviceType; }
    void SetDeviceType(TDeviceType type);

    // Milliseconds. A change to 0 stops the poll.
    std::uint16_t GetInterval() const { return FInterval; }
    void SetInterval(std::uint16_t interval);

    // The mean of the two channels; setting it sets both. After a failed read nothing is set until
    // a later poll has the device back, so the 0 that was read never mutes it.
    std::uint8_t GetVolume();
    void SetVolume(std::uint8_t volume);

    // True when the device is as near to that volume as its steps allow.
    bool StandsAt(std::uint8_t volume);

    // The poll: raises onChange, then levels the channels to their mean.
    void TimerTick();

signals:
    // On every poll, whether or not the volume has changed.
    void onChange();
    // After every search for a device, whether or not one was found.
    void onInit();

private:
    void FindDevice();

    platform::TMixer Mixer;
    TDeviceType FDeviceType = dvCD;
    int FDeviceID = platform::TMixer::NoDevice;
    QTimer FTimer;
    std::uint16_t FInterval = 0;
};

} // namespace components
