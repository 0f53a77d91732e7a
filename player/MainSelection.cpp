/*
 * Carries a choice of album, CD or song through to the song list, the tags, the covers and the
 * player. Choosing an album leads to its own folder or to its first CD; either fills the song list
 * and takes the first song. AlbumIndex, CurrentCD and SongIndex hold the choice in force, so a
 * click that changes nothing can be told apart. Each change releases the running song before the
 * next is loaded, then calls ShowSongInfo ahead of UpdatePlayerButtons, because the buttons depend
 * on the song just read.
 */
#include "platform/Handlers.h"
#include "platform/Text.h"
#include "player/Cover.h"
#include "player/Main.h"
#include "player/Readouts.h"

namespace tunavo {
namespace {

void ShowTagField(QLineEdit& edit, const std::string& stored)
{
    // The text ends at its first NUL. Without one, find gives npos and substr takes the whole
    // string.
    edit.setText(platform::DecodeText(stored.substr(0, stored.find('\0'))));
    // setText leaves the cursor at the end, which would scroll a long text's beginning out of
    // view.
    edit.setCursorPosition(0);
    edit.repaint();
}

} // namespace

void TMainForm::AlbumListBoxClick()
{
    // Going on with the same row would stop the song that is playing.
    if (ui.AlbumListBox->currentRow() == AlbumIndex)
        return;
    AlbumIndex = ui.AlbumListBox->currentRow();
    ui.SongsListBox->clear();
    ReleaseSong();
    SelectAlbum();
    ShowSongInfo();
    UpdatePlayerButtons();
    LoadCovers();
}

void TMainForm::SelectAlbum()
{
    // AlbumIndex is a row of the list; SourceOf turns it into an index into Albums.
    const TAlbum& album = Albums.at(ui.AlbumListBox->SourceOf(AlbumIndex));
    const bool onCDs = album.Record.CDCount != 0;
    AlbumDir = TFolder::OfAlbum(album);

    const auto buttons = CDButtons();
    // CD numbers start at 1 and the array at 0, so CD1 is buttons[0].
    for (int number = 1; number <= std::ssize(buttons); ++number)
        buttons[number - 1]->setEnabled(onCDs && AlbumDir.CD(number).Exists());
    ui.CDLabel->setVisible(onCDs);
    if (onCDs)
        return SelectCD(AlbumDir.FirstCD());
    // No CD button has the number 0, so CDSBClick will not take a later click for a repeated one.
    CurrentCD = 0;
    FillSongList(AlbumDir);
}

// The covers stay as they are, since LoadCovers reads them from AlbumDir, which a change of CD
// leaves alone.
void TMainForm::CDSBClick(int number)
{
    if (number == CurrentCD)
        return;
    ui.SongsListBox->clear();
    ReleaseSong();
    SelectCD(number);
    ShowSongInfo();
    UpdatePlayerButtons();
}

void TMainForm::SelectCD(int number)
{
    CurrentCD = number;
    platform::ShowAtOnce(*ui.CDLabel, QString(" CD%1 ").arg(number));
    FillSongList(AlbumDir.CD(number));
}

// An empty folder gives one placeholder row in a disabled list, and SongIndex becomes None so that
// the row is not taken for a song.
void TMainForm::FillSongList(const TFolder& folder)
{
    Songs = folder.Songs();
    QStringList names;
    for (const std::filesystem::path& song : Songs)
        names.push_back(platform::DecodeText(song.filename().native()));

    ui.SongsListBox->Fill(Songs.empty() ? QStringList{"Nessuna canzone."} : names);
    ui.SongsListBox->setEnabled(!Songs.empty());
    // The index is set before the row, so that SongsListBoxClick finds no difference should it run
    // in between.
    SongIndex = Songs.empty() ? None : 0;
    ui.SongsListBox->setCurrentRow(SongIndex);
    ui.SongsListBox->repaint();
}

void TMainForm::LoadCovers()
{
    const struct {
        const char* FileName;
        QLabel* Image;
        QLabel* Notice;
    } pages[] = {{"front.jpg", ui.FrontCoverImage, ui.FCNDStaticText},
                 {"back.jpg", ui.BackCoverImage, ui.BCNDStaticText}};

    // Both pages are reset before either is loaded, so the previous album's pictures cannot remain
    // if a load fails.
    for (const auto& page : pages) {
        page.Image->clear();
        page.Notice->show();
    }
    // A handler each, so that one bad cover does not cost the other.
    for (const auto& page : pages) {
        platform::RunHandler([&] {
            if (const auto file = AlbumDir.File(page.FileName)) {
                // The notice is hidden only after this succeeds; an exception from LoadCover
                // leaves it showing.
                page.Image->setPixmap(LoadCover(*file, page.Image->size(), devicePixelRatio()));
                page.Notice->hide();
            }
        });
    }
}

void TMainForm::SongsListBoxClick()
{
    if (ui.SongsListBox->currentRow() != SongIndex)
        SelectSong(ui.SongsListBox->currentRow());
}

// There is no range check here or in ButtonNextClick: UpdatePlayerButtons enables each button only
// while it has a song to go to.
void TMainForm::ButtonPrevClick()
{
    SelectSong(SongIndex - 1);
}

void TMainForm::ButtonNextClick()
{
    SelectSong(SongIndex + 1);
}

void TMainForm::SelectSong(int index)
{
    ReleaseSong();
    SongIndex = index;
    ui.SongsListBox->setCurrentRow(SongIndex);
    ShowSongInfo();
    UpdatePlayerButtons();
}

// Puts both highlights back on the choice in force, without loading anything.
void TMainForm::RestoreHighlights()
{
    ui.AlbumListBox->setCurrentRow(AlbumIndex);
    ui.SongsListBox->setCurrentRow(SongIndex);
}

void TMainForm::ShowSongInfo()
{
    if (SongIndex != None) {
        // Timers run during the read, so SongInfo takes the new object only when it is complete.
        const std::string path = Songs.at(ui.SongsListBox->SourceOf(SongIndex));
        audioinfo::TMPEGAudio song;
        song.SetFileName(path);
        SongInfo = std::move(song);
        if (SongInfo->IsValid())
            ui.MPEGPlayer->SetStreamName(path);
        else
            platform::ShowError("File MP3 selezionato non corretto");
    }
    // With SongIndex at None, SongInfo may still hold an earlier song; HasValidSong tests the
    // index first, so its tags are not shown.
    ShowTag(HasValidSong() ? &*SongInfo : nullptr);
    ResetPosition();
}

// Without a song, the fields are emptied.
void TMainForm::ShowTag(const audioinfo::TMPEGAudio* song)
{
    ShowTagField(*ui.MP3TitleEdit, song ? song->GetTitle() : "");
    ShowTagField(*ui.MP3ArtistEdit, song ? song->GetArtist() : "");
    ShowTagField(*ui.MP3AlbumEdit, song ? song->Data.Album : "");
    ShowTagField(*ui.MP3YearEdit, song ? song->Data.Year : "");
    ShowTagField(*ui.MP3GenreEdit, song ? song->GetGenreStr() : "");
    ShowTagField(*ui.MP3CommentEdit, song ? song->Data.Comment : "");

    const int duration = song ? song->Data.Duration : 0;
    // The bar counts whole seconds; a duration of 0 leaves it an empty range.
    ui.PosMP3ScrollBar->setMaximum(duration);
    platform::ShowAtOnce(*ui.MP3TotalTime, FormatPlayTime(duration));
}

void TMainForm::UpdatePlayerButtons()
{
    ShowTransport(TTransport::Stopped);
    ui.MP3InfoSpeedButton->setEnabled(HasValidSong());
    ui.ButtonPrev->setEnabled(SongIndex > 0);
    // The placeholder row is counted too, hence the test for None. With three songs, the button is
    // enabled at indices 0 and 1 but not at 2.
    ui.ButtonNext->setEnabled(SongIndex != None && SongIndex + 1 < ui.SongsListBox->count());
    // An invalid song leaves the bar as it was; its range is empty then.
    if (SongIndex == None || HasValidSong())
        ui.PosMP3ScrollBar->setEnabled(HasValidSong());
}

bool TMainForm::HasValidSong() const
{
    return SongIndex != None && SongInfo && SongInfo->IsValid();
}

// The order gives the CD numbers. A name added to CDDirNames without a button here would leave a
// null pointer in the array, which SelectAlbum would follow.
std::array<QAbstractButton*, albumindex::CDDirNames.size()> TMainForm::CDButtons() const
{
    return {ui.CD1SB, ui.CD2SB, ui.CD3SB, ui.CD4SB};
}

} // namespace tunavo
