#pragma once

#include <KrvCommonStylePrivate.h>

#include <QPainter>
#include <QWidget>

/// An object that the style takes for one of a host's classes, which it knows by name only.
template <typename Base = QWidget>
class StandIn : public Base
{
public:
    explicit StandIn(const QByteArray &className, QWidget *parent = nullptr)
        : Base(parent), m_className("Korvan::" + className)
    {}

    void *qt_metacast(const char *name) override { return m_className == name ? this : Base::qt_metacast(name); }

private:
    const QByteArray m_className;
};

/// A derived style that lets a test reach its private part.
class OpenStyle : public Korvan::CommonStyle
{
public:
    explicit OpenStyle(Korvan::CommonStylePrivate *part = new Korvan::CommonStylePrivate) : CommonStyle(*part) {}

    using CommonStyle::d;
};

/// What \a paint leaves on a transparent image.
template <typename Paint>
QImage painted(const QSize &size, Paint paint, qreal pixelRatio = 1)
{
    QImage image(size * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(&painter);
    painter.end();
    return image;
}

/// The smallest rectangle around the pixels that are not transparent.
inline QRect inkBounds(const QImage &image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}
