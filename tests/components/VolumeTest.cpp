/*
 * Checks that TmVolControl reads and sets the right mixer control, first on a fake mixer and at
 * the end on a real sound server. The level runs from 0 to 255, whatever the range of the control.
 * Much of this guards against feedback: TEchoingVolume writes back what it reads, and the mixer's
 * count of writes shows whether that moved anything.
 */
#include "components/VolCtrl.h"
#include "tests/support/FakeMixer.h"
#include "tests/support/Sandbox.h"
#include "tests/support/SoundServer.h"

#include <QSignalSpy>
#include <gmock/gmock.h>

namespace components {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;

// Set to the wave device, with a handler that writes back what it reads, as a slider does.
struct TEchoingVolume : TmVolControl {
    TEchoingVolume()
    {
        SetDeviceType(dvWave);
        connect(this, &TmVolControl::onChange, [this] { SetVolume(GetVolume()); });
    }
};

TEST(Volume, EachKindOfDeviceHasItsControl)
{
    TFakeMixer mixer({{"Master", 0, 255, {1, 1}},
                      {"PCM", 0, 255, {2, 2}},
                      {"CD", 0, 255, {3, 3}},
                      {"Line", 0, 255, {4, 4}}});
    TmVolControl volume;
    const QSignalSpy inits(&volume, &TmVolControl::onInit);
    std::vector<int> readings;
    // This mixer has no control for MIDI: the reading is 0, onInit stays silent and the SetVolume
    // after the loop goes nowhere.
    for (const auto type : {volume.dvCD, volume.dvLineIn, volume.dvWave, volume.dvMidi}) {
        volume.SetDeviceType(type);
        readings.push_back(volume.GetVolume());
    }
    volume.SetVolume(200);

    EXPECT_THAT(readings, ElementsAre(3, 4, 2, 0));
    EXPECT_EQ(inits.size(), 3);
    EXPECT_EQ(mixer.Writes, 0);
}

TEST(Volume, PollingMovesNoControlAndBothEndsCanBeSet)
{
    // In a range of 301 steps some neighbours share one of the 256 levels, so writing back a level
    // just read could move the control.
    for (const auto& [min, max] :
         {std::pair{0, 1}, {0, 31}, {0, 255}, {0, 300}, {-10239, 400}, {0, 65536}}) {
        TFakeMixer mixer({{"PCM", min, max}});
        TEchoingVolume volume;
        // Tries about 400 steps of a large range: for 65536 the stride is 1 + 163 = 164.
        for (long step = min; step <= max; step += 1 + (max - min) / 400) {
            mixer.Controls[0].Steps = {step, step};
            volume.TimerTick();
        }
        EXPECT_EQ(mixer.Writes, 0) << max;

        for (const auto& [level, step] : {std::pair<std::uint8_t, long>{0, min}, {255, max}}) {
            volume.SetVolume(level);
            EXPECT_EQ(volume.GetVolume(), level) << max;
            EXPECT_THAT(mixer.Controls[0].Steps, ElementsAre(step, step));
        }
    }
}

TEST(Volume, PollLevelsTheChannelsAfterItsEvent)
{
    TFakeMixer mixer({{"CD", 0, 255, {255, 0}}});
    TmVolControl volume;
    std::vector<long> leftAtEachPoll;
    QObject::connect(&volume, &TmVolControl::onChange,
                     [&] { leftAtEachPoll.push_back(mixer.Controls[0].Steps[0]); });
    volume.SetInterval(0); // as it reads already, so the poll goes on

    ASSERT_TRUE(Eventually([&] { return leftAtEachPoll.size() >= 2; }));
    // The handler still sees 255 on the left; the poll then sets both channels to the mean, 255 /
    // 2 = 127.
    EXPECT_EQ(leftAtEachPoll[0], 255);
    EXPECT_THAT(mixer.Controls[0].Steps, ElementsAre(127, 127));

    // A real change to 0 stops the poll, unlike the call above, which changed nothing.
    volume.SetInterval(1);
    volume.SetInterval(0);
    leftAtEachPoll.clear();
    QCoreApplication::processEvents();
    EXPECT_THAT(leftAtEachPoll, testing::IsEmpty());
}

TEST(Volume, FailedReadNeverMutesAndALostMixerIsFoundAgain)
{
    TFakeMixer mixer({{"PCM", 0, 255, {90, 90}}});
    TEchoingVolume volume;
    mixer.Broken = true;
    const std::uint8_t failedReading = volume.GetVolume();
    mixer.Broken = false;
    // The failed read gave 0. Written to the repaired mixer it would mute the sound, so this call
    // must change nothing and the 90 must survive.
    volume.SetVolume(failedReading);

    EXPECT_EQ(failedReading, 0);
    EXPECT_TRUE(Eventually([&] { return volume.GetVolume() == 90; }));
    EXPECT_EQ(mixer.Writes, 0);
}

TEST(Volume, SetsAndFollowsASoundServer)
{
    const auto sinkVolume = [] {
        return OutputOf("pactl", {"get-sink-volume", "out"}).toStdString();
    };
    std::optional<TSoundServer> server(std::in_place);
    TEchoingVolume volume;
    // 51 of 255 is 20 percent; the blank in the pattern keeps 120% from matching.
    volume.SetVolume(51);
    EXPECT_THAT(sinkVolume(), HasSubstr(" 20%"));

    // 130% reads as 255, the top level. Echoing that must not pull the server down to 100%.
    OutputOf("pactl", {"set-sink-volume", "out", "130%"});
    ASSERT_TRUE(Eventually([&] { return volume.GetVolume() == 255; }));
    volume.TimerTick();
    EXPECT_THAT(sinkVolume(), HasSubstr("130%"));

    // With the server gone the level is 0. The new server is found by the same object and starts
    // at full volume.
    server.reset();
    ASSERT_TRUE(Eventually([&] { return volume.GetVolume() == 0; }));
    server.emplace();
    EXPECT_TRUE(Eventually([&] { return volume.GetVolume() == 255; }));
}

} // namespace
} // namespace components
