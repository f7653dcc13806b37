/*
 * Supplies the shared parts from which the derived windows build themselves and show their
 * results. Their constructors call the add methods first and setTabChain after them, because the
 * chain needs the finished widgets. On a recomputation they call showResult, applyCheck and
 * finally reportOverflow. Fields are found by object name, so the names in the row tables, the
 * quantities and the design rules must agree exactly and be unique within a window.
 */
#include "CalcWindow.h"

#include "MaterialBox.h"
#include "Materials.h"
#include "RealOverflow.h"
#include "app/FormBuilder.h"

#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QPushButton>

namespace helmaro {

namespace {

const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);

// Returns a pointer into the caller's table, or null when no entry has this field. The row
// builders dereference it directly, so each row needs a quantity with the same field name.
const Quantity* quantityOf(std::span<const Quantity> quantities, std::string_view field)
{
    for (const Quantity& q : quantities) {
        if (q.field == field) {
            return &q;
        }
    }
    return nullptr;
}

QPushButton* addButton(QWidget* parent, const char* name, const QString& text, const QRect& geometry)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    return button;
}

} // namespace

CalcWindow::CalcWindow(const QString& caption, int width, int height) : QWidget(nullptr, Qt::Window)
{
    setWindowTitle(caption);
    setClientSize(this, width, height);
    centreOnFirstShow(this);

    // The identification row: name (Japanese input allowed), part code, drawing number.
    struct Identification
    {
        int labelX;
        const char* label;
        const char* field;
        int fieldX;
    };
    const Identification row[] = {
        {8, "名称", "edtName", 40}, {176, "部品コード", "edtCode", 240}, {408, "図番", "edtNum", 440}};
    for (const Identification& item : row) {
        addLabel(this, item.labelX, 16, QString::fromUtf8(item.label));
        auto* edit = new FieldEdit(this, item.field);
        edit->setGeometry(item.fieldX, 8, 121, 20);
        // The comparison goes through string_view because comparing two char pointers would
        // compare addresses, not text.
        if (std::string_view(item.field) != "edtName") {
            closeInputMethod(edit);
        }
    }
}

// The search is recursive, so it also finds fields inside the group boxes. An unknown name gives
// null, which fieldText and the rule methods do not expect.
FieldEdit* CalcWindow::field(std::string_view name) const
{
    return findChild<FieldEdit*>(toQString(name));
}

QString CalcWindow::fieldText(std::string_view name) const
{
    return field(name)->text();
}

QGroupBox* CalcWindow::addGroup(const QString& title, const QRect& geometry, const char* name)
{
    auto* group = new QGroupBox(title, this);
    group->setObjectName(QString::fromLatin1(name));
    group->setGeometry(geometry);
    return group;
}

void CalcWindow::addMaterialRows(QGroupBox* inputs)
{
    addLabel(inputs, 8, 32, QStringLiteral("材質"));
    m_cbxMatl = new MaterialBox(inputs);
    m_cbxMatl->setGeometry(104, 24, 81, 20);
    connect(m_cbxMatl, &MaterialBox::changed, this, &CalcWindow::cbxMatlChange);
}

// The caption, symbol and unit come from the quantity and the layout from the row; the two are
// matched by field name. A row without a caption still gets its symbol, field and unit.
void CalcWindow::addInputRows(QGroupBox* inputs, std::span<const InputRow> rows,
                              std::span<const Quantity> quantities)
{
    for (const InputRow& row : rows) {
        const Quantity* quantity = quantityOf(quantities, row.field);
        const int textTop = row.top + 8;
        if (row.captioned) {
            addLabel(inputs, 8, textTop, toQString(quantity->caption));
        }
        if (!quantity->symbol.empty()) {
            // "Nt 各" is wider than the other symbols and starts further left.
            addLabel(inputs, quantity->symbol.size() > 3 ? 72 : 80, textTop, toQString(quantity->symbol));
        }
        auto* edit = new FieldEdit(inputs, row.field);
        edit->setGeometry(104, row.top, 49, 20);
        edit->setText(toQString(row.initial));
        edit->setTypedLimit(row.typedLimit);
        closeInputMethod(edit);
        const bool modulus = quantity->unit == "kgf/mm2";
        addLabel(inputs, modulus ? 163 : 160, textTop, toQString(quantity->unit));
        // Only the first character is tested, so a row without a hint must hold an empty string,
        // not null.
        if (*row.hint) {
            addLabel(inputs, 192, textTop, QString::fromUtf8(row.hint));
        }
    }
}

