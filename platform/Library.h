#pragma once

#include <filesystem>
#include <memory>
#include <optional>

namespace platform {

// A shared library, loaded for as long as this object lives.
class TLibrary {
public:
    // The file name is matched without regard to case. A bare name is looked for beside the running
    // program and then on the system's library path, never in the current directory as such.
    static std::optional<TLibrary> Load(const std::filesystem::path& path);

    // Points `function` at the export of that name; false when there is none.
    template <typename Function>
    bool Resolve(const char* name, Function*& function) const
    {
        function = reinterpret_cast<Function*>(Address(name));
        return function != nullptr;
    }

    // Gives up the ownership: the library stays loaded until the process ends.
    void KeepLoaded() { static_cast<void>(Handle.release()); }

private:
    explicit TLibrary(const std::filesystem::path& path);
    void* Address(const char* name) const;

    std::unique_ptr<void, int (*)(void*)> Handle;
};

} // namespace platform
