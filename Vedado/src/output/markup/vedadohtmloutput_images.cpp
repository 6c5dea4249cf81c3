#include "vedadohtmloutput.h"

#include "vedadobarcodeitem.h"
#include "vedadoimageitem.h"
#include "vedadomarkup_p.h"
#include "vedadopicture_p.h"
#include "vedadoraster_p.h"

#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>

#include <algorithm>

namespace {

/// The drawing at the top left of a transparent picture, as it lies in its item on a page.
QPixmap svgPixmap(const QByteArray &svg, const QSize &size, Qt::AspectRatioMode mode)
{
    // Qt's reader would read the pictures that the drawing names by their names, after the check; a drawing that the
    // check refuses is not drawn, as on a page.
    QSvgRenderer renderer(checkedDrawing(svg).value_or(QByteArray()));
    if (!renderer.isValid() || size.isEmpty())
        return {};
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(), QSizeF(renderer.defaultSize()).scaled(size, mode)));
    return pixmap;
}

} // namespace

void VedadoHtmlOutput::writeImage(VedadoImageItem *item)
{
    const QSize size = roundedSize(item->paintRect().size());
    const bool isDrawing = item->imageFormat() == VedadoImageItem::Svg;
    const QPixmap pixmap =
        isDrawing ? svgPixmap(item->svgData(), affordableRaster(size, EmbeddedPicturePixels), item->aspectRatioMode())
                  : item->image();
    *contentStream() << imageToHtml(pixmap, size, m_imageMode);
}

void VedadoHtmlOutput::writeBarcode(VedadoBarcodeItem *item)
{
    const QSize size = roundedSize(item->paintRect().size());
    const QSize raster = affordableRaster(size, EmbeddedPicturePixels);
    *contentStream() << imageToHtml(item->toPixmap(raster), raster == size ? QSize() : size, m_imageMode);
}

QByteArray VedadoHtmlOutput::imageToHtml(const QPixmap &pixmap, const QSize &size, ImageMode mode)
{
    // A record without a picture is no error, and must not show as a broken one.
    if (pixmap.isNull())
        return {};

    QByteArray html = "<img ";
    if (size.isValid()) {
        html +=
            "width=\"" + QByteArray::number(size.width()) + "\" height=\"" + QByteArray::number(size.height()) + "\" ";
    }
    html += "src=\"";
    const QByteArray png = toPng(pixmap.toImage());
    if (mode == InlineImage)
        html += "data:image/png;base64," + png.toBase64();
    else
        html += VedadoMarkup::attribute(VedadoMarkup::urlPath(writeImageFile(png))).toUtf8();
    return html += "\"/>";
}

QByteArray VedadoHtmlOutput::toPng(const QImage &image)
{
    const uint *knownKey = m_imageHashes.object(image.cacheKey());
    const uint key = knownKey ? *knownKey : qHashBits(image.constBits(), static_cast<size_t>(image.sizeInBytes()));
    if (!knownKey)
        m_imageHashes.insert(image.cacheKey(), new uint(key));
    if (const EncodedImage *known = m_encodedImages.object(key); known && known->image == image)
        return known->png;

    QBuffer png;
    image.save(&png, "PNG");
    const qsizetype bytes = std::min<qsizetype>(image.sizeInBytes() + png.size(), m_encodedImages.maxCost());
    m_encodedImages.insert(key, new EncodedImage{image, png.data()}, static_cast<int>(bytes));
    return png.data();
}

/// Returns the file's path from the document's folder.
QString VedadoHtmlOutput::writeImageFile(const QByteArray &png)
{
    const QString path = fileName() + QStringLiteral("_files/image%1.png").arg(++fileCounter(), 4, 10, QChar(u'0'));
    QSaveFile file(path);
    const bool opened = QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly);
    if (!opened || file.write(png) != png.size() || !file.flush() || !file.commit())
        setWriteError(path);
    return path.section(u'/', -2);
}
