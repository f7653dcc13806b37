#include "ui/windows/DesignRequirementForm.h"

#include "core/calc/DisplayText.h"
#include "core/calc/Materials.h"
#include "core/calc/NumberText.h"
#include "ui/widgets/FieldEdit.h"
#include "ui/widgets/FormBuilder.h"
#include "ui/widgets/GroupFrame.h"
#include "ui/widgets/MaterialBox.h"
#include "ui/widgets/UnitSetting.h"
#include "ui/windows/CheckSettingsStore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <tuple>

namespace helmaro {

namespace {

using F = RequirementField;

// The requirement group's columns: what both kinds ask on the left, what each asks of its own
// on the right; and the limits group's one column.
constexpr int kLeft = 104;
constexpr int kRight = 384;
constexpr int kLimits = 104;
// The room before a field for its caption and symbol: a field standing in another's room
// continues that field's line.
constexpr int kCaptionRoom = 96;

std::size_t indexOf(RequirementField requirement)
{
    return static_cast<std::size_t>(requirement);
}

} // namespace

// Where a parameter's field stands in its group, and its object name. Fields of the two kinds
// may share a place: only one of them is shown.
struct DesignRequirementForm::Placement
{
    RequirementField field;
    QRect geometry;
    const char* objectName;
};

namespace {

using Placement = DesignRequirementForm::Placement;

constexpr QSize kFieldSize{49, 20};

const Placement kRequirementPlacements[] = {
    {F::ShearModulus, {QPoint(kLeft, 56), kFieldSize}, "edtDesignG"},
    {F::OdMax, {QPoint(kLeft, 88), kFieldSize}, "edtDesignOdMax"},
    {F::IdMin, {QPoint(kLeft, 120), kFieldSize}, "edtDesignIdMin"},
    {F::Tolerance, {QPoint(kLeft, 152), kFieldSize}, "edtDesignTol"},
    {F::x1, {QPoint(kRight, 24), kFieldSize}, "edtDesignX1"},
    {F::P1, {QPoint(kRight, 56), kFieldSize}, "edtDesignP1"},
    {F::x2, {QPoint(kRight, 88), kFieldSize}, "edtDesignX2"},
    {F::P2, {QPoint(kRight, 120), kFieldSize}, "edtDesignP2"},
    {F::U1, {QPoint(kRight, 152), kFieldSize}, "edtDesignU1"},
    {F::U2, {QPoint(kRight + 88, 152), kFieldSize}, "edtDesignU2"},
    {F::x0, {QPoint(kRight, 88), kFieldSize}, "edtDesignX0"},
    {F::x0Max, {QPoint(kRight + 88, 88), kFieldSize}, "edtDesignX0Max"},
    {F::Nt, {QPoint(kRight, 120), kFieldSize}, "edtDesignNt"},
    {F::xs, {QPoint(kRight, 152), kFieldSize}, "edtDesignSecondX"},
    {F::Ps, {QPoint(kRight, 184), kFieldSize}, "edtDesignSecondP"},
};

const Placement kLimitPlacements[] = {
    {F::d, {QPoint(kLimits, 24), kFieldSize}, "edtDesignD"},
    {F::dMax, {QPoint(kLimits + 88, 24), kFieldSize}, "edtDesignDMax"},
    {F::D2, {QPoint(kLimits, 56), kFieldSize}, "edtDesignD2"},
    {F::D2Step, {QPoint(kLimits + 160, 56), kFieldSize}, "edtDesignD2Step"},
    {F::NaMax, {QPoint(kLimits + 160, 88), kFieldSize}, "edtDesignNaMax"},
    {F::FreeLengthMax, {QPoint(kLimits, 120), kFieldSize}, "edtDesignX0Limit"},
    {F::SolidMargin, {QPoint(kLimits, 120), kFieldSize}, "edtDesignSolidMargin"},
};

// The kinds a parameter's field is shown for.
std::vector<SpringKind> kindsOf(const DesignParameter& parameter)
{
    std::vector<SpringKind> kinds;
    for (const SpringKind kind : {SpringKind::Tension, SpringKind::Compression}) {
        if (serves(parameter, kind)) {
            kinds.push_back(kind);
        }
    }
    return kinds;
}

// Whether two places are on one line of their group, and share a kind of spring.
bool besides(const Placement& a, const Placement& b)
{
    if (a.geometry.y() != b.geometry.y()) {
        return false;
    }
    const DesignParameter& first = designParameter(a.field);
    const DesignParameter& second = designParameter(b.field);
    return (serves(first, SpringKind::Tension) && serves(second, SpringKind::Tension)) ||
           (serves(first, SpringKind::Compression) && serves(second, SpringKind::Compression));
}

QString quantityText(std::string_view text)
{
    return text.empty() ? QString() : toQString(translate("Quantity", text));
}

} // namespace

DesignRequirementForm::DesignRequirementForm(QWidget* parent) : QWidget(parent), m_units(chosenUnits())
{
    setFixedSize(952, 265);

    auto* kind = new GroupFrame(QCoreApplication::translate("DesignRequirementForm", "ばねの種類"), this);
    kind->setObjectName(QStringLiteral("GroupBox1"));
    kind->setGeometry(0, 0, 952, 41);
    m_tension = new QRadioButton(QCoreApplication::translate("DesignRequirementForm", "引張りばね"), kind);
    m_tension->setObjectName(QStringLiteral("rbtnDesignTsp"));
    m_tension->setGeometry(16, 16, 113, 17);
    m_compression = new QRadioButton(QCoreApplication::translate("DesignRequirementForm", "圧縮ばね"), kind);
    m_compression->setObjectName(QStringLiteral("rbtnDesignCsp"));
    m_compression->setGeometry(136, 16, 113, 17);
    m_tension->setChecked(true);

    auto* group = new GroupFrame(QCoreApplication::translate("DesignRequirementForm", "条件"), this);
    group->setObjectName(QStringLiteral("GroupBox2"));
    group->setGeometry(0, 48, 569, 217);
    addLabel(group, 8, 32, QCoreApplication::translate("DesignRequirementForm", "材質"));
    m_material = new MaterialBox(group);
    m_material->setObjectName(QStringLiteral("cbxDesignMatl"));
    m_material->setGeometry(kLeft, 24, 81, 20);
    // The hook choice stands where the hook lengths' caption would.
    m_roundHooks = new QCheckBox(QCoreApplication::translate("DesignRequirementForm", "丸フック"), group);
    m_roundHooks->setObjectName(QStringLiteral("cbxDesignHook"));
    m_roundHooks->setGeometry(kRight - kCaptionRoom, 154, 73, 17);
    m_roundHooks->setChecked(designHooksNamed(designParameter(F::Hooks).defaultText) == HookKind::Round);
    m_tensionOnly.push_back(m_roundHooks);
    addFields(group, kRequirementPlacements);

    addLimitsGroup();
    chainTabs();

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
    field(F::U1, true)->setEnabled(!m_roundHooks->isChecked());
    field(F::U2, true)->setEnabled(!m_roundHooks->isChecked());
    showKind();
}

void DesignRequirementForm::addLimitsGroup()
{
    auto* group =
        new GroupFrame(QCoreApplication::translate("DesignRequirementForm", "ばねの制限と並べ方"), this);
    group->setObjectName(QStringLiteral("GroupBox3"));
    group->setGeometry(577, 48, 375, 217);
    QLabel* coils = addLabel(group, 8, 96, QCoreApplication::translate("DesignRequirementForm", "有効巻数"));
    const QString stepCaption = QCoreApplication::translate("DesignRequirementForm", "刻み");
    const int stepX = kLimits - 6 - QFontMetrics(font()).horizontalAdvance(stepCaption);
    addLabel(group, stepX, 96, stepCaption);
    fitLabel(coils, stepX - 3);
    const DesignParameter& coilStep = designParameter(F::NaStep);
    m_coilStep = new QComboBox(group);
    m_coilStep->setObjectName(QStringLiteral("cbxDesignNaStep"));
    m_coilStep->setGeometry(kLimits, 88, 57, 20);
    for (const char* step : {"0.25", "0.5", "1"}) {
        m_coilStep->addItem(QString::fromLatin1(step));
    }
    m_coilStep->setCurrentText(toQString(coilStep.defaultText));
    m_coilStep->setToolTip(toQString(translate("DesignParameter", coilStep.hint)));
    addFields(group, kLimitPlacements);

    addLabel(group, 8, 160, QCoreApplication::translate("DesignRequirementForm", "並べ方"));
    m_order = new QComboBox(group);
    m_order->setObjectName(QStringLiteral("cbxDesignSort"));
    m_order->setGeometry(kLimits, 152, 248, 20);
    for (const DesignOrderInfo& order : kDesignOrders) {
        m_order->addItem(toQString(translate("DesignOrder", order.caption)));
    }
    const std::optional<DesignOrder> firstOrder = designOrderNamed(designParameter(F::Order).defaultText);
    for (std::size_t i = 0; i < kDesignOrders.size(); ++i) {
        if (kDesignOrders[i].order == firstOrder) {
            m_order->setCurrentIndex(static_cast<int>(i));
        }
    }
    addLabel(group, 8, 192,
             QCoreApplication::translate("DesignRequirementForm", "空欄の項目は制限しません。"));
    // The grade of the makers' tolerances the spring opened is to be made to; its checks window
    // takes it (the search's own tolerance is the one above).
    addLabel(group, 224, 192, QCoreApplication::translate("DesignRequirementForm", "等級"));
    m_grade = new QComboBox(group);
    m_grade->setObjectName(QStringLiteral("cbxDesignGrade"));
    m_grade->setGeometry(272, 184, 88, 20);
    for (const ToleranceGradeInfo& info : kToleranceGrades) {
        m_grade->addItem(toQString(translate("Tolerance", info.caption)));
    }
    m_grade->setToolTip(QCoreApplication::translate(
        "DesignRequirementForm",
        "開いたばねの許容差の等級（JIS B 2704-2/-3）。その種類の工学的な検討に渡します"));

    connect(m_coilStep, &QComboBox::currentIndexChanged, this, &DesignRequirementForm::changed);
    // The order asks for no new search: the springs found are put in it.
    connect(m_order, &QComboBox::currentIndexChanged, this, &DesignRequirementForm::orderChanged);
}

// Each field with what stands beside it, from its parameter: the caption where no control
// stands in its room (a field continuing a line, a range's long end, is named by its symbol
// alone), the symbol, and the unit unless the field continuing its line says the same one.
void DesignRequirementForm::addFields(QWidget* group, std::span<const Placement> placements)
{
    const QFontMetrics metrics(font());
    for (const Placement& place : placements) {
        const DesignParameter& parameter = designParameter(place.field);
        const Quantity& quantity = *parameter.quantity;
        auto* edit = new FieldEdit(group, place.objectName);
        edit->setGeometry(place.geometry);
        edit->setText(toQString(parameter.defaultText));
        // Emptied, a field with a default stands for it, and shows it greyed so that it says so.
        edit->setPlaceholderText(toQString(parameter.defaultText));
        if (!parameter.hint.empty()) {
            edit->setToolTip(toQString(translate("DesignParameter", parameter.hint)));
        }
        closeInputMethod(edit);
        const int textTop = place.geometry.y() + 8;
        const auto onTheLeft = [&](const QWidget* other) {
            return other->geometry().right() < place.geometry.x() &&
                   other->geometry().right() > place.geometry.x() - kCaptionRoom &&
                   std::abs(other->geometry().center().y() - place.geometry.center().y()) <
                       place.geometry.height();
        };
        // A control shown only with the other kind does not count.
        const auto shownWith = [&](const QWidget* other) {
            const std::vector<QWidget*>& otherKinds =
                parameter.kinds == KindsServed::Tension ? m_compressionOnly : m_tensionOnly;
            return parameter.kinds == KindsServed::Both ||
                   std::find(otherKinds.begin(), otherKinds.end(), other) == otherKinds.end();
        };
        bool captioned = !quantity.caption.empty();
        for (const QWidget* other : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!qobject_cast<const QLabel*>(other) && other != edit && onTheLeft(other) &&
                shownWith(other)) {
                captioned = false;
            }
        }
        std::vector<QWidget*> parts;
        const QString symbol = toQString(shownSymbol(quantity));
        const int symbolRight = place.geometry.x() - 6;
        const int symbolWidth = metrics.horizontalAdvance(symbol);
        if (captioned) {
            QLabel* caption =
                addLabel(group, place.geometry.x() - kCaptionRoom, textTop, quantityText(quantity.caption));
            const int right = place.geometry.x() - 2 - (symbol.isEmpty() ? 0 : symbolWidth + 6);
            fitLabel(caption, right);
            parts.push_back(caption);
            if (parameter.compressionQuantity) {
                m_kindCaptions.push_back({caption, &parameter, right});
            }
        }
        if (!symbol.isEmpty()) {
            parts.push_back(addLabel(group, symbolRight - symbolWidth, textTop, symbol));
        }
        const bool unitSaidAfterNext =
            std::any_of(placements.begin(), placements.end(), [&](const Placement& next) {
                return next.geometry.x() > place.geometry.x() &&
                       next.geometry.x() - place.geometry.right() < kCaptionRoom && besides(place, next) &&
                       designParameter(next.field).quantity->unit == quantity.unit;
            });
        if (quantity.unit != Unit::None && !unitSaidAfterNext) {
            // Only the loads are typed in the units chosen; the rest as the calculation windows have it.
            QLabel* unit = addLabel(
                group, place.geometry.right() + 8, textTop,
                toQString(unitText(quantity.unit, quantity.unit == Unit::Force ? m_units : UnitSystem::Kgf)));
            parts.push_back(unit);
            if (quantity.unit == Unit::Force) {
                m_loadUnits.push_back(unit);
            }
        }
        // The loads are typed in the unit system chosen; the rest as the calculation windows have them.
        if (quantity.unit == Unit::Force) {
            m_loadFields.push_back(edit);
        }
        parts.push_back(edit);
        for (const SpringKind kind : kindsOf(parameter)) {
            m_fields[kind == SpringKind::Tension ? 0 : 1][indexOf(place.field)] = edit;
        }
        if (parameter.kinds != KindsServed::Both) {
            std::vector<QWidget*>& only =
                parameter.kinds == KindsServed::Tension ? m_tensionOnly : m_compressionOnly;
            only.insert(only.end(), parts.begin(), parts.end());
        }
        connect(edit, &FieldEdit::changed, this, &DesignRequirementForm::changed);
        connect(edit, &QLineEdit::returnPressed, this, &DesignRequirementForm::submitted);
    }
}

