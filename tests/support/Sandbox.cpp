/*
 * Gives tests an environment of their own, plus helpers for files and for waiting. TSandbox
 * redirects everything through environment variables, so it must exist before the application and
 * any child process that should inherit them. ConfigureAlsa relies on it too, since it writes to
 * the path in ALSA_CONFIG_PATH.
 */
#include "tests/support/Sandbox.h"

#include <QTest>

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace support {

TSandbox::TSandbox()
{
    const QByteArray home = Home.path().toUtf8();
    for (const char* name : {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        qputenv(name, home);
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SESSION_MANAGER", "XDG_CURRENT_DESKTOP",
                             "QT_QPA_PLATFORMTHEME", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                             "PULSE_SINK", "LANGUAGE"})
        qunsetenv(name);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");
    // Nothing here creates this socket, so programs find no session bus.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + home + "/no-bus");

    // The only sound device is a server at this socket, and there is none until a test starts it.
    qputenv("PULSE_SERVER", "unix:" + home + "/sound");
    // Must come before ConfigureAlsa, which reads it back.
    qputenv("ALSA_CONFIG_PATH", home + "/alsa.conf");
    ConfigureAlsa(SoundServerConfiguration);
}

void ConfigureAlsa(std::string_view configuration)
{
    WriteFile(qgetenv("ALSA_CONFIG_PATH").toStdString(), configuration);
}

TScratchDirectory::TScratchDirectory()
{
    fs::current_path(Path());
}

TScratchDirectory::~TScratchDirectory()
{
    // Leaves the directory before the Directory member, destroyed after this body, removes it.
    fs::current_path(Previous);
}

fs::path TScratchDirectory::Path() const
{
    // Resolves symbolic links, so that the result can be compared with paths that the system
    // reports.
    return fs::canonical(Directory.path().toStdString());
}

void WriteFile(const fs::path& path, std::string_view bytes)
{
    // Made absolute first because a bare name such as "a.mp3" has an empty parent path, which
    // cannot be created.
    fs::create_directories(fs::absolute(path).parent_path());
    std::ofstream file;
    // Set before the opening, so that a file that cannot be opened throws.
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file.open(path, std::ios::binary);
    file << bytes;
}

std::string ReadFile(const fs::path& path)
{
    // A missing file reads as an empty string, just like an empty one.
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return std::move(bytes).str();
}

void MakeDirectories(const std::vector<fs::path>& paths)
{
    for (const fs::path& path : paths)
        fs::create_directories(path);
}

bool Eventually(const std::function<bool()>& condition)
{
    // Only a failing test waits this long.
    const QDeadlineTimer patience(std::chrono::seconds(60));
    // The condition comes first, so one that already holds costs no wait.
    while (!condition()) {
        if (patience.hasExpired())
            return false;
        // Keeps timers and window events going, on which the condition may depend.
        QTest::qWait(5);
    }
    return true;
}

void Await(const std::function<bool()>& condition, const std::string& what)
{
    if (!Eventually(condition))
        throw std::runtime_error("Gave up waiting for " + what);
}

} // namespace support
