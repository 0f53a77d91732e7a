#pragma once

#include <QComboBox>

#include <filesystem>
#include <map>
#include <vector>

namespace quillon {

// The mounted volumes, each with the directory that was last shown on it.
class TDriveComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit TDriveComboBox(QWidget* parent = nullptr);

    // Selects the volume that holds the directory, which becomes that volume's current one.
    void Follow(const std::filesystem::path& directory);

    // That of the selected volume; its root at first.
    std::filesystem::path CurrentDirectory() const;

private:
    std::vector<std::filesystem::path> MountPoints; // by row
    // By mount point. Like the process's current directory, these outlast a picker.
    static inline std::map<std::filesystem::path, std::filesystem::path> CurrentDirectories;
};

} // namespace quillon
