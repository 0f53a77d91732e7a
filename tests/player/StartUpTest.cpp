/*
 * Checks what the window shows right after it opens: with a full index, with none, with a damaged
 * one, and when the decoder library is absent or fails. Files and script errors are prepared
 * first, since Start creates a new window that reads them. Several tests call Start repeatedly to
 * compare variants.
 */
#include "tests/player/PlayerWindow.h"

#include <QWindow>

namespace tunavo {
namespace {

namespace fs = std::filesystem;

class StartUp : public TPlayerWindowTest {
protected:
    // Both lists hold one row of notice text, and no button, list, bar or box can be used.
    void ExpectEmptyState()
    {
        EXPECT_THAT(Entries(AlbumList()), ElementsAre("Nessun album."));
        EXPECT_THAT(Entries(SongList()), ElementsAre("Nessuna canzone."));
        EXPECT_EQ(Transport() + CDs() + Others(), "");
    }
};

TEST_F(StartUp, ShowsTheFirstSongOfTheFirstAlbumInOrder)
{
    // The blank name is left out, and sorting ignores case, so "Beta" stands between "alpha" and
    // "gamma". The byte 80 in the title is the euro sign.
    WriteIndex({{"gamma"}, {" \t"}, {"Beta"}, {"alpha"}}, {"Hits \x80 [*]", 1});
    WriteSongs({"alpha/b.mp3"});
    // Markup and "&" in a tag must appear as typed, not as formatting or an access key. As 770
    // frames last 20 seconds, 2500 last about 65, shown as 01:05.
    WriteFile("alpha/A.MP3",
              Frames(2500) + sample::TTag{"<b>Perch\xE9", "東京", "R&B", "99", "Nota", 14}.Bytes());
    Start();

    EXPECT_EQ(Form->windowHandle()->title(), "Hits € [*]");
    EXPECT_THAT(Entries(AlbumList()), ElementsAre("alpha", "Beta", "gamma"));
    EXPECT_THAT(Entries(SongList()), ElementsAre("A.MP3", "b.mp3"));
    EXPECT_EQ(Texts(*Form,
                    {"MP3TitleEdit", "MP3ArtistEdit", "MP3AlbumEdit", "MP3YearEdit", "MP3GenreEdit",
                     "MP3CommentEdit", "MP3TotalTime"}),
              "<b>Perché|東京|R&B|99|R&B|Nota|01:05");
    EXPECT_EQ(Transport(), "Play Next");
    EXPECT_EQ(
        Others(),
        "AlbumListBox SongsListBox MP3InfoSpeedButton PosMP3ScrollBar ContCheckBox RepeatCheckBox");
    EXPECT_THAT(ClippedControls(*Form), IsEmpty());
}

TEST_F(StartUp, WithoutAlbumsTheWindowIsEmpty)
{
    // There is no index at all here; the loop below writes one whose single album name is blank.
    Start();
    ExpectEmptyState();
    EXPECT_TRUE(Find(*Form, "FCNDStaticText").isVisible());

    // The title becomes the caption with the number 1, while 2 gives the program's own caption. An
    // empty title with 1 shows as a space.
    const std::pair<albumindex::TAlbumRecord, const char*> captions[]
        = {{{"Rock 2000", 1}, "Rock 2000"}, {{"Rock 2000", 2}, "Tunavo v2.0"}, {{"", 1}, " "}};
    for (const auto& [title, caption] : captions) {
        WriteIndex({{"  "}}, title);
        Start();
        ExpectEmptyState();
        EXPECT_EQ(Form->windowTitle(), caption);
    }
}

TEST_F(StartUp, WithoutTheLibraryInTheCurrentDirectoryTheProgramEnds)
{
    WriteIndex({{"a"}});
    fs::remove("mpegdll.dll");
    Start();
    ExpectEmptyState();
    EXPECT_THAT(Messages.Take(),
                ElementsAre("Error: Errore di caricamento della libreria MPEGDLL.DLL."));
    EXPECT_FALSE(Form->isVisible());
}

TEST_F(StartUp, FailedBindingLeavesTheWindowOpenAndBlank)
{
    WriteIndex({{"a"}});
    // Unlike an absent library, a failed start of the device keeps the window open, and the lists
    // lack even their notices.
    Script.Errors["init"] = 5;
    Start();
    EXPECT_THAT(Messages.Take(), ElementsAre("Application title: Output device failure"));
    EXPECT_EQ(AlbumList().count() + SongList().count(), 0);
    EXPECT_EQ(Transport() + CDs(), "");
    EXPECT_TRUE(Form->isVisible());
}

TEST_F(StartUp, IndexThatIsCutShortListsWhatCameBefore)
{
    WriteIndex({{"a"}, {"b"}, {"c"}}, {"Title", 1});
    WriteSongs({"a/1.mp3"});
    // A record takes 260 bytes. 880 bytes hold the title, "a", "b" and part of "c", so two albums
    // remain; 259 bytes cut the title itself. Sizes fall, so each resize just shortens the file.
    for (const auto& [size, albums, title] :
         {std::tuple{3 * 260 + 100, 2, "a/1.mp3"}, {259, 0, ""}, {0, 0, ""}}) {
        fs::resize_file("albums.inf", size);
        Start();
        EXPECT_THAT(Messages.Take(), ElementsAre("Application title: Read beyond end of file"));
        EXPECT_EQ(Form->windowTitle(), albums > 0 ? "Title" : "Tunavo v2.0");
        EXPECT_EQ(AlbumList().count(), albums);
        EXPECT_EQ(SongList().count(), 0);

        // After the error no song is loaded until an album is clicked, so this click is what
        // brings up "a/1.mp3".
        QTest::mouseClick(AlbumList().viewport(), Qt::LeftButton, {}, {5, 5});
        EXPECT_EQ(Title(), title);
    }
}

} // namespace
} // namespace tunavo
