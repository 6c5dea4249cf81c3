/*
 * Cross-fades an element between two looks when its widget is hovered, pressed or checked. A paint
 * call enters paintAnimation(), where updateTransition() compares the state with the one
 * remembered on the widget, renders the old and the new look into images and starts a transition.
 * The timer then asks for repaints, and each of them comes back to paintAnimation() for the next
 * frame. The snapshots use the same drawing path, so a busy mark on the widget keeps them from
 * starting transitions themselves.
 */
#include "KrvCommonStylePrivate.h"

#include "KrvStyleAnimation.h"
#include "KrvStyleSupport_p.h"

namespace Korvan {

namespace {

// In milliseconds, which gives about 22 frames a second.
constexpr int TimerInterval = 45;
constexpr int FadeOutDuration = 300;

// The last state and rectangles are kept on the widget as dynamic properties, so they vanish with
// it and the style needs no table to tidy.
constexpr char StateProperty[] = "_q_stylestate";
constexpr char WidgetRectProperty[] = "_q_stylerect";
constexpr char ElementRectProperty[] = "_krv_elementRect";
/// True while the style takes its snapshots, whose drawing must not start animations of its own.
constexpr char BusyProperty[] = "_krv_isDetermined";

// A property that was never set yields an invalid QVariant, which later converts to state 0 or a
// null rectangle.
QVariant exchangeProperty(QObject *object, const char *name, const QVariant &value)
{
    const QVariant previous = object->property(name);
    object->setProperty(name, value);
    return previous;
}

template <typename Paint>
QImage snapshot(const QSize &size, qreal pixelRatio, Paint paint)
{
    // The size is in logical units: 20 x 20 at a ratio of 1.5 gives 30 x 30 pixels, while the
    // painter still works in 20 x 20.
    QImage image(size * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    // A new QImage has undefined pixels, which would show wherever the element does not paint.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(&painter);
    painter.end();
    return image;
}

void drawElement(const QStyle *style, CommonStylePrivate::TypePaint type, uint element, const QStyleOption *option,
                 QPainter *painter, const QWidget *widget)
{
    if (type == CommonStylePrivate::PaintPrimitive)
        style->drawPrimitive(QStyle::PrimitiveElement(element), option, painter, widget);
    else if (type == CommonStylePrivate::PaintControl)
        style->drawControl(QStyle::ControlElement(element), option, painter, widget);
    else if (const auto *complex = qstyleoption_cast<const QStyleOptionComplex *>(option))
        style->drawComplexControl(QStyle::ComplexControl(element), complex, painter, widget);
}

template <typename List>
auto findAnimation(List &animations, const QWidget *widget)
{
    return std::find_if(animations.begin(), animations.end(),
                        [widget](const auto &animation) { return animation->widget() == widget; });
}

} // namespace

void CommonStylePrivate::startAnimation(KorvanAnimation *animation)
{
    // Has to come before the insertion. Afterwards, a widget without an older animation would lose
    // the new one.
    stopAnimation(animation->widget());
    m_animations.emplace_back(animation);
    if (!m_animationTimer.isActive())
        m_animationTimer.start(TimerInterval, q);
}

void CommonStylePrivate::stopAnimation(const QWidget *widget)
{
    if (const auto found = findAnimation(m_animations, widget); found != m_animations.end())
        m_animations.erase(found);
}

KorvanAnimation *CommonStylePrivate::widgetAnimation(const QWidget *widget) const
{
    const auto found = findAnimation(m_animations, widget);
    // Without the test for null, a null argument would match an animation whose widget is gone.
    return widget && found != m_animations.end() ? found->get() : nullptr;
}

void CommonStylePrivate::doTimer()
{
    // Runs backwards so that erasing an entry does not shift those still to be visited.
    for (auto i = m_animations.size(); i-- > 0;) {
        QWidget *widget = m_animations[i]->widget();
        if (widget)
            widget->update();
        // The repaint requested above still happens, so after the last frame the element is drawn
        // plainly in its final state.
        if (!widget || !widget->isEnabled() || !widget->isVisible() || widget->window()->isMinimized()
            || !m_animations[i]->isRunning())
            m_animations.erase(m_animations.begin() + i);
    }
    if (m_animations.empty())
        m_animationTimer.stop();
}

bool CommonStylePrivate::paintAnimation(TypePaint type, uint element, QStyleOption *option, QPainter *painter,
                                        const QWidget *widget, int duration)
{
    if (!m_animationEnabled || !widget || !option)
        return false;

    if (option->version >= 1 && !StyleSupport::isPropertySet(widget, BusyProperty)) {
        auto *animated = const_cast<QWidget *>(widget);
        animated->setProperty(BusyProperty, true);
        updateTransition(type, element, option, painter->device()->devicePixelRatioF(), animated, duration);
        animated->setProperty(BusyProperty, false);
    }

    // Looked up only now, since updateTransition() may have deleted the previous animation.
    KorvanAnimation *animation = widgetAnimation(widget);
    if (animation)
        animation->paint(painter, option);
    return animation != nullptr;
}

void CommonStylePrivate::updateTransition(TypePaint type, uint element, QStyleOption *option, qreal pixelRatio,
                                          QWidget *widget, int duration)
{
    const QStyle::State state = option->state;
    const QRect rect = option->rect;
    const QStyle::State oldState(exchangeProperty(widget, StateProperty, int(state)).toInt());
    const QRect oldWidgetRect = exchangeProperty(widget, WidgetRectProperty, widget->rect()).toRect();
    const QRect oldRect = exchangeProperty(widget, ElementRectProperty, rect).toRect();
    const QStyle::State changed = oldState ^ state;

    // A list or a menu draws many check boxes. That one differs from the last is no change of state.
    if (oldRect.isValid() && oldRect != rect) {
        // With boxes at y 0 and y 20 in one list, the second call ends here. The repaint replaces
        // frames already shown for the other box.
        if (widgetAnimation(widget))
            widget->update();
        stopAnimation(widget);
        return;
    }
    if (oldWidgetRect != widget->rect() || changed & (QStyle::State_Enabled | QStyle::State_Active))
        stopAnimation(widget);
    if (rect.isEmpty() || !(changed & (QStyle::State_Sunken | QStyle::State_On | QStyle::State_MouseOver)))
        return;

    const auto draw = [&](QPainter *painter) { drawElement(q, type, element, option, painter, widget); };
    // The images start at the origin, so an element left at its place in the widget would fall
    // outside them.
    option->rect.moveTo(0, 0);
    option->state = oldState;
    // While the widget has an animation, drawing the element gives that animation's current frame.
    const QImage start = snapshot(rect.size(), pixelRatio, draw);
    // Must stand between the snapshots, or the second would also show the old animation's frame
    // instead of the new state.
    stopAnimation(widget);
    option->state = state;
    const QImage end = snapshot(rect.size(), pixelRatio, draw);
    option->rect = rect;

    auto *transition = new KorvanTransition;
    transition->setWidget(widget);
    transition->setImages(start, end);
    // Moving the mouse onto a button uses the caller's duration; moving it off leaves neither flag
    // set and uses 300.
    transition->setDuration(state & (QStyle::State_MouseOver | QStyle::State_Sunken) ? duration : FadeOutDuration);
    startAnimation(transition);
    // Set after both snapshots, so the time spent on drawing them does not shorten the fade.
    transition->setStartTime(QTime::currentTime());
}

} // namespace Korvan
