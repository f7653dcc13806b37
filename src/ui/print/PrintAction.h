#pragma once

// The print action of the data sheet windows, and the PDF page of `helmaro print`: one
// document of one page, the drawing sheet drawn on it.

#include "core/drawing/DrawingContent.h"

#include <QByteArray>
#include <optional>
#include <string>

class QWidget;

namespace helmaro {

// Today's date in the system's short date format, as the title block shows it.
std::string todaysDate();

// The standard print dialog, then one page on the printer chosen; a cancelled dialog prints
// nothing. A printing system that refuses the job throws, for the general error report.
void printDrawing(QWidget* parent, const DrawingContent& content);

// The drawing as the bytes of a PDF file: an A4 portrait page whose printable area is
// 199 x 287 mm, so that a sheet unit is a millimetre. Drawn in memory, so that a file is only
// written once the whole document exists; nullopt when the page could not be drawn.
std::optional<QByteArray> drawingPdf(const DrawingContent& content);

} // namespace helmaro
