#pragma once

// What the tension and the compression window share: the identification row, the input and
// result groups laid out from row tables, the message label, the buttons, the material change,
// the focus rules, and applying a check outcome's colours and message rule by rule.
//
// Fields are named by their window's field enum (core/calc/Field.h); this base keeps them by
// the enum's index, and each window offers field(TensionField) or field(CompressionField).

#include "core/calc/CalcStop.h"
#include "core/calc/DesignRule.h"
#include "core/calc/Field.h"
#include "core/calc/Quantity.h"
#include "core/calc/SpringTexts.h"
#include "core/sheet/MakerExtras.h"
#include "ui/widgets/FieldEdit.h"
#include "ui/widgets/FormBuilder.h"

#include <QLabel>
#include <QWidget>
#include <array>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

class QGroupBox;
class QPushButton;

namespace helmaro {

class MaterialBox;

// An input row: its field's top in the group, the field, its initial text, how many
// characters the user may type (0: any), the hint after the unit, whether the row shows its
// caption (the second hook length row does not), and where its symbol and unit start (a wider
// symbol or unit than most stands apart). The caption, symbol and unit are the quantity's.
template <class Field>
struct InputRow
{
    int top;
    Field field;
    std::string_view initial;
    int typedLimit;
    const char* hint;
    bool captioned = true;
    int symbolX = 80;
    int unitX = 160;
};

// A result row: its field's top in the group, the field, and the hint after its quantity's
// unit (a rule's range, or none).
template <class Field>
struct ResultRow
{
    int top;
    Field field;
    const char* hint = "";
};

// Whether a window's rows show the fields in the order the report lists them.
template <class Row, std::size_t NRows, class Field, std::size_t NFields>
constexpr bool rowsInOrder(const Row (&rows)[NRows], const std::array<Field, NFields>& order)
{
    if (NRows != NFields) {
        return false;
    }
    for (std::size_t i = 0; i < NRows; ++i) {
        if (rows[i].field != order[i]) {
            return false;
        }
    }
    return true;
}

class CalcWindow : public QWidget
{
    Q_OBJECT

public:
    // Puts the keyboard focus on the name, where a spring's identification begins.
    void focusName() const { nameField()->setFocus(); }

    // The window's own controls, for the window and its tests.
    FieldEdit* nameField() const { return fieldAt(indexOf(CommonField::Name)); }
    FieldEdit* shearModulusField() const { return fieldAt(indexOf(CommonField::ShearModulus)); }
    MaterialBox* materialBox() const { return m_material; }
    QLabel* messageLabel() const { return m_message; }

    // A material picked or typed proposes its shear modulus.
    void proposeShearModulus();
    // The material as the material box holds it.
    std::string currentMaterial() const;

    // The maker's extras of the spring in the window: what its file's companion held when it was
    // opened, as edited since in the data sheet window; saved beside the file with it.
    const MakerExtras& makerExtras() const { return m_extras; }
    void setMakerExtras(MakerExtras extras) { m_extras = std::move(extras); }

signals:
    // "終了": the main window is to close, which ends the program.
    void quitRequested();
    // "ﾌｧｲﾙ,印刷": the data sheet window is to be shown.
    void dataSheetRequested();
    // The engineering checks' window is to be shown (Ctrl+K or the window's context menu).
    void checksRequested();
    // The spring was recomputed, or its material changed: what follows it live recomputes too.
    void recomputed();

protected:
    CalcWindow(const QString& caption, int width, int height, std::size_t fieldCount);

    FieldEdit* fieldAt(std::size_t index) const { return m_fields[index]; }

    QGroupBox* addGroup(const QString& title, const QRect& geometry, const char* name);
    // The material box and the shear modulus field, rows 24 and 56 of the input group.
    void addMaterialRows(QGroupBox* inputs);

    template <class Field>
    void addInputRows(QGroupBox* inputs, std::span<const InputRow<Field>> rows)
    {
        for (const InputRow<Field>& row : rows) {
            const FieldInfo<Field>& info = fieldInfo(row.field);
            FieldEdit* edit = addInputRow(inputs, {row.top, row.captioned, row.symbolX, row.unitX},
                                          *info.quantity, info.objectName);
            edit->setText(toQString(row.initial));
            edit->setTypedLimit(row.typedLimit);
            if (*row.hint) {
                addLabel(inputs, 192, row.top + 8, QString::fromUtf8(row.hint));
            }
            m_fields[indexOf(row.field)] = edit;
        }
    }

