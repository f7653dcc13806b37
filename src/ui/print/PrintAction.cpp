#include "ui/print/PrintAction.h"

#include "core/drawing/DrawingSheet.h"
#include "ui/print/PainterCanvas.h"

#include <QBuffer>
#include <QDate>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <stdexcept>

namespace helmaro {

std::string todaysDate()
{
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
}

void printDrawing(QWidget* parent, const DrawingContent& content)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("PrintDialog1"));
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        throw std::runtime_error("印刷を開始できません");
    }
    PainterCanvas canvas(painter, printer.width(), printer.height());
    DrawingSheet::draw(canvas, content);
    if (!painter.end()) {
        throw std::runtime_error("印刷を完了できません");
    }
}

std::optional<QByteArray> drawingPdf(const DrawingContent& content)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(600);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(5.5, 5, 5.5, 5), QPageLayout::Millimeter));
        writer.setCreator(QStringLiteral("Helmaro"));
        writer.setTitle(QString::fromStdString(content.name));
        QPainter painter;
        if (!painter.begin(&writer)) {
            return std::nullopt;
        }
        PainterCanvas canvas(painter, writer.width(), writer.height());
        DrawingSheet::draw(canvas, content);
        if (!painter.end()) {
            return std::nullopt;
        }
    }
    return pdf;
}

} // namespace helmaro
