#include "ui/windows/CandidateTableModel.h"

#include "ui/widgets/FormBuilder.h"

namespace helmaro {

template <class Result, std::size_t N>
void CandidateTableModel::listReport(const DesignReport<Result>& report,
                                     const std::array<Quantity, N>& quantities, bool freeLength)
{
    beginResetModel();
    m_heads = {QStringLiteral("d\nmm"), QStringLiteral("D2\nmm"), tr("Na\n巻")};
    m_captions = {tr("線径"), tr("コイル外径"), tr("有効巻数")};
    if (freeLength) {
        m_heads << QStringLiteral("x0\nmm");
        m_captions << tr("自然長");
    }
    const auto firstResult = static_cast<std::size_t>(m_heads.size());
    for (const Quantity& quantity : quantities) {
        const QString caption = toQString(translate("Quantity", quantity.caption));
        m_heads << (quantity.symbol.empty() ? caption : toQString(quantity.symbol)) + QLatin1Char('\n') +
                       toQString(translate("Quantity", quantity.unit));
        m_captions << caption;
    }
    const bool secondPoint = !report.candidates.empty() && !report.candidates.front().secondLoad.empty();
    if (secondPoint) {
        m_heads << QStringLiteral("P2\nkgf");
        m_captions << tr("第2の作動点 x2 での荷重");
    }
    m_heads << tr("誤差\n%") << tr("質量\ng");
    m_captions << tr("荷重の誤差: 求めた荷重との差の最大") << tr("線の質量（フック・座巻を含むおよその値）");

    m_rows.clear();
    for (const Candidate<Result>& candidate : report.candidates) {
        QStringList row;
        for (const std::string* input : {&candidate.d, &candidate.D2, &candidate.Na}) {
            row << toQString(*input);
        }
        if (freeLength) {
            row << toQString(candidate.x0);
        }
        for (std::size_t i = 0; i < N; ++i) {
            row << QString();
        }
        for (const auto& reached : candidate.results) {
            row[static_cast<qsizetype>(firstResult + static_cast<std::size_t>(reached.result))] =
                toQString(reached.text);
        }
        if (secondPoint) {
            row << toQString(candidate.secondLoad);
        }
        row << toQString(loadErrorText(candidate.loadError)) << toQString(massText(candidate.mass));
        m_rows.push_back(row);
    }
    endResetModel();
}

void CandidateTableModel::list(const DesignReport<TensionResult>& report)
{
    listReport(report, kTensionResultQuantities, false);
}

void CandidateTableModel::list(const DesignReport<CompressionResult>& report)
{
    listReport(report, kCompressionResultQuantities, true);
}

void CandidateTableModel::clear()
{
    beginResetModel();
    m_heads.clear();
    m_captions.clear();
    m_rows.clear();
    endResetModel();
}

int CandidateTableModel::rowCount(const QModelIndex& parent) const
{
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
        return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant(); // the rank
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
