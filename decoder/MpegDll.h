#pragma once

#include <atomic>
#include <cstdint>

// The interface of MPEGDLL.DLL, which plays one MPEG audio stream on a thread of its own.
// Call it from one thread. LastError tells how the latest call went; no call throws or prints.
// Positions and lengths are milliseconds.
namespace mpegdll {

// What LastError returns.
enum TError : std::int32_t {
    NoError = 0,
    InternalError = 1,
    IncorrectMode = 2,
    InputError = 3,
    NonSeekable = 4,
    OutputError = 5,
};

// What GetPlayerMode returns. A stream that has played to its end is stopped.
enum TMode : std::int32_t { ModeClosed, ModeOpen, ModeStopped, ModePlaying, ModePaused };

constexpr bool IsBusyMode(std::int32_t mode)
{
    return mode == ModePlaying || mode == ModePaused;
}

enum TOpenMode : std::int32_t { OpenByName, OpenByCallbacks };

// The PCM file holds raw signed 16-bit little-endian samples, interleaved, at the stream's own rate
// and channels. It is written as fast as they decode.
enum TDevice : std::int32_t { WaveMapper = 0, PcmFile = 2 };

using TEndFlag = std::atomic<bool>;
static_assert(sizeof(TEndFlag) == 1 && TEndFlag::is_always_lock_free);

extern "C" {

// A stream that the caller supplies. The callbacks run on the caller's thread or on the playing
// thread, one at a time, and never after the close callback. They must not call the library.
using TOpenCallback = void (*)(void* user, bool* nonseekable, void** context);
using TCloseCallback = void (*)(void* user, void* context);
using TRestartCallback = void (*)(void* user, void* context, bool* succeeded);
// A successful read of no bytes is the end of the stream.
using TReadCallback = void (*)(void* user, void* context, void* buffer, std::int32_t wanted,
                               std::int32_t* got, bool* succeeded);
// The move method is SEEK_SET, SEEK_CUR or SEEK_END. A position or size of -1 is a failure.
using TSeekCallback = void (*)(void* user, void* context, std::int32_t offset,
                               std::int32_t moveMethod, std::int32_t* position);
using TSizeCallback = void (*)(void* user, void* context, std::int32_t* size);

// Neither init nor Open needs a sound device.
bool init();
void deinit();

// In mode closed.
void Open(const char* name, std::int32_t openMode, TOpenCallback open, TCloseCallback close,
          TRestartCallback restart, TReadCallback read, TSeekCallback seek, TSizeCallback size,
          void* user);
// In any mode.
void Close();

// In mode open or stopped; an end position of 0 is the stream's end. Returns 0, or the error.
// The flag is cleared, and set when the last sample has been heard or playing has failed. It is
// left alone from Stop until Restart, and forgotten at Close.
std::int32_t Play(std::int32_t startPos, std::int32_t endPos, TEndFlag* ended);
// Plays the whole stream anew, in any mode but closed.
void Restart();
// Stops any playing and returns to mode open, unless closed.
void ResetPlayerMode();

// In mode playing or paused. A seek past the end ends the playing.
void Pause(bool resume);
void Stop();
void Seek(std::int32_t position);

// From -15 (idle) to 15 (time critical), as far as the user is allowed to.
void SetPriority(std::int32_t priority);
// For the next Play or Restart.
void SetOutputDevice(std::int32_t device, const char* fileName);

std::int32_t GetPlayerMode();

// In any mode but closed. GetCurrentPos gives what is being heard, never beyond GetLength, and
// reports once a failure that ended the playing. The format is that of the first frame.
std::int32_t GetCurrentPos();
std::int32_t GetLength();
std::int32_t GetFrequency(); // Hz
std::int32_t GetBitrate(); // kbit/s
std::int32_t GetLayer();

std::int32_t LastError();

} // extern "C"

} // namespace mpegdll
