#pragma once

// The engineering checks of one kind of spring (core/checks/EngineeringChecks.h), following its
// calculation window live: the settings the checks assume at the top, remembered between runs;
// below, each check with its value, unit and verdict (a failing one in red, its source on
// hover) and the force–deflection chart. The window reads the spring through a function, so
// it touches no other window.

#include "core/checks/EngineeringChecks.h"
#include "core/sheet/SpringKind.h"
#include "ui/widgets/ForceChart.h"

#include <QWidget>
#include <functional>
#include <optional>
#include <string>

class QComboBox;
class QLabel;
class QTableWidget;

namespace helmaro {

class FieldEdit;
struct StoredCheckSettings;

// What the checks start from: the recomputation's stored values (none when it stopped), the
// hook kind of a tension spring and the material's name.
struct CheckedSpring
{
    std::optional<TensionValues> tension;
    std::optional<CompressionValues> compression;
    HookKind hooks = HookKind::Round;
    std::string material;
};

class ChecksWindow : public QWidget
{
    Q_OBJECT

public:
    ChecksWindow(SpringKind kind, std::function<CheckedSpring()> spring);

    // Reads the spring again and shows its checks and chart.
    void refresh();

    CheckSettings settings() const;
    WireData wireData() const;

    QComboBox* endConditionBox() const { return m_ends; }
    QComboBox* endFormBox() const { return m_endForm; }
    QComboBox* coilingBox() const { return m_coiling; }
    QComboBox* loadingBox() const { return m_loading; }
    FieldEdit* frequencyField() const { return m_frequency; }
    FieldEdit* hookRadiusField() const { return m_hookRadius; }
    FieldEdit* loopRadiusField() const { return m_loopRadius; }
    FieldEdit* modulusField() const { return m_modulus; }
    FieldEdit* densityField() const { return m_density; }
    QTableWidget* checkTable() const { return m_table; }
    ForceChart* chart() const { return m_chart; }

private:
    void addSettings(QWidget* group);
    void settingsChanged();
    StoredCheckSettings stored() const;
    void remember() const;
    void recall();
    void showChecks(const std::vector<CheckResult>& results);
    static ForceDiagram diagramOf(const CheckedSpring& spring, const std::vector<CheckResult>& results);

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
    FieldEdit* m_modulus = nullptr;
    FieldEdit* m_density = nullptr;
    QTableWidget* m_table = nullptr;
    ForceChart* m_chart = nullptr;
};

} // namespace helmaro
