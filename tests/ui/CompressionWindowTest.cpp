// The compression window driven as a user drives it: the worked example typed field by field,
// inputs that compute nothing, the colour carry-over, the typed length limits.

#include "ui/windows/CompressionWindow.h"

#include "WindowDriver.h"

#include <gtest/gtest.h>
#include <map>

namespace helmaro {
namespace {

using test::kBlack;
using test::kRed;
using test::retype;
using test::type;

// Drives the compression window through its fields and checks the texts, colours and messages that
// come back. A test enters a spring with type, which adds to a field's text, or retype, which
// replaces it, then reads the computed fields through results and compares them with expected
// texts or an earlier snapshot. Within a test the window keeps its state: colours and results left
// by one entry are still there for the next, so the order of entries matters. Reported errors
// arrive in m_reports.
class CompressionSpringWindow : public test::WindowTest<CompressionWindow>
{
protected:
    std::map<std::string, QString> results() const
    {
        return texts(
            {"edtDm", "edtD1", "edtTa", "edtc", "edtk", "edtP1", "edtx2", "edtT", "edtAns", "edta", "edtp"});
    }

    // Leaves edtNt at its starting value of 1, which the results depend on: x2 is (10 + 1) × 2 =
    // 22.
    void typeWorkedExample()
    {
        test::pickMaterial(m_window->materialBox(), 9); // SWP
        type(f("edtd"), QStringLiteral("2"));
        type(f("edtD2"), QStringLiteral("20"));
        type(f("edtNa"), QStringLiteral("10"));
        type(f("edtx0"), QStringLiteral("50"));
        type(f("edtx1"), QStringLiteral("40"));
    }
};

TEST_F(CompressionSpringWindow, StartsWithOnlyMaterialModulusAndEndCoils)
{
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("圧縮ばね（荷重計算）"));
    EXPECT_EQ(m_window->size(), QSize(580, 525));
    EXPECT_EQ(m_window->materialBox()->currentText(), QStringLiteral("SUS304"));
    EXPECT_EQ(text("edtYoko"), QStringLiteral("7000"));
    EXPECT_EQ(text("edtNt"), QStringLiteral("1"));
    for (const char* name : {"edtName", "edtCode", "edtNum", "edtd", "edtD2", "edtNa", "edtx0", "edtx1"}) {
        EXPECT_EQ(text(name), QString()) << name;
    }
    for (const auto& [name, value] : results()) {
        EXPECT_EQ(value, QString()) << name;
    }
    // isVisibleTo asks about the label relative to the window, so the answer does not depend on
    // the window itself being shown.
    EXPECT_FALSE(m_window->messageLabel()->isVisibleTo(m_window.get()));
}

TEST_F(CompressionSpringWindow, TypingTheWorkedExampleShowsItsResults)
{
    test::pickMaterial(m_window->materialBox(), 9);
    type(f("edtd"), QStringLiteral("2"));
    EXPECT_EQ(text("edtDm"), QString()) << "D2 is still empty";
    type(f("edtD2"), QStringLiteral("20"));
    type(f("edtNa"), QStringLiteral("10"));
    type(f("edtx0"), QStringLiteral("50"));
    EXPECT_EQ(text("edtDm"), QString()) << "x1 is still empty";
    type(f("edtx1"), QStringLiteral("40"));

    // By hand: Dm = 20 - 2 = 18, D1 = 20 - 4 = 16, c = 18 / 2 = 9, p = 50 / 10 = 5. P1 is the
    // unrounded k times the 10 mm of travel, hence 2.7435 beside a k shown as 0.2743.
    const std::map<std::string, QString> expected{
        {"edtDm", "18"},     {"edtD1", "16"},     {"edtTa", "73.52"}, {"edtc", "9"},
        {"edtk", "0.2743"},  {"edtP1", "2.7435"}, {"edtx2", "22"},    {"edtT", "18.2668"},
        {"edtAns", "24.85"}, {"edta", "2.7778"},  {"edtp", "5"}};
    EXPECT_EQ(results(), expected);
    EXPECT_FALSE(m_window->messageLabel()->isVisibleTo(m_window.get()));

    // Three coils, 40 and 38: the pitch rule.
    retype(f("edtNa"), QStringLiteral("3"));
    retype(f("edtx0"), QStringLiteral("40"));
    retype(f("edtx1"), QStringLiteral("38"));
    // The pitch is x0 over Na, here 40 / 3.
    EXPECT_EQ(text("edtp"), QStringLiteral("13.3333"));
    EXPECT_EQ(m_window->messageLabel()->text(), QStringLiteral("ピッチpが範囲外です。各項目を調整下さい。"));
    for (const char* name : {"edtx0", "edtD2", "edtNa"}) {
        EXPECT_EQ(test::textColour(f(name)), kRed) << name;
    }
}

TEST_F(CompressionSpringWindow, AFieldThatIsNoNumberChangesNothing)
{
    typeWorkedExample();
    const auto before = results();
    retype(f("edtNt"), QString());
    EXPECT_EQ(results(), before);
    type(f("edtNt"), QStringLiteral("1."));
    // The second point joins the text already there, and "1.." is no number, so the results for 1
    // stay on show.
    type(f("edtNt"), QStringLiteral("."));
    EXPECT_EQ(text("edtNt"), QStringLiteral("1.."));
    EXPECT_EQ(results(), before);
    // Names and codes never recompute.
    f("edtDm")->setFieldText(QStringLiteral("marker"));
    type(f("edtName"), QStringLiteral("A-1"));
    type(f("edtCode"), QStringLiteral("123"));
    type(f("edtNum"), QStringLiteral("D-9"));
    EXPECT_EQ(text("edtDm"), QStringLiteral("marker"));
}

TEST_F(CompressionSpringWindow, ColoursOfRulesThatDoNotRunAreKept)
{
    typeWorkedExample();
    retype(f("edtNa"), QStringLiteral("3"));
    retype(f("edtx0"), QStringLiteral("40"));
    retype(f("edtx1"), QStringLiteral("38")); // the pitch rule turns edtNa red
    ASSERT_EQ(test::textColour(f("edtNa")), kRed);

    retype(f("edtD2"), QStringLiteral("6")); // c = 2: the spring index rule, first
    EXPECT_EQ(m_window->messageLabel()->text(),
              QStringLiteral("ばね指数cが範囲外です。コイル外径D2、線径dを調節して下さい。"));
    EXPECT_EQ(test::textColour(f("edtNa")), kRed) << "the active coils rule did not run";
    EXPECT_EQ(test::textColour(f("edtc")), kRed);
    EXPECT_EQ(test::textColour(f("edtd")), kRed);
}

TEST_F(CompressionSpringWindow, TypingIsLimitedToFiveCharactersButNotInTheModulus)
{
    for (const char* name : {"edtd", "edtD2", "edtNa", "edtx0", "edtx1"}) {
        type(f(name), QStringLiteral("123456"));
        EXPECT_EQ(text(name), QStringLiteral("12345")) << name;
    }
    // This field starts with 1, so its text is replaced; the five above start empty and can be
    // typed into directly.
    retype(f("edtNt"), QStringLiteral("123456"));
    EXPECT_EQ(text("edtNt"), QStringLiteral("12345"));
    retype(f("edtYoko"), QStringLiteral("1234567"));
    EXPECT_EQ(text("edtYoko"), QStringLiteral("1234567"));
}

TEST_F(CompressionSpringWindow, OverflowIsReported)
{
    typeWorkedExample();
    retype(f("edtd"), QStringLiteral("1E"));
    // Taken with 1E already in the field, so the comparison covers just the step to 1E99, which
    // fits the five-character limit but overflows in the calculation.
    const auto before = results();
    type(f("edtd"), QStringLiteral("99"));
    EXPECT_EQ(m_reports, QStringList{QStringLiteral("浮動小数点数のｵｰﾊﾞｰﾌﾛｰ.")});
    EXPECT_EQ(results(), before);
}

// What one window gives, another loads, and then shows exactly the same spring.
TEST_F(CompressionSpringWindow, ASpringGivenByOneWindowLoadsIntoAnotherAsTheSame)
{
    typeWorkedExample();
    const CompressionTexts given = m_window->texts();
    CompressionWindow other;
    // The second window is filled by load alone, so a text that load drops or alters shows up as a
    // difference.
    other.load(given);
    EXPECT_EQ(other.texts(), given);
}

} // namespace
} // namespace helmaro
