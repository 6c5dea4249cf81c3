#include "KrvGridTableColumn.h"

#include "KrvGridTableView.h"

namespace Korvan {

GridTableColumn::GridTableColumn(GridTableView *view, int modelColumn, const QString &caption)
    : GridColumn(view, modelColumn, caption)
{}

GridTableView *GridTableColumn::view() const
{
    return static_cast<GridTableView *>(GridColumn::view());
}

GraphicPrimitive *GridTableColumn::columnGP() const
{
    return nullptr;
}

QString GridTableColumn::getToolTipText() const
{
    return toolTip();
}

void GridTableColumn::updateActions() {}

void GridTableColumn::fixedLeftChecked(bool) {}

void GridTableColumn::fixedRightChecked(bool) {}

} // namespace Korvan
