/*
 * Draws the floating field chooser window with its one or two lists of column tabs, and the button
 * that toggles it. The button's constructor creates the window, and the window's constructor
 * creates a panel for each of the view's first two providers. A panel starts without tabs:
 * columnsUpdated matches them to the provider's fields, and updateColumnViewLayout then sizes and
 * places them. That second step runs from the window's sizeHint, so asking for the size also moves
 * the panels and tabs. The visual-order flag on the window decides which kind of tab is made,
 * which tabs are shown and whether drops are accepted.
 */
#include "KrvGridFieldChooserPrimitive.h"

#include "KrvCommonStyle.h"
#include "KrvDpi.h"
#include "KrvGrid.h"
#include "KrvGridColumn.h"
#include "KrvGridFieldChooserProvider.h"
#include "KrvGridGroupPanelPrimitive.h"
#include "KrvGridTabColumnPrimitive.h"
#include "KrvGridTableDragColumnObject.h"
#include "KrvGridThemeManager.h"
#include "KrvGridViewBase.h"
#include "KrvGridViewOptions.h"
#include "KrvGridViewPrimitiveBase.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>

#include <cmath>

namespace Korvan {

namespace {

constexpr int FieldChooserId = 2;
constexpr int ButtonZOverHeader = 100;
constexpr double ButtonShare = 0.7;
constexpr double IconShare = 0.55;
constexpr int TabLeft = 20;
constexpr int CornerSide = 10;
// arcTo takes the square around the whole circle, so the corner radius is half its side: a side of
// 10 gives corners of 5.
constexpr int Corner = CornerSide / 2;
constexpr int TitleWeight = 75;
constexpr int DescriptionExtraHeight = 4;
constexpr int DescriptionExtraWidth = 6;
// updateSizeHint puts the lists three indents plus the button's height below the window's top; the
// other two indents are left over below them.
constexpr int IndentsAboveAndBelow = 5;

GridViewPrimitiveBase *viewLayout(GridViewBase *view)
{
    return view ? view->layout() : nullptr;
}

/// The rounded body with the tab at the top right that holds the button.
QPainterPath outline(const QRect &bounds, const QSize &button, int indent)
{
    const qreal left = bounds.left();
    const qreal top = bounds.top();
    // QRect::right() and bottom() name the last pixel inside the rectangle, so one is added to
    // reach the true edge. Left 0 and width 100 give a right() of 99 and an edge at 100.
    const qreal right = bounds.right() + 1;
    const qreal bottom = bounds.bottom() + 1;
    const qreal tabHeight = button.height() + 2 * indent;
    // The tab is the button with one indent on either side: a button 20 wide and an indent of 5
    // make a tab 30 wide.
    const qreal tabLeft = right - button.width() - 2 * indent;
    QPainterPath path;
    // The path runs clockwise from the top right. Qt measures arc angles counterclockwise from
    // three o'clock, so a sweep of -90 turns an outer corner clockwise.
    path.moveTo(right - Corner, top);
    path.arcTo(QRectF(right - CornerSide, top, CornerSide, CornerSide), 90, -90);
    path.lineTo(right, bottom - Corner);
    path.arcTo(QRectF(right - CornerSide, bottom - CornerSide, CornerSide, CornerSide), 0, -90);
    path.lineTo(left + Corner, bottom);
    path.arcTo(QRectF(left, bottom - CornerSide, CornerSide, CornerSide), -90, -90);
    path.lineTo(left, top + tabHeight + Corner);
    path.arcTo(QRectF(left, top + tabHeight, CornerSide, CornerSide), -180, -90);
    path.lineTo(tabLeft - Corner, top + tabHeight);
    // This is the inner corner where the body meets the tab. It bends the other way, so it is the
    // one arc with a positive sweep; a negative one would bulge out of the shape.
    path.arcTo(QRectF(tabLeft - CornerSide, top + tabHeight - CornerSide, CornerSide, CornerSide), -90, 90);
    path.lineTo(tabLeft, top + Corner);
    path.arcTo(QRectF(tabLeft, top, CornerSide, CornerSide), -180, -90);
    path.lineTo(right - Corner, top);
    path.closeSubpath();
    return path;
}

QColor shadeColor(QPalette::ColorRole role)
{
    const QPalette &shade = Grid::themeManager()->shadePalette();
    return shade.color(shade.currentColorGroup(), role);
}

} // namespace

// The window

GridFieldChooserPrimitive::GridFieldChooserPrimitive(GridViewBase *view, GraphicPrimitive *parent)
    : GridWinShadowedPrimitive(parent), m_view(view)
{
    setId(FieldChooserId);
    // Only the first two providers get a panel, and the order counts: the first becomes the
    // right-hand list when there are two.
    const QList<GridFieldChooserProvider *> &providers = view->fieldChooserProviders();
    if (!providers.isEmpty())
        m_firstPanel = new GridFieldChooserPanel(this, providers.at(0));
    if (providers.size() > 1)
        m_secondPanel = new GridFieldChooserPanel(this, providers.at(1));
    // The window starts hidden and comes out only through setFieldChooserVisible.
    setWinVisible(false);
}

void GridFieldChooserPrimitive::setFieldChooserVisible(bool visible)
{
    if (!m_view->optionsref()->isFieldChooserEnabled())
        return;
    setWinVisible(visible);
    updateLayout();
}

bool GridFieldChooserPrimitive::isFieldChooserVisible() const
{
    return visibility();
}

// Only the set of tabs is brought up to date here. Their visibility, sizes and places follow at
// the next sizeHint, so a layout has to come after this call.
void GridFieldChooserPrimitive::columnsUpdated()
{
    for (GridFieldChooserPanel *panel : {m_firstPanel, m_secondPanel})
        if (panel)
            panel->columnsUpdated();
}

void GridFieldChooserPrimitive::showDropTargetArea(bool show)
{
    if (m_dropTarget == show)
        return;
    m_dropTarget = show;
    // paintBackground picks the outline color from this flag, so the change shows only after a
    // repaint.
    shadow()->update();
}

int GridFieldChooserPrimitive::getPanelIndent() const
{
    return krv_DPIScaled(KrvGridFieldChooserPanelIndent, control());
}

QSize GridFieldChooserPrimitive::buttonSize() const
{
    GridViewPrimitiveBase *layout = viewLayout(m_view);
    // Without a layout or a group panel the button counts as empty, and the lists are placed as if
    // only the indents stood above them.
    if (!layout || !layout->groupingPanel())
        return {0, 0};
    return layout->groupingPanel()->fieldChooserButton()->sizeHint();
}

void GridFieldChooserPrimitive::updateSizeHint()
{
    if (!m_firstPanel) {
        m_sizeHint = QSize(0, 0);
        return;
    }
    const QSize button = buttonSize();
    const int indent = getPanelIndent();
    // The body of the outline begins at the button's height plus two indents, so a third indent
    // keeps the lists clear of its top edge. With an indent of 5 and a button 20 high the lists
    // start at (5, 35).
    const QPoint origin(indent, 3 * indent + button.height());
    const QSize first = m_firstPanel->updateColumnViewLayout(button);
    if (!m_secondPanel) {
        m_firstPanel->setRect(QRect(origin, first));
        // The hint covers the lists alone; the indents and the button's height that went into
        // origin are not part of it.
        m_sizeHint = first;
        return;
    }
    // The bands stand to the left of the columns.
    const QSize second = m_secondPanel->updateColumnViewLayout(button);
    // Both lists get the height of the taller one. Bands of 120 x 80 beside columns of 150 x 200
    // are both set 200 high, the columns start 120 further right, and the hint is 270 x 200.
    const int height = qMax(first.height(), second.height());
    m_secondPanel->setRect(QRect(origin, QSize(second.width(), height)));
    m_firstPanel->setRect(QRect(origin + QPoint(second.width(), 0), QSize(first.width(), height)));
    m_sizeHint = QSize(first.width() + second.width(), height);
}

// This is more than a query: it shows or hides tabs and sets the rectangles of tabs and panels
// each time it is called.
QSize GridFieldChooserPrimitive::sizeHint()
{
    updateSizeHint();
    return m_sizeHint;
}

void GridFieldChooserPrimitive::updateLayout()
{
    GridWinShadowedPrimitive::updateLayout();
    for (GridFieldChooserPanel *panel : {m_firstPanel, m_secondPanel})
        if (panel)
            panel->updateLayout();
}

void GridFieldChooserPrimitive::paintBackground(QPainter &painter)
{
    QPainterPath path = outline(boundedRect(), buttonSize(), getPanelIndent());
    const QColor pen = shadeColor(m_dropTarget ? QPalette::Window : QPalette::Light);
    krv_draw_path(painter, path, m_view->optionsref()->groupsHeaderBrush(), pen, true);
}

// One list

GridFieldChooserPanel::GridFieldChooserPanel(GridFieldChooserPrimitive *fieldChooser,
                                             GridFieldChooserProvider *provider)
    : ScrollableGraphicPrimitive(fieldChooser), m_provider(provider)
{
    setUpdateOnScrolling(true);
    setOverflowY(OverflowAuto);
}

GridFieldChooserPrimitive *GridFieldChooserPanel::fieldChooser() const
{
    // The cast is unchecked. It holds because the constructor takes nothing but a
    // GridFieldChooserPrimitive as parent, so a panel must not be moved under another kind of
    // primitive.
    return static_cast<GridFieldChooserPrimitive *>(parentGP());
}

void GridFieldChooserPanel::columnsUpdated()
{
    QList<GridColumnBase *> fields = m_provider->fields();
    // The map is emptied first and refilled with the tabs that stay, while the old entries are
    // walked in previous.
    const QHash<GridColumnBase *, GridTabColumnPrimitiveBase *> previous = std::exchange(m_tabs, {});
    for (auto it = previous.begin(); it != previous.end(); ++it) {
        // removeAll does two jobs: its count tells whether the column is still offered, and what
        // it leaves in fields are the columns without a tab. With tabs for A and B and fields B
        // and C, B keeps its tab, A's tab is deleted and C gets a new one.
        if (fields.removeAll(it.key()) > 0)
            m_tabs.insert(it.key(), it.value());
        else
            delete it.value();
    }
    // The flag is read when a tab is made, and kept tabs are not converted later, so it has to be
    // set before the first call for every tab to be a card tab.
    const bool visualOrder = fieldChooser()->isVisualOrderControlEnabled();
    for (GridColumnBase *column : qAsConst(fields)) {
        GridTabColumnPrimitiveBase *tab = nullptr;
        if (visualOrder)
            tab = new GridCardColumnTabPrimitive(this, column);
        else
            tab = new GridTabColumnPrimitive(this, column);
        m_tabs.insert(column, tab);
    }
}

bool GridFieldChooserPanel::isTabShown(GridColumnBase *column) const
{
    // A column that is out of view only because its band is hidden comes back with the band, from the band's own
    // entry: a cross of its own would show what is shown already, and nothing would change.
    return fieldChooser()->isVisualOrderControlEnabled() || !column->isVisible();
}

// Works in two passes. The first settles which tabs are shown and finds the largest size among
// them; the second gives that size to each shown tab and stacks them. The rest derives the list's
// own size from the tabs, the title, the description and the room in the view.
QSize GridFieldChooserPanel::updateColumnViewLayout(const QSize &buttonSize)
{
    m_empty = true;
    // Starts below any real size, so the first shown tab sets it. It stays negative when no tab is
    // shown, which the scroll step below checks for.
    QSize item(-1, -1);
    const bool visualOrder = fieldChooser()->isVisualOrderControlEnabled();
    for (auto it = m_tabs.begin(); it != m_tabs.end(); ++it) {
        GridTabColumnPrimitiveBase *tab = it.value();
        const bool shown = isTabShown(it.key());
        tab->setVisibility(shown);
        if (visualOrder)
            if (auto *card = qobject_cast<GridCardColumnTabPrimitive *>(tab))
                card->updateChecked();
        if (!shown)
            continue;
        m_empty = false;
        item = item.expandedTo(tab->sizeHint());
    }

    int y = 0;
    // The provider's order is followed here because a QHash has none. Three tabs 24 high land at
    // 0, 24 and 48 and leave y at 72.
    for (GridColumnBase *column : m_provider->fields()) {
        GridTabColumnPrimitiveBase *tab = m_tabs.value(column);
        // The provider may have gained a column since the last columnsUpdated; it has no tab yet
        // and is passed over.
        if (!tab || !tab->visibility())
            continue;
        tab->setRect(QRect(QPoint(TabLeft, y), item));
        tab->updateLayout();
        y += item.height();
    }
    setViewSize(QSize(item.width(), y));
    // A step of the list is one tab, so that the wheel moves it as it moves the grid's rows.
    if (item.height() > 0)
        scrollVer()->setSingleStep(item.height());

    // The title runs up the left edge, so the list is at least as tall as the title is long.
    int height = qMax(y, QFontMetrics(getTitleFont()).horizontalAdvance(m_provider->title()));
    // Wrapped into a width of zero, the description breaks at each word, so the rectangle is about
    // as wide as its longest word and as tall as the words stacked up. It counts even while tabs
    // are shown and the text is not painted.
    const QRect description = QFontMetrics(getDescriptionFont())
                                  .boundingRect(QRect(0, 0, 0, height), Qt::TextWordWrap, m_provider->description());
    height = qMax(height, description.height() + DescriptionExtraHeight);
    int width = qMax(description.width() + DescriptionExtraWidth, item.width()) + TabLeft;

    const int indent = fieldChooser()->getPanelIndent();
    GridViewPrimitiveBase *layout = viewLayout(fieldChooser()->view());
    // In a layout 300 high, with a button of 20 and an indent of 5, the room is 300 - 20 - 25 =
    // 255. A list that needs 400 is cut to 255.
    const int room = (layout ? layout->height() : 0) - buttonSize.height() - IndentsAboveAndBelow * indent;
    if (room < height) {
        height = room;
        // Width for the scroll bar is added only if the tabs themselves do not fit. If just the
        // title or the description is too long, there is nothing to scroll.
        if (room < y)
            width += scrollVer()->sizeHint().width();
    }
    return {width, height};
}

// The layout measures the title with this font and paintEvent draws it with the same one, so a
// change here affects both.
QFont GridFieldChooserPanel::getTitleFont() const
{
    QFont font = control()->font();
    font.setWeight(TitleWeight);
    return font;
}

QFont GridFieldChooserPanel::getDescriptionFont() const
{
    return control()->font();
}

void GridFieldChooserPanel::updateLayout()
{
    ScrollableGraphicPrimitive::updateLayout();
}

void GridFieldChooserPanel::paintEvent(QPainter &painter)
{
    painter.save();
    painter.setPen(shadeColor(QPalette::Light));
    const int indent = fieldChooser()->getPanelIndent();
    const int titleHeight = QFontMetrics(getTitleFont()).height();
    const QRect bounds = GraphicPrimitive::boundedRect();
    if (m_empty) {
        painter.setFont(getDescriptionFont());
        // Keeps the description to the right of the strip, one title line wide, that the title
        // takes at the left edge.
        const QRect room = bounds.adjusted(indent + titleHeight, indent, -indent, -indent);
        QTextOption option(Qt::AlignLeft | Qt::AlignTop);
        option.setWrapMode(QTextOption::WordWrap);
        painter.drawText(room, m_provider->description(), option);
    }
    // Read from bottom to top.
    painter.setFont(getTitleFont());
    // Moves the origin to the bottom left corner and turns it, so that x runs up the panel and y
    // runs to the right. The text rectangle therefore takes the panel's height as its width.
    // Anything drawn upright has to come before this.
    painter.translate(bounds.left(), bounds.bottom() + 1);
    painter.rotate(-90);
    painter.drawText(QRect(0, 0, bounds.height(), titleHeight + indent), Qt::AlignCenter, m_provider->title());
    painter.restore();
}

bool GridFieldChooserPanel::checkDragDropEvent(const QPoint &point, GridDragDropObject *object)
{
    if (!fieldChooser()->isVisualOrderControlEnabled())
        return false;
    auto *drag = qobject_cast<GridTableDragColumnObject *>(object);
    if (!drag)
        return false;
    // The dragged object may come from a header or from a tab, so the column is taken from its
    // source. A source without a tab primitive, or one whose column is not a GridColumn, is turned
    // away.
    GridTabColumnPrimitiveBase *tab = krv_query_tab_column_primitive(drag->source());
    auto *column = tab ? qobject_cast<GridColumn *>(tab->column()) : nullptr;
    if (!column)
        return false;
    return drag->checkDropFieldChooserTarget(point, this, column);
}

// The button

GridFieldChooserButtonPrimitive::GridFieldChooserButtonPrimitive(GridViewBase *view, GraphicPrimitive *parent)
    : GridShadeButtonPrimitive(parent), m_view(view), m_fieldChooser(nullptr)
{
    GridViewPrimitiveBase *layout = viewLayout(view);
    setZIndex((layout ? layout->headerArea()->zIndex() : 0) + ButtonZOverHeader);
    // The window floats over the whole view, so it belongs to the view layout.
    m_fieldChooser = new GridFieldChooserPrimitive(view, layout ? static_cast<GraphicPrimitive *>(layout) : this);
    // One level below the button, so that the button stays on top of the tab drawn around it.
    m_fieldChooser->setZIndex(zIndex() - 1);
    const QPixmap icon(QStringLiteral(":res/grid_fieldchooser_button_icon.png"));
    // The icon follows the button's size: with a side of 23 it is int(0.55 * 23) = 12 high.
    // sizeHint reads m_view, which the initializer list has set by now.
    const int iconHeight = int(IconShare * GridFieldChooserButtonPrimitive::sizeHint().height());
    if (!icon.isNull() && iconHeight > 0)
        setIcon(QIcon(icon.scaledToHeight(iconHeight, Qt::FastTransformation)));
}

// The smaller of the style's and the options' header height counts, each cut down to a whole
// number. Heights of 36 and 33 give 25 and 23, so the side is 23.
QSize GridFieldChooserButtonPrimitive::sizeHint()
{
    const int styleHeight = krv_getPixelMetric(CommonStyle::PM_GridGroupsHeaderHeight, control());
    const int side =
        qMin(int(ButtonShare * styleHeight), int(ButtonShare * m_view->optionsref()->groupsHeaderHeight()));
    return {side, side};
}

void GridFieldChooserButtonPrimitive::mouseReleaseEvent(const QPoint &, QMouseEvent *event)
{
    if (checkClickEvent(event, false)) {
        if (m_view->isFieldChooserVisible())
            m_view->hideFieldChooser();
        else
            m_view->showFieldChooser();
    }
    // Painted once the control has let go of the press, or the button would keep its pressed look.
    update();
}

void GridFieldChooserButtonPrimitive::paintEvent(QPainter &painter)
{
    GridShadeButtonPrimitive::paintEvent(painter);
}

QPalette GridFieldChooserButtonPrimitive::getButtonPalette() const
{
    QPalette palette = GridShadeButtonPrimitive::getButtonPalette();
    palette.setBrush(QPalette::Text, QBrush(Qt::black));
    return palette;
}

} // namespace Korvan
