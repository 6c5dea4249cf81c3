#include "KrvCommonStylePrivate.h"

#include "KrvPaintHelpers.h"
#include "KrvPictureReader_p.h"
#include "KrvStyleHelper.h"
#include "KrvStyleSupport_p.h"

#include <QPixmapCache>
#include <qdrawutil.h>

namespace Korvan {

using namespace StyleSupport;

namespace {

const QLatin1String ImageFolder(":/res/Base/");
const QLatin1String Image_NameGroupOption("group_option");
const QLatin1String Image_NameRibbonButtonPopupMenu("qaccess_button");
const QLatin1String Image_NameShadedArrowDown("indicator_shadedarrowdown");
const QLatin1String Image_NameShadedArrowUp("indicator_shadedarrowup");

constexpr QRgb DisabledGlyph = 0x5A5A5A;
constexpr QRgb DisabledGlyphOnDark = 0x9A9A9A;
constexpr QRgb GlyphOnDark = 0xFFFFFF;

QPixmap recolored(const QPixmap &glyph, const QColor &color)
{
    return KrvPrivate::krv_ColorizedImage(glyph, Qt::black, color);
}

QString sizeKey(const QSize &size)
{
    return QLatin1Char('@') + QString::number(size.width()) + QLatin1Char('*') + QString::number(size.height());
}

/// Loads one strip of a widget image and stretches it to \a size, or leaves it as large as it is for a null size.
QPixmap loadWidgetImage(const QString &path, const QSize &size, int index, int count, const QMargins &margins,
                        const QColor &colorKey)
{
    // The configuration names the file: a pipe or a device there would be waited for or read without end, so the
    // picture is read only from the regular file that was opened.
    QImage image = krv_read_picture_file(path);
    const QRect strip = CommonStylePrivate::sourceRectImage(image.rect(), index, count);
    if (strip.isEmpty())
        return {};

    image = image.copy(strip).convertToFormat(QImage::Format_ARGB32);
    if (colorKey.isValid()) {
        auto *pixels = reinterpret_cast<QRgb *>(image.bits());
        std::replace(pixels, pixels + image.width() * image.height(), colorKey.rgb(), qRgba(0, 0, 0, 0));
    }
    const QSize target = size.isNull() ? image.size() : size;
    return CommonStylePrivate::scale(target.width(), target.height(), QPixmap::fromImage(image), margins);
}

template <typename Load>
QPixmap cached(const QString &key, Load load)
{
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = load();
        if (!pixmap.isNull())
            QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

bool drawWhole(QPainter *painter, const QRect &rect, const QPixmap &pixmap)
{
    if (pixmap.isNull())
        return false;
    painter->drawPixmap(QRectF(rect), pixmap, QRectF());
    return true;
}

} // namespace

void CommonStylePrivate::loadBuiltInImages()
{
    const std::pair<QString, QLatin1String> glyphs[] = {{Image_GroupOption, Image_NameGroupOption},
                                                        {Image_RibbonButtonPopupMenu, Image_NameRibbonButtonPopupMenu},
                                                        {Image_ShadedArrowDown, Image_NameShadedArrowDown},
                                                        {Image_ShadedArrowUp, Image_NameShadedArrowUp}};
    for (const auto &[key, name] : glyphs) {
        const QPixmap glyph = loadIcon(name, nullptr);
        m_images[Black].insert(key, glyph);
        m_images[Gray].insert(key, recolored(glyph, DisabledGlyph));
    }

    // This one also stands on dark title bars.
    const QPixmap popupMenu = m_images[Black].value(Image_RibbonButtonPopupMenu);
    m_images[White].insert(Image_RibbonButtonPopupMenu, recolored(popupMenu, GlyphOnDark));
    m_images[LtGray].insert(Image_RibbonButtonPopupMenu, recolored(popupMenu, DisabledGlyphOnDark));
}

QPixmap CommonStylePrivate::loadIcon(const QString &name, const QWidget *widget)
{
    return QPixmap(ImageFolder + name + QLatin1Char('-') + StyleConfig::imageSizeSuffix(widget));
}

QPixmap CommonStylePrivate::loadIcon(const QString &name, const QColor &color, const QWidget *widget) const
{
    const QString file = m_styleConfig.standardPixmapName(name, widget);
    return file.isEmpty() ? QPixmap() : recolored(QPixmap(ImageFolder + file), color);
}

void CommonStylePrivate::updateStandardPixmap(const QString &name, const QWidget *widget) const
{
    // A missing image is stored too, so that it is not looked for on every paint.
    for (int state = 0; state < ImageStateCount; ++state) {
        if (m_imageColors[state].isValid() && !m_images[state].contains(name))
            m_images[state].insert(name, loadIcon(name, m_imageColors[state], widget));
    }
}

QPixmap CommonStylePrivate::standardPixmap(const QString &name, ImageState state, const QWidget *widget) const
{
    updateStandardPixmap(name, widget);
    return uint(state) < ImageStateCount ? m_images[state].value(name) : QPixmap();
}

QPixmap CommonStylePrivate::preparePixmap(const QIcon &icon, const QSize &size, QIcon::Mode mode, QIcon::State state,
                                          const QWidget *widget)
{
    const QPixmap pixmap = icon.pixmap(KrvPrivate::krv_getWindow(widget), size, mode, state);
    const QSize logical = pixmap.size() / (widget ? widget->devicePixelRatioF() : pixmap.devicePixelRatio());
    if (pixmap.isNull() || logical.width() * logical.height() >= size.width() * size.height())
        return pixmap;
    // A scaled pixmap keeps its pixel ratio.
    return pixmap.scaled(size * pixmap.devicePixelRatio(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QPixmap CommonStylePrivate::scale(int width, int height, const QPixmap &pixmap, const QMargins &margins)
{
    if (width <= 0 || height <= 0)
        return {};
    QPixmap result(width, height);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    qDrawBorderPixmap(&painter, result.rect(), margins, pixmap, pixmap.rect(), margins);
    painter.end();
    return result;
}

QPixmap CommonStylePrivate::getCachedPixmap(const QString &className, const QString &id, const QSize &size,
                                            const QMargins &margins, const QColor &color) const
{
    return cached(className + id + sizeKey(size),
                  [&] { return loadWidgetImage(widgetPixmapName(className, id), size, 0, 1, margins, color); });
}

QPixmap CommonStylePrivate::getCachedPixmap(const QString &className, const QString &id, const QSize &size, int index,
                                            int count, const QMargins &margins, const QColor &color) const
{
    const QString strip = QLatin1Char('@') + QString::number(index) + QString::number(count);
    return cached(className + id + strip + sizeKey(size), [&] {
        return loadWidgetImage(widgetPixmapName(className, id), size.isValid() ? size : QSize(0, 0), index, count,
                               margins, color);
    });
}

bool CommonStylePrivate::drawWidgetPixmap(const QString &className, const QString &id, const QRect &rect,
                                          QPainter *painter, const QMargins &margins, const QColor &color) const
{
    return drawWhole(painter, rect, getCachedPixmap(className, id, rect.size(), margins, color));
}

bool CommonStylePrivate::drawWidgetPixmap(const QString &className, const QString &id, const QRect &rect,
                                          QPainter *painter, int index, int count, const QMargins &margins,
                                          const QColor &color) const
{
    return drawWhole(painter, rect, getCachedPixmap(className, id, rect.size(), index, count, margins, color));
}

QRect CommonStylePrivate::sourceRectImage(const QRect &rect, int index, int count)
{
    if (count < 1)
        return {};
    const int height = rect.height() / count;
    return {0, index * height, rect.width(), height};
}

} // namespace Korvan
