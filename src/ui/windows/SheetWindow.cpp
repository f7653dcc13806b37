/*
 * Shows one spring's data sheet as editable text beside a column of line labels, and saves, opens
 * and prints it. The edit field's text acts as the store: sheet() parses it anew at each call and
 * setSheet() replaces it. Each show merges fieldValues() into the sheet; opening a file goes the
 * other way, through writeBack(), and closes the window. The maker's extras are held by the
 * calculation window and travel in a companion file beside the spring file. File errors are thrown
 * inside ErrorReport::runGuarded, and saving and opening go on to the extras only if the guarded
 * part ran to its end.
 */
#include "ui/windows/SheetWindow.h"

#include "core/report/CheckSentences.h"
#include "core/sheet/CompanionFile.h"
#include "core/sheet/SheetInputs.h"
#include "core/sheet/SpringFile.h"
#include "ui/print/PrintAction.h"
#include "ui/widgets/ErrorReport.h"
#include "ui/widgets/FileError.h"
#include "ui/widgets/FormBuilder.h"
#include "ui/widgets/LabelColumn.h"
#include "ui/widgets/SheetEdit.h"
#include "ui/widgets/UnitSetting.h"
#include "ui/windows/CalcWindow.h"
#include "ui/windows/CheckSettingsStore.h"
#include "ui/windows/MakerExtrasDialog.h"

#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>

namespace helmaro {

namespace {

// A result without a value becomes an exception, so the call belongs inside runGuarded, as in
// openFile. path opens the file; shown appears only in the error.
std::string readSpringFileBytes(const std::string& path, const QString& shown)
{
    auto bytes = readRegularFile(path, kLargestSpringFile);
    if (!bytes) {
        throw FileError::cannotOpen(shown, bytes.error());
    }
    return std::move(bytes).value();
}

void writeSpringFileBytes(const QString& path, const std::string& bytes)
{
    if (const std::optional<FileFailure> failure = replaceFile(systemPath(path), bytes)) {
        throw FileError::cannotCreate(path, *failure);
    }
}

// The sheet's buttons, 75 by 25 pixels along the bottom.
QPushButton* addSheetButton(QWidget* parent, const char* name, const QString& text, int x, int y)
{
    return addButton(parent, name, text, {x, y, 75, 25});
}

} // namespace

// The dialog has no Qt parent, so the calculation window does not delete it through parentage.
// Later calls on m_calculation are made without a null test, so it must stay valid for as long as
// this window is used.
SheetWindow::SheetWindow(const SheetWindowDesign& design, CalcWindow* calculation)
    : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), m_design(design),
      m_calculation(calculation)
{
    setWindowTitle(design.caption);
    setModal(true);
    setClientSize(this, design.client.width(), design.client.height());
    centreOnFirstShow(this);

    m_sheetEdit = new SheetEdit(this);
    // The edit field starts one pixel inside the label column and is one pixel wider to match, so
    // its right edge still meets the client's: with a label width of 100 and a client width of 400
    // it starts at 99, is 301 wide and ends at 400.
    m_sheetEdit->setGeometry(design.labelWidth - 1, 0, design.client.width() - design.labelWidth + 1,
                             design.sheetHeight);
    closeInputMethod(m_sheetEdit);
    QStringList labels;
    for (const std::string& label : design.labels) {
        labels << toQString(label);
    }
    m_labels = new LabelColumn(this, m_sheetEdit, labels);
    m_labels->setGeometry(0, 0, design.labelWidth, design.sheetHeight);
    // Raised because the labels were created later and would otherwise cover the shared pixel
    // column.
    m_sheetEdit->raise();
    // The labels repaint with the sheet; tied to the labels alone, as the sheet may still ask while
    // the window is being destroyed.
    connect(m_sheetEdit, &QPlainTextEdit::updateRequest, m_labels, qOverload<>(&QWidget::update));
    setSheet(DataSheet(DataSheet::Lines(design.lineCount)));

    const int top = design.sheetHeight + 7;
    QPushButton* open = addSheetButton(this, "btnOpen", tr("開く"), 8, top);
    QPushButton* save = addSheetButton(this, "btnSave", tr("保存"), 88, top);
    QPushButton* print = addSheetButton(this, "btnPrint", tr("印刷"), 168, top);
    // The maker's extras the file has no line for, in a small dialog.
    QPushButton* extras = addButton(this, "btnMakerExtras", tr("製作..."), {248, top, 60, 25});
    extras->setToolTip(tr("材料記号、巻方向、表面処理、備考（ばねのファイルの横に保存します）"));
    QPushButton* back = addSheetButton(this, "btnCancel", tr("戻る"), design.backX, top);
    for (QPushButton* button : {open, save, print, extras, back}) {
        pressOnEnter(button);
    }
    // Tab goes from the sheet to save before open, unlike the order on screen.
    setTabChain({m_sheetEdit, save, open, print, extras, back});
    connect(extras, &QPushButton::clicked, this, &SheetWindow::editMakerExtras);
    connect(open, &QPushButton::clicked, this, &SheetWindow::openSheet);
    connect(save, &QPushButton::clicked, this, &SheetWindow::saveSheet);
    // "印刷" opens its menu: the drawing, the calculation report, or both.
    auto* choices = new QMenu(print);
    choices->setObjectName(QStringLiteral("mnuPrint"));
    const struct
    {
        const char* name;
        QString text;
        PrintChoice choice;
    } items[] = {{"actPrintDrawing", tr("図面(&D)"), PrintChoice::Drawing},
                 {"actPrintReport", tr("計算書(&R)"), PrintChoice::Report},
                 {"actPrintBoth", tr("図面と計算書(&B)"), PrintChoice::Both}};
    for (const auto& item : items) {
        QAction* action = choices->addAction(item.text);
        action->setObjectName(QString::fromLatin1(item.name));
        connect(action, &QAction::triggered, this, [this, choice = item.choice] { printSheet(choice); });
    }
    print->setMenu(choices);
    connect(back, &QPushButton::clicked, this, &QWidget::close);
}

