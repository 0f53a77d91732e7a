/*
 * Plays songs through the real window and compares the calls that reach the scripted decoder with
 * the state of the buttons and readouts. A test sets a position or an end in Script, and the
 * window learns of it at the next poll, which Report and FinishSong trigger at once.
 * Script.TakeCalls empties the record, so later expectations cover just what came after it.
 */
#include "player/Readouts.h"
#include "tests/player/PlayerWindow.h"

namespace tunavo {
namespace {

using testing::Contains;

class Playback : public TPlayerWindowTest {
protected:
    // Files come before Start because the window reads them as it opens. Album "a" has its songs
    // in CD directories, so its list holds two songs at a time, not four.
    Playback()
    {
        WriteIndex({{"a", 2}, {"b"}});
        WriteSongs(
            {"a/CD1/1.mp3", "a/CD1/2.mp3", "a/CD2/3.mp3", "a/CD2/4.mp3", "b/5.mp3", "b/6.mp3"});
        Start();
    }

    // The calls that start a song are dropped, so that tests see what follows them.
    void Play()
    {
        Press("ButtonPlay");
        Script.TakeCalls();
    }

    void FinishSong()
    {
        Script.EndSong();
        Poll();
    }

    void Report(int position)
    {
        Script.Position = position;
        Poll();
    }

