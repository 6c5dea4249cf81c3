/*
 * Shows a filter history as a balloon with a title, a close cross and one button per entry.
 * fillItems() rebuilds the buttons and measures the balloon whenever the history changes or goes
 * away; updateLayout() later places them in the width it is given, and paintBackground() draws the
 * outline and title around them. A button's position in m_items is its index in the history, and
 * itemClicked() relies on that to pick the filter. Measuring, layout and painting share
 * getTitleFont(), itemIndent() and getTopOffset(), so a change to one of these moves all three
 * together.
 */
#include "KrvFilterHistoryPopupPrimitive.h"

#include "KrvDpi.h"
#include "KrvGrid.h"
#include "KrvGridFilter.h"
#include "KrvGridFilterHistory.h"
#include "KrvGridFilterText_p.h"
#include "KrvGridTexts.h"
#include "KrvGridThemeManager.h"
#include "KrvGridViewBase.h"
#include "KrvGridViewOptions.h"
#include "KrvGridViewPrimitiveBase.h"
#include "KrvPaintHelpers.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace Korvan {

namespace {
constexpr int itemSpacing = 3;
constexpr int baseIndent = 10;
constexpr int baseRadius = 5;
constexpr int titleIconSpacing = 5;
/// The room between the title and the close cross.
constexpr int titleCloseGap = 5;
} // namespace

GridFilterHistoryCloseButtonPrimitive::GridFilterHistoryCloseButtonPrimitive(FilterHistoryPopupPrimitive *popup)
    : GridCloseButtonPrimitive(popup), m_popup(popup)
{}

void GridFilterHistoryCloseButtonPrimitive::doClick(QMouseEvent *)
{
    m_popup->setWinVisible(false);
}

FilterHistoryPopupPrimitive::FilterHistoryPopupPrimitive(GridViewPrimitiveBase *layout, GridFilterHistory *history)
    : QObject(nullptr), GridWinShadowedPrimitive(layout), m_layout(layout), m_history(history)
{
    // Must exist before fillItems() runs, which asks it for its size.
    m_closeButton = new GridFilterHistoryCloseButtonPrimitive(this);
    if (m_history) {
        connect(m_history, &GridFilterHistory::changed, this, &FilterHistoryPopupPrimitive::fillItems);
        // Without a history the list is empty.
        connect(m_history, &QObject::destroyed, this, &FilterHistoryPopupPrimitive::fillItems);
    }
    fillItems();
}

FilterHistoryPopupPrimitive::~FilterHistoryPopupPrimitive()
{
    // The connection would otherwise last until QObject's destructor, which runs after the members
    // and the other base are gone, and a change in between would call fillItems() on them.
    if (m_history)
        disconnect(m_history, &GridFilterHistory::changed, this, &FilterHistoryPopupPrimitive::fillItems);
    m_history = nullptr;
}

QFont FilterHistoryPopupPrimitive::getTitleFont() const
{
    QFont font = control()->font();
    font.setWeight(QFont::Bold);
    return font;
}

int FilterHistoryPopupPrimitive::itemIndent() const
{
    return krv_DPIScaled(baseIndent, control());
}

int FilterHistoryPopupPrimitive::getTopOffset() const
{
    // One indent above the title and one below it: with an indent of 10 and a title 16 high, the
    // first button starts at 36.
    return 2 * itemIndent() + QFontMetrics(getTitleFont()).height();
}

void FilterHistoryPopupPrimitive::fillItems()
{
    // Each button leaves the list before it is deleted, so the list never holds a dangling
    // pointer.
    while (!m_items.isEmpty())
        delete m_items.takeFirst();

    const int top = getTopOffset();
    int widest = 0;
    int heights = 0;
    // When destroyed() brings us here, the QPointer is already null, so the count is 0 and only
    // the title row is measured.
    const int count = m_history ? m_history->count() : 0;
    for (int i = 0; i < count; ++i) {
        auto *button = new GridPushButtonPrimitive(this);
        connect(button, &GridShadeButtonPrimitive::clicked, this, &FilterHistoryPopupPrimitive::itemClicked);
        button->setText(krv_filter_text(m_history->filter(), m_history->getCondition(i)));
        m_items.append(button);
        // Asked for only after setText(), as the hint is to fit the text.
        const QSize hint = button->sizeHint();
        widest = qMax(widest, hint.width());
        heights += hint.height();
    }
    // The balloon is as wide as its entries, and never so narrow that the title runs under the close cross.
    const int title = QFontMetrics(getTitleFont())
                          .horizontalAdvance(QCoreApplication::translate("Korvan::Grid", KrvGridFilterHistoryText));
    const int titleRow = title + titleCloseGap + m_closeButton->sizeHint().width();
    // The top offset counts twice, the second time as room below the buttons, from which
    // updateLayout() takes the item spacing. Three buttons 20 high under a top of 36 give a height
    // of 72 + 60 = 132, and the last one ends at 36 + 60 + 2 * 3 = 102.
    m_sizeHint = QSize(qMax(widest, titleRow) + 2 * itemIndent(), 2 * top + heights);
}

