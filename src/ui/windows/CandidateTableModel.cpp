/*
 * Turns a design report into rows of display text and lets a view sort them by number. Listing
 * rebuilds the heads, captions, rows and ranks together inside a model reset; heads and captions
 * run parallel by column, rows and ranks by row. Sorting reorders rows and ranks as one, so a row
 * can still be traced to its place in the report afterwards. The cells hold text only, and a sort
 * parses the numbers back out of them.
 */
#include "ui/windows/CandidateTableModel.h"

#include "core/calc/NumberText.h"
#include "core/design/DesignParameters.h"
#include "ui/widgets/FormBuilder.h"

#include <algorithm>
#include <numeric>

namespace helmaro {

// Builds the columns first and then fills each row in the same order, so a column added to one
// part needs its counterpart in the other. The quantities are indexed by the value of the result
// enum and must stand in that enum's order.
template <class Result, std::size_t N>
void CandidateTableModel::listReport(const DesignReport<Result>& report,
                                     const std::array<Quantity, N>& quantities, bool freeLength,
                                     UnitSystem units)
{
    beginResetModel();
    m_heads.clear();
    m_captions.clear();
    // Each column of a quantity headed by its symbol over its unit, its caption the head's tip.
    const auto addQuantity = [this, units](const Quantity& quantity) {
        const ColumnHead head = columnHead(quantity, units);
        m_heads << toQString(head.head) + QLatin1Char('\n') + toQString(head.unit);
        m_captions << toQString(translate("Quantity", quantity.caption));
    };
    // The sizes as the windows name them, alike in both kinds.
    for (const TensionInput size : {TensionInput::d, TensionInput::D2, TensionInput::Na}) {
        addQuantity(quantityOf(size));
    }
    if (freeLength) {
        addQuantity(quantityOf(CompressionInput::x0));
    }
    // The number of columns so far is where the results begin: 3 for tension, 4 for compression
    // with its free length. A result of enum value 2 therefore lands in column 5 or 6.
    const auto firstResult = static_cast<std::size_t>(m_heads.size());
    for (const Quantity& quantity : quantities) {
        addQuantity(quantity);
    }
    // The first candidate decides for the whole table whether the column exists; an empty report
    // has none.
    const bool secondPoint = !report.candidates.empty() && !report.candidates.front().secondLoad.empty();
    if (secondPoint) {
        addQuantity(designquantity::kSecondLoad);
    }
    m_heads << tr("誤差\n%") << tr("質量\ng");
    m_captions << tr("荷重の誤差: 求めた荷重との差の最大") << tr("線の質量（フック・座巻を含むおよその値）");

    m_rows.clear();
    m_ranks.clear();
    for (const Candidate<Result>& candidate : report.candidates) {
        m_ranks.push_back(m_ranks.size());
        QStringList row;
        for (const std::string* input : {&candidate.d, &candidate.D2, &candidate.Na}) {
            row << toQString(*input);
        }
        if (freeLength) {
            row << toQString(candidate.x0);
        }
        // Reserves an empty cell for each result before any is written, so a result that a
        // candidate lacks leaves a gap instead of shifting the columns after it.
        for (std::size_t i = 0; i < N; ++i) {
            row << QString();
        }
        // The figure comes without its unit, which the column head already shows.
        const auto inUnits = [&](const Quantity& quantity, const std::string& text) {
            return toQString(figureText(units, quantity.unit, text, FigureForm::Alone));
        };
        for (const auto& reached : candidate.results) {
            row[static_cast<qsizetype>(firstResult + static_cast<std::size_t>(reached.result))] =
                inUnits(quantities[static_cast<std::size_t>(reached.result)], reached.text);
        }
        if (secondPoint) {
            row << inUnits(designquantity::kSecondLoad, candidate.secondLoad);
        }
        row << toQString(loadErrorText(candidate.loadError)) << toQString(shownMass(report, candidate));
        m_rows.push_back(row);
    }
    endResetModel();
}

void CandidateTableModel::list(const DesignReport<TensionResult>& report, UnitSystem units)
{
    listReport(report, kTensionResultQuantities, false, units);
}

void CandidateTableModel::list(const DesignReport<CompressionResult>& report, UnitSystem units)
{
    listReport(report, kCompressionResultQuantities, true, units);
}

void CandidateTableModel::clear()
{
    beginResetModel();
    m_heads.clear();
    m_captions.clear();
    m_rows.clear();
    m_ranks.clear();
    endResetModel();
}

// Sorts a list of row numbers and moves the rows afterwards, so the comparisons read the table
// while it is still in its old order.
void CandidateTableModel::sort(int column, Qt::SortOrder order)
{
    std::vector<std::size_t> rows(m_rows.size());
    std::iota(rows.begin(), rows.end(), std::size_t{0});
    const auto valueAt = [&](std::size_t row) {
        return parseNumberText(m_rows[row].value(column).toStdString());
    };
    std::stable_sort(rows.begin(), rows.end(), [&](std::size_t a, std::size_t b) {
        // A column outside the table restores the report's order, whichever sort order was asked
        // for.
        if (column < 0 || column >= columnCount()) {
            return m_ranks[a] < m_ranks[b];
        }
        const std::optional<Extended> x = valueAt(a);
        const std::optional<Extended> y = valueAt(b);
        // Decided before the sort order is looked at, so cells without a number come last in
        // descending order too.
        if (!x || !y) {
            return x.has_value() && !y.has_value();
        }
        if (*x != *y) {
            return order == Qt::AscendingOrder ? *x < *y : *x > *y;
        }
        // Equal values go by ascending rank in both directions.
        return m_ranks[a] < m_ranks[b];
    });
    // Views must hear of the change before any row moves, and the persistent indexes are collected
    // while they still point at the old rows. This lets a selection follow its springs.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    std::vector<QStringList> sortedRows;
    std::vector<std::size_t> sortedRanks;
    std::vector<int> newPlace(m_rows.size());
    for (std::size_t place = 0; place < rows.size(); ++place) {
        sortedRows.push_back(std::move(m_rows[rows[place]]));
        sortedRanks.push_back(m_ranks[rows[place]]);
        // Inverts the sorted list, from old row to new place: with rows 2, 0, 1 the new places are
        // 1, 2, 0, so what was row 0 is now row 1.
        newPlace[rows[place]] = static_cast<int>(place);
    }
    m_rows = std::move(sortedRows);
    m_ranks = std::move(sortedRanks);
    QModelIndexList after;
    for (const QModelIndex& index : before) {
        after << this->index(newPlace[static_cast<std::size_t>(index.row())], index.column());
    }
    // The indexes have to be remapped before layoutChanged tells the views to use them again.
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int CandidateTableModel::rowCount(const QModelIndex& parent) const
{
    // A table has no child rows, so a valid parent gets 0.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int CandidateTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_heads.size());
}

QVariant CandidateTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return m_rows[static_cast<std::size_t>(index.row())].value(index.column());
    }
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    }
    return {};
}

QVariant CandidateTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical) {
        // The rank in the list's order, which a row keeps when sorted by a column.
        return role == Qt::DisplayRole && section >= 0 && section < rowCount()
                   ? QVariant(static_cast<qulonglong>(m_ranks[static_cast<std::size_t>(section)] + 1))
                   : QVariant();
    }
    if (section < 0 || section >= columnCount()) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return m_heads[section];
    }
    if (role == Qt::ToolTipRole) {
        return m_captions[section];
    }
    return {};
}

} // namespace helmaro
