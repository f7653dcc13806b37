/*
 * Runs a data sheet window in which the text box is the only store of the sheet: sheet() parses
 * its text and setSheet() replaces it, so saving and printing work from whatever stands there.
 * Derived classes supply the field values, the write-back and the drawing through virtual methods,
 * called from the event and button handlers but not from the constructor. Showing refills the
 * value lines, a successful opening closes the window, and hiding moves the focus to the
 * calculation window.
 */
#include "SheetWindow.h"

#include "SpringFile.h"
#include "app/ErrorReport.h"
#include "app/FileError.h"
#include "app/FormBuilder.h"
#include "calc/CalcWindow.h"
#include "drawing/PrintAction.h"

#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>

namespace helmaro {

namespace {

// Throws a FileError that carries the path when the read fails, so the call belongs inside
// ErrorReport::runGuarded, as in btnOpenClick.
std::string readSpringFileBytes(const QString& path)
{
    auto bytes = readRegularFile(systemPath(path), kLargestSpringFile);
    if (!bytes) {
        throw FileError::cannotOpen(path, bytes.error());
    }
    return std::move(bytes).value();
}

void writeSpringFileBytes(const QString& path, const std::string& bytes)
{
    // An empty result from replaceFile means success; a failure becomes an exception for the
    // caller's runGuarded.
    if (const std::optional<FileFailure> failure = replaceFile(systemPath(path), bytes)) {
        throw FileError::cannotCreate(path, *failure);
    }
}

// The sheet: one text line a row, however long, so that each value stays level with its
// label; it tells where its visible lines stand.
class SheetEdit : public QPlainTextEdit
{
public:
    explicit SheetEdit(QWidget* parent) : QPlainTextEdit(parent)
    {
        setObjectName(QStringLiteral("memFile"));
        setLineWrapMode(QPlainTextEdit::NoWrap);
    }

    // Each visible line's number and top, in the coordinates of `other`.
    std::vector<std::pair<int, int>> visibleLines(const QWidget* other) const
    {
        std::vector<std::pair<int, int>> lines;
        // Without wrapping a block is one row, so the block number is also the sheet's line number
        // and the index of its label.
        for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
            const QRectF box = blockBoundingGeometry(block).translated(contentOffset());
            if (box.top() > viewport()->height()) {
                break;
            }
            // The label column is a sibling of the sheet, not its ancestor, so the position goes
            // up to the shared window and down again from there. Both widgets must therefore stand
            // in the same window.
            const QPoint inWindow = viewport()->mapTo(window(), QPoint(0, static_cast<int>(box.top())));
            lines.emplace_back(block.blockNumber(), other->mapFrom(window(), inWindow).y());
        }
        return lines;
    }
};

} // namespace

// The read-only column of labels beside the sheet. It draws each label level with the sheet's
// line of the same number, wherever the sheet has scrolled to.
class LabelColumn : public QFrame
{
public:
    // Keeps a plain pointer to the sheet, which must live as long as the column is painted; the
    // window is the parent of both.
    LabelColumn(QWidget* parent, const SheetEdit* sheet, QStringList labels)
        : QFrame(parent), m_sheet(sheet), m_labels(std::move(labels))
    {
        setObjectName(QStringLiteral("Memo1"));
        setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        setEnabled(false);
        setFocusPolicy(Qt::NoFocus);
    }

    const QStringList& labels() const { return m_labels; }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.fillRect(contentsRect(), palette().brush(QPalette::Disabled, QPalette::Base));
        painter.setPen(palette().color(QPalette::Disabled, QPalette::Text));
        // The same left margin as the sheet's document, so labels are inset like the text beside
        // them.
        const int left = m_sheet->document()->documentMargin() + contentsRect().left();
        const int height = fontMetrics().height();
        painter.setClipRect(contentsRect());
        for (const auto& [line, top] : m_sheet->visibleLines(this)) {
            if (line < m_labels.size()) {
                painter.drawText(QRect(static_cast<int>(left), top, width(), height),
                                 Qt::AlignLeft | Qt::AlignTop, m_labels[line]);
            }
        }
        QFrame::paintEvent(event);
    }

private:
    const SheetEdit* m_sheet;
    QStringList m_labels;
};

namespace {

QPushButton* addButton(QWidget* parent, const char* name, const QString& text, int x, int y)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(x, y, 75, 25);
    return button;
}

} // namespace

