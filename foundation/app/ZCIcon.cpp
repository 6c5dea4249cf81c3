/*
 * Passes assignment and QVariant conversion on to QIcon, and loads pixmaps through QPixmapCache.
 */
#include "ZCIcon.h"

#include <QPixmapCache>
#include <QVariant>

ZCIcon &ZCIcon::operator=(const QPixmap &pixmap)
{
    QIcon::operator=(QIcon(pixmap));
    return *this;
}

ZCIcon::operator QVariant() const
{
    return QIcon::operator QVariant();
}

QPixmap ZCIcon::GetPixmapCache(const QString &szPath) const
{
    QPixmap pixmap;
    // A failed load is not cached, so the next call tries again.
    if (!QPixmapCache::find(szPath, &pixmap) && pixmap.load(szPath))
        QPixmapCache::insert(szPath, pixmap);
    return pixmap;
}
