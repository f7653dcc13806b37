// The engineering checks reproduce the worked examples of the formulas' sources to the digits
// shown, keep the properties the formulas promise, and say what they need instead of a figure
// when the material or the calculation cannot give it.

#include "core/checks/EngineeringChecks.h"

#include "cli/EnglishTexts.h"
#include "core/checks/ForceDiagram.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace helmaro {
namespace {

// The compression worked example: d 2, D2 20 (Dm 18), Na 10, Nt 1, x0 50, x1 40, G 8000.
CompressionValues compressionSpring(const char* x0 = "50", const char* Na = "10", const char* d = "2",
                                    const char* D2 = "20", const char* G = "8000")
{
    const CompressionOutcome outcome = recomputeCompression({d, D2, Na, "1", x0, "40", G});
    EXPECT_TRUE(outcome.values.has_value());
    return outcome.values.value_or(CompressionValues{});
}

// The tension worked example: d 2, D2 20, Na 10, x1 60, x2 70, round hooks, G 8000.
TensionValues tensionSpring()
{
    const TensionOutcome outcome =
        recomputeTension({HookKind::Round, "2", "20", "", "", "10", "60", "70", "8000"});
    EXPECT_TRUE(outcome.values.has_value());
    return outcome.values.value_or(TensionValues{});
}

const WireData kSteel{21000, 7.85L};

const CheckResult& find(const std::vector<CheckResult>& results, CheckId id)
{
    for (const CheckResult& result : results) {
        if (result.id == id) {
            return result;
        }
    }
    ADD_FAILURE() << "no check " << checkInfo(id).key;
    static const CheckResult none{id, std::nullopt, CheckVerdict::Advice, {}};
    return none;
}

// A figure as the source shows it: equal to within half its last digit.
void expectShown(const CheckResult& result, double shown, double lastDigit)
{
    ASSERT_TRUE(result.value.has_value()) << checkInfo(result.id).key << ": " << result.note;
    EXPECT_NEAR(static_cast<double>(*result.value), shown, lastDigit / 2 + 1e-12) << checkInfo(result.id).key;
}

TEST(EngineeringChecks, BucklingReproducesTheWorkedExamples)
{
    const struct
    {
        const char* x0;
        int ends;
        double sK; // 0: cannot buckle
        double sKDigit;
        double PK;
        double PKDigit;
    } cases[] = {
        {"50", 5, 0, 0, 0, 0},
        {"50", 2, 27.539, 0.001, 7.555, 0.001},
        {"72", 4, 38.400, 0.001, 10.535, 0.001},
        {"72", 2, 14.382, 0.001, 3.9457, 0.0001},
        {"72", 1, 3.241, 0.001, 0.889, 0.001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("x0 ") + c.x0 + ", ends " + std::to_string(c.ends));
        CheckSettings settings;
        settings.endCondition = c.ends;
        const auto results = compressionChecks(compressionSpring(c.x0), kSteel, settings);
        const CheckResult& sK = find(results, CheckId::BucklingDeflection);
        if (c.sK == 0) {
            EXPECT_FALSE(sK.value.has_value());
            EXPECT_EQ(sK.note, "座屈しません");
            EXPECT_EQ(sK.verdict, CheckVerdict::Holds);
            continue;
        }
        expectShown(sK, c.sK, c.sKDigit);
        expectShown(find(results, CheckId::CriticalLoad), c.PK, c.PKDigit);
        // Working deflection x0 − x1 against sK.
        const double deflection = std::atof(c.x0) - 40;
        EXPECT_EQ(sK.verdict, c.sK > deflection ? CheckVerdict::Holds : CheckVerdict::Fails);
    }
}

TEST(EngineeringChecks, SolidHeightWorkingLengthAndStressAtSolid)
{
    CheckSettings ground;
    ground.endForm = EndForm::Ground;
    const auto results = compressionChecks(compressionSpring(), kSteel, ground);
    expectShown(find(results, CheckId::ProgramSolidHeight), 22, 1);
    expectShown(find(results, CheckId::SolidHeight), 24, 1);
    expectShown(find(results, CheckId::CoilGaps), 4.43, 0.01);
    expectShown(find(results, CheckId::ShortestWorkingLength), 28.43, 0.01);
    expectShown(find(results, CheckId::EightyPercentLength), 29.2, 0.1);
    expectShown(find(results, CheckId::SolidLoad), 7.1331, 0.0001);
    expectShown(find(results, CheckId::SolidStress), 47.49, 0.01);
    EXPECT_EQ(find(results, CheckId::SolidStress).verdict, CheckVerdict::Holds) << "against τa 73.52";
    EXPECT_EQ(find(results, CheckId::ShortestWorkingLength).verdict, CheckVerdict::Holds) << "x1 40";

    const struct
    {
        EndForm form;
        Coiling coiling;
        Loading loading;
        double solid;
        double gaps;
    } forms[] = {
        {EndForm::Unground, Coiling::Cold, Loading::Static, 27, 4.43},
        {EndForm::Unground, Coiling::Cold, Loading::Dynamic, 27, 6.645},
        {EndForm::HotCoiled, Coiling::Hot, Loading::Static, 23.4, 0.02 * 10 * 20},
        {EndForm::HotCoiled, Coiling::Hot, Loading::Dynamic, 23.4, 0.02 * 10 * 20 * 2},
    };
    for (const auto& f : forms) {
        CheckSettings settings;
        settings.endForm = f.form;
        settings.coiling = f.coiling;
        settings.loading = f.loading;
        const auto checked = compressionChecks(compressionSpring(), kSteel, settings);
        expectShown(find(checked, CheckId::SolidHeight), f.solid, 1e-9);
        expectShown(find(checked, CheckId::CoilGaps), f.gaps, 1e-9);
        EXPECT_GE(*find(checked, CheckId::ShortestWorkingLength).value,
                  *find(checked, CheckId::SolidHeight).value);
    }
}

// A second working length xs: the load and stress there, and the lengths and buckling judged at
// it instead of x1.
TEST(EngineeringChecks, ASecondWorkingLengthIsJudgedAsTheShortest)
{
    CheckSettings settings;
    settings.endForm = EndForm::Ground;
    const auto atX1 = compressionChecks(compressionSpring(), kSteel, settings);
    EXPECT_FALSE(find(atX1, CheckId::SecondLoad).value) << "none asked";
    settings.secondLength = 27;
    const auto atXs = compressionChecks(compressionSpring(), kSteel, settings);
    // k 0.274348 over 23 mm, as the solid load at 27 (x0 − Hs of ground ends is 26, 7.1331 kgf
    // above); the stress in proportion to the load at x1 (2.7435 kgf, 24.85 %).
    expectShown(find(atXs, CheckId::SecondLoad), 6.31001, 0.0001);
    expectShown(find(atXs, CheckId::SecondStressRatio), 24.85 * 23 / 10, 0.05);
    EXPECT_EQ(find(atXs, CheckId::SecondStressRatio).verdict, CheckVerdict::Holds) << "57 % within 80 %";
    // Hs + Sa 28.43 fits above x1 (40) but not above xs (27); Hs 24 fits above both.
    EXPECT_EQ(find(atX1, CheckId::ShortestWorkingLength).verdict, CheckVerdict::Holds);
    EXPECT_EQ(find(atXs, CheckId::ShortestWorkingLength).verdict, CheckVerdict::Fails);
    EXPECT_EQ(find(atXs, CheckId::SolidHeight).verdict, CheckVerdict::Holds);
    EXPECT_GT(*find(atXs, CheckId::BucklingMargin).value * 23, 0);
    EXPECT_NEAR(static_cast<double>(*find(atXs, CheckId::BucklingMargin).value),
                static_cast<double>(*find(atX1, CheckId::BucklingMargin).value) * 10 / 23, 1e-9)
        << "the margin over the deflection to xs";

    settings.secondLength = 45; // longer than x1: x1 stays the shortest
    const auto longer = compressionChecks(compressionSpring(), kSteel, settings);
    EXPECT_EQ(find(longer, CheckId::ShortestWorkingLength).verdict, CheckVerdict::Holds);
    const ForceDiagram diagram = compressionForceDiagram(compressionSpring(), atXs);
    EXPECT_TRUE(std::any_of(diagram.marks.begin(), diagram.marks.end(), [](const ForceDiagram::Mark& m) {
        return m.label == "xs, Ps" && std::fabs(m.at.length - 27) < 1e-9;
    }));
}

// A free length below the solid height cannot be made: the solid checks fail and say why, and
// the figures that make no sense there (a negative load or stress at solid, an 80 % length past
// the free length) are not given.
TEST(EngineeringChecks, AFreeLengthBelowSolidCannotBeMade)
{
    // The solid height of unground ends is 27 mm.
    const CompressionOutcome below = recomputeCompression({"2", "20", "10", "1", "26", "23", "8000"});
    ASSERT_TRUE(below.values);
    const auto results = compressionChecks(below.values, kSteel, CheckSettings{});
    for (const CheckId id : {CheckId::SolidHeight, CheckId::ShortestWorkingLength}) {
        EXPECT_EQ(find(results, id).verdict, CheckVerdict::Fails) << checkInfo(id).key;
    }
    for (const CheckId id : {CheckId::EightyPercentLength, CheckId::SolidLoad, CheckId::SolidStress,
                             CheckId::SolidStressRatio}) {
        const CheckResult& result = find(results, id);
        EXPECT_FALSE(result.value) << checkInfo(id).key;
        EXPECT_EQ(result.note, "自然長 x0 が密着高さ Hs より短く、作れません") << checkInfo(id).key;
    }
    EXPECT_EQ(find(results, CheckId::SolidStress).verdict, CheckVerdict::Fails);
    for (const CheckResult& result : results) {
        EXPECT_TRUE(!result.value || *result.value >= 0 || result.id == CheckId::HelixAngle)
            << checkInfo(result.id).key << " " << static_cast<double>(*result.value);
    }
}

TEST(EngineeringChecks, NaturalFrequencyReproducesTheWorkedExamplesAndScales)
{
    const struct
    {
        const char* d;
        const char* D2;
        const char* Na;
        const char* G;
        long double density;
        double f1;
    } cases[] = {
        {"2", "20", "10", "8000", 7.85L, 219.61},
        {"2", "20", "3", "8000", 7.85L, 732.05},
        {"1", "8", "20", "7000", 7.93L, 337.87},
    };
    for (const auto& c : cases) {
        const auto results = compressionChecks(compressionSpring("50", c.Na, c.d, c.D2, c.G),
                                               {21000, c.density}, CheckSettings{});
        expectShown(find(results, CheckId::NaturalFrequency), c.f1, 0.01);
    }

    // Against a forcing frequency: the published rule asks for 13 times.
    CheckSettings forced;
    forced.forcingFrequency = 219.61 / 12;
    EXPECT_EQ(find(compressionChecks(compressionSpring(), kSteel, forced), CheckId::FrequencyRatio).verdict,
              CheckVerdict::Fails);
    forced.forcingFrequency = 219.61 / 14;
    EXPECT_EQ(find(compressionChecks(compressionSpring(), kSteel, forced), CheckId::FrequencyRatio).verdict,
              CheckVerdict::Holds);
}

TEST(EngineeringChecks, TensionInitialStressAndHooks)
{
    const auto results = tensionChecks(tensionSpring(), HookKind::Round, kSteel, CheckSettings{});
    expectShown(find(results, CheckId::InitialStress), 8.8766, 0.0001);
    // The source's 69.057 is the formula at P2 5.3901 (69.0578) cut, not rounded; the stored P2
    // behind "5.3901" gives 69.0583.
    expectShown(find(results, CheckId::HookBendingStress), 69.057, 0.003);
    expectShown(find(results, CheckId::HookBendingRatio), 1.92, 0.01);
    expectShown(find(results, CheckId::HookTorsionStress), 38.604, 0.001);
    for (const CheckId id : {CheckId::HookBendingStress, CheckId::HookTorsionStress}) {
        EXPECT_EQ(find(results, id).verdict, CheckVerdict::Advice) << "no allowable as a number";
    }

    // U hooks: the loop's radius is the user's to give.
    const auto uHooks = tensionChecks(tensionSpring(), HookKind::U, kSteel, CheckSettings{});
    EXPECT_FALSE(find(uHooks, CheckId::HookBendingStress).value.has_value());
    CheckSettings withLoop;
    withLoop.hookLoopRadius = 9;
    expectShown(
        find(tensionChecks(tensionSpring(), HookKind::U, kSteel, withLoop), CheckId::HookBendingStress),
        69.057, 0.003);
}

// Without the data a check needs, it says what it needs instead of a figure.
TEST(EngineeringChecks, SayWhatIsMissingInsteadOfAFigure)
{
    const auto typed = compressionChecks(compressionSpring(), WireData{}, CheckSettings{});
    EXPECT_EQ(find(typed, CheckId::BucklingDeflection).note, "材料の縦弾性係数 E が必要です");
    EXPECT_EQ(find(typed, CheckId::WireMass).note, "材料の密度が必要です");
    EXPECT_TRUE(find(typed, CheckId::SolidHeight).value.has_value()) << "the geometry needs no material";

    const auto stopped = compressionChecks(std::nullopt, kSteel, CheckSettings{});
    ASSERT_FALSE(stopped.empty());
    for (const CheckResult& result : stopped) {
        EXPECT_FALSE(result.value.has_value());
        EXPECT_EQ(result.note, "計算が止まっているため求められません");
    }
    // The same checks in the same order whether the calculation went through or not, in the
    // order of the table.
    const auto ids = [](const std::vector<CheckResult>& results) {
        std::vector<CheckId> listed;
        for (const CheckResult& result : results) {
            listed.push_back(result.id);
        }
        return listed;
    };
    const auto computed = ids(compressionChecks(compressionSpring(), kSteel, CheckSettings{}));
    EXPECT_EQ(ids(stopped), computed);
    EXPECT_TRUE(std::is_sorted(computed.begin(), computed.end()));
    const auto tension = ids(tensionChecks(tensionSpring(), HookKind::Round, kSteel, CheckSettings{}));
    EXPECT_EQ(ids(tensionChecks(std::nullopt, HookKind::Round, kSteel, CheckSettings{})), tension);
    EXPECT_TRUE(std::is_sorted(tension.begin(), tension.end()));
    EXPECT_EQ(
        find(compressionChecks(compressionSpring(), kSteel, CheckSettings{}), CheckId::FrequencyRatio).note,
        "加振振動数を入れると判定します");
}

// The notes are the same whatever language is in force when the checks run, and are put in words
// where they are shown.
TEST(EngineeringChecks, NotesAreShownInTheLanguageInForce)
{
    const auto japanese = compressionChecks(compressionSpring(), WireData{}, CheckSettings{});
    const TranslatorScope english(&englishTexts());
    const auto inEnglish = compressionChecks(compressionSpring(), WireData{}, CheckSettings{});
    const CheckResult& mass = find(inEnglish, CheckId::WireMass);
    EXPECT_EQ(mass.note, find(japanese, CheckId::WireMass).note);
    EXPECT_EQ(checkNote(mass), "needs the material's density");
}

// Settings in their ranges that the spring at hand cannot have: a hook radius not above half
// the wire (d 2 here), Young's modulus outside 2G to 3G (G 8000). The checks that depend on
// them say so instead of a figure; the boundaries themselves give figures.
TEST(EngineeringChecks, SettingsTheSpringCannotHaveGiveTheirMessageInsteadOfAFigure)
{
    const std::string_view bend = "フック曲げ半径は線径の半分 d/2 より大きくしてください";
    const std::string_view loop = "U フックの輪の半径は線径の半分 d/2 より大きくしてください";
    const std::string_view modulus =
        "縦弾性係数 E は横弾性係数 G の 2 倍から 3 倍にしてください（ポアソン比 0〜0.5）";
    const std::string_view second = "第2作動長 xs は荷重長 x1 より短くしてください";
    const struct
    {
        const char* name;
        std::optional<Extended> bendRadius;
        std::optional<Extended> loopRadius;
        std::optional<Extended> E;
        std::optional<Extended> xs;
        std::vector<CheckId> refused;
        std::string_view note;
    } cases[] = {
        {"bend radius d/2",
         1,
         std::nullopt,
         std::nullopt,
         std::nullopt,
         {CheckId::HookTorsionStress, CheckId::HookTorsionRatio},
         bend},
        {"bend radius 0.5 (gave a negative stress)",
         0.5L,
         std::nullopt,
         std::nullopt,
         std::nullopt,
         {CheckId::HookTorsionStress, CheckId::HookTorsionRatio},
         bend},
        {"bend radius just above d/2", 1.01L, std::nullopt, std::nullopt, std::nullopt, {}, {}},
        {"loop radius d/2",
         std::nullopt,
         1,
         std::nullopt,
         std::nullopt,
         {CheckId::HookBendingStress, CheckId::HookBendingRatio},
         loop},
        {"E below G",
         std::nullopt,
         std::nullopt,
         5000,
         std::nullopt,
         {CheckId::BucklingDeflection, CheckId::CriticalLoad, CheckId::BucklingMargin},
         modulus},
        {"E just below 2G",
         std::nullopt,
         std::nullopt,
         15999,
         std::nullopt,
         {CheckId::BucklingDeflection, CheckId::CriticalLoad, CheckId::BucklingMargin},
         modulus},
        {"E above 3G",
         std::nullopt,
         std::nullopt,
         24001,
         std::nullopt,
         {CheckId::BucklingDeflection, CheckId::CriticalLoad, CheckId::BucklingMargin},
         modulus},
        {"E 2G", std::nullopt, std::nullopt, 16000, std::nullopt, {}, {}},
        {"E 3G", std::nullopt, std::nullopt, 24000, std::nullopt, {}, {}},
        {"xs at x1",
         std::nullopt,
         std::nullopt,
         std::nullopt,
         40,
         {CheckId::SecondLoad, CheckId::SecondStressRatio},
         second},
        {"xs beyond the free length (gave a negative load)",
         std::nullopt,
         std::nullopt,
         std::nullopt,
         120,
         {CheckId::SecondLoad, CheckId::SecondStressRatio},
         second},
        {"xs just below x1", std::nullopt, std::nullopt, std::nullopt, 39.99L, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CheckSettings settings;
        settings.hookBendRadius = c.bendRadius;
        settings.hookLoopRadius = c.loopRadius;
        settings.secondLength = c.xs;
        const WireData wire{c.E.value_or(21000), 7.85L};
        std::vector<CheckResult> results = tensionChecks(tensionSpring(), HookKind::U, wire, settings);
        const auto compression = compressionChecks(compressionSpring("100"), wire, settings);
        results.insert(results.end(), compression.begin(), compression.end());
        for (const CheckResult& result : results) {
            const bool refused = std::find(c.refused.begin(), c.refused.end(), result.id) != c.refused.end();
            if (refused) {
                EXPECT_FALSE(result.value.has_value()) << checkInfo(result.id).key;
                EXPECT_EQ(result.note, c.note) << checkInfo(result.id).key;
            } else if (result.value) {
                EXPECT_TRUE(std::isfinite(static_cast<double>(*result.value))) << checkInfo(result.id).key;
            }
        }
        if (c.bendRadius && c.refused.empty()) {
            EXPECT_GT(*find(results, CheckId::HookTorsionStress).value, 0);
        }
        if (c.E && c.refused.empty()) {
            EXPECT_TRUE(find(compression, CheckId::BucklingDeflection).value.has_value());
        }
    }
}

// What the formulas promise whatever the spring: short springs never buckle, sK falls as ν
// grows, the frequency scales as d / (Na · Dm²).
TEST(EngineeringChecks, PropertiesOfTheFormulas)
{
    for (const char* x0 : {"45", "50", "60", "72", "90"}) {
        const CompressionValues spring = compressionSpring(x0);
        Extended previous = 1e30L;
        for (int ends : {5, 4, 2, 1}) { // ν 0.5, 0.7, 1, 2
            CheckSettings settings;
            settings.endCondition = ends;
            const auto results = compressionChecks(spring, kSteel, settings);
            const CheckResult& sK = find(results, CheckId::BucklingDeflection);
            const Extended slenderness = *find(results, CheckId::Slenderness).value;
            const Extended C2 =
                2 * std::numbers::pi_v<Extended> * std::numbers::pi_v<Extended> * 13000 / 37000;
            EXPECT_EQ(sK.value.has_value(), slenderness > std::sqrt(C2)) << x0 << " " << ends;
            const Extended value = sK.value.value_or(1e30L);
            EXPECT_LE(value, previous) << x0 << " " << ends;
            previous = value;
        }
    }
    const Extended base = *find(compressionChecks(compressionSpring("50", "10", "2", "20"), kSteel, {}),
                                CheckId::NaturalFrequency)
                               .value;
    const Extended scaled = *find(compressionChecks(compressionSpring("50", "5", "2", "20"), kSteel, {}),
                                  CheckId::NaturalFrequency)
                                 .value;
    EXPECT_NEAR(static_cast<double>(scaled / base), 2, 1e-9);
}

} // namespace
} // namespace helmaro
