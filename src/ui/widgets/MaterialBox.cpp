#include "ui/widgets/MaterialBox.h"

#include "core/calc/Materials.h"

#include <QLineEdit>
#include <QProxyStyle>
#include <QWheelEvent>

namespace helmaro {

namespace {

// The box's own style: a one-pixel frame and a narrower arrow than the application style
// draws, so that the widest names ("C1720W-H") fit the 81-pixel box in the interface font.
class NarrowComboStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override
    {
        if (control == CC_ComboBox && (part == SC_ComboBoxEditField || part == SC_ComboBoxArrow)) {
            const QRect box = option->rect;
            const QRect arrow(box.right() - kArrowWidth, box.top(), kArrowWidth + 1, box.height());
            const QRect field(box.left() + kFrame, box.top() + kFrame, arrow.left() - box.left() - kFrame,
                              box.height() - 2 * kFrame);
            return visualRect(option->direction, box, part == SC_ComboBoxArrow ? arrow : field);
        }
        return QProxyStyle::subControlRect(control, option, part, widget);
    }

private:
    static constexpr int kFrame = 1;
    static constexpr int kArrowWidth = 12;
};

} // namespace

MaterialBox::MaterialBox(QWidget* parent) : QComboBox(parent)
{
    setObjectName(QStringLiteral("cbxMatl"));
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr); // what the user types stays as typed
    setMaxVisibleItems(static_cast<int>(kSpringMaterials.size()));
    for (const SpringMaterial& material : kSpringMaterials) {
        addItem(QString::fromUtf8(material.name.data(), static_cast<qsizetype>(material.name.size())));
    }
    setCurrentIndex(-1);
    setEditText(QString::fromUtf8(kInitialMaterial.data(), static_cast<qsizetype>(kInitialMaterial.size())));
    lineEdit()->setAttribute(Qt::WA_InputMethodEnabled, false);
    auto* style = new NarrowComboStyle();
    style->setParent(this);
    setStyle(style);
    lineEdit()->setTextMargins(0, 0, -1, 0); // the narrow arrow needs no gap before it
    // Qt's box turns a typed text that spells an item into a selection on Enter and when the
    // focus leaves; a typed material stays typed, so those connections go.
    disconnect(lineEdit(), &QLineEdit::returnPressed, this, nullptr);
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    setFocusPolicy(Qt::StrongFocus);

    connect(this, &QComboBox::activated, this, [this](int index) {
        m_selected = index;
        emit changed();
    });
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
        m_selected = -1;
        emit changed();
    });
}

void MaterialBox::wheelEvent(QWheelEvent* event)
{
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

void MaterialBox::setMaterialText(const QString& text)
{
    setEditText(text);
}

} // namespace helmaro
