/*
 * Checks the volume slider against a fake mixer in both directions: keys write to the device,
 * polls read it back. Shown joins thumb, band and text, and Mixer.Writes reveals any write that
 * the user did not ask for.
 */
#include "tests/player/PlayerWindow.h"
#include "tests/support/FakeMixer.h"

namespace tunavo {
namespace {

class VolumeSlider : public TPlayerWindowTest {
protected:
    TVolumeSlider& Slider() { return Find<TVolumeSlider>(*Form, "VolTrackBar"); }
    void PollVolume() { Find<components::TmVolControl>(*Form, "VolControl").TimerTick(); }

    // The thumb, the band and the text.
    QString Shown()
    {
        return QString("%1 %2 ").arg(Slider().value()).arg(Slider().SelEnd())
            + TextOf(*Form, "VolPos");
    }

    TFakeMixer Mixer{{{"PCM", 0, 255, {128, 128}}}};
    // This refers into Mixer.Controls, so tests change the element in place.
    TFakeMixer::TControl& Device = Mixer.Controls[0];
};

TEST_F(VolumeSlider, SetsTheDeviceAndFollowsIt)
{
    Form.emplace();
    EXPECT_EQ(Shown(), "128 128 50%");
    Device.Steps = {51, 51};
    EXPECT_TRUE(Eventually([&] { return Shown() == "51 51 20%"; }));
    EXPECT_EQ(Mixer.Writes, 0);

    QTest::keyClick(&Slider(), Qt::Key_PageUp);
    // Page Up adds 10 on both channels: 51 becomes 61, and 61 of 255 is cut to 23%.
    EXPECT_THAT(Device.Steps, ElementsAre(61, 61));
    EXPECT_EQ(Shown(), "61 61 23%");
}

TEST_F(VolumeSlider, DoesNotFightTheHandOnACoarseMixer)
{
    // Six of 255 is nearest to step 1 of 31, which reads back as 8. The band shows that, but the
    // thumb stays at 6; snapping back to 0 after early presses would keep it from moving.
    Device = {"PCM", 0, 31, {0, 0}};
    Start();
    for (int press = 0; press < 6; ++press) {
        QTest::keyClick(&Slider(), Qt::Key_Right);
        PollVolume();
    }
    EXPECT_EQ(Shown(), "6 8 3%");
}

TEST_F(VolumeSlider, LostMixerShowsZeroButIsNotMuted)
{
    Start();
    Mixer.Broken = true;
    PollVolume();
    EXPECT_EQ(Shown(), "0 0 0%");
    Mixer.Broken = false;
    EXPECT_TRUE(Eventually([&] { return Shown() == "128 128 50%"; }));
    // The zero shown during the loss was not written to the device.
    EXPECT_EQ(Mixer.Writes, 0);
}

} // namespace
} // namespace tunavo
