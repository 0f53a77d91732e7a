#pragma once

#include "audioinfo/Audiolex.h"
#include "platform/Form.h"
#include "player/Compilation.h"
#include "player/MP3Info.h"
#include "player/UseProg.h"
#include "player/VerHist.h"
#include "player/ui_Main.h"

#include <array>
#include <optional>
#include <vector>

namespace tunavo {

// The player's main window, on the compilation in the current directory.
class TMainForm : public platform::TForm {
    Q_OBJECT

public:
    TMainForm();

private:
    static constexpr int None = -1;
    enum class TTransport { Stopped, Playing, Paused };

    // Main.cpp: start-up, the command buttons and the volume.
    void FinishLayout();
    void BindHandlers();
    void FormCreate();
    void ReadAlbums(const std::filesystem::path& index);
    void ShowEmptyState();
    void FormActivate();
    void RefreshPanels();
    void MP3InfoSpeedButtonClick();
    void InfoSpeedButtonClick();
    void SpeedButtonEsciClick();
    void VolControlInit();
    void VolControlChange();
    void VolTrackBarChange();
    void ShowVolume();

    // MainSelection.cpp: which album, CD and song are on display.
    void AlbumListBoxClick();
    void SelectAlbum();
    void CD1SBClick() { CDSBClick(1); }
    void CD2SBClick() { CDSBClick(2); }
    void CD3SBClick() { CDSBClick(3); }
    void CD4SBClick() { CDSBClick(4); }
    void CDSBClick(int number);
    void SelectCD(int number);
    void FillSongList(const TFolder& folder);
    void LoadCovers();
    void SongsListBoxClick();
    void ButtonPrevClick();
    void ButtonNextClick();
    void SelectSong(int index);
    void RestoreHighlights();
    void ShowSongInfo();
    void ShowTag(const audioinfo::TMPEGAudio* song);
    void UpdatePlayerButtons();
    bool HasValidSong() const;
    std::array<QAbstractButton*, albumindex::CDDirNames.size()> CDButtons() const;

    // MainPlayback.cpp: playing the song on display.
    void ButtonPlayClick();
    void ButtonPauseClick();
    void ButtonStopClick();
    void MPEGPlayerPosUpdate(int position);
    void MPEGPlayerPlayEnd();
    void PosMP3ScrollBarScroll(TScrollCode code, int position);
    void PosMP3ScrollBarChange();
    void ContCheckBoxClick();
    void RepeatCheckBoxClick();
    bool IsBusy() const;
    void ReleaseSong();
    void ResetPosition();
    void ShowTransport(TTransport transport);

    Ui::MainForm ui;
    TUseForm UseForm;
    TVerForm VerForm;
    TMP3InfoForm MP3InfoForm;

    // AlbumIndex and SongIndex are rows of the sorted lists; a list's SourceOf leads to the entry
    // here.
    std::vector<TAlbum> Albums;
    std::vector<std::filesystem::path> Songs;
    int AlbumIndex = None;
    int SongIndex = None;
    TFolder AlbumDir; // holds the covers, and the songs or the CDs
    int CurrentCD = 0; // 0 for an album without CDs
    std::optional<audioinfo::TMPEGAudio> SongInfo;
    bool PosDragging = false;
};

} // namespace tunavo
