// The tension window driven as a user drives it: typing field by field, switching the hook
// kind, picking materials; the partial outcomes, the colours and the message, the typed length
// limit, the overflow report, hiding and showing again.

#include "ui/windows/TensionWindow.h"

#include "WindowDriver.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <map>

namespace helmaro {
namespace {

using test::kBlack;
using test::kRed;
using test::retype;
using test::type;

class TensionSpringWindow : public test::WindowTest<TensionWindow>
{
protected:
    std::map<std::string, QString> results() const
    {
        return texts({"edtU1", "edtU2", "edtDm", "edtTa", "edtc", "edtx0", "edtk", "edtP0", "edtP1", "edtP2",
                      "edtT", "edtAns"});
    }

    void typeFirstWorkedExample() { test::typeFirstWorkedExample(m_window.get()); }
};

TEST_F(TensionSpringWindow, StartsAsDesigned)
{
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("引張りばね（荷重計算）"));
    EXPECT_EQ(m_window->size(), QSize(580, 492));
    EXPECT_EQ(m_window->materialBox()->currentText(), QStringLiteral("SUS304"));
    EXPECT_EQ(m_window->materialBox()->selectedPosition(), -1);
    EXPECT_EQ(text("edtYoko"), QStringLiteral("7000"));
    EXPECT_EQ(text("edtU1"), QStringLiteral("0"));
    EXPECT_EQ(text("edtU2"), QStringLiteral("0"));
    EXPECT_TRUE(test::hookKindBox(m_window.get())->isChecked());
    EXPECT_TRUE(test::oppositeButton(m_window.get())->isChecked());
    EXPECT_FALSE(m_window->messageLabel()->isVisibleTo(m_window.get()));
    for (const char* result :
         {"edtDm", "edtc", "edtx0", "edtP1", "edtP2", "edtk", "edtP0", "edtT", "edtTa", "edtAns"}) {
        EXPECT_EQ(text(result), QString()) << result;
        EXPECT_FALSE(f(result)->isEnabled()) << result;
        EXPECT_TRUE(f(result)->isReadOnly()) << result;
    }
    EXPECT_TRUE(m_window->hookPicture(1)->isVisibleTo(m_window.get()));
    EXPECT_TRUE(m_window->hookPicture(2)->isVisibleTo(m_window.get()));
    EXPECT_FALSE(m_window->hookPicture(3)->isVisibleTo(m_window.get()));
    EXPECT_FALSE(m_window->hookPicture(4)->isVisibleTo(m_window.get()));
}

TEST_F(TensionSpringWindow, TypingTheFirstWorkedExampleShowsItsResults)
{
    type(f("edtd"), QStringLiteral("2"));
    EXPECT_EQ(text("edtU1"), QStringLiteral("0")) << "D2 is still empty";
    type(f("edtD2"), QStringLiteral("20"));
    // As soon as d and D2 parse, the round hooks' lengths appear; nothing else yet.
    EXPECT_EQ(text("edtU1"), QStringLiteral("16"));
    EXPECT_EQ(text("edtU2"), QStringLiteral("16"));
    EXPECT_EQ(text("edtDm"), QString());

    type(f("edtNa"), QStringLiteral("10"));
    type(f("edtx1"), QStringLiteral("60"));
    type(f("edtx2"), QStringLiteral("70"));
    test::pickMaterial(m_window->materialBox(), 9); // SWP: 8000
    EXPECT_EQ(text("edtYoko"), QStringLiteral("8000"));

    const std::map<std::string, QString> expected{
        {"edtU1", "16"},     {"edtU2", "16"},     {"edtDm", "18"},     {"edtTa", "73.52"},
        {"edtc", "9"},       {"edtx0", "56"},     {"edtk", "0.2743"},  {"edtP0", "1.5493"},
        {"edtP1", "2.6467"}, {"edtP2", "5.3901"}, {"edtT", "35.8889"}, {"edtAns", "48.82"}};
    EXPECT_EQ(results(), expected);
    EXPECT_FALSE(m_window->messageLabel()->isVisibleTo(m_window.get()));
    for (const char* name : {"edtc", "edtD2", "edtd", "edtNa", "edtx0", "edtx1", "edtx2"}) {
        EXPECT_EQ(test::textColour(f(name)), kBlack) << name;
    }
}

struct PartialCase
{
    const char* name;
    const char* field;
    const char* text;
    std::map<std::string, QString> changed; // every other result keeps its text
};

void PrintTo(const PartialCase& c, std::ostream* os)
{
    *os << c.name;
}

class TensionPartialOutcomes : public TensionSpringWindow, public testing::WithParamInterface<PartialCase>
{
};

TEST_P(TensionPartialOutcomes, ChangeOnlyWhatWasReached)
{
    typeFirstWorkedExample();
    type(f("edtName"), QStringLiteral("x")); // a focus elsewhere changes nothing
    const std::map<std::string, QString> before = results();
    const bool messageShown = m_window->messageLabel()->isVisibleTo(m_window.get());

    retype(f(GetParam().field), QString::fromUtf8(GetParam().text));

    std::map<std::string, QString> expected = before;
    for (const auto& [field, value] : GetParam().changed) {
        expected[field] = value;
    }
    EXPECT_EQ(results(), expected);
    EXPECT_EQ(m_window->messageLabel()->isVisibleTo(m_window.get()), messageShown);
    EXPECT_EQ(test::textColour(f("edtc")), kBlack);
}

INSTANTIATE_TEST_SUITE_P(Cases, TensionPartialOutcomes,
                         testing::Values(PartialCase{"empty Na: only the hook lengths", "edtNa", "", {}},
                                         PartialCase{"two points in d: nothing", "edtd", "2..", {}}));

// A value no spring can have stops the calculation at its field: the field red, the message
// naming it and what it may be, every result as it was; a right value again clears both.
TEST_F(TensionSpringWindow, AValueNoSpringCanHaveStopsAtItsFieldInRed)
{
    struct Case
    {
        const char* field;
        const char* text;
        const char* restored;
        const char* message;
    };
    const Case cases[] = {
        {"edtd", "0", "2", "線径 d の「0」は使えません（0 より大きい値にしてください）"},
        {"edtD2", "4", "20", "コイル外径 D2 の「4」は使えません（線径 d の2倍より大きくしてください）"},
        {"edtNa", "-10", "10", "有効巻数 Na の「-10」は使えません（0 より大きい値にしてください）"},
        {"edtx2", "-70", "70", "荷重長 x2 の「-70」は使えません（0 より大きい値にしてください）"},
    };
    typeFirstWorkedExample();
    const std::map<std::string, QString> before = results();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        retype(f(c.field), QString::fromUtf8(c.text));
        EXPECT_EQ(results(), before);
        EXPECT_TRUE(m_window->messageLabel()->isVisibleTo(m_window.get()));
        EXPECT_EQ(m_window->messageLabel()->text(), QString::fromUtf8(c.message));
        EXPECT_EQ(test::textColour(f(c.field)), kRed);

        retype(f(c.field), QString::fromUtf8(c.restored));
        EXPECT_EQ(results(), before);
        EXPECT_FALSE(m_window->messageLabel()->isVisibleTo(m_window.get()));
        EXPECT_EQ(test::textColour(f(c.field)), kBlack);
    }
}

