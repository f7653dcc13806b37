// Spring data files: the example files byte for byte, the line-ending and NUL rules of
// reading, code page 932 both ways, and the refusal to save what it cannot encode.

#include "core/sheet/SpringFile.h"

#include "core/calc/Materials.h"
#include "core/sheet/SheetInputs.h"
#include "core/sheet/SheetLayout.h"
#include "core/text/Cp932.h"
#include "core/text/Utf8.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>

namespace helmaro {
namespace {

std::string fixture(const std::string& name)
{
    std::ifstream in(std::string(HELMARO_TEST_DATA) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in.good()) << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The first worked tension example with material "SWP", as the tension window fills a sheet.
DataSheet firstWorkedTensionSheet()
{
    DataSheet::Lines lines(kTensionSheetLineCount);
    const std::pair<std::size_t, const char*> values[] = {
        {6, "SWP"},     {8, "2"},       {10, "20"},       {12, "10"},     {14, "60"},     {16, "70"},
        {18, "16"},     {20, "16"},     {22, "18"},       {24, "56"},     {26, "2.6467"}, {28, "5.3901"},
        {30, "0.2743"}, {32, "1.5493"}, {34, "丸フック"}, {36, "異方向"}, {38, "8000"}};
    for (const auto& [line, text] : values) {
        lines[line] = text;
    }
    return DataSheet(std::move(lines));
}

TEST(SpringFile, WritesTheTensionExampleByteForByte)
{
    const auto bytes = writeSpringFile(firstWorkedTensionSheet());
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(bytes.value(), fixture("example.Tsp"));
}

TEST(SpringFile, ReadsTheTensionExampleBack)
{
    const DataSheet sheet = readSpringFile(fixture("example.Tsp"));
    EXPECT_EQ(sheet.lineCount(), 41u);
    EXPECT_EQ(sheet, firstWorkedTensionSheet());
}

TEST(SpringFile, CompressionExampleRoundTrips)
{
    const std::string bytes = fixture("example.Csp");
    const DataSheet sheet = readSpringFile(bytes);
    ASSERT_EQ(sheet.lineCount(), kCompressionSheetLineCount);
    EXPECT_EQ(sheet.line(0), "試作ばね");
    EXPECT_EQ(sheet.line(6), kSpringMaterials[10].name); // "SWO～" with the full-width wave dash
    EXPECT_EQ(sheet.line(26), "2.7435");
    EXPECT_EQ(sheet.line(30), "8000");
    EXPECT_EQ(writeSpringFile(sheet).value(), bytes);
}

TEST(SpringFile, WaveDashIsCodePage932Character8160)
{
    const DataSheet sheet(DataSheet::Lines{std::string(kSpringMaterials[10].name)});
    EXPECT_EQ(writeSpringFile(sheet).value(), "SWO\x81\x60\r\n");
    EXPECT_EQ(readSpringFile("SWO\x81\x60\r\n").line(0), kSpringMaterials[10].name);
}

TEST(SpringFile, HalfWidthKatakanaAreSingleBytes)
{
    EXPECT_EQ(encodeCp932("ﾌｧｲﾙ").value(), "\xCC\xA7\xB2\xD9");
    EXPECT_EQ(decodeCp932("\xCC\xA7\xB2\xD9"), "ﾌｧｲﾙ");
}

struct ReadCase
{
    const char* name;
    std::string bytes;
    DataSheet::Lines lines;
};

void PrintTo(const ReadCase& c, std::ostream* os)
{
    *os << c.name;
}

class SpringFileReads : public testing::TestWithParam<ReadCase>
{
};

TEST_P(SpringFileReads, IntoTheseLines)
{
    EXPECT_EQ(readSpringFile(GetParam().bytes).lines(), GetParam().lines);
}

using namespace std::string_literals;

INSTANTIATE_TEST_SUITE_P(
    LineBreaks, SpringFileReads,
    testing::Values(ReadCase{"empty file", "", {}},
                    ReadCase{"one line break is one empty line", "\r\n", {""}},
                    ReadCase{"CR LF ends a line", "a\r\nb\r\n", {"a", "b"}},
                    ReadCase{"a lone LF ends a line", "a\nb\n", {"a", "b"}},
                    ReadCase{"a lone CR ends a line", "a\rb\r", {"a", "b"}},
                    ReadCase{"mixed breaks", "a\rb\nc\r\nd", {"a", "b", "c", "d"}},
                    ReadCase{"LF CR is two breaks", "a\n\rb", {"a", "", "b"}},
                    ReadCase{"CR CR LF is two breaks", "a\r\r\nb", {"a", "", "b"}},
                    ReadCase{"no final break keeps the last line", "a\r\nb", {"a", "b"}},
                    ReadCase{"empty lines stay", "\r\n\r\nx\r\n\r\n", {"", "", "x", ""}},
                    ReadCase{"a NUL byte ends the text", "a\r\nb\0c\r\nd\r\n"s, {"a", "b"}},
                    ReadCase{"a NUL at the start gives an empty sheet", "\0a\r\n"s, {}},
                    ReadCase{"blanks are kept", " 2 \r\n\t\r\n", {" 2 ", "\t"}},
                    ReadCase{"foreign bytes read as stand-ins",
                             "a\x80\xFF"
                             "b\r\nok\r\n",
                             {"a\uF780\uF7FF"
                              "b",
                              "ok"}},
                    ReadCase{"a lead byte without its trail byte", "SWO\x81\r\nx", {"SWO\uF781", "x"}},
                    ReadCase{"a lead byte before an invalid trail byte", "\x81\x20z", {"\uF781 z"}}));

TEST(SpringFile, ShortFileReadsMissingLinesAsEmpty)
{
    const std::string bytes = fixture("example.Tsp");
    std::size_t end = 0;
    for (int line = 0; line < 10; ++line) {
        end = bytes.find("\r\n", end) + 2;
    }
    const DataSheet sheet = readSpringFile(bytes.substr(0, end)); // lines 0 to 9
    ASSERT_EQ(sheet.lineCount(), 10u);
    EXPECT_EQ(sheet.line(6), "SWP");
    EXPECT_EQ(sheet.line(8), "2");
    EXPECT_EQ(sheet.line(10), "");
    EXPECT_EQ(sheet.line(38), "");
    const TensionInputs inputs = tensionInputsFromSheet(sheet);
    EXPECT_EQ(inputs.d, "2");
    EXPECT_EQ(inputs.D2, "");
    EXPECT_EQ(inputs.hook, HookKind::U);
}

TEST(SpringFile, WritingEndsEveryLineWithCrLf)
{
    EXPECT_EQ(writeSpringFile(DataSheet()).value(), "");
    EXPECT_EQ(writeSpringFile(DataSheet(DataSheet::Lines{""})).value(), "\r\n");
    EXPECT_EQ(writeSpringFile(DataSheet(DataSheet::Lines{"a", "", "b"})).value(), "a\r\n\r\nb\r\n");
}

TEST(SpringFile, RefusesACharacterCodePage932CannotHold)
{
    const DataSheet sheet(DataSheet::Lines{"ok", "", "価格 100€"});
    const auto written = writeSpringFile(sheet);
    ASSERT_FALSE(written.has_value());
    EXPECT_EQ(written.error().line, 2u);
    EXPECT_EQ(written.error().character, U'€');
    EXPECT_EQ(written.error().message(), "3行目の文字「€」（U+20AC）はShift_JISで保存できません");
}

// Files written by other programs: whatever is not code page 932 comes back as it was.
TEST(SpringFile, ForeignBytesSurviveARoundTrip)
{
    const std::string files[] = {
        "\x80\xA0\xFD\xFE\xFF\r\n",     // never code page 932
        "SWO\x81\r\n2\r\n",             // a lead byte at the end of a line
        "\x81\x20\x9F\x7F\xFC\x0D\x0A", // lead bytes before invalid trail bytes
        "Gr\xC3\xB6\xC3\x9F"
        "e \xE2\x82\xAC\xF0\x9F\x94\xA9\r\n",       // UTF-8 text
        "\x8A\xDB\x83\x74\xFF\x83\x62\x83\x4E\r\n", // "丸フック" with a stray byte inside
        "\xEF\xBB\xBF\x82\xA0\r\n",                 // a UTF-8 byte order mark
    };
    for (const std::string& bytes : files) {
        const DataSheet sheet = readSpringFile(bytes);
        const auto written = writeSpringFile(sheet);
        ASSERT_TRUE(written.has_value()) << testing::PrintToString(bytes);
        EXPECT_EQ(written.value(), bytes);
        EXPECT_EQ(readSpringFile(written.value()), sheet);
    }
}

TEST(SpringFile, AForeignByteThatWouldJoinItsNeighbourIsRefused)
{
    // A lone lead byte 0x81, and then the user typed "@": together they would read back as
    // the ideographic space U+3000.
    DataSheet sheet = readSpringFile("ok\r\n\x81\r\n");
    sheet.replaceLine(1, sheet.line(1) + "@");
    const auto written = writeSpringFile(sheet);
    ASSERT_FALSE(written.has_value());
    EXPECT_EQ(written.error().line, 1u);
    EXPECT_EQ(written.error().character, U'\uF781');
    // The message names the byte, not the invisible stand-in as if it were a typed character.
    EXPECT_EQ(written.error().message(),
              "2行目のバイト 0x81 は続く文字と結び付いて別の文字になるため、Shift_JISで保存できません");
}

// A character with more than one code (the NEC and IBM rows) is written with its preferred
// code, but where that code would join a foreign lead byte before it into another character,
// another of its codes is written: an untouched sheet always saves, and reads back the same.
// Tried for every lead byte before every such code.
TEST(SpringFile, EveryUntouchedSheetWithForeignBytesSavesBack)
{
    std::map<std::string, std::vector<std::string>> codesOf;
    const auto isLead = [](int b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); };
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        for (int trail = 0x40; trail <= 0xFC && isLead(lead); ++trail) {
            const std::string code{static_cast<char>(lead), static_cast<char>(trail)};
            const std::string text = decodeCp932(code);
            if (!isByteStandIn(firstCodePoint(text).value)) {
                codesOf[text].push_back(code);
            }
        }
    }
    std::size_t tried = 0;
    for (const auto& [text, codes] : codesOf) {
        for (std::size_t i = 0; i < codes.size() && codes.size() > 1; ++i) {
            for (int lead = 0x81; lead <= 0xFC; ++lead) {
                const std::string bytes = std::string(1, static_cast<char>(lead)) + codes[i];
                if (!isLead(lead) || decodeCp932(bytes) != decodeCp932(bytes.substr(0, 1)) + text) {
                    continue; // not a foreign byte before the character
                }
                ++tried;
                const DataSheet sheet = readSpringFile(bytes);
                const auto written = writeSpringFile(sheet);
                ASSERT_TRUE(written.has_value()) << written.error().message();
                EXPECT_EQ(readSpringFile(written.value()).lines(), sheet.lines());
            }
        }
    }
    EXPECT_GT(tried, 0u);
    // The case as it was found: a stray 0x81 before ￢ in its NEC-selected IBM code.
    const auto written = writeSpringFile(readSpringFile("\x81\xEE\xF9"));
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(written.value(), "\x81\xEE\xF9\r\n");
}

TEST(SpringFile, SheetInputsFollowTheLayout)
{
    const TensionInputs tension = tensionInputsFromSheet(readSpringFile(fixture("example.Tsp")));
    EXPECT_EQ(tension.hook, HookKind::Round);
    EXPECT_EQ(tension.d, "2");
    EXPECT_EQ(tension.D2, "20");
    EXPECT_EQ(tension.U1, "16");
    EXPECT_EQ(tension.U2, "16");
    EXPECT_EQ(tension.Na, "10");
    EXPECT_EQ(tension.x1, "60");
    EXPECT_EQ(tension.x2, "70");
    EXPECT_EQ(tension.G, "8000");

    const CompressionInputs compression = compressionInputsFromSheet(readSpringFile(fixture("example.Csp")));
    EXPECT_EQ(compression.d, "2");
    EXPECT_EQ(compression.D2, "20");
    EXPECT_EQ(compression.Na, "10");
    EXPECT_EQ(compression.Nt, "1");
    EXPECT_EQ(compression.x0, "50");
    EXPECT_EQ(compression.x1, "40");
    EXPECT_EQ(compression.G, "8000");
}

TEST(SpringFile, RoundHooksOnlyForTheExactText)
{
    for (const char* text : {"Ｕフック等", "丸フック ", " 丸フック", "", "丸"}) {
        DataSheet::Lines lines(kTensionSheetLineCount);
        lines[34] = text;
        EXPECT_EQ(tensionInputsFromSheet(DataSheet(lines)).hook, HookKind::U) << text;
    }
}

} // namespace
} // namespace helmaro
