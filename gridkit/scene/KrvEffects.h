#pragma once

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QStyleOptionHeader>

namespace Korvan {

class Effects;
class GraphicPrimitive;

/// How long, in milliseconds, content takes to fade in after fast scrolling.
inline constexpr int KrvGridFastScrollEffectDuration = 300;

/// Something that happens to one primitive over time, driven by the Effects of its control.
class EffectAbstract
{
public:
    explicit EffectAbstract(GraphicPrimitive *primitive) : m_primitive(primitive) {}
    virtual ~EffectAbstract() = default;

    GraphicPrimitive *primitive() const { return m_primitive; }
    int duration() const { return m_duration; }
    bool isActive() const { return m_active; }
    /// Starts the effect, or starts it again.
    virtual void startEffect(int msecs);
    /// The progress, from 0 to 1. Reading it after the duration has passed is what ends the effect.
    double nextFactor();
    /// Called at each tick.
    virtual void execute() = 0;

protected:
    /// Null until the effect is run.
    Effects *scheduler() const { return m_scheduler; }
    void deactivate() { m_active = false; }

private:
    Q_DISABLE_COPY(EffectAbstract)
    friend class Effects;

    Effects *m_scheduler = nullptr;
    GraphicPrimitive *m_primitive;
    int m_duration = 0;
    bool m_active = false;
    QElapsedTimer m_clock;
};

/// Has its primitive repainted at each tick. The primitive reads the progress when it paints, and may keep a picture
/// here to fade out or in.
class SmoothEffect : public EffectAbstract
{
public:
    explicit SmoothEffect(GraphicPrimitive *primitive) : EffectAbstract(primitive) {}

    /// Also drops the picture.
    void startEffect(int msecs) override;
    void execute() override;

    QSize paintBufferSize() const { return m_bufferSize; }
    void setPaintBufferSize(int width, int height) { m_bufferSize = QSize(width, height); }
    /// The picture: a transparent one after a change of size.
    QImage *paintBuffer();
    void setPaintBuffer(const QImage &image);

    /// Draws the picture fading out.
    void paintTo(QPainter *painter);
    /// Draws the picture fading in, whatever the painter's opacity, and tells the progress.
    void paintToCurrent(QPainter *painter, double &factor);

private:
    void drawBuffer(QPainter *painter, double opacity);

    QSize m_bufferSize;
    QImage m_buffer;
};

/// Calls its primitive's timeoutEvent(), once, when the duration has passed.
class TimeoutEffect : public EffectAbstract
{
public:
    explicit TimeoutEffect(GraphicPrimitive *primitive) : EffectAbstract(primitive) {}

    void execute() override;
};

/// How a primitive looked when it was last painted, to fade from.
class EffectSettings
{
public:
    virtual ~EffectSettings() = default;

    const QStyleOptionHeader &styleOption() const { return m_option; }
    void setStyleOption(const QStyleOptionHeader &option) { m_option = option; }
    const QImage &texture() const { return m_texture; }
    void setTexture(const QImage &texture) { m_texture = texture; }
    QSize textureSize() const { return m_texture.size(); }

private:
    QStyleOptionHeader m_option;
    QImage m_texture;
};

/// Runs the effects of one control from one timer: for each primitive at most one smooth effect and one timeout.
/// An effect is deleted when it has ended, and when its primitive is hidden or deleted.
class Effects : public QObject
{
    Q_OBJECT
public:
    explicit Effects(QWidget *widget);
    ~Effects() override;

    /// Owns the effect, and deletes the one of its kind that the primitive had.
    void run(SmoothEffect *effect);
    void run(TimeoutEffect *effect);
    /// Deletes the effect.
    void stop(SmoothEffect *effect);
    void stop(TimeoutEffect *effect);
    void stopAnyEffects(GraphicPrimitive *primitive);
    SmoothEffect *findEffect(GraphicPrimitive *primitive) const;
    /// Calls the primitive's timeoutEvent() after `msecs`. Another call before that starts the countdown anew.
    void timeout(GraphicPrimitive *primitive, int msecs);
    /// Whether there is any effect, and so a running timer.
    bool isRunning() const { return m_timer.isActive(); }

protected:
    bool event(QEvent *event) override;
    /// One tick of the smooth effects or of the timeouts.
    void update(bool smooth);

private:
    friend class SmoothEffect;
    using Table = QHash<GraphicPrimitive *, EffectAbstract *>;

    void add(Table &table, EffectAbstract *effect);
    void remove(Table &table, EffectAbstract *effect);

    QWidget *m_widget;
    Table m_smoothEffects;
    Table m_timeoutEffects;
    QBasicTimer m_timer;
    /// What the smooth effects of the current tick want repainted.
    QRect m_dirty;
};

} // namespace Korvan
