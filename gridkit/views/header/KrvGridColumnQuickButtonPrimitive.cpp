/*
 * Draws and runs the button in the corner of a table header, with its drop-down popup for columns
 * or bands and two small buttons inside it, one for the default frozen place and one for selecting
 * rows. The size hint, the layout and the painting share the same margins and the same
 * left-to-right order, so a change to one has to be made in the others. Sizes from the inner
 * buttons are without zoom and are scaled by the outer button. The selecting button also serves
 * single rows: it works on a row when it has a row item, and on the whole view otherwise.
 */
#include "KrvGridColumnQuickButtonPrimitive.h"

#include "KrvDpi.h"
#include "KrvGrid.h"
#include "KrvGridBandedTableView.h"
#include "KrvGridBandedTableViewOptions.h"
#include "KrvGridColumnHeaderLayout.h"
#include "KrvGridColumnHelperWidgets.h"
#include "KrvGridColumnsQuickCustomization.h"
#include "KrvGridModelController.h"
#include "KrvGridRow.h"
#include "KrvGridRowLayoutItem.h"
#include "KrvGridRowsPrimitive.h"
#include "KrvGridTableConstants.h"
#include "KrvGridTableHeaderGraphic.h"
#include "KrvGridTableView.h"
#include "KrvGridTableViewOptions.h"
#include "KrvGridTableViewPrimitive.h"
#include "KrvGridThemeManager.h"
#include "KrvPlatform.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionHeader>

