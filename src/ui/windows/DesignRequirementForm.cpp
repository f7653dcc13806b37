#include "ui/windows/DesignRequirementForm.h"

#include "core/calc/CompressionCalc.h"
#include "core/calc/Materials.h"
#include "ui/widgets/FieldEdit.h"
#include "ui/widgets/FormBuilder.h"
#include "ui/widgets/GroupFrame.h"
#include "ui/widgets/MaterialBox.h"
#include "ui/windows/CheckSettingsStore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QRadioButton>

namespace helmaro {

namespace {

using F = RequirementField;

enum class Kinds
{
    Both,
    Tension,
    Compression,
};

// The requirement group's columns: what both kinds ask on the left, what each asks of its own
// on the right; and the limits group's one column.
constexpr int kLeft = 104;
constexpr int kRight = 384;
constexpr int kLimits = 104;

std::size_t indexOf(RequirementField requirement)
{
    return static_cast<std::size_t>(requirement);
}

} // namespace

// A field's row: where it stands in its group, its object name, the caption and symbol before
// it, the unit after it, its first text, its hint and the kind it belongs to. A row without a
// caption continues the row on its left.
struct DesignRequirementForm::Row
{
    RequirementField requirement;
    QRect geometry;
    const char* objectName;
    const char* caption;
    const char* symbol;
    const char* unit;
    const char* initial;
    const char* hint;
    Kinds kinds;
};

namespace {

using Row = DesignRequirementForm::Row;

const Row kRequirementRows[] = {
    {F::ShearModulus,
     {kLeft, 56, 49, 20},
     "edtDesignG",
     QT_TRANSLATE_NOOP("DesignRequirementForm", "横弾性係数"),
     "",
     "kgf/mm2",
     "",
     "",
     Kinds::Both},
    {F::OdMax,
     {kLeft, 88, 49, 20},
     "edtDesignOdMax",
     QT_TRANSLATE_NOOP("DesignRequirementForm", "最大外径"),
     "",
     "mm",
     "",
     "",
     Kinds::Both},
    {F::IdMin,
     {kLeft, 120, 49, 20},
     "edtDesignIdMin",
     QT_TRANSLATE_NOOP("DesignRequirementForm", "最小内径"),
     "",
     QT_TRANSLATE_NOOP("DesignRequirementForm", "mm（空欄: 制限なし）"),
     "",
     "",
     Kinds::Both},
    {F::Tolerance,
     {kLeft, 152, 49, 20},
     "edtDesignTol",
     QT_TRANSLATE_NOOP("DesignRequirementForm", "荷重の許容差"),
     "±",
     "%",
     "5",
     "",
     Kinds::Both},
    {F::x1, {kRight, 24, 49, 20}, "edtDesignX1", "", "x1", "mm", "", "", Kinds::Both},
    {F::P1, {kRight, 56, 49, 20}, "edtDesignP1", "", "P1", "kgf", "", "", Kinds::Both},
    {F::x2,
     {kRight, 88, 49, 20},
     "edtDesignX2",
     QT_TRANSLATE_NOOP("DesignRequirementForm", "荷重長"),
     "x2",
     "mm",
     "",
     "",
     Kinds::Tension},
    {F::P2,
     {kRight, 120, 49, 20},
     "edtDesignP2",
     QT_TRANSLATE_NOOP("DesignRequirementForm", "荷重"),
     "P2",
     "kgf",
     "",
     "",
     Kinds::Tension},
    {F::U1, {kRight, 152, 49, 20}, "edtDesignU1", "", "U1", "", "0", "", Kinds::Tension},
    {F::U2, {kRight + 88, 152, 49, 20}, "edtDesignU2", "", "U2", "mm", "0", "", Kinds::Tension},
    {F::x0,
     {kRight, 88, 49, 20},
     "edtDesignX0",
     QT_TRANSLATE_NOOP("DesignRequirementForm", "自然長"),
     "x0",
     "",
     "",
     "",
     Kinds::Compression},
    {F::x0Max,
     {kRight + 88, 88, 49, 20},
     "edtDesignX0Max",
     "",
     QT_TRANSLATE_NOOP("DesignRequirementForm", "～"),
     "mm",
     "",
     QT_TRANSLATE_NOOP("DesignRequirementForm", "自然長を範囲で探すときの長い方（空欄: 左の長さだけ）"),
     Kinds::Compression},
    {F::Nt,
     {kRight, 120, 49, 20},
     "edtDesignNt",
     QT_TRANSLATE_NOOP("DesignRequirementForm", "座巻数"),
     QT_TRANSLATE_NOOP("DesignRequirementForm", "Nt 各"),
     QT_TRANSLATE_NOOP("DesignRequirementForm", "巻"),
     "1",
     "",
     Kinds::Compression},
    {F::xs,
     {kRight, 152, 49, 20},
     "edtDesignSecondX",
     QT_TRANSLATE_NOOP("DesignRequirementForm", "第2作動長"),
     "xs",
     "mm",
     "",
     QT_TRANSLATE_NOOP("DesignRequirementForm", "x1 より短く荷重の大きい第2の作動点（空欄: なし）"),
     Kinds::Compression},
    {F::Ps,
     {kRight, 184, 49, 20},
     "edtDesignSecondP",
     QT_TRANSLATE_NOOP("DesignRequirementForm", "第2荷重"),
     "Ps",
     "kgf",
     "",
     QT_TRANSLATE_NOOP("DesignRequirementForm",
                       "第2の作動点の荷重。そこでも荷重が許容差に収まり、設計基準を満たすばねを探します"),
     Kinds::Compression},
};

const Row kLimitRows[] = {
    {F::d,
     {kLimits, 24, 49, 20},
     "edtDesignD",
     QT_TRANSLATE_NOOP("DesignRequirementForm", "線径"),
     "d",
     "",
     "",
     QT_TRANSLATE_NOOP("DesignRequirementForm",
                       "線径を1つ（標準でない値もそのまま）、または範囲の細い方（空欄: 標準線径すべて）"),
     Kinds::Both},
    {F::dMax,
     {kLimits + 88, 24, 49, 20},
     "edtDesignDMax",
     "",
     QT_TRANSLATE_NOOP("DesignRequirementForm", "～"),
     "mm",
     "",
     QT_TRANSLATE_NOOP("DesignRequirementForm", "標準線径の範囲の太い方（空欄: 左の線径だけ）"),
     Kinds::Both},
    {F::D2,
     {kLimits, 56, 49, 20},
     "edtDesignD2",
     QT_TRANSLATE_NOOP("DesignRequirementForm", "コイル外径"),
     "D2",
     "mm",
     "",
     QT_TRANSLATE_NOOP("DesignRequirementForm", "コイル外径を1つ（空欄: 空間に収まるすべて）"),
     Kinds::Both},
    {F::D2Step,
     {kLimits + 160, 56, 49, 20},
     "edtDesignD2Step",
     "",
     QT_TRANSLATE_NOOP("DesignRequirementForm", "刻み"),
     "mm",
     "0.1",
     QT_TRANSLATE_NOOP("DesignRequirementForm", "0.1 mm の倍数"),
     Kinds::Both},
    {F::NaMax,
     {kLimits + 160, 88, 49, 20},
     "edtDesignNaMax",
     "",
     QT_TRANSLATE_NOOP("DesignRequirementForm", "最大"),
     QT_TRANSLATE_NOOP("DesignRequirementForm", "巻"),
     "",
     QT_TRANSLATE_NOOP("DesignRequirementForm", "有効巻数の上限（空欄: 制限なし）"),
     Kinds::Both},
    {F::FreeLengthMax,
     {kLimits, 120, 49, 20},
     "edtDesignX0Limit",
     QT_TRANSLATE_NOOP("DesignRequirementForm", "最大自然長"),
     "x0",
     "mm",
     "",
     QT_TRANSLATE_NOOP("DesignRequirementForm", "自然長の上限（空欄: 制限なし）"),
     Kinds::Tension},
    {F::SolidMargin,
     {kLimits, 120, 49, 20},
     "edtDesignSolidMargin",
     QT_TRANSLATE_NOOP("DesignRequirementForm", "密着の余裕"),
     "",
     "mm",
     "0",
     QT_TRANSLATE_NOOP("DesignRequirementForm", "最も短い作動長と密着高さの間に残す長さ"),
     Kinds::Compression},
};

} // namespace

DesignRequirementForm::DesignRequirementForm(QWidget* parent) : QWidget(parent)
{
    setFixedSize(952, 265);

    auto* kind = new GroupFrame(QCoreApplication::translate("DesignRequirementForm", "ばねの種類"), this);
    kind->setObjectName(QStringLiteral("GroupBox1"));
    kind->setGeometry(0, 0, 952, 41);
    m_tension = new QRadioButton(QCoreApplication::translate("DesignRequirementForm", "引張りばね"), kind);
    m_tension->setObjectName(QStringLiteral("rbtnDesignTsp"));
    m_tension->setGeometry(16, 16, 113, 17);
    m_tension->setChecked(true);
    m_compression = new QRadioButton(QCoreApplication::translate("DesignRequirementForm", "圧縮ばね"), kind);
    m_compression->setObjectName(QStringLiteral("rbtnDesignCsp"));
    m_compression->setGeometry(136, 16, 113, 17);

    auto* group = new GroupFrame(QCoreApplication::translate("DesignRequirementForm", "条件"), this);
    group->setObjectName(QStringLiteral("GroupBox2"));
    group->setGeometry(0, 48, 569, 217);
    addLabel(group, 8, 32, QCoreApplication::translate("DesignRequirementForm", "材質"));
    m_material = new MaterialBox(group);
    m_material->setObjectName(QStringLiteral("cbxDesignMatl"));
    m_material->setGeometry(kLeft, 24, 81, 20);
    m_x1Caption = addLabel(group, 288, 32, QString());
    m_P1Caption = addLabel(group, 288, 64, QString());
    for (const Row& row : kRequirementRows) {
        addRow(group, row);
    }
    m_roundHooks = new QCheckBox(QCoreApplication::translate("DesignRequirementForm", "丸フック"), group);
    m_roundHooks->setObjectName(QStringLiteral("cbxDesignHook"));
    m_roundHooks->setGeometry(288, 154, 73, 17);
    m_roundHooks->setChecked(true);
    m_tensionOnly.push_back(m_roundHooks);

    addLimitsGroup();

    std::vector<QWidget*> order{m_tension, m_compression};
    const auto chain = [&](QWidget* next) { order.push_back(next); };
    chain(m_material);
    for (const F r : {F::ShearModulus, F::OdMax, F::IdMin, F::Tolerance}) {
        chain(field(r, true));
    }
    for (const F r : {F::x1, F::P1, F::x2, F::P2}) {
        chain(field(r, true));
    }
    chain(m_roundHooks);
    for (const F r : {F::U1, F::U2, F::x0, F::x0Max, F::Nt}) {
        chain(field(r, r == F::U1 || r == F::U2));
    }
    chain(field(F::xs, false));
    chain(field(F::Ps, false));
    for (const F r : {F::d, F::dMax, F::D2, F::D2Step}) {
        chain(field(r, true));
    }
    chain(m_coilStep);
    chain(field(F::NaMax, true));
    chain(field(F::FreeLengthMax, true));
    chain(field(F::SolidMargin, false));
    chain(m_order);
    setTabChain(order);

    connect(m_tension, &QRadioButton::toggled, this, [this] {
        showKind();
        emit kindChanged();
    });
    connect(m_roundHooks, &QCheckBox::toggled, this, [this](bool round) {
        field(F::U1, true)->setEnabled(!round);
        field(F::U2, true)->setEnabled(!round);
        emit changed();
    });
    connect(m_material, &MaterialBox::changed, this, [this] {
        field(F::ShearModulus, true)
            ->setFieldText(toQString(shearModulusFor(m_material->selectedPosition())));
        emit changed();
    });

    field(F::ShearModulus, true)->setText(toQString(kInitialShearModulus));
    field(F::U1, true)->setEnabled(false);
    field(F::U2, true)->setEnabled(false);
    showKind();
}

void DesignRequirementForm::addLimitsGroup()
{
    auto* group =
        new GroupFrame(QCoreApplication::translate("DesignRequirementForm", "ばねの制限と並べ方"), this);
    group->setObjectName(QStringLiteral("GroupBox3"));
    group->setGeometry(577, 48, 375, 217);
    for (const Row& row : kLimitRows) {
        addRow(group, row);
    }
    QLabel* coils = addLabel(group, 8, 96, QCoreApplication::translate("DesignRequirementForm", "有効巻数"));
    const QString stepCaption = QCoreApplication::translate("DesignRequirementForm", "刻み");
    const int stepX = kLimits - 6 - QFontMetrics(font()).horizontalAdvance(stepCaption);
    addLabel(group, stepX, 96, stepCaption);
    fitLabel(coils, stepX - 3);
    m_coilStep = new QComboBox(group);
    m_coilStep->setObjectName(QStringLiteral("cbxDesignNaStep"));
    m_coilStep->setGeometry(kLimits, 88, 57, 20);
    for (const char* step : {"0.25", "0.5", "1"}) {
        m_coilStep->addItem(QString::fromLatin1(step));
    }
    m_coilStep->setToolTip(
        QCoreApplication::translate("DesignRequirementForm", "有効巻数を 1/4、1/2、1 巻の刻みで探します"));

    addLabel(group, 8, 160, QCoreApplication::translate("DesignRequirementForm", "並べ方"));
    m_order = new QComboBox(group);
    m_order->setObjectName(QStringLiteral("cbxDesignSort"));
    m_order->setGeometry(kLimits, 152, 248, 20);
    for (const DesignOrderInfo& order : kDesignOrders) {
        m_order->addItem(toQString(translate("DesignOrder", order.caption)));
    }
    addLabel(group, 8, 192,
             QCoreApplication::translate("DesignRequirementForm", "空欄の項目は制限しません。"));

    connect(m_coilStep, &QComboBox::currentIndexChanged, this, &DesignRequirementForm::changed);
    // The order asks for no new search: the springs found are put in it.
    connect(m_order, &QComboBox::currentIndexChanged, this, &DesignRequirementForm::orderChanged);
}

void DesignRequirementForm::addRow(QWidget* group, const Row& row)
{
    auto* edit = new FieldEdit(group, row.objectName);
    edit->setGeometry(row.geometry);
    edit->setText(QString::fromUtf8(row.initial));
    if (*row.hint) {
        edit->setToolTip(QCoreApplication::translate("DesignRequirementForm", row.hint));
    }
    closeInputMethod(edit);
    const int textTop = row.geometry.y() + 8;
    // Everything beside the field comes and goes with it.
    std::vector<QWidget*> parts;
    const QString symbol =
        *row.symbol ? QCoreApplication::translate("DesignRequirementForm", row.symbol) : QString();
    const int symbolWidth = QFontMetrics(font()).horizontalAdvance(symbol);
    if (*row.caption) {
        QLabel* caption = addLabel(group, row.geometry.x() - 96, textTop,
                                   QCoreApplication::translate("DesignRequirementForm", row.caption));
        fitLabel(caption, row.geometry.x() - 2 - (symbol.isEmpty() ? 0 : symbolWidth + 6));
        parts.push_back(caption);
    }
    if (!symbol.isEmpty()) {
        parts.push_back(addLabel(group, row.geometry.x() - 6 - symbolWidth, textTop, symbol));
    }
    if (*row.unit) {
        parts.push_back(addLabel(group, row.geometry.right() + 8, textTop,
                                 QCoreApplication::translate("DesignRequirementForm", row.unit)));
    }
    parts.push_back(edit);
    for (const bool tension : {true, false}) {
        if (row.kinds == Kinds::Both || (row.kinds == Kinds::Tension) == tension) {
            m_fields[tension ? 0 : 1][indexOf(row.requirement)] = edit;
        }
    }
    if (row.kinds != Kinds::Both) {
        std::vector<QWidget*>& only = row.kinds == Kinds::Tension ? m_tensionOnly : m_compressionOnly;
        only.insert(only.end(), parts.begin(), parts.end());
    }
    connect(edit, &FieldEdit::changed, this, &DesignRequirementForm::changed);
    connect(edit, &QLineEdit::returnPressed, this, &DesignRequirementForm::submitted);
}

QWidget* DesignRequirementForm::lastInTabOrder() const
{
    return m_order;
}

FieldEdit* DesignRequirementForm::field(RequirementField requirement) const
{
    return field(requirement, tensionChosen());
}

FieldEdit* DesignRequirementForm::field(RequirementField requirement, bool tension) const
{
    return m_fields[tension ? 0 : 1][indexOf(requirement)];
}

bool DesignRequirementForm::tensionChosen() const
{
    return m_tension->isChecked();
}

void DesignRequirementForm::showKind()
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
    m_x1Caption->setText(toQString(translate("Quantity", x1.caption)));
    m_P1Caption->setText(toQString(translate("Quantity", P1.caption)));
    // Set anew at their width, then fitted before the symbols (at 363) where a translation is long.
    for (QLabel* caption : {m_x1Caption, m_P1Caption}) {
        caption->setFont(font());
        caption->adjustSize();
        fitLabel(caption, 360);
    }
}

