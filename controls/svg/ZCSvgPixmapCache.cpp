#include "ZCSvgPixmapCache.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

class ZCSvgPixmapCachePrivate
{
public:
    QSvgRenderer renderer;
    QPixmap pixmap;
};

ZCSvgPixmapCache::ZCSvgPixmapCache(QObject *pParent) : QObject(pParent), d(std::make_unique<ZCSvgPixmapCachePrivate>())
{}

ZCSvgPixmapCache::ZCSvgPixmapCache(const QByteArray &svg) : ZCSvgPixmapCache()
{
    load(svg);
}

ZCSvgPixmapCache::~ZCSvgPixmapCache() = default;

bool ZCSvgPixmapCache::load(const QByteArray &svg)
{
    d->pixmap = QPixmap();
    return d->renderer.load(svg);
}

bool ZCSvgPixmapCache::isValid() const
{
    return d->renderer.isValid();
}

QSize ZCSvgPixmapCache::defaultSize() const
{
    return d->renderer.defaultSize();
}

void ZCSvgPixmapCache::render(QPainter *pPainter, const QRectF &target)
{
    const QSize size = target.size().toSize();
    if (!isValid() || size.isEmpty())
        return;

    if (d->pixmap.size() != size) {
        d->pixmap = QPixmap(size);
        d->pixmap.fill(Qt::transparent);
        QPainter painter(&d->pixmap);
        d->renderer.render(&painter);
    }
    pPainter->drawPixmap(target.topLeft(), d->pixmap);
}
