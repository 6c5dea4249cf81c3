/*
 * Passes the reports and questions of a model controller on to the grid view, as view calls,
 * emitted view signals or lookups among its columns. A model change takes two steps:
 * modelAboutToBeUpdated() closes the editor and may drop the columns, then modelUpdated() may
 * create columns and asks for a layout.
 */
#include "KrvGridViewInterfaceImpl_p.h"

#include "KrvGridViewBase.h"
#include "KrvGridViewOptions.h"

namespace Korvan {

void GridViewInterfaceImpl::controllerChanging()
{
    m_view->controllerChanging();
}

void GridViewInterfaceImpl::controllerChanged(GridModelController::Changes changes)
{
    m_view->controllerChanged(changes);
}

void GridViewInterfaceImpl::raiseQueryRelation(RelationEventArgs *args)
{
    emit m_view->relationConnecting(args);
}

// `allow` travels through the signal by reference, so a directly connected slot can veto the
// expansion before emit returns.
void GridViewInterfaceImpl::raiseGroupExpanding(GridModelGroup *group, bool &allow)
{
    emit m_view->groupExpanding(group, allow);
}

void GridViewInterfaceImpl::raiseGroupExpanded(GridModelGroup *group)
{
    emit m_view->groupExpanded(group);
}

void GridViewInterfaceImpl::raiseGroupCollapsing(GridModelGroup *group, bool &allow)
{
    emit m_view->groupCollapsing(group, allow);
}

void GridViewInterfaceImpl::raiseGroupCollapsed(GridModelGroup *group)
{
    emit m_view->groupCollapsed(group);
}

void GridViewInterfaceImpl::raiseFilterActivated()
{
    emit m_view->filterActivated();
}

void GridViewInterfaceImpl::raiseFilterDeactivated()
{
    emit m_view->filterDeactivated();
}

void GridViewInterfaceImpl::raiseSelectionChanged(GridSelection *selection, GridSelection *oldSelection)
{
    emit m_view->selectionChanged(selection, oldSelection);
}

GridModelDataBinding *GridViewInterfaceImpl::dataBindingByColumnIndex(int columnIndex)
{
    return m_view->getDataBinding(m_view->getColumn(columnIndex));
}

int GridViewInterfaceImpl::getFirstColumnIndex() const
{
    GridColumn *first = m_view->getFirstColumn();
    // -1 tells the controller that the view has no column.
    return first ? m_view->getColumnIndex(first) : -1;
}

// The returned reference points at m_caption, which the next call overwrites; copy the text to
// keep it.
const QString &GridViewInterfaceImpl::getCaptionForModelColumn(int modelColumn)
{
    GridColumn *column = m_view->getColumnByModelColumn(modelColumn);
    m_caption = column ? column->caption() : QString();
    return m_caption;
}

void GridViewInterfaceImpl::modelAboutToBeUpdated(bool removeColumns)
{
    // Another model ends the filter. A reset of the same model keeps it: the controller finds its columns again by
    // name, and an SQL table resets on every row it removes, which would show again the rows filtered away.
    if (removeColumns)
        m_view->hideFilterPanel();
    // Closed on a plain reset too, and before the columns go, while the edited column still
    // exists.
    m_view->hideEditor();
    if (removeColumns)
        m_view->removeColumns();
}

void GridViewInterfaceImpl::modelUpdated()
{
    // A view that is being torn down must not get new columns or a layout.
    if (m_view->isDestroying())
        return;
    if (m_view->optionsref()->autoCreateColumns())
        m_view->addColumns();
    m_view->requestUpdateLayout();
}

void GridViewInterfaceImpl::columnInserted(int modelColumn)
{
    m_view->addColumn(modelColumn, QString());
}

void GridViewInterfaceImpl::columnRemoved(GridModelDataBinding *binding)
{
    if (!binding)
        return;
    // Several columns may show the same binding. Each removal can shift the indexes, so column and
    // index are looked up afresh every round.
    while (GridColumn *column = m_view->getColumnByDataBinding(binding))
        m_view->removeColumn(m_view->getColumnIndex(column));
}

int GridViewInterfaceImpl::keepGroupLevelExpanded() const
{
    return m_view->optionsref()->keepGroupLevelExpanded();
}

bool GridViewInterfaceImpl::isDestroying()
{
    return m_view->isDestroying();
}

} // namespace Korvan
