/*
 * Draws and runs the two small buttons of a column header: one opens the column's filter popup,
 * the other a menu of the column's actions. Both are children of the header primitive and show
 * themselves by hover state, so their mouse-over and mouse-out handlers only ask for a repaint and
 * paintEvent() picks the look. A press with the left button opens the popup or menu, placed in
 * global coordinates. Drags over a button are answered by the header beneath it.
 */
#include "KrvGridColumnHeaderButtons.h"

#include "KrvDpi.h"
#include "KrvGrid.h"
#include "KrvGridColumn.h"
#include "KrvGridColumnFilterPopup.h"
#include "KrvGridColumnHelperWidgets.h"
#include "KrvGridTexts.h"
#include "KrvGridThemeManager.h"
#include "KrvGridViewBase.h"
#include "KrvGridWinShadowedPrimitive.h"
#include "KrvPlatform.h"
#include "KrvQtExports_p.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace Korvan {

namespace {

constexpr int FilterButtonId = 6;
constexpr int HeaderButtonMetric = 0xF0000009;
// A floor for the popup's first width, used when its own minimum is smaller.
constexpr int MinFilterPopupWidth = 100;
// Used while the mouse is over the header but not over the button itself, which is painted in
// full.
constexpr double MenuButtonHeaderOpacity = 0.6;

void drawIcon(QPainter &painter, GridThemeManager::IconKind kind, const QRect &rect, Grid *grid)
{
    painter.drawPixmap(rect, krv_theme_icon(kind, rect.size(), grid));
}

} // namespace

// The header supplies both the control and the parent, so it must not be null.
GridTableColumnFilterButton::GridTableColumnFilterButton(GridColumn *column, GraphicPrimitive *header)
    : GraphicPrimitive(header->control(), header), m_column(column)
{
    setId(FilterButtonId);
    setCursor(Qt::PointingHandCursor);
}

QSize GridTableColumnFilterButton::sizeHint()
{
    const int side = krv_getPixelMetric(HeaderButtonMetric, control());
    return {side, side};
}

// The bold icon marks an open popup or the mouse on the button; the plain one shows while the
// mouse is anywhere in the header or the column has a filter condition. Otherwise nothing is
// painted, though the button keeps its place.
void GridTableColumnFilterButton::paintEvent(QPainter &painter)
{
    Grid *grid = m_column->view()->grid();
    const auto *popup = qobject_cast<const QWidget *>(m_column->filterPopup());
    if ((popup && popup->isVisible()) || isMouseOver())
        drawIcon(painter, GridThemeManager::FilterToolBoldIcon, boundedRect(), grid);
    else if ((parentGP() && parentGP()->isMouseOverRecursive()) || m_column->filterCondition())
        drawIcon(painter, GridThemeManager::FilterToolIcon, boundedRect(), grid);
}

QRect GridTableColumnFilterButton::popupGeometry(const QPoint &anchor, const QSize &size, const QRect &available,
                                                 int frame)
{
    const int width = size.width();
    const int height = size.height();
    // Centred on the anchor, then pushed in from the right and last from the left, so the left
    // edge wins when the popup is too wide. QRect::right() is the last pixel inside, hence the
    // ones: on a screen of 0 to 999 with a frame of 2, a width of 200 at anchor 950 moves from 850
    // to 798 and ends at 997.
    int left = anchor.x() - width / 2;
    if (left + width - 1 > available.right() - frame)
        left = available.right() - frame - width + 1;
    left = qMax(left, available.left() + frame);

    int top = 0;
    // Too little room below puts the popup above the anchor. With a bottom of 799, a frame of 2, a
    // height of 300 and an anchor at 600, it would end at 899, so top becomes min(298, 498) = 298.
    if (anchor.y() + height - 1 > available.bottom() - frame)
        top = qMin(anchor.y() - height - frame, available.bottom() - frame - height + 1);
    else
        top = qMax(anchor.y(), available.top() + frame);
    top = qMax(top, available.top() + frame);
    if (top + height - 1 > available.bottom() - frame)
        top = available.bottom() - height + 1;
    return {left, top, width, height};
}