TEST_F(TensionSpringWindow, HookKindSwitchesPicturesAndTheSourceOfTheHookLengths)
{
    typeFirstWorkedExample();
    test::hookKindBox(m_window.get())->click(); // U hooks: the lengths 16 and 16 are now inputs
    EXPECT_FALSE(m_window->hookPicture(1)->isVisibleTo(m_window.get()));
    EXPECT_TRUE(m_window->hookPicture(3)->isVisibleTo(m_window.get()));
    EXPECT_TRUE(m_window->hookPicture(4)->isVisibleTo(m_window.get()));
    EXPECT_EQ(text("edtx0"), QStringLiteral("56"));

    retype(f("edtU1"), QStringLiteral("10"));
    retype(f("edtU2"), QStringLiteral("10"));
    EXPECT_EQ(text("edtx0"), QStringLiteral("44"));
    EXPECT_EQ(text("edtAns"), QStringLiteral("78.63"));
    EXPECT_TRUE(m_window->messageLabel()->isVisibleTo(m_window.get()));
    EXPECT_EQ(m_window->messageLabel()->text(),
              QStringLiteral("τ／τaが64%を超えています。各項目を調整下さい。"));

    test::hookKindBox(m_window.get())->click(); // round again: the computed lengths come back
    EXPECT_EQ(text("edtU1"), QStringLiteral("16"));
    EXPECT_EQ(text("edtU2"), QStringLiteral("16"));
    EXPECT_TRUE(m_window->hookPicture(1)->isVisibleTo(m_window.get()));
    EXPECT_FALSE(m_window->hookPicture(3)->isVisibleTo(m_window.get()));
    EXPECT_FALSE(m_window->messageLabel()->isVisibleTo(m_window.get()));

    // With round hooks, typing into a hook length does not last.
    type(f("edtU1"), QStringLiteral("9"));
    EXPECT_EQ(text("edtU1"), QStringLiteral("16"));
}

