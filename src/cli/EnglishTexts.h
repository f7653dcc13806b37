#pragma once

// The command line's English: every finished translation of translations/helmaro_en.ts, made
// into a sorted constant table when the program is built (tools/translation-table), so that the
// program parses no translation file when it runs. The windows and the drawings read the same
// file through Qt (ui/widgets/InterfaceTexts.h).

#include "core/text/Translation.h"

namespace helmaro {

class EnglishTexts final : public Translator
{
public:
    Language language() const override;
    std::string_view translated(std::string_view context, std::string_view source) const override;
};

// The one table, for the commands and the program's own messages.
const EnglishTexts& englishTexts();

// What the command line installs for a language: the table for English, none for Japanese.
const Translator* textsOf(Language language);

} // namespace helmaro
