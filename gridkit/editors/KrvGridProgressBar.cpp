/*
 * A progress bar whose value can also be changed with spin buttons, a dial, the wheel or keys,
 * depending on m_editFieldKind. Steps go from the input handlers through stepBy() and the variant
 * bound(), while the dial turns a mouse position straight into a value through the integer
 * bound(). Held buttons and auto-repeating arrow keys share one mechanism: startStepping() makes
 * the first step and starts a delay timer, timerEvent() goes on with a repeat timer, and reset()
 * ends it. m_buttonState records the direction and whether the mouse or the keyboard started it,
 * and a timer id of -1 means that the timer is not running. Painting draws the edit field first
 * and then fits the bar, its chunk and its label into the space that is left.
 */
#include "KrvGridProgressBar.h"

#include "KrvVariantCompare.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleHints>
#include <QStyleOptionProgressBar>
#include <QStyleOptionSlider>
#include <QStyleOptionSpinBox>

#include <algorithm>
#include <cmath>

namespace Korvan {

namespace {

/// Auto-repeat never gets faster than this.
constexpr int shortestRepeatInterval = 10;
/// Steps of Page Up and Page Down, and of the wheel with Ctrl.
constexpr int pageSteps = 10;

} // namespace

GridProgressBar::GridProgressBar(QWidget *parent) : QProgressBar(parent)
{
    // Moves without a pressed button must arrive too, so that updateHoverControl() can highlight
    // the spin buttons.
    setMouseTracking(true);
    readIntervals();
}

// The intervals belong to the style, so changeEvent() reads them again when the style changes.
void GridProgressBar::readIntervals()
{
    QStyleOptionSpinBox option;
    option.initFrom(this);
    m_clickRepeatInterval = style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatRate, &option, this);
    m_clickThresholdInterval = style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatThreshold, &option, this);
}

int GridProgressBar::bound(int value) const
{
    const int min = minimum();
    const int max = maximum();
    if (!m_wrapping)
        return qBound(min, value, max);
    if (value >= min && value <= max)
        return value;
    // A range of one value has nothing to wrap around.
    if (max == min)
        return min;
    // With a range of 0 to 100, 103 becomes 3. The remainder keeps the sign of its left side, so
    // -5 stays -5 here and the next lines lift it to 95.
    int wrapped = min + (value - min) % (max - min);
    if (wrapped < min)
        wrapped += max - min;
    return wrapped;
}

// Bounds a value reached by steps from old. When wrapping, a step past an end first stops at that
// end and goes round only from there: in 0 to 100, ten up from 95 gives 100, and one up from 100
// gives 0.
QVariant GridProgressBar::bound(const QVariant &value, const QVariant &old, int steps) const
{
    const QVariant min = double(minimum());
    const QVariant max = double(maximum());
    auto less = [](const QVariant &a, const QVariant &b) { return krv_variant_compare(a, b, true, false) < 0; };
    auto equal = [](const QVariant &a, const QVariant &b) { return krv_variant_compare(a, b, true, false) == 0; };

    // Without a direction or an old value, an out-of-range value goes to the nearest end, or to
    // the opposite end when wrapping.
    if (!m_wrapping || steps == 0 || old.isNull()) {
        if (less(value, min))
            return m_wrapping ? max : min;
        if (less(max, value))
            return m_wrapping ? min : max;
        return value;
    }
    const bool wasMin = equal(old, min);
    const bool wasMax = equal(old, max);
    // True when the value moved against the sign of steps, as when it falls from 50 to 45 with
    // steps of 1.
    const bool wrapped = (less(old, value) && steps < 0) || (less(value, old) && steps > 0);
    if (less(max, value))
        return ((wasMax && !wrapped && steps > 0) || (steps < 0 && !wasMin && wrapped)) ? min : max;
    if (wrapped && less(value, min))
        return ((wasMax && steps > 0) || (!wasMin && steps < 0)) ? min : max;
    if (less(value, min))
        return (!wasMin && !wasMax) ? min : max;
    return value;
}

void GridProgressBar::stepBy(int steps)
{
    const QVariant old = double(value());
    const QVariant next = double(value()) + m_singleStep * steps;
    // The sum is bounded as a double and cut to an int afterwards, so 6.5 is set as 6.
    setValue(int(bound(next, old, steps).toDouble()));
}

