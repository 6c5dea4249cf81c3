#pragma once

#include "KrvEmbedGraphicPrimitive.h"

namespace Korvan {

class GridColumnBase;
class GridColumnPrimitive;

/// Hosts the editor of a column in its header. A click that the editor leaves alone is a click on the header.
class GridColumnEditorPrimitive : public EmbedGraphicPrimitive
{
public:
    GridColumnEditorPrimitive(GridColumnPrimitive *header, GridColumnBase *column);

    GridColumnBase *column() const { return m_column; }
    GridColumnPrimitive *header() const { return m_header; }

    void mousePressEvent(const QPoint &point, QMouseEvent *event) override;
    void mouseReleaseEvent(const QPoint &point, QMouseEvent *event) override;
    void mouseOverEvent(const QPoint &point) override;
    void mouseOutEvent() override;

private:
    GridColumnPrimitive *m_header;
    GridColumnBase *m_column;
};

} // namespace Korvan
