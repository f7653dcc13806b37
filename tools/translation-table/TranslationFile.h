#pragma once

// A Qt Linguist translation file (translations/helmaro_en.ts) as lupdate writes it, read by the
// build when it makes the command line's table of English texts, and by the test that every
// Japanese text has its English. The program itself never reads it.

#include <string>
#include <string_view>
#include <vector>

namespace helmaro {

// One message of a translation file: its context, source and translation (empty when the
// translation is unfinished or missing).
struct TranslatedText
{
    std::string context;
    std::string source;
    std::string translation;
    bool finished = false;
};

// The messages of a translation file, in the file's order, vanished and obsolete ones left
// out; nothing for text that is not one.
std::vector<TranslatedText> readTranslationFile(std::string_view ts);

} // namespace helmaro
