#include "ui/windows/DesignWindow.h"

#include "core/calc/Materials.h"
#include "ui/widgets/ErrorReport.h"
#include "ui/widgets/FieldEdit.h"
#include "ui/widgets/FormBuilder.h"
#include "ui/widgets/GroupFrame.h"
#include "ui/widgets/MaterialBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cstdio>

namespace helmaro {

namespace {

using R = DesignWindow::Requirement;

enum class Kinds
{
    Both,
    Tension,
    Compression,
};

// A requirement row: where its field stands in the requirement group, its object name, the
// caption and symbol before it, the unit after it, its first text and the kind it belongs to.
// A row without a caption continues the row on its left.
struct RequirementRow
{
    R requirement;
    QRect geometry;
    const char* objectName;
    const char* caption;
    const char* symbol;
    const char* unit;
    const char* initial;
    Kinds kinds;
};

// The left column holds what both kinds ask, the right what each asks of its own.
constexpr int kLeft = 104;
constexpr int kRight = 384;
const RequirementRow kRows[] = {
    {R::ShearModulus, {kLeft, 56, 49, 20}, "edtDesignG", "横弾性係数", "", "kgf/mm2", "", Kinds::Both},
    {R::OdMax, {kLeft, 88, 49, 20}, "edtDesignOdMax", "最大外径", "", "mm", "", Kinds::Both},
    {R::IdMin,
     {kLeft, 120, 49, 20},
     "edtDesignIdMin",
     "最小内径",
     "",
     "mm（空欄: 制限なし）",
     "",
     Kinds::Both},
    {R::Tolerance, {kLeft, 152, 49, 20}, "edtDesignTol", "荷重の許容差", "±", "%", "5", Kinds::Both},
    {R::x1, {kRight, 24, 49, 20}, "edtDesignX1", "", "x1", "mm", "", Kinds::Both},
    {R::P1, {kRight, 56, 49, 20}, "edtDesignP1", "", "P1", "kgf", "", Kinds::Both},
    {R::x2, {kRight, 88, 49, 20}, "edtDesignX2", "荷重長", "x2", "mm", "", Kinds::Tension},
    {R::P2, {kRight, 120, 49, 20}, "edtDesignP2", "荷重", "P2", "kgf", "", Kinds::Tension},
    {R::U1, {kRight, 152, 49, 20}, "edtDesignU1", "", "U1", "", "0", Kinds::Tension},
    {R::U2, {kRight + 88, 152, 49, 20}, "edtDesignU2", "", "U2", "mm", "0", Kinds::Tension},
    {R::x0Min, {kRight, 88, 49, 20}, "edtDesignX0", "自然長", "x0", "", "", Kinds::Compression},
    {R::x0Max, {kRight + 88, 88, 49, 20}, "edtDesignX0Max", "", "～", "mm", "", Kinds::Compression},
    {R::Nt, {kRight, 120, 49, 20}, "edtDesignNt", "座巻数", "Nt 各", "巻", "1", Kinds::Compression},
};

// Which field a problem of the search names, to take the focus.
R requirementShowing(RequirementField field)
{
    constexpr std::pair<RequirementField, R> kFields[] = {{RequirementField::ShearModulus, R::ShearModulus},
                                                          {RequirementField::OdMax, R::OdMax},
                                                          {RequirementField::IdMin, R::IdMin},
                                                          {RequirementField::Tolerance, R::Tolerance},
                                                          {RequirementField::x1, R::x1},
                                                          {RequirementField::P1, R::P1},
                                                          {RequirementField::x2, R::x2},
                                                          {RequirementField::P2, R::P2},
                                                          {RequirementField::U1, R::U1},
                                                          {RequirementField::U2, R::U2},
                                                          {RequirementField::x0, R::x0Min},
                                                          {RequirementField::Nt, R::Nt}};
    for (const auto& [listed, requirement] : kFields) {
        if (listed == field) {
            return requirement;
        }
    }
    return R::ShearModulus;
}

const QColor kProblem(255, 0, 0);

QTableWidgetItem* cell(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

} // namespace

DesignWindow::DesignWindow() : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("frmDesign"));
    setWindowTitle(QStringLiteral("ばね設計（条件から探す）"));

    // The requirement: fixed in size, laid out like the calculation windows.
    auto* requirement = new QWidget(this);
    requirement->setFixedSize(569, 233);

