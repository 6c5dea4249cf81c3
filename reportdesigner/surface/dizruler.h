#pragma once

#include <QWidget>

/// A millimetre ruler along a section or along the page, with a long tick and a number every centimetre.
class DIZRuler : public QWidget
{
    Q_OBJECT
public:
    static constexpr int Thickness = 28;

    explicit DIZRuler(Qt::Orientation orientation, QWidget *parent = nullptr);

    /// Where the ruler's 0 lies, in pixels from its start.
    void setRulerMargin(int margin);
    int rulerMargin() const { return m_rulerMargin; }
    /// Shifts the ticks, so that they follow scrolled content.
    void setScaleOffset(int offset, bool repaint);
    int scaleOffset() const { return m_scaleOffset; }
    void setZoomScale(double scale);
    double pixelsPerMillimetre() const { return m_pixelsPerMM; }
    Qt::Orientation orientation() const { return m_orientation; }

public slots:
    void paintMarker(QPoint position);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_rulerMargin = 0;
    int m_scaleOffset = 0;
    Qt::Orientation m_orientation;
    double m_pixelsPerMM;
};
