#include "KrvEffects.h"

#include "KrvGraphicPrimitive.h"

#include <QPainter>
#include <QPointer>
#include <QTimerEvent>
#include <QVarLengthArray>
#include <QWidget>

#include <utility>

namespace Korvan {
namespace {

constexpr int TickInterval = 15;

} // namespace

void EffectAbstract::startEffect(int msecs)
{
    m_duration = msecs;
    m_clock.start();
    m_active = true;
}

double EffectAbstract::nextFactor()
{
    if (m_duration > 0) {
        const qint64 elapsed = m_clock.elapsed();
        if (elapsed <= m_duration)
            return static_cast<double>(elapsed) / m_duration;
    }
    m_active = false;
    return 1.0;
}

void SmoothEffect::startEffect(int msecs)
{
    EffectAbstract::startEffect(msecs);
    setPaintBuffer(QImage());
}

void SmoothEffect::execute()
{
    if (scheduler() && primitive())
        scheduler()->m_dirty |= QRect(primitive()->mapToSite(QPoint()), primitive()->rect().size());
}

QImage *SmoothEffect::paintBuffer()
{
    if (m_buffer.size() != m_bufferSize) {
        m_buffer = QImage(m_bufferSize, QImage::Format_ARGB32_Premultiplied);
        m_buffer.fill(Qt::transparent);
    }
    return &m_buffer;
}

void SmoothEffect::setPaintBuffer(const QImage &image)
{
    m_buffer = image;
    m_bufferSize = image.size();
}

void SmoothEffect::paintTo(QPainter *painter)
{
    drawBuffer(painter, painter->opacity() * (1.0 - nextFactor()));
}

void SmoothEffect::paintToCurrent(QPainter *painter, double &factor)
{
    factor = nextFactor();
    drawBuffer(painter, factor);
}

void SmoothEffect::drawBuffer(QPainter *painter, double opacity)
{
    if (m_bufferSize.isEmpty())
        return;
    const double previous = painter->opacity();
    painter->setOpacity(opacity);
    painter->drawImage(QRect(QPoint(), m_bufferSize), *paintBuffer());
    painter->setOpacity(previous);
}

void TimeoutEffect::execute()
{
    if (nextFactor() < 1.0 || !primitive())
        return;
    // At exactly the duration the effect is still active. The handler may start it again, or delete it.
    deactivate();
    primitive()->timeoutEvent();
}

Effects::Effects(QWidget *widget) : m_widget(widget) {}

Effects::~Effects()
{
    qDeleteAll(std::exchange(m_smoothEffects, {}));
    qDeleteAll(std::exchange(m_timeoutEffects, {}));
}

void Effects::run(SmoothEffect *effect)
{
    add(m_smoothEffects, effect);
}

void Effects::run(TimeoutEffect *effect)
{
    add(m_timeoutEffects, effect);
}

void Effects::stop(SmoothEffect *effect)
{
    remove(m_smoothEffects, effect);
}

void Effects::stop(TimeoutEffect *effect)
{
    remove(m_timeoutEffects, effect);
}

void Effects::add(Table &table, EffectAbstract *effect)
{
    effect->m_scheduler = this;
    effect->m_active = true;
    const EffectAbstract *replaced = std::exchange(table[effect->primitive()], effect);
    if (replaced != effect)
        delete replaced;
    if (!m_timer.isActive())
        m_timer.start(TickInterval, this);
}

void Effects::remove(Table &table, EffectAbstract *effect)
{
    if (!effect)
        return;
    if (table.value(effect->primitive()) == effect)
        table.remove(effect->primitive());
    delete effect;
    if (m_smoothEffects.isEmpty() && m_timeoutEffects.isEmpty())
        m_timer.stop();
}

void Effects::stopAnyEffects(GraphicPrimitive *primitive)
{
    remove(m_smoothEffects, m_smoothEffects.value(primitive));
    remove(m_timeoutEffects, m_timeoutEffects.value(primitive));
}

SmoothEffect *Effects::findEffect(GraphicPrimitive *primitive) const
{
    return static_cast<SmoothEffect *>(m_smoothEffects.value(primitive));
}

void Effects::timeout(GraphicPrimitive *primitive, int msecs)
{
    if (!m_timeoutEffects.contains(primitive))
        run(new TimeoutEffect(primitive));
    m_timeoutEffects.value(primitive)->startEffect(msecs);
}

bool Effects::event(QEvent *event)
{
    if (event->type() != QEvent::Timer || static_cast<QTimerEvent *>(event)->timerId() != m_timer.timerId())
        return QObject::event(event);

    const QPointer<Effects> alive = this;
    m_dirty = QRect();
    update(false);
    if (alive)
        update(true);
    if (alive && m_widget && !m_dirty.isEmpty())
        m_widget->update(m_dirty);
    event->accept();
    return true;
}

void Effects::update(bool smooth)
{
    // A timeout handler may start and stop effects, delete primitives or delete the control, so each effect is looked
    // up when its turn comes, and again afterwards.
    const QPointer<Effects> alive = this;
    Table &table = smooth ? m_smoothEffects : m_timeoutEffects;
    const QVarLengthArray<GraphicPrimitive *> primitives(table.keyBegin(), table.keyEnd());
    for (GraphicPrimitive *primitive : primitives) {
        EffectAbstract *effect = table.value(primitive);
        if (effect && primitive) {
            if (!primitive->visibleOnScreen())
                effect->m_active = false;
            else if (smooth || effect->isActive())
                effect->execute();
            if (!alive)
                return;
            effect = table.value(primitive);
        }
        if (effect && !effect->isActive())
            remove(table, effect);
    }
}

} // namespace Korvan
