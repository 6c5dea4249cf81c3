#pragma once

#include <QWidget>

class QSvgRenderer;
class ZCSvgPixmapCache;

/// A dial made of four SVG documents, from the bottom up: background, needle shadow, needle and overlay.
class ZCSvgDialGauge : public QWidget
{
    Q_OBJECT
public:
    explicit ZCSvgDialGauge(QWidget *pParent = nullptr);

    void SetSvg(const QByteArray &background, const QByteArray &needleShadow, const QByteArray &needle,
                const QByteArray &overlay);

    /// The value is kept within the range. With an empty range the needle stays at the start angle.
    void setValor(int nValor);
    void setMinimo(int nMinimo);
    void setMaximo(int nMaximo);

    /// The needle's pivot, in fractions of its image. Like the angles, it shows at the next repaint.
    void setOrigen(double dX, double dY);
    /// How far the needle's image is turned at the minimum and at the maximum, in degrees clockwise.
    void setAnguloInicio(double dAngulo) { m_dAnguloInicio = dAngulo; }
    void setAnguloFin(double dAngulo) { m_dAnguloFin = dAngulo; }

    void setShowOverlay(bool bShow);

    /// The document's proportions at the largest size that fits the widget.
    QRectF availableRect(ZCSvgPixmapCache *pCache) const;
    QRectF availableRect(QSvgRenderer *pRenderer) const;

    QSize sizeHint() const override { return {400, 400}; }
    QSize minimumSizeHint() const override { return {100, 100}; }

protected:
    void paintEvent(QPaintEvent *pEvent) override;

private:
    QRectF fitted(const QSize &documentSize) const;
    double needleAngle() const;
    void drawNeedle(QPainter &painter);

    ZCSvgPixmapCache *m_pBackground;
    ZCSvgPixmapCache *m_pNeedleShadow;
    QSvgRenderer *m_pNeedle;
    ZCSvgPixmapCache *m_pOverlay;

    int m_nMinimo = 0;
    int m_nMaximo = 100;
    int m_nValor = 0;
    double m_dAnguloInicio = 0;
    double m_dAnguloFin = 100;
    QPointF m_ptOrigen = {0.5, 0.5};
    bool m_bShowOverlay = true;
};
