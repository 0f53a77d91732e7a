/*
 * Plays generated tones through the library and measures how long each pitch is heard, while
 * checking the position, mode and error that the library reports. Songs start through PlaySong,
 * and Low and High tell apart two parts of a song or two songs. Sound goes on after a call
 * returns, so the tests poll for a position, a pitch or the end flag.
 */
#include "sample/Encoder.h"
#include "tests/decoder/RealLibrary.h"
#include "tests/support/SoundServer.h"

#include <csignal>

// What a listener hears, at the monitor of a real sound server.
namespace mpegdll {
namespace {

using namespace support;
using sample::Encode;
using sample::LongSong;
using sample::Tone;

constexpr double Low = 600;
constexpr double High = 1400;

class Sound : public TRealLibraryTest {
protected:
    void PlaySong(const std::string& song)
    {
        ASSERT_EQ(OpenSong(song), NoError);
        ASSERT_EQ(Library.Play(0, 0, &Ended), 0);
    }

    bool Reaches(int position) const
    {
        return Eventually([&] { return Library.GetCurrentPos() >= position; });
    }

    // Declared before Listener, so it starts first and goes last; both are gone before the base
    // class calls deinit. They are optional so that a test can take the device away and bring it
    // back.
    std::optional<TSoundServer> Server{std::in_place};
    std::optional<TListener> Listener{std::in_place};
};

TEST_F(Sound, ShortSongIsHeardToItsEndAcrossAChangeOfFormat)
{
    PlaySong(Encode(Tone(Low, 0.1)) + Encode(Tone(High, 0.1, 22050), {22050, 1, 64}));
    ASSERT_TRUE(Ends());
    EXPECT_EQ(Library.GetPlayerMode(), ModeStopped);
    EXPECT_LE(Library.GetCurrentPos(), Library.GetLength());
    Library.Close();

    // A margin of 0.025 accepts 0.075 to 0.125 s, so a larger loss at the change of format or at
    // the end fails.
    EXPECT_NEAR(Listener->FinalSecondsOf(Low), 0.1, 0.025);
    EXPECT_NEAR(Listener->FinalSecondsOf(High), 0.1, 0.025);
}

TEST_F(Sound, PauseIsSilentAndLosesNothing)
{
    PlaySong(Encode(Tone(Low, 4)));
    // Two pauses in 4 s: one lost buffer of 0.2 s leaves 3.8 s, already under the 3.9 asked for at
    // the end.
    for (const int position : {300, 700}) {
        ASSERT_TRUE(Reaches(position));
        ASSERT_EQ(ErrorAfter(Library.Pause, false), NoError);
        const int pausedAt = Library.GetCurrentPos();
        EXPECT_LT(Listener->FinalSecondsOf(Low), 3.9);
        EXPECT_EQ(Library.GetCurrentPos(), pausedAt);
        EXPECT_EQ(Library.GetPlayerMode(), ModePaused);
        Library.Pause(true);
    }
    ASSERT_TRUE(Ends());
    EXPECT_GT(Listener->FinalSecondsOf(Low), 3.9); // each dropped buffer would cost 0.2
}

TEST_F(Sound, SeekShowsAtOnceAndPastTheEndEndsTheSong)
{
    PlaySong(LongSong(Low) + LongSong(High));
    Library.Pause(false);
    Library.Seek(900'000); // in a pause, this is not yet the end
    Listener->FinalSecondsOf(Low);
    // The target lies in the High part, so hearing High after the pause proves that the seek took
    // effect.
    Library.Seek(400'000);
    EXPECT_EQ(Library.GetCurrentPos(), 400'000);
    Library.Pause(true);
    EXPECT_TRUE(Eventually([&] { return Listener->SecondsOf(High) > 0.1; }));
    EXPECT_TRUE(Reaches(400'100));

    Library.Seek(900'000);
    EXPECT_EQ(Library.GetCurrentPos(), Library.GetLength());
    ASSERT_TRUE(Ends());
    EXPECT_EQ(ErrorAfter(Library.GetCurrentPos), NoError);
}

TEST_F(Sound, StopSilencesAndLeavesTheEndFlagAlone)
{
    // Starts true so that the last check also proves that Play clears it; after that, Stop must
    // not set it.
    Ended = true;
    PlaySong(LongSong(Low));
    ASSERT_TRUE(Reaches(100));
    EXPECT_EQ(Library.Play(0, 0, &Ended), IncorrectMode);
    Library.Stop();

    EXPECT_LT(Listener->FinalSecondsOf(Low), 100);
    EXPECT_EQ(Library.GetPlayerMode(), ModeStopped);
    EXPECT_FALSE(Ended);
}

TEST_F(Sound, StalledDeviceBlocksNoCall)
{
    PlaySong(LongSong(Low));
    ASSERT_TRUE(Reaches(100));
    // Freezes the server without closing its connections, so a call that waited for an answer
    // would hang.
    Server->Process.Signal(SIGSTOP);
    EXPECT_EQ(ErrorAfter(Library.Pause, false), NoError);
    EXPECT_EQ(ErrorAfter(Library.Seek, 5000), NoError);
    EXPECT_EQ(ErrorAfter(Library.Stop), NoError);
    PlaySong(LongSong(High));

    Server->Process.Signal(SIGCONT);
    EXPECT_TRUE(Eventually([&] { return Listener->SecondsOf(High) > 0.1; }));
    EXPECT_FALSE(Ended);
}

TEST_F(Sound, LostDeviceIsReportedOnceAndWorksWhenItIsBack)
{
    testing::internal::CaptureStderr();
    PlaySong(LongSong(Low));
    Listener.reset();
    Server.reset();
    ASSERT_TRUE(Ends());
    EXPECT_EQ(ErrorAfter(Library.GetCurrentPos), OutputError);
    EXPECT_EQ(ErrorAfter(Library.GetCurrentPos), NoError);

    ASSERT_EQ(OpenSong(LongSong(High)), NoError);
    EXPECT_EQ(Library.Play(0, 0, &Ended), OutputError);
    // A failed Play leaves the song open, so the Play after the server's return needs no new
    // OpenSong.
    EXPECT_EQ(Library.GetPlayerMode(), ModeOpen);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    Server.emplace();
    Listener.emplace();
    EXPECT_EQ(Library.Play(0, 0, &Ended), 0);
    EXPECT_TRUE(Eventually([&] { return Listener->SecondsOf(High) > 0.1; }));
}

} // namespace
} // namespace mpegdll
