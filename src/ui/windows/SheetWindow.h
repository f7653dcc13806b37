#pragma once

// What the two data sheet windows share: the label column beside the editable sheet (each
// label level with its value line, scrolling together), the four buttons, filling the value
// lines from the calculation window on every showing, saving the sheet to a spring file and
// opening one, whose values are then written back into the calculation window.

#include "core/drawing/DrawingContent.h"
#include "core/sheet/DataSheet.h"
#include "ui/print/PrintAction.h"
#include "ui/widgets/DialogFileChooser.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QPlainTextEdit;

namespace helmaro {

class CalcWindow;
class LabelColumn;
class SheetEdit;

// How a data sheet window looks and which file kind it keeps.
struct SheetWindowDesign
{
    QString caption;
    QSize client;
    int labelWidth; // the label column starts at 0; the sheet overlaps it by one pixel
    int sheetHeight;
    int backX;                       // "戻る"; the other three buttons stand at 8, 88 and 168
    std::vector<std::string> labels; // the label column, one a line
    std::size_t lineCount;
    std::size_t nameLine; // what saving proposes as the file's name, with the extension
    FileFilter filter;
    QString extension;
    SpringKind kind = SpringKind::Tension; // of its spring, for the calculation report
};

// What "印刷" offers: the drawing, the calculation report, or both.
enum class PrintChoice
{
    Drawing,
    Report,
    Both,
};

class SheetWindow : public QDialog
{
    Q_OBJECT

public:
    DataSheet sheet() const;
    void setSheet(const DataSheet& sheet);
    QPlainTextEdit* sheetEdit() const;
    // The labels, one a line, as the column beside the sheet shows them.
    QStringList labels() const;

    void setFileChooser(std::shared_ptr<FileChooser> chooser) { m_chooser = std::move(chooser); }

    // What "印刷" does with the drawing or the report: the print dialog and the printer, unless
    // a test replaces it.
    using PrintAction = std::function<void(QWidget* parent, const PrintJob& job)>;
    void setPrintAction(PrintAction action) { m_print = std::move(action); }

    // The drawing of the sheet's current lines, the user's edits included.
    virtual DrawingContent drawingContent(const std::string& date) const = 0;

    // Fills the value lines from the calculation window; every showing does.
    void fillFromWindow();
    // "保存": the sheet into a file that the user chooses.
    void saveSheet();
    // "開く": a file into the sheet, its values written back into the calculation window.
    void openSheet();
    // "製作...": the maker's extras of the spring, kept by the calculation window.
    void editMakerExtras();
    // A test drives the extras dialog instead of its own event loop (it decides the result).
    void setExtrasDialogDriver(std::function<void(class MakerExtrasDialog*)> driver)
    {
        m_extrasDialogShown = std::move(driver);
    }
    // The same for a file already chosen (`path` as the system's bytes, `shown` as the user
    // reads it); false when it could not be read, which the general error report has shown.
    bool openFile(const std::string& path, const QString& shown);
    // "印刷": the drawing of the sheet as it stands, its calculation report with the settings
    // its kind's checks window shows, or both.
    void printSheet(PrintChoice choice = PrintChoice::Drawing);

protected:
    SheetWindow(const SheetWindowDesign& design, CalcWindow* calculation);

    // The calculation window's spring as the sheet's value lines, by line.
    virtual std::vector<std::pair<std::size_t, std::string>> fieldValues() const = 0;
    // Loads an opened sheet's spring into the calculation window.
    virtual void writeBack(const DataSheet& sheet) = 0;

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    std::function<void(class MakerExtrasDialog*)> m_extrasDialogShown;
    // The dialogs start where the last spring file was opened or saved (by either kind's sheet),
    // else in the user's documents.
    static QString lastFolder();
    static void rememberFolderOf(const QString& path);

    SheetWindowDesign m_design;
    CalcWindow* m_calculation;
    LabelColumn* m_labels = nullptr;
    SheetEdit* m_sheetEdit = nullptr;
    std::shared_ptr<FileChooser> m_chooser = std::make_shared<DialogFileChooser>();
    PrintAction m_print;
};

} // namespace helmaro
