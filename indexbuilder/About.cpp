/*
 * Fills the about box, makes its OK button the cancel button too, and sets its two contact links.
 */
#include "indexbuilder/About.h"

#include "components/ContactLinks.h"

namespace quillon {

TAboutForm::TAboutForm()
{
    ui.setupUi(this);
    SetCancelButton(ui.ButtonOk);
    components::SetContactLinks(*ui.HyperLabel1, *ui.HyperLabel2);
}

} // namespace quillon
