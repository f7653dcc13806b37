// Writes the command line's English texts as C++: the finished translations of a Qt Linguist
// file, sorted by context and source as bytes, so that the program finds a text by binary search
// in a constant array and reads no translation file when it runs. The texts stand in one array
// of bytes (`kTextBytes`) and each row of `kTexts` gives where its context, source and
// translation start in it and how long they are: a table of numbers, which the loader does not
// relocate when the program starts, as it would a table of pointers.
// Usage: helmaro-translation-table INPUT.ts OUTPUT.inc

#include "TranslationFile.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <tuple>

namespace {

// A text as a C++ string literal of the same bytes.
std::string literal(const std::string& text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (c == '\n') {
            quoted += "\\n";
        } else if (byte < 0x20 || byte == 0x7F) {
            char octal[8];
            std::snprintf(octal, sizeof octal, "\\%03o", byte);
            quoted += octal;
        } else {
            quoted += c; // UTF-8 as it stands: the sources are UTF-8
        }
    }
    return quoted + '"';
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: helmaro-translation-table INPUT.ts OUTPUT.inc\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string ts{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.eof() && in.fail()) {
        std::cerr << "helmaro-translation-table: cannot read " << argv[1] << '\n';
        return 1;
    }
    std::vector<helmaro::TranslatedText> texts = helmaro::readTranslationFile(ts);
    std::erase_if(texts, [](const helmaro::TranslatedText& text) {
        return !text.finished || text.translation.empty();
    });
    const auto key = [](const helmaro::TranslatedText& text) { return std::tie(text.context, text.source); };
    std::sort(texts.begin(), texts.end(), [&](const auto& a, const auto& b) { return key(a) < key(b); });
    // lupdate writes a message once per context; should a hand-edited file repeat one, the
    // first stays.
    texts.erase(std::unique(texts.begin(), texts.end(),
                            [&](const auto& a, const auto& b) { return key(a) == key(b); }),
                texts.end());

    std::ostringstream bytes;
    std::ostringstream rows;
    std::size_t at = 0;
    // Where a text starts in the bytes and its length, with the text appended.
    const auto place = [&](const std::string& text) {
        bytes << "    " << literal(text) << '\n';
        const std::string span = "{" + std::to_string(at) + ", " + std::to_string(text.size()) + "}";
        at += text.size();
        return span;
    };
    for (const helmaro::TranslatedText& text : texts) {
        const std::string context = place(text.context);
        const std::string source = place(text.source);
        const std::string translation = place(text.translation);
        rows << "    {" << context << ", " << source << ", " << translation << "},\n";
    }
    std::ostringstream out;
    out << "// Generated from " << std::filesystem::path(argv[1]).filename().string()
        << " by helmaro-translation-table: edit that file.\n"
        << "constexpr char kTextBytes[] =\n"
        << bytes.str() << "    \"\";\n"
        << "constexpr EnglishText kTexts[] = {\n"
        << rows.str() << "};\n";
    // Written only when it changed, so that an unchanged table compiles nothing again.
    std::ifstream previous(argv[2], std::ios::binary);
    const std::string before{std::istreambuf_iterator<char>(previous), std::istreambuf_iterator<char>()};
    if (before == out.str()) {
        return 0;
    }
    const std::string temporary = std::string(argv[2]) + ".new";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << out.str();
        if (!file.flush()) {
            std::cerr << "helmaro-translation-table: cannot write " << temporary << '\n';
            return 1;
        }
    }
    if (std::rename(temporary.c_str(), argv[2]) != 0) {
        std::cerr << "helmaro-translation-table: cannot write " << argv[2] << '\n';
        return 1;
    }
    return 0;
}
