/*
 * Lays out the controls that the spring calculation windows share and carries a calculation's
 * outcome back to them. The constructor makes the identification row and a field list sized for
 * the derived window; the row builders fill that list by enum index, and later steps find their
 * edits through it. A picked material writes its shear modulus and then announces a recomputation,
 * while a refused value or a broken rule turns fields red and gives its reason in one message
 * label. The material rows and the message label must be built before anything reads the material
 * or shows a message.
 */
#include "ui/windows/CalcWindow.h"

#include "core/calc/Materials.h"
#include "core/calc/NumberText.h"
#include "core/calc/RealOverflow.h"
#include "core/report/CheckSentences.h"
#include "core/text/Translation.h"
#include "ui/widgets/GroupFrame.h"
#include "ui/widgets/MaterialBox.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace helmaro {

const QColor CalcWindow::kRuleBroken(255, 0, 0);
const QColor CalcWindow::kRulePassed(0, 0, 0);

// The field list starts as fieldCount null pointers, so fieldTexts can pass over a field that has
// no edit. It is indexed unchecked, so fieldCount must be larger than the highest field index
// used.
CalcWindow::CalcWindow(const QString& caption, int width, int height, std::size_t fieldCount)
    : QWidget(nullptr, Qt::Window), m_fields(fieldCount, nullptr)
{
    setWindowTitle(caption);
    setClientSize(this, width, height);
    centreOnFirstShow(this);

    // The engineering checks, from the keyboard or the window's context menu, which leaves the
    // layout as it is.
    auto* checks = new QAction(tr("工学的な検討(&K)..."), this);
    checks->setObjectName(QStringLiteral("actChecks"));
    checks->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    checks->setShortcutContext(Qt::WindowShortcut);
    connect(checks, &QAction::triggered, this, &CalcWindow::checksRequested);
    addAction(checks);
    setContextMenuPolicy(Qt::ActionsContextMenu);

    // The identification row: name (Japanese input allowed), part code, drawing number. Both
    // windows' tables name these fields alike.
    struct Identification
    {
        int labelX;
        const char* label;
        CommonField field;
        const char* objectName;
        int fieldX;
    };
    // QT_TRANSLATE_NOOP only marks the texts for the translation tools; the lookup happens in the
    // loop below, under the same CalcWindow context.
    const Identification row[] = {
        {8, QT_TRANSLATE_NOOP("CalcWindow", "名称"), CommonField::Name, "edtName", 40},
        {176, QT_TRANSLATE_NOOP("CalcWindow", "部品コード"), CommonField::Code, "edtCode", 240},
        {408, QT_TRANSLATE_NOOP("CalcWindow", "図番"), CommonField::Number, "edtNum", 440}};
    for (const Identification& item : row) {
        // The label may reach to 2 pixels before its field: the name's starts at 8 and has to end
        // by 38, as its field begins at 40.
        fitLabel(addLabel(this, item.labelX, 16, QCoreApplication::translate("CalcWindow", item.label)),
                 item.fieldX - 2);
        auto* edit = new FieldEdit(this, item.objectName);
        edit->setGeometry(item.fieldX, 8, 121, 20);
        if (item.field != CommonField::Name) {
            closeInputMethod(edit);
        }
        m_fields[indexOf(item.field)] = edit;
    }
}

QGroupBox* CalcWindow::addGroup(const QString& title, const QRect& geometry, const char* name)
{
    auto* group = new GroupFrame(title, this);
    group->setObjectName(QString::fromLatin1(name));
    group->setGeometry(geometry);
    return group;
}

void CalcWindow::showSiInTooltip(FieldEdit* field, Unit unit)
{
    // The fields keep the program's kgf; a load, rate or stress says its SI value on hover.
    if (!convertsToSi(unit)) {
        return;
    }
    // The field is also the connection's context, so the lambda goes when the field does and its
    // captured pointer cannot outlive it. Text that does not parse as a number clears the tip, so
    // the SI value of an earlier figure does not stay behind.
    connect(field, &QLineEdit::textChanged, field, [field, unit](const QString& text) {
        const std::string kgf = text.toStdString();
        field->setToolTip(parseNumberText(kgf)
                              ? toQString(figureText(UnitSystem::Si, unit, kgf, FigureForm::WithUnit))
                              : QString());
    });
}

