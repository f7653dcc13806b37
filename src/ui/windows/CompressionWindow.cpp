/*
 * Builds the compression spring window from two tables of rows and keeps its results in step with
 * its inputs. A change in a field of the input table runs recompute, which reads the field texts,
 * hands them to the calculation and passes the outcome to apply. That writes the stop, the
 * results, the rule check and any overflow report back into the window. The class holds no numbers
 * of its own: the field texts are what one recomputation leaves for the next.
 */
#include "ui/windows/CompressionWindow.h"

#include "core/calc/CompressionFieldTable.h"
#include "core/calc/Materials.h"
#include "ui/widgets/ErrorReport.h"
#include "ui/widgets/MaterialBox.h"
#include "ui/widgets/Resources.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace helmaro {

namespace {

using F = CompressionField;

// The constructor goes through this table twice, to build the rows and to connect them to
// recompute, so a row added here is also wired up.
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
    {.top = 192, .field = F::Nt, .initial = "1", .typedLimit = 5, .hint = "", .symbolX = 72},
    {224, F::x0, "", 5, ""},
    {256, F::x1, "", 5, "(x0>x1>x2)"},
};

constexpr ResultRow<F> kResultRows[] = {
    {16, F::Dm},
    {48, F::D1},
    {80, F::c, "(4<c<15)"},
    {112, F::a, "(0.8<a<4)"},
    {144, F::p, "(p<0.5*Dm)"},
    {176, F::x2},
    {208, F::P1},
    {240, F::k},
    {272, F::T},
    {304, F::Ta},
    {336, F::TRatio, "    ( <80% )"},
};
// Both tables are held against the lists of shown fields while compiling, so a row moved here has
// to agree with its list.
static_assert(rowsInOrder(kInputRows, kCompressionShownInputs));
static_assert(rowsInOrder(kResultRows, kCompressionShownResults));

} // namespace

CompressionWindow::CompressionWindow()
    : CalcWindow(QCoreApplication::translate("CompressionWindow", "圧縮ばね（荷重計算）"), 580, 525,
                 kCompressionFields.size())
{
    setObjectName(QStringLiteral("frmCsp"));

    QGroupBox* inputs = addGroup(QCoreApplication::translate("CompressionWindow", "入力項目"),
                                 {0, 32, 281, 409}, "GroupBox1");
    addMaterialRows(inputs);
    addInputRows<F>(inputs, kInputRows);
    auto* picture = new QLabel(inputs);
    picture->setObjectName(QStringLiteral("imgCsp"));
    picture->setGeometry(32, 312, 217, 65);
    picture->setPixmap(QPixmap(QString::fromLatin1(pictures::kCompressionShown)));

    QGroupBox* results = addGroup(QCoreApplication::translate("CompressionWindow", "計算結果"),
                                  {288, 32, 289, 409}, "GroupBox2");
    addResultRows<F>(results, kResultRows);
    addMessageLabel(results, {8, 360, 273, 41});

    const Buttons buttons = addButtons(448);

    setTabChain({field(F::Name), field(F::Code), field(F::Number), materialBox(), field(F::ShearModulus),
                 field(F::d), field(F::D2), field(F::Na), field(F::Nt), field(F::x0), field(F::x1),
                 buttons.dataSheet, buttons.back, buttons.quit});

    // Name, code and number have no row in the table, so these connections recompute nothing when
    // they are typed.
    for (const InputRow<F>& row : kInputRows) {
        connect(field(row.field), &FieldEdit::changed, this, &CompressionWindow::recompute);
    }
}

CompressionTexts CompressionWindow::texts() const
{
    return {.fields = fieldTexts<F>()};
}

void CompressionWindow::load(const CompressionTexts& texts)
{
    // The order of the sheet's lines: the inputs before the results the sheet keeps, the shear
    // modulus last.
    loadFields<F>(texts.fields, {F::Name, F::Code, F::Number, F::Material, F::d, F::D2, F::Na, F::Nt, F::x0,
                                 F::x1, F::Dm, F::D1, F::x2, F::P1, F::k, F::ShearModulus});
}

void CompressionWindow::recompute()
{
    // The signal below stands outside the guarded call, so it also follows an outcome that stopped
    // early.
    ErrorReport::runGuarded([this] { apply(recomputeCompression(compressionInputsOf(texts()))); });
    emit recomputed();
}

void CompressionWindow::apply(const CompressionOutcome& outcome)
{
    applyStop<CompressionField>(outcome.stop);
    for (const auto& reached : outcome.texts) {
        showResult(reached);
    }
    if (outcome.check) {
        applyCheck(kCompressionRules, *outcome.check);
    }
    // Comes last, when the results reached and the rule check already stand in the window.
    reportOverflow(outcome.stop);
}

} // namespace helmaro
