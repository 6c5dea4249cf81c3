#include "KrvGridViewBase.h"

#include "KrvGridEditorRepository.h"
#include "KrvGridViewOptions.h"
#include "KrvGridViewPrimitiveBase.h"

#include <QAction>

// The view's actions, context menus, clipboard, layout storage, printing and row commands.

namespace Korvan {

void GridViewBase::createActions() {}

void GridViewBase::removeActions()
{
    qDeleteAll(m_actions);
    m_actions.clear();
}

void GridViewBase::setActionIcons() {}

void GridViewBase::textAlignmentChanged(GridColumnBase *column)
{
    if (auto *data = qobject_cast<GridColumn *>(column)) {
        if (GridEditorRepository *repository = data->m_editorRepository)
            repository->setAlignment(column->textAlignment());
    }
    if (m_layout)
        m_layout->update();
}

GridColumn *GridViewBase::contextMenuColumn() const
{
    return qobject_cast<GridColumn *>(cast_hitToTableColumn(const_cast<GridViewBase *>(this), m_contextMenuHit, true));
}

void GridViewBase::showContextMenu(const QPoint &) {}

void GridViewBase::showSummaryContextMenu(const QPoint &) {}

void GridViewBase::hideColumn()
{
    if (GridColumn *column = contextMenuColumn())
        column->setVisible(false);
}

void GridViewBase::groupByColumn()
{
    if (GridColumn *column = contextMenuColumn())
        column->setGroupIndex(groupColumnCount());
}

void GridViewBase::sortNone() {}

void GridViewBase::sortAscending() {}

void GridViewBase::sortDescending() {}

void GridViewBase::alignLeftAct() {}

void GridViewBase::alignRightAct() {}

void GridViewBase::alignCenterAct() {}

void GridViewBase::bestFit(BestFitMode) {}

void GridViewBase::copy() {}

void GridViewBase::paste() {}

void GridViewBase::executeFilterDialog() {}

void GridViewBase::showFilterEditor() {}

void GridViewBase::printAreaRequested(QPrinter *) {}

void GridViewBase::printPreview() {}

bool GridViewBase::printHeader(QPainter &, int &, int &)
{
    return true;
}

bool GridViewBase::saveToXML(QXmlStreamWriter *, Grid::SaveOptionFlags)
{
    return false;
}

bool GridViewBase::loadFromXML(QXmlStreamReader *)
{
    return false;
}

bool GridViewBase::saveLayoutToXML(QXmlStreamWriter *, Grid::SaveOptionFlags)
{
    return false;
}

bool GridViewBase::loadLayoutFromXML(QXmlStreamReader *)
{
    return false;
}

bool GridViewBase::saveTableColumnLayout(const GridColumn *, QXmlStreamWriter *)
{
    return false;
}

bool GridViewBase::loadTableColumnLayout(GridColumn *, QXmlStreamReader *)
{
    return false;
}

bool GridViewBase::saveColumnBaseLayout(const GridColumnBase *, QXmlStreamWriter *)
{
    return false;
}

bool GridViewBase::loadColumnBaseLayout(GridColumnBase *, QXmlStreamReader *)
{
    return false;
}

void GridViewBase::selectRange(int firstRow, int lastRow, int firstColumn, int lastColumn,
                               SelectionOperators command)
{
    const GridRow top = getRow(qMin(firstRow, lastRow));
    const GridRow bottom = getRow(qMax(firstRow, lastRow));
    GridColumn *first = qobject_cast<GridColumn *>(getColumn(firstColumn));
    GridColumn *last = qobject_cast<GridColumn *>(getColumn(lastColumn));
    QList<GridColumn *> columns;
    if (first) {
        if (last && m_layout->compareColumnOrder(first, last))
            std::swap(first, last);
        for (GridColumn *column = first; column; column = getNextColumn(column)) {
            if (isColumnVisible(column))
                columns.append(column);
            if (column == last)
                break;
        }
    }
    selectColumnRange(top, bottom, columns, command);
}

void GridViewBase::selectColumnRange(const GridRow &top, const GridRow &bottom, const QList<GridColumn *> &columns,
                                     SelectionOperators command)
{
    GridSelectionRanges ranges;
    if (columns.isEmpty()) {
        ranges.append(GridCellSelectionRange(m_controller, GridCell(top, -1), GridCell(bottom, -1)));
    } else {
        for (GridColumn *column : columns)
            ranges.append(GridCellSelectionRange(m_controller, GridCell(top, column->index()),
                                                 GridCell(bottom, column->index())));
    }
    selectCurrentRanges(ranges, command);
}

void GridViewBase::selectCurrentRanges(const GridSelectionRanges &ranges, SelectionOperators command)
{
    m_controller->selectRanges(ranges, command);
    repaintRowsPanel();
}

void GridViewBase::selectRowRange(int firstRow, int lastRow, SelectionOperators command)
{
    GridColumn *first = getFirstColumn();
    GridColumn *last = getLastColumn();
    if (!first || !last)
        return;
    selectRange(firstRow, m_options->isMultiSelect() ? lastRow : firstRow, first->index(), last->index(), command);
}

void GridViewBase::selectRow(int rowIndex, SelectionOperators command)
{
    selectRowRange(rowIndex, rowIndex, command);
}

void GridViewBase::selectAll()
{
    GridColumn *first = getFirstColumn();
    GridColumn *last = getLastColumn();
    if (!first || !last)
        return;
    selectRange(0, getRowCount() - 1, first->index(), last->index(), Select);
    m_layout->update();
}

void GridViewBase::deselectAll()
{
    m_controller->selectRanges({}, Clear);
    m_layout->update();
}

bool GridViewBase::removeRowByIndex(int)
{
    return false;
}

void GridViewBase::slot_removeRow() {}

} // namespace Korvan
