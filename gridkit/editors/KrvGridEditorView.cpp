/*
 * Carries the requests of editors to their view and grid, so that editor code needs none of the
 * view's own headers. The first functions raise the view's signals or call its methods, and the
 * later ones read the grid, its font, zoom and pictures. The functions keep no state, and each
 * tests its view or grid for null first, falling back to false, null, the application's font or
 * the theme.
 */
#include "KrvGridEditorView_p.h"

#include "KrvGrid.h"
#include "KrvGridEventArgs.h"
#include "KrvGridScaling.h"
#include "KrvGridStyleSheetInfo.h"
#include "KrvGridViewBase.h"
#include "KrvGridViewOptions.h"

#include <QApplication>

namespace Korvan {

void krv_view_editor_updated(GridViewBase *view, GridEditor *editor)
{
    if (view)
        emit view->editorUpdated(editor);
}

void krv_view_editor_modifying(GridViewBase *view, GridEditor *editor)
{
    if (view)
        emit view->editorModifying(editor);
}

GridEditorValidation krv_view_editor_validating(GridViewBase *view, GridEditor *editor, const QVariant &editingValue,
                                                const QVariant &editValue)
{
    GridEditorValidation result;
    result.editingValue = editingValue;
    if (!view)
        return result;
    // The signal carries a pointer to this local, and the answers are read as soon as emit
    // returns, so a handler has to answer within the call.
    EditorValidationEventArgs args(editor, editingValue, editValue);
    emit view->editorValidating(&args);
    result.handled = args.isHandled();
    result.valid = args.isValueValid();
    result.editingValueReplaced = args.isEditingValueReplaced();
    result.editingValue = args.editingValue();
    result.errorHint = args.errorHint();
    return result;
}

bool krv_view_post_editor(GridViewBase *view)
{
    return view && view->postEditor();
}

bool krv_view_close_editor(GridViewBase *view)
{
    return view && view->closeEditor();
}

void krv_view_repository_changed(GridViewBase *view, GridEditorRepository *repository)
{
    if (view)
        view->editorRepositoryChanged(repository);
}

Grid *krv_view_grid(GridViewBase *view)
{
    return view ? view->grid() : nullptr;
}

QWidget *krv_view_widget(GridViewBase *view)
{
    return krv_view_grid(view);
}

QFont krv_view_zoomed_font(GridViewBase *view)
{
    Grid *grid = krv_view_grid(view);
    if (!grid)
        return QApplication::font();
    const double zoom = view->optionsref() ? view->optionsref()->zoomFactor() : 1.0;
    return krv_font_apply_scale(grid->font(), zoom);
}

double krv_grid_zoom_factor(Grid *grid)
{
    // Callers must read 0 as "no zoom known", not as a scale; krv_view_zoomed_font() falls back to
    // 1.0 instead.
    if (!grid || !grid->rootView() || !grid->rootView()->optionsref())
        return 0;
    return grid->rootView()->optionsref()->zoomFactor();
}

QPixmap krv_grid_theme_icon(Grid *grid, int kind, const QSize &size)
{
    // The grid's style sheet may replace the theme's picture of the kind.
    const auto iconKind = GridThemeManager::IconKind(kind);
    if (grid) {
        if (const auto property = GridStyleSheetInfo::iconProperty(iconKind)) {
            // The picture keeps its proportions: one of 32×16 asked for at 16×16 comes out as
            // 16×8.
            const QVariant &value = GridStyleSheetInfo::getProperty(grid, *property);
            if (value.isValid())
                return value.value<QPixmap>().scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
    }
    return Grid::themeManager()->getIcon(iconKind, size);
}

QWidget *krv_grid_widget(Grid *grid)
{
    return grid;
}

} // namespace Korvan
