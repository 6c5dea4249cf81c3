#include "KrvGridViewBase.h"

#include "KrvGridEditorRepository.h"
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

} // namespace Korvan