SheetWindow::SheetWindow(const SheetWindowDesign& design, CalcWindow* calculation)
    : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), m_design(design),
      m_calculation(calculation)
{
    setWindowTitle(design.caption);
    setModal(true);
    setClientSize(this, design.client.width(), design.client.height());
    centreOnFirstShow(this);

    auto* sheetEdit = new SheetEdit(this);
    m_memFile = sheetEdit;
    // The sheet starts one pixel inside the label column and still ends at the window's right
    // edge: with a label width of 137 and a client width of 400 it starts at 136 and is 264 wide.
    m_memFile->setGeometry(design.labelWidth - 1, 0, design.client.width() - design.labelWidth + 1,
                           design.memoHeight);
    closeInputMethod(m_memFile);
    QStringList labels;
    for (const std::string& label : labelColumn(design.layout)) {
        labels << toQString(label);
    }
    m_memo1 = new LabelColumn(this, sheetEdit, labels);
    m_memo1->setGeometry(0, 0, design.labelWidth, design.memoHeight);
    // The label column was created later and would cover the shared pixel column; raising the
    // sheet puts its own border on top.
    m_memFile->raise();
    // The sheet sends this signal when it scrolls or its text changes, and the labels are placed
    // only while painting, so without the repaint they would stay at their old height.
    connect(m_memFile, &QPlainTextEdit::updateRequest, m_memo1, [this] { m_memo1->update(); });
    setSheet(DataSheet(DataSheet::Lines(design.lineCount)));

    const int top = design.memoHeight + 7;
    QPushButton* open = addButton(this, "btnOpen", QStringLiteral("開く"), 8, top);
    QPushButton* save = addButton(this, "btnSave", QStringLiteral("保存"), 88, top);
    QPushButton* print = addButton(this, "btnPrint", QStringLiteral("印刷"), 168, top);
    QPushButton* back = addButton(this, "btnCancel", QStringLiteral("戻る"), design.backX, top);
    for (QPushButton* button : {open, save, print, back}) {
        // In a dialog Qt makes push buttons auto-default, so that Enter could press one of them;
        // here a button has to be pressed itself.
        button->setAutoDefault(false);
    }
    // Tab goes from the sheet to save before open, although open stands to the left of save.
    setTabOrder(m_memFile, save);
    setTabOrder(save, open);
    setTabOrder(open, print);
    setTabOrder(print, back);
    connect(open, &QPushButton::clicked, this, &SheetWindow::btnOpenClick);
    connect(save, &QPushButton::clicked, this, &SheetWindow::btnSaveClick);
    connect(print, &QPushButton::clicked, this, &SheetWindow::btnPrintClick);
    connect(back, &QPushButton::clicked, this, &SheetWindow::btnCancelClick);
}

QStringList SheetWindow::labels() const
{
    return m_memo1->labels();
}

DataSheet SheetWindow::sheet() const
{
    return DataSheet::fromPlainText(m_memFile->toPlainText().toStdString());
}

void SheetWindow::setSheet(const DataSheet& sheet)
{
    m_memFile->setPlainText(toQString(sheet.toPlainText()));
}

void SheetWindow::FormShow()
{
    // A sheet left shorter by an opened file is first lengthened to its layout, so that no
    // value is dropped and a save keeps the spring's current values.
    DataSheet filled = sheet();
    filled.extendTo(m_design.lineCount);
    // Only the lines that carry a field are replaced, so what the user wrote on the lines between
    // them survives closing and showing the window again.
    for (const auto& [line, value] : fieldValues()) {
        filled.replaceLine(line, value.toStdString());
    }
    setSheet(filled);
    m_memFile->setFocus();
}

void SheetWindow::btnSaveClick()
{
    const DataSheet current = sheet();
    const QString proposed = toQString(current.line(0)) + m_design.extension;
    const std::optional<QString> path = m_chooser->saveFile(this, proposed, m_design.filter);
    if (!path) {
        return;
    }
    // The bytes are made in full before the file is touched, so a sheet that cannot be written as
    // a spring file ends in a message and leaves the chosen path as it was.
    const auto bytes = writeSpringFile(current);
    if (!bytes) {
        ErrorReport::show(toQString(bytes.error().message()));
        return;
    }
    ErrorReport::runGuarded([&] { writeSpringFileBytes(*path, bytes.value()); });
}

void SheetWindow::btnOpenClick()
{
    const std::optional<QString> path = m_chooser->openFile(this, m_design.filter);
    if (!path) {
        return;
    }
    ErrorReport::runGuarded([&] {
        // Reading and parsing come first: if either throws, the sheet and the calculation window
        // keep their contents and this window stays open. Only a complete sheet is shown, written
        // back and followed by closing.
        const DataSheet opened = readSpringFile(readSpringFileBytes(*path));
        setSheet(opened);
        writeBack(opened);
        close();
    });
}

void SheetWindow::btnPrintClick()
{
    ErrorReport::runGuarded([&] {
        const DrawingContent content = drawingContent(todaysDate());
        // An empty m_print means that no replacement was set, and the drawing goes to
        // printDrawing.
        if (m_print) {
            m_print(this, content);
        } else {
            printDrawing(this, content);
        }
    });
}

void SheetWindow::btnCancelClick()
{
    close();
}

void SheetWindow::showEvent(QShowEvent* event)
{
    // Qt delivers this event just before the window appears, so the lines are already current when
    // the user first sees them.
    FormShow();
    QDialog::showEvent(event);
}

void SheetWindow::hideEvent(QHideEvent* event)
{
    // However the window closes, the calculation window's name field takes the focus.
    QDialog::hideEvent(event);
    m_calculation->field("edtName")->setFocus();
}

} // namespace helmaro
