#include "KrvGridViewBase.h"

#include "KrvFilterDialog.h"
#include "KrvFilterEditor.h"
#include "KrvFilterEditorDialog.h"
#include "KrvGridFilter.h"
#include "KrvGridFilterGroupCondition.h"

// The view's filter windows: the custom filter dialog, kept between uses while the filter is on, and the filter
// editor, made for each use.

namespace Korvan {

void GridViewBase::executeFilterDialog()
{
    if (!m_filterDialog)
        m_filterDialog = new FilterDialog(this, filter()->condition(), m_grid);
    auto *dialog = static_cast<FilterDialog *>(m_filterDialog);
    dialog->move(krv_get_dialog_pos(this, dialog));
    if (dialog->exec() == QDialog::Accepted) {
        GridFilterGroupCondition *condition = dialog->condition()->clone();
        beginUpdate();
        hideFilterPanel();
        filter()->setCondition(condition, true);
        showFilterPanel();
        endUpdate();
        return;
    }
    if (!filter()->isActive())
        destroyFilterDialog();
}

void GridViewBase::showFilterEditor()
{
    FilterEditorDialog dialog(this, m_grid);
    // The conditions come first: the dialog is placed, and so sized, by what they need.
    if (isFilterPanelVisible())
        dialog.filterEditor()->applyCondition(filter()->condition());
    dialog.move(krv_get_dialog_pos(this, &dialog));
    dialog.exec();
}

} // namespace Korvan
