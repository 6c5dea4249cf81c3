/*
 * Lets the vertical scroll bar count content lines while the container moves beneath it as a
 * window. When the container is as tall as its content, the base class does the scrolling alone.
 * Otherwise the base class's steps for layout, style and size changes run inside
 * keepingContentRange(), and followContent() then puts the bar's range and position back. A new
 * bar value arrives in scrollContentsBy(), where placeContainer() works out the window's origin
 * and the container's place. Keys either scroll or, at the end of a page, ask the preview window
 * for the neighbouring one.
 */
#include "vedadopreviewscrollarea.h"

#include "vedadopreviewwindow.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>

namespace {

/// Scrolls along one direction as the base class brings a widget into sight: lines first to last into the lines seen.
void reveal(QScrollBar *bar, int first, int last, int firstSeen, int lastSeen)
{
    const int seen = lastSeen - firstSeen + 1;
    if (last - first + 1 > seen)
        bar->setValue((first + last) / 2 - seen / 2);
    else if (last > lastSeen)
        bar->setValue(last - seen + 1);
    else if (first < firstSeen)
        bar->setValue(first);
}

} // namespace

VedadoPreviewScrollArea::VedadoPreviewScrollArea(VedadoPreviewWindow *window) : QScrollArea(window), m_window(window) {}

VedadoPreviewPageContainer *VedadoPreviewScrollArea::container() const
{
    return qobject_cast<VedadoPreviewPageContainer *>(widget());
}

bool VedadoPreviewScrollArea::showsWindow() const
{
    // followContent() and placeContainer() use container() unchecked, so they may run only after
    // this has been true.
    const VedadoPreviewPageContainer *pages = container();
    return pages && pages->contentHeight() > pages->height();
}

void VedadoPreviewScrollArea::scrollToStart()
{
    // Takes the horizontal bar along, which scrollToBottom() leaves where it is.
    ensureVisible(0, 0, 0, 0);
    // The container's top need not be the content's.
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());
}

void VedadoPreviewScrollArea::scrollToBottom()
{
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void VedadoPreviewScrollArea::ensureContentVisible(const QRect &rect, int xMargin, int yMargin)
{
    VedadoPreviewPageContainer *pages = container();
    if (!pages)
        return;
    if (!showsWindow()) {
        // The page may have no widget yet, so another marks its place.
        QWidget place(pages);
        place.setGeometry(rect);
        // The base class ignores a widget that is not inside the container, hence the parent given
        // to the marker.
        ensureWidgetVisible(&place, xMargin, yMargin);
        return;
    }

    // As the base class does it, in the content's lines, which the vertical scroll bar counts.
    const QRect visible(QPoint(-pages->x(), pages->origin() - pages->y()), viewport()->size());
    // The margins count only once a part of the rectangle is out of sight.
    if (visible.contains(rect))
        return;

    const QRect wanted = rect.adjusted(-xMargin, -yMargin, xMargin, yMargin);
    reveal(horizontalScrollBar(), wanted.left(), wanted.right(), visible.left(), visible.right());
    reveal(verticalScrollBar(), wanted.top(), wanted.bottom(), visible.top(), visible.bottom());
}

// The deduced return type needs this definition to stand above its callers.
template <typename Step>
auto VedadoPreviewScrollArea::keepingContentRange(Step step)
{
    if (!showsWindow())
        return step();
    // The base class would clamp the position to the container's height, and tell everyone.
    const int top = verticalScrollBar()->value();
    QSignalBlocker blocker(verticalScrollBar());
    auto result = step();
    // Unblocked before followContent(), which relies on valueChanged to reach scrollContentsBy().
    blocker.unblock();
    followContent(top);
    return result;
}

void VedadoPreviewScrollArea::followContentHeight()
{
    if (showsWindow())
        followContent(verticalScrollBar()->value());
}

void VedadoPreviewScrollArea::followContent(int top)
{
    QScrollBar *bar = verticalScrollBar();
    bar->setRange(0, qMax(0, container()->contentHeight() - viewport()->height()));
    bar->setPageStep(viewport()->height());
    // Compared after setRange(), which may already have clamped the value. An unchanged value
    // sends no signal, so the container is then placed directly.
    const bool moves = qBound(bar->minimum(), top, bar->maximum()) != bar->value();
    bar->setValue(top);
    if (!moves)
        placeContainer();
}

void VedadoPreviewScrollArea::placeContainer()
{
    VedadoPreviewPageContainer *pages = container();
    const int top = verticalScrollBar()->value();
    const int seen = viewport()->height();
    int origin = pages->origin();
    // Moved only when the viewport leaves the window, and then so that it lies in the window's middle.
    if (top < origin || top + seen > origin + pages->height())
        origin = top - (pages->height() - seen) / 2;

    // Across, as the base class places it.
    const QRect viewed = viewport()->rect();
    // Right to left, the position is mirrored: a container 600 wide in a view of 400 starts at
    // -200 when the bar is at 0, showing its right end.
    const QRect scrolled =
        QStyle::visualRect(layoutDirection(), viewed, QRect(QPoint(-horizontalScrollBar()->value(), 0), pages->size()));
    const QRect aligned = QStyle::alignedRect(layoutDirection(), alignment(), pages->size(), viewed);
    pages->placeWindow(origin, pages->width() < viewed.width() ? aligned.x() : scrolled.x(), top);
}

bool VedadoPreviewScrollArea::event(QEvent *event)
{
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::StyleChange)
        return keepingContentRange([&] { return QScrollArea::event(event); });
    return QScrollArea::event(event);
}

bool VedadoPreviewScrollArea::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == widget() && event->type() == QEvent::Resize)
        return keepingContentRange([&] { return QScrollArea::eventFilter(watched, event); });
    return QScrollArea::eventFilter(watched, event);
}

void VedadoPreviewScrollArea::resizeEvent(QResizeEvent *event)
{
    keepingContentRange([&] {
        QScrollArea::resizeEvent(event);
        // The step must return something, since keepingContentRange() stores its result.
        return true;
    });
}

void VedadoPreviewScrollArea::scrollContentsBy(int dx, int dy)
{
    // The base class would move the container up by the full bar value, past its own end for lines
    // further down.
    if (showsWindow())
        placeContainer();
    else
        QScrollArea::scrollContentsBy(dx, dy);
}

void VedadoPreviewScrollArea::keyPressEvent(QKeyEvent *event)
{
    const VedadoPreviewPageContainer::ShowType type = m_window->showType();
    const bool turnsPages = type == VedadoPreviewPageContainer::Single || type == VedadoPreviewPageContainer::Double;
    if (!turnsPages && type != VedadoPreviewPageContainer::Continous)
        return;

    // For a page that fits the view, minimum and maximum are equal, so Page Down and Page Up turn
    // the page at once.
    const QScrollBar *bar = verticalScrollBar();
    if (event->key() == Qt::Key_Home)
        scrollToStart();
    else if (event->key() == Qt::Key_End)
        scrollToBottom();
    else if (turnsPages && event->key() == Qt::Key_PageDown && bar->sliderPosition() == bar->maximum())
        m_window->nextPage(VedadoPreviewWindow::Top);
    else if (turnsPages && event->key() == Qt::Key_PageUp && bar->sliderPosition() == bar->minimum())
        m_window->prevPage(VedadoPreviewWindow::Bottom);
    else
        QScrollArea::keyPressEvent(event);
}
