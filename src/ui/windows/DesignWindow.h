#pragma once

// The design window: the user states the loads, the lengths and the space, and gets the
// springs of standard wire that meet them (core/design/SpringDesign.h), best first. "開く"
// hands the chosen spring on as a value (springChosen); the calculation window loads it, which
// recomputes it as if typed. This window touches no other window.

#include "core/calc/SpringTexts.h"
#include "core/design/SpringDesign.h"

#include <QWidget>
#include <array>
#include <variant>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace helmaro {

class FieldEdit;
class MaterialBox;

class DesignWindow : public QWidget
{
    Q_OBJECT

public:
    // The requirement fields, in the keyboard's order.
    enum class Requirement
    {
        ShearModulus,
        OdMax,
        IdMin,
        Tolerance,
        x1,
        P1,
        x2,
        P2,
        U1,
        U2,
        x0Min,
        x0Max,
        Nt,
        Count,
    };

    DesignWindow();

    FieldEdit* field(Requirement requirement) const
    {
        return m_fields[static_cast<std::size_t>(requirement)];
    }
    MaterialBox* materialBox() const { return m_material; }
    QRadioButton* tensionButton() const { return m_tension; }
    QRadioButton* compressionButton() const { return m_compression; }
    QCheckBox* hookCheckBox() const { return m_roundHooks; }
    QPushButton* searchButton() const { return m_search; }
    QPushButton* openButton() const { return m_open; }
    QLabel* statusLabel() const { return m_status; }
    QTableWidget* candidateTable() const { return m_table; }

    // "計算": searches with the requirement as it stands and lists what it found.
    void search();
    // "開く": the selected spring, with the requirement it was found for, to its calculation
    // window.
    void openCandidate();

signals:
    void tensionSpringChosen(const helmaro::TensionTexts& spring);
    void compressionSpringChosen(const helmaro::CompressionTexts& spring);

private:
    struct TensionSearch
    {
        TensionRequirement requirement;
        DesignReport<TensionResult> report;
    };
    struct CompressionSearch
    {
        CompressionRequirement requirement;
        DesignReport<CompressionResult> report;
    };

    bool tensionChosen() const;
    DesignSpace space() const;
    void showKind();
    void requirementChanged();
    void forgetFound();
    void showStatus(const QString& text, bool problem);
    void showProblem(const DesignProblem& problem);
    template <class Result, std::size_t N>
    void list(const DesignReport<Result>& report, const std::array<Quantity, N>& quantities, bool freeLength);
    void openTension(const TensionSearch& found, const Candidate<TensionResult>& candidate);
    void openCompression(const CompressionSearch& found, const Candidate<CompressionResult>& candidate);

    std::array<FieldEdit*, static_cast<std::size_t>(Requirement::Count)> m_fields{};
    // The fields, labels and boxes that only the one kind asks for.
    std::vector<QWidget*> m_tensionOnly;
    std::vector<QWidget*> m_compressionOnly;
    QLabel* m_x1Caption = nullptr;
    QLabel* m_P1Caption = nullptr;
    MaterialBox* m_material = nullptr;
    QRadioButton* m_tension = nullptr;
    QRadioButton* m_compression = nullptr;
    QCheckBox* m_roundHooks = nullptr;
    QPushButton* m_search = nullptr;
    QPushButton* m_open = nullptr;
    QLabel* m_status = nullptr;
    QTableWidget* m_table = nullptr;
    // The last search: what was asked and what was found, which the table lists.
    std::variant<std::monostate, TensionSearch, CompressionSearch> m_found;
};

} // namespace helmaro
