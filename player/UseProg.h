/*
 * Declares a window laid out by its Ui class, whose OK button closes it.
 */
#pragma once

#include "platform/Form.h"
#include "player/ui_UseProg.h"

namespace tunavo {

// The usage guide.
class TUseForm : public platform::TForm {
    Q_OBJECT

public:
    TUseForm();

private:
    void ButtonOkClick() { close(); }

    Ui::UseForm ui;
};

} // namespace tunavo
