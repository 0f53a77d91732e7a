#include "player/Main.h"
#include "player/Readouts.h"

namespace tunavo {
namespace {

constexpr int MillisecondsPerSecond = 1000;

// A song ends on the library's thread, up to a second before the poll tells of it. From then on the
// player refuses what needs a running song, which is no error of the user's. False in that case.
bool UnlessEnded(std::invocable auto&& operation)
{
    try {
        operation();
        return true;
    } catch (const components::TMPEGError& error) {
        if (error.ErrorCode != mpegdll::IncorrectMode)
            throw;
        return false;
    }
}

} // namespace

void TMainForm::ButtonPlayClick()
{
    if (!ui.MPEGPlayer->IsPaused()) {
        ui.MPEGPlayer->Open();
        ResetPosition();
    }
    ui.MPEGPlayer->Play();
    ShowTransport(TTransport::Playing);
}

void TMainForm::ButtonPauseClick()
{
    if (UnlessEnded([this] { ui.MPEGPlayer->SetPaused(true); }))
        ShowTransport(TTransport::Paused);
}

void TMainForm::ButtonStopClick()
{
    ReleaseSong();
    ResetPosition();
    ShowTransport(TTransport::Stopped);
}

void TMainForm::MPEGPlayerPosUpdate(int position)
{
    const int seconds = position / MillisecondsPerSecond;
    if (!PosDragging)
        ui.PosMP3ScrollBar->setValue(seconds);
    platform::ShowAtOnce(*ui.MP3CurrentPos, FormatPlayTime(seconds));
}

void TMainForm::MPEGPlayerPlayEnd()
{
    // The event is queued, and the user may have moved on since.
    if (!ui.MPEGPlayer->IsOpened() || ui.MPEGPlayer->IsPlaying())
        return;
    ButtonStopClick(); // which is how things stay should what follows fail

    const bool goesOn = ui.ContCheckBox->isChecked() && ui.ButtonNext->isEnabled();
    if (goesOn)
        ButtonNextClick();
    if ((goesOn || ui.RepeatCheckBox->isChecked()) && HasValidSong())
        ButtonPlayClick();
}

void TMainForm::PosMP3ScrollBarScroll(TScrollCode code, int position)
{
    PosDragging = code == TScrollCode::Track;
    if (code == TScrollCode::EndScroll && IsBusy())
        UnlessEnded([&] { ui.MPEGPlayer->Seek(position * MillisecondsPerSecond); });
}

void TMainForm::PosMP3ScrollBarChange()
{
    const QScrollBar& bar = *ui.PosMP3ScrollBar;
    platform::ShowAtOnce(*ui.MP3CurrentPos, FormatPlayTime(bar.value()));
    platform::ShowAtOnce(*ui.PosMP3PercLabel,
                         QString::number(CalcPercent(bar.maximum(), bar.value())) + '%');
}

void TMainForm::ContCheckBoxClick()
{
    if (ui.ContCheckBox->isChecked())
        ui.RepeatCheckBox->setChecked(false);
}

void TMainForm::RepeatCheckBoxClick()
{
    if (ui.RepeatCheckBox->isChecked())
        ui.ContCheckBox->setChecked(false);
}

bool TMainForm::IsBusy() const
{
    return mpegdll::IsBusyMode(ui.MPEGPlayer->GetPlayerMode());
}

// A stream that has just ended is closed too, or its end would act on whatever is chosen next.
void TMainForm::ReleaseSong()
{
    if (IsBusy())
        UnlessEnded([this] { ui.MPEGPlayer->Stop(); });
    if (ui.MPEGPlayer->IsOpened())
        ui.MPEGPlayer->Close();
}

void TMainForm::ResetPosition()
{
    ui.PosMP3ScrollBar->setValue(0);
    platform::ShowAtOnce(*ui.MP3CurrentPos, FormatPlayTime(0));
}

void TMainForm::ShowTransport(TTransport transport)
{
    ui.ButtonPlay->setEnabled(transport != TTransport::Playing && HasValidSong());
    ui.ButtonPause->setEnabled(transport == TTransport::Playing);
    ui.ButtonStop->setEnabled(transport != TTransport::Stopped);
}

} // namespace tunavo
