#pragma once

#include <QImage>
#include <QPointer>
#include <QTime>
#include <QWidget>

class QStyleOption;

namespace Korvan {

/// One running animation of one widget, owned and driven by the style.
/// It lets go of the widget when the widget is hidden.
class KorvanAnimation : public QObject
{
public:
    KorvanAnimation() = default;
    ~KorvanAnimation() override;

    QWidget *widget() const { return m_widget; }
    void setWidget(QWidget *widget);

    bool isRunning() const { return m_running; }
    void setStartTime(const QTime &time) { m_startTime = time; }
    void setDuration(int milliseconds) { m_duration = milliseconds; }
    /// The two images have the same size and format.
    void setImages(const QImage &start, const QImage &end);

    /// Paints the current frame into the option's rectangle.
    virtual void paint(QPainter *, const QStyleOption *) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

    /// Draws the start image at \a alpha 0, the end image at 1 and a mixture in between.
    void drawBlendedImage(QPainter *painter, const QRect &rect, qreal alpha);

    QTime m_startTime;
    int m_duration = 0;
    bool m_running = false;

private:
    QPointer<QWidget> m_widget;
    QImage m_startImage;
    QImage m_endImage;
    QImage m_blendImage;
};

/// A cross-fade from an element's old state to its new one.
class KorvanTransition : public KorvanAnimation
{
public:
    KorvanTransition() { m_running = true; }

    void paint(QPainter *painter, const QStyleOption *option) override;
};

} // namespace Korvan
