#pragma once

// The language the user chose for the windows, kept in the settings ("language": "ja" or "en").

#include "core/text/Language.h"

namespace helmaro {

// The language the windows speak: the one chosen in the main window's menu and remembered, else
// the desktop's (core/text/Language.h), as the program found it.
Language chosenLanguage(Language desktop = desktopLanguage());
// Remembers a choice of the menu; the windows speak it from the next start.
void chooseLanguage(Language language);

} // namespace helmaro
