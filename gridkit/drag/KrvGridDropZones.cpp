/*
 * Decides where a column or cell drop lands from a point in the primitive's own coordinates, and
 * builds the cursor for scrolling drags. Both zone functions first turn the point into axes along
 * and across the columns, so one set of comparisons serves both orientations.
 */
#include "KrvGridDropZones.h"

#include "KrvGraphicPrimitive.h"
#include "KrvGridTableCellPrimitive.h"
#include "KrvGridViewBase.h"
#include "KrvGridViewPrimitiveBase.h"

#include <QBitmap>
#include <QPixmap>
#include <QTransform>

namespace Korvan {

QCursor krv_create_cursor(GridViewBase *view, bool atStart)
{
    QPixmap pixmap(QStringLiteral(":res/Grid/scroll_left_cursor.png"));
    if (pixmap.isNull())
        return QCursor(Qt::SizeAllCursor);
    // Magenta pixels become transparent. A hot spot of -1, -1 means the centre of the pixmap, so
    // it stays right after the rotation.
    pixmap.setMask(pixmap.createMaskFromColor(Qt::magenta, Qt::MaskInColor));
    const bool vertical = !view || !view->layout() || view->layout()->orientation() == Qt::Vertical;
    const int angle = vertical ? (atStart ? 0 : 180) : (atStart ? 90 : -90);
    if (angle != 0)
        pixmap = pixmap.transformed(QTransform().rotate(angle));
    return QCursor(pixmap, -1, -1);
}

int krv_get_column_layout_zone(const GraphicPrimitive *primitive, const QPoint &point, Qt::Orientation orientation,
                               bool edgeZones)
{
    const bool vertical = orientation == Qt::Vertical;
    const int across = vertical ? point.y() : point.x();
    const int acrossLength = vertical ? primitive->height() : primitive->width();
    const int along = vertical ? point.x() : point.y();
    const int alongLength = vertical ? primitive->width() : primitive->height();
    if (edgeZones) {
        // For a header 20 high, across 0 to 3 is a new level above and 17 to 20 one below.
        if (across >= 0 && across < acrossLength / 5)
            return ColumnMoveLevelAbove;
        if (across > acrossLength - acrossLength / 5 && across <= acrossLength)
            return ColumnMoveLevelBelow;
    }
    // The exact middle counts as before, since this test runs first: at width 100, 50 is before
    // and 51 after.
    if (along >= 0 && along <= alongLength / 2)
        return ColumnMoveBefore;
    if (along >= alongLength / 2 && along <= alongLength)
        return ColumnMoveAfter;
    return ColumnMoveNone;
}

int krv_get_cell_layout_zone(const GridTableCellPrimitive *cell, const QPoint &point, Qt::Orientation orientation,
                             bool cellZones)
{
    if (!cellZones)
        return krv_get_column_layout_zone(cell, point, orientation, true);
    if (point.x() < 0 || point.x() >= cell->width() || point.y() < 0 || point.y() >= cell->height())
        return ColumnMoveNone;
    const bool vertical = orientation == Qt::Vertical;
    const int d = vertical ? point.y() : point.x();
    const int extent = vertical ? cell->height() : cell->width();
    // With an extent of 21, 0 to 9 is above and 10 to 20 below.
    return d < extent / 2 ? ColumnMoveLevelAbove : ColumnMoveLevelBelow;
}

} // namespace Korvan