namespace Korvan {

namespace {

/// The width of the drop-down mark, before zoom.
constexpr int KrvQuickCustomizeButtonWidth = 15;
const QColor FrozenPlaceOutline(220, 220, 220);

// Rounds to the nearest pixel: 15 at a zoom of 1.5 is 22.5 and becomes 23.
int zoomed(int length, double zoom)
{
    return qRound(length * zoom);
}

QSize zoomed(const QSize &size, double zoom)
{
    return {zoomed(size.width(), zoom), zoomed(size.height(), zoom)};
}

double zoomOf(const GridViewBase *view)
{
    return view->optionsref()->zoomFactor();
}

/// The options of the banded view that a bands button belongs to.
const GridBandedTableViewOptions *bandedOptions(const GridTableView *view)
{
    const auto *banded = qobject_cast<const GridBandedTableView *>(view);
    return banded ? banded->options() : nullptr;
}

// The same size moved to the origin, since children are placed in the coordinates of this
// primitive.
QRect contentArea(const GraphicPrimitive *primitive)
{
    return {QPoint(), primitive->boundedRect().size()};
}

} // namespace

// The selecting button is made without a row item, which makes it select or deselect everything.
GridColumnQuickButtonPrimitive::GridColumnQuickButtonPrimitive(GridTableHeaderGraphic *header,
                                                               GridFieldChooserProvider *provider, bool bands)
    : GraphicPrimitive(header->control(), header), m_header(header),
      m_popup(new GridColumnsQuickCustomization(provider)),
      m_frozenPlaceButton(new GridTableColumnFrozenPlaceButtonGraphic(this, header->view())),
      m_quickSelectButton(new GridTableQuickSelectButtonPrimitive(this, header->view(), nullptr)), m_bands(bands)
{
    m_popup->hide();
}

GridColumnQuickButtonPrimitive::~GridColumnQuickButtonPrimitive()
{
    // The popup was created here without being handed to another owner, so it is deleted here.
    delete m_popup;
}

GridColumnsQuickCustomization *GridColumnQuickButtonPrimitive::popup() const
{
    return m_popup;
}

GridTableView *GridColumnQuickButtonPrimitive::view() const
{
    return m_header->view();
}

void GridColumnQuickButtonPrimitive::setDropDownCount(int count)
{
    m_popup->bar()->setMaxViewItemCount(count);
}

// A bands button on a view that is not banded has no options and counts as switched off, here and
// in isQuickMenuVisible().
bool GridColumnQuickButtonPrimitive::isCustomizationOn() const
{
    if (m_bands) {
        const GridBandedTableViewOptions *options = bandedOptions(view());
        return options && options->bandsQuickCustomization();
    }
    return view()->options()->columnsQuickCustomization();
}

bool GridColumnQuickButtonPrimitive::isQuickMenuVisible() const
{
    if (m_bands) {
        const GridBandedTableViewOptions *options = bandedOptions(view());
        return options && options->bandsQuickMenuVisible();
    }
    return view()->options()->columnsQuickMenuVisible();
}

// Gives the room for the quick buttons of a row or, with an invalid row, of the header. The
// invalid row is measured like a data row, so the header button comes out as wide as the buttons
// of the data rows below it.
QSize GridColumnQuickButtonPrimitive::quickRowButtonSizeHint(const GridRow &row)
{
    const GridTableViewOptions *options = view()->options();
    const double zoom = zoomOf(view());
    const int margin = zoomed(krv_getPixelMetric(QStyle::PM_HeaderMargin, control()), zoom);
    // Only the height is used; the sample has a capital and a descender to cover the full line.
    const int text =
        krv_get_column_sizeHint(nullptr, control(), options->columnFont(), zoom, QStringLiteral("Ag"), nullptr)
            .height();
    // Adds up the parts that are switched on, with margins between them and one at the end. With a
    // margin of 4, a frozen button of 20 and the drop-down mark of 15, the sum is 24, then 43, and
    // the result is 47.
    int width = 0;
    const bool dataRow = !row.isValid() || row.type() == GridRow::DataRowType;
    if (dataRow && (options->isRowFrozenButtonVisible() || options->frozenPlaceQuickSelection()))
        width = zoomed(m_frozenPlaceButton->sizeHint().width(), zoom) + margin;
    if (options->rowsQuickSelection())
        width += margin + zoomed(m_quickSelectButton->sizeHint().width(), zoom);
    if (options->columnsQuickCustomization())
        width += margin + zoomed(KrvQuickCustomizeButtonWidth, zoom);
    const bool vertical = view()->layout()->orientation() == Qt::Vertical;
    // With no part switched on the width is 0. The height is then 0 as well, except in a vertical
    // layout, which keeps the height of a text line.
    return {width > 0 ? width + margin : 0, width > 0 || vertical ? text : 0};
}

QSize GridColumnQuickButtonPrimitive::sizeHint()
{
    const GridBandedTableViewOptions *options = m_bands ? bandedOptions(view()) : nullptr;
    if (!options)
        return quickRowButtonSizeHint(GridRow());
    // The bands button stands over the band headers and is measured by their font.
    const double zoom = zoomOf(view());
    const int margin = zoomed(krv_getPixelMetric(QStyle::PM_HeaderMargin, control()), zoom);
    const int text =
        krv_get_column_sizeHint(nullptr, control(), options->bandFont(), zoom, QStringLiteral("Ag"), nullptr).height();
    // Only the drop-down mark stands in a bands button: 15 and two margins of 4 make 23.
    if (options->bandsQuickCustomization())
        return {zoomed(KrvQuickCustomizeButtonWidth, zoom) + 2 * margin, text};
    const bool vertical = view()->layout()->orientation() == Qt::Vertical;
    return {0, vertical ? text : 0};
}

void GridColumnQuickButtonPrimitive::updateLayout()
{
    const GridTableViewOptions *options = view()->options();
    m_frozenPlaceButton->setVisibility(!m_bands && options->frozenPlaceQuickSelection());
    // The button in the header selects all rows at once, so it also needs multiple selection,
    // while the size hint goes by rowsQuickSelection() alone.
    m_quickSelectButton->setVisibility(!m_bands && options->rowsQuickSelection() && options->isMultiSelect());

    const double zoom = zoomOf(view());
    const int margin = zoomed(krv_getPixelMetric(QStyle::PM_HeaderMargin, control()), zoom);
    QRect free = contentArea(this);
    // The free area shrinks from the left as buttons are placed; setLeft() leaves the right edge
    // where it is. With a margin of 4 and a first button of 20, the left edge goes from 4 to 28.
    free.setLeft(margin);
    for (GraphicPrimitive *button :
         {static_cast<GraphicPrimitive *>(m_frozenPlaceButton), static_cast<GraphicPrimitive *>(m_quickSelectButton)}) {
        if (!button->visibility())
            continue;
        const QSize size = zoomed(button->sizeHint(), zoom);
        button->setRect(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignLeft | Qt::AlignVCenter, size, free));
        free.setLeft(free.left() + margin + size.width());
    }
}

