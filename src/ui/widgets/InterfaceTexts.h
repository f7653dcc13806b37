#pragma once

// The program's texts in a language for the windows and the drawings: the English translation
// (compiled by lrelease from translations/helmaro_en.ts into the resources, ":/i18n") installed
// as Qt's translator for tr(), and the core's translate() answered by the same translator, for
// as long as this object lives. Japanese, the source language, needs no translation.

#include "core/text/Translation.h"

#include <QTranslator>
#include <map>
#include <string>
#include <utility>

namespace helmaro {

class InterfaceTexts final : public Translator
{
public:
    // Needs the application object and the resources (initResources()).
    explicit InterfaceTexts(Language language);
    ~InterfaceTexts() override;
    InterfaceTexts(const InterfaceTexts&) = delete;
    InterfaceTexts& operator=(const InterfaceTexts&) = delete;

    Language language() const override;
    std::string_view translated(std::string_view context, std::string_view source) const override;

private:
    Language m_language;
    QTranslator m_english;
    bool m_installed = false;
    // The UTF-8 of each text asked for, kept for the string_view translated() gives.
    mutable std::map<std::pair<std::string, std::string>, std::string, std::less<>> m_answers;
    TranslatorScope m_scope; // last: installed once the rest is ready
};

} // namespace helmaro
