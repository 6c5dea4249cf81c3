/*
 * Supplies the heights, indents and per-row custom values from which the rows are laid out.
 * Automatic heights are measured on demand into m_autoHeightInfo, whereas custom heights and
 * preview states sit in m_rowCustomValues, a hash by model row that owns its GridPersistentRow
 * objects. Whatever changes a height sets m_modelHeight to -1, so that the scroll positions are
 * worked out again when next needed. The free functions at the end turn the view's options into
 * sizes at the current zoom.
 */
#include "KrvGridViewPrimitiveBase.h"

#include "KrvDpi.h"
#include "KrvGrid.h"
#include "KrvGridModelController.h"
#include "KrvGridPersistentRow.h"
#include "KrvGridRowPrimitive.h"
#include "KrvGridScaling.h"
#include "KrvGridTableConstants.h"
#include "KrvGridTableHeaderGraphic.h"
#include "KrvGridTableQueries_p.h"
#include "KrvGridTableViewPrimitive.h"
#include "KrvGridViewBase.h"
#include "KrvGridViewOptions.h"

#include <QFont>

namespace Korvan {

namespace {

/// The caption of a group row drawn above its summaries is made this much smaller.
constexpr double UnderCaptionFontScale = 0.75;

// The sample text has a capital and a descender, so the height does not depend on what the cells
// hold. The zoom is already in the result; callers must not apply it again.
int measuredHeight(Grid *grid, const GridViewOptions *options, const QFont &font)
{
    return krv_get_column_sizeHint(nullptr, grid, font, options->zoomFactor(), QStringLiteral("Ag"), nullptr).height();
}

} // namespace

// Counts only the summary rows that follow row, not the row's own height. A group that is the last
// in its parent closes the parent too, so the walk goes upwards: if a row ends group C, C is last
// in B, and B is not last in A, the lengths for C and B are added and A's is not.
int GridViewPrimitiveBase::calculateGridRowLength(const GridRow &row, bool summaries) const
{
    if (!summaries || !krv_is_next_summary(row))
        return 0;
    GridRow current = row.type() == GridRow::GroupRowType ? row : row.groupRow();
    int length = 0;
    while (current.isValid()) {
        length += calculateGridSummaryRowLength(current);
        if (!current.last())
            break;
        current = current.parentGroupRow();
    }
    return length;
}

bool GridViewPrimitiveBase::alternatingRowColors(const GridRow &row) const
{
    return options() && options()->alternatingRowColors() && row.isValid() && row.type() == GridRow::DataRowType
           && row.rowIndex() % 2 == 1;
}

// An invalid row stands for the full grouping depth: with two grouped columns it gives two
// indents, or one in the Office11 style, which saves one level. A data row at depth 1 likewise
// gets two indents, or one. The clamp covers an Office11 view without grouping, where levels would
// be -1.
int GridViewPrimitiveBase::getRowGroupIndent(const GridRow &row) const
{
    GridViewOptions *opts = options();
    const bool office = opts && opts->groupRowStyle() == GridViewOptions::GroupRowOffice11;
    int levels;
    if (!row.isValid()) {
        levels = m_view->modelController()->groupingDepth() - (office ? 1 : 0);
    } else if (row.type() != GridRow::DataRowType) {
        levels = row.depth();
    } else {
        // A pinned row belongs to no group and has no indent.
        levels = row.modelGroup() ? row.depth() + (office ? 0 : 1) : 0;
    }
    return qMax(0, levels) * KrvGridGroupRowIndent;
}

// Each row owns m_lineCountInRow consecutive entries; with 2 lines, row 3 uses entries 6 and 7. A
// first entry of 0 means not measured yet, and the row is then measured in place. The pointer
// reaches into the vector, so calculateGridRowAutoHeight must not resize it. Returns 0 when
// automatic heights are off or the row lies outside the table.
int GridViewPrimitiveBase::getGridRowAutoHeight(const GridRow &row) const
{
    const int lines = m_lineCountInRow;
    if (lines < 1 || !row.isValid())
        return 0;
    const int start = row.rowIndex() * lines;
    if (start < 0 || start + lines > m_autoHeightInfo.size())
        return 0;
    unsigned short *entries = m_autoHeightInfo.data() + start;
    if (entries[0] == 0)
        calculateGridRowAutoHeight(row, entries);
    int height = 0;
    for (int i = 0; i < lines; ++i)
        height += entries[i];
    return height;
}

void GridViewPrimitiveBase::resetAutoHeightMode()
{
    m_modelHeight = -1;
    m_uniformRowLength = -1;
    // Stays 0 without automatic heights, which empties the table below and is how
    // getGridRowAutoHeight and rowLengthsUniform recognise that mode.
    m_lineCountInRow = 0;
    if (options() && options()->rowAutoHeight())
        m_lineCountInRow = calculateLineCountInRow();
    const int rows = m_view && m_view->modelController() ? m_view->modelController()->getGridRowCount() : 0;
    // Resizes and clears in one go: 100 rows of 2 lines make 200 entries, all marked as not
    // measured.
    m_autoHeightInfo.fill(0, rows * m_lineCountInRow);
    // The positions are laid out when they are first asked for, and only for rows of differing lengths.
    m_rowScrollPositions.clear();
}

int GridViewPrimitiveBase::rowSplitterSize() const
{
    return krv_hasRowSizing(m_view) ? krv_DPIScaled(KrvGridColumnResizerIndent, control()) : 0;
}

// Returns a reference, so the missing value has to be a static object. A found value may live in a
// persistent row that updateCustomValuesCache deletes; copy it if it is needed for longer.
const QVariant &GridViewPrimitiveBase::getRowCustomValue(const GridRow &row, int key) const
{
    static const QVariant none;
    if (!row.isValid())
        return none;
    GridPersistentRow *persistent = m_rowCustomValues.value(row.modelRowIndex());
    return persistent ? persistent->getValue(key) : none;
}

// An invalid value removes a setting. It never creates an entry, but an entry it leaves without
// values stays in the hash until updateCustomValuesCache drops it, and until then
// rowLengthsUniform answers false.
void GridViewPrimitiveBase::setRowCustomValue(const GridRow &row, int key, const QVariant &value)
{
    if (!row.isValid())
        return;
    const int modelRow = row.modelRowIndex();
    auto it = m_rowCustomValues.find(modelRow);
    if (it == m_rowCustomValues.end()) {
        if (!value.isValid())
            return;
        it = m_rowCustomValues.insert(modelRow, new GridPersistentRow(row));
    }
    if (!it.value())
        return;
    it.value()->setValue(key, value);
    // Positions and lengths follow the rows' heights.
    m_modelHeight = -1;
}

// Gives -1 when the row has no custom height, which also goes for rows other than data rows.
int GridViewPrimitiveBase::getGridRowCustomHeight(const GridRow &row) const
{
    if (!row.isValid() || row.type() != GridRow::DataRowType)
        return -1;
    const QVariant &value = getRowCustomValue(row, CustomHeightKey);
    if (!value.isValid())
        return -1;
    return qRound(value.toDouble() * options()->zoomFactor());
}

// The height is stored without the zoom: 60 at zoom 1.5 is kept as 40 and comes back as 80 at zoom
// 2. It cannot go below the row's natural height. With preview rows enabled, a collapsed row is
// left as it is.
void GridViewPrimitiveBase::setGridRowCustomHeight(const GridRow &row, int height)
{
    GridViewOptions *opts = options();
    if (!opts || !row.isValid())
        return;
    if (opts->isPreviewRowEnabled() && !isPreviewRowExpanded(row))
        return;
    // Only table views have sizable rows.
    auto *table = dynamic_cast<const GridTableViewPrimitive *>(this);
    if (!table || !table->columnHeader())
        return;
    const int natural = table->columnHeader()->calculateGridRowHeightEx(row, false);
    setRowCustomValue(row, CustomHeightKey, qMax(height, natural) / opts->zoomFactor());
}

bool GridViewPrimitiveBase::isPreviewRowExpanded(const GridRow &row) const
{
    GridViewOptions *opts = options();
    // Without an expand style nothing can be collapsed, so every row counts as expanded and no
    // value is looked up.
    if (opts && opts->previewRowExpandStyle() == GridViewOptions::PreviewExpandNone)
        return true;
    return getRowCustomValue(row, PreviewExpandedKey).toBool();
}

void GridViewPrimitiveBase::setPreviewRowExpanded(const GridRow &row, bool expanded)
{
    if (expanded) {
        setRowCustomValue(row, PreviewExpandedKey, true);
    } else {
        // Collapsing drops the custom height as well, since such a height is accepted only for an
        // expanded row.
        setRowCustomValue(row, PreviewExpandedKey, QVariant());
        setRowCustomValue(row, CustomHeightKey, QVariant());
    }
    m_view->requestUpdateLayout();
}

// Brings the stored values in line with the model and the options. Rows that are no longer valid
// are deleted, values of a feature now switched off are removed, and what still holds a value is
// entered again under its current model row. With clear set, or when the view is gone or being
// destroyed, everything is deleted.
void GridViewPrimitiveBase::updateCustomValuesCache(bool clear)
{
    m_modelHeight = -1;
    if (clear || !m_view || m_view->isDestroying()) {
        qDeleteAll(m_rowCustomValues);
        m_rowCustomValues.clear();
        return;
    }
    GridViewOptions *opts = options();
    const bool keepPreview =
        opts && opts->isPreviewRowEnabled() && opts->previewRowExpandStyle() != GridViewOptions::PreviewExpandNone;
    const bool keepHeights = krv_hasRowSizing(m_view);
    const bool survive = keepPreview || keepHeights;

    QHash<int, GridPersistentRow *> kept;
    for (GridPersistentRow *persistent : qAsConst(m_rowCustomValues)) {
        if (persistent && survive && persistent->isValid()) {
            if (!keepPreview)
                persistent->setValue(PreviewExpandedKey, QVariant());
            if (!keepHeights)
                persistent->setValue(CustomHeightKey, QVariant());
            if (persistent->getValue(PreviewExpandedKey).isValid() || persistent->getValue(CustomHeightKey).isValid()) {
                // Ownership passes to the new hash; the continue keeps the object from the delete
                // below.
                kept.insert(persistent->modelRowIndex(), persistent);
                continue;
            }
        }
        delete persistent;
    }
    m_rowCustomValues.swap(kept);
}

// The order matters: row sizing is asked only of a view known to be a table.
bool krv_hasRowSizing(GridViewBase *view)
{
    return krv_is_table_view(view) && krv_table_row_sizing(view);
}

// A cell height of -1 means measured from the font; any other value is scaled by the zoom here.
int krv_get_cell_height(Grid *grid, GridViewOptions *options)
{
    if (options->cellHeight() == -1)
        return measuredHeight(grid, options, options->cellFont());
    return qRound(options->cellHeight() * options->zoomFactor());
}

int krv_get_cell_width(Grid *, GridViewOptions *options)
{
    // The -1 is passed on unscaled, so callers can still recognise it as no set width.
    if (options->cellWidth() == -1)
        return -1;
    return qRound(options->cellWidth() * options->zoomFactor());
}

QFont krv_get_group_font(GridViewOptions *options)
{
    if (options->groupSummaryPlace() == GridViewOptions::SummaryUnderCaptionPlace)
        return krv_font_apply_scale(options->groupRowFont(), UnderCaptionFontScale);
    return options->groupRowFont();
}

// A set height is truncated, while cell heights are rounded: 21 at zoom 1.5 gives 31 here and 32
// for a cell. Without one, the height follows the font from krv_get_group_font, smaller captions
// included.
int krv_get_group_height(Grid *grid, GridViewOptions *options)
{
    if (options->groupRowHeight() > 0)
        return int(options->groupRowHeight() * options->zoomFactor());
    return measuredHeight(grid, options, krv_get_group_font(options));
}

int krv_get_summary_cell_height(Grid *grid, GridViewOptions *options, bool group)
{
    const QVariant &value = grid->styleSheetInfo().getProperty(group ? GridStyleSheetInfo::SummaryGroupItemHeight
                                                                     : GridStyleSheetInfo::SummaryItemHeight);
    // A height from the style sheet wins and is taken as it is, without the zoom.
    if (value.isValid())
        return value.toInt();
    // Summaries keep their column's font at every zoom, so a zoom below 1 must not make them lower than it needs.
    const int unzoomed =
        krv_get_column_sizeHint(nullptr, grid, options->columnFont(), 1.0, QStringLiteral("Ag"), nullptr).height();
    return qMax(measuredHeight(grid, options, options->cellFont()), unzoomed);
}

// Yields the thickness that grid lines add to a cell in each direction, 0 where the style draws
// none. has2D concerns the lines between rows, so it depends on the orientation; a view without a
// layout counts as vertical.
void krv_get_cell_border_lines(GridViewBase *view, int &width, int &height, bool &has2D)
{
    GridViewOptions *options = view->optionsref();
    const LinesStyle style = options->gridLines();
    const int w = options->gridLinePen().width();
    width = (style == LinesBoth || style == LinesBoth2D || style == LinesVertical || style == LinesVertical2D) ? w : 0;
    // This range test relies on the order of the LinesStyle values; adding or moving one there can
    // change the result.
    height = (style >= LinesBoth && style <= LinesHorizontal2D) ? w : 0;
    const bool vertical = !view->layout() || view->layout()->orientation() == Qt::Vertical;
    has2D = style == LinesBoth2D || (vertical ? style == LinesHorizontal2D : style == LinesVertical2D);
}

} // namespace Korvan
