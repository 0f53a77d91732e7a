/*
 * Tests, reads and replaces single files through POSIX calls. TInputFile opens first and then
 * examines the open descriptor, so type, size and time belong to the very file it reads.
 * TReplacementFile expects its Write calls and then one Commit; if Commit does not reach its end,
 * the destructor removes the draft.
 */
#include "platform/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <random>

namespace fs = std::filesystem;

namespace platform {
namespace {

// Without O_NONBLOCK, opening a FIFO would wait for a writer.
TFileHandle OpenWithoutWaiting(const fs::path& path)
{
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0)
        return nullptr;
    // On success the stream owns the descriptor; on failure it must be closed by hand.
    TFileHandle handle(fdopen(descriptor, "rb"));
    if (!handle)
        close(descriptor);
    return handle;
}

std::system_error FileError(int code, const char* action, const fs::path& path)
{
    return {code, std::generic_category(), std::string("Cannot ") + action + ' ' + path.native()};
}

} // namespace

std::optional<std::uint16_t> FileAttributes(const fs::path& path)
{
    struct stat status { };
    if (stat(path.c_str(), &status) != 0)
        return std::nullopt;

    std::uint16_t attributes = 0;
    if (S_ISDIR(status.st_mode))
        attributes |= DirectoryAttribute;
    // The dot is looked for in the path as given, while the mode bits come from the file that a
    // link leads to.
    if (path.filename().native().starts_with('.'))
        attributes |= HiddenAttribute;
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        attributes |= ReadOnlyAttribute;
    return attributes;
}

bool IsFile(const fs::path& path)
{
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool IsDirectory(const fs::path& path)
{
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

// Only the parent is ever resolved, so a link in the last place keeps its name. If /a/link leads
// to /x/y, /a/link/../b gives /x/b, where working on the text alone would give /a/b. On an error
// the path comes back unchanged.
fs::path FullPath(const fs::path& path)
{
    std::error_code error;
    fs::path full = fs::absolute(path, error);
    // Behind a link, ".." leads to the target's parent, which only the file system knows.
    if (!error && std::ranges::count(full, "..") > 0)
        full = fs::weakly_canonical(full.parent_path(), error) / full.filename();
    return error ? path : full.lexically_normal();
}

std::optional<fs::path> ShortPath(const fs::path& path)
{
    return FileAttributes(path) ? std::optional(path) : std::nullopt;
}

std::system_error FileError(const char* action, const fs::path& path)
{
    return FileError(errno, action, path);
}

TInputFile::TInputFile(fs::path path)
    : Path(std::move(path))
    , Handle(OpenWithoutWaiting(Path))
{
    struct stat status { };
    if (!Handle || fstat(Descriptor(), &status) != 0)
        throw FileError("open", Path);
    if (!S_ISREG(status.st_mode))
        throw FileError(EINVAL, "open", Path);
    SizeAtOpen = status.st_size;
    WriteTime = status.st_mtime;
}

std::span<char> TInputFile::ReadAt(std::int64_t position, std::span<char> buffer) const
{
    std::size_t filled = 0;
    // pread may deliver less than asked for or be interrupted, so it is repeated until the buffer
    // is full or the file ends. It does not move the file offset, so no call depends on an earlier
    // one.
    while (filled < buffer.size()) {
        const auto rest = buffer.subspan(filled);
        const auto count = pread(Descriptor(), rest.data(), rest.size(), position + filled);
        if (count == 0)
            break;
        if (count > 0)
            filled += count;
        else if (errno != EINTR)
            throw FileError("read", Path);
    }
    return buffer.first(filled);
}

TReplacementFile::TReplacementFile(fs::path target)
    : Target(std::move(target))
    , Draft(Target.native() + '.' + std::to_string(std::random_device()()))
{
    // A rename would get past the write protection, so that is tested here.
    const auto attributes = FileAttributes(Target);
    if (attributes && (!IsFile(Target) || (*attributes & ReadOnlyAttribute)))
        throw FileError(EACCES, "replace", Target);

    // The x makes this fail if the draft's name is already taken, so no existing file is
    // overwritten.
    Handle.reset(std::fopen(Draft.c_str(), "wbxe"));
    if (!Handle)
        throw FileError("create", Target);
}

TReplacementFile::~TReplacementFile()
{
    if (!Draft.empty())
        unlink(Draft.c_str());
}

void TReplacementFile::Write(std::span<const char> bytes)
{
    if (std::fwrite(bytes.data(), 1, bytes.size(), Handle.get()) != bytes.size())
        throw FileError("write", Target);
}

void TReplacementFile::Commit()
{
    // The data must be on disk before the rename, or a crash could leave the target's name on an
    // incomplete file. The handle is released because fclose gives up the stream even when it
    // fails.
    if (std::fflush(Handle.get()) != 0 || fsync(fileno(Handle.get())) != 0
        || std::fclose(Handle.release()) != 0)
        throw FileError("write", Target);
    if (std::rename(Draft.c_str(), Target.c_str()) != 0)
        throw FileError("replace", Target);
    // An empty Draft tells the destructor that there is nothing to remove.
    Draft.clear();
}

} // namespace platform
