/*
 * Gives a table column its two pin actions and passes width fitting and header hints on to the
 * layout and the model. A triggered action goes through setFixedPosition(), and updateActions()
 * then sets both check marks from the position the column really has.
 */
#include "KrvGridTableColumn.h"

#include "KrvGrid.h"
#include "KrvGridColumnHeaderLayout.h"
#include "KrvGridColumnHelperWidgets.h"
#include "KrvGridModelController.h"
#include "KrvGridModelDataBinding.h"
#include "KrvGridScaling.h"
#include "KrvGridTableHeaderGraphic.h"
#include "KrvGridTableView.h"
#include "KrvGridTableViewOptions.h"
#include "KrvGridTableViewPrimitive.h"
#include "KrvGridTexts.h"
#include "KrvGridThemeManager.h"

#include <QAction>
#include <QFontMetrics>

namespace Korvan {

namespace {

const QSize FixedActionIconSize(64, 64);

} // namespace

GridTableColumn::GridTableColumn(GridTableView *view, int modelColumn, const QString &caption)
    : GridColumn(view, modelColumn, caption)
{
    // The captions follow the orientation at construction, so the view must already have its
    // layout when a column is made.
    const bool vertical = view->layout()->orientation() == Qt::Vertical;
    m_fixedLeftAction =
        new QAction(Grid::tr_compatible(vertical ? KrvGridFixedLeftString : KrvGridFixedTopString), this);
    m_fixedLeftAction->setCheckable(true);
    m_fixedRightAction =
        new QAction(Grid::tr_compatible(vertical ? KrvGridFixedRightString : KrvGridFixedBottomString), this);
    m_fixedRightAction->setCheckable(true);
    // Connected to triggered and not to toggled: setChecked() does not emit triggered, so
    // updateActions() can set the marks without running these slots again.
    connect(m_fixedLeftAction, &QAction::triggered, this, &GridTableColumn::fixedLeftChecked);
    connect(m_fixedRightAction, &QAction::triggered, this, &GridTableColumn::fixedRightChecked);
    actionGroup().append(m_fixedLeftAction);
    actionGroup().append(m_fixedRightAction);
}

// The cast holds because the constructor accepts no other kind of view.
GridTableView *GridTableColumn::view() const
{
    return static_cast<GridTableView *>(GridColumn::view());
}

GridTableColumnPrimitive *GridTableColumn::columnGP() const
{
    GridTableHeaderGraphic *header = view()->layout()->columnHeader();
    return header ? header->getPrimitiveByColumn(this) : nullptr;
}

void GridTableColumn::bestFit(BestFitMode mode)
{
    view()->layout()->headerLayout()->bestFit(this, mode);
    view()->requestUpdateLayout();
}

void GridTableColumn::bestFit()
{
    bestFit(BestFitHeader);
}

void GridTableColumn::fixedLeftChecked(bool checked)
{
    setFixedPosition(checked ? LeftPosition : NonePosition);
    updateActions();
}

void GridTableColumn::fixedRightChecked(bool checked)
{
    setFixedPosition(checked ? RightPosition : NonePosition);
    updateActions();
}

void GridTableColumn::updateActions()
{
    Grid *grid = view()->grid();
    m_fixedLeftAction->setIcon(krv_theme_icon(GridThemeManager::FixedLeftIcon, FixedActionIconSize, grid));
    m_fixedRightAction->setIcon(krv_theme_icon(GridThemeManager::FixedRightIcon, FixedActionIconSize, grid));
    // Both marks are derived from the one position, so at most one is set: once a column pinned
    // left is pinned right, the left mark clears.
    m_fixedLeftAction->setChecked(fixedKind() == LeftPosition);
    m_fixedRightAction->setChecked(fixedKind() == RightPosition);
}

QString GridTableColumn::getToolTipText() const
{
    const GridViewBase *table = GridColumn::view();
    if (!table->optionsref()->columnHeaderHints())
        return {};
    // The models of the platform keep the column hints under the vertical orientation.
    if (const QAbstractItemModel *model = table->model()) {
        // A valid hint from the model wins over the column's own tooltip even when its text is
        // empty; toolTip() serves when there is no model or no valid hint.
        const QVariant hint = model->headerData(dataBinding()->column(), Qt::Vertical, Qt::ToolTipRole);
        if (hint.isValid())
            return hint.toString();
    }
    return toolTip();
}

} // namespace Korvan