std::string DesignRequirementForm::text(RequirementField requirement) const
{
    const FieldEdit* edit = field(requirement);
    return edit ? edit->text().toStdString() : std::string();
}

DesignSpace DesignRequirementForm::space() const
{
    return {.material = m_material->currentText().toStdString(),
            .G = text(F::ShearModulus),
            .odMax = text(F::OdMax),
            .idMin = text(F::IdMin),
            .tolerance = text(F::Tolerance)};
}

SpringLimits DesignRequirementForm::limits() const
{
    return {.dMin = text(F::d),
            .dMax = text(F::dMax),
            .D2 = text(F::D2),
            .D2Step = text(F::D2Step),
            .NaStep = m_coilStep->currentText().toStdString(),
            .NaMax = text(F::NaMax),
            .freeLengthMax = text(F::FreeLengthMax)}; // a tension spring's only
}

DesignOrder DesignRequirementForm::order() const
{
    return kDesignOrders[static_cast<std::size_t>(std::max(0, m_order->currentIndex()))].order;
}

TensionRequirement DesignRequirementForm::tensionRequirement() const
{
    return {.space = space(),
            .hooks = m_roundHooks->isChecked() ? HookKind::Round : HookKind::U,
            .U1 = text(F::U1),
            .U2 = text(F::U2),
            .x1 = text(F::x1),
            .P1 = text(F::P1),
            .x2 = text(F::x2),
            .P2 = text(F::P2),
            .limits = limits(),
            .order = order()};
}

CompressionRequirement DesignRequirementForm::compressionRequirement() const
{
    return {.space = space(),
            .Nt = text(F::Nt),
            .x0Min = text(F::x0),
            .x0Max = text(F::x0Max),
            .x1 = text(F::x1),
            .P1 = text(F::P1),
            .limits = limits(),
            .order = order(),
            .xs = text(F::xs),
            .Ps = text(F::Ps),
            .solidMargin = text(F::SolidMargin),
            // Hs and Hs + Sa as the compression checks window judges them.
            .ends = rememberedCheckSettings(SpringKind::Compression, space().material)};
}

void DesignRequirementForm::focusProblem(RequirementField requirement)
{
    if (FieldEdit* named = field(requirement)) {
        named->setFocus();
        named->selectAll();
    }
}

} // namespace helmaro
