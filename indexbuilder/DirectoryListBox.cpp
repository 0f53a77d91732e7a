/*
 * Lets the user walk the directory tree in a single list. Open fills it with the ancestors of a
 * directory, the directory itself and then its visible sub-directories, and keeps Entries in step
 * with the rows, so that a row number finds its path. A double click or Enter leads through
 * OpenCurrentRow back to Open. Changed comes last, when Directory and the rows already agree.
 */
#include "indexbuilder/DirectoryListBox.h"

#include "platform/Directory.h"
#include "platform/Handlers.h"
#include "platform/Text.h"

#include <QKeyEvent>
#include <QStyledItemDelegate>
#include <unistd.h>

namespace fs = std::filesystem;

namespace quillon {
namespace {

// The item data that carries an entry's depth from AddEntry to the delegate.
constexpr int DepthRole = Qt::UserRole;

// Shifts each entry to the right by its depth.
class TIndentingDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        constexpr int step = 8;
        QStyleOptionViewItem indented = option;
        // Depth 3 moves an entry by 24 pixels. The cap at half the width keeps room for deep
        // names: in a row of 200 pixels nothing moves beyond 100.
        indented.rect.adjust(
            std::min(step * index.data(DepthRole).toInt(), option.rect.width() / 2), 0, 0, 0);
        QStyledItemDelegate::paint(painter, indented, index);
    }
};

QString NameOf(const fs::path& directory)
{
    // The root "/" has no file name, so it is shown whole.
    return platform::DecodeText(
        (directory.has_filename() ? directory.filename() : directory).native());
}

std::vector<fs::path> VisibleSubdirectories(const fs::path& directory)
{
    std::vector<fs::path> found;
    QStringList names;
    for (const std::string& name : platform::ListDirectory(directory)) {
        if (!name.starts_with('.') && platform::IsDirectory(directory / name)) {
            found.push_back(directory / name);
            names.push_back(platform::DecodeText(name));
        }
    }
    std::vector<fs::path> sorted;
    // The order holds indices into names, which also fit found because both grew together.
    for (const std::size_t index : platform::AlphabeticalOrder(names))
        sorted.push_back(std::move(found[index]));
    return sorted;
}

} // namespace

TDirectoryListBox::TDirectoryListBox(QWidget* parent)
    : TListBox(parent)
{
    setItemDelegate(new TIndentingDelegate(this));
    // Not "activated", which some desktops raise on a single click.
    platform::Bind(this, &QListWidget::doubleClicked, this, &TDirectoryListBox::OpenCurrentRow);
}

void TDirectoryListBox::Open(const fs::path& directory)
{
    // Listing and entering can both fail, so they come before the first change to the box.
    const auto subdirectories = VisibleSubdirectories(directory);
    if (chdir(directory.c_str()) != 0)
        throw platform::FileError("enter", directory);
    Shown = directory;

    clear();
    Entries.clear();
    const QIcon openFolder(":/pictures/folder-open.png");
    const QIcon folder(":/pictures/folder.png");
    // The path's parts add up: "/music/rock" gives the rows "/", "/music" and "/music/rock".
    for (fs::path ancestor; const fs::path& step : Shown)
        AddEntry(ancestor /= step, openFolder);
    // The last row so far is the open directory itself, as its sub-directories are not yet added.
    setCurrentRow(count() - 1);
    for (const fs::path& subdirectory : subdirectories)
        AddEntry(subdirectory, folder);
    scrollToItem(currentItem(), PositionAtCenter); // or a deep path would hide what lies below it
    emit Changed();
}

void TDirectoryListBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        platform::RunHandler([this] { OpenCurrentRow(); });
    else
        TListBox::keyPressEvent(event);
}

void TDirectoryListBox::OpenCurrentRow()
{
    const fs::path directory = Entries.at(currentRow()); // a copy, since Open replaces the entries
    Open(directory);
}

void TDirectoryListBox::AddEntry(const fs::path& directory, const QIcon& icon)
{
    auto* const entry = new QListWidgetItem(icon, NameOf(directory), this);
    // "/" has one part and depth 0, "/music" has two and depth 1.
    entry->setData(DepthRole, static_cast<int>(std::ranges::distance(directory)) - 1);
    Entries.push_back(directory);
}

} // namespace quillon
