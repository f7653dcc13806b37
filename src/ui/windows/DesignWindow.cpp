/*
 * Runs the search for springs that meet a requirement and hands the chosen one on as texts for a
 * calculation window. The form supplies the requirement; search picks the tension or compression
 * design, and searchWith keeps the requirement together with its report in m_found, which the
 * table, the status line and the opening of a spring then work from. m_found is empty until a
 * search succeeds and again after the kind of spring changes. Reordering and a change of units
 * work on the kept report without a new search. Opening a spring emits a signal for its kind and
 * touches no calculation window itself.
 */
#include "ui/windows/DesignWindow.h"

#include "core/design/DesignRanking.h"
#include "core/report/CheckSentences.h"
#include "ui/widgets/ErrorReport.h"
#include "ui/widgets/FieldEdit.h"
#include "ui/widgets/FormBuilder.h"
#include "ui/widgets/UnitSetting.h"
#include "ui/windows/CandidateTableModel.h"
#include "ui/windows/DesignRequirementForm.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <type_traits>

namespace helmaro {

namespace {

const QColor kProblem(255, 0, 0);

} // namespace

DesignWindow::DesignWindow() : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("frmDesign"));
    setWindowTitle(tr("ばね設計（条件から探す）"));

    m_form = new DesignRequirementForm(this);
    m_search = new QPushButton(tr("計算"), this);
    m_search->setObjectName(QStringLiteral("btnDesignCalc"));
    pressOnEnter(m_search);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lblDesignStatus"));
    m_status->setWordWrap(true);

    m_model = new CandidateTableModel(this);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("grdDesign"));
    m_table->setModel(m_model);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setAlternatingRowColors(true);
    m_table->setTabKeyNavigation(false); // Tab leaves the table, as in every other window
    m_table->verticalHeader()->setDefaultSectionSize(20);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setMinimumSectionSize(44);
    // A click on a column's head sorts by it; until then the rows stand in the list's order.
    m_table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // Enabling sorting makes Qt sort at once by the indicator's current section, so the indicator
    // has to be cleared before this line.
    m_table->setSortingEnabled(true);

    m_open = new QPushButton(tr("開く"), this);
    m_open->setObjectName(QStringLiteral("btnDesignOpen"));
    m_open->setEnabled(false);
    pressOnEnter(m_open);
    auto* close = new QPushButton(tr("閉じる"), this);
    close->setObjectName(QStringLiteral("btnDesignClose"));
    pressOnEnter(close);

    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(m_search);
    searchRow->addWidget(m_status, 1);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    buttonRow->addWidget(m_open);
    buttonRow->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(m_form);
    layout->addLayout(searchRow);
    layout->addWidget(m_table, 1);
    layout->addLayout(buttonRow);
    resize(968, 640);

    // Starts at the form's last control, which joins this chain to the one the form has already
    // made for itself.
    setTabChain({m_form->lastInTabOrder(), m_search, m_table, m_open, close});

    connect(m_form, &DesignRequirementForm::changed, this, &DesignWindow::requirementChanged);
    connect(m_form, &DesignRequirementForm::submitted, this, &DesignWindow::search);
    // The other kind's springs answer nothing asked of this one.
    connect(m_form, &DesignRequirementForm::kindChanged, this, &DesignWindow::forgetFound);
    connect(m_form, &DesignRequirementForm::orderChanged, this, &DesignWindow::reorderFound);
    // The loads typed and the springs listed follow the unit system chosen, at once.
    connect(&UnitSetting::instance(), &UnitSetting::changed, this, [this](UnitSystem units) {
        // The form changes first, so its loads and the relisted springs end in the same system.
        // Nothing is searched: the kept report is only listed in the new units.
        m_form->setUnits(units);
        std::visit(
            [&](const auto& found) {
                // The empty state has no report, so this branch must be dropped at compile time
                // for it.
                if constexpr (!std::is_same_v<std::decay_t<decltype(found)>, std::monostate>) {
                    m_model->list(found.report, units);
                }
            },
            m_found);
    });
    connect(m_search, &QPushButton::clicked, this, &DesignWindow::search);
    connect(m_open, &QPushButton::clicked, this, &DesignWindow::openCandidate);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(m_table, &QTableView::activated, this, &DesignWindow::openCandidate);
    // The selection model exists only once the table has its model, so this connection has to come
    // after setModel.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { m_open->setEnabled(selectedRow() >= 0); });
    // Sets the first prompt and the empty state through the same path as a change of kind; it
    // needs the model, the status label and the Open button made above.
    forgetFound();
}

