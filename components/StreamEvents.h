#pragma once

#include <cstdint>
#include <functional>

namespace components {

using TOpenStreamEvent = std::function<void(bool& nonseekable, void*& context)>;
using TCloseStreamEvent = std::function<void(void* context)>;
using TRestartStreamEvent = std::function<void(void* context, bool& res)>;
using TGetStreamSizeEvent = std::function<void(void* context, int& res)>;
using TSeekStreamEvent = std::function<void(void* context, int numBytes, int moveMethod, int& res)>;
using TReadStreamEvent = std::function<void(void* context, void* readBuffer, int bytesToRead,
                                            int& bytesRead, bool& res)>;

// The events through which a stream other than a file is played. They are not signals, since they
// answer at once on whatever thread the library asks from. One that is unassigned, or that throws,
// answers with a failure.
struct TStreamEvents {
    TOpenStreamEvent OnOpenStream;
    TCloseStreamEvent OnCloseStream;
    TRestartStreamEvent OnRestartStream;
    TGetStreamSizeEvent OnGetStreamSize;
    TSeekStreamEvent OnSeekStream;
    TReadStreamEvent OnReadStream;
};

// For the library's Open, with a TStreamEvents as the user pointer.
void OpenStreamCallback(void* user, bool* nonseekable, void** context);
void CloseStreamCallback(void* user, void* context);
void RestartStreamCallback(void* user, void* context, bool* res);
void ReadStreamCallback(void* user, void* context, void* readBuffer, std::int32_t bytesToRead,
                        std::int32_t* bytesRead, bool* res);
void SeekStreamCallback(void* user, void* context, std::int32_t numBytes, std::int32_t moveMethod,
                        std::int32_t* res);
void GetStreamSizeCallback(void* user, void* context, std::int32_t* res);

} // namespace components
