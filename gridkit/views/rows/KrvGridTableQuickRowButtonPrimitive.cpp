/*
 * Draws the block at the head of a row, which holds a pin button, a quick selection button and an
 * icon for the row's focus or editing state. The layout pass decides which buttons are visible and
 * places them from left to right; the paint then centres the icon in the room that is left. A
 * press on the block focuses the row, while a click on the pin freezes or releases it. Hover is
 * shared between block and buttons, so a change on the pin repaints the whole block.
 */
#include "KrvGridTableQuickRowButtonPrimitive.h"

#include "KrvDpi.h"
#include "KrvGraphicControl.h"
#include "KrvGrid.h"
#include "KrvGridColumnHelperWidgets.h"
#include "KrvGridColumnQuickButtonPrimitive.h"
#include "KrvGridRowConstants_p.h"
#include "KrvGridRowLayoutItem.h"
#include "KrvGridTableView.h"
#include "KrvGridTableViewOptions.h"
#include "KrvGridViewPrimitiveBase.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionHeader>
#include <QTransform>

namespace Korvan {

namespace {

/// The kit style's size of the small buttons of a row indicator.
constexpr int KrvGridRowIndicatorButtonMetric = int(0xF0000009);
/// What the pin adds to that size.
constexpr int KrvGridPinExtent = 8;
const QColor pinOutlineColor(220, 220, 220);

int zoomedMargin(GridViewBase *view)
{
    return qRound(view->optionsref()->zoomFactor() * krv_getPixelMetric(QStyle::PM_HeaderMargin, view->grid()));
}

// Only rows of these two kinds can carry a pin.
bool showsFrozenOrData(GridRowLayoutItem *item)
{
    return item->type() == GridRowLayoutItem::FrozenRowItem || item->type() == GridRowLayoutItem::DataRowItem;
}

} // namespace

GridTableQuickRowButtonPrimitive::GridTableQuickRowButtonPrimitive(GraphicPrimitive *parent, GridRowLayoutItem *item)
    : GridColumnPrimitiveBase(parent), m_rowLayoutItem(item),
      m_pinButton(new GridTableQuickRowFrozenButtonPrimitive(this, item)),
      m_quickSelectButton(new GridTableQuickSelectButtonPrimitive(this, item->viewBase(), item))
{
    // The block starts out hidden. Its updateLayout sets the visibility of the two buttons but not
    // its own.
    setVisibility(false);
}

// Shows the buttons that the table's options ask for and lines them up from the left edge. A view
// that is not a table gets neither.
void GridTableQuickRowButtonPrimitive::updateLayout()
{
    GridViewBase *view = m_rowLayoutItem->viewBase();
    auto *table = qobject_cast<GridTableView *>(view);
    const bool pinOption = table && table->options()->isRowFrozenButtonVisible();
    m_quickSelectButton->setVisibility(table && table->options()->rowsQuickSelection());
    m_pinButton->setVisibility(pinOption && showsFrozenOrData(m_rowLayoutItem));

    const QRect bounds = boundedRect();
    const double zoom = view->optionsref()->zoomFactor();
    const int margin = zoomedMargin(view);
    const Qt::LayoutDirection direction = view->grid()->layoutDirection();
    int x = bounds.left();
    // Tests the option and not the pin's own visibility, so a row that cannot be pinned still
    // reserves the slot and the selection buttons of all rows stay in line. With a metric of 12
    // and a zoom of 1.5 the side is (12 + 8) * 1.5 = 30; with a margin of 4 the next button's
    // strip then starts 4 + 30 + 4 = 38 from the left.
    if (pinOption) {
        const int metric = krv_getPixelMetric(KrvGridRowIndicatorButtonMetric, view->grid());
        const int side = qRound((metric + KrvGridPinExtent) * zoom);
        const QRect strip(x + margin, bounds.top(), side, bounds.height());
        m_pinButton->setRect(QStyle::alignedRect(direction, Qt::AlignCenter, QSize(side, side), strip));
        // Raised above the block that contains it, whose area it overlaps.
        m_pinButton->setZIndex(zIndex() + 1);
        x += margin + side;
    }
    if (m_quickSelectButton->visibility()) {
        QSize size = m_quickSelectButton->sizeHint();
        // The hint is scaled down but not up: 16 becomes 8 at zoom 0.5 and stays 16 at zoom 2.
        if (zoom < 1.0)
            size = QSize(qRound(size.width() * zoom), qRound(size.height() * zoom));
        const QRect strip(x + margin, bounds.top(), size.width(), bounds.height());
        m_quickSelectButton->setRect(QStyle::alignedRect(direction, Qt::AlignCenter, size, strip));
        m_quickSelectButton->setZIndex(zIndex() + 1);
    }
}

// Focuses the row with the event's modifiers, and passes the control selection flag only when Ctrl
// is held. A row index of -1 has no row to focus and is ignored.
void GridTableQuickRowButtonPrimitive::mousePressEvent(const QPoint &, QMouseEvent *event)
{
    if (m_rowLayoutItem->rowIndex() == -1 || !checkClickEvent(event))
        return;
    const bool control = event->modifiers().testFlag(Qt::ControlModifier);
    m_rowLayoutItem->viewBase()->setFocusedRowIndex(m_rowLayoutItem->rowIndex(), event->modifiers(),
                                                    control ? GridEditor::ControlSelection
                                                            : GridEditor::ActivationPolicyFlag(0));
}

// Left empty so that a double click does not reach the base class.
void GridTableQuickRowButtonPrimitive::mouseDoubleClickEvent(const QPoint &, QMouseEvent *) {}

void GridTableQuickRowButtonPrimitive::mouseOverEvent(const QPoint &)
{
    update();
}

void GridTableQuickRowButtonPrimitive::mouseOutEvent()
{
    update();
}

void GridTableQuickRowButtonPrimitive::initStyleOption(QStyleOptionHeader &option)
{
    option.initFrom(control());
    // Assigned rather than added to, which drops the states that initFrom took from the whole
    // control, such as its focus.
    option.state = QStyle::State_Enabled | QStyle::State_Active;
    // Hover over either button counts as hover over the block, so the highlight does not vanish
    // when the pointer moves onto one of them.
    if (isMouseOverRecursive() || m_pinButton->isMouseOver() || m_quickSelectButton->isMouseOver())
        option.state |= QStyle::State_MouseOver;
    option.orientation = Qt::Horizontal;
    option.selectedPosition = QStyleOptionHeader::NotAdjacent;
    option.rect = boundedRect();
}

// Draws the state icon for the focused data row and for the new row item; other rows stay empty.
// During new row editing the focused data row loses its icon.
void GridTableQuickRowButtonPrimitive::doPaintContent(QPainter &painter, QStyleOptionHeader &option)
{
    GridViewBase *view = m_rowLayoutItem->viewBase();
    auto *table = qobject_cast<GridTableView *>(view);
    if (table && !table->options()->columnsQuickCustomization())
        return;
    const int type = m_rowLayoutItem->type();
    const bool focused = m_rowLayoutItem->isRowFocused() && m_rowLayoutItem->isDataType() && !view->isNewRowEditing();
    if (!focused && type != GridRowLayoutItem::NewRowItem)
        return;

    GridThemeManager::IconKind kind = GridThemeManager::FocusRowIndicatorIcon;
    // While editing, the icon follows the state of the input: unmodified, modified and validated
    // by the active editor, or modified only. A modified row without an active editor counts as
    // the last.
    if (view->isEditing()) {
        if (!view->isModified())
            kind = GridThemeManager::RowEditIcon;
        else if (view->activeEditor() && view->activeEditor()->isValidated())
            kind = GridThemeManager::RowEditValidIcon;
        else
            kind = GridThemeManager::RowEditModifyIcon;
    }
    const double zoom = view->optionsref()->zoomFactor();
    const int side = qRound(KrvGridNewRowIconSize * zoom);
    QPixmap icon = krv_theme_icon(kind, QSize(side, side), view->grid());
    // The icon gets a quarter turn clockwise when the rows do not run vertically.
    if (view->layout()->orientation() != Qt::Vertical)
        icon = icon.transformed(QTransform().rotate(90));

    const int margin = zoomedMargin(view);
    // Only visible buttons take room here. With a margin of 4, a pin of 24 and a selection button
    // of 16, the left edge moves from 0 to 4, then 32, then 52.
    QRect area = option.rect;
    area.setLeft(area.left() + margin);
    if (m_pinButton->visibility())
        area.setLeft(area.left() + margin + m_pinButton->width());
    if (m_quickSelectButton->visibility())
        area.setLeft(area.left() + margin + m_quickSelectButton->width());
    // Dividing by the pixel ratio gives the logical size: an icon of 48 pixels at ratio 2 is drawn
    // 24 wide.
    QRect target(QPoint(0, 0), icon.size() / icon.devicePixelRatio());
    target.moveCenter(area.center());
    painter.drawPixmap(target, icon);
}

GridTableQuickRowFrozenButtonPrimitive::GridTableQuickRowFrozenButtonPrimitive(GraphicPrimitive *parent,
                                                                               GridRowLayoutItem *item)
    : GraphicPrimitive(parent), m_rowLayoutItem(item)
{}

// A frozen row shows its pin all the time. Other rows show the open pin only while the pointer is
// over the block, so the column stays quiet otherwise.
void GridTableQuickRowFrozenButtonPrimitive::paintEvent(QPainter &painter)
{
    const QRect bounds = boundedRect();
    if (isPressed() && isMouseOver())
        painter.fillRect(bounds, Qt::lightGray);
    GridViewBase *view = m_rowLayoutItem->viewBase();
    const bool frozen = m_rowLayoutItem->type() == GridRowLayoutItem::FrozenRowItem;
    if (frozen || (parentGP() && parentGP()->isMouseOverRecursive())) {
        const double zoom = view->optionsref()->zoomFactor();
        const int side = qRound(zoom * krv_getPixelMetric(KrvGridRowIndicatorButtonMetric, view->grid()));
        const QPixmap icon = krv_theme_icon(frozen ? GridThemeManager::PinOnIcon : GridThemeManager::PinOffIcon,
                                            QSize(side, side), view->grid());
        QRect target(QPoint(0, 0), QSize(side, side));
        target.moveCenter(bounds.center());
        painter.drawPixmap(target, icon);
    }
    if (isMouseOver()) {
        painter.setPen(pinOutlineColor);
        painter.setBrush(Qt::NoBrush);
        // A one pixel outline reaches one pixel past the rectangle on the right and at the bottom,
        // so the rectangle is made smaller by 1 to stay within the bounds.
        painter.drawRect(bounds.adjusted(0, 0, -1, -1));
    }
}

void GridTableQuickRowFrozenButtonPrimitive::mousePressEvent(const QPoint &, QMouseEvent *)
{
    // The press only repaints for the pressed background; the row is frozen at the release, so
    // moving off the button first cancels the click.
    update();
}

void GridTableQuickRowFrozenButtonPrimitive::mouseReleaseEvent(const QPoint &, QMouseEvent *event)
{
    // A right press opens the context menu, and only that.
    if (event->button() == Qt::LeftButton && isPressed() && isMouseOver()) {
        const GridRow row = m_rowLayoutItem->gridRowValue();
        if (row.isValid()) {
            // The row item's type gives the direction: a data row is frozen and a frozen row
            // released. Any other type is left alone.
            if (m_rowLayoutItem->type() == GridRowLayoutItem::DataRowItem)
                row.setFrozen(true);
            else if (m_rowLayoutItem->type() == GridRowLayoutItem::FrozenRowItem)
                row.setFrozen(false);
        }
    }
    if (parentGP())
        parentGP()->update();
}

void GridTableQuickRowFrozenButtonPrimitive::mouseOverEvent(const QPoint &)
{
    // The parent is repainted because its own hover state takes this button's into account.
    if (parentGP())
        parentGP()->update();
}

void GridTableQuickRowFrozenButtonPrimitive::mouseOutEvent()
{
    if (parentGP())
        parentGP()->update();
}

} // namespace Korvan
