#include "KrvGridDragMimeData_p.h"

#include <QCoreApplication>
#include <QDropEvent>

#include <utility>

namespace Korvan {

GridDragMimeData::GridDragMimeData(const QString &format, QByteArray whole)
    : m_format(format), m_whole(std::move(whole))
{
    // A drop into this program arrives as a drop event; a drop into another one never does.
    QCoreApplication::instance()->installEventFilter(this);
}

QVariant GridDragMimeData::retrieveData(const QString &mimeType, QVariant::Type type) const
{
    if (m_droppedHere && mimeType == m_format)
        return m_whole;
    return QMimeData::retrieveData(mimeType, type);
}

bool GridDragMimeData::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Drop && static_cast<QDropEvent *>(event)->mimeData() == this)
        m_droppedHere = true;
    return QMimeData::eventFilter(watched, event);
}

} // namespace Korvan