TEST_F(TensionSpringWindow, DirectionChangesNothingHere)
{
    typeFirstWorkedExample();
    const auto before = results();
    test::sameButton(m_window.get())->click();
    EXPECT_TRUE(test::sameButton(m_window.get())->isChecked());
    EXPECT_FALSE(test::oppositeButton(m_window.get())->isChecked());
    EXPECT_EQ(results(), before);
    EXPECT_TRUE(m_window->hookPicture(1)->isVisibleTo(m_window.get()));
}

TEST_F(TensionSpringWindow, MaterialProposesTheModulusOnlyWhenItDiffers)
{
    typeFirstWorkedExample();
    // Mark a result so that a recomputation would show.
    f("edtDm")->setFieldText(QStringLiteral("marker"));
    test::pickMaterial(m_window->materialBox(), 10); // SWO～, also 8000: nothing happens
    EXPECT_EQ(text("edtYoko"), QStringLiteral("8000"));
    EXPECT_EQ(text("edtDm"), QStringLiteral("marker"));

    test::pickMaterial(m_window->materialBox(), 14); // SUS631J1: 7500, recomputes
    EXPECT_EQ(text("edtYoko"), QStringLiteral("7500"));
    EXPECT_EQ(text("edtDm"), QStringLiteral("18"));

    // Typed over, the box has no selected item: 7000, even for a material's name.
    m_window->materialBox()->lineEdit()->selectAll();
    type(m_window->materialBox()->lineEdit(), QStringLiteral("SWP"));
    EXPECT_EQ(text("edtYoko"), QStringLiteral("7000"));
    EXPECT_EQ(m_window->materialBox()->currentText(), QStringLiteral("SWP"));
}

TEST_F(TensionSpringWindow, TypingIsLimitedToFiveCharactersWhereTheDesignSays)
{
    type(f("edtd"), QStringLiteral("123456"));
    EXPECT_EQ(text("edtd"), QStringLiteral("12345"));
    retype(f("edtYoko"), QStringLiteral("123456"));
    EXPECT_EQ(text("edtYoko"), QStringLiteral("123456"));
    // The program's own writes are never cut, and such a text can still be shortened.
    f("edtd")->setFieldText(QStringLiteral("1.23456"));
    EXPECT_EQ(text("edtd"), QStringLiteral("1.23456"));
    QTest::keyClick(f("edtd"), Qt::Key_End);
    QTest::keyClick(f("edtd"), Qt::Key_Backspace);
    EXPECT_EQ(text("edtd"), QStringLiteral("1.2345"));
}

TEST_F(TensionSpringWindow, ColoursOfRulesThatDoNotRunAreKept)
{
    typeFirstWorkedExample();
    retype(f("edtx2"), QStringLiteral("58")); // installed length rule
    EXPECT_EQ(m_window->messageLabel()->text(),
              QStringLiteral("取付長x1が荷重長x2を超えています。調節して下さい。"));
    EXPECT_EQ(test::textColour(f("edtx1")), kRed);
    EXPECT_EQ(test::textColour(f("edtx2")), kRed);
    EXPECT_EQ(text("edtAns"), QStringLiteral("19"));

    retype(f("edtD2"), QStringLiteral("6")); // c = 2: the spring index rule, first
    EXPECT_EQ(m_window->messageLabel()->text(),
              QStringLiteral("ばね指数cが範囲外です。コイル外径D2、線径dを調節して下さい。"));
    for (const char* name : {"edtc", "edtD2", "edtd", "edtx1", "edtx2"}) {
        EXPECT_EQ(test::textColour(f(name)), kRed) << name;
    }

    retype(f("edtD2"), QStringLiteral("20"));
    retype(f("edtx2"), QStringLiteral("70"));
    EXPECT_FALSE(m_window->messageLabel()->isVisibleTo(m_window.get()));
    for (const char* name : {"edtc", "edtD2", "edtd", "edtx1", "edtx2"}) {
        EXPECT_EQ(test::textColour(f(name)), kBlack) << name;
    }
}