// The gate that the mouse, wheel, keyboard and timer handlers ask before stepping. Without an edit
// field it allows nothing, and at an end of the range it blocks the step beyond that end.
int GridProgressBar::stepEnabled() const
{
    if (m_editFieldKind == NoEditField)
        return StepNone;
    int enabled = StepNone;
    if (value() < maximum())
        enabled |= StepUp;
    if (value() > minimum())
        enabled |= StepDown;
    return enabled;
}

// Picks a tick interval, in units of the value, that puts the dial's notches about m_notchTarget
// pixels apart. With a height of 40, no wrapping, a range of 0 to 100, a page step of 10, a single
// step of 1 and a target of 3.7, the arc is 52, a page covers 5 pixels, a step counts as 1 pixel,
// and the result is 4.
int GridProgressBar::notchSize() const
{
    const int radius = height() / 2;
    int arc = int(radius * (m_wrapping ? 6 : 5) * M_PI / 6);
    const int range = maximum() - minimum();
    if (maximum() > minimum() + m_pageStep)
        arc = int(arc * m_pageStep / range + 0.5);
    double perStep = arc * m_singleStep;
    if (m_pageStep != 0)
        perStep /= m_pageStep;
    // A step may cover less than a pixel, so it is raised to 1 to avoid dividing by zero.
    const int n = int(m_notchTarget / qMax(int(perStep), 1) + 0.5);
    return n == 0 ? int(m_singleStep) : int(m_singleStep * n);
}

void GridProgressBar::initSpinOption(QStyleOptionSpinBox *option) const
{
    option->initFrom(this);
    option->subControls =
        QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField | QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    if (m_buttonState & Up) {
        option->activeSubControls = QStyle::SC_SpinBoxUp;
        option->state |= QStyle::State_Sunken;
    } else if (m_buttonState & Down) {
        option->activeSubControls = QStyle::SC_SpinBoxDown;
        option->state |= QStyle::State_Sunken;
    } else if (m_buttonState) {
        option->state |= QStyle::State_Sunken;
    } else {
        // The hovered button is highlighted only while nothing is held down.
        option->activeSubControls = m_hoverControl;
    }
    // Both buttons look enabled at the ends of the range unless the style asks otherwise; the
    // stepping itself is still limited by stepEnabled().
    int enabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    if (style()->styleHint(QStyle::SH_SpinControls_DisableOnBounds, nullptr, this)) {
        const int steps = stepEnabled();
        enabled = (steps & StepUp ? QAbstractSpinBox::StepUpEnabled : 0)
                  | (steps & StepDown ? QAbstractSpinBox::StepDownEnabled : 0);
    }
    option->stepEnabled = QAbstractSpinBox::StepEnabled(enabled);
    option->frame = false;
}

void GridProgressBar::initDialOption(QStyleOptionSlider *option) const
{
    option->initFrom(this);
    option->minimum = minimum();
    option->maximum = maximum();
    option->sliderPosition = value();
    option->sliderValue = value();
    option->singleStep = int(m_singleStep);
    option->pageStep = int(m_pageStep);
    option->upsideDown = !invertedAppearance();
    option->notchTarget = m_notchTarget;
    option->dialWrapping = m_wrapping;
    option->subControls = QStyle::SubControls(QStyle::SC_All) & ~QStyle::SubControls(QStyle::SC_DialTickmarks);
    option->activeSubControls = QStyle::SC_None;
    option->tickPosition = QSlider::TicksAbove;
    option->tickInterval = notchSize();
}

void GridProgressBar::updateHoverControl(const QPoint &pos)
{
    if (m_editFieldKind != SpinEditField)
        return;
    QStyleOptionSpinBox option;
    initSpinOption(&option);
    // Widens the hit test to all parts of the spin box, not just those that are painted.
    option.subControls = QStyle::SC_All;
    const QStyle::SubControl control = style()->hitTestComplexControl(QStyle::CC_SpinBox, &option, pos, this);
    const QRect rect = style()->subControlRect(QStyle::CC_SpinBox, &option, control, this);
    if (control == m_hoverControl)
        return;
    // The old rectangle is repainted before it is overwritten, so the previous button loses its
    // highlight.
    update(m_hoverRect);
    update(rect);
    m_hoverControl = control;
    m_hoverRect = rect;
}

