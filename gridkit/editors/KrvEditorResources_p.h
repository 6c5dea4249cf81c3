#pragma once

#include <QIcon>

class QPalette;
class QWidget;

namespace Korvan {

class Grid;

/// A picture of the resources with its magenta pixels made transparent, read once.
QIcon krv_masked_picture_icon(const QString &resource);
/// The grid a widget sits in, or null.
Grid *krv_find_grid(const QWidget *widget);
/// The theme's shade palette.
const QPalette &krv_shade_palette();

} // namespace Korvan
