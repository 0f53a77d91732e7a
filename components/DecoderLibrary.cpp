/*
 * Brings the decoder library to a usable state in one construction: load it, resolve the entry
 * points by name, then run init. A failure at any of these steps throws TMPEGError. Nothing here
 * calls deinit; whoever unloads the library does that first.
 */
#include "components/DecoderLibrary.h"

#include "components/MPEGError.h"

namespace components {
namespace {

platform::TLibrary Load(const std::filesystem::path& directory)
{
    auto library = platform::TLibrary::Load(directory / "mpegdll.dll");
    if (!library)
        throw TMPEGError("Can't load MPEG library", TMPEGError::NotLoaded);
    return std::move(*library);
}

} // namespace

TDecoderLibrary::TDecoderLibrary(const std::filesystem::path& directory)
    : DLLHandle(Load(directory))
{
    const auto bind = [this](const char* name, auto& entryPoint) {
        if (!DLLHandle.Resolve(name, entryPoint))
            throw TMPEGError(TMPEGError::NotLoaded);
    };
    bind("init", init);
    bind("deinit", deinit);
    bind("Open", Open);
    bind("Pause", Pause);
    bind("Restart", Restart);
    bind("Stop", Stop);
    bind("SetPriority", SetPriority);
    bind("SetOutputDevice", SetOutputDevice);
    bind("Play", Play);
    bind("Close", Close);
    bind("GetFrequency", GetFrequency);
    bind("GetBitrate", GetBitrate);
    bind("GetLayer", GetLayer);
    bind("GetPlayerMode", GetPlayerMode);
    bind("GetCurrentPos", GetCurrentPos);
    bind("GetLength", GetLength);
    bind("ResetPlayerMode", ResetPlayerMode);
    bind("Seek", Seek);
    bind("LastError", LastError);

    // LastError has to be asked here, while the library is still loaded: the throw then destroys
    // DLLHandle.
    if (!init())
        throw TMPEGError(LastError());
}

} // namespace components
