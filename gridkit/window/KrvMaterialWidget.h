#pragma once

#include <QBrush>
#include <QImage>
#include <QWidget>

namespace Korvan {

/// A widget whose background is frosted glass: a tint and a faint noise over a blurred copy of what lies behind it.
/// Its children are painted as usual.
///
/// The blur is made in the window's backing store. There is none under Qt's high-DPI scaling or in a picture taken
/// with QWidget::grab(): the tint then lies over a sharp background.
class MaterialWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(BlendType blend READ blendType WRITE setBlendType)
    Q_PROPERTY(QColor tintColor READ tintColor WRITE setTintColor)
    Q_PROPERTY(double tintOpacity READ tintOpacity WRITE setTintOpacity)
    Q_PROPERTY(double noiseOpacity READ noiseOpacity WRITE setNoiseOpacity)

public:
    enum BlendType {
        DisabledBlend = 0,  ///< Nothing is painted.
        InAppBlend = 1,     ///< Over the window's own content.
        BackgroundBlend = 2 ///< Over the desktop, where the window's WindowTitleBar asks for blur behind it.
    };
    Q_ENUM(BlendType)

    explicit MaterialWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    BlendType blendType() const { return m_blendType; }
    void setBlendType(BlendType type);

    QColor tintColor() const;
    /// Also becomes the palette's colour for the background role. Qt::transparent goes back to following the palette.
    void setTintColor(const QColor &color);
    double tintOpacity() const { return m_tintOpacity; }
    void setTintOpacity(double opacity);
    double noiseOpacity() const { return m_noiseOpacity; }
    void setNoiseOpacity(double opacity);

    /// A tile of the tint and the noise.
    QBrush createAcrylicBrush() const;
    /// An empty `region` stands for the whole widget. The clip stays on the painter.
    void paintBackground(QPainter *painter, const QRegion &region);

    /// Copies `region` of what the window's backing store holds under the widget into a buffer of the widget's size.
    /// `changed` tells whether the buffer held anything else there.
    QImage &grabBackstageToBuffer(const QRegion &region, bool &changed);
    /// Copies `region` of `image` into the window's backing store under the widget.
    void setBackstageToWindow(const QImage &image, const QRegion &region);
    /// The part of the widget that its ancestors do not cut off.
    QRect clipRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void updateAcrylicBrush();

    BlendType m_blendType = DisabledBlend;
    QColor m_tintColor = Qt::transparent;
    double m_tintOpacity = 0.7;
    double m_noiseOpacity = 0.04;
    QBrush m_acrylicBrush;
    QImage m_buffer;
};

/// Copies `source` into `target` at `pos` and tells whether that changed anything. Both must have the same format,
/// QImage::Format_ARGB32 or QImage::Format_ARGB32_Premultiplied.
bool krv_image_copy(QImage &target, const QPoint &pos, const QImage &source);

} // namespace Korvan