// The keyboard goes through each group column by column, and down each column line by line.
void DesignRequirementForm::chainTabs()
{
    std::vector<QWidget*> order{m_tension, m_compression};
    for (QWidget* group : {m_material->parentWidget(), m_order->parentWidget()}) {
        std::vector<QWidget*> controls;
        for (QWidget* child : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->focusPolicy() & Qt::TabFocus) {
                controls.push_back(child);
            }
        }
        const auto place = [](const QWidget* w) {
            return std::tuple(w->x() >= kRight - kCaptionRoom, w->geometry().center().y() / 16, w->x());
        };
        std::stable_sort(controls.begin(), controls.end(),
                         [&](const QWidget* a, const QWidget* b) { return place(a) < place(b); });
        order.insert(order.end(), controls.begin(), controls.end());
    }
    setTabChain(order);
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

ToleranceGrade DesignRequirementForm::grade() const
{
    return kToleranceGrades[static_cast<std::size_t>(std::max(0, m_grade->currentIndex()))].grade;
}

void DesignRequirementForm::showKind()
{
    // The grade the kind's checks window holds, until another is chosen here.
    m_grade->setCurrentIndex(static_cast<int>(
        rememberedCheckSettings(tensionChosen() ? SpringKind::Tension : SpringKind::Compression, {}).grade));
    for (QWidget* widget : m_tensionOnly) {
        widget->setVisible(tensionChosen());
    }
    for (QWidget* widget : m_compressionOnly) {
        widget->setVisible(!tensionChosen());
    }
    // x1 and P1 are the installed length and load of a tension spring, the loaded length and
    // the load of a compression spring, as the calculation windows call them.
    const SpringKind kind = tensionChosen() ? SpringKind::Tension : SpringKind::Compression;
    for (const KindCaption& caption : m_kindCaptions) {
        caption.label->setText(quantityText(quantityFor(*caption.parameter, kind)->caption));
        // Set anew at their width, then fitted before the symbol where a translation is long.
        caption.label->setFont(font());
        caption.label->adjustSize();
        fitLabel(caption.label, caption.right);
    }
}

