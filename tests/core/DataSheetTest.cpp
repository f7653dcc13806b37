// The data sheet as its window edits it: lines replaced but never created, lengthened to its
// layout, the label column, and the sheet's text in a multi-line field.

#include "core/sheet/DataSheet.h"

#include "core/sheet/SheetLayout.h"

#include <gtest/gtest.h>

namespace helmaro {
namespace {

TEST(DataSheet, ReplacesOnlyLinesItHas)
{
    DataSheet sheet(DataSheet::Lines{"a", "b"});
    EXPECT_TRUE(sheet.replaceLine(1, "B"));
    EXPECT_FALSE(sheet.replaceLine(2, "c"));
    EXPECT_EQ(sheet.lines(), (DataSheet::Lines{"a", "B"}));
    EXPECT_EQ(sheet.line(7), "");
}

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
    EXPECT_EQ(DataSheet(DataSheet::Lines{"", "SWP"}).toPlainText(), "\nSWP");
    EXPECT_EQ(DataSheet::fromPlainText("a\nb\n").lines(), (DataSheet::Lines{"a", "b", ""}));
}

TEST(SheetLayout, LabelColumnsPutEachLabelOnItsValueLine)
{
    const std::vector<std::string> tension = labelColumn<TensionField>();
    ASSERT_EQ(tension.size(), 39u);
    EXPECT_EQ(tension[0], "名称");
    EXPECT_EQ(tension[1], "");
    EXPECT_EQ(tension[34], "フック形状");
    EXPECT_EQ(tension[38], "横弾性係数 (kgf/mm2)");
    const std::vector<std::string> compression = labelColumn<CompressionField>();
    ASSERT_EQ(compression.size(), 31u);
    EXPECT_EQ(compression[14], "座巻数 Nt (巻)");
    EXPECT_EQ(compression[30], "横弾性係数 (kgf/mm2)");
}

} // namespace
} // namespace helmaro
