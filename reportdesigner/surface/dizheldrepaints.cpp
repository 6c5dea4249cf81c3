#include "dizheldrepaints_p.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace {

/// Turns updates back on as QWidget::setUpdatesEnabled does, down to the widgets whose own updates were turned off,
/// but without asking every widget on the way for a repaint.
void allowUpdates(QWidget *widget)
{
    widget->setAttribute(Qt::WA_UpdatesDisabled, false);
    for (QObject *child : widget->children()) {
        auto *childWidget = qobject_cast<QWidget *>(child);
        if (childWidget && !childWidget->isWindow() && !childWidget->testAttribute(Qt::WA_ForceUpdatesDisabled))
            allowUpdates(childWidget);
    }
}

} // namespace

DIZHeldRepaints::DIZHeldRepaints(QWidget *column) : m_column(column && column->updatesEnabled() ? column : nullptr)
{
    if (m_column)
        m_column->setUpdatesEnabled(false);
}

DIZHeldRepaints::~DIZHeldRepaints()
{
    if (!m_column)
        return;
    // Each widget shown while held has posted itself a repaint. Answered now, they do nothing; answered later,
    // each would be a repaint of its own.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    m_column->setAttribute(Qt::WA_ForceUpdatesDisabled, false);
    if (m_column->parentWidget() && !m_column->parentWidget()->updatesEnabled())
        return;
    allowUpdates(m_column);
    m_column->update();
    // The column's repaint alone leaves the rulers and titles of a section it has moved showing what stood there
    // before, so the widgets of each section in sight ask for their own. A section out of sight is painted whole as it
    // is scrolled in; asking them all would cost the square of their number again.
    const QRect inSight = m_column->visibleRegion().boundingRect();
    for (QObject *child : m_column->children()) {
        auto *section = qobject_cast<QWidget *>(child);
        if (!section || section->isWindow() || !section->isVisible() || !section->geometry().intersects(inSight))
            continue;
        for (QObject *part : section->children()) {
            auto *widget = qobject_cast<QWidget *>(part);
            if (!widget || widget->isWindow())
                continue;
            widget->update();
            // A view paints its scene in its viewport, which a repaint of the view itself leaves as it was.
            if (auto *view = qobject_cast<QAbstractScrollArea *>(widget))
                view->viewport()->update();
        }
    }
}
