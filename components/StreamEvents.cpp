/*
 * Lets the decoder library call C++ handlers through plain function callbacks. Each callback hands
 * the user pointer and its event to Raise, which runs the handler. If that did not succeed, the
 * callback writes the failure answer itself, except for closing, which has no answer to give.
 */
#include "components/StreamEvents.h"

namespace components {
namespace {

// False when the event is unassigned or has thrown; no exception may get into the library.
template <typename Event, typename... Arguments>
bool Raise(void* user, Event TStreamEvents::*member, Arguments&... arguments) noexcept
{
    const Event& event = static_cast<TStreamEvents*>(user)->*member;
    try {
        if (event)
            event(arguments...);
        // This tells whether a handler ran, not what it answered. A refusal of its own, such as
        // res set to false, stays as it wrote it.
        return static_cast<bool>(event);
    } catch (...) {
        return false;
    }
}

} // namespace

void OpenStreamCallback(void* user, bool* nonseekable, void** context)
{
    // What a handler wrote before it threw is overwritten, so that a half-done open is not taken
    // for a stream.
    if (!Raise(user, &TStreamEvents::OnOpenStream, *nonseekable, *context))
        *context = nullptr;
}

void CloseStreamCallback(void* user, void* context)
{
    Raise(user, &TStreamEvents::OnCloseStream, context);
}

void RestartStreamCallback(void* user, void* context, bool* res)
{
    if (!Raise(user, &TStreamEvents::OnRestartStream, context, *res))
        *res = false;
}

void ReadStreamCallback(void* user, void* context, void* readBuffer, std::int32_t bytesToRead,
                        std::int32_t* bytesRead, bool* res)
{
    if (!Raise(user, &TStreamEvents::OnReadStream, context, readBuffer, bytesToRead, *bytesRead,
               *res))
        *res = false;
}

void SeekStreamCallback(void* user, void* context, std::int32_t numBytes, std::int32_t moveMethod,
                        std::int32_t* res)
{
    if (!Raise(user, &TStreamEvents::OnSeekStream, context, numBytes, moveMethod, *res))
        *res = -1;
}

void GetStreamSizeCallback(void* user, void* context, std::int32_t* res)
{
    if (!Raise(user, &TStreamEvents::OnGetStreamSize, context, *res))
        *res = -1;
}

} // namespace components
