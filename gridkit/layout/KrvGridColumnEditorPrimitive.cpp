/*
 * Passes mouse events on to the embedded editor, takes the focus on a press, shows by the border
 * colour whether the pointer is over it, and turns a release that stays ignored into a header
 * click.
 */
#include "KrvGridColumnEditorPrimitive.h"

#include "KrvGridColumnPrimitive.h"

#include <QMouseEvent>

namespace Korvan {

namespace {

const QColor HoverBorderColor(41, 153, 255);

} // namespace

GridColumnEditorPrimitive::GridColumnEditorPrimitive(GridColumnPrimitive *header, GridColumnBase *column)
    : EmbedGraphicPrimitive(header->control(), header), m_header(header), m_column(column)
{
    setZIndex(header->zIndex() + 1);
    setBorderColor(Qt::white);
}

void GridColumnEditorPrimitive::mousePressEvent(const QPoint &point, QMouseEvent *event)
{
    setFocus();
    EmbedGraphicPrimitive::mousePressEvent(point, event);
}

void GridColumnEditorPrimitive::mouseReleaseEvent(const QPoint &point, QMouseEvent *event)
{
    // Mouse events start out accepted, so the flag is cleared first to show whether the editor
    // took the release. Handling it may delete this primitive; the guard then tests false and
    // m_header is not touched.
    event->ignore();
    GraphicPrimitiveGuard guard(this);
    EmbedGraphicPrimitive::mouseReleaseEvent(point, event);
    // A release that the editor leaves alone is a click on the header.
    if (guard && !event->isAccepted())
        m_header->doClick(event);
}

void GridColumnEditorPrimitive::mouseOverEvent(const QPoint &point)
{
    setBorderColor(HoverBorderColor);
    update();
    EmbedGraphicPrimitive::mouseOverEvent(point);
}

void GridColumnEditorPrimitive::mouseOutEvent()
{
    setBorderColor(Qt::white);
    update();
    EmbedGraphicPrimitive::mouseOutEvent();
}

} // namespace Korvan
