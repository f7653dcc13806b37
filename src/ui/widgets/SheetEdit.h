#pragma once

// The editable sheet of a data sheet window (memFile): one text line a row, however long, at
// the designed line pitch, so that each value stays level with its label; Tab moves the focus
// on; it tells where its visible lines stand, for the label column beside it.

#include <QPlainTextEdit>
#include <utility>
#include <vector>

namespace helmaro {

class SheetEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit SheetEdit(QWidget* parent);

    // Each visible line's number and top, in the coordinates of `other`.
    std::vector<std::pair<int, int>> visibleLines(const QWidget* other) const;
};

} // namespace helmaro