void DesignWindow::forgetFound()
{
    m_found = std::monostate();
    m_model->clear();
    // Disabled directly, because Qt does not emit selectionChanged when a model is reset.
    m_open->setEnabled(false);
    showStatus(tr("条件を入れて「計算」を押すと、満たすばねを探します。"), false);
}

void DesignWindow::requirementChanged()
{
    // The springs stay listed and can still be opened, since they are kept with the requirement
    // they were found for. With nothing found the status stays as it is, so the message of a
    // failed first search is not overwritten by typing.
    if (!std::holds_alternative<std::monostate>(m_found)) {
        showStatus(tr("条件が変わりました。「計算」を押すと探し直します。（表のばねは前の条件のものです）"),
                   false);
    }
}

namespace {

// What a compression spring's solid height and shortest working length were judged by.
QString assumptionsOf(const TensionRequirement&)
{
    return {};
}

// The overload is chosen by the requirement's type, which lets the shared templates call one name
// for both kinds; the tension one adds no text to the status.
QString assumptionsOf(const CompressionRequirement& requirement)
{
    return toQString(solidAssumptionSentence(requirement.ends));
}

} // namespace

void DesignWindow::reorderFound()
{
    const DesignOrder order = m_form->order();
    std::visit(
        [&](auto& found) {
            if constexpr (!std::is_same_v<std::decay_t<decltype(found)>, std::monostate>) {
                // Only the report is put in the new order. The requirement keeps the order
                // searched with, and showFound compares the two.
                reorder(found.report, order);
                // A column sort picked by the user is dropped, so that the rows show the order
                // just chosen.
                m_table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
                m_model->list(found.report, m_form->units());
                showFound(found.report, found.requirement.order, assumptionsOf(found.requirement));
            }
        },
        m_found);
}

void DesignWindow::showStatus(const QString& text, bool problem)
{
    m_status->setText(text);
    QPalette palette = m_status->palette();
    // The label's palette may still hold the red of an earlier problem, so the plain case takes
    // its colour from the Text role, which is not altered here.
    palette.setColor(QPalette::WindowText, problem ? kProblem : palette.color(QPalette::Text));
    m_status->setPalette(palette);
}

void DesignWindow::search()
{
    ErrorReport::runGuarded([this] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Override cursors are stacked, so each one set needs one restore. The destructor does it
        // on every way out, an exception included.
        struct RestoreCursor
        {
            ~RestoreCursor() { QApplication::restoreOverrideCursor(); }
        } restore;
        if (m_form->tensionChosen()) {
            searchWith<TensionSearch>(m_form->tensionRequirement(), designTension);
        } else {
            searchWith<CompressionSearch>(m_form->compressionRequirement(), designCompression);
        }
    });
}

template <class Found, class Requirement, class Design>
void DesignWindow::searchWith(Requirement requirement, Design design)
{
    // On failure m_found is left untouched: springs from an earlier search stay listed and can be
    // opened while the status names the problem and the focus goes to its field.
    auto report = design(requirement);
    if (!report) {
        showStatus(toQString(report.error().message.shown()), true);
        m_form->focusProblem(report.error().field);
        return;
    }
    m_found = Found{std::move(requirement), std::move(report.value())};
    // Read back from m_found, as the local requirement and report have been moved from. The
    // reference holds until m_found is next assigned.
    const Found& found = std::get<Found>(m_found);
    m_table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    m_model->list(found.report, m_form->units());
    showFound(found.report, found.requirement.order, assumptionsOf(found.requirement));
}

