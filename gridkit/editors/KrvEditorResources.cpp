/*
 * Small lookups shared by the editors: a picture kept in the application-wide pixmap cache, the
 * grid above a widget, and the theme manager's palette.
 */
#include "KrvEditorResources_p.h"

#include "KrvGrid.h"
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
    // The walk begins at the widget itself, so a grid passed in is its own answer, and null skips
    // the loop and returns null.
    for (QWidget *ancestor = const_cast<QWidget *>(widget); ancestor; ancestor = ancestor->parentWidget()) {
        if (auto *grid = qobject_cast<Grid *>(ancestor))
            return grid;
    }
    return nullptr;
}

const QPalette &krv_shade_palette()
{
    return GridThemeManager::instance()->shadePalette();
}

} // namespace Korvan
