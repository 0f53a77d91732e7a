/*
 * Declares a window laid out by its Ui class, whose OK button closes it.
 */
#pragma once

#include "platform/Form.h"
#include "player/ui_VerHist.h"

namespace tunavo {

// The version history.
class TVerForm : public platform::TForm {
    Q_OBJECT

public:
    TVerForm();

private:
    void ButtonOkClick() { close(); }

    Ui::VerForm ui;
};

} // namespace tunavo
