/*
 * Declares the about box, a form whose widgets come from a generated layout.
 */
#pragma once

#include "indexbuilder/ui_About.h"
#include "platform/Form.h"

namespace quillon {

class TAboutForm : public platform::TForm {
    Q_OBJECT

public:
    TAboutForm();

private:
    Ui::AboutForm ui;
};

} // namespace quillon
