#pragma once

// The design window: the user states the requirement (DesignRequirementForm) and gets the
// springs of standard wire that meet it (core/design/SpringDesign.h), in the order chosen, in a
// table (CandidateTableModel). "開く" hands the chosen spring on as a value (springChosen); the
// calculation window loads it, which recomputes it as if typed. This window touches no other
// window.

#include "core/calc/SpringTexts.h"
#include "core/design/SpringDesign.h"

#include <QWidget>
#include <variant>

class QLabel;
class QPushButton;
class QTableView;

namespace helmaro {

class CandidateTableModel;
class DesignRequirementForm;

class DesignWindow : public QWidget
{
    Q_OBJECT

public:
    DesignWindow();

    DesignRequirementForm* form() const { return m_form; }
    QPushButton* searchButton() const { return m_search; }
    QPushButton* openButton() const { return m_open; }
    QLabel* statusLabel() const { return m_status; }
    QTableView* candidateTable() const { return m_table; }

    // "計算": searches with the requirement as it stands and lists what it found.
    void search();
    // "開く": the selected spring, with the requirement it was found for, to its calculation
    // window.
    void openCandidate();

signals:
    // With the tolerance grade chosen, which the kind's checks window takes.
    void tensionSpringChosen(const helmaro::TensionTexts& spring, helmaro::ToleranceGrade grade);
    // With the requirement's second working length xs, empty for none.
    void compressionSpringChosen(const helmaro::CompressionTexts& spring, const QString& secondLength,
                                 helmaro::ToleranceGrade grade);

private:
    struct TensionSearch
    {
        TensionRequirement requirement; // with the order searched in
        DesignReport<TensionResult> report;
    };
    struct CompressionSearch
    {
        CompressionRequirement requirement;
        DesignReport<CompressionResult> report;
    };

    void requirementChanged();
    void reorderFound();
    void forgetFound();
    void showStatus(const QString& text, bool problem);
    template <class Found, class Requirement, class Design>
    void searchWith(Requirement requirement, Design design);
    template <class Result>
    // `assumed`: what the search assumed beyond the requirement, said after the count.
    void showFound(const DesignReport<Result>& report, DesignOrder searched, const QString& assumed);
    int selectedRow() const;
    void openTension(const TensionSearch& found, const Candidate<TensionResult>& candidate);
    void openCompression(const CompressionSearch& found, const Candidate<CompressionResult>& candidate);

    DesignRequirementForm* m_form = nullptr;
    QPushButton* m_search = nullptr;
    QPushButton* m_open = nullptr;
    QLabel* m_status = nullptr;
    QTableView* m_table = nullptr;
    CandidateTableModel* m_model = nullptr;
    // The last search: what was asked and what was found, which the table lists.
    std::variant<std::monostate, TensionSearch, CompressionSearch> m_found;
};

} // namespace helmaro
