#pragma once

#include <QTemporaryDir>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace support {

// Cuts this process and its children off from the user's display, sound and home directory.
class TSandbox {
public:
    TSandbox();

private:
    QTemporaryDir Home;
};

inline constexpr std::string_view SoundServerConfiguration
    = "pcm.default { type pulse }\nctl.default { type pulse }\n";

// Makes this the whole of ALSA's configuration.
void ConfigureAlsa(std::string_view configuration);

// An empty directory that is the current directory for as long as it lives.
class TScratchDirectory {
public:
    TScratchDirectory();
    ~TScratchDirectory();

    std::filesystem::path Path() const;

private:
    QTemporaryDir Directory;
    std::filesystem::path Previous = std::filesystem::current_path();
};

// Creates the directories that lead to the file, too.
void WriteFile(const std::filesystem::path& path, std::string_view bytes = {});
std::string ReadFile(const std::filesystem::path& path);
void MakeDirectories(const std::vector<std::filesystem::path>& paths);

// Runs the event loop until the condition holds. False when it never does.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition);

// The same for what a rig cannot do without: throws std::runtime_error when it never holds.
void Await(const std::function<bool()>& condition, const std::string& what);

} // namespace support
