#include "ui/print/PdfDocumentInfo.h"

#include <QList>
#include <optional>

namespace helmaro {

namespace {

// A text string as the PDF writes those that are not plain ASCII: UTF-16BE with its byte order
// mark, in hexadecimal, which needs no escaping.
QByteArray textString(const QString& text)
{
    QByteArray bytes("\xFE\xFF", 2);
    for (const QChar c : text) {
        bytes.append(static_cast<char>(c.unicode() >> 8));
        bytes.append(static_cast<char>(c.unicode() & 0xFF));
    }
    return '<' + bytes.toHex().toUpper() + '>';
}

// The number at `from`, and where it ends.
std::optional<std::pair<qsizetype, qsizetype>> numberAt(const QByteArray& pdf, qsizetype from)
{
    while (from < pdf.size() && (pdf[from] == '\n' || pdf[from] == '\r' || pdf[from] == ' ')) {
        ++from;
    }
    qsizetype end = from;
    while (end < pdf.size() && pdf[end] >= '0' && pdf[end] <= '9') {
        ++end;
    }
    bool ok = false;
    const qsizetype number = pdf.mid(from, end - from).toLongLong(&ok);
    return ok ? std::optional(std::pair(number, end)) : std::nullopt;
}

} // namespace

bool addDocumentInfo(QByteArray& pdf, const QString& subject, const QString& author)
{
    // The cross-reference table that startxref names, and the dictionary that the trailer's
    // /Info names (Qt writes it first, with the title).
    const qsizetype keyword = pdf.lastIndexOf("startxref");
    const auto table = keyword < 0 ? std::nullopt : numberAt(pdf, keyword + 9);
    if (!table || table->first <= 0 || table->first >= keyword || !pdf.mid(table->first).startsWith("xref")) {
        return false;
    }
    const qsizetype trailer = pdf.indexOf("trailer", table->first);
    const qsizetype info = trailer < 0 ? -1 : pdf.indexOf("/Info ", trailer);
    const auto object = info < 0 ? std::nullopt : numberAt(pdf, info + 6);
    const qsizetype start = object ? pdf.indexOf("\n" + QByteArray::number(object->first) + " 0 obj") : -1;
    const qsizetype dictionary = start < 0 ? -1 : pdf.indexOf("<<", start);
    if (dictionary < 0 || dictionary > table->first) {
        return false;
    }
    QByteArray entries = "\n/Subject " + textString(subject);
    if (!author.isEmpty()) {
        entries += "\n/Author " + textString(author);
    }
    const qsizetype insertAt = dictionary + 2;
    const qsizetype shift = entries.size();

    // Every object after the insertion moves by its length: the table's offsets and startxref.
    QList<QByteArray> lines = pdf.mid(table->first, keyword - table->first).split('\n');
    for (QByteArray& line : lines) {
        // An entry: ten digits of offset, five of generation, n for an object in use.
        if (line.size() >= 18 && line[10] == ' ' && line[16] == ' ' && line[17] == 'n') {
            bool ok = false;
            const qsizetype offset = line.left(10).toLongLong(&ok);
            if (ok && offset >= insertAt) {
                line.replace(0, 10, QByteArray::number(offset + shift).rightJustified(10, '0'));
            }
        }
    }
    pdf = pdf.left(insertAt) + entries + pdf.mid(insertAt, table->first - insertAt) + lines.join('\n') +
          "startxref\n" + QByteArray::number(table->first + shift) + pdf.mid(table->second);
    return true;
}

} // namespace helmaro
