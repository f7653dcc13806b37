#pragma once

// The compression spring's data sheet window: its 40-line sheet filled from the compression
// window, saved as a .Csp file, and a .Csp file opened and written back into the compression
// window.

#include "ui/windows/SheetWindow.h"

namespace helmaro {

class CompressionWindow;

class CompressionSheetWindow : public SheetWindow
{
    Q_OBJECT

public:
    explicit CompressionSheetWindow(CompressionWindow* compression);

    DrawingContent drawingContent(const std::string& date) const override;

protected:
    std::vector<std::pair<std::size_t, std::string>> fieldValues() const override;
    void writeBack(const DataSheet& sheet) override;

private:
    CompressionWindow* m_compression;
};

} // namespace helmaro