    template <class Field>
    void addResultRows(QGroupBox* results, std::span<const ResultRow<Field>> rows)
    {
        for (const ResultRow<Field>& row : rows) {
            const FieldInfo<Field>& info = fieldInfo(row.field);
            m_fields[indexOf(row.field)] =
                addResultRow(results, row.top, *info.quantity, info.objectName, row.hint);
        }
    }

    void addMessageLabel(QGroupBox* results, const QRect& geometry);

    struct Buttons
    {
        QPushButton* dataSheet; // "ﾌｧｲﾙ,印刷"
        QPushButton* back;      // "戻る"
        QPushButton* quit;      // "終了"
    };
    // The two lowered panels with the three buttons, at the window's bottom.
    Buttons addButtons(int top);

    // Every field's text: the edits', and the material box's for the material field.
    template <class Field>
    FieldTexts<Field> fieldTexts() const
    {
        FieldTexts<Field> texts;
        for (const FieldInfo<Field>& info : fieldTable(Field{})) {
            if (const FieldEdit* edit = fieldAt(indexOf(info.field))) {
                texts.set(info.field, edit->text().toStdString());
            }
        }
        texts.set(Field::Material, currentMaterial());
        return texts;
    }

    // Writes the fields that the spring has a text for, in this order, each write a change of
    // its field as if typed (a real change of an input recomputes, an equal text does nothing,
    // the material runs nothing).
    template <class Field>
    void loadFields(const FieldTexts<Field>& texts, std::initializer_list<Field> order)
    {
        for (const Field field : order) {
            const std::optional<std::string>& text = texts.get(field);
            if (!text) {
                continue;
            }
            if (field == Field::Material) {
                loadMaterial(*text);
            } else {
                fieldAt(indexOf(field))->setFieldText(QString::fromStdString(*text));
            }
        }
    }

    // Writes a reached result's display text into the field that shows it.
    template <class Result>
    void showResult(const ResultText<Result>& reached)
    {
        fieldAt(indexOf(fieldOf(reached.result)))->setFieldText(QString::fromStdString(reached.text));
    }
    // A stop that refuses an input's value turns its field red and says why in the message
    // label; the field turns black again at the next recomputation. Called first in applying
    // an outcome, before the rules colour anything.
    template <class Field>
    void applyStop(const std::optional<CalcStop>& stop)
    {
        clearRefusal();
        if (!stop || !refusesValue(stop->reason)) {
            return;
        }
        for (const FieldInfo<Field>& info : fieldTable(Field{})) {
            if (sameQuantity(info.quantity, stop->at)) {
                refuse(indexOf(info.field), *stop);
                return;
            }
        }
    }
    // An overflow ends the handler through the general error report, after what was reached.
    static void reportOverflow(const std::optional<CalcStop>& stop);

    // Colours and message as the design rules say: each rule that passed, in table order,
    // turns its fields black and hides the message; the broken one shows its message and
    // turns its fields red. Fields of later rules keep their colour.
    template <class Values, class Check, class Field, std::size_t N>
    void applyCheck(const std::array<DesignRule<Values, Check, Field>, N>& rules, Check check)
    {
        for (const auto& rule : rules) {
            const bool broken = rule.check == check;
            const FieldList<Field>& fields = broken ? rule.redWhenBroken : rule.blackWhenPassed;
            for (Field field : fields) {
                fieldAt(indexOf(field))->setTextColour(broken ? kRuleBroken : kRulePassed);
            }
            if (broken) {
                showMessage(rule.message);
                return;
            }
            hideMessage();
        }
    }

    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    MakerExtras m_extras;
    static const QColor kRuleBroken;
    static const QColor kRulePassed;

    // Where an input row stands (InputRow without its field).
    struct InputPlace
    {
        int top;
        bool captioned;
        int symbolX;
        int unitX;
    };
    FieldEdit* addInputRow(QGroupBox* inputs, const InputPlace& place, const Quantity& quantity,
                           std::string_view objectName);
    FieldEdit* addResultRow(QGroupBox* results, int top, const Quantity& quantity,
                            std::string_view objectName, const char* hint);
    void loadMaterial(const std::string& text);
    void showSiInTooltip(FieldEdit* field, Unit unit);
    void showMessage(std::string_view message);
    void hideMessage();
    void refuse(std::size_t index, const CalcStop& stop);
    void clearRefusal();

    std::vector<FieldEdit*> m_fields;
    MaterialBox* m_material = nullptr;
    QLabel* m_message = nullptr;
    std::optional<std::size_t> m_refused; // the field a stop refused, red until recomputed
};

} // namespace helmaro
