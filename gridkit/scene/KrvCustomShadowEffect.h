#pragma once

#include <QColor>
#include <QGraphicsEffect>

namespace Korvan {

/// A soft shadow on all sides of its source.
class CustomShadowEffect : public QGraphicsEffect
{
    Q_OBJECT
public:
    explicit CustomShadowEffect(QObject *parent = nullptr);

    /// How much larger than the source the shadow is before it is blurred.
    double distance() const { return m_distance; }
    void setDistance(double distance);
    double blurRadius() const { return m_blurRadius; }
    void setBlurRadius(double radius);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);

    QRectF boundingRectFor(const QRectF &rect) const override;

protected:
    void draw(QPainter *painter) override;

private:
    QImage shadowOf(const QPixmap &source) const;

    double m_distance = 4.0;
    double m_blurRadius = 10.0;
    QColor m_color{0, 0, 0, 80};
};

} // namespace Korvan
