#pragma once

// The springs a design search listed, as a table: the inputs found, every result the
// calculation window shows in its order, the load at a second working point where one was
// asked for, the load error and the mass. Each head is the symbol over the unit, its caption
// on hover; cells are the listed texts, right-aligned like the calculation windows' fields.
// A click on a head sorts the rows by that column's values; each row keeps its rank in the
// list's order beside it.

#include "core/design/DesignCandidate.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

namespace helmaro {

class CandidateTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    // Loads, rates and stresses in the units given.
    void list(const DesignReport<TensionResult>& report, UnitSystem units = UnitSystem::Kgf);
    void list(const DesignReport<CompressionResult>& report, UnitSystem units = UnitSystem::Kgf);
    void clear();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // By the column's numbers, an empty cell last; ties keep their rank order. A column below 0
    // is the list's own order.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // The place in the report's list of the spring shown in a row.
    std::size_t candidateAt(int row) const { return m_ranks.at(static_cast<std::size_t>(row)); }

private:
    template <class Result, std::size_t N>
    void listReport(const DesignReport<Result>& report, const std::array<Quantity, N>& quantities,
                    bool freeLength, UnitSystem units);

    QStringList m_heads;    // "symbol\nunit"
    QStringList m_captions; // on hover
    std::vector<QStringList> m_rows;
    std::vector<std::size_t> m_ranks; // each row's place in the report's list
};

} // namespace helmaro
