/*
 * Puts two radio buttons under one parent, where Qt's auto-exclusion keeps a single one checked,
 * and maps that choice to and from HookDirection.
 */
#include "ui/widgets/HookDirectionGroup.h"

#include <QCoreApplication>
#include <QRadioButton>

namespace helmaro {

HookDirectionGroup::HookDirectionGroup(const QString& oppositeName, QWidget* parent)
    : GroupFrame(QCoreApplication::translate("HookControls", "フックの向き"), parent)
{
    m_opposite = new QRadioButton(QCoreApplication::translate("HookControls", "異方向"), this);
    m_opposite->setObjectName(oppositeName);
    m_opposite->setGeometry(80, 8, 113, 17);
    // The group starts with a choice made, so direction() gives Opposite until something changes
    // it.
    m_opposite->setChecked(true);
    m_same = new QRadioButton(QCoreApplication::translate("HookControls", "同方向"), this);
    m_same->setObjectName(QStringLiteral("rbtnTsp2"));
    m_same->setGeometry(272, 8, 113, 17);
}

HookDirection HookDirectionGroup::direction() const
{
    return m_opposite->isChecked() ? HookDirection::Opposite : HookDirection::Same;
}

// Checks the wanted button instead of unchecking the other, since Qt won't uncheck the checked
// button of an exclusive set.
void HookDirectionGroup::setDirection(HookDirection direction)
{
    (direction == HookDirection::Opposite ? m_opposite : m_same)->setChecked(true);
}

} // namespace helmaro