void GridProgressBar::reset()
{
    m_buttonState = 0;
    if (m_repeatTimerId != -1)
        killTimer(m_repeatTimerId);
    if (m_thresholdTimerId != -1)
        killTimer(m_thresholdTimerId);
    m_repeatTimerId = -1;
    m_thresholdTimerId = -1;
    m_acceleration = 0;
    update();
}

void GridProgressBar::startStepping(bool up, bool fromKeyboard)
{
    const int direction = up ? Up : Down;
    // Already stepping this way: mouse moves over the held button must not restart the delay.
    if (m_buttonState & direction)
        return;
    // Ends stepping in the other direction, along with its timers and acceleration.
    reset();
    if (!(stepEnabled() & (up ? StepUp : StepDown)))
        return;
    m_thresholdTimerId = startTimer(m_clickThresholdInterval);
    m_buttonState = direction | (fromKeyboard ? Keyboard : Mouse);
    // The first step comes at once; the following ones wait for the threshold timer.
    stepBy(up ? 1 : -1);
}

void GridProgressBar::timerEvent(QTimerEvent *event)
{
    bool step = false;
    if (event->timerId() == m_thresholdTimerId) {
        // Qt timers repeat until killed, and the delay is meant to elapse once before the repeat
        // timer takes over.
        killTimer(m_thresholdTimerId);
        m_thresholdTimerId = -1;
        m_effectiveRepeatInterval = (m_buttonState & Keyboard) ? QGuiApplication::styleHints()->keyboardAutoRepeatRate()
                                                               : m_clickRepeatInterval;
        m_repeatTimerId = startTimer(m_effectiveRepeatInterval);
        step = true;
    } else if (event->timerId() == m_repeatTimerId) {
        if (m_accelerate) {
            // The speed-up adds up over the ticks: from an interval of 150, each tick takes off
            // another 7, giving 143, 136 and so on. Once the next interval would fall below the
            // shortest one, the running timer is kept.
            m_acceleration += int(m_effectiveRepeatInterval * 0.05);
            if (m_effectiveRepeatInterval - m_acceleration >= shortestRepeatInterval) {
                killTimer(m_repeatTimerId);
                m_repeatTimerId = startTimer(m_effectiveRepeatInterval - m_acceleration);
            }
        }
        step = true;
    } else {
        QProgressBar::timerEvent(event);
        return;
    }
    if (!step)
        return;
    if (m_buttonState & Up) {
        if (stepEnabled() & StepUp)
            stepBy(1);
        else
            reset();
    } else if (m_buttonState & Down) {
        if (stepEnabled() & StepDown)
            stepBy(-1);
        else
            reset();
    }
}

void GridProgressBar::setValueFromDial(const QPoint &pos)
{
    // The dial is a square as high as the widget at its right edge. In a widget of 200x40 it
    // starts at x = 160, and points outside the square leave the value alone.
    const QPoint point(pos.x() - (width() - height()), pos.y());
    if (!QRect(0, 0, height(), height()).contains(point))
        return;
    const double half = height() / 2.0;
    const double dx = point.x() - half;
    const double dy = half - point.y();
    double angle = std::atan2(dy, dx);
    // atan2() jumps at the left side of the circle. Adding a full turn moves the jump to the
    // bottom, so the angle falls steadily when going clockwise from there.
    if (angle < -M_PI / 2)
        angle += 2 * M_PI;

    int minv = minimum();
    int maxv = maximum();
    int shift = 0;
    // Adding 0.5 and cutting to an int rounds properly just for positive numbers, so a range of
    // -50 to 50 is computed as 0 to 100 and moved back afterwards.
    if (minv < 0) {
        shift = -minv;
        minv = 0;
        maxv += shift;
    }
    int r;
    // The scale runs clockwise over 300 degrees, from 240 to -60. The top, at 90 degrees, gives
    // half of the range. In the gap at the bottom the result leaves the range, for example 110 out
    // of 100, and bound() brings it back.
    if (!m_wrapping)
        r = int((maxv - minv) * (4 * M_PI / 3 - angle) / (5 * M_PI / 3) + minv + 0.5);
    else
        r = int((maxv - minv) * (3 * M_PI / 2 - angle) / (2 * M_PI) + minv + 0.5);
    r -= shift;
    setValue(invertedAppearance() ? maximum() - bound(r) : bound(r));
}

