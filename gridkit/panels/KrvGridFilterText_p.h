#pragma once

#include "KrvGridFilter.h"

namespace Korvan {

/// What the filter panel and its history write for a condition. A group left without conditions, as the filter
/// editor makes once every row is removed, lets every row through and has no text of its own: it reads as a filter
/// without condition, where a blank caption would leave nothing to click.
inline QString krv_filter_text(GridFilter *filter, const GridFilterCondition *condition)
{
    const QString text = filter->getPresentation(condition);
    return text.isEmpty() ? filter->getPresentation(nullptr) : text;
}

} // namespace Korvan
