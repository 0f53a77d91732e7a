#pragma once

#include "platform/ListBox.h"

#include <filesystem>
#include <vector>

namespace quillon {

// Shows the path to a directory and, under it, its sub-directories. A double click or Enter opens
// an entry; a single click only highlights it.
class TDirectoryListBox : public platform::TListBox {
    Q_OBJECT

public:
    explicit TDirectoryListBox(QWidget* parent = nullptr);

    const std::filesystem::path& Directory() const { return Shown; }

    // Shows an absolute directory and makes it the process's current directory. When it cannot be
    // entered, this throws std::system_error and nothing changes.
    void Open(const std::filesystem::path& directory);

signals:
    void Changed();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OpenCurrentRow();
    void AddEntry(const std::filesystem::path& directory, const QIcon& icon);

    std::filesystem::path Shown;
    std::vector<std::filesystem::path> Entries; // by row
};

} // namespace quillon
