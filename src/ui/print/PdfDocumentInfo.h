#pragma once

// The document information Qt's PDF writer cannot set itself: it writes the title and the
// creator, but no subject and no author. These are added to the information dictionary of the
// finished bytes, and the cross-reference table is moved by as much, so the file stays valid.

#include <QByteArray>
#include <QString>

namespace helmaro {

// Adds /Subject and, when not empty, /Author to the information dictionary of a PDF that
// QPdfWriter wrote; false (and the bytes unchanged) when it has no dictionary or table to
// amend.
bool addDocumentInfo(QByteArray& pdf, const QString& subject, const QString& author);

} // namespace helmaro
