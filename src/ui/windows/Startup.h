#pragma once

#include "core/text/Language.h"
#include "ui/widgets/LanguageSetting.h"

#include <QString>
#include <QTranslator>
#include <string>
#include <vector>

namespace helmaro {

// The settings are kept under the organisation "Helmaro". Earlier versions named none, and Qt
// kept them under "Unknown Organization": those are taken over once, while the new place is
// empty, and left where they were.
inline constexpr const char* kOrganizationName = "Helmaro";
void adoptSettingsOf(const QString& organization);

// Loads Qt's own Japanese texts (its dialogs and buttons) from where Qt keeps its translations:
// the system's on Linux (Debian: qt6-translations-l10n), the installed folder's "translations"
// on Windows (qt.conf beside the program says so). False when they are not there.
bool loadQtJapanese(QTranslator& translator);

// Starts the windows in the language chosen, else the desktop's; opens the spring files given
// once the main window is up, and runs the event loop; returns the exit status.
int runWindows(int& argc, char** argv, Language desktop, const std::vector<std::string>& springFiles);

} // namespace helmaro
