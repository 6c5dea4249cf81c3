#include "KrvGridFindPanelPrimitive.h"

namespace Korvan {

GridFindPanelPrimitive::GridFindPanelPrimitive(GraphicPrimitive *parent, GridViewBase *view)
    : GraphicPrimitive(parent), m_view(view)
{}

void GridFindPanelPrimitive::setPanelVisible(bool visible, bool cancel)
{
    m_panelVisible = visible;
    if (!visible && cancel) {
        m_selectedText.clear();
        m_filterActive = false;
    }
}

void GridFindPanelPrimitive::setSelectedText(const QString &text)
{
    m_selectedText = text;
}

void GridFindPanelPrimitive::setSelectedCaseSensitivity(Qt::CaseSensitivity sensitivity)
{
    m_caseSensitivity = sensitivity;
}

void GridFindPanelPrimitive::setFilterActive(bool active)
{
    m_filterActive = active;
}

void GridFindPanelPrimitive::forwardClicked() {}

void GridFindPanelPrimitive::backClicked() {}

bool GridFindPanelPrimitive::hasEditFocus() const
{
    return false;
}

void GridFindPanelPrimitive::updateOptions() {}

QSize GridFindPanelPrimitive::sizeHint()
{
    return {0, 0};
}

} // namespace Korvan
