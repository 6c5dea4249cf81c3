/*
 * Lays out the pages of a preview output and, when they are stacked in Continous, keeps widgets
 * mainly for those in sight. m_places describes the shown pages, and m_widgets maps their indexes
 * to the widgets made so far. createPages() and loadPage() assign pages to places,
 * updateSizeAndPos() computes their rectangles, and followViewport() makes and removes widgets.
 * The content can be higher than Qt lets a widget be, so the container is a window onto it that
 * starts at m_origin; a widget lies at its place's rectangle less that origin.
 */
#include "vedadopreviewpagecontainer.h"

#include "vedadopreviewoutput.h"
#include "vedadopreviewpage.h"
#include "vedadopreviewwindow.h"

#include <QEvent>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

constexpr int pageSpacing = 10;

} // namespace

VedadoPreviewPageContainer::VedadoPreviewPageContainer(QWidget *parent, VedadoPreviewWindow *window)
    : QWidget(parent), m_window(window)
{
    setBackgroundRole(QPalette::NoRole);
    // A resize of the parent changes which pages are in sight, without any event for the container
    // itself.
    if (parent)
        parent->installEventFilter(this);
}

int VedadoPreviewPageContainer::pageCount() const
{
    return m_output ? m_output->pages().size() : 0;
}

void VedadoPreviewPageContainer::setOutput(VedadoPreviewOutput *output)
{
    // Also null, which the former output reads as once it is deleted.
    if (output && output == m_output)
        return;
    m_output = output;
    createPages(true);
}

void VedadoPreviewPageContainer::setShowType(ShowType type)
{
    if (type == m_showType)
        return;
    m_showType = type;
    // createPages() sets the factor back to 1, so it is kept here and applied again. The layout
    // waits until then.
    const double factor = m_scaleFactor;
    createPages(false);
    scale(factor);
    // Needed besides scale(), which returns early when the factor is 1 and would leave the new
    // places without rectangles.
    updateSizeAndPos();
}

void VedadoPreviewPageContainer::createPages(bool updateLayout)
{
    // The map is emptied before the widgets are deleted, so that nothing can find a deleted one in
    // it.
    qDeleteAll(std::exchange(m_widgets, {}));
    m_places.clear();
    m_scaleFactor = 1;
    m_origin = 0;

    const int wanted = m_showType == Single ? 1 : m_showType == Double ? 2 : m_showType == Continous ? pageCount() : 0;
    // Double has just one place when the output has a single page.
    m_places.resize(std::min(wanted, pageCount()));
    for (int index = 0; index < m_places.size(); ++index) {
        assignPage(index, index + 1);
        // Single and Double get lasting widgets at once; in Continous they come from
        // followViewport().
        if (m_showType != Continous)
            page(index);
    }
    if (updateLayout)
        updateSizeAndPos();
}

void VedadoPreviewPageContainer::loadPage(int page)
{
    if (m_showType == Continous)
        return;
    // In Double, page 4 fills the places with 4 and 5. If 4 is the last page, the second place
    // becomes empty and its widget is hidden.
    for (int index = 0; index < m_places.size(); ++index) {
        assignPage(index, page + index);
        fillWidget(widgetAt(index), m_places.at(index));
    }
    updateSizeAndPos(); // The reports of a batch can differ in their paper.
}

void VedadoPreviewPageContainer::assignPage(int index, int pageNumber)
{
    Place &place = m_places[index];
    // The number 0 marks a place without a page. It keeps its former size, so the layout does not
    // shrink beside the last page.
    place.pageNumber = pageNumber >= 1 && pageNumber <= pageCount() ? pageNumber : 0;
    if (place.pageNumber)
        place.sizeMM = m_output->pageSizeMM(pageNumber);
}

VedadoPreviewPage *VedadoPreviewPageContainer::page(int index)
{
    if (index < 0 || index >= m_places.size())
        return nullptr;
    // The caller may hold on to the pointer, so followViewport() must not delete this widget any
    // more.
    m_places[index].keepsWidget = true;
    return widgetAt(index);
}

