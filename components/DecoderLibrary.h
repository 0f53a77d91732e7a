#pragma once

#include "decoder/MpegDll.h"
#include "platform/Library.h"

namespace components {

// The decoder library, loaded and initialised, with every entry point bound.
struct TDecoderLibrary {
    // Throws TMPEGError, and then leaves nothing loaded. An empty directory asks for the search.
    explicit TDecoderLibrary(const std::filesystem::path& directory);

    platform::TLibrary DLLHandle;
    decltype(&mpegdll::init) init = nullptr;
    decltype(&mpegdll::deinit) deinit = nullptr;
    decltype(&mpegdll::Open) Open = nullptr;
    decltype(&mpegdll::Pause) Pause = nullptr;
    decltype(&mpegdll::Stop) Stop = nullptr;
    decltype(&mpegdll::Play) Play = nullptr;
    decltype(&mpegdll::Restart) Restart = nullptr;
    decltype(&mpegdll::SetPriority) SetPriority = nullptr;
    decltype(&mpegdll::SetOutputDevice) SetOutputDevice = nullptr;
    decltype(&mpegdll::Close) Close = nullptr;
    decltype(&mpegdll::GetFrequency) GetFrequency = nullptr;
    decltype(&mpegdll::GetBitrate) GetBitrate = nullptr;
    decltype(&mpegdll::GetLayer) GetLayer = nullptr;
    decltype(&mpegdll::GetPlayerMode) GetPlayerMode = nullptr;
    decltype(&mpegdll::GetCurrentPos) GetCurrentPos = nullptr;
    decltype(&mpegdll::GetLength) GetLength = nullptr;
    decltype(&mpegdll::ResetPlayerMode) ResetPlayerMode = nullptr;
    decltype(&mpegdll::Seek) Seek = nullptr;
    decltype(&mpegdll::LastError) LastError = nullptr;
};

} // namespace components