    auto* kind = new GroupFrame(QStringLiteral("ばねの種類"), requirement);
    kind->setObjectName(QStringLiteral("GroupBox1"));
    kind->setGeometry(0, 0, 569, 41);
    m_tension = new QRadioButton(QStringLiteral("引張りばね"), kind);
    m_tension->setObjectName(QStringLiteral("rbtnDesignTsp"));
    m_tension->setGeometry(16, 16, 113, 17);
    m_tension->setChecked(true);
    m_compression = new QRadioButton(QStringLiteral("圧縮ばね"), kind);
    m_compression->setObjectName(QStringLiteral("rbtnDesignCsp"));
    m_compression->setGeometry(136, 16, 113, 17);

    auto* group = new GroupFrame(QStringLiteral("条件"), requirement);
    group->setObjectName(QStringLiteral("GroupBox2"));
    group->setGeometry(0, 48, 569, 185);
    addLabel(group, 8, 32, QStringLiteral("材質"));
    m_material = new MaterialBox(group);
    m_material->setObjectName(QStringLiteral("cbxDesignMatl"));
    m_material->setGeometry(kLeft, 24, 81, 20);
    m_x1Caption = addLabel(group, 288, 32, QString());
    m_P1Caption = addLabel(group, 288, 64, QString());

    for (const RequirementRow& row : kRows) {
        auto* edit = new FieldEdit(group, row.objectName);
        edit->setGeometry(row.geometry);
        edit->setText(QString::fromUtf8(row.initial));
        closeInputMethod(edit);
        const int textTop = row.geometry.y() + 8;
        // Everything beside the field comes and goes with it.
        std::vector<QWidget*> parts;
        if (*row.caption) {
            parts.push_back(addLabel(group, row.geometry.x() - 96, textTop, QString::fromUtf8(row.caption)));
        }
        if (*row.symbol) {
            const int width = QFontMetrics(font()).horizontalAdvance(QString::fromUtf8(row.symbol));
            parts.push_back(
                addLabel(group, row.geometry.x() - 6 - width, textTop, QString::fromUtf8(row.symbol)));
        }
        if (*row.unit) {
            parts.push_back(addLabel(group, row.geometry.right() + 8, textTop, QString::fromUtf8(row.unit)));
        }
        m_fields[static_cast<std::size_t>(row.requirement)] = edit;
        connect(edit, &FieldEdit::changed, this, &DesignWindow::requirementChanged);
        connect(edit, &QLineEdit::returnPressed, this, &DesignWindow::search);
        parts.push_back(edit);
        if (row.kinds != Kinds::Both) {
            std::vector<QWidget*>& only = row.kinds == Kinds::Tension ? m_tensionOnly : m_compressionOnly;
            only.insert(only.end(), parts.begin(), parts.end());
        }
    }
    field(R::x0Max)->setToolTip(QStringLiteral("自然長を範囲で探すときの長い方（空欄: 左の長さだけ）"));
    m_roundHooks = new QCheckBox(QStringLiteral("丸フック"), group);
    m_roundHooks->setObjectName(QStringLiteral("cbxDesignHook"));
    m_roundHooks->setGeometry(288, 154, 73, 17);
    m_roundHooks->setChecked(true);
    m_tensionOnly.push_back(m_roundHooks);

    m_search = new QPushButton(QStringLiteral("計算"), this);
    m_search->setObjectName(QStringLiteral("btnDesignCalc"));
    pressOnEnter(m_search);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lblDesignStatus"));
    m_status->setWordWrap(true);

    m_table = new QTableWidget(this);
    m_table->setObjectName(QStringLiteral("grdDesign"));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setAlternatingRowColors(true);
    m_table->setTabKeyNavigation(false); // Tab leaves the table, as in every other window
    m_table->verticalHeader()->setDefaultSectionSize(20);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setMinimumSectionSize(44);

    m_open = new QPushButton(QStringLiteral("開く"), this);
    m_open->setObjectName(QStringLiteral("btnDesignOpen"));
    m_open->setEnabled(false);
    pressOnEnter(m_open);
    auto* close = new QPushButton(QStringLiteral("閉じる"), this);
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
    layout->addWidget(requirement);
    layout->addLayout(searchRow);
    layout->addWidget(m_table, 1);
    layout->addLayout(buttonRow);
    resize(960, 600);
    centreOnFirstShow(this);

    setTabOrder(m_tension, m_compression);
    QWidget* previous = m_compression;
    const auto chain = [&](QWidget* next) {
        setTabOrder(previous, next);
        previous = next;
    };
    chain(m_material);
    for (const R r : {R::ShearModulus, R::OdMax, R::IdMin, R::Tolerance, R::x1, R::P1, R::x2, R::P2}) {
        chain(field(r));
    }
    chain(m_roundHooks);
    for (const R r : {R::U1, R::U2, R::x0Min, R::x0Max, R::Nt}) {
        chain(field(r));
    }
    chain(m_search);
    chain(m_table);
    chain(m_open);
    chain(close);