void GridProgressBar::mousePressEvent(QMouseEvent *event)
{
    // A press counts only for the left button alone and when there is a range to move in;
    // otherwise it is passed on to the parent.
    if (maximum() == minimum() || event->button() != Qt::LeftButton || event->buttons() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    switch (m_editFieldKind) {
    case NoEditField:
        break;
    case SpinEditField:
        // A press can arrive without a move before it, so the control under the mouse is
        // determined first.
        updateHoverControl(event->pos());
        if ((stepEnabled() & StepUp) && m_hoverControl == QStyle::SC_SpinBoxUp)
            startStepping(true, false);
        else if ((stepEnabled() & StepDown) && m_hoverControl == QStyle::SC_SpinBoxDown)
            startStepping(false, false);
        else
            event->ignore();
        break;
    case DialEditField:
        setValueFromDial(event->pos());
        break;
    }
}

void GridProgressBar::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton)) {
        updateHoverControl(event->pos());
        event->ignore();
        return;
    }
    event->accept();
    if (m_editFieldKind == DialEditField) {
        setValueFromDial(event->pos());
        return;
    }
    updateHoverControl(event->pos());
    // Dragging has an effect only once the repeat timer runs. It can then switch to the other
    // button; leaving the buttons stops the stepping, and moving back does not resume it before a
    // new press.
    if (m_editFieldKind != SpinEditField || m_repeatTimerId == -1)
        return;
    if ((stepEnabled() & StepUp) && m_hoverControl == QStyle::SC_SpinBoxUp)
        startStepping(true, false);
    else if ((stepEnabled() & StepDown) && m_hoverControl == QStyle::SC_SpinBoxDown)
        startStepping(false, false);
    else
        reset();
}

void GridProgressBar::mouseReleaseEvent(QMouseEvent *event)
{
    // Stepping that a key started goes on when a mouse button is released.
    if (m_buttonState & Mouse)
        reset();
    event->accept();
}

void GridProgressBar::wheelEvent(QWheelEvent *event)
{
    const bool up = event->angleDelta().y() > 0;
    const int steps = event->modifiers() & Qt::ControlModifier ? pageSteps : 1;
    if (stepEnabled() & (up ? StepUp : StepDown))
        stepBy(up ? steps : -steps);
    // Accepted even when no step was made, so at the end of the range the wheel does not go on to
    // the parent.
    event->accept();
}

void GridProgressBar::keyPressEvent(QKeyEvent *event)
{
    if (m_editFieldKind == NoEditField) {
        QProgressBar::keyPressEvent(event);
        return;
    }
    int steps = 0;
    switch (event->key()) {
    case Qt::Key_Escape:
        // Left to the parent, which can then react to Escape itself.
        event->ignore();
        return;
    case Qt::Key_Up:
        steps = 1;
        break;
    case Qt::Key_Down:
        steps = -1;
        break;
    case Qt::Key_PageUp:
        steps = pageSteps;
        break;
    case Qt::Key_PageDown:
        steps = -pageSteps;
        break;
    default:
        QProgressBar::keyPressEvent(event);
        return;
    }
    event->accept();
    const bool up = steps > 0;
    if (!(stepEnabled() & (up ? StepUp : StepDown)))
        return;
    if (style()->styleHint(QStyle::SH_SpinBox_AnimateButton, nullptr, this))
        m_buttonState = (up ? Up : Down) | Keyboard;
    const bool singleStepKey = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    // The first auto-repeat of an arrow key hands the stepping over to the timers. Page keys do
    // not take this path and step with each key event.
    if (event->isAutoRepeat() && singleStepKey && m_repeatTimerId == -1 && m_thresholdTimerId == -1) {
        // The direction may already be set from the first press, and startStepping() would then
        // return without doing anything.
        m_buttonState = 0;
        startStepping(up, true);
        return;
    }
    // While the repeat timer runs it makes the steps, so further key events must not add their
    // own.
    if (m_repeatTimerId == -1)
        stepBy(steps);
    update();
}

void GridProgressBar::keyReleaseEvent(QKeyEvent *event)
{
    // Some platforms send releases between auto-repeated presses; those must not end the stepping.
    if ((m_buttonState & Keyboard) && !event->isAutoRepeat())
        reset();
    else
        QProgressBar::keyReleaseEvent(event);
}

void GridProgressBar::changeEvent(QEvent *event)
{
    // A disabled widget gets no release event that would stop the timers.
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        reset();
    } else if (event->type() == QEvent::StyleChange) {
        readIntervals();
        reset();
    }
    QProgressBar::changeEvent(event);
}

void GridProgressBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QRect progressRect = rect();
    switch (m_editFieldKind) {
    case SpinEditField: {
        QStyleOptionSpinBox spin;
        initSpinOption(&spin);
        style()->drawComplexControl(QStyle::CC_SpinBox, &spin, &painter, this);
        progressRect = style()->subControlRect(QStyle::CC_SpinBox, &spin, QStyle::SC_SpinBoxEditField, this);
        break;
    }
    case DialEditField: {
        QStyleOptionSlider dial;
        initDialOption(&dial);
        // The dial is drawn as a square in its own coordinates and moved to the right edge,
        // matching the offset in setValueFromDial(). The bar keeps the rest: 160 of 200 pixels at
        // a height of 40.
        dial.rect.setWidth(dial.rect.height());
        painter.save();
        painter.translate(width() - height(), 0);
        style()->drawComplexControl(QStyle::CC_Dial, &dial, &painter, this);
        painter.restore();
        progressRect = QRect(0, 0, width() - height(), height());
        break;
    }
    case NoEditField:
        break;
    }

    QStyleOptionProgressBar option;
    initStyleOption(&option);
    // The style derives the groove, contents and label from this rectangle, so it must be the
    // space beside the edit field.
    option.rect = progressRect;
    QStyleOptionProgressBar part = option;
    part.rect = style()->subElementRect(QStyle::SE_ProgressBarGroove, &option, this);
    style()->drawControl(QStyle::CE_ProgressBarGroove, &part, &painter, this);
    part.rect = style()->subElementRect(QStyle::SE_ProgressBarContents, &option, this);
    const QRect chunk = paintContents(painter, part, progressRect);
    if (isTextVisible()) {
        part.rect = style()->subElementRect(QStyle::SE_ProgressBarLabel, &option, this);
        // With focus the style draws the contents itself, so its own label colouring already fits
        // and no chunk is known here.
        if (!hasFocus() && option.orientation == Qt::Horizontal)
            matchLabelToChunk(part, chunk);
        style()->drawControl(QStyle::CE_ProgressBarLabel, &part, &painter, this);
    }
}

void GridProgressBar::matchLabelToChunk(QStyleOptionProgressBar &label, const QRect &chunk) const
{
    // The style writes the label in the highlighted colour as far as its own chunk would reach, a share of the
    // label's width, which is not where the chunk drawn here ends: a digit beside the chunk's end would stand white on
    // the bar's white. The label's range is made its width in pixels and its progress the part that the chunk covers.
    const QRect area = label.rect;
    int covered = 0;
    if (!chunk.isEmpty()) {
        // A chunk that reaches the label's right edge but starts inside it is measured from the
        // right. In a label from 0 to 99, a chunk from 60 to 99 covers 40 pixels, and one from 1
        // to 40 covers 41.
        const bool fromRight = chunk.right() >= area.right() && chunk.left() > area.left();
        covered = fromRight ? area.right() + 1 - chunk.left() : chunk.right() + 1 - area.left();
    }
    label.minimum = 0;
    // At least 1, because a range of 0 to 0 means a busy indicator to the style.
    label.maximum = qMax(area.width(), 1);
    label.progress = qBound(0, covered, label.maximum);
}

