// The material list proposes a shear modulus per position; any other position gives "7000".

#include "core/calc/Materials.h"

#include <gtest/gtest.h>

namespace helmaro {
namespace {

TEST(Materials, ModulusByPosition)
{
    const std::string_view expected[25] = {"8000", "8000", "8000", "8000", "8000", "8000", "8000",
                                           "8000", "8000", "8000", "8000", "7000", "7000", "7000",
                                           "7500", "4000", "4000", "4000", "4000", "4000", "4000",
                                           "4300", "4300", "4300", "4500"};
    for (int position = 0; position < 25; ++position) {
        EXPECT_EQ(ShearModulusFor(position), expected[position]) << position;
    }
}

TEST(Materials, OutsideTheListGives7000)
{
    for (int position : {-1, -2, 25, 26, 1000}) {
        EXPECT_EQ(ShearModulusFor(position), "7000") << position;
    }
}

TEST(Materials, StartUpTextsAgreeWithTheirRow)
{
    EXPECT_EQ(SpringMaterials[12].Name, kInitialMaterial);
    EXPECT_EQ(SpringMaterials[12].ShearModulus, kInitialShearModulus);
}

TEST(Materials, NamesAreKeptByteForByte)
{
    // Blank or no blank between letters and digits, and a full-width wave dash (U+FF5E).
    EXPECT_EQ(SpringMaterials[0].Name, "SUP 6");
    EXPECT_EQ(SpringMaterials[3].Name, "SUP10");
    EXPECT_EQ(SpringMaterials[10].Name, "SWO\xEF\xBD\x9E");
    EXPECT_EQ(SpringMaterials[14].Name, "SUS631J1");
    EXPECT_EQ(SpringMaterials[24].Name, "C1720W-H");
}

} // namespace
} // namespace helmaro
