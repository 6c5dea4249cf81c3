#include "KrvGridContextMenu.h"

namespace Korvan {

GridContextMenu::GridContextMenu(QWidget *parent) : PopupMenu(parent) {}

void GridContextMenu::show(int x, int y, GraphicPrimitive *hit)
{
    m_hit = hit;
    move(x, y);
    PopupMenu::show();
}

} // namespace Korvan
