#pragma once

// The tension spring's data sheet window: its 41-line sheet filled from the tension window,
// saved as a .Tsp file, and a .Tsp file opened and written back into the tension window.

#include "ui/windows/SheetWindow.h"

namespace helmaro {

class TensionWindow;

class TensionSheetWindow : public SheetWindow
{
    Q_OBJECT

public:
    explicit TensionSheetWindow(TensionWindow* tension);

    DrawingContent drawingContent(const std::string& date) const override;

protected:
    std::vector<std::pair<std::size_t, std::string>> fieldValues() const override;
    void writeBack(const DataSheet& sheet) override;

private:
    TensionWindow* m_tension;
};

} // namespace helmaro
