#pragma once

#include "platform/Form.h"
#include "player/UseProg.h"
#include "player/VerHist.h"
#include "player/ui_About.h"

namespace tunavo {

class TAboutForm : public platform::TForm {
    Q_OBJECT

public:
    // The guide and the history, which its buttons show, outlast it.
    TAboutForm(TUseForm& useForm, TVerForm& verForm);

private:
    void UseSpeedButtonClick() { UseForm.ShowModal(*this); }
    void VerSpeedButtonClick() { VerForm.ShowModal(*this); }

    Ui::AboutForm ui;
    TUseForm& UseForm;
    TVerForm& VerForm;
};

} // namespace tunavo
