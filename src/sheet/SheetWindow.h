#pragma once

// What the two data sheet windows share: the label column beside the editable sheet (each
// label level with its value line, scrolling together), the four buttons, filling the value
// lines from the calculation window on every showing, saving the sheet to a spring file and
// opening one, whose values are then written back into the calculation window.

#include "DataSheet.h"
#include "SheetLayout.h"
#include "app/FileChooser.h"
#include "drawing/DrawingContent.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QPlainTextEdit;

namespace helmaro {

class CalcWindow;
class LabelColumn;

// How a data sheet window looks and which file kind it keeps.
struct SheetWindowDesign
{
    QString caption;
    QSize client;
    int labelWidth; // the label column starts at 0; the sheet overlaps it by one pixel
    int memoHeight;
    int backX; // "戻る"; the other three buttons stand at 8, 88 and 168
    SheetLayout layout;
    std::size_t lineCount;
    FileFilter filter;
    QString extension;
};

class SheetWindow : public QDialog
{
    Q_OBJECT

public:
    DataSheet sheet() const;
    void setSheet(const DataSheet& sheet);
    QPlainTextEdit* sheetMemo() const { return m_memFile; }
    // The labels, one a line, as the column beside the sheet shows them.
    QStringList labels() const;

    void setFileChooser(std::shared_ptr<FileChooser> chooser) { m_chooser = std::move(chooser); }

    // What "印刷" does with the drawing: the print dialog and the printer, unless a test
    // replaces it.
    using PrintAction = std::function<void(QWidget* parent, const DrawingContent& content)>;
    void setPrintAction(PrintAction action) { m_print = std::move(action); }

    // The drawing of the sheet's current lines, the user's edits included.
    virtual DrawingContent drawingContent(const std::string& date) const = 0;

    // The handlers, named as in the designs.
    void FormShow();
    void btnSaveClick();
    void btnOpenClick();
    void btnPrintClick();
    void btnCancelClick();

protected:
    SheetWindow(const SheetWindowDesign& design, CalcWindow* calculation);

    // The values of the calculation window's fields, by sheet line, in the order of filling.
    virtual std::vector<std::pair<std::size_t, QString>> fieldValues() const = 0;
    // Writes an opened sheet's values back into the calculation window, in its order.
    virtual void writeBack(const DataSheet& sheet) = 0;

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    SheetWindowDesign m_design;
    CalcWindow* m_calculation;
    LabelColumn* m_memo1 = nullptr;
    QPlainTextEdit* m_memFile = nullptr;
    std::shared_ptr<FileChooser> m_chooser = std::make_shared<DialogFileChooser>();
    PrintAction m_print;
};

} // namespace helmaro
