#pragma once

#include "KrvPopupMenu.h"

namespace Korvan {

class GraphicPrimitive;

/// The grid's context menu, which remembers the primitive it was opened for while it is open.
class GridContextMenu : public PopupMenu
{
public:
    explicit GridContextMenu(QWidget *parent);

    /// Shows the menu at (x, y), for `hit`.
    void show(int x, int y, GraphicPrimitive *hit);
    GraphicPrimitive *hit() const { return m_hit; }

private:
    GraphicPrimitive *m_hit = nullptr;
};

} // namespace Korvan
