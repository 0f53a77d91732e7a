/*
 * Couples a directory list with a volume box. Whatever opens a directory in the list raises
 * Changed, which updates the text and the box, so the list leads and the others follow.
 */
#include "indexbuilder/SelDir.h"

#include "platform/Handlers.h"
#include "platform/Text.h"

namespace quillon {

TSelectDirForm::TSelectDirForm()
    : TForm(TKind::DialogWithoutCloseBox)
{
    ui.setupUi(this);
    SetCaption({});
    platform::Bind(ui.DirectoryListBox, &TDirectoryListBox::Changed, this,
                   &TSelectDirForm::DirectoryListBoxChange);
    // Raised only by the user's choice, so the selection that Follow makes does not come back
    // here.
    platform::Bind(ui.DriveComboBox, &QComboBox::activated, this,
                   &TSelectDirForm::DriveComboBoxChange);
    // Comes after the bindings, so that the first Changed already fills the text and the volume
    // box.
    FormCreate();
}

void TSelectDirForm::FormCreate()
{
    try {
        ui.DirectoryListBox->Open(std::filesystem::current_path());
    } catch (const std::system_error&) {
        ui.DirectoryListBox->Open("/"); // the current directory has gone, as with an ejected disc
    }
}

void TSelectDirForm::DirectoryListBoxChange()
{
    ui.DirEdit->setText(platform::DecodePath(Directory()));
    ui.DriveComboBox->Follow(Directory());
}

void TSelectDirForm::DriveComboBoxChange()
{
    // Read before Follow, which moves the selection back to the volume still shown.
    const std::filesystem::path chosen = ui.DriveComboBox->CurrentDirectory();
    ui.DriveComboBox->Follow(Directory()); // stays so if the drive cannot be entered
    ui.DirectoryListBox->Open(chosen);
}

} // namespace quillon
