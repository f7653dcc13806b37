#include "File1.h"

#include "app/FormBuilder.h"
#include "calc/MaterialBox.h"
#include "calc/Tsp.h"
#include "drawing/SpringDrawings.h"

#include <QCheckBox>
#include <QRadioButton>

namespace helmaro {

namespace {

// Showing fills the value lines in this order: name to P0, the shear modulus, then the hook
// kind and direction.
constexpr std::size_t kFillOrder[] = {0,  2,  4,  6,  8,  10, 12, 14, 16, 18,
                                      20, 22, 24, 26, 28, 30, 32, 38, 34, 36};

// Opening writes the lines back in this order. The hook kind comes after x2: with U hooks its
// step also writes the hook lengths; with round hooks those lines are not written back.
enum class Step
{
    Text,
    Material,
    HookKind,
    Direction,
};

struct WriteBackStep
{
    Step step;
    std::size_t line;
    const char* field;
};

constexpr WriteBackStep kWriteBack[] = {
    {Step::Text, 0, "edtName"},      {Step::Text, 2, "edtCode"},        {Step::Text, 4, "edtNum"},
    {Step::Material, 6, "cbxMatl"},  {Step::Text, 8, "edtd"},           {Step::Text, 10, "edtD2"},
    {Step::Text, 12, "edtNa"},       {Step::Text, 14, "edtx1"},         {Step::Text, 16, "edtx2"},
    {Step::HookKind, 34, "cbxHook"}, {Step::Direction, 36, "rbtnTsp1"}, {Step::Text, 22, "edtDm"},
    {Step::Text, 24, "edtx0"},       {Step::Text, 26, "edtP1"},         {Step::Text, 28, "edtP2"},
    {Step::Text, 30, "edtk"},        {Step::Text, 32, "edtP0"},         {Step::Text, 38, "edtYoko"},
};

const SheetWindowDesign kDesign{QStringLiteral("ファイル"),
                                {400, 522},
                                137,
                                489,
                                320,
                                TensionSheetLayout,
                                kTensionSheetLineCount,
                                {QStringLiteral("引張りばね"),
                                 {QStringLiteral("*.Tsp"), QStringLiteral("*.tsp"), QStringLiteral("*.TSP")}},
                                QStringLiteral(".Tsp")};

} // namespace

TfrmFile::TfrmFile(TfrmTsp* tension) : SheetWindow(kDesign, tension), m_tension(tension)
{
    setObjectName(QStringLiteral("frmFile"));
}

DrawingContent TfrmFile::drawingContent(const std::string& date) const
{
    // The figure follows the tension window's controls, not the sheet's lines 34 and 36.
    return tensionDrawing(
        sheet(), m_tension->hookCheckBox()->isChecked() ? HookKind::Round : HookKind::U,
        m_tension->oppositeButton()->isChecked() ? HookDirection::Opposite : HookDirection::Same, date);
}

std::vector<std::pair<std::size_t, QString>> TfrmFile::fieldValues() const
{
    std::vector<std::pair<std::size_t, QString>> values;
    for (const std::size_t line : kFillOrder) {
        const std::string_view field = fieldOnLine(TensionSheetLayout, line);
        QString value;
        if (field == "cbxMatl") {
            value = m_tension->materialBox()->currentText();
        } else if (field == "cbxHook") {
            value = toQString(m_tension->hookCheckBox()->isChecked() ? kRoundHooksText : kUHooksText);
        } else if (field == "rbtnTsp1") {
            value = toQString(m_tension->oppositeButton()->isChecked() ? kOppositeHooksText : kSameHooksText);
        } else {
            value = m_tension->fieldText(field);
        }
        values.emplace_back(line, value);
    }
    return values;
}

void TfrmFile::writeBack(const DataSheet& sheet)
{
    // Each write behaves as a change of its field: a real change recomputes, an equal text
    // does nothing, the material text runs nothing.
    const auto text = [&](std::size_t line) { return toQString(sheet.line(line)); };
    for (const WriteBackStep& step : kWriteBack) {
        switch (step.step) {
        case Step::Text:
            m_tension->field(step.field)->setFieldText(text(step.line));
            break;
        case Step::Material:
            m_tension->materialBox()->setMaterialText(text(step.line));
            break;
        case Step::HookKind:
            if (sheet.line(step.line) == kRoundHooksText) {
                m_tension->hookCheckBox()->setChecked(true);
            } else {
                m_tension->hookCheckBox()->setChecked(false);
                m_tension->field("edtU1")->setFieldText(text(18));
                m_tension->field("edtU2")->setFieldText(text(20));
            }
            break;
        case Step::Direction:
            if (sheet.line(step.line) == kOppositeHooksText) {
                m_tension->oppositeButton()->setChecked(true);
            } else {
                m_tension->sameButton()->setChecked(true);
            }
            break;
        }
    }
}

} // namespace helmaro