template <class Result>
void DesignWindow::showFound(const DesignReport<Result>& report, DesignOrder searched, const QString& assumed)
{
    if (report.candidates.empty()) {
        showStatus(DesignWindow::tr("条件を満たすばねはありません。最も多くのばねを外した条件: ") +
                       toQString(designReason(report)),
                   true);
        m_open->setEnabled(false);
        return;
    }
    const QString order = toQString(translate("DesignOrder", designOrderInfo(report.order).caption));
    // Each case is one sentence, so that a language may order it as it needs.
    QString found;
    // With 300 springs found and 100 listed, the first case applies if the list was reordered
    // since the search and the second if it was not; with 100 found and 100 listed, the last one
    // applies.
    const std::size_t shown = report.candidates.size();
    if (report.found > shown && report.order != searched) {
        // Only the springs listed were put in the new order: say which were listed.
        const QString first = toQString(translate("DesignOrder", designOrderInfo(searched).caption));
        // Each arg fills the lowest-numbered marker left, so the calls must follow %1 to %4 even
        // where a translation moves the markers about.
        found =
            DesignWindow::tr(
                "条件を満たすばね %1 件（%2に選んだ %3 件を%4に表示）。選んで「開く」で計算画面に移します。")
                .arg(report.found)
                .arg(first)
                .arg(shown)
                .arg(order);
    } else if (report.found > shown) {
        found = DesignWindow::tr(
                    "条件を満たすばね %1 件（%2に %3 件を表示）。選んで「開く」で計算画面に移します。")
                    .arg(report.found)
                    .arg(order)
                    .arg(shown);
    } else {
        found = DesignWindow::tr("条件を満たすばね %1 件（%2）。選んで「開く」で計算画面に移します。")
                    .arg(report.found)
                    .arg(order);
    }
    showStatus(found + assumed, false);
    // Selecting the first row also enables Open, through the selectionChanged connection.
    m_table->selectRow(0);
}

int DesignWindow::selectedRow() const
{
    // Single selection of whole rows gives at most one entry here; -1 stands for none.
    const QModelIndexList rows = m_table->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

void DesignWindow::openCandidate()
{
    const int row = selectedRow();
    if (row < 0) {
        return;
    }
    ErrorReport::runGuarded([&] {
        // The table's row is turned into a place in the report, since sorting by a column can make
        // the two differ. For example, the top row after a sort need not be candidate 0.
        const std::size_t at = m_model->candidateAt(row);
        if (const auto* tension = std::get_if<TensionSearch>(&m_found)) {
            openTension(*tension, tension->report.candidates.at(at));
        } else if (const auto* compression = std::get_if<CompressionSearch>(&m_found)) {
            openCompression(*compression, compression->report.candidates.at(at));
        }
    });
}

// The spring as its calculation window's texts: the material, the shear modulus, the hook
// choice and the requirement's lengths, and the dimensions the search found.
void DesignWindow::openTension(const TensionSearch& found, const Candidate<TensionResult>& candidate)
{
    using F = TensionField;
    // Taken from the kept requirement and not from the form, whose texts may have changed since
    // the search. Only the grade is read from the form at the moment of opening.
    const TensionRequirement& r = found.requirement;
    TensionTexts spring;
    spring.hook = r.hooks; // the direction stays as the window has it
    spring.fields.set(F::Material, r.space.material);
    spring.fields.set(F::ShearModulus, r.space.G);
    // The hook lengths are passed on for U hooks only; with round hooks both fields stay unset.
    if (r.hooks == HookKind::U) {
        spring.fields.set(F::U1, r.U1);
        spring.fields.set(F::U2, r.U2);
    }
    spring.fields.set(F::d, candidate.d);
    spring.fields.set(F::D2, candidate.D2);
    spring.fields.set(F::Na, candidate.Na);
    spring.fields.set(F::x1, r.x1);
    spring.fields.set(F::x2, r.x2);
    emit tensionSpringChosen(spring, m_form->grade());
}

void DesignWindow::openCompression(const CompressionSearch& found,
                                   const Candidate<CompressionResult>& candidate)
{
    using F = CompressionField;
    const CompressionRequirement& r = found.requirement;
    CompressionTexts spring;
    spring.fields.set(F::Material, r.space.material);
    spring.fields.set(F::ShearModulus, r.space.G);
    spring.fields.set(F::d, candidate.d);
    spring.fields.set(F::D2, candidate.D2);
    spring.fields.set(F::Na, candidate.Na);
    spring.fields.set(F::Nt, r.Nt);
    // The free length comes from the candidate, while Nt and x1 are the requirement's own.
    spring.fields.set(F::x0, candidate.x0);
    spring.fields.set(F::x1, r.x1);
    // The requirement's xs travels beside the spring as a separate text, not as one of its fields.
    emit compressionSpringChosen(spring, toQString(r.xs), m_form->grade());
}

} // namespace helmaro
