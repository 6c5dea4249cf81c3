/*
 * Draws the buttons inside a data cell, turns clicks on them into the column's buttonClicked
 * signal and decides when they show. The cell's updateButtonLayout, defined here beside the
 * button, is the hub: it reads hover and focus, has setActivate move each width, reserves the room
 * and places the buttons. While a width still moves it asks for a timeout, and the cell's
 * timeoutEvent calls it again. Hover changes and clicks on a button lead to the same method.
 */
#include "KrvGridTableCellButtonGraphic.h"

#include "KrvEffects.h"
#include "KrvGraphicControl.h"
#include "KrvGridColumn.h"
#include "KrvGridColumnHelperWidgets.h"
#include "KrvGridScaling.h"
#include "KrvGridTableCellPrimitive.h"
#include "KrvGridTableColumn.h"
#include "KrvGridTableView.h"
#include "KrvGridViewBase.h"
#include "KrvGridViewOptions.h"
#include "KrvGridViewPrimitiveBase.h"

#include <QPainter>
#include <QStyleOptionToolButton>

namespace Korvan {

namespace {

constexpr int KrvGridCellButtonPrimitiveId = 11;
/// Pixels a growing or shrinking button moves at each animation step, and the step's length.
constexpr int KrvGridCellButtonStep = 2;
constexpr int KrvGridCellButtonStepMsecs = 10;

} // namespace

// Starts hidden at width 0; setActivate makes it visible once the full width is reached.
GridTableCellButtonGraphic::GridTableCellButtonGraphic(GridTableCellPrimitive *cell, GridCellButtonInfo *info)
    : GraphicPrimitive(cell), m_cell(cell), m_info(info)
{
    setId(KrvGridCellButtonPrimitiveId);
    setVisibility(false);
}

// Each call moves the width by one step, whoever makes it. With a full width of 5, growing gives
// 2, 4, 5 and shrinking gives 3, 1, 0; the clamps keep the last step from overshooting.
bool GridTableCellButtonGraphic::setActivate(bool activate, bool immediately)
{
    m_activated = activate;
    const int full = m_info->getButtonWidth();
    if (activate) {
        m_currentWidth = immediately ? full : qMin(full, m_currentWidth + KrvGridCellButtonStep);
        setVisibility(m_currentWidth == full);
        return m_currentWidth != full;
    }
    // Hidden before the width shrinks: the button vanishes at once and only its room closes up
    // gradually.
    setVisibility(false);
    m_currentWidth = immediately ? 0 : qMax(0, m_currentWidth - KrvGridCellButtonStep);
    return m_currentWidth != 0;
}

// An icon set in the button's info wins over the themed kind; a kind outside the switch gives a
// null icon.
QIcon GridTableCellButtonGraphic::getIcon() const
{
    if (!m_info->icon.isNull())
        return m_info->icon;
    GridThemeManager::IconKind kind;
    switch (m_info->iconKind) {
    case GridColumn::ChoiceButton:
        kind = GridThemeManager::ChoiceButtonIcon;
        break;
    case GridColumn::SelectButton:
        kind = GridThemeManager::SelectButtonIcon;
        break;
    case GridColumn::ClearButton:
        kind = GridThemeManager::ClearButtonIcon;
        break;
    case GridColumn::TextButton:
        kind = GridThemeManager::TextButtonIcon;
        break;
    default:
        return {};
    }
    // Half the shorter side, rounded: a 20 by 17 button asks for a 9 by 9 pixmap, as 8.5 rounds
    // up.
    const int side = qRound(qMin(width(), height()) / 2.0);
    QIcon icon;
    icon.addPixmap(krv_theme_icon(kind, QSize(side, side), m_cell->view()->grid()), QIcon::Normal);
    return icon;
}

void GridTableCellButtonGraphic::paintEvent(QPainter &painter)
{
    GraphicControl *host = control();
    GridViewOptions *options = m_cell->view()->optionsref();
    QStyleOptionToolButton option;
    // Has to come first: it copies the host's rectangle, font metrics and state, which are
    // replaced below so that the host's own focus or hover does not show on the button.
    option.initFrom(host);
    option.rect = boundedRect();
    option.font = krv_font_apply_scale(options->cellFont(), options->zoomFactor());
    option.fontMetrics = QFontMetrics(option.font);
    option.icon = getIcon();
    option.iconSize = QSize(width() - 4, height());
    option.text = m_info->text;
    option.toolButtonStyle = m_info->text.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon;
    option.subControls = QStyle::SC_ToolButton;
    option.features = QStyleOptionToolButton::None;
    option.state = m_enabled ? (QStyle::State_Enabled | QStyle::State_Active) : QStyle::State_None;
    if (options->cellButtonAutoRaise())
        option.state |= QStyle::State_AutoRaise;
    // The sunken look needs the pointer over the button, so it goes when a pressed pointer is
    // dragged off.
    if (isPressed() && isMouseOver()) {
        option.state |= QStyle::State_Sunken;
        option.activeSubControls = QStyle::SC_ToolButton;
    } else {
        option.state |= QStyle::State_Raised;
    }
    if (isMouseOver())
        option.state |= QStyle::State_MouseOver;
    host->style()->drawComplexControl(QStyle::CC_ToolButton, &option, &painter, host);
}

void GridTableCellButtonGraphic::mousePressEvent(const QPoint &, QMouseEvent *)
{
    update();
}

void GridTableCellButtonGraphic::mouseReleaseEvent(const QPoint &, QMouseEvent *event)
{
    // A buttonClicked handler may destroy this button, alone or with its cell, whose destructor
    // deletes its buttons. The guard is therefore tested right after the signal, before m_cell or
    // update() is touched.
    GraphicPrimitiveGuard guard(this);
    // A right press opens the context menu, and only that.
    // A button that has appeared under a pointer that has not moved since is not yet the one the mouse is over.
    const bool over = isMouseOver() || control()->hitTest(event->pos()) == this;
    if (m_enabled && event->button() == Qt::LeftButton && isPressed() && over) {
        GridViewBase *view = m_cell->view();
        const int index = m_cell->buttons().indexOf(this);
        auto *column = qobject_cast<GridTableColumn *>(view->getColumn(m_cell->columnIndex()));
        GridColumn *owner = const_cast<GridColumn *>(m_cell->column());
        CellButtonClickEventArgs args(index, column, m_cell->gridRow());
        emit owner->buttonClicked(&args);
        if (!static_cast<GraphicPrimitive *>(guard))
            return;
        m_cell->updateButtonLayout();
    }
    update();
}

void GridTableCellButtonGraphic::mouseMoveEvent(const QPoint &, QMouseEvent *) {}

void GridTableCellButtonGraphic::mouseOverEvent(const QPoint &)
{
    m_cell->updateButtonLayout();
    m_cell->update();
}

void GridTableCellButtonGraphic::mouseOutEvent()
{
    m_cell->updateButtonLayout();
    m_cell->update();
}

void GridTableCellPrimitive::updateButtonLayout()
{
    GridViewBase *base = view();
    bool moving = false;
    int left = m_expandButtonIndent;
    int right = 0;
    if (!m_buttons.isEmpty()) {
        // Buttons are asked too, so that a button shown on hover stays when the pointer moves from
        // the cell onto it.
        bool hot = isMouseOver();
        for (GridTableCellButtonGraphic *button : qAsConst(m_buttons))
            hot = hot || button->isMouseOver();
        const bool focused = base->modelController()->isCellFocused(gridRow(), columnIndex());
        for (GridTableCellButtonGraphic *button : qAsConst(m_buttons)) {
            bool shown = false;
            bool immediately = false;
            switch (button->info()->activatePolicy) {
            case GridColumn::ShowAlways:
                shown = immediately = true;
                break;
            case GridColumn::ShowAlwaysGrowing:
                shown = true;
                break;
            case GridColumn::ShowOnMouseOver:
                shown = hot;
                immediately = true;
                break;
            case GridColumn::ShowOnMouseOverGrowing:
                shown = hot;
                break;
            case GridColumn::ShowForFocusedCell:
                shown = focused;
                immediately = true;
                break;
            case GridColumn::ShowForFocusedCellGrowing:
                shown = focused;
                break;
            default:
                break;
            }
            // setActivate stands before the || so that it runs for each button even when another
            // is already moving. Only showing can be immediate; hiding steps down under every
            // policy. A hidden button at width 0 answers false and starts no timer.
            moving = button->setActivate(shown, shown && immediately) || moving;
            if (button->info()->position == LeftPosition)
                left += button->buttonWidth();
            else
                right += button->buttonWidth();
        }
    }

    int lineWidth = 0;
    int lineHeight = 0;
    bool has2D = false;
    // Cards draw no grid lines between their cells.
    if (qobject_cast<GridTableView *>(base))
        krv_get_cell_border_lines(base, lineWidth, lineHeight, has2D);
    setBorder(0, lineWidth, 0, lineHeight);
    setBorderPen(base->optionsref()->gridLinePen());
    setMargins(left, 0, right, 0);
    updateWidgetGeometry();

    const QRect bounds = boundedRect();
    int x = bounds.left();
    int rightX = bounds.width() - right;
    for (GridTableCellButtonGraphic *button : qAsConst(m_buttons)) {
        const int full = button->info()->getButtonWidth();
        if (button->info()->position == LeftPosition) {
            // The rectangle has the full width while x advances by the current one. A button of 20
            // that has grown to 6 overlaps its neighbour by 14, unseen because it stays invisible
            // below its full width.
            button->setRect(QRect(x, bounds.top(), full, bounds.height()));
            x += button->buttonWidth();
        } else {
            button->setRect(QRect(rightX, bounds.top(), full, bounds.height()));
            rightX += button->buttonWidth();
        }
    }
    // Leads back here through timeoutEvent. A width of 20 takes ten passes, so nine waits of 10 ms
    // if nothing else calls in between.
    if (moving)
        control()->effects()->timeout(this, KrvGridCellButtonStepMsecs);
}

} // namespace Korvan
