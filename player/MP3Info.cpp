/*
 * Shows the technical data of one song in a modal window. ShowSong has FormActivate copy
 * everything into the widgets before the window opens, with small helpers wording the bit rate and
 * the flags.
 */
#include "player/MP3Info.h"

#include "platform/Handlers.h"
#include "platform/Text.h"

#include <array>

namespace tunavo {
namespace {

// The order matters, since a song's Mode is the index into it.
constexpr std::array ChannelModeTexts{"Stereo", "Joint Stereo", "Dual Channel", "Single Channel"};

QString RateText(const audioinfo::TMPEGData& data)
{
    const QString rate = data.BitRate == audioinfo::VariableBitRate
        ? QString("Variabile")
        : QString("%1kbit").arg(data.BitRate);
    // A rate of 128 with mode 1 gives "128kbit (Joint Stereo)". A mode beyond the four texts makes
    // at throw std::out_of_range.
    return rate + " (" + ChannelModeTexts.at(data.Mode) + ')';
}

const char* YesOrNo(bool flag)
{
    return flag ? "Si" : "No";
}

} // namespace

TMP3InfoForm::TMP3InfoForm()
{
    ui.setupUi(this);
    platform::Bind(ui.OkButton, &QAbstractButton::clicked, this, &TMP3InfoForm::OkButtonClick);
}

void TMP3InfoForm::ShowSong(const audioinfo::TMPEGAudio& song, QWidget& owner)
{
    FormActivate(song);
    ShowModal(owner);
}

void TMP3InfoForm::FormActivate(const audioinfo::TMPEGAudio& song)
{
    const audioinfo::TMPEGData& info = song.Data;
    // The path may hold names that are not UTF-8, so it is decoded name by name.
    ui.MP3FileEdit->setText(platform::DecodePath(song.GetFileName()));
    ui.MP3Size->setText(QString("%1 bytes").arg(info.FileLength));
    ui.MP3Length->setText(QString("%1 secondi").arg(info.Duration));
    ui.MP3Layer->setText(
        QString::fromStdString("MPEG " + song.GetVersionStr() + " layer " + song.GetLayerStr()));
    ui.MP3Rate->setText(RateText(info));
    ui.MP3FrameLength->setNum(info.FrameLength);
    ui.MP3Freq->setText(QString("%1 Hz").arg(info.SampleRate));
    ui.MP3Cop->setText(YesOrNo(info.Copyright));
    ui.MP3Orig->setText(YesOrNo(info.Original));
    ui.MP3CRC->setText(YesOrNo(info.ErrorProt));
    ui.MP3Pad->setText(YesOrNo(info.Padding));
    // The main window keeps one form for all songs, so the focus is put back on the button each
    // time.
    ui.OkButton->setFocus();
}

} // namespace tunavo