    connect(m_tension, &QRadioButton::toggled, this, [this] {
        showKind();
        forgetFound(); // the other kind's springs answer nothing asked of this one
    });
    connect(m_roundHooks, &QCheckBox::toggled, this, [this](bool round) {
        field(R::U1)->setEnabled(!round);
        field(R::U2)->setEnabled(!round);
        requirementChanged();
    });
    connect(m_material, &MaterialBox::changed, this, [this] {
        field(R::ShearModulus)->setFieldText(toQString(shearModulusFor(m_material->selectedPosition())));
        requirementChanged();
    });
    connect(m_search, &QPushButton::clicked, this, &DesignWindow::search);
    connect(m_open, &QPushButton::clicked, this, &DesignWindow::openCandidate);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(m_table, &QTableWidget::activated, this, &DesignWindow::openCandidate);
    connect(m_table, &QTableWidget::itemSelectionChanged, this,
            [this] { m_open->setEnabled(!m_table->selectedItems().isEmpty()); });

    field(R::ShearModulus)->setText(toQString(kInitialShearModulus));
    field(R::U1)->setEnabled(false);
    field(R::U2)->setEnabled(false);
    showKind();
    forgetFound();
}

void DesignWindow::forgetFound()
{
    m_found = std::monostate();
    m_table->clear();
    m_table->setRowCount(0);
    m_table->setColumnCount(0);
    m_open->setEnabled(false);
    showStatus(QStringLiteral("条件を入れて「計算」を押すと、満たすばねを探します。"), false);
}

bool DesignWindow::tensionChosen() const
{
    return m_tension->isChecked();
}

void DesignWindow::showKind()
{
    for (QWidget* widget : m_tensionOnly) {
        widget->setVisible(tensionChosen());
    }
    for (QWidget* widget : m_compressionOnly) {
        widget->setVisible(!tensionChosen());
    }
    // x1 and P1 are the installed length and load of a tension spring, the loaded length and
    // the load of a compression spring, as the calculation windows call them.
    const Quantity& x1 = tensionChosen() ? quantityOf(TensionInput::x1) : quantityOf(CompressionInput::x1);
    const Quantity& P1 = tensionChosen() ? quantityOf(TensionResult::P1) : quantityOf(CompressionResult::P1);
    m_x1Caption->setText(toQString(x1.caption));
    m_P1Caption->setText(toQString(P1.caption));
    m_x1Caption->adjustSize();
    m_P1Caption->adjustSize();
}

DesignSpace DesignWindow::space() const
{
    const auto text = [this](R r) { return field(r)->text().toStdString(); };
    return {.material = m_material->currentText().toStdString(),
            .G = text(R::ShearModulus),
            .odMax = text(R::OdMax),
            .idMin = text(R::IdMin),
            .tolerance = text(R::Tolerance)};
}

void DesignWindow::requirementChanged()
{
    if (!std::holds_alternative<std::monostate>(m_found)) {
        showStatus(QStringLiteral("条件が変わりました。「計算」を押すと探し直します。"
                                  "（表のばねは前の条件のものです）"),
                   false);
    }
}

void DesignWindow::showStatus(const QString& text, bool problem)
{
    m_status->setText(text);
    QPalette palette = m_status->palette();
    palette.setColor(QPalette::WindowText, problem ? kProblem : palette.color(QPalette::Text));
    m_status->setPalette(palette);
}

void DesignWindow::showProblem(const DesignProblem& problem)
{
    showStatus(toQString(problem.message), true);
    FieldEdit* named = field(requirementShowing(problem.field));
    named->setFocus();
    named->selectAll();
}

void DesignWindow::search()
{
    ErrorReport::runGuarded([this] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        struct RestoreCursor
        {
            ~RestoreCursor() { QApplication::restoreOverrideCursor(); }
        } restore;
        const auto text = [this](R r) { return field(r)->text().toStdString(); };
        if (tensionChosen()) {
            TensionRequirement requirement{.space = space(),
                                           .hooks = m_roundHooks->isChecked() ? HookKind::Round : HookKind::U,
                                           .U1 = text(R::U1),
                                           .U2 = text(R::U2),
                                           .x1 = text(R::x1),
                                           .P1 = text(R::P1),
                                           .x2 = text(R::x2),
                                           .P2 = text(R::P2)};
            auto report = designTension(requirement);
            if (!report) {
                showProblem(report.error());
                return;
            }
            m_found = TensionSearch{std::move(requirement), std::move(report.value())};
            list(std::get<TensionSearch>(m_found).report, kTensionResultQuantities, false);
        } else {
            CompressionRequirement requirement{.space = space(),
                                               .Nt = text(R::Nt),
                                               .x0Min = text(R::x0Min),
                                               .x0Max = text(R::x0Max),
                                               .x1 = text(R::x1),
                                               .P1 = text(R::P1)};
            auto report = designCompression(requirement);
            if (!report) {
                showProblem(report.error());
                return;
            }
            m_found = CompressionSearch{std::move(requirement), std::move(report.value())};
            list(std::get<CompressionSearch>(m_found).report, kCompressionResultQuantities, true);
        }
    });
}

