/*
 * Turns mouse, wheel and key input into slider values, and paints ribs at the angle the value
 * stands for. A press records the value under the pointer, and each drag step adds the difference
 * from the last record to the slider's value, so a press alone changes nothing. Painting takes a
 * Cylinder snapshot of the widget, rebuilds the cached background only when the snapshot differs
 * from the stored one, and draws the ribs over it. Pointer mapping and rib drawing share one
 * cosine projection, so at a ratio of 1 the ribs follow a pointer inside the wheel.
 */
#include "ZThumbWheel.h"

#include "ZCWheelDelta_p.h"

#include <QPainter>
#include <QtMath>
#include <qdrawutil.h>

#include <cmath>

namespace {

/// The wheel's measures along and across its orientation, and its colour: all that its background depends on.
struct Cylinder
{
    Cylinder() = default;
    explicit Cylinder(const ZThumbWheel *wheel)
        : size(wheel->size()), contents(wheel->contentsRect()), horizontal(wheel->orientation() == Qt::Horizontal),
          color(wheel->palette().color(QPalette::Window))
    {}

    // Has to cover each field that generateBackground() draws from, or a change in that field
    // would leave the old pixmap on screen.
    bool operator==(const Cylinder &other) const
    {
        return size == other.size && contents == other.contents && horizontal == other.horizontal
               && color == other.color;
    }

    int along(const QPoint &point) const { return horizontal ? point.x() : point.y(); }
    int across(const QPoint &point) const { return horizontal ? point.y() : point.x(); }
    int first() const { return along(contents.topLeft()); }
    int last() const { return along(contents.bottomRight()); }
    int nearSide() const { return across(contents.topLeft()); }
    int farSide() const { return across(contents.bottomRight()); }

    /// Draws across the wheel, in its colour at a fraction of the brightness.
    void drawLine(QPainter &painter, int position, int from, int to, double brightness) const
    {
        // On a thin wheel the bands cross over: with nine rows, 0 to 8, the middle band would run
        // from 5 to 4, so it is left out.
        if (from > to)
            return;
        // The clamp matters for factors above 1: a value of 240 at 1.2 would be 288, and becomes
        // 255.
        const int value = qBound(0, int(color.value() * brightness), 255);
        const QRect line = horizontal ? QRect(QPoint(position, from), QPoint(position, to))
                                      : QRect(QPoint(from, position), QPoint(to, position));
        painter.fillRect(line, QColor::fromHsv(color.hsvHue(), color.hsvSaturation(), value));
    }

    QSize size;
    QRect contents;
    bool horizontal = true;
    QColor color;
};

/// Full light in the middle of the wheel, half of it at the ends.
double lightAt(int position, int length)
{
    return qMin(1.0, 0.5 + std::abs(0.5 * std::sin(M_PI * position / length)));
}

/// Draws the edges of one rib. Between them the background shows.
void drawCog(QPainter &painter, const Cylinder &cylinder, int start, int end)
{
    const int from = cylinder.nearSide() + 4;
    const int to = cylinder.farSide() - 4;
    for (int line = start; line <= end; ++line) {
        // Of a rib from 20 to 30 only 20, 21, 29 and 30 are drawn. A rib of four lines or fewer
        // has no gap.
        if (line > start + 1 && line < end - 1)
            continue;
        const double light = lightAt(line, cylinder.last() - cylinder.first() + 1);
        if (line == start) {
            cylinder.drawLine(painter, line, from, to, light);
        } else if (line == start + 1) {
            // Both calls cover from + 1 and the second one wins, so only the first pixel stays
            // dark.
            cylinder.drawLine(painter, line, from, from + 1, 0.5 * light);
            cylinder.drawLine(painter, line, from + 1, to, 1.2 * light);
        } else {
            cylinder.drawLine(painter, line, from, to - 1, 0.5 * light);
            cylinder.drawLine(painter, line, to - 1, to, 0.75 * light);
        }
    }
}

} // namespace

class ZThumbWheelPrivate
{
public:
    explicit ZThumbWheelPrivate(ZThumbWheel *owner) : q(owner) {}

    // Subtracted as doubles, since the distance between two ints can exceed an int.
    double range() const { return double(q->maximum()) - q->minimum(); }
    double valueFromPosition(const QPoint &point) const;
    void dragTo(const QPoint &point);

    void generateBackground(const Cylinder &cylinder);
    void drawCogs(QPainter &painter, const Cylinder &cylinder) const;

    ZThumbWheel *const q;
    int cogCount = 17;
    bool wrapsAround = false;
    bool limitedDrag = true;
    double transmissionRatio = 1;

    /// A whole number, which a small ratio can take beyond the range of an int.
    double lastDragValue = -1;
    bool dragging = false;

    QPixmap background;
    Cylinder backgroundCylinder;
};