void GridTableColumnFilterButton::mousePressEvent(const QPoint &, QMouseEvent *event)
{
    // The right button opens the header's context menu, and only that.
    if (event && event->button() != Qt::LeftButton)
        return;
    control()->unsetCursor();
    AutoOverrideCursor waiting(Qt::WaitCursor);
    // The column keeps its popup, so a later press shows the ticks of an earlier one.
    auto *popup = qobject_cast<GridColumnFilterPopup *>(m_column->filterPopup());
    // Made on the first press only and handed to the column, where the next press finds it.
    if (!popup) {
        popup = new GridColumnFilterPopup(m_column->view()->grid(), m_column);
        m_column->setFilterPopup(popup);
        popup->adjustSize();
    }
    // The button's lower left corner in global coordinates, the same system as the available
    // geometry below.
    const QPoint anchor = mapViewportToGlobal(QPoint(0, height()));
    QSize size(qMax(popup->minimumWidth(), MinFilterPopupWidth), popup->heightHint());
    const int frame = popup->style()->pixelMetric(QStyle::PM_MenuDesktopFrameWidth, nullptr, popup);
    const QRect available = krv_availableGeometry(control());
    popup->setGeometry(popupGeometry(anchor, size, available, frame));
    // Laid out at that width, the list tells how much more its values need; it gets that, within the screen.
    if (const int lack = popup->valuesWidthLack(); lack > 0) {
        // A width of 100 that lacks 60 becomes 160. The position is then worked out again, since a
        // wider popup is centred differently and may now reach the screen's edge.
        size.setWidth(qMin(size.width() + lack, available.width() - 2 * frame));
        popup->setGeometry(popupGeometry(anchor, size, available, frame));
    }
    // The fade is used only if both menu animation and fading are switched on in the application;
    // otherwise the popup appears at once.
    if (QApplication::isEffectEnabled(Qt::UI_AnimateMenu) && QApplication::isEffectEnabled(Qt::UI_FadeMenu))
        qFadeEffect(popup);
    else
        popup->show();
}

void GridTableColumnFilterButton::mouseOverEvent(const QPoint &)
{
    update();
}

void GridTableColumnFilterButton::mouseOutEvent()
{
    update();
}

GridTableColumnMenuButton::GridTableColumnMenuButton(GridColumnBase *column, GraphicPrimitive *header)
    : GraphicPrimitive(header->control(), header), m_column(column)
{
    setCursor(Qt::PointingHandCursor);
}

// Invisible unless the mouse is on the button or its header.
void GridTableColumnMenuButton::paintEvent(QPainter &painter)
{
    double opacity = 0.0;
    if (isMouseOver())
        opacity = 1.0;
    else if (parentGP() && parentGP()->isMouseOver())
        opacity = MenuButtonHeaderOpacity;
    if (opacity == 0.0)
        return;
    painter.save();
    // Multiplied rather than set, so that a header painted at 0.5 shows the button at 0.5 * 0.6 =
    // 0.3. The saved state brings the painter's opacity back for whatever is painted next.
    painter.setOpacity(painter.opacity() * opacity);
    drawIcon(painter, GridThemeManager::ColumnMenuToolIcon, boundedRect(), m_column->view()->grid());
    painter.restore();
}

void GridTableColumnMenuButton::mousePressEvent(const QPoint &point, QMouseEvent *event)
{
    if (event && event->button() != Qt::LeftButton)
        return;
    // The actions belong to GridColumn; a column of another type opens no menu.
    auto *column = qobject_cast<GridColumn *>(m_column);
    if (!column)
        return;
    // Brings the actions up to date with the column before the menu shows them.
    column->updateActions();
    QMenu menu(control());
    menu.setTitle(Grid::tr_compatible(KrvGridColumnMenuString));
    menu.addActions(column->actionGroup());
    // The menu may take this button with it, by hiding the column: nothing of it is used afterwards.
    menu.exec(mapViewportToGlobal(point));
}

void GridTableColumnMenuButton::mouseOverEvent(const QPoint &)
{
    update();
}

void GridTableColumnMenuButton::mouseOutEvent()
{
    update();
}

namespace {

// Converts the point from the button through the site to the header and lets the header decide:
// point (3, 4) in a button placed at (80, 5) is asked about as (83, 9). Without this a button
// would be a gap in the header's drop area. A button without a parent refuses the drop.
bool headerTakesDrop(const GraphicPrimitive *button, const QPoint &point, GridDragDropObject *object)
{
    GraphicPrimitive *header = button->parentGP();
    return header && header->checkDragDropEvent(header->mapViewportFromSite(button->mapViewportToSite(point)), object);
}

} // namespace

bool GridTableColumnFilterButton::checkDragDropEvent(const QPoint &point, GridDragDropObject *object)
{
    return headerTakesDrop(this, point, object);
}

bool GridTableColumnMenuButton::checkDragDropEvent(const QPoint &point, GridDragDropObject *object)
{
    return headerTakesDrop(this, point, object);
}

} // namespace Korvan
