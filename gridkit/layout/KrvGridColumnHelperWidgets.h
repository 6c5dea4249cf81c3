#pragma once

#include "KrvGridThemeManager.h"

#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

namespace Korvan {

class Grid;
class GridColumnBase;

/// Where a dragged column would land against its target: before it (left of it, or above it when transposed), after
/// it, or as a new row or band level above or below it.
enum ColumnMovePosition : int {
    ColumnMoveNone = 0,
    ColumnMoveBefore = 1,
    ColumnMoveAfter = 2,
    ColumnMoveLevelAbove = 3,
    ColumnMoveLevelBelow = 4
};

/// A window that floats above everything without taking the focus.
class GridFloatToolWidget : public QWidget
{
    Q_OBJECT
public:
    explicit GridFloatToolWidget(QWidget *parent);
};

/// A small arrow in the theme's shade that marks where a dragged column would land.
class ColumnArrowWidget : public GridFloatToolWidget
{
    Q_OBJECT
public:
    ColumnArrowWidget(QWidget *parent, const QColor &color, ColumnMovePosition position);

    const QImage &image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_image;
};

/// The half-transparent image of a column header that follows the pointer while the column is dragged.
class DragColumnWidget : public GridFloatToolWidget
{
    Q_OBJECT
public:
    DragColumnWidget(QWidget *parent, GridColumnBase *column, const QSize &size);

    /// Null once the column is deleted, while the image may still be on screen.
    GridColumnBase *column() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPointer<GridColumnBase> m_column;
};

/// A grid icon, from the grid's style sheet where it sets one for the kind, else from the theme.
QPixmap krv_theme_icon(GridThemeManager::IconKind kind, const QSize &size, Grid *grid);

} // namespace Korvan
