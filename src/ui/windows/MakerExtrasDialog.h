#pragma once

// What the maker needs that a spring file has no line for (core/sheet/MakerExtras.h), edited
// from the data sheet window: the material's designation with its grade (proposed from the
// material's JIS symbols, or typed), the coiling direction, the surface treatment and remarks.

#include "core/sheet/MakerExtras.h"

#include <QDialog>

class QComboBox;
class QLineEdit;

namespace helmaro {

class MakerExtrasDialog : public QDialog
{
    Q_OBJECT

public:
    // `material`: the spring's material, whose designations are proposed.
    MakerExtrasDialog(QWidget* parent, const MakerExtras& extras, const std::string& material);

    MakerExtras extras() const;

    QComboBox* designationBox() const { return m_designation; }
    QComboBox* directionBox() const { return m_direction; }
    QLineEdit* surfaceField() const { return m_surface; }
    QLineEdit* remarksField() const { return m_remarks; }

private:
    MakerExtras m_kept; // what the dialog does not edit (a later version's lines)
    QComboBox* m_designation = nullptr;
    QComboBox* m_direction = nullptr;
    QLineEdit* m_surface = nullptr;
    QLineEdit* m_remarks = nullptr;
};

} // namespace helmaro
