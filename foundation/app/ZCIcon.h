#pragma once

#include <QIcon>

/// The platform's icon value, usually made from a path of the library's resource bundle.
class ZCIcon : public QIcon
{
public:
    ZCIcon() = default;
    explicit ZCIcon(QIconEngine *pEngine) : QIcon(pEngine) {}
    explicit ZCIcon(const QString &szPath) : QIcon(szPath) {}
    ZCIcon(const QPixmap &pixmap) : QIcon(pixmap) {}
    ZCIcon(const QIcon &icon) : QIcon(icon) {}

    ZCIcon &operator=(const QPixmap &pixmap);
    operator QVariant() const;

    /// The picture at the path, through the application's pixmap cache; null when it cannot be loaded.
    /// The icon itself plays no part.
    QPixmap GetPixmapCache(const QString &szPath) const;
};
