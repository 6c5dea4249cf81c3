#include "KrvGridColumnEditor.h"

namespace Korvan {

GridColumnEditor::GridColumnEditor(int borderThickness) : m_borderThickness(borderThickness) {}

int GridColumnEditor::borderThickness() const
{
    return m_borderThickness;
}

} // namespace Korvan