QPlainTextEdit* SheetWindow::sheetEdit() const
{
    return m_sheetEdit;
}

QStringList SheetWindow::labels() const
{
    return m_labels->labels();
}

DataSheet SheetWindow::sheet() const
{
    return DataSheet::fromPlainText(m_sheetEdit->toPlainText().toStdString());
}

void SheetWindow::setSheet(const DataSheet& sheet)
{
    m_sheetEdit->setPlainText(toQString(sheet.toPlainText()));
}

void SheetWindow::fillFromWindow()
{
    // A sheet left shorter by an opened file is first lengthened to its layout, so that no
    // value is dropped and a save keeps the spring's current values.
    DataSheet filled = sheet();
    filled.extendTo(m_design.lineCount);
    for (const auto& [line, value] : fieldValues()) {
        filled.replaceLine(line, value);
    }
    setSheet(filled);
    m_sheetEdit->setFocus();
}

void SheetWindow::saveSheet()
{
    const DataSheet current = sheet();
    const QString proposed = toQString(current.line(m_design.nameLine)) + m_design.extension;
    const std::optional<QString> path = m_chooser->saveFile(this, lastFolder(), proposed, m_design.filter);
    if (!path) {
        return;
    }
    rememberFolderOf(*path);
    // Converted before the disk is touched: a sheet that cannot be written as a spring file leaves
    // an existing file at the path as it was.
    const auto bytes = writeSpringFile(current);
    if (!bytes) {
        ErrorReport::show(toQString(bytes.error().message()));
        return;
    }
    // Set only after the write has returned, so an exception leaves it false and no extras are
    // written for a spring that was not saved.
    bool saved = false;
    ErrorReport::runGuarded([&] {
        writeSpringFileBytes(*path, bytes.value());
        saved = true;
    });
    if (!saved) {
        return;
    }
    // The extras go beside the file saved, under its name: those beside another name stay theirs.
    if (const std::optional<CompanionFailure> failure =
            writeCompanion(systemPath(*path), m_calculation->makerExtras())) {
        ErrorReport::show(tr("ばねのファイルは保存しましたが、製作項目を保存できません: %1")
                              .arg(toQString(cannotCreateMessage(qtPath(failure->path).toStdString(),
                                                                 failure->failure, Detail::EveryCause))));
    }
}

