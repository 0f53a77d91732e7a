/*
 * Sets up the About window: its OK button also serves as the cancel button, two labels become
 * contact links, and two buttons open the guide and the history modally over it.
 */
#include "player/About.h"

#include "components/ContactLinks.h"
#include "platform/Handlers.h"

namespace tunavo {

TAboutForm::TAboutForm(TUseForm& useForm, TVerForm& verForm)
    : UseForm(useForm)
    , VerForm(verForm)
{
    ui.setupUi(this);
    SetCancelButton(ui.ButtonOk);
    components::SetContactLinks(*ui.HyperLabel1, *ui.HyperLabel2);
    platform::Bind(ui.UseSpeedButton, &QAbstractButton::clicked, this,
                   &TAboutForm::UseSpeedButtonClick);
    platform::Bind(ui.VerSpeedButton, &QAbstractButton::clicked, this,
                   &TAboutForm::VerSpeedButtonClick);
}

} // namespace tunavo
