/*
 * Installs the English translator for this object's lifetime and answers the core's lookups
 * through Qt, keeping each answer so that the returned views stay valid.
 */
#include "ui/widgets/InterfaceTexts.h"

#include <QCoreApplication>

namespace helmaro {

InterfaceTexts::InterfaceTexts(Language language) : m_language(language), m_scope(this)
{
    if (language == Language::English && m_english.load(QStringLiteral(":/i18n/helmaro_en.qm"))) {
        // When the load fails m_installed stays false, and the destructor has nothing to remove.
        m_installed = QCoreApplication::installTranslator(&m_english);
    }
}

InterfaceTexts::~InterfaceTexts()
{
    if (m_installed) {
        QCoreApplication::removeTranslator(&m_english);
    }
}

Language InterfaceTexts::language() const
{
    return m_language;
}

std::string_view InterfaceTexts::translated(std::string_view context, std::string_view source) const
{
    if (m_language == Language::Japanese) {
        return source;
    }
    std::pair<std::string, std::string> key(context, source);
    auto found = m_answers.find(key);
    if (found == m_answers.end()) {
        const QString text = QCoreApplication::translate(key.first.c_str(), key.second.c_str());
        // Map nodes stay put as others are added, so views given out earlier hold until this
        // object goes. The key is moved only after translate() has read it.
        found = m_answers.emplace(std::move(key), text.toStdString()).first;
    }
    return found->second;
}

} // namespace helmaro
