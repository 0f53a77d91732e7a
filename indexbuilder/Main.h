/*
 * Declares the main dialog, whose private methods answer its widgets and read its input.
 */
#pragma once

#include "indexbuilder/ui_Main.h"
#include "platform/Form.h"

#include <filesystem>

namespace quillon {

// The dialog that builds a compilation's index.
class TMainForm : public platform::TForm {
    Q_OBJECT

public:
    TMainForm();

private:
    void TitleCheckBoxClick();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void InfoSpeedButtonClick();
    void SpeedButtonEsciClick();

    std::filesystem::path Root() const;
    std::string Title() const;

    Ui::MainForm ui;
    // The path as the picker gave it, which the displayed text may not be able to restore.
    std::filesystem::path PickedDir;
};

} // namespace quillon