void CalcWindow::addMaterialRows(QGroupBox* inputs)
{
    addLabel(inputs, 8, 32, tr("材質"));
    m_material = new MaterialBox(inputs);
    m_material->setGeometry(104, 24, 81, 20);
    // Connected before recomputed below, and Qt runs direct connections in the order they were
    // made: the new shear modulus is in its field by the time listeners hear of the change.
    connect(m_material, &MaterialBox::changed, this, &CalcWindow::proposeShearModulus);
    // What follows the spring live (its engineering checks) follows its material too: the wire's
    // E and density come with the name, even where the shear modulus stays.
    connect(m_material, &MaterialBox::changed, this, &CalcWindow::recomputed);
}

// Places one input row and returns its edit, which addInputRows stores and fills. The symbol is
// placed first and the caption gets the room left. With symbolX 80 and a symbol 10 wide, a caption
// 60 wide ends at 68 and the symbol stays at 80; a caption 75 wide ends at 83 and moves the symbol
// to 87, which leaves the caption room up to 84.
FieldEdit* CalcWindow::addInputRow(QGroupBox* inputs, const InputPlace& place, const Quantity& quantity,
                                   std::string_view objectName)
{
    const int textTop = place.top + 8;
    QLabel* caption = place.captioned
                          ? addLabel(inputs, 8, textTop, toQString(translate("Quantity", quantity.caption)))
                          : nullptr;
    const int fieldX = 104;
    int captionRoom = fieldX - 3;
    const QString symbol = toQString(shownSymbol(quantity));
    if (!symbol.isEmpty()) {
        // A longer caption (a translation) moves the symbol towards the field, as far as the
        // symbol leaves room.
        const int width = QFontMetrics(font()).horizontalAdvance(symbol);
        int x = place.symbolX;
        if (caption) {
            x = std::max(x, caption->x() + caption->width() + 4);
        }
        // This limit comes last so that it wins over the caption: a symbol 10 wide starts at 91 at
        // the latest and so ends 3 pixels before the field at 104.
        x = std::min(x, fieldX - 3 - width);
        addLabel(inputs, x, textTop, symbol);
        captionRoom = x - 3;
    }
    if (caption) {
        fitLabel(caption, captionRoom);
    }
    auto* edit = new FieldEdit(inputs, objectName);
    edit->setGeometry(fieldX, place.top, 49, 20);
    closeInputMethod(edit);
    // Connected before addInputRows sets the initial text, so that text gets its tip as well.
    showSiInTooltip(edit, quantity.unit);
    if (quantity.unit != Unit::None) {
        addLabel(inputs, place.unitX, textTop, toQString(unitText(quantity.unit)));
    }
    return edit;
}

// Places one result row and returns its edit, which addResultRows stores. The hint is
// dereferenced, so a row without one must pass an empty string, not null.
FieldEdit* CalcWindow::addResultRow(QGroupBox* results, int top, const Quantity& quantity,
                                    std::string_view objectName, const char* hint)
{
    const int textTop = top + 8;
    fitLabel(addLabel(results, 8, textTop, toQString(translate("Quantity", quantity.caption))), 101);
    if (!quantity.symbol.empty()) {
        addLabel(results, 104, textTop, toQString(shownSymbol(quantity)));
    }
    auto* edit = new FieldEdit(results, objectName);
    edit->setGeometry(128, top, 61, 20);
    showSiInTooltip(edit, quantity.unit);
    edit->setReadOnly(true);
    edit->setEnabled(false);
    edit->setFocusPolicy(Qt::NoFocus);
    // The unit, then the rule's range where the row has one: "mm (p<0.5*Dm)".
    QString after = toQString(unitText(quantity.unit));
    if (*hint) {
        after += (after.isEmpty() ? QString() : QStringLiteral(" ")) + QString::fromUtf8(hint);
    }
    QLabel* afterLabel = addLabel(results, 200, textTop, after);
    // A hint wider than the room to the group's frame is drawn a little narrower.
    const int room = results->width() - 200 - 3;
    QFont narrower = afterLabel->font();
    // Each turn measures the label in the font set last, then narrows it by one more percent, from
    // 99 down to 85. A group 300 wide leaves a room of 97. At 85 the loop ends even if the text is
    // still too wide.
    for (int stretch = 99; afterLabel->sizeHint().width() > room && stretch >= 85; --stretch) {
        narrower.setStretch(stretch);
        afterLabel->setFont(narrower);
    }
    afterLabel->adjustSize();
    return edit;
}

