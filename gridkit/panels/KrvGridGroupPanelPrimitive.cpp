#include "KrvGridGroupPanelPrimitive.h"

#include "KrvGridFieldChooserPrimitive.h"

namespace Korvan {

namespace {
constexpr int GroupPanelId = 1;
}

GridGroupPanelPrimitive::GridGroupPanelPrimitive(GraphicPrimitive *parent, GridViewBase *view)
    : GraphicPrimitive(parent), m_view(view), m_fieldChooserButton(new GridFieldChooserButtonPrimitive(view, this))
{
    setId(GroupPanelId);
}

GridGroupPanelPrimitive::~GridGroupPanelPrimitive() = default;

void GridGroupPanelPrimitive::insertColumn(int index, GridColumnBase *column)
{
    if (m_columns.contains(column))
        return;
    m_columns.insert(qBound(0, index, m_columns.size()), column);
}

void GridGroupPanelPrimitive::moveColumn(int from, int to)
{
    if (from < 0 || from >= m_columns.size() || to < 0 || to >= m_columns.size())
        return;
    m_columns.move(from, to);
}

void GridGroupPanelPrimitive::removeColumnAt(int index)
{
    if (index < 0 || index >= m_columns.size())
        return;
    m_columns.removeAt(index);
}

GraphicPrimitive *GridGroupPanelPrimitive::getGraphicPrimitiveForColumn(GridColumnBase *column) const
{
    Q_UNUSED(column)
    return nullptr;
}

void GridGroupPanelPrimitive::updateFieldChooserLayout()
{
    m_fieldChooserButton->setRect(QRect(width(), 0, 0, 0));
}

QSize GridGroupPanelPrimitive::sizeHint()
{
    return {0, 0};
}

void GridGroupPanelPrimitive::resizeEvent(const QRect &) {}

} // namespace Korvan
