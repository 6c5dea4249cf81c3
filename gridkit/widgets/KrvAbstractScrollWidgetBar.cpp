/*
 * Scrolls a strip of columns by whole pages, sliding one long view widget behind the bar. The
 * position is kept as the index of the first column; page ends, view offset and button visibility
 * are all derived from it and the column sizes. A move sets that index first and then starts the
 * animation, whose end triggers a final layout. Subclasses supply the column count and sizes and
 * place the items inside the view.
 */
#include "KrvAbstractScrollWidgetBar.h"

#include "KrvCommonStyle.h"
#include "KrvDpi.h"

#include <QKeyEvent>
#include <QPropertyAnimation>
#include <QStyleOption>
#include <QStylePainter>

namespace Korvan {
namespace {

constexpr int slideDuration = 150;
constexpr int fallbackButtonSize = 25;

} // namespace

ScrollWidgetBarButton::ScrollWidgetBarButton(QWidget *parent) : QAbstractButton(parent)
{
    // Tracking delivers moves with no button pressed, which mouseMoveEvent() turns into repaints.
    setMouseTracking(true);
    // Clicking an arrow must not take the focus from the bar, which handles the arrow keys.
    setFocusPolicy(Qt::NoFocus);
}

QSize ScrollWidgetBarButton::sizeHint() const
{
    // A style that reports less than 1 for the metric gets a square of 25 instead.
    const int metric = krv_getPixelMetric(CommonStyle::PM_ScrollButtonSize, this);
    const int side = metric < 1 ? fallbackButtonSize : metric;
    return {side, side};
}

void ScrollWidgetBarButton::paintEvent(QPaintEvent *)
{
    // The colour and the arrow's direction come from the bar, so the button paints nothing under
    // another kind of parent.
    const auto *bar = qobject_cast<const AbstractScrollWidgetBar *>(parentWidget());
    if (!bar)
        return;

    QStyleOptionToolButton option;
    option.initFrom(this);
    option.state.setFlag(QStyle::State_Sunken, isDown());
    if (const QColor color = bar->getButtonColor(); color.isValid()) {
        option.palette.setBrush(QPalette::Window, color);
        // darker(200) halves the brightness of the bar's colour.
        option.palette.setBrush(QPalette::Highlight, color.darker(200));
    }
    // Both ends share this class; which one this is shows only by comparison with the bar's own
    // pointer.
    const bool previous = this == bar->m_prevButton;
    if (bar->isHorizontal())
        option.arrowType = previous ? Qt::LeftArrow : Qt::RightArrow;
    else
        option.arrowType = previous ? Qt::UpArrow : Qt::DownArrow;
    QStylePainter(this).drawPrimitive(CommonStyle::PE_RibbonGroupScrollButton, option);
}

void ScrollWidgetBarButton::mouseMoveEvent(QMouseEvent *)
{
    update();
}

void ScrollWidgetBarButton::enterEvent(QEvent *)
{
    update();
}

void ScrollWidgetBarButton::leaveEvent(QEvent *)
{
    update();
}

AbstractScrollWidgetBar::AbstractScrollWidgetBar(QWidget *parent, Qt::Orientation orientation)
    : QWidget(parent), m_prevButton(new ScrollWidgetBarButton(this)), m_nextButton(new ScrollWidgetBarButton(this)),
      m_orientation(orientation), m_animation(std::make_unique<QPropertyAnimation>())
{
    setFocusPolicy(Qt::WheelFocus);
    // The animation has no target yet: viewWidget() sets it when it creates the view.
    m_animation->setPropertyName("geometry");
    setAmimationSettings(slideDuration, QEasingCurve::InOutExpo);
    connect(m_prevButton, &QAbstractButton::clicked, this, &AbstractScrollWidgetBar::movePrev);
    connect(m_nextButton, &QAbstractButton::clicked, this, &AbstractScrollWidgetBar::moveNext);
    connect(m_animation.get(), &QAbstractAnimation::finished, this, &AbstractScrollWidgetBar::scrollAnimationFinished);
}

AbstractScrollWidgetBar::~AbstractScrollWidgetBar()
{
    // The animation goes first because it targets the view. Deleting the view here also covers an
    // override of createViewWidget() that gives it no parent; a child simply leaves its parent's
    // list.
    m_animation.reset();
    delete m_view;
}

void AbstractScrollWidgetBar::setOrientation(Qt::Orientation orientation)
{
    if (orientation == m_orientation)
        return;
    m_orientation = orientation;
    updateItemsLayout();
}

void AbstractScrollWidgetBar::setAmimationSettings(int duration, const QEasingCurve &curve)
{
    m_animation->setDuration(duration);
    m_animation->setEasingCurve(curve);
}

QWidget *AbstractScrollWidgetBar::viewWidget() const
{
    // Created on demand and not in the constructor, where a subclass's createViewWidget() could
    // not be reached yet.
    if (!m_view) {
        m_view = const_cast<AbstractScrollWidgetBar *>(this)->createViewWidget();
        m_animation->setTargetObject(m_view);
    }
    return m_view;
}

QWidget *AbstractScrollWidgetBar::createViewWidget()
{
    auto *view = new QWidget(this);
    view->setAttribute(Qt::WA_NoSystemBackground);
    return view;
}

QColor AbstractScrollWidgetBar::getButtonColor() const
{
    return {};
}

QSize AbstractScrollWidgetBar::orientedSize(int length, int breadth) const
{
    return isHorizontal() ? QSize(length, breadth) : QSize(breadth, length);
}

/// The first column of the page that holds `column`; -1 when no page does.
int AbstractScrollWidgetBar::pageStart(int column) const
{
    // Pages are walked from column 0, as their lengths vary with the columns. If 3 columns of 80
    // fit on a page and there are 7, the pages start at 0, 3 and 6, so column 4 yields 3. The walk
    // ends when calcNextColumn() makes no progress, at the last column or on a strip without room.
    for (int start = 0, end = calcNextColumn(0, false); end > start; start = end, end = calcNextColumn(end, false)) {
        if (column >= start && column < end)
            return start;
    }
    return -1;
}

/// Falls back to the last page when the columns that the strip was scrolled to have been removed.
int AbstractScrollWidgetBar::firstColumn() const
{
    const int count = getColumnCount();
    // With no columns at all pageStart(-1) gives -1, which qMax() turns into 0.
    return m_firstColumn < count ? m_firstColumn : qMax(0, pageStart(count - 1));
}

int AbstractScrollWidgetBar::getColumnLength(int column) const
{
    const QSize size = getColumnSize(column);
    return isHorizontal() ? size.width() : size.height();
}

int AbstractScrollWidgetBar::calcColumnsLength(int count) const
{
    int length = 0;
    for (int column = 0; column < count; ++column)
        length += getColumnLength(column);
    return length;
}

QSize AbstractScrollWidgetBar::sizeHint() const
{
    int length = 0;
    int breadth = 0;
    for (int column = 0, count = getColumnCount(); column < count; ++column) {
        // Transposing a vertical strip's sizes lets width mean the length along the strip in both
        // orientations.
        const QSize size = isHorizontal() ? getColumnSize(column) : getColumnSize(column).transposed();
        // The breadth takes in every column, even those past the item limit, since they too can be
        // scrolled into view.
        breadth = qMax(breadth, size.height());
        if (m_maxViewItemCount < 1 || column < m_maxViewItemCount)
            length += size.width() + (length > 0 ? m_itemIndent : 0);
    }
    // Three columns of 80 x 30 with an item indent of 20 and a page indent of 25 need 240 + 40 +
    // 50 = 330 by 30, plus the margins.
    return orientedSize(length + 2 * m_pageIndent, breadth).grownBy(m_margins);
}

int AbstractScrollWidgetBar::calcNextColumn(int column, bool backward) const
{
    const int count = getColumnCount();
    // A width of 325 less a page indent of 25 leaves 300; columns of 80 with an indent of 20 use
    // 100 each, so three steps bring it to 0 and column 0 leads to 3. With nothing left from the
    // start, 0 leads back to 0.
    int available = (isHorizontal() ? width() : height()) - m_pageIndent;
    for (bool firstStep = true; available > 0 && (backward ? column > 0 : column < count); firstStep = false) {
        // A backward walk may begin at the column count, for which no size may be asked.
        if (column >= 0 && column < count)
            available -= getColumnLength(column) + m_itemIndent;
        // The first step is always taken, or a column longer than the strip would block the way.
        if (available < 0 && !firstStep)
            break;
        column += backward ? -1 : 1;
    }
    // Columns that take no room, as the hidden entries that end a menu, belong to the page before them: on a page of
    // their own they would show an empty strip.
    while (!backward && column > 0 && column < count && getColumnLength(column) == 0)
        ++column;
    return column;
}

QPoint AbstractScrollWidgetBar::getViewOffset() const
{
    const int first = firstColumn();
    // The view moves towards negative coordinates: with 3 columns of 80 before the first and an
    // indent of 20, the offset is -(240 + 60) = -300.
    const int offset = -(calcColumnsLength(first) + m_itemIndent * first);
    return isHorizontal() ? QPoint(offset, 0) : QPoint(0, offset);
}

void AbstractScrollWidgetBar::updateLayout()
{
    const int count = getColumnCount();
    // Writes the corrected index back, so a position lost to removed columns is settled here.
    m_visibleFirst = m_firstColumn = firstColumn();
    m_visibleLast = calcNextColumn(m_firstColumn, false);

    // The view is as long as all columns together, not just a page: 7 columns of 80 give 560 + 50
    // + 120 = 730 before the margins. The bar clips what lies outside it.
    const int length = calcColumnsLength(count) + 2 * m_pageIndent + m_itemIndent * (count - 1);
    QSize size = sizeHint();
    if (isHorizontal())
        size.setWidth(length + m_margins.left() + m_margins.right());
    else
        size.setHeight(length + m_margins.top() + m_margins.bottom());
    // A slide carries the view to its place by itself and lays the strip out again when it ends.
    if (m_animation->state() != QAbstractAnimation::Running)
        viewWidget()->setGeometry(QRect(getViewOffset(), size));

    setPrevButtonVisible(m_firstColumn > 0);
    setNextButtonVisible(m_visibleLast < count);
}

void AbstractScrollWidgetBar::setPrevButtonVisible(bool visible)
{
    setButtonVisible(m_prevButton, Qt::AlignLeft | Qt::AlignTop, visible);
}

void AbstractScrollWidgetBar::setNextButtonVisible(bool visible)
{
    setButtonVisible(m_nextButton, isHorizontal() ? Qt::AlignRight | Qt::AlignTop : Qt::AlignLeft | Qt::AlignBottom,
                     visible);
}

void AbstractScrollWidgetBar::setButtonVisible(ScrollWidgetBarButton *button, Qt::Alignment alignment, bool visible)
{
    if (visible) {
        const QSize hint = button->sizeHint();
        const QSize size = isHorizontal() ? QSize(hint.width(), height()) : QSize(width(), hint.height());
        // A fixed left-to-right direction keeps the previous button on the left in mirrored
        // layouts as well, in line with the arrows and the offset.
        button->setGeometry(QStyle::alignedRect(Qt::LeftToRight, alignment, size, rect()));
        // The view is created after the buttons and would otherwise cover them.
        button->raise();
    }
    button->setVisible(visible);
}

void AbstractScrollWidgetBar::startScrollAnimation()
{
    // Taken from wherever the view is now, so a slide begun during another continues from that
    // spot without a jump.
    const QRect current = viewWidget()->geometry();
    m_animation->stop();
    m_animation->setStartValue(current);
    m_animation->setEndValue(QRect(getViewOffset(), current.size()));
    // Must precede updateLayout(), which leaves the geometry alone only while the animation runs;
    // the other way round the view would jump straight to its end position.
    m_animation->start();
    updateLayout();
}

void AbstractScrollWidgetBar::scrollAnimationFinished()
{
    // The animation has stopped by now, so this layout does set the geometry, including a size
    // that changed during the slide.
    updateLayout();
}

void AbstractScrollWidgetBar::movePage(const ScrollWidgetBarButton *button, bool backward)
{
    // A hidden button means there is no page that way. The test is needed here because keys and
    // the wheel arrive without passing through the button.
    if (button->isHidden() || m_animation->state() == QAbstractAnimation::Running)
        return;
    m_firstColumn = calcNextColumn(firstColumn(), backward);
    startScrollAnimation();
}

void AbstractScrollWidgetBar::movePrev()
{
    movePage(m_prevButton, true);
}

void AbstractScrollWidgetBar::moveNext()
{
    movePage(m_nextButton, false);
}

void AbstractScrollWidgetBar::moveTo(int column)
{
    const int start = pageStart(column);
    if (start < 0)
        return;
    // Unlike movePage(), this also works during a slide, which startScrollAnimation() then
    // redirects.
    m_firstColumn = start;
    startScrollAnimation();
}

void AbstractScrollWidgetBar::ensureVisible(int column)
{
    // m_visibleLast is one past the end: with 3 and 6, columns 3 to 5 count as visible while 2 and
    // 6 cause a move. qMax() keeps the first column visible when the range is empty.
    if (column < m_visibleFirst || column > qMax(m_visibleFirst, m_visibleLast - 1))
        moveTo(column);
}

void AbstractScrollWidgetBar::wheelEvent(QWheelEvent *event)
{
    const QPoint angle = event->angleDelta();
    // The larger angle decides the axis, and a tie counts as vertical. Only a wheel turned along
    // the strip scrolls it, so a plain vertical wheel leaves a horizontal strip where it is.
    const bool horizontalWheel = qAbs(angle.x()) > qAbs(angle.y());
    if (horizontalWheel != isHorizontal())
        return;
    if ((horizontalWheel ? angle.x() : angle.y()) < 0)
        moveNext();
    else
        movePrev();
    event->accept();
}

void AbstractScrollWidgetBar::keyPressEvent(QKeyEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return;
    if (event->key() == (isHorizontal() ? Qt::Key_Left : Qt::Key_Up))
        movePrev();
    else if (event->key() == (isHorizontal() ? Qt::Key_Right : Qt::Key_Down))
        moveNext();
}

void AbstractScrollWidgetBar::resizeEvent(QResizeEvent *)
{
    // The size decides how many columns fit on a page and where the buttons sit; the first column
    // is kept.
    updateLayout();
}

} // namespace Korvan