double ZThumbWheelPrivate::valueFromPosition(const QPoint &point) const
{
    const Cylinder cylinder(q);
    const int position = cylinder.along(point);
    const int first = cylinder.first();
    const int last = cylinder.last();
    if (last <= first || transmissionRatio == 0)
        return q->minimum();

    if (limitedDrag || (position >= first && position <= last)) {
        // A point at angle a of the wheel shows at (1 - cos a) / 2 of its length, and acos undoes
        // that. With a range of 100 and a ratio of 1, a quarter of the way along is 60 degrees, or
        // 16 above the minimum; the far end is 180 degrees, or 50.
        const double fraction = double(qBound(first, position, last) - first) / (last - first);
        const double degrees = qRadiansToDegrees(std::acos(1 - 2 * fraction));
        return q->minimum() + std::trunc(degrees / transmissionRatio * range() / 360);
    }

    // Beyond either end the wheel goes on evenly, half a turn for each of its lengths.
    const double halfTurn = range() / (2 * transmissionRatio);
    // At the far end this also gives 50 for a range of 100 and a ratio of 1, so the value does not
    // jump as the pointer leaves the wheel. One length further on it gives 100.
    return std::floor(q->minimum() + halfTurn * (position - first) / (last - first) + 0.5);
}

void ZThumbWheelPrivate::dragTo(const QPoint &point)
{
    const double pointed = valueFromPosition(point);
    double value = q->value() + pointed - lastDragValue;
    // Recorded even when the value is held at an end of the range, so dragging back takes effect
    // at once instead of first undoing the excess.
    lastDragValue = pointed;
    if (range() == 0 || !std::isfinite(value))
        return;

    // Adds or takes off whole ranges, which makes the minimum and the maximum the same point of
    // the turn. From 0 to 99, -3 becomes 96 and 250 becomes 52.
    if (wrapsAround && value < q->minimum())
        value += std::ceil((q->minimum() - value) / range()) * range();
    else if (wrapsAround && value > q->maximum())
        value -= std::ceil((value - q->maximum()) / range()) * range();
    // Bounded while still a double, because converting a number beyond the range of an int is
    // undefined.
    q->setValue(int(qBound<double>(q->minimum(), value, q->maximum())));
}

// The outermost row on either side keeps the plain colour here, as paintEvent() draws the panel's
// edge there.
void ZThumbWheelPrivate::generateBackground(const Cylinder &cylinder)
{
    backgroundCylinder = cylinder;
    background = QPixmap(cylinder.size);
    background.fill(cylinder.color);

    QPainter painter(&background);
    const int length = cylinder.horizontal ? cylinder.size.width() : cylinder.size.height();
    const int nearSide = cylinder.nearSide();
    const int farSide = cylinder.farSide();
    for (int line = 0; line < length; ++line) {
        const double light = lightAt(line, length);
        cylinder.drawLine(painter, line, nearSide + 1, nearSide + 1, 0);
        cylinder.drawLine(painter, line, nearSide + 2, nearSide + 3, light);
        cylinder.drawLine(painter, line, nearSide + 4, nearSide + 4, 0.5 * light);
        cylinder.drawLine(painter, line, nearSide + 5, farSide - 4, 0.75 * light);
        cylinder.drawLine(painter, line, farSide - 3, farSide - 2, light);
        cylinder.drawLine(painter, line, farSide - 1, farSide - 1, 0);
    }
}

void ZThumbWheelPrivate::drawCogs(QPainter &painter, const Cylinder &cylinder) const
{
    // The whole range is drawn as one turn, whatever the transmission ratio.
    const double cogAngle = M_PI / cogCount;
    const double turn = range() > 0 ? (double(q->value()) - q->minimum()) * 2 * M_PI / range() : 0;
    // The ribs are alike, so only the turn within one rib matters; 17 ribs are about 10.6 degrees
    // apart.
    const double offset = std::fmod(turn, cogAngle);
    const double radius = (cylinder.last() - cylinder.first() + 1) * 0.5;

    int start = cylinder.first();
    for (int cog = 0; cog < cogCount; ++cog) {
        // The cosine crowds the ribs towards the ends. On 130 pixels with no offset, the first
        // full rib ends at 1, while the middle one runs from 59 to 70.
        const int end = cylinder.first() + int((1 - std::cos(cog * cogAngle + offset)) * radius);
        drawCog(painter, cylinder, start, end);
        // The next rib starts on this one's last line and paints over it.
        start = end;
    }
    drawCog(painter, cylinder, start, cylinder.last());
}

ZThumbWheel::ZThumbWheel(QWidget *pParent) : QAbstractSlider(pParent), d(std::make_unique<ZThumbWheelPrivate>(this))
{
    // QAbstractSlider starts out vertical, so this comes before the size policy is set up; at the
    // end it would turn that policy round.
    setOrientation(Qt::Horizontal);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::WheelFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Lets setOrientation() turn the policy with the wheel.
    setAttribute(Qt::WA_WState_OwnSizePolicy, false);
}

