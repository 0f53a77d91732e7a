#include "player/UseProg.h"

#include "platform/Handlers.h"

namespace tunavo {

TUseForm::TUseForm()
{
    ui.setupUi(this);
    // The guide's lines are broken by hand, and fit the window only when set a little tighter.
    QFont tighter = font();
    tighter.setLetterSpacing(QFont::PercentageSpacing, 94);
    ui.UseRichEdit->setFont(tighter);
    platform::Bind(ui.ButtonOk, &QAbstractButton::clicked, this, &TUseForm::ButtonOkClick);
}

} // namespace tunavo
