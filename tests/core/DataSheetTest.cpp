// The data sheet as its window edits it: lines replaced but never created, lengthened to its
// layout, the label column, and the sheet's text in a multi-line field.

#include "core/sheet/DataSheet.h"

#include "core/sheet/SheetLayout.h"

#include <gtest/gtest.h>

namespace helmaro {
namespace {

// Indexes count from zero, so index 1 is the second line and index 2 is already past the end of a
// two-line sheet. A refused replacement returns false and leaves the lines as they were. Reading
// past the end is no error: it gives an empty text, which lets callers read a short sheet as if
// its missing lines were blank.
TEST(DataSheet, ReplacesOnlyLinesItHas)
{
    DataSheet sheet(DataSheet::Lines{"a", "b"});
    EXPECT_TRUE(sheet.replaceLine(1, "B"));
    EXPECT_FALSE(sheet.replaceLine(2, "c"));
    EXPECT_EQ(sheet.lines(), (DataSheet::Lines{"a", "B"}));
    EXPECT_EQ(sheet.line(7), "");
}

// Growing from 3 to 5 appends two empty lines after the existing ones; asking for 2 afterwards
// leaves all 5, so a smaller length never drops a value.
TEST(DataSheet, ExtendsToALengthButNeverShortens)
{
    DataSheet sheet(DataSheet::Lines{"a", "b", "c"});
    sheet.extendTo(5);
    EXPECT_EQ(sheet.lines(), (DataSheet::Lines{"a", "b", "c", "", ""}));
    sheet.extendTo(2);
    EXPECT_EQ(sheet.lineCount(), 5u);
}

TEST(DataSheet, PlainTextRoundTripKeepsEveryRow)
{
    // Empty lines at the end are lines too: a sheet filled by the program ends with some.
    for (const DataSheet& sheet :
         {DataSheet(DataSheet::Lines{"", "SWP", "", "丸フック"}), DataSheet(DataSheet::Lines{"8000", "", ""}),
          DataSheet(DataSheet::Lines(41)), DataSheet()}) {
        EXPECT_EQ(DataSheet::fromPlainText(sheet.toPlainText()), sheet) << sheet.toPlainText();
    }
    // The newline stands between lines and not after each one, so an empty first line shows up as
    // a leading newline.
    EXPECT_EQ(DataSheet(DataSheet::Lines{"", "SWP"}).toPlainText(), "\nSWP");
    // By the same rule a trailing newline opens one more, empty line: two newlines make three
    // lines. Dropping it on reading would shorten a sheet whose last values are blank.
    EXPECT_EQ(DataSheet::fromPlainText("a\nb\n").lines(), (DataSheet::Lines{"a", "b", ""}));
}

// Each label on its value's line, and each the quantity's caption, symbol and unit as the
// sheet has always said them ("座巻数 Nt (巻)", not the window's "Nt 各").
TEST(SheetLayout, LabelColumnsPutEachLabelOnItsValueLine)
{
    const std::vector<std::string> tension = labelColumn<TensionField>();
    // Labels sit on the even lines with a blank line between neighbours and none after the last:
    // 20 labels and 19 blanks make 39 lines, and for compression 16 and 15 make 31. The size is
    // asserted, not just expected, because the loops below index the label lists by line / 2 and a
    // longer column would run past their end.
    ASSERT_EQ(tension.size(), 39u);
    const std::vector<std::string> compression = labelColumn<CompressionField>();
    ASSERT_EQ(compression.size(), 31u);
    const std::vector<std::string> tensionLabels{"名称",
                                                 "部品コード",
                                                 "図番",
                                                 "材質",
                                                 "線径 d (mm)",
                                                 "コイル外径 D2 (mm)",
                                                 "有効巻数 Na (巻)",
                                                 "取付長 x1 (mm)",
                                                 "荷重長 x2 (mm)",
                                                 "フック長 U1 (mm)",
                                                 "フック長 U2 (mm)",
                                                 "コイル平均径 Dm (mm)",
                                                 "自然長 x0 (mm)",
                                                 "取付荷重 P1 (kgf)",
                                                 "荷重 P2 (kgf)",
                                                 "ばね定数 k (kgf/mm)",
                                                 "初張力 P0 (kgf)",
                                                 "フック形状",
                                                 "フックの向き",
                                                 "横弾性係数 (kgf/mm2)"};
    const std::vector<std::string> compressionLabels{"名称",
                                                     "部品コード",
                                                     "図番",
                                                     "材質",
                                                     "線径 d (mm)",
                                                     "コイル外径 D2 (mm)",
                                                     "有効巻数 Na (巻)",
                                                     "座巻数 Nt (巻)",
                                                     "自然長 x0 (mm)",
                                                     "荷重長 x1 (mm)",
                                                     "コイル平均径 Dm (mm)",
                                                     "コイル内径 D1 (mm)",
                                                     "密着高さ x2 (mm)",
                                                     "荷重 P1 (kgf)",
                                                     "ばね定数 k (kgf/mm)",
                                                     "横弾性係数 (kgf/mm2)"};
    for (std::size_t line = 0; line < tension.size(); ++line) {
        EXPECT_EQ(tension[line], line % 2 ? "" : tensionLabels[line / 2]) << line;
    }
    for (std::size_t line = 0; line < compression.size(); ++line) {
        EXPECT_EQ(compression[line], line % 2 ? "" : compressionLabels[line / 2]) << line;
    }
}

} // namespace
} // namespace helmaro