void GridColumnQuickButtonPrimitive::paintEvent(QPainter &painter)
{
    const bool customization = isCustomizationOn();
    QStyleOptionHeader option;
    option.initFrom(control());
    // Replaces the state that initFrom() took from the widget, so the section looks the same in an
    // inactive or disabled grid.
    option.state = QStyle::State_Enabled | QStyle::State_Active;
    option.orientation = Qt::Horizontal;
    option.rect = QRect(0, 0, width(), height());
    // Without customization a press opens nothing, so the section does not react to the mouse
    // either.
    if (customization) {
        if (isMouseOver())
            option.state |= QStyle::State_MouseOver;
        // The button looks pressed as long as its popup is open, not just while the mouse is held
        // down.
        if (m_popup->isVisible())
            option.state |= QStyle::State_Sunken;
    }

    const QRect content = boundedRect();
    const qreal ratio = control()->devicePixelRatioF();
    QPixmap section(content.size() * ratio);
    section.setDevicePixelRatio(ratio);
    section.fill(Qt::transparent);
    QPainter sectionPainter(&section);
    control()->style()->drawControl(QStyle::CE_HeaderSection, &option, &sectionPainter, control());
    sectionPainter.end();
    painter.drawPixmap(content, section);

    // The mark is drawn under the same two conditions under which a press opens the popup.
    if (!customization || !isQuickMenuVisible())
        return;
    const double zoom = zoomOf(view());
    const int margin = zoomed(krv_getPixelMetric(QStyle::PM_HeaderMargin, control()), zoom);
    // Takes away the room that updateLayout() gave to the visible inner buttons, so the mark is
    // aligned in what remains.
    QRect free = content.adjusted(margin, 0, -margin, 0);
    for (const GraphicPrimitive *button :
         {static_cast<GraphicPrimitive *>(m_frozenPlaceButton), static_cast<GraphicPrimitive *>(m_quickSelectButton)}) {
        if (button->visibility())
            free.setLeft(free.left() + button->width() + margin);
    }
    // One pixel smaller on either side than the room reserved for it: 13 at zoom 1, and 30 - 2 =
    // 28 at zoom 2.
    const int side = zoomed(KrvQuickCustomizeButtonWidth, zoom) - 2;
    const QRect mark = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignRight | Qt::AlignVCenter, QSize(side, side), free);
    painter.drawPixmap(mark, krv_theme_icon(GridThemeManager::QuickButtonIcon, mark.size(), view()->grid()));
}

void GridColumnQuickButtonPrimitive::mousePressEvent(const QPoint &, QMouseEvent *event)
{
    // The right button opens the context menu, and only that.
    const bool left = !event || event->button() == Qt::LeftButton;
    // A call without an event counts as a left press, so the popup can be opened from code too.
    if (left && isCustomizationOn() && isQuickMenuVisible()) {
        // Measured before it shows, so that it can be kept on the screen: below the button where it fits,
        // else above it, else as low as the screen lets it start.
        m_popup->updateLayout();
        const QRect screen = krv_availableGeometry(control());
        const QSize size = m_popup->size();
        QPoint place = mapViewportToGlobal(QPoint(0, height()));
        // bottom() is the last row inside the screen, hence the -1. On a screen with rows 0 to
        // 1079, a popup 300 high under a button that covers 880 to 899 would end at 1199, so it
        // goes above, to 580. One that is 1000 high would start at -120 there, so it is placed at
        // 1080 - 1000 = 80.
        if (place.y() + size.height() - 1 > screen.bottom()) {
            const int above = mapViewportToGlobal(QPoint(0, 0)).y() - size.height();
            place.setY(above >= screen.top() ? above : qMax(screen.top(), screen.bottom() + 1 - size.height()));
        }
        // Pulled left until the right edge fits. The left edge of the screen is applied last, so a
        // popup wider than the screen starts there and runs out on the right.
        place.setX(qMax(screen.left(), qMin(place.x(), screen.right() + 1 - size.width())));
        m_popup->move(place);
        m_popup->show();
    }
    update();
}

