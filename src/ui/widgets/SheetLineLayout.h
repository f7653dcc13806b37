#pragma once

// The data sheet's text laid out at the line pitch the sheet windows were designed for. The
// interface font's own line height (13 pixels for the gothic face at 12) would push the last
// value lines of both sheets out of sight; at 12 pixels lines 0 to 38 of the tension sheet and
// 0 to 30 of the compression sheet stand in view at once, each beside its label.

#include <QPlainTextDocumentLayout>

namespace helmaro {

class SheetLineLayout : public QPlainTextDocumentLayout
{
    Q_OBJECT

public:
    static constexpr int kLinePitch = 12;

    explicit SheetLineLayout(QTextDocument* document);

    QRectF blockBoundingRect(const QTextBlock& block) const override;
};

} // namespace helmaro
