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
        EXPECT_EQ(shearModulusFor(position), expected[position]) << position;
    }
}

TEST(Materials, OutsideTheListGives7000)
{
    for (int position : {-1, -2, 25, 26, 1000}) {
        EXPECT_EQ(shearModulusFor(position), "7000") << position;
    }
}

TEST(Materials, StartUpTextsAgreeWithTheirRow)
{
    EXPECT_EQ(kSpringMaterials[12].name, kInitialMaterial);
    EXPECT_EQ(kSpringMaterials[12].shearModulus, kInitialShearModulus);
}

TEST(Materials, NamesAreKeptByteForByte)
{
    // Blank or no blank between letters and digits, and a full-width wave dash (U+FF5E).
    EXPECT_EQ(kSpringMaterials[0].name, "SUP 6");
    EXPECT_EQ(kSpringMaterials[3].name, "SUP10");
    EXPECT_EQ(kSpringMaterials[10].name, "SWO\xEF\xBD\x9E");
    EXPECT_EQ(kSpringMaterials[14].name, "SUS631J1");
    EXPECT_EQ(kSpringMaterials[24].name, "C1720W-H");
}

// A listed wire weighs what its row says; a typed name its family's, by how it starts; a name of
// no family known here nothing, rather than a guess (a titanium wire is not steel).
TEST(Materials, DensityOfAListedOrTypedWire)
{
    const struct
    {
        const char* name;
        std::optional<long double> density;
    } cases[] = {
        {"SWP", 7.85L},      {"SUS316", 7.98L},     {"SUS631J1", 7.81L}, {"C5191W-H", 8.83L},
        {"C1720W-H", 8.26L}, {"SUS 17-7PH", 7.93L}, {"C2680W", 8.5L},    {"C7541", 8.7L},
        {"C5210W", 8.8L},    {"C17200", 8.26L},     {"SWP-B", 7.85L},    {"SWOSC-V", 7.85L},
        {"SUP9A", 7.85L},    {"XYZ", std::nullopt}, {"", std::nullopt},  {"Ti-6Al-4V", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wireDensity(c.name), c.density) << c.name;
    }
}

} // namespace
} // namespace helmaro
