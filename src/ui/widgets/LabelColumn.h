#pragma once

// The read-only column of labels beside a data sheet (Memo1). It draws each label level with
// the sheet's line of the same number, wherever the sheet has scrolled to.

#include <QFrame>
#include <QStringList>

namespace helmaro {

class SheetEdit;

class LabelColumn : public QFrame
{
    Q_OBJECT

public:
    LabelColumn(QWidget* parent, const SheetEdit* sheet, QStringList labels);

    const QStringList& labels() const { return m_labels; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const SheetEdit* m_sheet;
    QStringList m_labels;
};

} // namespace helmaro