template <class Result, std::size_t N>
void DesignWindow::list(const DesignReport<Result>& report, const std::array<Quantity, N>& quantities,
                        bool freeLength)
{
    m_table->clear();
    // The inputs found, every result the calculation window shows, in its order, and the mass.
    QStringList heads{QStringLiteral("d\nmm"), QStringLiteral("D2\nmm"), QStringLiteral("Na\n巻")};
    QStringList captions{QStringLiteral("線径"), QStringLiteral("コイル外径"), QStringLiteral("有効巻数")};
    if (freeLength) {
        heads << QStringLiteral("x0\nmm");
        captions << QStringLiteral("自然長");
    }
    const std::size_t firstResult = static_cast<std::size_t>(heads.size());
    for (const Quantity& quantity : quantities) {
        heads << toQString(quantity.symbol.empty() ? quantity.caption : quantity.symbol) + QLatin1Char('\n') +
                     toQString(quantity.unit);
        captions << toQString(quantity.caption);
    }
    heads << QStringLiteral("質量\ng");
    captions << QStringLiteral("線の質量（フック・座巻を含むおよその値）");

    const std::size_t shown = report.candidates.size();
    m_table->setColumnCount(static_cast<int>(heads.size()));
    m_table->setRowCount(static_cast<int>(shown));
    m_table->setHorizontalHeaderLabels(heads);
    for (int column = 0; column < heads.size(); ++column) {
        m_table->horizontalHeaderItem(column)->setToolTip(captions[column]);
    }
    for (std::size_t row = 0; row < shown; ++row) {
        const Candidate<Result>& candidate = report.candidates[row];
        const int r = static_cast<int>(row);
        int column = 0;
        for (const std::string* input : {&candidate.d, &candidate.D2, &candidate.Na}) {
            m_table->setItem(r, column++, cell(toQString(*input)));
        }
        if (freeLength) {
            m_table->setItem(r, column++, cell(toQString(candidate.x0)));
        }
        for (const auto& reached : candidate.results) {
            m_table->setItem(r, static_cast<int>(firstResult + static_cast<std::size_t>(reached.result)),
                             cell(toQString(reached.text)));
        }
        m_table->setItem(r, static_cast<int>(heads.size()) - 1, cell(toQString(massText(candidate.mass))));
    }

    if (report.candidates.empty()) {
        showStatus(QStringLiteral("条件を満たすばねはありません。最も多くのばねを外した条件: ") +
                       toQString(report.reason),
                   true);
        m_open->setEnabled(false);
        return;
    }
    QString found = QStringLiteral("条件を満たすばね %1 件").arg(report.found);
    if (report.found > shown) {
        found += QStringLiteral("（応力比の小さい順に %1 件を表示）").arg(shown);
    } else {
        found += QStringLiteral("（応力比の小さい順）");
    }
    showStatus(found + QStringLiteral("。選んで「開く」で計算画面に移します。"), false);
    m_table->selectRow(0);
}

void DesignWindow::openCandidate()
{
    const int row = m_table->currentRow();
    if (row < 0 || m_table->selectedItems().isEmpty()) {
        return;
    }
    ErrorReport::runGuarded([&] {
        const auto at = static_cast<std::size_t>(row);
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
    const TensionRequirement& r = found.requirement;
    TensionTexts spring;
    spring.hook = r.hooks; // the direction stays as the window has it
    spring.fields.set(F::Material, r.space.material);
    spring.fields.set(F::ShearModulus, r.space.G);
    if (r.hooks == HookKind::U) {
        spring.fields.set(F::U1, r.U1);
        spring.fields.set(F::U2, r.U2);
    }
    spring.fields.set(F::d, candidate.d);
    spring.fields.set(F::D2, candidate.D2);
    spring.fields.set(F::Na, candidate.Na);
    spring.fields.set(F::x1, r.x1);
    spring.fields.set(F::x2, r.x2);
    emit tensionSpringChosen(spring);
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
    spring.fields.set(F::x0, candidate.x0);
    spring.fields.set(F::x1, r.x1);
    emit compressionSpringChosen(spring);
}

} // namespace helmaro
