#pragma once

// What the tension and the compression window share: the identification row, the input and
// result groups laid out from row tables, the message label, the buttons, the material change,
// the focus rules, and applying a check outcome's colours and message rule by rule.

#include "CalcStop.h"
#include "DesignRule.h"
#include "Quantity.h"
#include "app/FieldEdit.h"

#include <QLabel>
#include <QWidget>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

class QGroupBox;
class QPushButton;

namespace helmaro {

class MaterialBox;

// An input row: its field's top in the group, the field, its initial text, how many
// characters the user may type (0: any), the hint after the unit, and whether the row shows
// its caption (the second hook length row does not).
struct InputRow
{
    int top;
    const char* field;
    std::string_view initial;
    int typedLimit;
    const char* hint;
    bool captioned = true;
};

// A result row: its field's top in the group, the field, and the unit or hint after it.
struct ResultRow
{
    int top;
    const char* field;
    const char* unit;
};

class CalcWindow : public QWidget
{
    Q_OBJECT

public:
    FieldEdit* field(std::string_view name) const;
    QString fieldText(std::string_view name) const;
    MaterialBox* materialBox() const { return m_cbxMatl; }
    QLabel* messageLabel() const { return m_label55; }

    // Handlers the windows share, named as in the designs.
    void cbxMatlChange();
    void btnMainClick();
    void btnCloseClick();
    void FormShow();
    void FormActivate();

signals:
    // "終了": the main window is to close, which ends the program.
    void quitRequested();
    // "ﾌｧｲﾙ,印刷": the data sheet window is to be shown.
    void dataSheetRequested();

protected:
    CalcWindow(const QString& caption, int width, int height);

    QGroupBox* addGroup(const QString& title, const QRect& geometry, const char* name);
    // The material box and the shear modulus field, rows 24 and 56 of the input group.
    void addMaterialRows(QGroupBox* inputs);
    void addInputRows(QGroupBox* inputs, std::span<const InputRow> rows,
                      std::span<const Quantity> quantities);
    void addResultRows(QGroupBox* results, std::span<const ResultRow> rows,
                       std::span<const Quantity> quantities);
    void addMessageLabel(QGroupBox* results, const QRect& geometry);
    // The two lowered panels with "ﾌｧｲﾙ,印刷", "戻る" and "終了", at the window's bottom.
    void addButtons(int top);
    // The keyboard's tab order, in this sequence.
    void setTabChain(std::initializer_list<QWidget*> widgets);

    // Writes a reached result's display text into its field.
    template <class Result, std::size_t N>
    void showResult(const std::array<Quantity, N>& quantities, const ResultText<Result>& reached)
    {
        field(quantities[static_cast<std::size_t>(reached.result)].field)
            ->setFieldText(QString::fromStdString(reached.text));
    }
    // An overflow ends the handler through the general error report, after what was reached.
    static void reportOverflow(const std::optional<CalcStop>& stop);

    // Colours and message as the design rules say: each rule that passed, in table order,
    // turns its fields black and hides the message; the broken one shows its message and
    // turns its fields red. Fields of later rules keep their colour.
    template <class Values, class Check, std::size_t N>
    void applyCheck(const std::array<DesignRule<Values, Check>, N>& rules, Check check)
    {
        for (const auto& rule : rules) {
            if (rule.check == check) {
                showBrokenRule(rule.message, rule.redWhenBroken);
                return;
            }
            showPassedRule(rule.blackWhenPassed);
        }
    }

    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showBrokenRule(std::string_view message, const FieldList& fields);
    void showPassedRule(const FieldList& fields);

    MaterialBox* m_cbxMatl = nullptr;
    QLabel* m_label55 = nullptr;
};

} // namespace helmaro
