#include "KrvEditorResources_p.h"

#include "KrvGridThemeManager.h"

#include <QBitmap>
#include <QPixmap>
#include <QPixmapCache>
#include <QWidget>

namespace Korvan {

QIcon krv_masked_picture_icon(const QString &resource)
{
    const QString key = QStringLiteral("krv_masked:") + resource;
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap.load(resource);
        if (!pixmap.isNull())
            pixmap.setMask(pixmap.createMaskFromColor(Qt::magenta, Qt::MaskInColor));
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap.isNull() ? QIcon() : QIcon(pixmap);
}

Grid *krv_find_grid(const QWidget *widget)
{
    for (const QWidget *ancestor = widget; ancestor; ancestor = ancestor->parentWidget()) {
        if (ancestor->inherits("Korvan::Grid"))
            return reinterpret_cast<Grid *>(const_cast<QWidget *>(ancestor));
    }
    return nullptr;
}

const QPalette &krv_shade_palette()
{
    return GridThemeManager::instance()->shadePalette();
}

} // namespace Korvan
