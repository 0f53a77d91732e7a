#pragma once

#include "decoder/MpegDll.h"

#include <map>
#include <string>
#include <vector>

namespace support {

// The state of the scripted decoder library, which a test sets and looks at. The library keeps the
// real one's modes, but makes no sound and ends a song only when told to.
struct TDecoderScript {
    // The calls that change something, with their arguments, since the last TakeCalls.
    std::vector<std::string> TakeCalls();
    void EndSong();

    std::map<std::string, int> Errors; // what LastError gives after the export of that name
    int PlayResult = 0;
    int SongsThatEndAtOnce = 0;
    int Position = 0;
    int Length = 100'000;

    std::vector<std::string> Calls;
    int LastError = 0;
    mpegdll::TMode Mode = mpegdll::ModeClosed;
    mpegdll::TEndFlag* EndFlag = nullptr;
};

extern TDecoderScript Script;

} // namespace support
