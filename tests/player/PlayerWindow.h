#pragma once

#include "player/Main.h"
#include "sample/Tag.h"
#include "tests/support/DecoderScript.h"
#include "tests/support/Frames.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Windows.h"

#include <QTest>
#include <gmock/gmock.h>

namespace tunavo {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

inline const std::string InvalidSong = "Error: File MP3 selezionato non corretto";

// The real main window on a compilation in a scratch directory, with the scripted decoder library.
class TPlayerWindowTest : public testing::Test {
protected:
    TPlayerWindowTest()
    {
        Script = {};
        // As on an old disc: the library that lies here is not one that could be loaded.
        WriteFile("mpegdll.dll", "foreign");
    }

    static void WriteIndex(std::vector<albumindex::TAlbumRecord> albums,
                           albumindex::TAlbumRecord title = {})
    {
        albums.insert(albums.begin(), std::move(title));
        albumindex::WriteIndex("albums.inf", albums);
    }

    // Each lasts 20 seconds and is titled by its path.
    static void WriteSongs(const std::vector<std::string>& paths)
    {
        for (const std::string& path : paths)
            WriteFile(path, Frames(770) + sample::TTag{path}.Bytes());
    }

    void Start()
    {
        Form.emplace();
        Form->show();
        QApplication::processEvents();
        Script.TakeCalls();
    }

    void Press(const char* button) { Click(*Form, button); }
    QListWidget& AlbumList() { return Find<QListWidget>(*Form, "AlbumListBox"); }
    QListWidget& SongList() { return Find<QListWidget>(*Form, "SongsListBox"); }

    // The texts of these controls, with "|" between them.
    static QString Texts(const QWidget& window, std::initializer_list<const char*> names)
    {
        QStringList texts;
        for (const char* name : names)
            texts.push_back(TextOf(window, name));
        return texts.join('|');
    }

    QString Title() { return TextOf(*Form, "MP3TitleEdit"); }

    // Of these buttons, the ones that can be used, by the name that stands for "%1" in the pattern.
    QString Enabled(const QString& pattern, const QStringList& names)
    {
        QStringList enabled = names;
        enabled.removeIf([&](const QString& name) {
            return !Find(*Form, qPrintable(pattern.arg(name))).isEnabled();
        });
        return enabled.join(' ');
    }

    QString Transport() { return Enabled("Button%1", {"Prev", "Play", "Pause", "Stop", "Next"}); }
    QString CDs() { return Enabled("%1SB", {"CD1", "CD2", "CD3", "CD4"}); }
    QString Others()
    {
        return Enabled("%1",
                       {"AlbumListBox", "SongsListBox", "MP3InfoSpeedButton", "PosMP3ScrollBar",
                        "ContCheckBox", "RepeatCheckBox"});
    }

    // The poll that would come within a second, and all that follows from it.
    void Poll()
    {
        Find<components::TMPEGPlayer>(*Form, "MPEGPlayer").TimerTick();
        QApplication::processEvents();
    }

    TScratchDirectory Scratch;
    TMessageReader Messages;
    std::optional<TMainForm> Form;
};

} // namespace tunavo
