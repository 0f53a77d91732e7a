/*
 * Checks how the chosen album and song decide what is listed, shown and enabled. Each test writes
 * an index and files, opens the window and moves through the lists; the texts and usable buttons
 * then tell which directory and file were found. Names that are stored in other encodings, lead
 * elsewhere or belong to invalid songs are covered as well.
 */
#include "tests/player/PlayerWindow.h"

#include <sys/stat.h>

namespace tunavo {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using Selection = TPlayerWindowTest;

TEST_F(Selection, AlbumsRecordDecidesWhereItsSongsAre)
{
    // The number 0 takes songs from the album's own directory; 1 and 7 take them from its CD
    // directories. Albums are listed in alphabetical order, so "a plain" comes first although it
    // is written last.
    WriteIndex({{"c none", 1}, {"b split", 7}, {"a plain", 0}});
    // "b split/CD1" is a file, not a directory, so its button stays disabled and the album opens
    // at CD2, found as "cd2".
    WriteSongs({"a plain/1.mp3", "a plain/CD1/2.mp3", "b split/3.mp3", "b split/CD1",
                "b split/cd2/4.mp3", "b split/CD3/5.mp3", "c none/6.mp3"});
    Start();
    const QWidget& label = Find(*Form, "CDLabel");
    EXPECT_THAT(Entries(SongList()), ElementsAre("1.mp3"));
    EXPECT_EQ(CDs() + Transport(), "Play");
    EXPECT_FALSE(label.isVisible());

    ClickRow(AlbumList(), 1);
    EXPECT_EQ(CDs(), "CD2 CD3");
    EXPECT_EQ(Texts(*Form, {"CDLabel", "MP3TitleEdit"}), " CD2 |b split/cd2/4.mp3");
    EXPECT_TRUE(label.isVisible());
    Press("CD3SB");
    EXPECT_EQ(Texts(*Form, {"CDLabel", "MP3TitleEdit"}), " CD3 |b split/CD3/5.mp3");

    QTest::keyClick(&AlbumList(), Qt::Key_Down);
    // 6.mp3 lies directly in "c none", where a record with 1 does not look. No CD directory
    // exists, and the label ends at CD4.
    EXPECT_THAT(Entries(SongList()), ElementsAre("Nessuna canzone."));
    EXPECT_EQ(Texts(*Form, {"CDLabel", "MP3TitleEdit", "MP3TotalTime"}), " CD4 ||00:00");
    EXPECT_EQ(CDs() + Transport() + Others(), "AlbumListBox ContCheckBox RepeatCheckBox");
}

TEST_F(Selection, StoredNameFindsItsDirectoryInEitherEncoding)
{
    // Further directories are decoys that differ in case or encoding, and an exact match must win
    // over them. The bytes C3 A9 would be é in UTF-8, but é is stored as the single byte E9, so
    // they are read as Ã©.
    const struct {
        std::string Stored;
        std::vector<std::string> Directories; // the first is the album's
        std::string Shown;
    } cases[] = {
        {"Perch\xE9", {"Perché", "PERCHÉ"}, "Perché"},
        {"CITT\xC0", {"città"}, "CITTÀ"},
        {"Caff\xE8", {"Caff\xE8", "CAFFÈ"}, "Caffè"},
        {"東京", {"東京"}, "東京"},
        {"Però", {"Però"}, "Però"},
        {"\xC3\xA9", {"Ã©", "é"}, "Ã©"},
        {"a\\b: [*?]", {"a\\b: [*?]"}, "a\\b: [*?]"},
    };
    for (const auto& [stored, directories, shown] : cases) {
        // The right directory holds "sì.mp3" under a name that is not UTF-8, the decoys "no.mp3",
        // so the song list tells which one was opened.
        for (const std::string& directory : directories)
            WriteSongs({directory + (directory == directories.front() ? "/s\xEC.mp3" : "/no.mp3")});
        WriteIndex({{stored}});
        Start();
        EXPECT_THAT(Entries(AlbumList()), ElementsAre(shown));
        EXPECT_THAT(Entries(SongList()), ElementsAre("sì.mp3")) << shown;
        EXPECT_EQ(Transport(), "Play") << shown;
    }
}

TEST_F(Selection, IndexCannotLeadOutsideTheCompilation)
{
    // A song waits at places the names below could lead to, so following one of them would list
    // it.
    WriteSongs({"1.mp3", "CD1/1.mp3", "disc/1.mp3", "disc/a/1.mp3", "disc/a/b/1.mp3"});
    WriteFile("front.jpg", "would be reported if it were read");
    fs::current_path("disc");
    // The library written by the fixture is now one level up, and the program looks in the current
    // directory. The upper-case spelling has to be found too.
    WriteFile("MPEGDLL.DLL");
    // All eight names are still listed as albums; they just have no songs. The s suffix keeps the
    // null and the "b" after it in the sixth name.
    WriteIndex(
        {{".."}, {"..", 1}, {"."}, {"a/b"}, {"a/../.."}, {"a\0b"s}, {"*"}, {Scratch.Path()}});
    Start();
    ASSERT_EQ(AlbumList().count(), 8);
    for (int row = 0; row < AlbumList().count(); ++row) {
        ClickRow(AlbumList(), row);
        EXPECT_THAT(Entries(SongList()), ElementsAre("Nessuna canzone.")) << row;
    }
}

TEST_F(Selection, InvalidSongIsReportedAndCanBeSteppedOver)
{
    WriteIndex({{"a"}});
    WriteSongs({"a/1.mp3", "a/cover.txt"});
    // The directory and the FIFO end in .mp3 and so get rows 1 and 2, while cover.txt gets none.
    // 4.mp3 is therefore row 3.
    MakeDirectories({"a/2 directory.mp3"});
    ASSERT_EQ(mkfifo("a/3 fifo.mp3", 0600), 0);
    WriteFile("a/4.mp3", Frames(3));
    Start();

    for (int row = 1; row <= 2; ++row) {
        Press("ButtonNext");
        EXPECT_THAT(Messages.Take(), ElementsAre(InvalidSong));
        EXPECT_EQ(SongList().currentRow(), row);
        EXPECT_EQ(Texts(*Form, {"MP3TitleEdit", "MP3GenreEdit", "MP3TotalTime"}), "||00:00");
        EXPECT_EQ(Transport(), "Prev Next");
        // An invalid song disables the information button but not the position bar.
        EXPECT_EQ(Enabled("%1", {"MP3InfoSpeedButton", "PosMP3ScrollBar"}), "PosMP3ScrollBar");
    }
    Press("ButtonNext");
    EXPECT_EQ(
        Texts(*Form,
              {"MP3TitleEdit", "MP3ArtistEdit", "MP3AlbumEdit", "MP3YearEdit", "MP3GenreEdit"}),
        "Unknown Title|Unknown Artist|[notag]|    |Unknown");
    EXPECT_EQ(Transport(), "Prev Play");
}

TEST_F(Selection, ClickDuringAReadWaitsUntilTheSongIsOnDisplay)
{
    WriteIndex({{"a"}});
    WriteSongs({"a/1.mp3"});
    // The leading junk gives the reader something to search through before the first frame.
    WriteFile("a/2.mp3", std::string(3000, 'j') + Frames(3));
    Start();

    // The reader's message pump is the first to run this.
    QString titleDuringRead;
    const auto clickPlay = [&] {
        titleDuringRead = Title();
        QueueClick(Find(*Form, "ButtonPlay"));
    };
    // The call is queued, so it runs when the reading of 2.mp3 first handles events. The old title
    // at that moment proves that the read was not finished.
    QMetaObject::invokeMethod(qApp, clickPlay, Qt::QueuedConnection);
    Press("ButtonNext");
    EXPECT_EQ(titleDuringRead, "a/1.mp3");
    // The click has been queued but held back. Had it acted during the read, it could have played
    // a song that was not yet on display.
    EXPECT_THAT(Script.Calls, IsEmpty());

    ASSERT_TRUE(Eventually([] { return !Script.Calls.empty(); }));
    EXPECT_EQ(Script.Calls.front(), "Open ./a/2.mp3");
}

} // namespace
} // namespace tunavo
