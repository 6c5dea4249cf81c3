#include "KrvGridViewSelectionHandler.h"

namespace Korvan {

bool GridViewSelectionHandler::isSelected(const GridRow &, int) const
{
    return false;
}

void GridViewSelectionHandler::updateSelection(int, int, bool) {}

} // namespace Korvan
