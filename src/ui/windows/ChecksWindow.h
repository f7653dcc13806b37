#pragma once

// The engineering checks of one kind of spring (core/checks/EngineeringChecks.h), following its
// calculation window live: the settings the checks assume at the top, remembered between runs;
// below, where the calculation stopped if it did, each check with its value, unit and verdict
// (a failing one in red, its source on hover), the makers' tolerances of the grade chosen among
// the settings, and the force–deflection chart, loads and stresses in the unit system chosen. The window
// reads the spring's texts through a function, so it touches no other window, and checks them exactly as the
// calculation report does (`checkSpringSheet`): what it shows is what the report prints.

#include "core/calc/SpringTexts.h"
#include "core/checks/EngineeringChecks.h"
#include "core/report/SpringCheck.h"
#include "core/sheet/SpringKind.h"
#include "ui/widgets/ForceChart.h"

#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <variant>

class QComboBox;
class QLabel;
class QTableWidget;

namespace helmaro {

class FieldEdit;
struct StoredCheckSettings;
enum class WireFigure;

// What the checks start from: the spring's texts as its calculation window holds them.
using CheckedSpring = std::variant<TensionTexts, CompressionTexts>;

class ChecksWindow : public QWidget
{
    Q_OBJECT

public:
    ChecksWindow(SpringKind kind, std::function<CheckedSpring()> spring);

    // Reads the spring again and shows its checks and chart; while hidden, only once shown.
    void refresh();
    // A compression spring's second working length, as if typed (empty for none): the design
    // window's, for a spring found for it.
    void setSecondLength(const QString& text);
    // The tolerance grade, as if chosen (the design window's, for a spring found there).
    void setGrade(ToleranceGrade grade);

    QComboBox* endConditionBox() const { return m_ends; }
    QComboBox* endFormBox() const { return m_endForm; }
    QComboBox* coilingBox() const { return m_coiling; }
    QComboBox* loadingBox() const { return m_loading; }
    FieldEdit* frequencyField() const { return m_frequency; }
    FieldEdit* hookRadiusField() const { return m_hookRadius; }
    FieldEdit* loopRadiusField() const { return m_loopRadius; }
    FieldEdit* secondLengthField() const { return m_secondLength; }
    FieldEdit* modulusField() const { return m_modulus; }
    FieldEdit* densityField() const { return m_density; }
    QTableWidget* checkTable() const { return m_table; }
    QTableWidget* toleranceTable() const { return m_tolerances; }
    QComboBox* gradeBox() const { return m_grade; }
    ForceChart* chart() const { return m_chart; }
    QLabel* stopLabel() const { return m_stop; }
    QLabel* settingProblemsLabel() const { return m_settingProblems; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void addSettings(QWidget* group);
    void settingsChanged();
    void wireFigureChanged(WireFigure figure, const FieldEdit* field);
    StoredCheckSettings stored() const;
    void recall();
    void showMaterial(const std::string& material);
    void showSettingProblems(const SpringCheck& check);
    // What the checks assume, as the report from a data sheet of this kind assumes it.
    CheckSettings settings() const;
    void showChecks(const std::vector<CheckResult>& results, UnitSystem units);
    void showTolerances(const std::vector<ToleranceRow>& rows, UnitSystem units);

    SpringKind m_kind;
    std::function<CheckedSpring()> m_spring;
    std::string m_material; // whose E and density the fields hold
    bool m_recalling = false;
    QComboBox* m_ends = nullptr;
    QComboBox* m_endForm = nullptr;
    QComboBox* m_coiling = nullptr;
    QComboBox* m_loading = nullptr;
    FieldEdit* m_frequency = nullptr;
    FieldEdit* m_hookRadius = nullptr;
    FieldEdit* m_loopRadius = nullptr;
    FieldEdit* m_secondLength = nullptr;
    FieldEdit* m_modulus = nullptr;
    FieldEdit* m_density = nullptr;
    QLabel* m_stop = nullptr;
    QLabel* m_settingProblems = nullptr;
    struct RangedField
    {
        FieldEdit* field; // its accessible name is its caption
        SettingRange range;
    };
    std::vector<RangedField> m_rangedFields;
    QComboBox* m_grade = nullptr;
    QTableWidget* m_table = nullptr;
    QTableWidget* m_tolerances = nullptr;
    ForceChart* m_chart = nullptr;
};

} // namespace helmaro
