/*
 * Keeps the settings of a view and turns a change into the work it calls for: a new layout, a
 * border update, a repaint, an action shown or hidden, or a change to the grid widget. Getters
 * with a style-sheet property ask the grid for it first and fall back to the stored value, some of
 * them then to the theme. View, grid and layout are tested before use, so a setting can be stored
 * while they do not exist yet. The handlers at the end run on font and style changes and overwrite
 * some stored values.
 */
#include "KrvGridViewOptions.h"

#include "KrvDpi.h"
#include "KrvGrid.h"
#include "KrvGridFindPanelPrimitive.h"
#include "KrvGridRowsLayoutEngine.h"
#include "KrvGridTexts.h"
#include "KrvGridThemeManager.h"
#include "KrvGridViewBase.h"
#include "KrvGridViewPrimitiveBase.h"

#include <QApplication>
#include <QGestureEvent>
#include <QStyleOptionFrame>
#include <QStyleOptionViewItem>

#include <cmath>

namespace Korvan {

namespace {

// Lies in the range that Qt leaves for custom pixel metrics, so it cannot collide with a built-in
// one.
constexpr int GroupPanelHeightMetric = int(QStyle::PM_CustomBase) + 8;
// Levels 0 to 7 have a style-sheet colour. groupPalette() adds the level to GroupColorLevel0, so
// those property ids must stay consecutive.
constexpr int GroupColorLevels = 8;
constexpr int ZoomPercent = 100;

// Stores `value` and tells whether it differed. Setters use the answer to skip the layout when a
// value is set again, and the store happens even where the caller then stops for want of a view.
template <typename T>
bool assign(T &field, const T &value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

// An invalid variant means "not set", and is also the answer without a view or grid, so callers
// then fall back to their stored value.
QVariant styleProperty(const GridViewOptions *options, GridStyleSheetInfo::PropID id)
{
    Grid *grid = options->view() ? options->view()->grid() : nullptr;
    return grid ? grid->styleSheetInfo().getProperty(id) : QVariant();
}

/// `source` with the attributes that it does not set taken from `current`; `current` when it already is a copy.
QFont resolvedOver(const QFont &source, const QFont &current)
{
    // QFont's equality does not compare which attributes were set explicitly, so the resolve masks
    // are compared as well. Without that, two fonts that look alike but inherit differently would
    // count as the same.
    if (current == source && current.resolve() == source.resolve())
        return current;
    return source.resolve(current);
}

// One table serves both directions. Solid is left out because it is what both lookups give when
// nothing matches.
constexpr struct
{
    int css;
    Qt::PenStyle pen;
} penStyles[] = {
    {25, Qt::DotLine},
    {26, Qt::DashLine},
    {27, Qt::DashDotLine},
    {28, Qt::DashDotDotLine},
};
constexpr int CssSolid = 24;

} // namespace

// 26 finds Qt::DashLine; 24 and any code outside the table run through the loop and give
// Qt::SolidLine.
Qt::PenStyle QtCssValue_to_QtPenStyle(int value)
{
    for (const auto &entry : penStyles) {
        if (entry.css == value)
            return entry.pen;
    }
    return Qt::SolidLine;
}

// Styles without an entry give 24, Qt::NoPen and Qt::CustomDashLine included, so those two come
// back as Qt::SolidLine when converted again.
int QtPenStyle_to_QtCssValue(Qt::PenStyle style)
{
    for (const auto &entry : penStyles) {
        if (entry.pen == style)
            return entry.css;
    }
    return CssSolid;
}

// The border pen of the group panel is solid but transparent, so a colour from the style sheet is
// enough to make it visible. Its width 0 is Qt's cosmetic pen, one pixel wide at any scale.
GridViewOptions::GridViewOptions(GridViewBase *view)
    : m_view(view), m_gridLinePen(QBrush(Qt::gray), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin),
      m_groupsHeaderBorderPen(QBrush(Qt::transparent), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin),
      m_groupsHeaderText(Grid::tr_compatible(KrvGridHeaderString)),
      m_findPanelPlaceholderText(Grid::tr_compatible(KrvGridFindPlaceholderTextString)),
      m_newRowText(Grid::tr_compatible(KrvAddNewRowString)),
      m_previewRowText(Grid::tr_compatible(KrvGridPreviewRowString))
{
    if (Grid *g = grid())
        m_groupsHeaderTextFont = g->font();
}

// Takes back what the setters switched on in the grid widget. The grid is found through m_view, so
// the view must still be usable when its options are destroyed.
GridViewOptions::~GridViewOptions()
{
    if (Grid *g = grid()) {
        g->setAcceptDrops(false);
        // Gestures are released only if setGestureEnabled() had them switched on.
        if (m_gesturesEnabled) {
            g->ungrabGesture(Qt::PanGesture);
            g->ungrabGesture(Qt::PinchGesture);
        }
    }
}

Grid *GridViewOptions::grid() const
{
    return m_view ? m_view->grid() : nullptr;
}

void GridViewOptions::requestLayout() const
{
    if (m_view)
        m_view->requestUpdateLayout();
}

// Appearance

void GridViewOptions::setGridLines(LinesStyle style)
{
    m_gridLines = style;
    requestLayout();
}

void GridViewOptions::setGridLinePen(const QPen &pen)
{
    m_gridLinePen = pen;
    requestLayout();
}

void GridViewOptions::setGridLineColor(const QColor &color)
{
    m_gridLinePen.setColor(color);
}

void GridViewOptions::setGridLineWidth(int width)
{
    if (m_gridLinePen.width() == width)
        return;
    m_gridLinePen.setWidth(width);
    requestLayout();
}

void GridViewOptions::setGridLineBrush(const QBrush &brush)
{
    m_gridLinePen.setBrush(brush);
    requestLayout();
}

void GridViewOptions::setColumnFont(const QFont &font)
{
    m_columnFont = font;
    requestLayout();
}

void GridViewOptions::setColumnHeight(int height)
{
    m_columnHeight = height;
    requestLayout();
}

QPen GridViewOptions::columnPen() const
{
    // A pen equal to Qt's default one, solid black and 1 wide, counts as "not set". Setting
    // exactly that pen therefore brings back the theme's shade pen.
    if (m_columnPen == QPen())
        return Grid::themeManager()->shadePen();
    return m_columnPen;
}

void GridViewOptions::setColumnPen(const QPen &pen)
{
    m_columnPen = pen;
}

void GridViewOptions::setCellWidth(int width)
{
    m_cellWidth = width;
    requestLayout();
}

void GridViewOptions::setCellHeight(int height)
{
    m_cellHeight = height;
    requestLayout();
}

void GridViewOptions::setCellFont(const QFont &font)
{
    m_cellFont = font;
    requestLayout();
}

void GridViewOptions::setGroupRowFont(const QFont &font)
{
    m_groupRowFont = font;
    requestLayout();
}

// The grid widget holds this palette, so setCellPalette() recolours the whole widget, and without
// a grid there is nothing to store it in.
QPalette GridViewOptions::cellPalette() const
{
    Grid *g = grid();
    return g ? g->palette() : QPalette();
}

void GridViewOptions::setCellPalette(const QPalette &palette)
{
    if (Grid *g = grid())
        g->setPalette(palette);
}

QColor GridViewOptions::backgroundColor() const
{
    Grid *g = grid();
    return g ? g->palette().brush(g->backgroundRole()).color() : QColor();
}

void GridViewOptions::setBackgroundColor(const QColor &color)
{
    Grid *g = grid();
    if (!g)
        return;
    // QWidget::palette() is read-only, so a copy is changed and set back. setBrush() without a
    // colour group covers the active, inactive and disabled groups alike.
    QPalette palette = g->palette();
    palette.setBrush(g->backgroundRole(), QBrush(color));
    g->setPalette(palette);
}

void GridViewOptions::setTransparentBackground(bool transparent)
{
    if (assign(m_transparentBackground, transparent))
        requestLayout();
}

void GridViewOptions::setModelDecoration(bool decoration)
{
    m_modelDecoration = decoration;
    requestLayout();
}

void GridViewOptions::setSelectedDecorationOpacity(double opacity)
{
    m_selectedDecorationOpacity = opacity;
}

void GridViewOptions::setAlternatingRowColors(bool alternating)
{
    m_alternatingRowColors = alternating;
}

void GridViewOptions::setFocusFrameEnabled(bool enabled)
{
    // assign() stands first so that the value is stored even without a view or layout. An update
    // is enough here; no new layout is requested.
    if (assign(m_focusFrameEnabled, enabled) && m_view && m_view->layout())
        m_view->layout()->update();
}

void GridViewOptions::setShowFocusDecoration(bool show)
{
    m_showFocusDecoration = show;
}

void GridViewOptions::setGroupRowHeight(int height)
{
    if (assign(m_groupRowHeight, height))
        requestLayout();
}

void GridViewOptions::setGroupRowStyle(GroupRowStyle style)
{
    if (!assign(m_groupRowStyle, style))
        return;
    // The related fields are written directly instead of through their setters, so the switch
    // costs one layout request. It overrides earlier choices for them, so a caller who wants other
    // values sets them after the style.
    const bool office = style == GroupRowOffice11;
    if (office)
        m_gridLines = LinesHorizontal;
    m_alternatingRowColors = !office;
    m_transparentBackground = !office;
    requestLayout();
}

// Builds the palette in layers, the later ones winning: the theme's palette for the level, the
// brushes set in the stored palette, those set explicitly in the grid's palette, and last the
// style-sheet colour for the Dark role.
QPalette GridViewOptions::groupPalette(int level) const
{
    QPalette palette = Grid::themeManager()->createGroupPalette(level);
    const auto stored = m_groupPalettes.constFind(level);
    if (stored != m_groupPalettes.constEnd())
        palette = stored->resolve(palette);
    // QPalette::resolve() keeps the brushes that the left palette sets itself and takes the others
    // from its argument, so the grid's own choices beat those made for the level.
    palette = cellPalette().resolve(palette);
    // Level 3 reads GroupColorLevel0 + 3. Level 8 or a negative level would yield the id of some
    // other property, so those keep the palette as resolved so far.
    if (level >= 0 && level < GroupColorLevels) {
        const auto id = GridStyleSheetInfo::PropID(GridStyleSheetInfo::GroupColorLevel0 + level);
        const QVariant value = styleProperty(this, id);
        if (value.isValid()) {
            const QColor color = value.canConvert<QColor>() ? value.value<QColor>() : QColor();
            palette.setBrush(QPalette::All, QPalette::Dark, QBrush(color));
        }
    }
    return palette;
}

void GridViewOptions::setGroupPalette(int level, const QPalette &palette)
{
    m_groupPalettes.insert(level, palette);
}

void GridViewOptions::setBorderMargins(const QMargins &margins)
{
    m_borderMargins = margins;
    m_borderStyled = false;
    if (m_view)
        m_view->updateBorder();
}

void GridViewOptions::setBorderColor(const QColor &color)
{
    m_borderColor = color;
    if (m_view)
        m_view->updateBorder();
}

// Does not work out the margins itself: updateBorder() uses those stored now, and the next
// styleChanged() replaces them if `styled` is true.
void GridViewOptions::setBorderStyled(bool styled)
{
    m_borderStyled = styled;
    if (m_view)
        m_view->updateBorder();
}

// The widest of the four sides: margins 1, 2, 1 and 3 give 3. Writing that back through
// setBorderWidth() makes all four sides 3.
int GridViewOptions::borderWidth() const
{
    return qMax(qMax(m_borderMargins.left(), m_borderMargins.right()),
                qMax(m_borderMargins.top(), m_borderMargins.bottom()));
}

void GridViewOptions::setBorderWidth(int width)
{
    setBorderMargins(QMargins(width, width, width, width));
}

void GridViewOptions::setCellButtonAutoRaise(bool autoRaise)
{
    m_cellButtonAutoRaise = autoRaise;
    if (m_view && m_view->layout())
        m_view->layout()->update();
}

void GridViewOptions::setCellButtonWidth(int width)
{
    // Hands the layout its own present rectangle as if it had been resized, so that the geometry
    // is worked out again with the new button width although the size is the same.
    m_cellButtonWidth = width;
    if (m_view && m_view->layout())
        m_view->layout()->resizeEvent(m_view->layout()->rect());
}

void GridViewOptions::setWindowsAirSupported(bool supported)
{
    m_airSupport = supported;
    if (!m_view || !m_view->layout())
        return;
    // Header and footer areas are used without a test, so a layout has to own both by the time it
    // is reachable through the view.
    GridViewPrimitiveBase *layout = m_view->layout();
    layout->headerArea()->setAirSupported(supported);
    layout->footerArea()->setAirSupported(supported);
    layout->update();
}

void GridViewOptions::setZoomIndicatorActive(bool active)
{
    m_zoomIndicatorActive = active;
}

void GridViewOptions::setColumnHeaderHints(bool hints)
{
    m_columnHeaderHints = hints;
}

// A style-sheet value hides the stored one: while RowAutoHeight is set there, setRowAutoHeight()
// still stores and asks for a layout, but the answer here stays the same.
bool GridViewOptions::rowAutoHeight() const
{
    const QVariant value = styleProperty(this, GridStyleSheetInfo::RowAutoHeight);
    return value.isValid() ? value.toBool() : m_rowAutoHeight;
}

void GridViewOptions::setRowAutoHeight(bool autoHeight)
{
    if (assign(m_rowAutoHeight, autoHeight))
        requestLayout();
}

// The group-by panel

void GridViewOptions::setGroupsHeader(bool show)
{
    m_groupsHeader = show;
    requestLayout();
}

void GridViewOptions::setGroupsHeaderText(const QString &text)
{
    m_groupsHeaderText = text;
}

// Tries the style sheet, then the stored height, then the pixel metric. With 40 stored and no
// style-sheet value the answer is 40; with -1 stored it is the metric, or -1 again when there is
// no grid to ask.
int GridViewOptions::groupsHeaderHeight() const
{
    const QVariant value = styleProperty(this, GridStyleSheetInfo::HeaderHeight);
    if (value.isValid())
        return value.toInt();
    if (m_groupsHeaderHeight != -1)
        return m_groupsHeaderHeight;
    Grid *g = grid();
    return g ? krv_getPixelMetric(GroupPanelHeightMetric, g) : -1;
}

void GridViewOptions::setGroupsHeaderHeight(int height)
{
    if (assign(m_groupsHeaderHeight, height))
        requestLayout();
}

QBrush GridViewOptions::groupsHeaderBrush() const
{
    const QVariant value = styleProperty(this, GridStyleSheetInfo::HeaderBrush);
    // A property that is set but does not convert gives an empty brush, not the theme's; the
    // fallbacks below are for a property that is not set.
    if (value.isValid())
        return value.canConvert<QBrush>() ? value.value<QBrush>() : QBrush();
    if (m_groupsHeaderBrush == QBrush())
        return Grid::themeManager()->shadeBackgroundBrush();
    return m_groupsHeaderBrush;
}

void GridViewOptions::setGroupsHeaderBrush(const QBrush &brush)
{
    m_groupsHeaderBrush = brush;
}

QColor GridViewOptions::groupsHeaderColor() const
{
    return groupsHeaderBrush().color();
}

void GridViewOptions::setGroupsHeaderColor(const QColor &color)
{
    m_groupsHeaderBrush = QBrush(color);
}

// The three properties override the stored pen one by one. With only a colour in the style sheet,
// the result keeps the stored style and width and takes that colour; a style code of 25 would make
// it dotted as well.
QPen GridViewOptions::groupsHeaderBorderPen() const
{
    const QVariant style = styleProperty(this, GridStyleSheetInfo::HeaderBorderStyle);
    const QVariant color = styleProperty(this, GridStyleSheetInfo::HeaderBorderColor);
    const QVariant size = styleProperty(this, GridStyleSheetInfo::HeaderBorderSize);
    if (!style.isValid() && !color.isValid() && !size.isValid())
        return m_groupsHeaderBorderPen;
    // Changes go to a copy, so the stored pen is intact when the style sheet is taken away.
    QPen pen = m_groupsHeaderBorderPen;
    if (style.isValid())
        pen.setStyle(QtCssValue_to_QtPenStyle(style.toInt()));
    if (color.isValid())
        pen.setColor(color.canConvert<QColor>() ? color.value<QColor>() : QColor());
    if (size.isValid())
        pen.setWidth(size.toInt());
    return pen;
}

void GridViewOptions::setGroupsHeaderBorderPen(const QPen &pen)
{
    m_groupsHeaderBorderPen = pen;
    requestLayout();
}

QColor GridViewOptions::groupsHeaderTextColor() const
{
    const QVariant value = styleProperty(this, GridStyleSheetInfo::HeaderTextColor);
    if (value.isValid())
        return value.canConvert<QColor>() ? value.value<QColor>() : QColor();
    // An invalid colour marks "not set", so any valid one counts as a choice, black and
    // transparent included.
    if (m_groupsHeaderTextColor.isValid())
        return m_groupsHeaderTextColor;
    return Grid::themeManager()->shadePalette().color(QPalette::Window);
}

void GridViewOptions::setGroupsHeaderTextColor(const QColor &color)
{
    m_groupsHeaderTextColor = color;
    // An existing find panel is told after the colour is stored, so its updateOptions() can
    // already read the new one. setGroupsHeaderTextFont() does the same for the font.
    if (m_view && m_view->layout() && m_view->layout()->findPanel())
        m_view->layout()->findPanel()->updateOptions();
}

// Starts from a whole font, from the style sheet or the stored one, and then puts the separate
// size and family properties on top. The order matters: taking the whole font last would wipe out
// both.
QFont GridViewOptions::groupsHeaderTextFont() const
{
    const QVariant value = styleProperty(this, GridStyleSheetInfo::HeaderTextFont);
    QFont font = m_groupsHeaderTextFont;
    if (value.isValid())
        font = value.canConvert<QFont>() ? value.value<QFont>() : QFont();
    const QVariant size = styleProperty(this, GridStyleSheetInfo::HeaderTextFontSize);
    // The size counts in pixels and replaces any point size, so a 9 point font with a size
    // property of 14 becomes 14 pixels high.
    if (size.isValid())
        font.setPixelSize(size.toInt());
    const QVariant family = styleProperty(this, GridStyleSheetInfo::HeaderTextFontFamily);
    if (family.isValid())
        font.setFamily(family.toString());
    return font;
}

void GridViewOptions::setGroupsHeaderTextFont(const QFont &font)
{
    m_groupsHeaderTextFont = font;
    if (m_view && m_view->layout() && m_view->layout()->findPanel())
        m_view->layout()->findPanel()->updateOptions();
}

// Behaviour

void GridViewOptions::setSortEnabled(bool enabled)
{
    m_sortEnabled = enabled;
    // Switching sorting off also drops the sorting in force; switching it on again does not bring
    // that back. The flag is stored first, so whatever clearSorting() sets off already sees it as
    // false.
    if (!enabled && m_view)
        m_view->clearSorting();
}

void GridViewOptions::setGroupSortEnabled(bool enabled)
{
    m_groupSortEnabled = enabled;
    if (!enabled && m_view)
        m_view->clearSorting();
}

void GridViewOptions::setGroupingEnabled(bool enabled)
{
    m_groupingEnabled = enabled;
    // Here too the present state goes with the permission: existing groups are cleared and not
    // restored later.
    if (!enabled && m_view)
        m_view->clearGrouping();
}

void GridViewOptions::setRowRemoveEnabled(bool enabled)
{
    if (!assign(m_rowRemoveEnabled, enabled))
        return;
    // Hidden, the action's Delete shortcut no longer fires.
    if (m_view) {
        if (QAction *action = m_view->action(GridViewBase::RemoveRowAction))
            action->setVisible(enabled);
    }
    requestLayout();
}

int GridViewOptions::keepGroupLevelExpanded() const
{
    const QVariant value = styleProperty(this, GridStyleSheetInfo::KeepGroupLevelExpanded);
    return value.isValid() ? value.toInt() : m_keepGroupLevelExpanded;
}

void GridViewOptions::setScrollRowStyle(ScrollItemStyle style)
{
    if (assign(m_scrollRowStyle, style))
        requestLayout();
}

void GridViewOptions::setScrollBars(ScrollBarsMode mode)
{
    using Overflow = ScrollableGraphicPrimitive::ScrollOverflow;
    // Without a layout only this field changes, and the overflow modes stay untouched.
    m_scrollBars = mode;
    if (!m_view || !m_view->layout())
        return;
    struct Policy
    {
        Overflow horizontal;
        Overflow vertical;
    };
    // Indexed by the value of ScrollBarsMode, so the rows must keep the order of that enum.
    // ScrollVertical is 2 and picks the third row: no horizontal bar, a vertical one shown.
    static constexpr Policy policies[] = {
        {ScrollableGraphicPrimitive::OverflowHidden, ScrollableGraphicPrimitive::OverflowHidden},
        {ScrollableGraphicPrimitive::OverflowScroll, ScrollableGraphicPrimitive::OverflowScroll},
        {ScrollableGraphicPrimitive::OverflowHidden, ScrollableGraphicPrimitive::OverflowScroll},
        {ScrollableGraphicPrimitive::OverflowScroll, ScrollableGraphicPrimitive::OverflowHidden},
        {ScrollableGraphicPrimitive::OverflowAuto, ScrollableGraphicPrimitive::OverflowAuto},
    };
    // The enum can carry any int through a cast; a value such as 7 would read past the five rows.
    if (mode < ScrollNone || mode > ScrollAuto)
        return;
    m_view->layout()->setOverflowX(policies[mode].horizontal);
    m_view->layout()->setOverflowY(policies[mode].vertical);
}

// The layout keeps the orientation, not this object. Without a layout the answer is Qt::Vertical,
// and a value passed to setViewOrientation() is dropped.
Qt::Orientation GridViewOptions::viewOrientation() const
{
    return m_view && m_view->layout() ? m_view->layout()->orientation() : Qt::Vertical;
}

void GridViewOptions::setViewOrientation(Qt::Orientation orientation)
{
    if (m_view && m_view->layout())
        m_view->layout()->setOrientation(orientation);
}

void GridViewOptions::setGestureEnabled(bool enabled)
{
    // Stopping on an unchanged value keeps grabs and releases in pairs.
    if (!assign(m_gesturesEnabled, enabled))
        return;
    Grid *g = grid();
    if (!g)
        return;
    if (enabled) {
        g->grabGesture(Qt::PanGesture, Qt::GestureFlags());
        g->grabGesture(Qt::PinchGesture, Qt::GestureFlags());
    } else {
        g->ungrabGesture(Qt::PanGesture);
        g->ungrabGesture(Qt::PinchGesture);
    }
}

bool GridViewOptions::isMultiSelect() const
{
    return m_selectionPolicy == MultiRowSelection || m_selectionPolicy == MultiCellSelection;
}

// New row, preview row, summaries

void GridViewOptions::setNewRowPlace(ItemPosition place)
{
    if (assign(m_newRowPlace, place))
        requestLayout();
}

void GridViewOptions::setPreviewRowEnabled(bool enabled)
{
    if (!assign(m_previewRowEnabled, enabled))
        return;
    // The cached custom values depend on this setting, so they are refreshed before the layout
    // that will use them is requested.
    if (m_view && m_view->layout())
        m_view->layout()->updateCustomValuesCache(true);
    requestLayout();
}

void GridViewOptions::setPreviewRowExpandStyle(PreviewRowExpandStyle style)
{
    if (!assign(m_previewRowExpandStyle, style))
        return;
    if (m_view && m_view->layout())
        m_view->layout()->updateCustomValuesCache(true);
    requestLayout();
}

// Chooses between the button and nothing, so either argument replaces PreviewExpandInCell.
void GridViewOptions::setPreviewExpandButtonVisible(bool visible)
{
    setPreviewRowExpandStyle(visible ? PreviewExpandButton : PreviewExpandNone);
}

void GridViewOptions::setPreviewRowHeight(int height)
{
    if (assign(m_previewRowHeight, height))
        requestLayout();
}

void GridViewOptions::setPreviewRowText(const QString &text)
{
    if (assign(m_previewRowText, text))
        requestLayout();
}

void GridViewOptions::setFooterSummaryVisible(bool visible)
{
    if (assign(m_footerSummaryVisible, visible))
        requestLayout();
}

void GridViewOptions::setGroupSummaryPlace(GroupSummaryPlace place)
{
    if (!assign(m_groupSummaryPlace, place))
        return;
    // The summary parent is updated before the layout request, so that the rows are laid out for
    // the new place. The engine may not exist yet.
    if (m_view && m_view->layout() && m_view->layout()->rowsLayoutEngine())
        m_view->layout()->rowsLayoutEngine()->updateSummaryLayoutParent();
    requestLayout();
}

// Filter, find panel, field chooser

void GridViewOptions::setFilterEnabled(bool enabled)
{
    if (assign(m_filterEnabled, enabled))
        requestLayout();
}

bool GridViewOptions::filterAutoHide() const
{
    return m_view && m_view->layout() && m_view->layout()->isFooterAutoHide();
}

void GridViewOptions::setFilterAutoHide(bool autoHide)
{
    // The footer of the layout holds this flag; without a layout the value is not kept and
    // filterAutoHide() answers false.
    if (m_view && m_view->layout())
        m_view->layout()->setFooterAutoHide(autoHide);
    requestLayout();
}

void GridViewOptions::setFilterPanelHeight(int height)
{
    if (assign(m_filterPanelHeight, height))
        requestLayout();
}

void GridViewOptions::setAllowFilterEditor(bool allow)
{
    if (!assign(m_allowFilterEditor, allow))
        return;
    if (m_view) {
        // A view may lack the action, so the pointer is tested; the flag is already stored by
        // then.
        if (QAction *action = m_view->action(GridViewBase::FilterEditorAction))
            action->setVisible(allow);
    }
    requestLayout();
}

void GridViewOptions::setFieldChooserEnabled(bool enabled)
{
    if (!assign(m_fieldChooserEnabled, enabled))
        return;
    if (m_view) {
        if (QAction *action = m_view->action(GridViewBase::FieldChooserAction))
            action->setVisible(enabled);
    }
    requestLayout();
}

void GridViewOptions::setFindEnabled(bool enabled)
{
    // assign() must stay on the left: with the tests swapped, a missing view would end the call
    // before the value is stored.
    if (!assign(m_findEnabled, enabled) || !m_view)
        return;
    for (GridViewBase::ActionType type :
         {GridViewBase::FindAction, GridViewBase::FindNextAction, GridViewBase::FindPreviousAction}) {
        if (QAction *action = m_view->action(type))
            action->setVisible(enabled);
    }
    // The panel may be open at this moment and would otherwise stay on screen with its actions
    // hidden.
    if (!enabled)
        m_view->hideFindPanel(true);
}

void GridViewOptions::setFindPanelPlaceholderText(const QString &text)
{
    if (assign(m_findPanelPlaceholderText, text))
        requestLayout();
}

// Drag and drop

bool GridViewOptions::dropEnabled() const
{
    Grid *g = grid();
    return g && g->acceptDrops();
}

void GridViewOptions::setDropEnabled(bool enabled)
{
    if (Grid *g = grid())
        g->setAcceptDrops(enabled);
}

void GridViewOptions::setDragDropMode(QAbstractItemView::DragDropMode mode)
{
    // Sets drag and drop together and overrides earlier calls of setDragEnabled() and
    // setDropEnabled(). DragOnly allows dragging alone, DropOnly dropping alone, DragDrop and
    // InternalMove both, NoDragDrop neither.
    m_dragDropMode = mode;
    m_dragEnabled = mode == QAbstractItemView::DragOnly || mode == QAbstractItemView::DragDrop
                    || mode == QAbstractItemView::InternalMove;
    setDropEnabled(mode == QAbstractItemView::DropOnly || mode == QAbstractItemView::DragDrop
                   || mode == QAbstractItemView::InternalMove);
}

// Zoom

void GridViewOptions::setZoomEnabled(bool enabled)
{
    if (assign(m_zoomEnabled, enabled))
        requestLayout();
}

double GridViewOptions::zoomFactor() const
{
    // The stored factor survives while zooming is disabled and counts again once it is enabled.
    return m_zoomEnabled ? m_zoomFactor : 1.0;
}

void GridViewOptions::setZoomFactor(double factor)
{
    // qFuzzyCompare() measures the difference relative to its operands and is of no use near zero;
    // adding 1.0 to both sides avoids that.
    if (qFuzzyCompare(m_zoomFactor + 1.0, factor + 1.0))
        return;
    m_zoomFactor = factor;
    if (!m_view)
        return;
    if (m_view->layout())
        m_view->layout()->startZooming();
    // Columns are marked as changed before the layout request, so the layout does not rely on
    // their state from the old zoom.
    m_view->markColumnsChanged();
    requestLayout();
    emit m_view->zoomFactorChanged(factor);
    // Rounded because a plain cast cuts off: 1.15 * 100 is slightly below 115 in a double and
    // would be reported as 114. The signals come last, so slots find the new factor stored and the
    // layout requested.
    emit m_view->zoomChanged(int(std::round(factor * ZoomPercent)));
}

// Reactions to the grid

void GridViewOptions::paletteChanged() {}

void GridViewOptions::fontChanged()
{
    // Attributes set in the new font win, and the old one fills in the rest. If the new font sets
    // only a size of 12, a bold cell font of size 9 becomes bold at size 12. Header text follows
    // the application's font for QHeaderView, the others the grid's.
    m_columnFont = resolvedOver(QApplication::font("QHeaderView"), m_columnFont);
    if (Grid *g = grid()) {
        m_cellFont = resolvedOver(g->font(), m_cellFont);
        m_groupRowFont = resolvedOver(g->font(), m_groupRowFont);
    }
}

void GridViewOptions::styleChanged()
{
    Grid *g = grid();
    if (!g)
        return;
    QStyleOptionViewItem item;
    item.initFrom(g);
    // A style hint is an int, here holding a packed ARGB colour. The cast to uint gives Qt's QRgb
    // back, and fromRgba() keeps its alpha.
    const QColor lineColor = QColor::fromRgba(uint(g->style()->styleHint(QStyle::SH_Table_GridLineColor, &item, g)));
    // Only the brush is replaced; width and pen style stay. A colour given earlier through
    // setGridLineColor() ends here.
    m_gridLinePen.setBrush(QBrush(lineColor));
    if (m_borderStyled) {
        QStyleOptionFrame frame;
        frame.initFrom(g);
        frame.frameShape = krv_check_native_border(g) ? QFrame::StyledPanel : QFrame::Panel;
        const QRect contents = g->style()->subElementRect(QStyle::SE_ShapedFrameContents, &frame, g);
        // The margins are the gaps between the frame and the contents inside it. For a frame from
        // 0 to 199 and contents from 2 to 197 they are 2 on the left and 199 - 197 = 2 on the
        // right. QRect::right() lies one below the true edge in both rectangles, so the difference
        // comes out exact.
        m_borderMargins = QMargins(contents.left() - frame.rect.left(), contents.top() - frame.rect.top(),
                                   frame.rect.right() - contents.right(), frame.rect.bottom() - contents.bottom());
    }
    if (m_view)
        m_view->updateBorder();
}

} // namespace Korvan
