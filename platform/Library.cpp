/*
 * Loads shared libraries by trying a short list of candidates in order until one opens. A path
 * with a directory yields at most the one file found there; a bare name also yields two spellings
 * without a slash, which dlopen looks up on the system's path.
 */
#include "platform/Library.h"

#include "platform/Directory.h"
#include "platform/Text.h"

#include <dlfcn.h>

namespace fs = std::filesystem;

namespace platform {
namespace {

fs::path ProgramDirectory()
{
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path();
}

std::vector<fs::path> Candidates(const fs::path& path)
{
    const std::string name = path.filename();
    const bool isBare = !path.has_parent_path();

    std::vector<fs::path> candidates;
    if (const auto file = FindFile(isBare ? ProgramDirectory() : path.parent_path(), name))
        candidates.push_back(*file);
    // The system's own search minds case, so it is given both usual spellings.
    if (isBare)
        candidates.insert(candidates.end(), {AsciiUpper(name), AsciiLower(name)});
    return candidates;
}

} // namespace

std::optional<TLibrary> TLibrary::Load(const fs::path& path)
{
    for (const fs::path& candidate : Candidates(path)) {
        // A candidate that exists but does not load is passed over like a missing one.
        if (TLibrary library(candidate); library.Handle)
            return library;
    }
    return std::nullopt;
}

// With RTLD_NOW, unresolved functions make the load fail here and not at some later call.
TLibrary::TLibrary(const fs::path& path)
    : Handle(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL), dlclose)
{
}

void* TLibrary::Address(const char* name) const
{
    return dlsym(Handle.get(), name);
}

} // namespace platform
