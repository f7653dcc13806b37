#pragma once

// The tension window's "フックの向き" group: the radio buttons "異方向" (`rbtnTsp1`) and "同方向"
// (`rbtnTsp2`) at their places in an etched group; the window adds the hook pictures.

#include "core/calc/TensionCalc.h"
#include "ui/widgets/GroupFrame.h"

class QRadioButton;

namespace helmaro {

class HookDirectionGroup : public GroupFrame
{
    Q_OBJECT

public:
    HookDirectionGroup(const QString& oppositeName, QWidget* parent);

    HookDirection direction() const;
    void setDirection(HookDirection direction);
    // The first of the two in the tab order.
    QRadioButton* firstButton() const { return m_opposite; }

private:
    QRadioButton* m_opposite;
    QRadioButton* m_same;
};

} // namespace helmaro
