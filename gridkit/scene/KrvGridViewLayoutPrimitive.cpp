/*
 * Computes where the six areas of a grid view lie and runs the slide of a footer that hides
 * itself. A layout pass measures the areas at the edges, settles the scroll bars, then places the
 * areas and has them place their children. The orientation chooses how the room between header and
 * footer is divided. The slide needs a timer and a clock: showFooter() and hideFooter() set the
 * direction and start the timer, and each timeout moves the footer to where the elapsed time puts
 * it.
 */
#include "KrvGridViewLayoutPrimitive.h"

#include "KrvGraphicControl.h"

#include <utility>

namespace Korvan {
namespace {

constexpr int FooterZIndex = 10;
constexpr int FooterSlideDuration = 150;
constexpr int FooterSlideStep = 10;
// Must differ from FooterSlideStep, because showFooter() tells a footer that still waits to leave
// from a moving one by the timer's interval alone.
constexpr int FooterHideDelay = 500;

QSize roomFor(GraphicPrimitive *area)
{
    return area->visibility() ? area->sizeHint() : QSize(0, 0);
}

} // namespace

GridViewLayoutPrimitive::GridViewLayoutPrimitive(GraphicControl *control)
    : ScrollableGraphicPrimitive(control, nullptr), m_footerArea(new GridViewFooterPrimitive(this)),
      m_headerArea(new GridViewHeaderPrimitive(this)), m_columnsArea(new GridViewColumnsPrimitive(this)),
      m_topRowsArea(new GridViewTopRowsPrimitive(this)), m_bottomRowsArea(new GridViewBottomRowsPrimitive(this)),
      m_centralRowsArea(new GridViewCentralRowsPrimitive(this))
{
    // Lifts the footer above the rows it slides over.
    m_footerArea->setZIndex(FooterZIndex);
    m_footerArea->setVisibility(false);
    m_footerSlideStart.start();
    // Each step of a slide starts the timer again, so the slide ends when a step does not.
    m_footerTimer.setSingleShot(true);
    connect(&m_footerTimer, &QTimer::timeout, this, &GridViewLayoutPrimitive::footerUpdateTimeout);
}

void GridViewLayoutPrimitive::setOrientation(Qt::Orientation orientation)
{
    // The new value is stored before orientationChanged() runs, so an override already sees it.
    if (std::exchange(m_orientation, orientation) == orientation)
        return;
    orientationChanged();
    update();
}

void GridViewLayoutPrimitive::resizeEvent(const QRect &)
{
    updateLayout();
}

void GridViewLayoutPrimitive::updateLayout()
{
    measureAreas();
    updateScrollBars();

    // Read only after the scroll bars are settled, since visible bars make it smaller.
    const QSize size = boundedRect().size();
    const int headerHeight = m_headerArea->height();
    m_headerArea->setRect(QRect(0, 0, size.width(), headerHeight));
    m_footerTop = size.height() - m_footerReservedHeight;
    m_footerArea->setRect(
        QRect(0, m_footerAutoHide ? m_footerArea->top() : m_footerTop, size.width(), m_footerArea->height()));

    const QRect between(0, headerHeight, size.width(), m_footerTop - headerHeight);
    if (m_orientation == Qt::Vertical)
        stackRowAreas(between);
    else
        lineUpRowAreas(between);

    // Comes after all areas have their rectangles, because the children are sized from them.
    for (GridViewLayoutItemPrimitive *area :
         {m_headerArea, m_columnsArea, m_footerArea, m_centralRowsArea, m_topRowsArea, m_bottomRowsArea})
        area->updateChildren();
    updateFooterAutoHideRect(false);
    if (control())
        control()->geometryChanged();
}

/// Gives the areas the extents that do not depend on the scroll bars, which depend on them.
void GridViewLayoutPrimitive::measureAreas()
{
    const int headerHeight = roomFor(m_headerArea).height();
    const int footerHeight = roomFor(m_footerArea).height();
    // A footer 30 high that hides itself reserves only 5, so that m_footerTop is 395 in a view 400
    // high.
    m_footerReservedHeight = footerHeight > 0 && m_footerAutoHide ? KrvGridFilterPanelPeer : footerHeight;
    m_headerArea->setHeight(headerHeight);
    m_footerArea->setHeight(footerHeight);

    for (GraphicPrimitive *area : {m_topRowsArea, m_bottomRowsArea}) {
        if (m_orientation == Qt::Vertical)
            area->setHeight(roomFor(area).height());
        else
            area->setWidth(roomFor(area).width());
    }
}

void GridViewLayoutPrimitive::stackRowAreas(const QRect &room)
{
    const auto place = [&](GraphicPrimitive *area, int y, int height) {
        area->setRect(QRect(0, y, room.width(), height));
        return y + height;
    };
    // The height of the column headers may depend on their width.
    m_columnsArea->setWidth(room.width());
    int y = place(m_columnsArea, room.top(), roomFor(m_columnsArea).height());
    y = place(m_topRowsArea, y, m_topRowsArea->height());
    // The bottom rows hang from the lower end, and the central rows get what remains. In a room
    // that starts at 40 and is 300 high, with columns of 25, no top rows and bottom rows of 20,
    // the central rows start at 65 and are 255 high.
    const int end = room.top() + room.height() - m_bottomRowsArea->height();
    place(m_bottomRowsArea, end, m_bottomRowsArea->height());
    place(m_centralRowsArea, y, qMax(0, end - y));
}

void GridViewLayoutPrimitive::lineUpRowAreas(const QRect &room)
{
    // A header and footer that together exceed the view make the room's height negative, which
    // counts as none.
    const int height = qMax(0, room.height());
    const auto place = [&](GraphicPrimitive *area, int x, int width) {
        area->setRect(QRect(x, room.top(), width, height));
        return x + width;
    };
    m_columnsArea->setHeight(height);
    int x = place(m_columnsArea, 0, roomFor(m_columnsArea).width());
    x = place(m_topRowsArea, x, m_topRowsArea->width());
    const int end = room.width() - m_bottomRowsArea->width();
    place(m_bottomRowsArea, end, m_bottomRowsArea->width());
    place(m_centralRowsArea, x, qMax(0, end - x));
}

void GridViewLayoutPrimitive::setFooterAutoHide(bool autoHide)
{
    // Cancels a pending step or delay. The new mode reaches the geometry with the next
    // updateLayout().
    m_footerTimer.stop();
    m_footerAutoHide = autoHide;
}

void GridViewLayoutPrimitive::showFooter()
{
    if (std::exchange(m_footerShown, true) || !m_footerAutoHide)
        return;
    if (!m_footerTimer.isActive()) {
        // The clock is left for the first step to start, so that the slide is timed from there.
        m_footerSlideStart.invalidate();
    } else if (m_footerTimer.interval() == FooterHideDelay) {
        // It has not begun to leave, so it just stays.
        m_footerSlideStart.start();
        m_footerTimer.stop();
        return;
    }
    m_footerTimer.start(FooterSlideStep);
}

void GridViewLayoutPrimitive::hideFooter()
{
    if (!std::exchange(m_footerShown, false) || !m_footerAutoHide)
        return;
    if (m_footerTimer.isActive()) {
        m_footerTimer.start(FooterSlideStep);
    } else {
        m_footerSlideStart.invalidate();
        // The footer stays out during the delay. The timeout then finds the clock invalid, starts
        // it and begins the slide back.
        m_footerTimer.start(FooterHideDelay);
    }
}

void GridViewLayoutPrimitive::updateFooterAutoHideRect(bool repaint)
{
    if (!m_footerAutoHide)
        return;
    if (!m_footerSlideStart.isValid())
        m_footerSlideStart.start();

    const int footerHeight = m_footerArea->height();
    const int travel = footerHeight - KrvGridFilterPanelPeer;
    const qint64 elapsed = m_footerSlideStart.elapsed();
    // After 60 of the 150 ms, 10 of a travel of 25 are covered. With m_footerTop at 395, the
    // footer's top is then 385 on its way out and 380 on its way back.
    double covered = travel;
    if (elapsed <= FooterSlideDuration) {
        covered = static_cast<double>(elapsed) / FooterSlideDuration * travel;
        m_footerTimer.start(FooterSlideStep);
    }
    m_footerArea->setTop(static_cast<int>(m_footerTop - (m_footerShown ? covered : travel - covered)));

    if (repaint && control()) {
        // The strip takes in the whole range of the slide, so the place the footer has just left
        // is repainted too.
        control()->repaint(QRect(mapToSite(QPoint(0, m_footerTop - footerHeight)),
                                 QSize(m_footerArea->width(), footerHeight + KrvGridFilterPanelPeer)));
    }
}

void GridViewLayoutPrimitive::footerUpdateTimeout()
{
    updateFooterAutoHideRect(true);
}

} // namespace Korvan
