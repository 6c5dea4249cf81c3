#include "KrvGridEditorView_p.h"

#include "KrvGridThemeManager.h"

#include <QApplication>

namespace Korvan {

void krv_view_editor_updated(GridViewBase *view, GridEditor *editor)
{
    Q_UNUSED(view)
    Q_UNUSED(editor)
}

void krv_view_editor_modifying(GridViewBase *view, GridEditor *editor)
{
    Q_UNUSED(view)
    Q_UNUSED(editor)
}

GridEditorValidation krv_view_editor_validating(GridViewBase *view, GridEditor *editor, const QVariant &editingValue,
                                                const QVariant &editValue)
{
    Q_UNUSED(view)
    Q_UNUSED(editor)
    Q_UNUSED(editValue)
    GridEditorValidation result;
    result.editingValue = editingValue;
    return result;
}

bool krv_view_post_editor(GridViewBase *view)
{
    Q_UNUSED(view)
    return false;
}

bool krv_view_close_editor(GridViewBase *view)
{
    Q_UNUSED(view)
    return false;
}

void krv_view_repository_changed(GridViewBase *view, GridEditorRepository *repository)
{
    Q_UNUSED(view)
    Q_UNUSED(repository)
}

Grid *krv_view_grid(GridViewBase *view)
{
    Q_UNUSED(view)
    return nullptr;
}

QWidget *krv_view_widget(GridViewBase *view)
{
    Q_UNUSED(view)
    return nullptr;
}

QFont krv_view_zoomed_font(GridViewBase *view)
{
    Q_UNUSED(view)
    return QApplication::font();
}

} // namespace Korvan

namespace Korvan {

double krv_grid_zoom_factor(Grid *grid)
{
    Q_UNUSED(grid)
    return 0;
}

QPixmap krv_grid_theme_icon(Grid *grid, int kind, const QSize &size)
{
    Q_UNUSED(grid)
    return GridThemeManager::instance()->getIcon(GridThemeManager::IconKind(kind), size);
}

} // namespace Korvan

namespace Korvan {

QWidget *krv_grid_widget(Grid *grid)
{
    Q_UNUSED(grid)
    return nullptr;
}

} // namespace Korvan
