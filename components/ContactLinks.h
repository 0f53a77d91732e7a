#pragma once

#include "components/HyperLbl.h"

namespace components {

// Gives an About window's two links the project's addresses.
inline void SetContactLinks(THyperLabel& mailLink, THyperLabel& webLink)
{
    mailLink.setText("tunavo@example.org");
    mailLink.URL = "mailto:" + mailLink.text();
    webLink.setText("tunavo.example.org");
    webLink.URL = "https://" + webLink.text() + '/';
}

} // namespace components
