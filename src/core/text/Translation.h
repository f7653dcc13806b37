#pragma once

// The program's texts in the language in force. Japanese is the source language: every text
// stands in the code in Japanese, and in English it is looked up by its context and its source
// text in the English translation (translations/helmaro_en.ts, Qt Linguist's format, the same
// file the windows' QTranslator compiles from), read once when English is chosen. A text the
// translation lacks stays as it is. The core and the command line use this, without Qt; Qt's
// lupdate finds their texts by the calls below.

#include "core/text/Language.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Marks a text in a table for lupdate; the table keeps the source, translated where it is shown.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace helmaro {

void setLanguage(Language language);
Language currentLanguage();

// The text in the language in force.
std::string_view translate(std::string_view context, std::string_view source);

// The text with %1, %2, … (up to %9) replaced by the arguments in order, as QString::arg does
// for the windows: a translation may put them where its language needs them.
std::string filledIn(std::string_view pattern, std::initializer_list<std::string_view> arguments);

// A name as a sentence of the language in force puts it before a word that follows: in Japanese
// a name ending in a Latin letter ("線径 d") takes a blank before the particle ("線径 d の…");
// in English it stands as it is.
std::string beforeParticle(std::string name);

// One message of a translation file: its context, source and translation (empty when the
// translation is unfinished or missing).
struct TranslatedText
{
    std::string context;
    std::string source;
    std::string translation;
    bool finished = false;
};

// The messages of a Qt Linguist translation file, as lupdate writes it; nothing for text that is
// not one.
std::vector<TranslatedText> readTranslationFile(std::string_view ts);

} // namespace helmaro
