/*
 * Builds the tension calculation form and keeps its results in step with its inputs. A changed
 * field or hook box runs recompute(), which reads all the texts, hands them to the calculation and
 * lets apply() write the outcome back into the same form. The m_recomputing flag stops those
 * writes from starting another run. load() sends a whole spring down the same path from outside,
 * so the order of its writes matters.
 */
#include "ui/windows/TensionWindow.h"

#include "core/calc/Materials.h"
#include "core/calc/TensionFieldTable.h"
#include "ui/widgets/ErrorReport.h"
#include "ui/widgets/HookDirectionGroup.h"
#include "ui/widgets/HookKindBox.h"
#include "ui/widgets/MaterialBox.h"
#include "ui/widgets/Resources.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>

namespace helmaro {

namespace {

using F = TensionField;

// The tops leave a wider step from 224 to 288, where the constructor puts the hook kind box at
// 264.
constexpr InputRow<F> kInputRows[] = {
    {.top = 56,
     .field = F::ShearModulus,
     .initial = kInitialShearModulus,
     .typedLimit = 0,
     .hint = "",
     .unitX = 163},
    {96, F::d, "", 5, ""},
    {128, F::D2, "", 5, ""},
    {160, F::Na, "", 5, "(Na≧3)"},
    {192, F::x1, "", 5, ""},
    {224, F::x2, "", 5, "(x0<x1<x2)"},
    {288, F::U1, "0", 5, ""},
    {320, F::U2, "0", 5, "", false},
};

constexpr ResultRow<F> kResultRows[] = {
    {24, F::Dm}, {56, F::c, "(4<c<15)"}, {88, F::x0}, {120, F::P1}, {152, F::P2},
    {184, F::k}, {216, F::P0},           {248, F::T}, {280, F::Ta}, {312, F::TRatio, "    ( <64% )"},
};
// The rows must stand in the order of the shown-field lists; a row moved in one table alone stops
// the build here.
static_assert(rowsInOrder(kInputRows, kTensionShownInputs));
static_assert(rowsInOrder(kResultRows, kTensionShownResults));

// The fields whose change recomputes; x0 is a result, but a write into it by anything else
// than the recomputation (the data sheet's write-back) must recompute too.
constexpr F kRecomputingFields[] = {F::d, F::D2, F::Na, F::x1, F::x2, F::U1, F::U2, F::ShearModulus, F::x0};

// Which pictures show each hook kind, under "異方向" and "同方向".
constexpr int kRoundPictures[] = {1, 2};
constexpr int kUPictures[] = {3, 4};

} // namespace

TensionWindow::TensionWindow()
    : CalcWindow(QCoreApplication::translate("TensionWindow", "引張りばね（荷重計算）"), 580, 492,
                 kTensionFields.size())
{
    setObjectName(QStringLiteral("frmTsp"));

    QGroupBox* inputs =
        addGroup(QCoreApplication::translate("TensionWindow", "入力項目"), {0, 40, 281, 369}, "GroupBox1");
    addMaterialRows(inputs);
    addInputRows<F>(inputs, kInputRows);
    m_hookKind = new HookKindBox(inputs);
    m_hookKind->setObjectName(toQString(fieldInfo(F::HookKind).objectName));
    m_hookKind->setGeometry(8, 264, 73, 17);
    addLoweredPanel(inputs, {184, 248, 89, 113}, "Bevel1");
    auto* sketch = new QLabel(inputs);
    sketch->setObjectName(QStringLiteral("Image1"));
    sketch->setGeometry(192, 256, 89, 105);
    sketch->setPixmap(QPixmap(QString::fromLatin1(pictures::kHookLength)));

    QGroupBox* results =
        addGroup(QCoreApplication::translate("TensionWindow", "計算結果"), {288, 40, 289, 369}, "GroupBox2");
    addResultRows<F>(results, kResultRows);
    addMessageLabel(results, {8, 336, 273, 25});

    const Buttons buttons = addButtons(416);

    m_direction = new HookDirectionGroup(toQString(fieldInfo(F::HookDirection).objectName), this);
    m_direction->setObjectName(QStringLiteral("GroupBox3"));
    m_direction->setGeometry(0, 416, 401, 73);
    QWidget* direction = m_direction;
    const char* paths[] = {pictures::kRoundOppositeShown, pictures::kRoundSameShown,
                           pictures::kUOppositeShown, pictures::kUSameShown};
    // The four pictures share two places: i = 2 lands at x = 32 on top of i = 0, and i = 3 at x =
    // 224 on top of i = 1. Only one pair may therefore be visible at a time, which
    // showHookPictures() sees to.
    for (int i = 0; i < 4; ++i) {
        auto* picture = new QLabel(direction);
        picture->setObjectName(QStringLiteral("imgTsp%1").arg(i + 1));
        picture->setGeometry(i % 2 == 0 ? 32 : 224, 24, 153, 41);
        picture->setPixmap(QPixmap(QString::fromLatin1(paths[i])));
        m_hookPictures[i] = picture;
    }
    showHookPictures(HookKind::Round);

    // Tab order: identification, inputs, the buttons, then the hook direction.
    setTabChain({field(F::Name), field(F::Code), field(F::Number), materialBox(), field(F::ShearModulus),
                 field(F::d), field(F::D2), field(F::Na), field(F::x1), field(F::x2), m_hookKind,
                 field(F::U1), field(F::U2), buttons.dataSheet, buttons.back, buttons.quit,
                 m_direction->firstButton()});

    // Connected at the end, when every widget that recompute() reads or writes exists and the
    // initial texts are in place. The direction group is not connected, so changing it starts no
    // recomputation here.
    for (const F recomputing : kRecomputingFields) {
        connect(field(recomputing), &FieldEdit::changed, this, &TensionWindow::recompute);
    }
    connect(m_hookKind, &QCheckBox::toggled, this, &TensionWindow::recompute);
}

HookKind TensionWindow::hookKind() const
{
    return m_hookKind->kind();
}

HookDirection TensionWindow::hookDirection() const
{
    return m_direction->direction();
}

TensionTexts TensionWindow::texts() const
{
    // Hook kind and direction are filled in every time, whereas load() also accepts texts that
    // lack either.
    return {.fields = fieldTexts<F>(), .hook = hookKind(), .direction = hookDirection()};
}

void TensionWindow::load(const TensionTexts& texts)
{
    // The identification and material, the inputs, then the hook kind: with U hooks its step
    // also writes the hook lengths, which it makes inputs; with round hooks the window computes
    // them. Then the direction, the results a data sheet keeps (x0 among them recomputes), and
    // the shear modulus last.
    loadFields<F>(texts.fields, {F::Name, F::Code, F::Number, F::Material, F::d, F::D2, F::Na, F::x1, F::x2});
    // Without a hook kind in the texts the box keeps its state, and U1 and U2 are left alone even
    // if the texts hold values for them.
    if (texts.hook) {
        m_hookKind->setKind(*texts.hook);
        if (*texts.hook == HookKind::U) {
            loadFields<F>(texts.fields, {F::U1, F::U2});
        }
    }
    if (texts.direction) {
        m_direction->setDirection(*texts.direction);
    }
    loadFields<F>(texts.fields, {F::Dm, F::x0, F::P1, F::P2, F::k, F::P0, F::ShearModulus});
}

void TensionWindow::recompute()
{
    // A write made by apply() comes back here through the field's changed signal and ends at once.
    // The nested call also skips the signal below, so one outer run announces itself once.
    if (m_recomputing) {
        return;
    }
    ErrorReport::runGuarded([this] {
        // The rollback puts the flag back to false even when the calculation throws; otherwise one
        // failure would block every later recomputation.
        const QScopedValueRollback guard(m_recomputing, true);
        apply(recomputeTension(tensionInputsOf(texts())));
    });
    // Sent after the flag is restored and the fields are written, so a listener such as the checks
    // window reads finished texts.
    emit recomputed();
}

void TensionWindow::apply(const TensionOutcome& outcome)
{
    applyStop<TensionField>(outcome.stop);
    const auto isHookLength = [](const ResultText<TensionResult>& reached) {
        return reached.result == TensionResult::U1 || reached.result == TensionResult::U2;
    };
    // The same list is walked twice: the hook lengths go in before the pictures switch, the other
    // results after. Texts arriving as Dm, U1, c are thus written as U1, then the pictures, then
    // Dm and c.
    for (const auto& reached : outcome.texts) {
        if (isHookLength(reached)) {
            showResult(reached);
        }
    }
    if (outcome.hookPictures) {
        showHookPictures(*outcome.hookPictures);
    }
    for (const auto& reached : outcome.texts) {
        if (!isHookLength(reached)) {
            showResult(reached);
        }
    }
    if (outcome.check) {
        applyCheck(kTensionRules, *outcome.check);
    }
    // Stands last so that the form already holds everything the calculation reached when an
    // overflow is reported.
    reportOverflow(outcome.stop);
}

void TensionWindow::showHookPictures(HookKind kind)
{
    // Picture numbers count from 1, and hookPicture() subtracts one for the array: numbers 3 and 4
    // are the elements 2 and 3.
    for (int number : kRoundPictures) {
        hookPicture(number)->setVisible(kind == HookKind::Round);
    }
    for (int number : kUPictures) {
        hookPicture(number)->setVisible(kind == HookKind::U);
    }
}

} // namespace helmaro