void GridColumnQuickButtonPrimitive::mouseReleaseEvent(const QPoint &, QMouseEvent *)
{
    update();
}

void GridColumnQuickButtonPrimitive::mouseOverEvent(const QPoint &)
{
    update();
}

void GridColumnQuickButtonPrimitive::mouseOutEvent()
{
    update();
}

GridTableColumnFrozenPlaceButtonGraphic::GridTableColumnFrozenPlaceButtonGraphic(GraphicPrimitive *parent,
                                                                                 GridViewBase *view)
    : GraphicPrimitive(parent->control(), parent), m_view(view)
{}

QSize GridTableColumnFrozenPlaceButtonGraphic::sizeHint()
{
    // Scaled for the screen but not for the view's zoom, which the outer button applies; zooming
    // here as well would count it twice.
    return krv_DPIScaled(KrvRowsQuickFrozenButtonSize, control());
}

void GridTableColumnFrozenPlaceButtonGraphic::paintEvent(QPainter &painter)
{
    const QRect content = boundedRect();
    painter.save();
    // The grey goes away when the pressed mouse leaves the button, which is also when a release
    // does nothing.
    if (isMouseOver() && isPressed())
        painter.fillRect(content, Qt::lightGray);
    const int side = zoomed(krv_getPixelMetric(QStyle::PM_SmallIconSize, control()), zoomOf(m_view));
    const QRect square = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, QSize(side, side), content);
    // The icon shows the place in force now, not the one that a click would choose.
    const auto kind = m_view->modelController()->defaultFrozenPlace() == TopPosition
                          ? GridThemeManager::FrozenPlaceTopIcon
                          : GridThemeManager::FrozenPlaceBottomIcon;
    // Leaves two pixels free on each side, so a square of 16 holds an icon of 12.
    const QRect icon(square.left() + 2, square.top() + 2, side - 4, side - 4);
    painter.drawPixmap(icon, krv_theme_icon(kind, icon.size(), m_view->grid()));
    if (isMouseOver()) {
        painter.setPen(FrozenPlaceOutline);
        // A one pixel pen draws the right and bottom lines just outside the rectangle, so it is
        // made one smaller to keep them visible.
        painter.drawRect(content.adjusted(0, 0, -1, -1));
    }
    painter.restore();
}

void GridTableColumnFrozenPlaceButtonGraphic::mousePressEvent(const QPoint &, QMouseEvent *)
{
    update();
}

void GridTableColumnFrozenPlaceButtonGraphic::mouseReleaseEvent(const QPoint &, QMouseEvent *event)
{
    // A right press opens the context menu, and only that.
    if (event->button() == Qt::LeftButton && isPressed() && isMouseOver()) {
        GridModelController *controller = m_view->modelController();
        // Switches between the two places; a value other than the top one leads to the top.
        controller->setDefaultFrozenPlace(controller->defaultFrozenPlace() == TopPosition ? BottomPosition
                                                                                          : TopPosition);
    }
    // The outer button is repainted as a whole, and with it the new icon.
    if (parentGP())
        parentGP()->update();
}

void GridTableColumnFrozenPlaceButtonGraphic::mouseOverEvent(const QPoint &)
{
    update();
}

void GridTableColumnFrozenPlaceButtonGraphic::mouseOutEvent()
{
    update();
}

// A null item is allowed and makes the button stand for all rows. Neither the view nor the item is
// owned here.
GridTableQuickSelectButtonPrimitive::GridTableQuickSelectButtonPrimitive(GraphicPrimitive *parent, GridViewBase *view,
                                                                         GridRowLayoutItem *item)
    : GraphicPrimitive(parent->control(), parent), m_view(view), m_item(item)
{}

