/*
 * Implements the banded table view: it owns the bands, changes their tree, and answers the base
 * view's questions about bands as well as columns. The band list gives ownership and indexes,
 * while nesting and column lines are held by the header layout, so a band operation often touches
 * both. Changes run inside a GridViewUpdateScope. Most overrides test with qobject_cast whether
 * they were given a band, answer for it from the band options, and leave other columns to
 * GridTableView. Visibility, pinning and indent also depend on the bands above a column, so those
 * methods climb the parent chain.
 */
#include "KrvGridBandedTableView.h"

#include "KrvGrid.h"
#include "KrvGridBandedTableColumn.h"
#include "KrvGridBandedTableHeaderGraphic.h"
#include "KrvGridBandedTableViewPrimitive.h"
#include "KrvGridColumnHeaderLayout.h"
#include "KrvGridModelController.h"
#include "KrvGridTableBand.h"
#include "KrvGridTexts.h"

#include <algorithm>

namespace Korvan {

namespace {

/// The caption of the band that holds the columns of a view that has none.
const QString FirstBandCaption = QStringLiteral("Band 1");

/// Whether a column stands in the band or in any band beneath it.
bool holdsColumn(const GridTableBand *band)
{
    // The function passes itself to any_of, so the search goes down the tree and stops at the
    // first band with a column. A band with neither columns nor child bands gives false.
    if (!band->columns().isEmpty())
        return true;
    const QList<GridTableBand *> children = band->bands();
    return std::any_of(children.cbegin(), children.cend(), holdsColumn);
}

} // namespace

GridBandedTableView *GridBandedTableView::create(Grid *grid)
{
    auto *view = new GridBandedTableView(grid);
    // Initialisation is a separate step after construction, because virtual calls made from a base
    // class constructor would not reach the overrides of this class.
    view->initialize();
    return view;
}

GridBandedTableView::GridBandedTableView(Grid *grid) : GridTableView(grid) {}

GridBandedTableView::~GridBandedTableView()
{
    // Deletes the bands that are still in the list. After finalize() the list is empty and nothing
    // is left to do here.
    qDeleteAll(m_bands);
}

void GridBandedTableView::initialize()
{
    // The table view puts its columns provider in front: the list is (columns, bands).
    fieldChooserProviders().prepend(new GridFieldChooserBandColumnProvider(this));
    // The header graphic reads the bands' provider at index 1, so the band provider has to be in
    // the list before this call puts another in front of it.
    GridTableView::initialize();
}

void GridBandedTableView::finalize()
{
    // Bands go first, while the view can still take part in the update scope and the change mark
    // that removeBand() uses.
    removeBands();
    GridTableView::finalize();
}

GridViewOptions *GridBandedTableView::createOptions()
{
    return new GridBandedTableViewOptions(this);
}

GridViewPrimitiveBase *GridBandedTableView::createLayout()
{
    return new GridBandedTableViewPrimitive(grid());
}

GridColumn *GridBandedTableView::createColumn(int modelColumn, const QString &caption)
{
    return new GridBandedTableColumn(this, modelColumn, caption);
}

GridBandedTableViewOptions *GridBandedTableView::options() const
{
    return static_cast<GridBandedTableViewOptions *>(optionsref());
}

GridBandedTableHeaderGraphic *GridBandedTableView::columnHeader() const
{
    // Null until the view has a layout, so callers that may run early have to check the result.
    return layout() ? static_cast<GridBandedTableHeaderGraphic *>(layout()->columnHeader()) : nullptr;
}

GridBandedTableColumn *GridBandedTableView::addColumn(int modelColumn, const QString &caption)
{
    return static_cast<GridBandedTableColumn *>(GridViewBase::addColumn(modelColumn, caption));
}

GridBandedTableColumn *GridBandedTableView::addColumn(const QString &name, const QString &caption)
{
    return static_cast<GridBandedTableColumn *>(GridViewBase::addColumn(name, caption));
}

void GridBandedTableView::addColumns()
{
    GridViewUpdateScope scope(this);
    GridTableView::addColumns();
    // Columns that already stand in a band keep it. Only those whose bandIndex() is -1 are
    // gathered, and when there are none, no band is created.
    QList<GridBandedTableColumn *> loose;
    for (GridColumnBase *base : columns()) {
        auto *column = qobject_cast<GridBandedTableColumn *>(base);
        if (column && column->bandIndex() == -1)
            loose.append(column);
    }
    if (loose.isEmpty())
        return;
    if (m_bands.isEmpty())
        addBand(FirstBandCaption);
    // Band 0 is the oldest band still in the list, which need not be the first one in the header.
    for (GridBandedTableColumn *column : qAsConst(loose))
        column->setBandIndex(0);
}

// Bands

GridTableBand *GridBandedTableView::addBand(const QString &caption)
{
    GridViewUpdateScope scope(this);
    auto *band = new GridTableBand(this, caption);
    // The band enters the list before its initialize() runs, so getBandIndex() already finds it
    // during that call.
    m_bands.append(band);
    band->initialize();
    markColumnsChanged();
    return band;
}

GridTableBand *GridBandedTableView::getBand(int index) const
{
    return m_bands.value(index);
}

int GridBandedTableView::getBandIndex(const GridTableBand *band) const
{
    // The cast only satisfies the element type of the list; the band is compared by address and
    // not changed.
    return band ? m_bands.indexOf(const_cast<GridTableBand *>(band)) : -1;
}

void GridBandedTableView::removeBand(int index)
{
    if (index < 0 || index >= m_bands.size())
        return;
    GridViewUpdateScope scope(this);
    // The band leaves the list before it is finalised, so during finalize() its own index is
    // already -1 and the bands after it have moved down. Removing index 1 from A, B, C leaves C at
    // index 1.
    GridTableBand *band = m_bands.takeAt(index);
    band->finalize();
    delete band;
    markColumnsChanged();
}

void GridBandedTableView::removeBands()
{
    // Removing from the end keeps the indexes of the remaining bands unchanged throughout the
    // loop.
    while (!m_bands.isEmpty())
        removeBand(m_bands.size() - 1);
}

QList<GridTableBand *> GridBandedTableView::rootBands() const
{
    QList<GridTableBand *> list;
    if (!layout())
        return list;
    for (GridColumnHeaderItem *item : layout()->headerLayout()->items()) {
        // Columns at the top level are in the same item list; the cast drops them.
        if (auto *band = qobject_cast<GridTableBand *>(item->column()))
            list.append(band);
    }
    return list;
}

GridTableBand *GridBandedTableView::getTopLevelBand(const GridColumnBase *column) const
{
    // A band starts the climb at itself and a column at its parent band, so a root band answers
    // itself and a column outside the bands gives null.
    auto *band = qobject_cast<GridTableBand *>(const_cast<GridColumnBase *>(column));
    if (!band)
        band = GridTableBand::getParentBand(column);
    while (band && band->parentBand())
        band = band->parentBand();
    return band;
}

void GridBandedTableView::createBandRow(GridTableBand *band, int bandIndex, ColumnMovePosition position)
{
    GridTableBand *target = getBand(bandIndex);
    if (!band || !target || band == target)
        return;
    GridColumnHeaderLayout *header = layout()->headerLayout();
    GridViewUpdateScope scope(this);
    switch (position) {
    case ColumnMoveLevelBelow:
        // The children move before the new band is attached. In the other order the new band would
        // be among the target's children and be made its own parent. With target T over A and B,
        // the result is T over the new band N, and N over A and B.
        for (GridTableBand *child : target->bands())
            header->setParent(child, band);
        header->setParent(band, target);
        break;
    case ColumnMoveLevelAbove: {
        // The target's position is read before the tree changes, since inserting a sibling can
        // shift it. If T is at position 2 under P, the new band takes position 2 under P and T
        // becomes its child at position 0.
        const int visual = target->visualIndex();
        header->setParent(band, target->parentBand());
        band->setVisualIndex(visual);
        header->setParent(target, band);
        target->setVisualIndex(0);
        break;
    }
    default:
        break;
    }
}

void GridBandedTableView::createColumnRow(int row, GridBandedTableColumn *column)
{
    GridTableBand *band = column ? column->parentBand() : nullptr;
    if (!band)
        return;
    GridViewUpdateScope scope(this);
    // The column is taken out of grouping first.
    column->setGroupIndex(KrvGridColumnIndexInvalid);
    GridColumnHeaderLayout *header = layout()->headerLayout();
    for (GridColumn *other : band->columns()) {
        const int line = header->getRowIndex(other);
        if (line >= row)
            header->setRowIndex(other, line + 1);
    }
    header->setRowIndex(column, row);
}

int GridBandedTableView::getColumnRowIndex(const GridColumn *column) const
{
    return layout() ? layout()->headerLayout()->getRowIndex(column) : -1;
}

void GridBandedTableView::setColumnRowIndex(GridBandedTableColumn *column, int row)
{
    GridViewUpdateScope scope(this);
    layout()->headerLayout()->setRowIndex(column, row);
}

// What the view answers for bands

int GridBandedTableView::getColumnIndex(const GridColumnBase *column) const
{
    if (const auto *band = qobject_cast<const GridTableBand *>(column))
        return getBandIndex(band);
    return GridTableView::getColumnIndex(column);
}

QFont GridBandedTableView::getColumnFont(const GridColumnBase *column)
{
    if (!qobject_cast<const GridTableBand *>(column))
        return GridTableView::getColumnFont(column);
    const QFont &base = options()->bandFont();
    // Attributes set on the band's own font win, and the rest come from the band font of the
    // options: a band that sets only a size still takes bold from the options.
    QFont font = column->font().resolve(base);
    // resolve() leaves only the band's own attributes marked as set. Joining both masks marks
    // those from the options too, so a later resolve against another font does not replace them.
    font.resolve(column->font().resolve() | base.resolve());
    return font;
}

QPen GridBandedTableView::getColumnPen(const GridColumnBase *column)
{
    if (qobject_cast<const GridTableBand *>(column))
        return options()->bandPen();
    return GridTableView::getColumnPen(column);
}

int GridBandedTableView::getColumnHeight(const GridColumnBase *column)
{
    if (qobject_cast<const GridTableBand *>(column))
        return options()->bandHeight();
    return GridTableView::getColumnHeight(column);
}

bool GridBandedTableView::checkRemove(const GridColumnBase *column) const
{
    // The view-wide option and the band's own switch must both allow it; moving and horizontal
    // sizing of bands follow the same pattern.
    if (qobject_cast<const GridTableBand *>(column))
        return options()->isBandHidingEnabled() && column->isHidingEnabled();
    return GridTableView::checkRemove(column);
}

bool GridBandedTableView::checkMove(const GridColumnBase *column) const
{
    const auto *band = qobject_cast<const GridTableBand *>(column);
    if (!band)
        return GridTableView::checkMove(column);
    // When moving the last column is not allowed, the only visible root band has to stay. With
    // visible roots A and B, either passes this test; once B is hidden, A is refused. Nested and
    // hidden bands skip the test.
    if (!options()->isLastColumnMovingEnabled() && band->isRootBand() && isColumnVisible(band)) {
        const QList<GridTableBand *> roots = rootBands();
        const bool otherVisible = std::any_of(roots.begin(), roots.end(), [&](const GridTableBand *root) {
            return root != band && isColumnVisible(root);
        });
        if (!otherVisible)
            return false;
    }
    return options()->isBandMovingEnabled() && band->isMovingEnabled();
}

bool GridBandedTableView::checkHorSizing(const GridColumnBase *column) const
{
    if (qobject_cast<const GridTableBand *>(column))
        return options()->isBandHorSizingEnabled() && column->isHorSizingEnabled();
    return GridTableView::checkHorSizing(column);
}

bool GridBandedTableView::checkVerSizing(const GridColumnBase *column) const
{
    const auto *banded = qobject_cast<const GridBandedTableColumn *>(column);
    // Bands and other column types fail the cast and therefore answer false.
    return banded && options()->isColumnVerSizingEnabled() && banded->isVerSizingEnabled();
}

bool GridBandedTableView::isVerticalResizable(const GridColumnBase *column) const
{
    return checkVerSizing(column);
}

bool GridBandedTableView::isHorizontalResizable(const GridColumnBase *column) const
{
    // With automatic widths, a column that cannot take width itself passes the resize to its band.
    for (const GridColumnBase *item = column; item; item = GridTableBand::getParentBand(item)) {
        // A level that forbids sizing ends the climb at once, even if a band further up could take
        // the width.
        if (!checkHorSizing(item))
            return false;
        // Without automatic widths the first item decides alone. With them, a column that cannot
        // take width but stands in a band that can gives true, while running out of bands gives
        // false.
        if (!options()->columnAutoWidth() || GridTableView::isHorizontalResizable(item))
            return true;
    }
    return false;
}

// Finds the item whose size changes when the edge before the given column is dragged, or null when
// there is none.
GridColumnBase *GridBandedTableView::getPreviousResizeColumn(const GridColumnBase *column) const
{
    if (!column)
        return nullptr;
    GridColumnBase *answer = nullptr;
    if (layout()->orientation() == Qt::Horizontal) {
        const auto *banded = qobject_cast<const GridBandedTableColumn *>(column);
        if (qobject_cast<const GridTableBand *>(column) || (banded && banded->rowIndex() == 0))
            answer = GridTableBand::getParentBand(column);
    } else if (column->isShowingFirst()) {
        // The first column of a band has no neighbour inside it, so the search climbs until some
        // band has a previous one. For the first column of B, standing after A, the answer is band
        // A.
        for (GridTableBand *band = GridTableBand::getParentBand(column); band && !answer; band = band->parentBand())
            answer = getPrevious(band);
    } else {
        answer = getPrevious(column);
    }
    // No resizing across the edge of the area pinned at the right.
    if (answer && getColumnFixedPosition(column) == RightPosition && getColumnFixedPosition(answer) != RightPosition)
        return nullptr;
    return answer;
}

void GridBandedTableView::setColumnVisible(GridColumnBase *column, bool visible)
{
    if (!qobject_cast<GridTableBand *>(column)) {
        GridTableView::setColumnVisible(column, visible);
        return;
    }
    GridViewUpdateScope scope(this);
    // The layout takes the change before the loop below, which asks isColumnVisible() about the
    // new state.
    layout()->columnVisibleChanged(column, visible);
    markColumnsChanged();
    // The band's columns keep their own visibility, yet the user sees them only while every band over them is shown.
    QList<GridTableBand *> bands{static_cast<GridTableBand *>(column)};
    // A queue walks the whole subtree: each band taken out adds its child bands at the end, so
    // columns at every depth are reached.
    while (!bands.isEmpty()) {
        GridTableBand *band = bands.takeFirst();
        bands += band->bands();
        for (GridColumn *data : band->columns()) {
            // When hiding, every column that is itself visible follows. When showing, a column
            // follows only if isColumnVisible() now accepts it, so one beneath an inner band that
            // is still hidden is left out.
            if (data->isVisible() && (!visible || isColumnVisible(data)))
                followColumnVisibility(data, visible);
        }
    }
}

ItemPosition GridBandedTableView::getColumnFixedPosition(const GridColumnBase *column) const
{
    GridTableBand *band = getTopLevelBand(column);
    // The explicit base call matters: calling this override for the top-level band would find the
    // same band again and never end. A column outside the bands counts as not pinned.
    return band ? GridTableView::getColumnFixedPosition(band) : NonePosition;
}

void GridBandedTableView::setColumnFixedPosition(GridColumnBase *column, ItemPosition position)
{
    // A column outside the bands has no top-level band to carry the pin, so the call does nothing
    // for it.
    if (GridTableBand *band = getTopLevelBand(column))
        GridTableView::setColumnFixedPosition(band, position);
}

bool GridBandedTableView::hasVisibleParent(const GridColumnBase *column) const
{
    // A banded column that stands in no band counts as having no visible parent, so it is not
    // shown.
    if (qobject_cast<const GridBandedTableColumn *>(column) && !GridTableBand::getParentBand(column))
        return false;
    // A band left without columns would stand as an empty gap over the rows, on screen and in print.
    if (auto *band = qobject_cast<const GridTableBand *>(column); band && !holdsColumn(band))
        return false;
    // Only the bands above are checked here, not the item's own visibility. One hidden band at any
    // level is enough for false.
    for (const GridTableBand *band = GridTableBand::getParentBand(column); band; band = band->parentBand()) {
        if (!band->isVisible())
            return false;
    }
    return true;
}

bool GridBandedTableView::hasGroupingIndent(const GridColumnBase *column) const
{
    const bool isBand = qobject_cast<const GridTableBand *>(column) != nullptr;
    if (!isBand && !qobject_cast<const GridBandedTableColumn *>(column))
        return false;
    // The base rule must hold for the item itself and then for every band above it, so a column
    // that passes inside a band that does not gets no indent.
    if (!GridTableView::hasGroupingIndent(column))
        return false;
    GridTableBand *band = GridTableBand::getParentBand(column);
    // A root band may stand without a parent and is decided by the base rule alone; a column must
    // have a band.
    if (!isBand && !band)
        return false;
    for (; band; band = band->parentBand()) {
        if (!GridTableView::hasGroupingIndent(band))
            return false;
    }
    return true;
}

} // namespace Korvan

// The bands' provider

GridFieldChooserBandColumnProvider::GridFieldChooserBandColumnProvider(Korvan::GridBandedTableView *view)
    : Korvan::GridFieldChooserProvider(view), m_bandedView(view)
{}

QString GridFieldChooserBandColumnProvider::title() const
{
    return Korvan::Grid::tr_compatible(Korvan::KrvGridBandsString);
}

QString GridFieldChooserBandColumnProvider::description() const
{
    return Korvan::Grid::tr_compatible(Korvan::KrvGridEmptyFieldChooserBandString);
}

QList<Korvan::GridColumnBase *> GridFieldChooserBandColumnProvider::fields() const
{
    QList<Korvan::GridColumnBase *> list;
    // The fields come in the order of the view's band list, which is the order of creation and not
    // that of the header, and nested bands are listed beside root bands.
    for (Korvan::GridTableBand *band : m_bandedView->bands())
        list.append(band);
    return list;
}

bool GridFieldChooserBandColumnProvider::isHiddenColumnsEnabled() const
{
    return false;
}
