#pragma once

// The program's texts in the language in force. Japanese is the source language: every text
// stands in the code in Japanese and is looked up, by its context and its source text, in the
// translator that whoever runs the core has installed: the command line's table of English texts
// (cli/EnglishTexts.h, made from translations/helmaro_en.ts when the program is built), or, in the
// windows and the drawings, Qt's translators loaded from the same file (ui/widgets/InterfaceTexts.h).
// With none installed the texts stay Japanese. Qt's lupdate finds the core's texts by the calls
// below.

#include "core/text/Language.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

// Marks a text in a table for lupdate; the table keeps the source, translated where it is shown.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace helmaro {

// What answers translate(): a language and its texts.
class Translator
{
public:
    virtual ~Translator() = default;
    virtual Language language() const = 0;
    // The translation of a source text, or the source itself when there is none. The text
    // stays valid as long as the translator.
    virtual std::string_view translated(std::string_view context, std::string_view source) const = 0;
};

// Installs a translator (none: the source language) for its own lifetime, and the one in force
// before it again when it ends. The command line installs one for each run, the windows one for
// their lifetime, a test one for its case.
class TranslatorScope
{
public:
    explicit TranslatorScope(const Translator* translator);
    ~TranslatorScope();
    TranslatorScope(const TranslatorScope&) = delete;
    TranslatorScope& operator=(const TranslatorScope&) = delete;

private:
    const Translator* m_previous;
};

// The language of the translator in force; Japanese when none is.
Language currentLanguage();

// The text in the language in force.
std::string_view translate(std::string_view context, std::string_view source);

// The text with %1, %2, … (up to %9) replaced by the arguments in order, as QString::arg does
// for the windows: a translation may put them where its language needs them.
std::string filledIn(std::string_view pattern, std::span<const std::string_view> arguments);
inline std::string filledIn(std::string_view pattern, std::initializer_list<std::string_view> arguments)
{
    return filledIn(pattern, std::span<const std::string_view>(arguments.begin(), arguments.size()));
}

// A name as a sentence of the language in force puts it before a word that follows: in Japanese
// a name ending in a Latin letter ("線径 d") takes a blank before the particle ("線径 d の…");
// in English it stands as it is.
std::string beforeParticle(std::string name);

} // namespace helmaro
