#include "KrvMaterialWidget.h"

#include "KrvMaterialWidgetEffect_p.h"
#include "KrvPlatform.h"
#include "KrvWindowTitleBar_p.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>

#include <cstring>

namespace Korvan {
namespace {

constexpr int tileSide = 64;
constexpr QImage::Format bufferFormat = QImage::Format_ARGB32_Premultiplied;

const QImage &noiseImage()
{
    static const QImage noise(QStringLiteral(":/res/acrylic_noise.png"));
    return noise;
}

QImage *backingImage(const QWidget *widget)
{
    QBackingStore *store = widget->backingStore();
    QPaintDevice *device = store ? store->paintDevice() : nullptr;
    return device && device->devType() == QInternal::Image ? static_cast<QImage *>(device) : nullptr;
}

/// For images of one format, with whole bytes to a pixel. No painter: the target may have one open already.
bool copyChangedRows(QImage &target, const QPoint &pos, const QImage &source)
{
    const QRect area = source.rect().translated(pos) & target.rect();
    const size_t pixelSize = source.depth() / 8;
    const size_t length = area.width() * pixelSize;
    bool changed = false;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const uchar *from = source.constScanLine(y - pos.y()) + (area.left() - pos.x()) * pixelSize;
        const size_t offset = area.left() * pixelSize;
        if (std::memcmp(target.constScanLine(y) + offset, from, length) == 0)
            continue;
        std::memcpy(target.scanLine(y) + offset, from, length);
        changed = true;
    }
    return changed;
}

} // namespace

bool krv_image_copy(QImage &target, const QPoint &pos, const QImage &source)
{
    const QImage::Format format = source.format();
    return format == target.format() && (format == QImage::Format_ARGB32 || format == bufferFormat)
           && copyChangedRows(target, pos, source);
}

MaterialWidget::MaterialWidget(QWidget *parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    krv_initializeDrawingResources();
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    if (krv_isDPIScalingActive())
        qWarning("Warning: Korvan::MaterialWidget does not support Qt::AA_EnableHighDpiScaling.");
    else
        setGraphicsEffect(new MaterialWidgetEffect(this));

    setAutoFillBackground(false);
    setAttribute(Qt::WA_NoSystemBackground);
    setBackgroundRole(QPalette::Base);
    setBlendType(InAppBlend);
    updateAcrylicBrush();
}

void MaterialWidget::setBlendType(BlendType type)
{
    if (type == m_blendType)
        return;
    m_blendType = type;
    setAttribute(Qt::WA_OpaquePaintEvent, type == BackgroundBlend);
    if (QGraphicsEffect *effect = graphicsEffect())
        effect->setEnabled(type == InAppBlend);
    update();
}

QColor MaterialWidget::tintColor() const
{
    return m_tintColor == Qt::transparent ? palette().color(backgroundRole()) : m_tintColor;
}

void MaterialWidget::setTintColor(const QColor &color)
{
    m_tintColor = color;
    QPalette colors = palette();
    if (color == Qt::transparent)
        colors.resolve(colors.resolve() & ~(1U << backgroundRole()));
    else
        colors.setColor(backgroundRole(), color);
    setPalette(colors);
    updateAcrylicBrush();
}

void MaterialWidget::setTintOpacity(double opacity)
{
    if (opacity == m_tintOpacity)
        return;
    m_tintOpacity = opacity;
    updateAcrylicBrush();
}

void MaterialWidget::setNoiseOpacity(double opacity)
{
    if (opacity == m_noiseOpacity)
        return;
    m_noiseOpacity = opacity;
    updateAcrylicBrush();
}

void MaterialWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange)
        updateAcrylicBrush();
    QWidget::changeEvent(event);
}

void MaterialWidget::updateAcrylicBrush()
{
    m_acrylicBrush = createAcrylicBrush();
    update();
}

QBrush MaterialWidget::createAcrylicBrush() const
{
    QImage tile(tileSide, tileSide, bufferFormat);
    tile.fill(Qt::transparent);
    QPainter painter(&tile);
    painter.setOpacity(m_tintOpacity);
    painter.fillRect(tile.rect(), tintColor());
    painter.setOpacity(m_noiseOpacity);
    painter.fillRect(tile.rect(), QBrush(noiseImage()));
    painter.end();
    return {tile};
}

void MaterialWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // Nothing is painted beneath an opaque widget, and the tile would let its own earlier pictures show through.
    if (m_blendType == BackgroundBlend && !window()->testAttribute(Qt::WA_TranslucentBackground))
        painter.fillRect(event->rect(), window()->palette().window());
    paintBackground(&painter, event->region());
}

void MaterialWidget::paintBackground(QPainter *painter, const QRegion &region)
{
    painter->setClipRegion(region.isEmpty() ? QRegion(rect()) : region);
    if (m_blendType == DisabledBlend)
        return;
    if (m_blendType == BackgroundBlend) {
        if (WindowTitleBarPrivate *frame = WindowTitleBarPrivate::find(window()))
            frame->paintMaterialBehindWindow(painter, this);
    }
    painter->save();
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->setOpacity(1);
    painter->fillRect(rect(), m_acrylicBrush);
    painter->restore();
}

QImage &MaterialWidget::grabBackstageToBuffer(const QRegion &region, bool &changed)
{
    changed = false;
    if (m_buffer.size() != size()) {
        m_buffer = QImage(size(), bufferFormat);
        m_buffer.fill(Qt::transparent);
    }
    if (const QImage *backing = backingImage(this)) {
        const QPoint offset = mapTo(window(), QPoint());
        for (const QRect &part : region) {
            const QImage pixels = backing->copy(part.translated(offset)).convertToFormat(bufferFormat);
            changed |= krv_image_copy(m_buffer, part.topLeft(), pixels);
        }
    }
    return m_buffer;
}

void MaterialWidget::setBackstageToWindow(const QImage &image, const QRegion &region)
{
    QImage *backing = backingImage(this);
    if (!backing)
        return;
    const QPoint offset = mapTo(window(), QPoint());
    // Part by part even when the parts span the widget: between them may lie a sibling that is not painted again.
    for (const QRect &part : region) {
        const QImage pixels = part == image.rect() ? image : image.copy(part);
        copyChangedRows(*backing, offset + part.topLeft(), pixels.convertToFormat(backing->format()));
    }
}

QRect MaterialWidget::clipRect() const
{
    return QWidget::inputMethodQuery(Qt::ImInputItemClipRectangle).toRect();
}

} // namespace Korvan
