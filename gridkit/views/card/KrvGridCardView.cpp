#include "KrvGridCardView.h"

#include "KrvGridCardViewPrimitive.h"

namespace Korvan {

GridCardView *GridCardView::create(Grid *grid)
{
    auto *view = new GridCardView(grid);
    view->initialize();
    return view;
}

GridCardView::GridCardView(Grid *grid) : GridViewBase(grid) {}

void GridCardView::initialize()
{
    fieldChooserProviders().prepend(new GridFieldChooserCardColumnProvider(this));
    GridViewBase::initialize();
}

GridCardViewOptions *GridCardView::options() const
{
    return static_cast<GridCardViewOptions *>(optionsref());
}

GridCardViewPrimitive *GridCardView::layout() const
{
    return static_cast<GridCardViewPrimitive *>(GridViewBase::layout());
}

void GridCardView::navigateUp(Qt::KeyboardModifiers modifiers)
{
    doNavigatePrevColumn(modifiers);
}

void GridCardView::navigateDown(Qt::KeyboardModifiers modifiers)
{
    doNavigateNextColumn(modifiers);
}

void GridCardView::navigateLeft(Qt::KeyboardModifiers modifiers)
{
    doNavigatePrevRow(modifiers);
}

void GridCardView::navigateRight(Qt::KeyboardModifiers modifiers)
{
    doNavigateNextRow(modifiers);
}

GridNativeDragObject *GridCardView::createNativeDragDropObject(const QPoint &)
{
    return nullptr;
}

GridColumn *GridCardView::createColumn(int modelColumn, const QString &caption)
{
    return new GridCardColumn(this, modelColumn, caption);
}

void GridCardView::showColumnOnScreen(int, int) {}

GridViewOptions *GridCardView::createOptions()
{
    return new GridCardViewOptions(this);
}

GridViewPrimitiveBase *GridCardView::createLayout()
{
    return new GridCardViewPrimitive(grid());
}

bool GridCardView::printHeader(QPainter &, int &length, int &column)
{
    GridCardViewPrimitive *cards = layout();
    const int position = qMax(0, column);
    // The group indent stands before the first card of a line only: a later page starts with a card.
    if (position == 0)
        length -= cards->getRowGroupIndent(GridRow());
    const int size = qMax(1, cards->calculateGridRowSize(GridRow()));
    const int perLine = cards->getItemsPerLine();
    int count = qMin(qMax(0, length) / size, perLine - position);
    // A card wider than the page still takes a page of its own, on the first page of a line and on every later one:
    // a page that took none would end the line there and leave its other cards unprinted.
    if (count < 1 && position < perLine)
        count = 1;
    count = qMax(0, count);
    length -= count * size;
    column = position + count;
    return column >= perLine;
}

GridCardColumn::GridCardColumn(GridCardView *view, int modelColumn, const QString &caption)
    : GridColumn(view, modelColumn, caption)
{}

void GridCardColumn::initStyleOption(QStyleOptionHeader &option)
{
    GridColumn::initStyleOption(option);
}

QString GridCardColumn::getToolTipText() const
{
    return toolTip();
}

void GridCardColumn::bestFit(BestFitMode mode)
{
    view()->layout()->headerLayout()->bestFit(this, mode);
    view()->requestUpdateLayout();
}

void GridCardColumn::bestFit()
{
    bestFit(BestFitHeader);
}

QList<GridColumnBase *> GridFieldChooserCardColumnProvider::fields() const
{
    QList<GridColumnBase *> fields;
    for (GridColumnHeaderItem *item : view()->layout()->headerLayout()->items())
        fields.append(item->column());
    return fields;
}

} // namespace Korvan
