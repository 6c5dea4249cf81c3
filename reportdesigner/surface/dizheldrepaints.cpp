#include "dizheldrepaints_p.h"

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
}
