#pragma once

#include "decoder/MpegDll.h"

#include <cstddef>
#include <memory>
#include <mutex>
#include <span>

namespace mpegdll {

// The bytes of the open stream. A result of -1 is a failure.
class TSource {
public:
    virtual ~TSource() = default;

    // The number of bytes read; 0 at the end.
    virtual std::int64_t Read(std::span<std::byte> buffer) = 0;
    // The new position.
    virtual std::int64_t Seek(std::int64_t offset, int whence) = 0;
    virtual std::int64_t Size() = 0;
    virtual bool Rewind() = 0;
};

struct TCallbacks {
    TOpenCallback Open;
    TCloseCallback Close;
    TRestartCallback Restart;
    TReadCallback Read;
    TSeekCallback Seek;
    TSizeCallback Size;
    void* User;
};

// Both throw TFailure.
std::unique_ptr<TSource> OpenFileSource(const char* name);
std::unique_ptr<TSource> OpenCallbackSource(const TCallbacks& callbacks);

// Lends a source to another thread in a way that lets the owner take it back without waiting for
// that thread to end. After Revoke every call fails.
class TSourceLoan {
public:
    explicit TSourceLoan(TSource& source)
        : Source(&source)
    {
    }

    std::int64_t Read(std::span<std::byte> buffer);
    std::int64_t Seek(std::int64_t offset, int whence);
    std::int64_t Size();
    void Revoke();

private:
    std::mutex Mutex;
    TSource* Source;
    std::atomic<bool> Revoked = false;
};

} // namespace mpegdll
