#pragma once

// The print action of the data sheet windows, and the PDF page of `helmaro print`: one
// document of one page, the drawing sheet drawn on it.

#include "DrawingContent.h"

#include <QString>

class QWidget;

namespace helmaro {

// Today's date in the system's short date format, as the title block shows it.
std::string todaysDate();

// The standard print dialog, then one page on the printer chosen; a cancelled dialog prints
// nothing. A printing system that refuses the job throws, for the general error report.
void printDrawing(QWidget* parent, const DrawingContent& content);

// The drawing as a PDF file: an A4 portrait page whose printable area is 199 x 287 mm, so
// that a sheet unit is a millimetre. Returns false when the file cannot be written.
bool writeDrawingPdf(const QString& path, const DrawingContent& content);

} // namespace helmaro
