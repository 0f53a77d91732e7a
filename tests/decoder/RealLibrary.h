/*
 * Loads the library from DELIVERY_DIR for each test and puts its songs in a scratch directory.
 * OpenSong replaces the open song, a test then passes Ended to Play, and Ends waits for that flag.
 */
#pragma once

#include "components/DecoderLibrary.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

namespace mpegdll {

// The delivered library, called through its exports.
class TRealLibraryTest : public testing::Test {
protected:
    // Runs while the members still exist, so the library is shut down before Ended, whose address
    // Play was given, is gone.
    ~TRealLibraryTest() override { Library.deinit(); }

    // Calls an export and gives its LastError.
    int ErrorAfter(auto entryPoint, auto... arguments) const
    {
        entryPoint(arguments...);
        return Library.LastError();
    }

    int OpenFile(const char* name) const
    {
        return ErrorAfter(Library.Open, name, OpenByName, nullptr, nullptr, nullptr, nullptr,
                          nullptr, nullptr, nullptr);
    }

    int OpenSong(const std::string& bytes) const
    {
        Library.Close();
        support::WriteFile("song.mp3", bytes);
        return OpenFile("song.mp3");
    }

    bool Ends() const
    {
        return support::Eventually([this] { return Ended.load(); });
    }

    support::TScratchDirectory Scratch;
    const components::TDecoderLibrary Library{DELIVERY_DIR};
    TEndFlag Ended = false;
};

} // namespace mpegdll
