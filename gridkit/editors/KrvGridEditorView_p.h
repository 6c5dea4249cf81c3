#pragma once

#include <QFont>
#include <QPixmap>
#include <QString>
#include <QVariant>

class QWidget;

namespace Korvan {

class Grid;
class GridEditor;
class GridEditorRepository;
class GridViewBase;

// What the editors ask of their view. Each answers sensibly without a view, so that editors also work on sites
// outside a grid.

/// The result of the view's editorValidating signal.
struct GridEditorValidation
{
    bool handled = false;
    bool valid = true;
    bool editingValueReplaced = false;
    QVariant editingValue;
    QString errorHint;
};

void krv_view_editor_updated(GridViewBase *view, GridEditor *editor);
void krv_view_editor_modifying(GridViewBase *view, GridEditor *editor);
GridEditorValidation krv_view_editor_validating(GridViewBase *view, GridEditor *editor, const QVariant &editingValue,
                                                const QVariant &editValue);
bool krv_view_post_editor(GridViewBase *view);
bool krv_view_close_editor(GridViewBase *view);
void krv_view_repository_changed(GridViewBase *view, GridEditorRepository *repository);
Grid *krv_view_grid(GridViewBase *view);
/// The grid widget, or null.
QWidget *krv_view_widget(GridViewBase *view);
/// The grid widget's font at the view's zoom; the application font without a view.
QFont krv_view_zoomed_font(GridViewBase *view);

} // namespace Korvan

namespace Korvan {

/// The root view's zoom factor, or 0 when the grid has no root view.
double krv_grid_zoom_factor(Grid *grid);
/// A theme picture of one of GridThemeManager's kinds, for a grid (which may be null).
QPixmap krv_grid_theme_icon(Grid *grid, int kind, const QSize &size);

} // namespace Korvan

namespace Korvan {

/// The grid as a widget (null for null).
QWidget *krv_grid_widget(Grid *grid);

} // namespace Korvan