// A function in m_extrasDialogShown takes the place of exec() and may leave the dialog without an
// answer, so the result is tested again below. A new QDialog's result is Rejected, so the extras
// change only on an explicit accept.
void SheetWindow::editMakerExtras()
{
    MakerExtrasDialog dialog(this, m_calculation->makerExtras(), m_calculation->currentMaterial());
    if (m_extrasDialogShown) {
        m_extrasDialogShown(&dialog);
    } else if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    if (dialog.result() == QDialog::Accepted) {
        m_calculation->setMakerExtras(dialog.extras());
    }
}

QString SheetWindow::lastFolder()
{
    const QString folder = QSettings().value(QStringLiteral("lastFolder")).toString();
    // A remembered folder that is gone, or was never set, gives way to the documents folder.
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
        return folder;
    }
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void SheetWindow::rememberFolderOf(const QString& path)
{
    QSettings().setValue(QStringLiteral("lastFolder"), QFileInfo(path).absolutePath());
}

void SheetWindow::openSheet()
{
    const std::optional<QString> path = m_chooser->openFile(this, lastFolder(), m_design.filter);
    if (!path) {
        return;
    }
    rememberFolderOf(*path);
    openFile(systemPath(*path), *path);
}

// Reading and parsing come first, so if either throws, the sheet, the fields and the extras stay
// as they were. Returns whether all the guarded steps ran through; trouble with the extras is
// reported but does not change the result.
bool SheetWindow::openFile(const std::string& path, const QString& shown)
{
    bool opened = false;
    ErrorReport::runGuarded([&] {
        const DataSheet sheet = readSpringFile(readSpringFileBytes(path, shown));
        setSheet(sheet);
        writeBack(sheet);
        // If the window is showing, closing hides it, so hideEvent gives the name field the focus
        // before a message about the extras can appear.
        close();
        opened = true;
    });
    if (opened) {
        // The extras beside the file come with it; a spring without them has none, whatever the
        // one before had. One that is there but cannot be used is said.
        const Companion companion = readCompanion(path);
        m_calculation->setMakerExtras(companion.extras);
        if (const std::optional<std::string> problem =
                companionProblem(companion, toQString(companionPathOf(shown.toStdString())).toStdString())) {
            ErrorReport::show(toQString(*problem));
        }
    }
    return opened;
}

void SheetWindow::printSheet(PrintChoice choice)
{
    ErrorReport::runGuarded([&] {
        // Taken once, so that with both parts printed the drawing and the report carry the same
        // date even across midnight.
        const std::string date = todaysDate();
        PrintJob job;
        // Both passes this test and the one below, so each part is built unless the other was
        // chosen alone.
        if (choice != PrintChoice::Report) {
            // A spring the calculation refuses is not drawn: the drawing would print the
            // refused figures as they stand.
            if (const auto why = undrawableSentence(m_design.kind, sheet())) {
                ErrorReport::show(tr("図面を描けません: %1").arg(toQString(*why)));
                // Leaves the whole lambda: with Both chosen, a spring that cannot be drawn gets no
                // report either.
                return;
            }
            job.drawing = drawingContent(date);
        }
        if (choice != PrintChoice::Drawing) {
            // Exactly what the kind's checks window shows for this material.
            const DataSheet printed = sheet();
            job.report = calculationReport(
                m_design.kind, printed,
                rememberedCheckSettings(m_design.kind, materialOfSheet(m_design.kind, printed)), date,
                m_calculation->makerExtras(), chosenUnits());
        }
        if (m_print) {
            m_print(this, job);
        } else {
            printJob(this, job);
        }
    });
}

void SheetWindow::showEvent(QShowEvent* event)
{
    // Runs at each show, so edits made to these lines in an earlier showing give way to the
    // current field values.
    fillFromWindow();
    QDialog::showEvent(event);
}

void SheetWindow::hideEvent(QHideEvent* event)
{
    // However the window closes, the calculation window's name field takes the focus.
    QDialog::hideEvent(event);
    m_calculation->focusName();
}

} // namespace helmaro
