/*
 * Keeps the language in the settings by name; a stored text that languageNamed() doesn't recognise
 * gives the caller's desktop language instead.
 */
#include "ui/widgets/LanguageSetting.h"

#include "ui/widgets/FormBuilder.h"

#include <QSettings>
#include <QString>

namespace helmaro {

Language chosenLanguage(Language desktop)
{
    const QString stored = QSettings().value(QStringLiteral("language")).toString();
    if (const std::optional<Language> chosen = languageNamed(stored.toStdString())) {
        return *chosen;
    }
    return desktop;
}

void chooseLanguage(Language language)
{
    QSettings().setValue(QStringLiteral("language"), toQString(languageName(language)));
}

} // namespace helmaro