void FilterHistoryPopupPrimitive::updateLayout()
{
    const int indent = itemIndent();
    const QSize close = m_closeButton->sizeHint();
    m_closeButton->setRect(QRect(QPoint(width() - close.width() - indent, indent), close));
    int y = getTopOffset();
    for (GridPushButtonPrimitive *button : qAsConst(m_items)) {
        const int height = button->sizeHint().height();
        // Buttons keep their own height but are stretched to a common width, one indent from
        // either side.
        button->setRect(QRect(indent, y, width() - 2 * indent, height));
        y += height + itemSpacing;
    }
    GridWinShadowedPrimitive::updateLayout();
}

void FilterHistoryPopupPrimitive::itemClicked()
{
    if (!m_history)
        return;
    // Only the buttons made in fillItems() are connected to this slot, which is what makes the
    // cast of sender() valid. The index is taken before the history is touched, since its changed
    // signal rebuilds m_items.
    const int index = m_items.indexOf(static_cast<GridPushButtonPrimitive *>(sender()));
    m_history->setCurrentIndex(index);
    setWinVisible(false);
    if (GridViewBase *view = m_layout->view())
        view->showFilterPanel();
}

void FilterHistoryPopupPrimitive::paintBackground(QPainter &painter)
{
    const QRect content = boundedRect();
    const int l = content.left();
    const int t = content.top();
    // QRect::right() and bottom() name the last pixel inside, so one is added to get the outer
    // edges.
    const int r1 = content.right() + 1;
    const int b1 = content.bottom() + 1;
    const int w = content.width();
    const int r = krv_DPIScaled(baseRadius, control());
    const int indent = itemIndent();
    // The lowest indent of the height is kept for the tail, whose tip is at b1. With an indent of
    // 10 the tail is 15 wide at the body and 10 high.
    const int body = b1 - indent;
    const int cx = l + r + (w - 2 * r) / 2;
    const double wing = 0.75 * indent;

    // Runs clockwise from the top right corner. Angles count counter-clockwise from three o'clock,
    // so each corner sweeps by -90, and each arc starts where the line before it ends; a different
    // start angle would add a stray line.
    QPainterPath path;
    path.moveTo(r1 - r, t);
    path.arcTo(QRectF(r1 - 2 * r, t, 2 * r, 2 * r), 90, -90);
    path.lineTo(r1, body - r);
    path.arcTo(QRectF(r1 - 2 * r, body - 2 * r, 2 * r, 2 * r), 0, -90);
    path.lineTo(cx + wing, body);
    path.lineTo(cx, b1);
    path.lineTo(cx - wing, body);
    path.lineTo(l + r, body);
    path.arcTo(QRectF(l, body - 2 * r, 2 * r, 2 * r), -90, -90);
    path.lineTo(l, t + r);
    path.arcTo(QRectF(l, t, 2 * r, 2 * r), -180, -90);
    path.lineTo(r1 - r, t);
    path.closeSubpath();

    const QPalette &shade = Grid::themeManager()->shadePalette();
    const QColor light = shade.color(QPalette::Light);
    GridViewBase *view = m_layout->view();
    const QBrush brush = view ? view->optionsref()->groupsHeaderBrush() : QBrush(shade.color(QPalette::Mid));
    painter.save();
    krv_draw_path(painter, path, brush, light, true);
    painter.restore();

    painter.save();
    painter.setPen(light);
    const QFont font = getTitleFont();
    painter.setFont(font);
    // At a width set by the title row the text just fits: a title of 80 and a cross of 16 give 80
    // + 5 + 16 + 20 = 121, the cross starts at 95, and the title covers 10 to 89, which is 80
    // pixels as both corners count.
    const QRect close = m_closeButton->rect();
    // The title stops short of the close cross, and is elided there in a balloon narrower than it.
    const QRect title(QPoint(indent, close.top()),
                      QPoint(close.left() - titleCloseGap - 1, close.top() + QFontMetrics(font).height() - 1));
    krv_paint_icon_and_text(painter, Qt::LeftToRight, QPalette(shade), title, QPixmap(), Qt::AlignLeft,
                            QCoreApplication::translate("Korvan::Grid", KrvGridFilterHistoryText),
                            Qt::AlignLeft | Qt::AlignTop, Qt::ElideRight, titleIconSpacing);
    painter.restore();
}

} // namespace Korvan
