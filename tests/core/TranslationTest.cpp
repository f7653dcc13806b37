// The translation file as the build reads it: lupdate's format with its entities, unfinished
// and vanished messages; the translator in force, installed for a scope; and the command line's
// English table, which answers each finished text as the file has it.

#include "core/text/Translation.h"

#include "TranslationFile.h"
#include "cli/EnglishTexts.h"
#include "core/calc/DesignRule.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <regex>
#include <set>

namespace helmaro {
namespace {

TEST(Translation, ReadsWhatLupdateWrites)
{
    const std::string_view ts = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Rules</name>
    <message>
        <location filename="../src/core/calc/TensionCalc.h" line="143"/>
        <source>ばね指数cが範囲外です。</source>
        <translation>The spring index c is out of range.</translation>
    </message>
    <message>
        <source>τ／τa &lt; 64%&amp;more &quot;x&quot; &#x3c4;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>消えた文</source>
        <translation type="vanished">Gone</translation>
    </message>
    <message>
        <source>空</source>
        <translation type="unfinished"/>
    </message>
</context>
<context>
    <name>CheckCommand</name>
    <message>
        <source>二行の
文</source>
        <translation>Two lines
of text</translation>
    </message>
</context>
</TS>
)";
    const std::vector<TranslatedText> texts = readTranslationFile(ts);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].context, "Rules");
    EXPECT_EQ(texts[0].source, "ばね指数cが範囲外です。");
    EXPECT_EQ(texts[0].translation, "The spring index c is out of range.");
    EXPECT_TRUE(texts[0].finished);
    EXPECT_EQ(texts[1].source, "τ／τa < 64%&more \"x\" τ");
    EXPECT_FALSE(texts[1].finished);
    EXPECT_EQ(texts[2].source, "空") << "a self-closing translation, the vanished one skipped";
    EXPECT_FALSE(texts[2].finished);
    EXPECT_EQ(texts[3].context, "CheckCommand");
    EXPECT_EQ(texts[3].source, "二行の\n文");
    EXPECT_EQ(texts[3].translation, "Two lines\nof text");
    EXPECT_TRUE(readTranslationFile("not a translation").empty());
    // A reference that names no character stays as written.
    const std::vector<TranslatedText> odd =
        readTranslationFile("<TS><context><name>C</name><message><source>&#xZZ; &#1114112; &#12 &amp</source>"
                            "<translation>&#x3C4;</translation></message></context></TS>");
    ASSERT_EQ(odd.size(), 1u);
    EXPECT_EQ(odd[0].source, "&#xZZ; &#1114112; &#12 &amp");
    EXPECT_EQ(odd[0].translation, "τ");
}

// A translator of the test's own, answering one text.
class Pirate final : public Translator
{
public:
    Language language() const override { return Language::English; }
    std::string_view translated(std::string_view context, std::string_view source) const override
    {
        return context == "Rules" && source == "ばね指数" ? "Arr, the index" : source;
    }
};

TEST(Translation, TheTranslatorInForceAnswersForItsScope)
{
    EXPECT_EQ(currentLanguage(), Language::Japanese);
    EXPECT_EQ(translate("Rules", "ばね指数"), "ばね指数") << "none installed: the source text";
    const Pirate pirate;
    {
        const TranslatorScope english(&pirate);
        EXPECT_EQ(currentLanguage(), Language::English);
        EXPECT_EQ(translate("Rules", "ばね指数"), "Arr, the index");
        EXPECT_EQ(translate("NoSuchContext", "ばね指数"), "ばね指数");
        {
            const TranslatorScope japanese(nullptr);
            EXPECT_EQ(translate("Rules", "ばね指数"), "ばね指数");
        }
        EXPECT_EQ(translate("Rules", "ばね指数"), "Arr, the index") << "the outer scope's again";
    }
    EXPECT_EQ(currentLanguage(), Language::Japanese);
}

TEST(Translation, FillsInTheArgumentsWhereTheTextPutsThem)
{
    EXPECT_EQ(filledIn("ﾌｧｲﾙ %1 は開けません", {"a.Tsp"}), "ﾌｧｲﾙ a.Tsp は開けません");
    EXPECT_EQ(filledIn("%2 of %1", {"x", "y"}), "y of x");
    // An argument is not read again for markers, a missing one stays, a lone % is kept.
    EXPECT_EQ(filledIn("%1 %2 %3 100%", {"%2", "b"}), "%2 b %3 100%");
}

TEST(Translation, ABlankBeforeAJapaneseParticleOnlyAfterALatinLetter)
{
    EXPECT_EQ(beforeParticle("線径 d"), "線径 d ");
    EXPECT_EQ(beforeParticle("横弾性係数"), "横弾性係数");
    EXPECT_EQ(beforeParticle(""), "");
    const TranslatorScope english(&englishTexts());
    EXPECT_EQ(beforeParticle("the wire diameter d"), "the wire diameter d");
}

