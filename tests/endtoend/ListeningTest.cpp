/*
 * Walks the delivered programs through a user's whole task: Quillon writes the index of a two-song
 * album, then Tunavo, started beside that index, plays it to a real sound server. Each step needs
 * the one before it, so the test waits for windows before it types or clicks.
 */
#include "sample/Encoder.h"
#include "tests/support/Desktop.h"
#include "tests/support/Sandbox.h"
#include "tests/support/SoundServer.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using namespace support;

TEST(Deliverables, IndexACompilationAndPlayIt)
{
    constexpr double firstPitch = 600;
    constexpr double secondPitch = 1400;
    const fs::path delivered = DELIVERY_DIR;
    const TScratchDirectory scratch;
    WriteFile("disc/Perché/cd1/1.mp3", sample::Encode(sample::Tone(firstPitch, 1)));
    WriteFile("disc/Perché/cd1/2.mp3", sample::LongSong(secondPitch));
    const TDesktop desktop;
    const TSoundServer server;
    TListener listener;

    TProcess quillon((delivered / "Quillon").c_str());
    desktop.AwaitWindow("Quillon v1.1");
    desktop.Type("disc\t \t\tRock"); // the directory, the title's box, and round to the title
    desktop.Press("alt+e");
    desktop.AwaitWindow("Information");
    desktop.Press("Return");
    desktop.AwaitWindow("Quillon v1.1");
    desktop.Click(QuillonExitButton);
    EXPECT_EQ(quillon.ExitStatus(), 0);

    // Tunavo is started as ./Tunavo from the directory with the index, so it and the library are
    // copied there.
    fs::current_path("disc");
    for (const char* name : {"Tunavo", "MPEGDLL.DLL"})
        fs::copy(delivered / name, name);
    TProcess tunavo("./Tunavo");
    desktop.AwaitWindow("Rock");
    desktop.Click(ContinuaBox);
    desktop.Click(PlayButton);
    // The first song lasts only 1 s; hearing the second pitch shows that play went on to the next
    // file.
    EXPECT_TRUE(Eventually([&] { return listener.SecondsOf(firstPitch) > 0.5; }));
    EXPECT_TRUE(Eventually([&] { return listener.SecondsOf(secondPitch) > 0.5; }));

    desktop.Press("alt+e");
    EXPECT_EQ(tunavo.ExitStatus(), 0);
    EXPECT_EQ(tunavo.readAllStandardError().toStdString(), "");
}

} // namespace
