#pragma once

#include "KrvGridTableViewOptions.h"
#include "KrvGridViewBase.h"

#include <QPair>

namespace Korvan {

class GridTableColumn;
class GridTableColumnPrimitive;
class GridTableViewPrimitive;

/// The table view: rows and columns, a column header, a row indicator, a footer and the panels, with columns that
/// can be pinned to either side.
class GridTableView : public GridViewBase
{
    Q_OBJECT
public:
    /// Constructs and initialises the view; the grid owns it.
    static GridTableView *create(Grid *grid);
    explicit GridTableView(Grid *grid);

    GridTableViewOptions *options() const;
    GridTableViewPrimitive *layout() const;
    GridTableColumn *addColumn(int modelColumn, const QString &caption = QString());
    GridTableColumn *addColumn(const QString &name, const QString &caption);

    void navigateUp(Qt::KeyboardModifiers modifiers) override;
    void navigateDown(Qt::KeyboardModifiers modifiers) override;
    void navigateLeft(Qt::KeyboardModifiers modifiers) override;
    void navigateRight(Qt::KeyboardModifiers modifiers) override;
    GridNativeDragObject *createNativeDragDropObject(const QPoint &point) override;
    GridColumn *createColumn(int modelColumn, const QString &caption) override;
    void initialize() override;
    void setColumnFixedPosition(GridColumnBase *column, ItemPosition position) override;
    void showColumnOnScreen(int oldColumnIndex, int columnIndex) override;
    GridViewOptions *createOptions() override;
    GridViewPrimitiveBase *createLayout() override;
    bool printHeader(QPainter &painter, int &length, int &column) override;

    virtual void scrollToColumn(int columnIndex, bool alignStart);
    virtual GridColumnBase *getPreviousResizeColumn(const GridColumnBase *column) const;
    virtual GridColumnBase *getNextResizeColumn(const GridColumnBase *column) const;
    virtual bool isVerticalResizable(const GridColumnBase *column) const;
    virtual bool isHorizontalResizable(const GridColumnBase *column) const;
    virtual bool checkHorSizing(const GridColumnBase *column) const;

    bool isColumnOnScreen(GridColumnBase *column) const;
    int getMaximumVisualIndex(const GridColumnBase *column) const;
    void collectColumsForSelect(const QRect &rect, QList<GridColumn *> &columns);

private:
    bool isVerticalLayout() const;
    GridTableColumnPrimitive *headerOf(const GridColumnBase *column) const;
    /// The first and the last pixel where scrolling columns show, in header coordinates along the columns axis:
    /// between the pinned blocks.
    QPair<int, int> scrollingColumnsSpan() const;
};

} // namespace Korvan