bool GridTableQuickSelectButtonPrimitive::isSelected() const
{
    return m_item ? m_item->isRowSelected() : m_view->modelController()->isAllSelected();
}

QSize GridTableQuickSelectButtonPrimitive::sizeHint()
{
    QStyleOptionButton option;
    option.state = QStyle::State_Enabled | QStyle::State_Active;
    // Looks like a check box where several rows can be selected and like a radio button where only
    // one can; paintEvent() chooses by the same option.
    const auto type = m_view->optionsref()->isMultiSelect() ? QStyle::CT_CheckBox : QStyle::CT_RadioButton;
    return control()
        ->style()
        ->sizeFromContents(type, &option, QSize(), control())
        .expandedTo(QApplication::globalStrut());
}

void GridTableQuickSelectButtonPrimitive::paintEvent(QPainter &painter)
{
    // The mark is drawn at its natural size into a pixmap and scaled from there, because a style
    // does not follow the view's zoom.
    const QSize size = sizeHint();
    const qreal ratio = control()->devicePixelRatioF();
    QPixmap mark(size * ratio);
    mark.setDevicePixelRatio(ratio);
    mark.fill(Qt::transparent);

    QStyleOptionButton option;
    option.rect = QRect(QPoint(), size);
    option.state = QStyle::State_Enabled | QStyle::State_Active;
    option.state |= isSelected() ? QStyle::State_On : QStyle::State_Off;
    if (isPressed())
        option.state |= QStyle::State_Sunken;
    if (isMouseOver())
        option.state |= QStyle::State_MouseOver;
    const bool multiple = m_view->optionsref()->isMultiSelect();
    QPainter markPainter(&mark);
    control()->style()->drawControl(multiple ? QStyle::CE_CheckBox : QStyle::CE_RadioButton, &option, &markPainter,
                                    nullptr);
    markPainter.end();

    const double zoom = zoomOf(m_view);
    QSize target = size;
    // Only shrinks: above a zoom of 1 the mark keeps its natural size. Adding 1 before the cut
    // keeps at least one pixel: 13 at 0.5 gives 6.5 + 1, cut to 7.
    if (zoom < 1.0)
        target = QSize(int(zoom * size.width() + 1), int(zoom * size.height() + 1));
    painter.drawPixmap(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, target, boundedRect()), mark);
}

void GridTableQuickSelectButtonPrimitive::mousePressEvent(const QPoint &, QMouseEvent *)
{
    update();
}

void GridTableQuickSelectButtonPrimitive::mouseReleaseEvent(const QPoint &, QMouseEvent *event)
{
    // A release away from the button is dropped, so a press can be taken back by moving off it.
    if (!checkClickEvent(event, false) || !isMouseOver())
        return;
    if (m_item) {
        const int row = m_item->rowIndex();
        // The item has no row at the moment, so there is nothing to select.
        if (row == -1)
            return;
        SelectionOperators operation = m_item->isRowSelected() ? Deselect : Select;
        // In single selection Clear is added, so that selecting row 5 drops the row selected
        // before. In multiple selection the other rows stay as they are.
        if (!m_view->optionsref()->isMultiSelect())
            operation |= Clear;
        const GridColumn *first = m_view->getFirstColumn();
        const GridColumn *last = m_view->getLastColumn();
        // A row is selected as the range from its first to its last column. Without columns there
        // is no range and the selection stays.
        if (first && last)
            m_view->selectRange(row, row, first->index(), last->index(), operation);
    } else if (m_view->modelController()->isAllSelected()) {
        m_view->deselectAll();
    } else {
        m_view->selectAll();
    }
    // The change shows in the rows and not only in this button, so the whole rows panel is
    // repainted.
    m_view->layout()->rowsPanel()->update();
}

void GridTableQuickSelectButtonPrimitive::mouseOverEvent(const QPoint &)
{
    update();
}

void GridTableQuickSelectButtonPrimitive::mouseOutEvent()
{
    update();
}

} // namespace Korvan