VedadoPreviewPage *VedadoPreviewPageContainer::widgetAt(int index)
{
    if (VedadoPreviewPage *widget = m_widgets.value(index))
        return widget;

    auto *widget = new VedadoPreviewPage(this);
    m_widgets.insert(index, widget);
    if (m_window)
        connect(widget, &VedadoPreviewPage::elementClicked, m_window, &VedadoPreviewWindow::elementClicked);
    widget->setScaleRate(m_scaleFactor);
    widget->move(pageRect(index).topLeft() - QPoint(0, m_origin));
    fillWidget(widget, m_places.at(index));
    // Has to come after fillWidget(), since setting the size or the content releases the memory
    // that a widget holds.
    widget->reuseRendering(std::exchange(m_spareRendering, {}));
    return widget;
}

void VedadoPreviewPageContainer::fillWidget(VedadoPreviewPage *widget, const Place &place)
{
    const bool hasPage = m_output && place.pageNumber;
    widget->setPageSizeMM(place.sizeMM);
    widget->setContent(hasPage ? m_output->page(place.pageNumber - 1) : QByteArray());
    widget->setClickables(hasPage ? m_output->clickables(place.pageNumber) : QHash<QString, QRect>());
    widget->setVisible(hasPage);
}

void VedadoPreviewPageContainer::scale(double factor)
{
    if (m_places.isEmpty() || factor == m_scaleFactor)
        return;
    m_scaleFactor = qBound(VedadoPreviewPage::MinimumRate, factor, VedadoPreviewPage::MaximumRate);
    for (VedadoPreviewPage *widget : qAsConst(m_widgets))
        widget->setScaleRate(m_scaleFactor);
    updateSizeAndPos();
}

void VedadoPreviewPageContainer::setAllPageSize(const QSizeF &sizeMM)
{
    for (Place &place : m_places)
        place.sizeMM = sizeMM;
    for (VedadoPreviewPage *widget : qAsConst(m_widgets))
        widget->setPageSizeMM(sizeMM);
    updateSizeAndPos();
}

void VedadoPreviewPageContainer::updateSizeAndPos()
{
    if (m_places.isEmpty())
        return;

    // Pages that would lie past the largest int get no place, and so no widget. The room left over holds what is
    // reckoned around the viewport.
    constexpr qint64 farthest = std::numeric_limits<int>::max() - (1 << 20);
    QSize extent(0, 0);
    // Summed in 64 bits, as many pages at a high rate can exceed an int.
    qint64 height = 0;
    QSizeF sizeMM;
    QSize size;
    for (Place &place : m_places) {
        // Pages in a row with equal paper share one computed size. The empty size makes sure that
        // the first page computes its own.
        if (size.isEmpty() || place.sizeMM != sizeMM) {
            sizeMM = place.sizeMM;
            size = VedadoPreviewPage::sizeFor(sizeMM, m_scaleFactor);
        }
        QPoint position(leftMargin(), topMargin());
        // For pages of 800 x 1100 the second one starts 810 pixels to the right in Double, and
        // 1110 pixels further down in Continous.
        if (m_showType == Double) {
            position.rx() += extent.width();
            extent.rwidth() += size.width() + pageSpacing;
        } else if (m_showType == Continous) {
            if (topMargin() + height + size.height() > farthest) {
                place.rect = QRect();
                continue;
            }
            position.ry() += int(height);
            height += size.height() + pageSpacing;
        }
        place.rect = QRect(position, size);
        extent = extent.expandedTo(size);
    }
    height = std::max<qint64>(height, extent.height());

    m_contentHeight = int(std::min(height + topMargin() + bottomMargin(), farthest));
    const QSize wanted(extent.width() + leftMargin() + rightMargin(), std::min(m_contentHeight, QWIDGETSIZE_MAX));
    // Content of 20,000,000 pixels exceeds QWIDGETSIZE_MAX, which is 16,777,215, so the origin can
    // then lie between 0 and 3,222,785. Lower content keeps it at 0.
    m_origin = qBound(0, m_origin, m_contentHeight - wanted.height());
    moveWidgets();
    resize(wanted.boundedTo({QWIDGETSIZE_MAX, QWIDGETSIZE_MAX}));
    // The rectangles may have changed although the container did not move, so no move event can be
    // relied on.
    followViewport();
    emit contentHeightChanged();
}

