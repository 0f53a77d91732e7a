/*
 * Offers the mounted volumes and remembers a directory for each. Follow selects the volume of a
 * directory and stores that directory under its mount point, where CurrentDirectory looks it up
 * when the volume is chosen again.
 */
#include "indexbuilder/DriveComboBox.h"

#include "platform/File.h"
#include "platform/Text.h"
#include "platform/Volumes.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace quillon {

TDriveComboBox::TDriveComboBox(QWidget* parent)
    : QComboBox(parent)
    , MountPoints(platform::BrowsableVolumes())
{
    const QIcon drive(":/pictures/drive.png");
    for (const fs::path& mountPoint : MountPoints) {
        const QString place = platform::DecodePath(mountPoint);
        const QString label = platform::DecodeText(platform::VolumeLabel(mountPoint));
        addItem(drive, label.isEmpty() ? place : place + " [" + label + ']');
    }
}

void TDriveComboBox::Follow(const fs::path& directory)
{
    // They are in order and begin with "/", so the last one that leads there is the innermost.
    const auto holder
        = std::find_if(MountPoints.rbegin(), MountPoints.rend(), [&](const fs::path& mountPoint) {
              // Compares whole path parts, so "/media/disc" holds "/media/disc/a" but not
              // "/media/disc2".
              return std::ranges::mismatch(mountPoint, directory).in1 == mountPoint.end();
          });
    // Turns the reverse position into a row: of three mount points, the last gives 3 - 1 = 2.
    setCurrentIndex(static_cast<int>(MountPoints.rend() - holder) - 1);
    CurrentDirectories[*holder] = directory;
}

fs::path TDriveComboBox::CurrentDirectory() const
{
    const fs::path& mountPoint = MountPoints.at(currentIndex());
    const fs::path& last = CurrentDirectories[mountPoint];
    // The remembered directory may have gone since, and then the volume's root serves.
    return platform::IsDirectory(last) ? last : mountPoint;
}

} // namespace quillon
