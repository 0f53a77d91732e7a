/*
 * Answers questions about mounted file systems through Qt and the standard library: a label, the
 * free space, and the list of mount points worth showing. The list is filtered by IsBrowsable,
 * which judges by location, file system type and whether the mount point is a directory.
 */
#include "platform/Volumes.h"

#include "platform/File.h"
#include "platform/Text.h"

#include <QStorageInfo>

#include <algorithm>
#include <set>

namespace fs = std::filesystem;

namespace platform {
namespace {

bool IsUnder(const QString& path, std::initializer_list<const char*> places)
{
    // The added slash lets "/boot" itself match "/boot/", while "/bootleg" does not. Each place
    // must therefore end in a slash.
    return std::ranges::any_of(places,
                               [&](const char* place) { return (path + '/').startsWith(place); });
}

bool IsBrowsable(const QStorageInfo& volume)
{
    const QString mountPoint = volume.rootPath();
    const bool belongsToSystem = IsUnder(
        mountPoint,
        {"/boot/", "/dev/", "/etc/", "/proc/", "/run/", "/snap/", "/sys/", "/usr/", "/var/"});
    // A mount point can be a single file. Places under /run/media are accepted before the test
    // that would reject them as part of /run.
    return IsDirectory(mountPoint.toStdString())
        && (IsUnder(mountPoint, {"/run/media/"})
            || (!belongsToSystem && volume.fileSystemType() != "tmpfs"));
}

} // namespace

std::string VolumeLabel(const fs::path& path)
{
    // Qt cannot name a path that is not UTF-8; its nearest ancestor that is stands in.
    fs::path place = FullPath(path);
    // An absolute path ends this loop at "/" at the latest, which is plain ASCII.
    while (!IsUtf8(place.native()))
        place = place.parent_path();
    return EncodeText(QStorageInfo(DecodeText(place.native())).name());
}

std::optional<std::uintmax_t> FreeSpace(const fs::path& path)
{
    std::error_code error;
    const fs::space_info space = fs::space(path, error);
    // After an error the fields hold the largest possible number, which must not pass for free
    // space.
    return error ? std::nullopt : std::optional(space.available);
}

std::vector<fs::path> BrowsableVolumes()
{
    // The root is listed without passing the filter. The set sorts the paths and drops a mount
    // point that is reported twice.
    std::set<fs::path> mountPoints{"/"};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (IsBrowsable(volume))
            mountPoints.insert(volume.rootPath().toStdString());
    }
    return {mountPoints.begin(), mountPoints.end()};
}

} // namespace platform
