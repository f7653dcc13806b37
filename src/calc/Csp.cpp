/*
 * Builds the compression spring window and keeps its results in step with the inputs. A change in
 * an input field runs edtdChange, which reads the fields as text through inputs(), has
 * RecomputeCompression work out an outcome and passes that to apply for display. The signals are
 * connected at the end of the constructor, so filling in the initial texts starts no calculation.
 */
#include "Csp.h"

#include "MaterialBox.h"
#include "Materials.h"
#include "app/ErrorReport.h"
#include "app/FormBuilder.h"
#include "app/Resources.h"

#include <QGroupBox>
#include <QLabel>

namespace helmaro {

namespace {

constexpr InputRow kInputRows[] = {
    {56, "edtYoko", kInitialShearModulus, 0, ""},
    {96, "edtd", "", 5, ""},
    {128, "edtD2", "", 5, ""},
    {160, "edtNa", "", 5, "(Na≧3)"},
    {192, "edtNt", "1", 5, ""},
    {224, "edtx0", "", 5, ""},
    {256, "edtx1", "", 5, "(x0>x1>x2)"},
};

constexpr ResultRow kResultRows[] = {
    {16, "edtDm", "mm"},
    {48, "edtD1", "mm"},
    {80, "edtc", "(4<c<15)"},
    {112, "edta", "(0.8<a<4)"},
    {144, "edtp", "mm (p<0.5*Dm)"},
    {176, "edtx2", "mm"},
    {208, "edtP1", "kgf"},
    {240, "edtk", "kgf/mm"},
    {272, "edtT", "kgf/mm2"},
    {304, "edtTa", "kgf/mm2"},
    {336, "edtAns", "%     ( <80% )"},
};

// None of the fields in kResultRows is listed here, so writing those results does not start
// another recomputation.
constexpr const char* kInputFields[] = {"edtd", "edtD2", "edtNa", "edtNt", "edtx0", "edtx1", "edtYoko"};

} // namespace

TfrmCsp::TfrmCsp() : CalcWindow(QStringLiteral("圧縮ばね（荷重計算）"), 580, 525)
{
    setObjectName(QStringLiteral("frmCsp"));

    QGroupBox* inputs = addGroup(QStringLiteral("入力項目"), {0, 32, 281, 409}, "GroupBox1");
    addMaterialRows(inputs);
    addInputRows(inputs, kInputRows, CompressionInputQuantities);
    auto* picture = new QLabel(inputs);
    picture->setObjectName(QStringLiteral("imgCsp"));
    picture->setGeometry(32, 312, 217, 65);
    picture->setScaledContents(true);
    picture->setPixmap(QPixmap(QString::fromLatin1(pictures::kCompression)));

    QGroupBox* results = addGroup(QStringLiteral("計算結果"), {288, 32, 289, 409}, "GroupBox2");
    addResultRows(results, kResultRows, CompressionResultQuantities);
    // The last result field ends at 336 + 20 = 356, so the message fits just below it.
    addMessageLabel(results, {8, 360, 273, 41});

    addButtons(448);

    setTabChain({field("edtName"), field("edtCode"), field("edtNum"), materialBox(), field("edtYoko"),
                 field("edtd"), field("edtD2"), field("edtNa"), field("edtNt"), field("edtx0"),
                 field("edtx1"), findChild<QWidget*>(QStringLiteral("btnfile")),
                 findChild<QWidget*>(QStringLiteral("btnMain")),
                 findChild<QWidget*>(QStringLiteral("btnClose"))});

    for (const char* name : kInputFields) {
        connect(field(name), &FieldEdit::changed, this, &TfrmCsp::edtdChange);
    }
}

// The values are matched by position and all are text, so two in the wrong order would still
// compile; keep the sequence of the CompressionInputs members.
CompressionInputs TfrmCsp::inputs() const
{
    const auto text = [this](const char* name) { return fieldText(name).toStdString(); };
    return {text("edtd"),  text("edtD2"), text("edtNa"),  text("edtNt"),
            text("edtx0"), text("edtx1"), text("edtYoko")};
}

// The whole chain runs inside the guard because apply may throw through reportOverflow.
void TfrmCsp::edtdChange()
{
    ErrorReport::runGuarded([this] { apply(RecomputeCompression(inputs())); });
}

// Results reached before a stop are written first, so they stay visible even when an overflow then
// throws. Without a check, the colours and the message stay as the previous outcome left them.
void TfrmCsp::apply(const CompressionOutcome& outcome)
{
    for (const auto& reached : outcome.texts) {
        showResult(CompressionResultQuantities, reached);
    }
    if (outcome.check) {
        applyCheck(CompressionRules, *outcome.check);
    }
    reportOverflow(outcome.stop);
}

} // namespace helmaro
