/*
 * Builds the window, with setupUi first because it creates the button to bind.
 */
#include "player/VerHist.h"

#include "platform/Handlers.h"

namespace tunavo {

TVerForm::TVerForm()
{
    ui.setupUi(this);
    platform::Bind(ui.ButtonOk, &QAbstractButton::clicked, this, &TVerForm::ButtonOkClick);
}

} // namespace tunavo