TEST_F(TensionSpringWindow, OverflowIsReportedAndWhatWasShownStays)
{
    typeFirstWorkedExample();
    retype(f("edtYoko"), QStringLiteral("1E3"));
    const auto before = results();
    type(f("edtYoko"), QStringLiteral("9")); // 1E39
    EXPECT_EQ(m_reports, QStringList{QStringLiteral("浮動小数点数のｵｰﾊﾞｰﾌﾛｰ.")});
    EXPECT_EQ(results(), before);

    // The window goes on working.
    retype(f("edtYoko"), QStringLiteral("7000"));
    EXPECT_EQ(text("edtk"), QStringLiteral("0.2401"));
}

TEST_F(TensionSpringWindow, HidingAndShowingAgainKeepsEverythingAndFocusesTheName)
{
    typeFirstWorkedExample();
    retype(f("edtNa"), QStringLiteral("2.9"));
    m_window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    const auto before = results();
    QTest::mouseClick(m_window->findChild<QWidget*>(QStringLiteral("btnMain")), Qt::LeftButton);
    EXPECT_FALSE(m_window->isVisible());
    m_window->show();
    EXPECT_EQ(results(), before);
    EXPECT_EQ(text("edtNa"), QStringLiteral("2.9"));
    EXPECT_EQ(test::textColour(f("edtNa")), kRed);
    EXPECT_TRUE(m_window->messageLabel()->isVisible());
    EXPECT_EQ(m_window->focusWidget(), f("edtName"));
}

TEST_F(TensionSpringWindow, QuitAsksForTheMainWindowToClose)
{
    QSignalSpy quit(m_window.get(), &CalcWindow::quitRequested);
    QTest::mouseClick(m_window->findChild<QWidget*>(QStringLiteral("btnClose")), Qt::LeftButton);
    EXPECT_EQ(quit.count(), 1);
}

// A spring is a value: what one window gives, another loads, and then shows exactly the same
// spring, hook choices, identification and results included.
TEST_F(TensionSpringWindow, ASpringGivenByOneWindowLoadsIntoAnotherAsTheSame)
{
    typeFirstWorkedExample();
    m_window->field(TensionField::Name)->setFieldText(QStringLiteral("ばね 1"));
    test::hookKindBox(m_window.get())->click(); // U hooks: the lengths become inputs
    test::retype(m_window->field(TensionField::U1), QStringLiteral("12"));
    test::sameButton(m_window.get())->click();
    const TensionTexts given = m_window->texts();
    EXPECT_EQ(given.hook, HookKind::U);
    EXPECT_EQ(given.direction, HookDirection::Same);
    EXPECT_EQ(given.fields.text(TensionField::Name), "ばね 1");
    EXPECT_EQ(given.fields.text(TensionField::U1), "12");

    TensionWindow other;
    other.load(given);
    EXPECT_EQ(other.texts(), given);
    EXPECT_FALSE(test::hookKindBox(&other)->isChecked());
    EXPECT_TRUE(test::sameButton(&other)->isChecked());
}

} // namespace
} // namespace helmaro

namespace helmaro {
namespace {

// The fields keep the program's kgf; each load, rate and stress says its value in SI on hover,
// the kgf figure times 9.80665; a length says nothing, nor a field holding no number.
TEST_F(TensionSpringWindow, LoadsRatesAndStressesSayTheirSiValueOnHover)
{
    test::typeFirstWorkedExample(m_window.get());
    EXPECT_EQ(text("edtP1"), QStringLiteral("2.6467"));
    EXPECT_EQ(f("edtP1")->toolTip(), QStringLiteral("25.9553 N"));
    EXPECT_EQ(f("edtk")->toolTip(), QStringLiteral("2.69 N/mm")); // 0.2743
    EXPECT_EQ(f("edtYoko")->toolTip(), QStringLiteral("78453.2 N/mm²"));
    EXPECT_EQ(f("edtT")->toolTip(),
              toQString(*figureIn(UnitSystem::Si, Unit::Stress, text("edtT").toStdString())) +
                  QStringLiteral(" N/mm²"));
    EXPECT_EQ(f("edtd")->toolTip(), QString());
    test::retype(f("edtYoko"), QStringLiteral("abc"));
    EXPECT_EQ(f("edtYoko")->toolTip(), QString());
}

} // namespace
} // namespace helmaro
