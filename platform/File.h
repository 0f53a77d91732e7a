#pragma once

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <system_error>

// Single files and their paths. Links are followed throughout.
namespace platform {

inline constexpr std::uint16_t ReadOnlyAttribute = 1; // no write bit at all
inline constexpr std::uint16_t HiddenAttribute = 2; // a leading dot
inline constexpr std::uint16_t DirectoryAttribute = 16;

// Nothing when they cannot be read; errno then tells why.
std::optional<std::uint16_t> FileAttributes(const std::filesystem::path& path);

// True only for a regular file: not for a directory, a FIFO or a device.
bool IsFile(const std::filesystem::path& path);
bool IsDirectory(const std::filesystem::path& path);

// The absolute path without "." and ".." steps. It need not exist.
std::filesystem::path FullPath(const std::filesystem::path& path);

// There are no 8.3 names here: an existing path is its own short form.
std::optional<std::filesystem::path> ShortPath(const std::filesystem::path& path);

// The error that errno holds, worded as "Cannot <action> <path>: <reason>".
std::system_error FileError(const char* action, const std::filesystem::path& path);

struct TFileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using TFileHandle = std::unique_ptr<std::FILE, TFileCloser>;

// A regular file, open for reading only. Failures are std::system_error.
class TInputFile {
public:
    explicit TInputFile(std::filesystem::path path);

    std::int64_t Size() const { return SizeAtOpen; }
    std::time_t LastWriteTime() const { return WriteTime; }
    int Descriptor() const { return fileno(Handle.get()); }

    // Returns the bytes read: all of the buffer, unless the file ends first.
    std::span<char> ReadAt(std::int64_t position, std::span<char> buffer) const;

private:
    std::filesystem::path Path;
    TFileHandle Handle;
    std::int64_t SizeAtOpen = 0;
    std::time_t WriteTime = 0;
};

// A file that is written beside its target and takes the target's place only when it is complete.
// Until then, and after any failure, the target is as it was. Failures are std::system_error.
class TReplacementFile {
public:
    // Refuses a target that is write-protected or not a regular file. A link is itself replaced, so
    // that nothing outside the directory is ever overwritten.
    explicit TReplacementFile(std::filesystem::path target);
    ~TReplacementFile();

    void Write(std::span<const char> bytes);
    void Commit();

private:
    std::filesystem::path Target;
    std::filesystem::path Draft;
    TFileHandle Handle;
};

} // namespace platform