std::string CalcWindow::currentMaterial() const
{
    return m_material->currentText().toStdString();
}

void CalcWindow::loadMaterial(const std::string& text)
{
    // The material proposes no shear modulus here (the spring brings its own), but what follows
    // the spring live follows its material even where no figure changes and nothing recomputes.
    const bool another = currentMaterial() != text;
    // Replaces the text that was compared above, so the comparison has to come first.
    m_material->setMaterialText(QString::fromStdString(text));
    if (another) {
        emit recomputed();
    }
}

// Creates the label hidden, with its bold font and red colour fixed here; afterwards only its text
// and visibility change.
void CalcWindow::addMessageLabel(QGroupBox* results, const QRect& geometry)
{
    m_message = new QLabel(results);
    m_message->setObjectName(QStringLiteral("Label55"));
    m_message->setGeometry(geometry);
    m_message->setWordWrap(true);
    m_message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont bold = m_message->font();
    bold.setBold(true);
    m_message->setFont(bold);
    QPalette colours = m_message->palette();
    colours.setColor(QPalette::WindowText, kRuleBroken);
    m_message->setPalette(colours);
    m_message->hide();
}

CalcWindow::Buttons CalcWindow::addButtons(int top)
{
    QFrame* filePanel = addLoweredPanel(this, {408, top, 81, 73}, "Panel1");
    QFrame* backPanel = addLoweredPanel(this, {496, top, 81, 73}, "Panel2");
    const Buttons buttons{addButton(filePanel, "btnfile", tr("ﾌｧｲﾙ,印刷"), {8, 8, 65, 57}),
                          addButton(backPanel, "btnMain", tr("戻る"), {8, 8, 65, 25}),
                          addButton(backPanel, "btnClose", tr("終了"), {8, 40, 65, 25})};
    for (QPushButton* button : {buttons.dataSheet, buttons.back, buttons.quit}) {
        pressOnEnter(button);
    }
    connect(buttons.dataSheet, &QPushButton::clicked, this, &CalcWindow::dataSheetRequested);
    // Going back merely closes this window; the other two buttons leave the action to whoever is
    // connected to their signals.
    connect(buttons.back, &QPushButton::clicked, this, &QWidget::close);
    connect(buttons.quit, &QPushButton::clicked, this, &CalcWindow::quitRequested);
    return buttons;
}

// Returns quietly when there is no stop or the stop has another reason. As it throws, anything the
// caller still wants to display must be displayed before this call.
void CalcWindow::reportOverflow(const std::optional<CalcStop>& stop)
{
    if (stop && stop->reason == StopReason::Overflow) {
        throw RealOverflow();
    }
}

// Looks the modulus up by the position selected in the material box and replaces what the field
// holds. The input rows must have created that field already.
void CalcWindow::proposeShearModulus()
{
    shearModulusField()->setFieldText(toQString(shearModulusFor(m_material->selectedPosition())));
}

void CalcWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    nameField()->setFocus();
}

// Qt sends an activation change when the window loses activation too, so isActiveWindow limits the
// focus move to becoming active.
void CalcWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Each activation puts the keyboard focus on the name.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        nameField()->setFocus();
    }
}

void CalcWindow::showMessage(std::string_view message)
{
    m_message->setText(toQString(translate("DesignRule", message)));
    m_message->show();
}

void CalcWindow::hideMessage()
{
    m_message->hide();
}

// applyStop calls this after clearRefusal, so one remembered index is enough: no other field is
// still marked by an earlier stop. The sentence is built from the text the field holds now.
void CalcWindow::refuse(std::size_t index, const CalcStop& stop)
{
    FieldEdit* field = fieldAt(index);
    field->setTextColour(kRuleBroken);
    m_refused = index;
    m_message->setText(toQString(stopSentence(stop, std::nullopt, field->text().toStdString())));
    m_message->show();
}

// Restores just the field that a stop marked. It has to run before the rules colour their fields,
// or it could blacken one that a broken rule has just turned red. The message label is left as it
// is.
void CalcWindow::clearRefusal()
{
    if (m_refused) {
        fieldAt(*m_refused)->setTextColour(kRulePassed);
        m_refused.reset();
    }
}

} // namespace helmaro
