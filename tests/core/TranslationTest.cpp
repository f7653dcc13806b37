// The English translation file as the core reads it: lupdate's format with its entities,
// unfinished and vanished messages; and the lookup that leaves Japanese, and any text the
// translation lacks, as it stands.

#include "core/text/Translation.h"

#include "core/calc/DesignRule.h"

#include <gtest/gtest.h>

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
}

TEST(Translation, JapaneseAndMissingTextsStandAsTheyAre)
{
    setLanguage(Language::Japanese);
    EXPECT_EQ(translate("Rules", "ばね指数"), "ばね指数");
    setLanguage(Language::English);
    EXPECT_EQ(translate("NoSuchContext", "存在しない文"), "存在しない文");
    setLanguage(Language::Japanese);
}

// The built-in English translation answers in English where it has a finished text.
TEST(Translation, EnglishFromTheBuiltInTranslation)
{
    setLanguage(Language::English);
    EXPECT_EQ(translate("DesignRule", kSpringIndexMessage),
              "The spring index c is out of range. Adjust the outer diameter D2 or the wire diameter d.");
    setLanguage(Language::Japanese);
    EXPECT_EQ(translate("DesignRule", kSpringIndexMessage), kSpringIndexMessage);
}

} // namespace
} // namespace helmaro