ZThumbWheel::ZThumbWheel(int nMinimum, int nMaximum, int nPageStep, int nValue, Qt::Orientation orientation,
                         QWidget *pParent)
    : ZThumbWheel(pParent)
{
    // The range goes first, because setValue() bounds its argument to the current one: 500 would
    // be cut to the default maximum of 99.
    setRange(nMinimum, nMaximum);
    setValue(nValue);
    setSingleStep(1);
    setPageStep(nPageStep);
    setOrientation(orientation);
}

// Defined here, where ZThumbWheelPrivate is complete, as unique_ptr needs to delete it.
ZThumbWheel::~ZThumbWheel() = default;

int ZThumbWheel::cogCount() const
{
    return d->cogCount;
}

void ZThumbWheel::setCogCount(int nCount)
{
    // drawCogs() divides by the count, so it has to stay positive.
    if (nCount > 0)
        d->cogCount = nCount;
    update();
}

double ZThumbWheel::transmissionRatio() const
{
    return d->transmissionRatio;
}

// At 2 a full sweep covers a quarter of the range, and a negative ratio reverses the drag. At 0 a
// drag leaves the value alone.
void ZThumbWheel::setTransmissionRatio(double dRatio)
{
    d->transmissionRatio = dRatio;
}

bool ZThumbWheel::wrapsAround() const
{
    return d->wrapsAround;
}

// Only drags wrap; the mouse wheel and the keys stop at the ends of the range.
void ZThumbWheel::setWrapsAround(bool bWraps)
{
    d->wrapsAround = bWraps;
}

bool ZThumbWheel::limitedDrag() const
{
    return d->limitedDrag;
}

void ZThumbWheel::setLimitedDrag(bool bLimited)
{
    d->limitedDrag = bLimited;
}

QSize ZThumbWheel::sizeHint() const
{
    return orientation() == Qt::Horizontal ? QSize(130, 20) : QSize(20, 130);
}

void ZThumbWheel::mousePressEvent(QMouseEvent *pEvent)
{
    if (pEvent->button() != Qt::LeftButton)
        return;
    d->dragging = true;
    d->lastDragValue = d->valueFromPosition(pEvent->pos());
}

void ZThumbWheel::mouseMoveEvent(QMouseEvent *pEvent)
{
    // Without tracking, the record from the press stays untouched, and the release applies the
    // whole drag in one step.
    if (d->dragging && hasTracking())
        d->dragTo(pEvent->pos());
}

void ZThumbWheel::mouseReleaseEvent(QMouseEvent *pEvent)
{
    if (!d->dragging)
        return;
    d->dragging = false;
    d->dragTo(pEvent->pos());
}

void ZThumbWheel::wheelEvent(QWheelEvent *pEvent)
{
    constexpr int deltaPerStep = -600;
    const qint64 step = pEvent->modifiers().testFlag(Qt::ControlModifier) ? singleStep() : pageStep();
    // With a page step of 10, a notch of 120 gives 10 * 120 / -600 = -2, so turning away from the
    // user lowers the value. The 64-bit product cannot overflow and is bounded before it becomes
    // an int.
    setValue(int(qBound<qint64>(minimum(), value() + step * singleAxisDelta(pEvent) / deltaPerStep, maximum())));
    pEvent->accept();
}

void ZThumbWheel::keyPressEvent(QKeyEvent *pEvent)
{
    const int key = pEvent->key();
    switch (key) {
    case Qt::Key_Home:
        setValue(minimum());
        break;
    case Qt::Key_End:
        setValue(maximum());
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (orientation() == Qt::Horizontal)
            triggerAction(key == Qt::Key_Left ? SliderSingleStepSub : SliderSingleStepAdd);
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (orientation() == Qt::Vertical)
            triggerAction(key == Qt::Key_Up ? SliderSingleStepSub : SliderSingleStepAdd);
        break;
    case Qt::Key_PageUp:
        triggerAction(SliderPageStepSub);
        break;
    case Qt::Key_PageDown:
        triggerAction(SliderPageStepAdd);
        break;
    default:
        // Leaves other keys to the parent widget, whereas arrows across the orientation are
        // consumed without effect.
        pEvent->ignore();
    }
}

void ZThumbWheel::paintEvent(QPaintEvent *)
{
    const Cylinder cylinder(this);
    // The stored snapshot starts with an invalid size, so the first paint builds the pixmap. A new
    // value alone reuses it.
    if (!(cylinder == d->backgroundCylinder))
        d->generateBackground(cylinder);

    QPainter painter(this);
    painter.drawPixmap(0, 0, d->background);
    if (cylinder.contents.isEmpty())
        return;
    d->drawCogs(painter, cylinder);
    qDrawShadePanel(&painter, cylinder.contents, palette(), false, 1);
}
