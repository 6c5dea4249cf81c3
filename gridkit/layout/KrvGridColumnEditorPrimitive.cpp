#include "KrvGridColumnEditorPrimitive.h"

namespace Korvan {

GridColumnEditorPrimitive::GridColumnEditorPrimitive(GridColumnPrimitive *header, GridColumnBase *column)
    : EmbedGraphicPrimitive(nullptr, nullptr), m_header(header), m_column(column)
{}

void GridColumnEditorPrimitive::mousePressEvent(const QPoint &point, QMouseEvent *event)
{
    EmbedGraphicPrimitive::mousePressEvent(point, event);
}

void GridColumnEditorPrimitive::mouseReleaseEvent(const QPoint &point, QMouseEvent *event)
{
    EmbedGraphicPrimitive::mouseReleaseEvent(point, event);
}

void GridColumnEditorPrimitive::mouseOverEvent(const QPoint &point)
{
    EmbedGraphicPrimitive::mouseOverEvent(point);
}

void GridColumnEditorPrimitive::mouseOutEvent()
{
    EmbedGraphicPrimitive::mouseOutEvent();
}

} // namespace Korvan
