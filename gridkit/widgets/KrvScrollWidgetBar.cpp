#include "KrvScrollWidgetBar.h"

#include <algorithm>

namespace Korvan {

ScrollWidgetBar::ScrollWidgetBar(QWidget *parent, Qt::Orientation orientation)
    : AbstractScrollWidgetBar(parent, orientation)
{}

ScrollWidgetBar::~ScrollWidgetBar()
{
    // The base class deletes the widgets after the list is gone.
    for (QWidget *widget : qAsConst(m_widgets))
        disconnect(widget, &QObject::destroyed, this, &ScrollWidgetBar::forgetWidget);
}

void ScrollWidgetBar::addWidget(QWidget *widget)
{
    beginUpdate();
    const bool meantToBeHidden = widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide);
    widget->setParent(viewWidget());
    // A new child of a visible widget stays hidden, and so would get no room.
    if (!meantToBeHidden && widget->isHidden())
        widget->show();
    m_widgets.append(widget);
    connect(widget, &QObject::destroyed, this, &ScrollWidgetBar::forgetWidget, Qt::UniqueConnection);
    endUpdate();
}

void ScrollWidgetBar::removeWidget(QWidget *widget)
{
    if (m_widgets.contains(widget))
        disconnect(widget, &QObject::destroyed, this, &ScrollWidgetBar::forgetWidget);
    forgetWidget(widget);
}

void ScrollWidgetBar::forgetWidget(QObject *widget)
{
    beginUpdate();
    m_widgets.erase(std::remove(m_widgets.begin(), m_widgets.end(), widget), m_widgets.end());
    endUpdate();
}

int ScrollWidgetBar::getColumnIndex(QWidget *widget) const
{
    return m_widgets.indexOf(widget);
}

void ScrollWidgetBar::beginUpdate()
{
    ++m_updateCount;
}

void ScrollWidgetBar::endUpdate()
{
    if (--m_updateCount == 0)
        updateItemsLayout();
}

int ScrollWidgetBar::getColumnCount() const
{
    return getWidgetCount();
}

QSize ScrollWidgetBar::getColumnSize(int column) const
{
    return getWidget(column)->sizeHint();
}

void ScrollWidgetBar::updateItemsLayout()
{
    if (m_updateCount > 0)
        return;
    const bool horizontal = orientation() == Qt::Horizontal;
    const QPoint along = horizontal ? QPoint(1, 0) : QPoint(0, 1);
    QPoint pos = QPoint(margins().left(), margins().top()) + along * pageIndent();
    for (QWidget *widget : qAsConst(m_widgets)) {
        if (widget->isHidden())
            continue;
        const QSize size = widget->sizeHint();
        widget->setGeometry(QRect(pos, size));
        pos += along * ((horizontal ? size.width() : size.height()) + itemIndent());
    }
}

bool ScrollWidgetBar::focusNextPrevChild(bool next)
{
    const int current = m_widgets.indexOf(focusWidget());
    int target = next ? 0 : m_widgets.size() - 1;
    if (current >= 0)
        target = next ? current + 1 : current - 1;
    if (target < 0 || target >= m_widgets.size())
        return AbstractScrollWidgetBar::focusNextPrevChild(next);

    QWidget *widget = m_widgets.at(target);
    widget->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    ensureVisible(getColumnIndex(widget));
    return true;
}

} // namespace Korvan