// Unlike in the input rows, the text after the field comes from the row and not from the
// quantity's unit, which lets it carry a limit such as "(4<c<15)".
void CalcWindow::addResultRows(QGroupBox* results, std::span<const ResultRow> rows,
                               std::span<const Quantity> quantities)
{
    for (const ResultRow& row : rows) {
        const Quantity* quantity = quantityOf(quantities, row.field);
        const int textTop = row.top + 8;
        addLabel(results, 8, textTop, toQString(quantity->caption));
        if (!quantity->symbol.empty()) {
            addLabel(results, 104, textTop, toQString(quantity->symbol));
        }
        auto* edit = new FieldEdit(results, row.field);
        edit->setGeometry(128, row.top, 61, 20);
        // Read-only, disabled and without focus, the field is closed to the user, but the program
        // can still write into it.
        edit->setReadOnly(true);
        edit->setEnabled(false);
        edit->setFocusPolicy(Qt::NoFocus);
        addLabel(results, 200, textTop, QString::fromUtf8(row.unit));
    }
}

// The red colour is set once here; the rule methods change only the text and the visibility.
void CalcWindow::addMessageLabel(QGroupBox* results, const QRect& geometry)
{
    m_label55 = new QLabel(results);
    m_label55->setObjectName(QStringLiteral("Label55"));
    m_label55->setGeometry(geometry);
    m_label55->setWordWrap(true);
    m_label55->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont bold = m_label55->font();
    bold.setBold(true);
    m_label55->setFont(bold);
    QPalette colours = m_label55->palette();
    colours.setColor(QPalette::WindowText, kRed);
    m_label55->setPalette(colours);
    m_label55->hide();
}

// The derived windows look these buttons up by object name for their tab chains, so this must run
// before setTabChain. A click on the first button is passed on directly as the signal, without a
// handler between.
void CalcWindow::addButtons(int top)
{
    QFrame* filePanel = addLoweredPanel(this, {408, top, 81, 73}, "Panel1");
    QFrame* backPanel = addLoweredPanel(this, {496, top, 81, 73}, "Panel2");
    QPushButton* btnfile = addButton(filePanel, "btnfile", QStringLiteral("ﾌｧｲﾙ,印刷"), {8, 8, 65, 57});
    QPushButton* btnMain = addButton(backPanel, "btnMain", QStringLiteral("戻る"), {8, 8, 65, 25});
    QPushButton* btnClose = addButton(backPanel, "btnClose", QStringLiteral("終了"), {8, 40, 65, 25});
    connect(btnfile, &QPushButton::clicked, this, &CalcWindow::dataSheetRequested);
    connect(btnMain, &QPushButton::clicked, this, &CalcWindow::btnMainClick);
    connect(btnClose, &QPushButton::clicked, this, &CalcWindow::btnCloseClick);
}

// Links neighbours pairwise: for A, B, C it sets A to B, then B to C.
void CalcWindow::setTabChain(std::initializer_list<QWidget*> widgets)
{
    QWidget* previous = nullptr;
    for (QWidget* widget : widgets) {
        if (previous) {
            setTabOrder(previous, widget);
        }
        previous = widget;
    }
}

// Any other stop reason, or none, returns quietly. The throw leaves the calling handler, so
// callers do everything else first.
void CalcWindow::reportOverflow(const std::optional<CalcStop>& stop)
{
    if (stop && stop->reason == StopReason::Overflow) {
        throw RealOverflow();
    }
}

// Starts no recomputation itself; the derived windows connect the modulus field's changed signal
// to theirs.
void CalcWindow::cbxMatlChange()
{
    field("edtYoko")->setFieldText(toQString(ShearModulusFor(m_cbxMatl->selectedPosition())));
}

// The window is only hidden, so its entries are still there when the launcher shows it again.
void CalcWindow::btnMainClick()
{
    close();
}

void CalcWindow::btnCloseClick()
{
    emit quitRequested();
}

void CalcWindow::FormShow()
{
    field("edtName")->setFocus();
}

void CalcWindow::FormActivate()
{
    field("edtName")->setFocus();
}

void CalcWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    FormShow();
}

// Activation also happens on returning from another window, so the focus then goes back to the
// name field, wherever it was before.
void CalcWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        FormActivate();
    }
}

// Runs after the rules before it have passed. If the third rule is broken, the first two blacken
// their fields and hide the message, then this shows it again; a field named by both an earlier
// rule and this one ends up red.
void CalcWindow::showBrokenRule(std::string_view message, const FieldList& fields)
{
    m_label55->setText(toQString(message));
    m_label55->show();
    for (std::string_view name : fields) {
        field(name)->setTextColour(kRed);
    }
}

// Each passing rule hides the message, so when no rule matches the check the label ends up hidden.
void CalcWindow::showPassedRule(const FieldList& fields)
{
    m_label55->hide();
    for (std::string_view name : fields) {
        field(name)->setTextColour(kBlack);
    }
}

} // namespace helmaro
