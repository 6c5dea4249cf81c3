#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>

class QWidget;

namespace Korvan {

/// The picture at `path` laid over `color` and cut to the picture's outline, as the glass textures are drawn. Made
/// once per picture and colour.
QPixmap krv_tinted_texture(const QString &path, const QColor &color);

/// The picture at `path` scaled smoothly by the widget's DPI and then by `zoom`, made once per picture and size.
QPixmap krv_dpi_scaled_picture(const QString &path, const QWidget *widget, double zoom = 1.0);

} // namespace Korvan
