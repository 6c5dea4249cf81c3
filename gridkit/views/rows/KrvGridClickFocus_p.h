#pragma once

#include "KrvGridFindPanelPrimitive.h"
#include "KrvGridViewBase.h"
#include "KrvGridViewPrimitiveBase.h"

namespace Korvan {

/// A click in the rows sends the next keys to the rows. The find box keeps the keyboard while its search moves the
/// focus from cell to cell, so it lets go here; else Ctrl+C would copy its own text, or nothing, instead of the row
/// just clicked.
inline void krv_take_keys_from_find_box(GridViewBase *view)
{
    GridViewPrimitiveBase *layout = view->layout();
    GridFindPanelPrimitive *find = layout ? layout->findPanel() : nullptr;
    if (!find || !find->hasEditFocus())
        return;
    layout->setFocus();
    view->updateFocusedGP();
}

} // namespace Korvan
