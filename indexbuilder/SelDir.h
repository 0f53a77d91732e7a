#pragma once

#include "indexbuilder/ui_SelDir.h"
#include "platform/Form.h"

#include <filesystem>

namespace quillon {

// The directory picker. It starts at the process's current directory and moves that as it goes.
class TSelectDirForm : public platform::TForm {
    Q_OBJECT

public:
    TSelectDirForm();

    // The directory on display, however the picker was left.
    const std::filesystem::path& Directory() const { return ui.DirectoryListBox->Directory(); }

private:
    void FormCreate();
    void DirectoryListBoxChange();
    void DriveComboBoxChange();

    Ui::SelectDirForm ui;
};

} // namespace quillon