std::vector<TranslatedText> englishFile()
{
    std::ifstream file(std::filesystem::path(HELMARO_SOURCE_DIR) / "translations" / "helmaro_en.ts",
                       std::ios::binary);
    return readTranslationFile(
        std::string{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()});
}

// The command line's table, made when the program is built, answers every finished text of the
// translation file as the file has it (quotes, backslashes, line breaks and all), and leaves
// what the file lacks as it stands.
TEST(Translation, TheCommandLineTableHoldsTheFilesEnglish)
{
    const std::vector<TranslatedText> texts = englishFile();
    ASSERT_GT(texts.size(), 100u);
    const Translator& english = englishTexts();
    EXPECT_EQ(english.language(), Language::English);
    std::size_t wrong = 0;
    for (const TranslatedText& text : texts) {
        const std::string_view answer = english.translated(text.context, text.source);
        if (answer != (text.finished && !text.translation.empty() ? text.translation : text.source)) {
            ADD_FAILURE() << text.context << ": " << text.source << " -> " << answer;
            if (++wrong > 5) {
                break;
            }
        }
    }
    EXPECT_EQ(english.translated("DesignRule", kSpringIndexMessage),
              "The spring index c is out of range. Adjust the outer diameter D2 or the wire diameter d.");
    EXPECT_EQ(english.translated("NoSuchContext", "存在しない文"), "存在しない文");
    EXPECT_EQ(english.translated("DesignRule", ""), "");
    EXPECT_EQ(textsOf(Language::Japanese), nullptr);
    EXPECT_EQ(textsOf(Language::English), &english);
}

// Every Japanese text of the program has its finished English translation, so that a new text
// without English fails here: each Japanese string literal of src/ (a piece of a longer text
// too) lies in a finished translation's source, and the translation file has no unfinished or
// empty entry. The texts that stay Japanese in every language (a spring file's own values) are
// listed here.
// A line of C++ without its comment: comments speak of texts, only code holds them.
std::string codeOf(const std::string& line)
{
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (quoted && line[i] == '\\') {
            ++i;
        } else if (line[i] == '"') {
            quoted = !quoted;
        } else if (!quoted && line.compare(i, 2, "//") == 0) {
            return line.substr(0, i);
        }
    }
    return line;
}

TEST(Translation, EveryJapaneseTextHasItsEnglish)
{
    namespace fs = std::filesystem;
    const fs::path root = HELMARO_SOURCE_DIR;
    const std::vector<TranslatedText> texts = englishFile();
    std::vector<std::string> unfinished;
    for (const TranslatedText& text : texts) {
        if (!text.finished || text.translation.empty()) {
            unfinished.push_back(text.context + ": " + text.source);
        }
    }
    EXPECT_TRUE(unfinished.empty()) << unfinished.size() << " unfinished, the first: " << unfinished.front();

    // Stays as it is in every language: the data sheet's hook lines and a material's name, which
    // the spring files hold, the language menu's name of Japanese in its own words, and the
    // name of a face the windows ask Windows for.
    const std::set<std::string> kept = {"丸フック", "Ｕフック等", "異方向",         "同方向",
                                        "SWO～",    "日本語",     "ＭＳ Ｐゴシック"};
    const std::regex literal(R"re("((?:[^"\\\n]|\\.)*)")re");
    std::vector<std::string> missing;
    for (const auto& entry : fs::recursive_directory_iterator(root / "src")) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".cpp" && extension != ".h") {
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        for (std::string line; std::getline(in, line);) {
            const std::string code = codeOf(line);
            for (auto it = std::sregex_iterator(code.begin(), code.end(), literal);
                 it != std::sregex_iterator(); ++it) {
                std::string text = std::regex_replace((*it)[1].str(), std::regex(R"(\\n)"), "\n");
                text = std::regex_replace(text, std::regex(R"re(\\")re"), "\"");
                const bool japanese = std::any_of(text.begin(), text.end(), [](char c) {
                    return static_cast<unsigned char>(c) >= 0xE3 && static_cast<unsigned char>(c) <= 0xEF;
                });
                if (!japanese || kept.contains(text)) {
                    continue;
                }
                const bool translated = std::any_of(texts.begin(), texts.end(), [&](const TranslatedText& t) {
                    return t.finished && t.source.find(text) != std::string::npos;
                });
                if (!translated) {
                    missing.push_back(fs::relative(entry.path(), root).string() + ": " + text);
                }
            }
        }
    }
    EXPECT_TRUE(missing.empty()) << missing.size()
                                 << " texts without English, the first: " << missing.front();
}

} // namespace
} // namespace helmaro
