/*
 * Gives a file and a set of caller's callbacks the same interface for reading, seeking and
 * measuring, in which -1 stands for failure. The two Open functions build the sources and report
 * what they can't use as InputError. TSourceLoan passes calls on to a source under a lock until it
 * is revoked, so that access can be ended while another thread is still using the loan.
 */
#include "decoder/Source.h"

#include "decoder/Failure.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <utility>

namespace mpegdll {
namespace {

class TFileSource final : public TSource {
public:
    explicit TFileSource(const char* name)
    {
        // Asking for the size first also refuses a FIFO, on which the opening would hang.
        std::error_code error;
        FileSize = static_cast<std::int64_t>(std::filesystem::file_size(name, error));
        Require(!error, InputError);
        File.reset(std::fopen(name, "rbe"));
        Require(File != nullptr, InputError);
    }

    std::int64_t Read(std::span<std::byte> buffer) override
    {
        const std::size_t count = std::fread(buffer.data(), 1, buffer.size(), File.get());
        // An error voids the whole read, even if some bytes came first. The error flag stays set,
        // so later reads fail too until Seek clears it.
        return std::ferror(File.get()) ? -1 : static_cast<std::int64_t>(count);
    }

    std::int64_t Seek(std::int64_t offset, int whence) override
    {
        std::clearerr(File.get()); // a scratch in one place says nothing of another
        return fseeko(File.get(), offset, whence) == 0 ? ftello(File.get()) : -1;
    }

    // As measured at opening: a file that grows afterwards keeps its old size here.
    std::int64_t Size() override { return FileSize; }

    bool Rewind() override { return Seek(0, SEEK_SET) == 0; }

private:
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> File{nullptr, std::fclose};
    std::int64_t FileSize = 0;
};

class TCallbackSource final : public TSource {
public:
    explicit TCallbackSource(const TCallbacks& callbacks)
        : Call(callbacks)
    {
        // Tested before Open is called, so that the other methods can use the pointers without a
        // check.
        Require(Call.Open && Call.Close && Call.Restart && Call.Read && Call.Seek && Call.Size,
                InputError);
        Call.Open(Call.User, &Nonseekable, &Context);
    }

    ~TCallbackSource() override { Call.Close(Call.User, Context); }

    std::int64_t Read(std::span<std::byte> buffer) override
    {
        // The callback counts in 32 bits, so a larger buffer is filled only in part and the caller
        // has to read again.
        const auto wanted
            = static_cast<std::int32_t>(std::min<std::size_t>(buffer.size(), INT32_MAX));
        std::int32_t got = 0;
        bool succeeded = false;
        Call.Read(Call.User, Context, buffer.data(), wanted, &got, &succeeded);
        // A count outside 0 to wanted is a failure, since it can't describe what lies in the
        // buffer.
        return succeeded && got >= 0 && got <= wanted ? got : -1;
    }

    std::int64_t Seek(std::int64_t offset, int whence) override
    {
        std::int32_t position = -1;
        // An offset that does not fit in 32 bits never reaches the callback, and the position
        // stays at -1.
        if (!Nonseekable && std::in_range<std::int32_t>(offset))
            Call.Seek(Call.User, Context, static_cast<std::int32_t>(offset), whence, &position);
        return position;
    }

    std::int64_t Size() override
    {
        std::int32_t size = -1;
        Call.Size(Call.User, Context, &size);
        return size;
    }

    bool Rewind() override
    {
        bool succeeded = false;
        Call.Restart(Call.User, Context, &succeeded);
        // A failed restart falls back on seeking, which fails in turn for a nonseekable stream.
        return succeeded || Seek(0, SEEK_SET) == 0;
    }

private:
    TCallbacks Call;
    void* Context = nullptr;
    bool Nonseekable = false;
};

} // namespace

std::unique_ptr<TSource> OpenFileSource(const char* name)
{
    Require(name != nullptr, InputError);
    return std::make_unique<TFileSource>(name);
}

std::unique_ptr<TSource> OpenCallbackSource(const TCallbacks& callbacks)
{
    return std::make_unique<TCallbackSource>(callbacks);
}

std::int64_t TSourceLoan::Read(std::span<std::byte> buffer)
{
    const std::scoped_lock lock(Mutex);
    // Tested under the lock, so a call that was waiting while Revoke ran does not reach the
    // source.
    return Revoked ? -1 : Source->Read(buffer);
}

std::int64_t TSourceLoan::Seek(std::int64_t offset, int whence)
{
    const std::scoped_lock lock(Mutex);
    return Revoked ? -1 : Source->Seek(offset, whence);
}

std::int64_t TSourceLoan::Size()
{
    const std::scoped_lock lock(Mutex);
    return Revoked ? -1 : Source->Size();
}

void TSourceLoan::Revoke()
{
    // Set before the lock is asked for, or a long run of reads could keep winning it.
    Revoked = true;
    // Once this lock is had, the last call into the source has returned and no other will begin.
    const std::scoped_lock waitForCallInProgress(Mutex);
}

} // namespace mpegdll
