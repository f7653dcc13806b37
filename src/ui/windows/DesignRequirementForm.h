#pragma once

// The design window's requirement: the kind of spring, the material, the loads, lengths and
// space, the limits on the spring itself and the order of the list, laid out at fixed positions
// like the calculation windows. Each field is placed here by its parameter; what it is called,
// its symbol, unit, first text and hint are the parameter's (DesignParameters.h). It reads as the
// requirement the search takes and names its fields by the requirement they state, so a problem
// the search reports can take the focus to its field.

#include "core/design/DesignParameters.h"

#include <QWidget>
#include <array>
#include <span>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;

namespace helmaro {

class FieldEdit;
class MaterialBox;

class DesignRequirementForm : public QWidget
{
    Q_OBJECT

public:
    // A field's place in the form (DesignRequirementForm.cpp).
    struct Placement;

    explicit DesignRequirementForm(QWidget* parent);

    // The field that states a requirement for the kind chosen: x2 and P2 are a tension
    // spring's loaded length and load, or a compression spring's second working point.
    FieldEdit* field(RequirementField requirement) const;
    // The same for one kind, whether shown or not.
    FieldEdit* field(RequirementField requirement, bool tension) const;

    MaterialBox* materialBox() const { return m_material; }
    QRadioButton* tensionButton() const { return m_tension; }
    QRadioButton* compressionButton() const { return m_compression; }
    QCheckBox* hookCheckBox() const { return m_roundHooks; }
    QComboBox* orderBox() const { return m_order; }
    QComboBox* coilStepBox() const { return m_coilStep; }
    // The last of the form's controls in the keyboard's order.
    QWidget* lastInTabOrder() const;

    bool tensionChosen() const;
    TensionRequirement tensionRequirement() const;
    CompressionRequirement compressionRequirement() const;
    DesignOrder order() const;

    // The field of a requirement the search could not take: focused, its text selected.
    void focusProblem(RequirementField requirement);
    // The unit system the loads are typed in; a change converts the loads typed.
    void setUnits(UnitSystem units);
    UnitSystem units() const { return m_units; }
    // The tolerance grade a spring opened from the list is to be made to.
    ToleranceGrade grade() const;
    QComboBox* gradeBox() const { return m_grade; }

signals:
    void changed();      // a text or a choice of the requirement
    void kindChanged();  // the other kind of spring
    void orderChanged(); // the order of the list
    void submitted();    // Enter in a field

private:
    // A caption that names its field as the kind chosen calls it.
    struct KindCaption
    {
        QLabel* label;
        const DesignParameter* parameter;
        int right; // where it ends at the latest
    };

    void addFields(QWidget* group, std::span<const Placement> placements);
    void addLimitsGroup();
    void chainTabs();
    void showKind();
    RequirementTexts texts() const;

    // Each kind's fields by requirement; a field both kinds ask for is in both.
    std::array<std::array<FieldEdit*, kRequirementFieldCount>, 2> m_fields{};
    std::vector<QWidget*> m_tensionOnly; // with their labels
    std::vector<QWidget*> m_compressionOnly;
    std::vector<KindCaption> m_kindCaptions;
    UnitSystem m_units = UnitSystem::Kgf;
    QComboBox* m_grade = nullptr;
    std::vector<FieldEdit*> m_loadFields;
    std::vector<QLabel*> m_loadUnits;
    MaterialBox* m_material = nullptr;
    QRadioButton* m_tension = nullptr;
    QRadioButton* m_compression = nullptr;
    QCheckBox* m_roundHooks = nullptr;
    QComboBox* m_coilStep = nullptr;
    QComboBox* m_order = nullptr;
};

} // namespace helmaro
