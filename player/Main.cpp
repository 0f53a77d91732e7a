/*
 * Starts the main window and handles its command buttons and the volume. The constructor lays out
 * the window and binds the handlers before FormCreate reads the compilation, which ends with the
 * first album selected or in the empty state. Covers wait for FormActivate, which also checks the
 * decoder library again. Volume travels both ways, from the slider to the device and from the
 * device back to the slider, and ShowVolume displays the result.
 */
#include "player/Main.h"

#include "platform/Handlers.h"
#include "player/About.h"
#include "player/Readouts.h"

#include <QTabBar>

namespace tunavo {

TMainForm::TMainForm()
    : TForm(TKind::MainWindow)
{
    // Comes before setupUi so that the substitute is known when the widgets get their fonts.
    QFont::insertSubstitution("Abadi MT Condensed", font().family());
    ui.setupUi(this);
    FinishLayout();
    BindHandlers();
    // Called after the handlers are bound, so that a signal sent from here would reach them.
    ui.VolControl->Loaded();
    platform::RunHandler([this] { FormCreate(); });
}

// What a Designer layout has no words for.
void TMainForm::FinishLayout()
{
    QTabBar* const tabs = ui.CoverPageControl->tabBar();
    tabs->setFont(ui.Label6->font());
    tabs->setFocusPolicy(Qt::NoFocus);
    // A tab takes a fixed colour, copied from the present palette. The labels below are given a
    // role instead and so follow the palette when it changes.
    for (int tab = 0; tab < tabs->count(); ++tab)
        tabs->setTabTextColor(tab, palette().color(QPalette::Active, QPalette::Highlight));
    for (QLabel* title :
         {ui.Label6, ui.Label7, ui.Label8, ui.Label10, ui.FCNDStaticText, ui.BCNDStaticText})
        title->setForegroundRole(QPalette::Highlight);
}

void TMainForm::BindHandlers()
{
    using components::TMPEGPlayer;
    using components::TmVolControl;
    const auto on = [this](auto* sender, auto signal, auto handler) {
        platform::Bind(sender, signal, this, handler);
    };
    constexpr auto click = &QAbstractButton::clicked;

    on(this, &TForm::Activated, &TMainForm::FormActivate);
    on(ui.AlbumListBox, &platform::TListBox::Clicked, &TMainForm::AlbumListBoxClick);
    on(ui.SongsListBox, &platform::TListBox::Clicked, &TMainForm::SongsListBoxClick);
    for (platform::TListBox* list : {ui.AlbumListBox, ui.SongsListBox})
        on(list, &platform::TListBox::Interrupted, &TMainForm::RestoreHighlights);
    on(ui.CD1SB, click, &TMainForm::CD1SBClick);
    on(ui.CD2SB, click, &TMainForm::CD2SBClick);
    on(ui.CD3SB, click, &TMainForm::CD3SBClick);
    on(ui.CD4SB, click, &TMainForm::CD4SBClick);
    on(ui.MP3InfoSpeedButton, click, &TMainForm::MP3InfoSpeedButtonClick);
    on(ui.InfoSpeedButton, click, &TMainForm::InfoSpeedButtonClick);
    on(ui.SpeedButtonEsci, click, &TMainForm::SpeedButtonEsciClick);
    on(ui.ButtonPrev, click, &TMainForm::ButtonPrevClick);
    on(ui.ButtonPlay, click, &TMainForm::ButtonPlayClick);
    on(ui.ButtonPause, click, &TMainForm::ButtonPauseClick);
    on(ui.ButtonStop, click, &TMainForm::ButtonStopClick);
    on(ui.ButtonNext, click, &TMainForm::ButtonNextClick);
    on(ui.ContCheckBox, &QCheckBox::toggled, &TMainForm::ContCheckBoxClick);
    on(ui.RepeatCheckBox, &QCheckBox::toggled, &TMainForm::RepeatCheckBoxClick);
    on(ui.PosMP3ScrollBar, &TPositionBar::Scrolled, &TMainForm::PosMP3ScrollBarScroll);
    on(ui.PosMP3ScrollBar, &QScrollBar::valueChanged, &TMainForm::PosMP3ScrollBarChange);
    on(ui.VolTrackBar, &QSlider::valueChanged, &TMainForm::VolTrackBarChange);
    on(ui.VolControl, &TmVolControl::onInit, &TMainForm::VolControlInit);
    on(ui.VolControl, &TmVolControl::onChange, &TMainForm::VolControlChange);
    on(ui.MPEGPlayer, &TMPEGPlayer::OnPosUpdate, &TMainForm::MPEGPlayerPosUpdate);

    // Queued: a song may end inside Play, and must not start the next one from in there.
    platform::Bind(ui.MPEGPlayer, &TMPEGPlayer::OnPlayEnd, this, &TMainForm::MPEGPlayerPlayEnd,
                   Qt::QueuedConnection);
}

void TMainForm::FormCreate()
{
    // The controls start out as for a window without a song, because the early returns below and
    // an exception from ReadAlbums skip the update at the end.
    UpdatePlayerButtons();
    for (QAbstractButton* button : CDButtons())
        button->setEnabled(false);
    ui.ContCheckBox->setEnabled(false);
    ui.RepeatCheckBox->setEnabled(false);
    ui.CoverPageControl->setCurrentWidget(ui.FCTabSheet);

    if (!DecoderLibraryIsPresent())
        return ShowEmptyState();
    // Loaded only after the check above has found the library.
    ui.MPEGPlayer->LoadDLL();
    if (const auto index = FindIndex())
        ReadAlbums(*index);
    if (Albums.empty())
        return ShowEmptyState();

    // Row 0 of the sorted list, which need not be the first album of the index.
    AlbumIndex = 0;
    ui.AlbumListBox->setCurrentRow(AlbumIndex);
    SelectAlbum();
    ShowSongInfo();
    UpdatePlayerButtons();
}

// The albums before a failure are listed all the same.
void TMainForm::ReadAlbums(const std::filesystem::path& index)
{
    // Enabled before reading, so they stay so after a failure that leaves some albums.
    // ShowEmptyState disables them again.
    ui.ContCheckBox->setEnabled(true);
    ui.RepeatCheckBox->setEnabled(true);

    TCompilation compilation = ReadCompilation(index);
    if (compilation.Title)
        SetCaption(*compilation.Title);
    Albums = std::move(compilation.Albums);
    QStringList names;
    // The names go in the order of Albums, so that the list's SourceOf gives an index into that
    // vector.
    std::ranges::transform(Albums, std::back_inserter(names), &TAlbum::Name);
    ui.AlbumListBox->Fill(names);

    // Thrown last, when the list is already filled. FormCreate then stops short of selecting an
    // album, and AlbumIndex remains None.
    if (compilation.Failure)
        std::rethrow_exception(compilation.Failure);
}

void TMainForm::ShowEmptyState()
{
    ui.AlbumListBox->Fill({"Nessun album."});
    // Disabled so that the placeholder cannot be clicked as if it were an album.
    ui.AlbumListBox->setEnabled(false);
    // The empty TFolder yields no songs.
    FillSongList({});
    ui.ContCheckBox->setEnabled(false);
    ui.RepeatCheckBox->setEnabled(false);
}

void TMainForm::FormActivate()
{
    // Painted first, since an error message or the loading of covers may follow and hold up
    // ordinary painting.
    RefreshPanels();
    // FormCreate only shows the empty state when the library is missing; the message and the
    // closing happen here. As this runs at each activation, it also notices a library or an index
    // that has gone since.
    if (!DecoderLibraryIsPresent()) {
        platform::ShowError("Errore di caricamento della libreria MPEGDLL.DLL.");
        close();
    } else if (AlbumIndex != None && FindIndex()) {
        LoadCovers();
    }
}

void TMainForm::RefreshPanels()
{
    // Unlike update, repaint draws at once instead of waiting for the event loop.
    for (QWidget* panel : {ui.AlbumGroupBox, ui.SongsGroupBox, ui.InfoGroupBox})
        panel->repaint();
    ui.MP3InfoSpeedButton->repaint();
}

void TMainForm::MP3InfoSpeedButtonClick()
{
    // Needs a song on display, as value throws std::bad_optional_access without one.
    MP3InfoForm.ShowSong(SongInfo.value(), *this);
}

void TMainForm::InfoSpeedButtonClick()
{
    // The About window is a temporary, while the two forms it refers to are members here and
    // outlive it.
    TAboutForm(UseForm, VerForm).ShowModal(*this);
}

void TMainForm::SpeedButtonEsciClick()
{
    close();
}

void TMainForm::VolControlInit()
{
    ui.VolTrackBar->setValue(ui.VolControl->GetVolume());
    // Called directly because setValue sends no valueChanged when the slider already has that
    // value.
    ShowVolume();
}

void TMainForm::VolControlChange()
{
    // A coarse device rounds what the slider sets. Pulling the slider to that would fight the hand.
    const auto position = static_cast<std::uint8_t>(ui.VolTrackBar->value());
    // If the slider stands at 100 and the device rounds that to 99, StandsAt(100) holds and the
    // slider stays. If another program then sets 30, the slider moves to 30.
    if (!ui.VolTrackBar->isSliderDown() && !ui.VolControl->StandsAt(position))
        ui.VolTrackBar->setValue(ui.VolControl->GetVolume());
    ShowVolume();
}

void TMainForm::VolTrackBarChange()
{
    // The cast keeps eight bits only, so the slider's range must stay within 0 to 255.
    ui.VolControl->SetVolume(static_cast<std::uint8_t>(ui.VolTrackBar->value()));
    ShowVolume();
}

void TMainForm::ShowVolume()
{
    // Read back from the control instead of taken from the slider, so the display shows what the
    // device made of the setting.
    const int volume = ui.VolControl->GetVolume();
    ui.VolTrackBar->SetSelEnd(volume);
    platform::ShowAtOnce(*ui.VolPos, FormatVolume(volume));
}

} // namespace tunavo
