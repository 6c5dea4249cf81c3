#pragma once

#include <QWidget>

class QRubberBand;

/// A ruler with a numbered tick every 96 pixels, which can mark the extent of a rectangle.
class ZCWidgetRegla : public QWidget
{
    Q_OBJECT
public:
    explicit ZCWidgetRegla(Qt::Orientation orientation, QWidget *pParent = nullptr);

    /// Marks the stretch of the ruler that a rectangle covers.
    void MarcaRect(const QRect &rect);
    /// Paints the scale with the painter's pen and font.
    void DibujaRegla(QPainter &painter) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *pEvent) override;

private:
    bool isHorizontal() const { return m_orientation == Qt::Horizontal; }
    void drawLabel(QPainter &painter, int position, const QString &label) const;

    Qt::Orientation m_orientation;
    QRubberBand *m_marker = nullptr;
};
