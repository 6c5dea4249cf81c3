#include "KrvPixmapPool_p.h"

#include "KrvDpi.h"
#include "KrvGridScaling.h"

#include <QBitmap>
#include <QCache>
#include <QImage>
#include <QPainter>

namespace Korvan {

namespace {

// A few colours of a few pictures are in use at a time; the pools only have to outlast a change of theme.
constexpr int PoolSize = 64;

} // namespace

QPixmap krv_tinted_texture(const QString &path, const QColor &color)
{
    static QCache<QString, QPixmap> pool(PoolSize);
    const QString key = path + QLatin1Char('#') + QString::number(color.rgba(), 16);
    if (const QPixmap *known = pool.object(key))
        return *known;

    const QImage image(path);
    QPixmap texture(image.size());
    texture.fill(color);
    texture.setMask(QBitmap::fromImage(image.createHeuristicMask(true)));
    QPainter painter(&texture);
    painter.drawImage(0, 0, image);
    painter.end();
    pool.insert(key, new QPixmap(texture));
    return texture;
}

QPixmap krv_dpi_scaled_picture(const QString &path, const QWidget *widget, double zoom)
{
    static QCache<QString, QPixmap> pool(PoolSize);
    // The scales, in thousandths, tell the sizes apart without decoding the picture.
    const QString key = path + QLatin1Char('@') + QString::number(krv_DPIScaled(1000, widget)) + QLatin1Char('x')
                        + QString::number(qRound(zoom * 1000));
    if (const QPixmap *known = pool.object(key))
        return *known;

    const QImage image(path);
    const QSize size = krv_size_apply_scale(krv_DPIScaled(image.size(), widget), zoom).expandedTo(QSize(1, 1));
    const QPixmap picture = QPixmap::fromImage(image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    pool.insert(key, new QPixmap(picture));
    return picture;
}

} // namespace Korvan