RequirementTexts DesignRequirementForm::texts() const
{
    RequirementTexts texts;
    for (std::size_t i = 0; i < kRequirementFieldCount; ++i) {
        if (const FieldEdit* edit = field(static_cast<RequirementField>(i))) {
            texts[i] = edit->text().toStdString();
        }
    }
    texts[indexOf(F::Material)] = m_material->currentText().toStdString();
    texts[indexOf(F::NaStep)] = m_coilStep->currentText().toStdString();
    return texts;
}

DesignOrder DesignRequirementForm::order() const
{
    return kDesignOrders[static_cast<std::size_t>(std::max(0, m_order->currentIndex()))].order;
}

void DesignRequirementForm::setUnits(UnitSystem units)
{
    if (units == m_units) {
        return;
    }
    // A load typed stays the same load: its text is converted, to the display's four decimals.
    for (FieldEdit* field : m_loadFields) {
        const std::string text = field->text().toStdString();
        if (const std::optional<Extended> typed = parseNumberText(text)) {
            const std::optional<std::string> converted =
                units == UnitSystem::Si
                    ? figureIn(units, Unit::Force, text)
                    : displayText(toKgf(m_units, Unit::Force, *typed), DisplayScale::FourDecimals);
            if (converted) {
                field->setText(toQString(*converted));
            }
        }
    }
    m_units = units;
    for (QLabel* label : m_loadUnits) {
        label->setText(toQString(unitText(Unit::Force, units)));
    }
}

TensionRequirement DesignRequirementForm::tensionRequirement() const
{
    return tensionRequirementOf(texts(), m_roundHooks->isChecked() ? HookKind::Round : HookKind::U, order(),
                                m_units);
}

CompressionRequirement DesignRequirementForm::compressionRequirement() const
{
    const RequirementTexts typed = texts();
    // Hs and Hs + Sa as the compression checks window judges them.
    return compressionRequirementOf(
        typed, order(), rememberedCheckSettings(SpringKind::Compression, statedText(typed, F::Material)),
        m_units);
}

void DesignRequirementForm::focusProblem(RequirementField requirement)
{
    if (FieldEdit* named = field(requirement)) {
        named->setFocus();
        named->selectAll();
    }
}

} // namespace helmaro
