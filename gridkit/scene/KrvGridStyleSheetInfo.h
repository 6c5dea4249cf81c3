#pragma once

#include "KrvGridThemeManager.h"

#include <QVariant>
#include <QVector>

#include <optional>

namespace Korvan {

/// The values of a grid's style-sheet properties. One that is set overrides the view's options and the theme;
/// an invalid variant stands for one that is not.
class GridStyleSheetInfo
{
public:
    /// Named after the grid's properties.
    enum PropID : int {
        FixedSeparatorColor = 0,
        FixedSeparatorWidth = 1,
        FixedSeparatorStyle = 2,
        HeaderHeight = 3,
        HeaderColor = 4,
        HeaderBrush = 5,
        HeaderTextColor = 6,
        HeaderTextFont = 7,
        HeaderTextFontSize = 8,
        HeaderTextFontFamily = 9,
        HeaderBorderColor = 10,
        HeaderBorderSize = 11,
        HeaderBorderStyle = 12,
        SummaryItemHeight = 13,
        SummaryItemTextColor = 14,
        SummaryItemBackgroundColor = 15,
        SummaryItemBorderColor = 16,
        SummaryItemBorderSize = 17,
        SummaryItemBorderStyle = 18,
        SummaryGroupItemHeight = 19,
        SummaryGroupItemTextColor = 20,
        SummaryGroupItemBackgroundColor = 21,
        SummaryGroupItemBorderColor = 22,
        SummaryGroupItemBorderSize = 23,
        SummaryGroupItemBorderStyle = 24,
        GroupColorLevel0 = 25,
        GroupColorLevel1 = 26,
        GroupColorLevel2 = 27,
        GroupColorLevel3 = 28,
        GroupColorLevel4 = 29,
        GroupColorLevel5 = 30,
        GroupColorLevel6 = 31,
        GroupColorLevel7 = 32,
        KeepGroupLevelExpanded = 33,
        ColumnAutoWidth = 34,
        RowAutoHeight = 35,
        FocusRowIndicatorIcon = 36,
        SortAscendingIcon = 37,
        SortDescendingIcon = 38,
        ColumnFilterToolIcon = 39,
        ColumnFilterToolBoldIcon = 40,
        ColumnMenuToolIcon = 41,
        CheckBoxOnIcon = 42,
        CheckBoxOffIcon = 43,
        FilterCheckBoxOnIcon = 44,
        FilterCheckBoxOffIcon = 45,
        EditorPopupOkIcon = 46,
        EditorPopupCancelIcon = 47,
        EditorPopupCrossIcon = 48,
    };
    static constexpr int PropertyCount = EditorPopupCrossIcon + 1;

    GridStyleSheetInfo() : m_values(PropertyCount) {}

    const QVariant &getProperty(PropID id) const { return m_values.at(id); }
    /// The value that a grid holds; its readers and the grid's setters share it.
    static QVariant &getProperty(Grid *grid, PropID id);
    void setProperty(PropID id, const QVariant &value) { m_values[id] = value; }
    /// Makes all properties unset.
    void clear() { m_values.fill(QVariant()); }

    /// The property that replaces an icon of the theme, for the kinds that have one.
    static std::optional<PropID> iconProperty(GridThemeManager::IconKind kind);

private:
    QVector<QVariant> m_values;
};

} // namespace Korvan
