/*
 * Drives the player's dialogs as a user would and checks what they show and how they close. One
 * test keeps the song information window open while the scripted decoder ends the song, then opens
 * it again for the next one. The other walks from the main window to the about window and from
 * there to its two text pages. UseModal does the waiting, and its result tells whether the test's
 * own input closed the window.
 */
#include "tests/player/PlayerWindow.h"

#include <QTextBlock>

namespace tunavo {
namespace {

using Windows = TPlayerWindowTest;

TEST_F(Windows, Mp3InfoShowsTheSongThatWasOnDisplayWhenItOpened)
{
    WriteIndex({{"a"}});
    WriteFile("a/1.mp3", Frames(100));
    // The Xing tag belongs at offset 13, after 4 header bytes and 9 of side information in a mono
    // MPEG-2 frame. It replaces 12 bytes by 12, so the size stays 10 * 209 = 2090. The 100 frames
    // it announces last 100 * 576 / 22050 = 2.6 seconds; the ten present would last 0.26.
    WriteFile("a/2.mp3",
              Frames(10, 0xFFF282C8, 209).replace(13, 12, "Xing" + BigEndian(1) + BigEndian(100)));
    Start();
    Press("ContCheckBox");
    Press("ButtonPlay");
    const auto open = [&] { Press("MP3InfoSpeedButton"); };
    const auto values = [](const QWidget& info) {
        return Texts(info,
                     {"MP3Size", "MP3Length", "MP3Layer", "MP3Rate", "MP3FrameLength", "MP3Freq",
                      "MP3Cop", "MP3Orig", "MP3CRC", "MP3Pad"});
    };

    // False because neither key may close this window; UseModal closes it afterwards. The list
    // moves on to row 1 meanwhile, but the values must stay those of 1.mp3, with 100 * 417 = 41700
    // bytes.
    EXPECT_FALSE(UseModal(open, [&](QWidget& info) {
        Script.EndSong();
        Poll();
        EXPECT_EQ(SongList().currentRow(), 1);
        EXPECT_EQ(TextOf(info, "MP3FileEdit").toStdString(), Scratch.Path() / "a/1.mp3");
        EXPECT_EQ(values(info),
                  "41700 bytes|2 secondi|MPEG 1.0 layer III|128kbit (Joint Stereo)|417|44100 "
                  "Hz|No|Si|No|No");
        QTest::keyClick(info.focusWidget(), Qt::Key_Return);
        QTest::keyClick(info.focusWidget(), Qt::Key_Escape);
    }));
    EXPECT_TRUE(UseModal(open, [&](QWidget& info) {
        EXPECT_EQ(values(info),
                  "2090 bytes|3 secondi|MPEG 2.0 layer III|Variabile (Single Channel)|20|22050 "
                  "Hz|Si|No|Si|Si");
        EXPECT_THAT(ClippedControls(info), IsEmpty());
        Click(info, "OkButton");
    }));
}

TEST_F(Windows, GuideAndHistoryOpenOverAboutAsOftenAsAsked)
{
    const std::pair<const char*, const char*> pages[]
        = {{"UseSpeedButton", "Guida all'uso di Tunavo"}, {"VerSpeedButton", "Version History"}};
    const auto read = [&](QWidget& about) {
        for (const auto& [button, caption] : pages) {
            // Nested in the UseModal of the about window: the inner call notes that window as
            // already open and waits for a different one.
            EXPECT_TRUE(UseModal(
                [&] { Click(about, button); },
                [&](QWidget& page) {
                    EXPECT_EQ(page.windowTitle(), caption);
                    const QTextDocument& text = *page.findChild<QTextEdit*>()->document();
                    // More than one layout line in a block means that a paragraph wraps at the
                    // page's width.
                    for (QTextBlock line = text.begin(); line.isValid(); line = line.next())
                        EXPECT_LE(line.layout()->lineCount(), 1) << line.text().toStdString();
                    Click(page, "ButtonOk");
                }));
        }
    };

    Start();
    // Both keys must close the about window, and the second round proves that the pages open
    // again.
    for (const auto key : {Qt::Key_Return, Qt::Key_Escape}) {
        EXPECT_TRUE(UseModal([&] { Press("InfoSpeedButton"); },
                             [&](QWidget& about) {
                                 EXPECT_THAT(ClippedControls(about), IsEmpty());
                                 read(about);
                                 QTest::keyClick(&about, key);
                             }));
    }
    Press("SpeedButtonEsci");
    EXPECT_FALSE(Form->isVisible());
}

} // namespace
} // namespace tunavo