    QString Progress() { return Texts(*Form, {"MP3CurrentPos", "PosMP3PercLabel"}); }
    QScrollBar& Bar() { return Find<QScrollBar>(*Form, "PosMP3ScrollBar"); }
};

TEST_F(Playback, PlayPauseResumeAndStop)
{
    Press("ButtonPlay");
    EXPECT_THAT(
        Script.TakeCalls(),
        ElementsAre("Open ./a/CD1/1.mp3", "SetPriority 0", "SetOutputDevice 0", "Play 0 0"));
    EXPECT_EQ(Transport(), "Pause Stop Next");
    // The percentage comes from whole seconds: 5999 ms count as 5 of 20, which is 25%, not 30%.
    Script.Position = 5999;
    ASSERT_TRUE(Eventually([&] { return Progress() == "00:05|25%"; }))
        << "the timer polls by itself";

    Press("ButtonPause");
    EXPECT_EQ(Transport(), "Play Stop Next");
    Press("ButtonPlay");
    EXPECT_EQ(Progress(), "00:05|25%");
    // A position past the end of the 20 seconds is shown as it is, but the percentage stops at
    // 100.
    Report(61'000);
    EXPECT_EQ(Progress(), "01:01|100%");

    Press("ButtonStop");
    EXPECT_THAT(Script.TakeCalls(), ElementsAre("Pause on", "Pause off", "Stop", "Close"));
    EXPECT_EQ(Progress(), "00:00|0%");
    EXPECT_EQ(Transport(), "Play Next");
}

TEST_F(Playback, AnotherChoiceStopsTheSongAndTheSameOneDoesNot)
{
    Play();
    ClickRow(SongList(), 0);
    ClickRow(AlbumList(), 0);
    Press("CD1SB");
    EXPECT_THAT(Script.Calls, IsEmpty());

    // A paused song is stopped directly, without "Pause off" first. ButtonStop, in contrast, can
    // only follow a resume in the test above.
    Press("ButtonPause");
    ClickRow(SongList(), 1);
    EXPECT_THAT(Script.TakeCalls(), ElementsAre("Pause on", "Stop", "Close"));
    EXPECT_EQ(Transport(), "Prev Play");
    Press("ButtonPrev");
    EXPECT_EQ(Title(), "a/CD1/1.mp3");
    EXPECT_THAT(Script.Calls, IsEmpty());
}

TEST_F(Playback, AtTheEndItStopsRepeatsOrGoesOnWithoutWrapping)
{
    Play();
    FinishSong();
    // A song that ended by itself needs "Close" but no "Stop".
    EXPECT_THAT(Script.TakeCalls(), ElementsAre("Close"));
    EXPECT_EQ(Transport(), "Play Next");

    // The two boxes exclude each other: the second press turns ContCheckBox off again. That is why
    // pressing it once more below turns it on and lets the next song follow.
    Press("ContCheckBox");
    Press("RepeatCheckBox");
    Play();
    FinishSong();
    EXPECT_THAT(Script.TakeCalls(), Contains("Open ./a/CD1/1.mp3"));

    Press("ContCheckBox");
    FinishSong();
    EXPECT_THAT(Script.TakeCalls(), Contains("Open ./a/CD1/2.mp3"));
    EXPECT_EQ(Transport(), "Prev Pause Stop");
    // 2.mp3 is the last song of CD1. Playback ends there and goes on neither to CD2 nor back to
    // the first song.
    FinishSong();
    EXPECT_THAT(Script.TakeCalls(), ElementsAre("Close"));
    EXPECT_EQ(Transport(), "Prev Play");
}

TEST_F(Playback, ContinuousPlayHaltsAtAnInvalidSong)
{
    // The file is spoilt after the window has listed it, so the fault shows when the song is
    // reached. The selection has moved by then, which leaves "Prev" as the one usable button.
    WriteFile("a/CD1/2.mp3", "not a song");
    Press("ContCheckBox");
    Play();
    FinishSong();
    EXPECT_THAT(Messages.Take(), ElementsAre(InvalidSong));
    EXPECT_THAT(Script.Calls, ElementsAre("Close"));
    EXPECT_EQ(Transport(), "Prev");
}

TEST_F(Playback, BoxThatOpensDuringAPressLeavesTheHighlightOnWhatIsShown)
{
    WriteFile("a/CD1/2.mp3", "not a song");
    Press("ContCheckBox");
    Play();
    QWidget* const albums = AlbumList().viewport();
    const QPoint other = AlbumList().visualItemRect(AlbumList().item(1)).center();
    // The press on the second album has no release, because the box opens in between. The list may
    // still take the button as held, so the later move must not drag the highlight there.
    QTest::mousePress(albums, Qt::LeftButton, {}, other);
    FinishSong(); // the box swallows the release
    EXPECT_THAT(Messages.Take(), ElementsAre(InvalidSong));
    QTest::mouseMove(albums, other + QPoint(5, 0));

    EXPECT_THAT(AlbumList().selectedItems(), ElementsAre(AlbumList().item(0)));
    EXPECT_THAT(SongList().selectedItems(), ElementsAre(SongList().item(1)));
    EXPECT_THAT(Entries(SongList()), ElementsAre("1.mp3", "2.mp3"));
    ClickRow(AlbumList(), 1);
    EXPECT_EQ(Title(), "b/5.mp3");
}

TEST_F(Playback, SongThatFailsToOpenLeavesThePlayerStopped)
{
    for (const auto& [box, transport] :
         {std::pair{"RepeatCheckBox", "Play Next"}, {"ContCheckBox", "Prev Play"}}) {
        Press(box);
        Play();
        // The error is set after Play, so the first opening succeeds and the one at the song's end
        // fails. Repeat stays on song 1, hence "Play Next"; continuous play has moved to song 2,
        // hence "Prev Play".
        Script.Errors["Open"] = 3;
        FinishSong();
        EXPECT_THAT(Messages.Take(), ElementsAre("Application title: Input stream error"));
        EXPECT_EQ(Transport(), transport);
        Script.Errors.clear();
    }
}

TEST_F(Playback, ClickBetweenTheEndAndItsPollWins)
{
    // The cases build on each other: the last one picks a song of album "b", which the third has
    // selected.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { Press("ButtonStop"); }, "a/CD1/1.mp3"},
        {[&] { Press("CD2SB"); }, "a/CD2/3.mp3"},
        {[&] { ClickRow(AlbumList(), 1); }, "b/5.mp3"},
        {[&] { ClickRow(SongList(), 1); }, "b/6.mp3"},
    };
    Press("RepeatCheckBox");
    for (const auto& [click, title] : cases) {
        Play();
        // The song has ended but no poll has told the window yet. The click must win over
        // RepeatCheckBox, so the poll may not open anything again.
        Script.EndSong();
        click();
        Poll();
        EXPECT_THAT(Script.TakeCalls(), ElementsAre("Close"));
        EXPECT_EQ(Title(), title);
    }

    Play();
    Script.EndSong();
    // Pausing chooses no other song, so here the repeat does go ahead.
    Press("ButtonPause");
    Poll();
    EXPECT_THAT(Script.TakeCalls(), Contains("Open ./b/6.mp3"));
    EXPECT_EQ(Transport(), "Prev Pause Stop");
}

TEST_F(Playback, SongThatEndsInsidePlayNeitherRecursesNorFoolsTheButtons)
{
    Script.SongsThatEndAtOnce = 1;
    Play();
    // The end is handled from the event loop, not inside the call that started the song, so events
    // must run before the buttons show it.
    QApplication::processEvents();
    EXPECT_EQ(Transport(), "Play Next");

    Press("RepeatCheckBox");
    Script.SongsThatEndAtOnce = 1'000'000;
    Play();
    // Exactly one song has been used up when Play returns. Restarting from within the call would
    // have nested up to a million deep.
    EXPECT_EQ(Script.SongsThatEndAtOnce, 999'999);
    ASSERT_TRUE(Eventually([] { return Script.SongsThatEndAtOnce < 999'990; }));
    Press("ButtonStop");
    Script.TakeCalls();
    Poll();
    EXPECT_THAT(Script.Calls, IsEmpty());
    EXPECT_EQ(Transport(), "Play Next");
}

TEST_F(Playback, DraggedThumbIgnoresReportsAndSeeksOnRelease)
{
    const QPoint thumb(27, 4);
    const QPoint middle = Bar().rect().center();
    Play();
    QTest::mousePress(&Bar(), Qt::LeftButton, {}, thumb);
    QTest::mouseMove(&Bar(), middle);
    // While the thumb is held, the time follows the report but the percentage stays with the
    // thumb, at 50%. Half of 20 seconds gives the seek to 10000 on release.
    Report(1000);
    EXPECT_EQ(Progress(), "00:01|50%");
    EXPECT_THAT(Script.Calls, IsEmpty());

    QTest::mouseRelease(&Bar(), Qt::LeftButton, {}, middle);
    EXPECT_THAT(Script.Calls, ElementsAre("Seek 10000"));
    Report(15'000);
    EXPECT_EQ(Progress(), "00:15|75%");
}

TEST_F(Playback, ArrowTrackAndWheelSeekOnlyWhileBusy)
{
    // Arrow, track and wheel move the bar by 1, 10 and 3 seconds, which makes 14 of 20 seconds, or
    // 70%. Play starts from 0 again, so the same steps then seek to 1000, 11000 and 14000.
    const auto step = [&] {
        QTest::mouseClick(&Bar(), Qt::LeftButton, {}, {Bar().width() - 3, 4});
        QTest::mouseClick(&Bar(), Qt::LeftButton, {}, {Bar().width() - 20, 4});
        QWheelEvent wheel({50, 4}, {}, {}, {0, -120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&Bar(), &wheel);
    };
    step();
    EXPECT_EQ(Progress(), "00:14|70%");
    EXPECT_THAT(Script.Calls, IsEmpty());

    Play();
    step();
    EXPECT_THAT(Script.Calls, ElementsAre("Seek 1000", "Seek 11000", "Seek 14000"));
}

TEST(Readouts, RoundAsTheyShould)
{
    EXPECT_EQ(FormatPlayTime(65535), "1092:15");
    // Halves go to the even neighbour: 0.5 gives 0, 1.5 gives 2, 12.5 gives 12 and 37.5 gives 38.
    // A maximum of 0 gives 0 instead of a division by zero.
    for (const auto& [max, position, percent] :
         {std::tuple{200, 1, 0}, {200, 3, 2}, {8, 1, 12}, {8, 3, 38}, {300, 299, 100}, {0, 0, 0}})
        EXPECT_EQ(CalcPercent(max, position), percent);
    // Volume is cut off, not rounded: 254 of 255 is 99.6% and shows as 99%.
    EXPECT_EQ(FormatVolume(127) + FormatVolume(254) + FormatVolume(255), "49%99%100%");
}

} // namespace
} // namespace tunavo