void VedadoPreviewPageContainer::placeWindow(int origin, int x, int top)
{
    origin = qBound(0, origin, m_contentHeight - height());
    if (origin != m_origin) {
        m_origin = origin;
        moveWidgets();
    }
    // Brings the content's line at top to the parent's upper edge: with an origin of 5000 and a
    // top of 5200 the container goes to y = -200.
    const QPoint position(x, m_origin - top);
    // Moving to the present position sends no move event, so the widgets have to be updated
    // directly.
    if (position == pos())
        followViewport();
    else
        move(position); // Which follows the viewport.
}

void VedadoPreviewPageContainer::moveWidgets()
{
    for (auto widget = m_widgets.cbegin(); widget != m_widgets.cend(); ++widget)
        widget.value()->move(pageRect(widget.key()).topLeft() - QPoint(0, m_origin));
}

/// Gives the pages in sight their widgets, and takes those of the others away.
void VedadoPreviewPageContainer::followViewport()
{
    if (m_showType != Continous)
        return;

    // A shadow reaches into the space between two pages.
    const QRect viewport =
        (parentWidget() ? parentWidget()->rect().translated(-pos()) : rect()).translated(0, m_origin);
    // Like the rectangles of the places, this counts from the top of the whole content: a
    // container at y = -200 with an origin of 5000 gives a viewport from 5200 and a sight from
    // 5190.
    const QRect sight = viewport.adjusted(0, -pageSpacing, 0, pageSpacing);
    // The stacked pages are ordered from top to bottom, which allows a binary search instead of a
    // walk through all of them.
    const auto countWhile = [this](auto holds) {
        return int(std::partition_point(m_places.cbegin(), m_places.cend(), holds) - m_places.cbegin());
    };
    // With pages at 0, 1110 and 2220, each 1100 high, a sight from 1150 to 2250 gives first = 1
    // and end = 3, so the indexes 1 and 2 are shown.
    const int first =
        countWhile([&](const Place &place) { return place.rect.isValid() && place.rect.bottom() < sight.top(); });
    const int end =
        countWhile([&](const Place &place) { return place.rect.isValid() && place.rect.top() <= sight.bottom(); });

    // keys() returns a copy, so entries can be taken out of the map during the loop.
    for (int index : m_widgets.keys()) {
        if (index >= first && index < end)
            continue;
        VedadoPreviewPage *widget = m_widgets.value(index);
        // Widgets out of sight give up their rendering even if they are kept themselves. One
        // pixmap is held for the next new widget, which is why this loop runs before the one that
        // makes widgets.
        if (QPixmap rendering = widget->takeRendering(); !rendering.isNull())
            m_spareRendering = std::move(rendering);
        if (!m_places.at(index).keepsWidget)
            delete m_widgets.take(index);
    }
    for (int index = first; index < end; ++index)
        widgetAt(index);
}

bool VedadoPreviewPageContainer::event(QEvent *event)
{
    // A new parent has to be watched in place of the old one. Moves matter because scrolling
    // shifts the container within its parent.
    if (event->type() == QEvent::ParentChange && parentWidget())
        parentWidget()->installEventFilter(this);
    else if (event->type() == QEvent::Move)
        followViewport();
    return QWidget::event(event);
}

bool VedadoPreviewPageContainer::eventFilter(QObject *watched, QEvent *event)
{
    // A former parent may still have this filter installed; its resizes are passed by.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        followViewport();
    return QWidget::eventFilter(watched, event);
}