// Returns the rectangle of the drawn chunk for matchLabelToChunk(), or an empty one when the style
// drew the contents or there is nothing to fill.
QRect GridProgressBar::paintContents(QPainter &painter, const QStyleOptionProgressBar &option,
                                     const QRect &progressRect) const
{
    if (hasFocus()) {
        style()->drawControl(QStyle::CE_ProgressBarContents, &option, &painter, this);
        return {};
    }
    const int range = option.maximum - option.minimum;
    // A progress bar that was reset has a value below its minimum, which counts as no progress.
    const int progress = qMax(option.progress, option.minimum) - option.minimum;
    // For a range of 1 the progress is already the fraction, and for a range of 0 this avoids the
    // division. At 50 of 0 to 200 in a width of 120, the fraction is 0.25 and 30 pixels are
    // filled.
    const double fraction = range > 1 ? double(progress) / range : double(progress);
    const bool vertical = option.orientation == Qt::Vertical;
    const int length = vertical ? option.rect.height() : option.rect.width();
    const int filled = qMax(int(fraction * length), 0);

    QRect chunk;
    if (!vertical) {
        chunk = QRect(option.rect.left(), option.rect.top(), filled, option.rect.height());
        // The bar fills from the right when exactly one of right-to-left layout and inverted
        // appearance applies; both together cancel out.
        const bool mirrored = (layoutDirection() == Qt::LeftToRight && option.invertedAppearance)
                              || (layoutDirection() == Qt::RightToLeft && !option.invertedAppearance);
        if (mirrored)
            chunk = QStyle::visualRect(Qt::RightToLeft, progressRect, chunk);
    } else if (option.invertedAppearance) {
        chunk = QRect(option.rect.left(), option.rect.top(), option.rect.width(), filled);
    } else {
        chunk = QRect(option.rect.left(), progressRect.height() - 1 - filled, option.rect.width(), filled);
    }
    if (filled <= 0)
        return {};
    QStyleOptionProgressBar chunkOption = option;
    const QRect shrunk = chunk.adjusted(1, 1, -1, -1);
    chunkOption.rect = chunkForLabel(option, shrunk);
    style()->drawPrimitive(QStyle::PE_IndicatorProgressChunk, &chunkOption, &painter, this);
    // The label is matched to the chunk's width, which chunkForLabel() leaves unchanged because it
    // grows the chunk in height alone.
    return shrunk;
}

QRect GridProgressBar::chunkForLabel(const QStyleOptionProgressBar &option, const QRect &chunk) const
{
    // A style may fill its chunk a fixed few pixels inside the rectangle it is given. In a low row, at a small zoom,
    // that leaves a thin line, and the label that the style writes in the highlighted colour over the chunk's whole
    // height stands white on the bar's white.
    if (option.orientation != Qt::Horizontal || !option.textVisible || chunk.isEmpty())
        return chunk;
    const QMargins inset = chunkFillInset(option, chunk.height());
    const int filled = chunk.height() - inset.top() - inset.bottom();
    if (filled >= option.fontMetrics.capHeight())
        return chunk;
    // Grown by the insets that the style will take off again. A chunk 14 high with insets of 3 and
    // 3 shows 8 pixels; if capitals need 9, it is drawn 20 high and fills the full 14.
    return chunk.adjusted(0, -inset.top(), 0, inset.bottom());
}

QMargins GridProgressBar::chunkFillInset(const QStyleOptionProgressBar &option, int height) const
{
    // Measuring means rendering a probe image, so the last result is kept for as long as the style
    // and the height stay the same.
    if (m_fillInset.style == style() && m_fillInset.height == height)
        return m_fillInset.inset;
    QMargins inset;
    // A chunk too low for the style's insets shows nothing; those insets are read from a chunk of some height.
    constexpr int probeSide = 32;
    // fillInset() writes the inset only on success, so if both probes stay blank the inset is zero
    // and the chunk is left as it is.
    if (!fillInset(option, height, inset) && height < probeSide)
        fillInset(option, probeSide, inset);
    m_fillInset = {style(), height, inset};
    return inset;
}

// Finds the rows that the style leaves empty above and below its chunk by drawing one on a
// transparent image and looking for painted pixels. Returns false, with the inset untouched, when
// nothing was painted.
bool GridProgressBar::fillInset(const QStyleOptionProgressBar &option, int height, QMargins &inset) const
{
    // The style is asked on a chunk wide enough for any inset from its ends.
    constexpr int probeWidth = 32;
    QImage probe(probeWidth, height, QImage::Format_ARGB32_Premultiplied);
    probe.fill(Qt::transparent);
    QStyleOptionProgressBar chunk = option;
    chunk.rect = probe.rect();
    {
        // The painter lives in its own block so that it has finished before the pixels are read.
        QPainter painter(&probe);
        style()->drawPrimitive(QStyle::PE_IndicatorProgressChunk, &chunk, &painter, this);
    }
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < height; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(probe.constScanLine(y));
        if (std::any_of(line, line + probeWidth, [](QRgb pixel) { return qAlpha(pixel) != 0; })) {
            if (top < 0)
                top = y;
            bottom = y;
        }
    }
    if (top < 0)
        return false;
    // If rows 3 to 16 of a height of 20 are painted, the insets are 3 above and 20 - 1 - 16 = 3
    // below.
    inset = QMargins(0, top, 0, height - 1 - bottom);
    return true;
}

} // namespace Korvan
