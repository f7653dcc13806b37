#include "ui/widgets/MaterialBox.h"

#include "core/calc/Materials.h"

#include <QLineEdit>

namespace helmaro {

MaterialBox::MaterialBox(QWidget* parent) : QComboBox(parent)
{
    setObjectName(QStringLiteral("cbxMatl"));
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr); // what the user types stays as typed
    setMaxVisibleItems(static_cast<int>(SpringMaterials.size()));
    for (const SpringMaterial& material : SpringMaterials) {
        addItem(QString::fromUtf8(material.Name.data(), static_cast<qsizetype>(material.Name.size())));
    }
    setCurrentIndex(-1);
    setEditText(QString::fromUtf8(kInitialMaterial.data(), static_cast<qsizetype>(kInitialMaterial.size())));
    lineEdit()->setAttribute(Qt::WA_InputMethodEnabled, false);

    connect(this, &QComboBox::activated, this, [this](int index) {
        m_selected = index;
        emit changed();
    });
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
        m_selected = -1;
        emit changed();
    });
}

void MaterialBox::setMaterialText(const QString& text)
{
    setEditText(text);
}

} // namespace helmaro
