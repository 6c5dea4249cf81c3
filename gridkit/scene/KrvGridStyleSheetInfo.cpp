/*
 * Looks up which style-sheet property, if there is one, can replace a given icon of the theme.
 */
#include "KrvGridStyleSheetInfo.h"

#include <utility>

namespace Korvan {

std::optional<GridStyleSheetInfo::PropID> GridStyleSheetInfo::iconProperty(GridThemeManager::IconKind kind)
{
    // The two enums number their icons independently, so a kind can't be cast to a property. Some
    // names differ too: FilterToolIcon belongs to ColumnFilterToolIcon. A kind without a row, such
    // as PinOnIcon, yields nullopt, which tells the caller that no property overrides the theme's
    // icon.
    static constexpr std::pair<GridThemeManager::IconKind, PropID> properties[] = {
        {GridThemeManager::FocusRowIndicatorIcon, FocusRowIndicatorIcon},
        {GridThemeManager::FilterToolIcon, ColumnFilterToolIcon},
        {GridThemeManager::FilterToolBoldIcon, ColumnFilterToolBoldIcon},
        {GridThemeManager::ColumnMenuToolIcon, ColumnMenuToolIcon},
        {GridThemeManager::SortAscendingIcon, SortAscendingIcon},
        {GridThemeManager::SortDescendingIcon, SortDescendingIcon},
        {GridThemeManager::CheckBoxOnIcon, CheckBoxOnIcon},
        {GridThemeManager::CheckBoxOffIcon, CheckBoxOffIcon},
        {GridThemeManager::FilterCheckBoxOnIcon, FilterCheckBoxOnIcon},
        {GridThemeManager::FilterCheckBoxOffIcon, FilterCheckBoxOffIcon},
        {GridThemeManager::EditorPopupOkIcon, EditorPopupOkIcon},
        {GridThemeManager::EditorPopupCancelIcon, EditorPopupCancelIcon},
        {GridThemeManager::EditorPopupCrossIcon, EditorPopupCrossIcon},
    };
    for (const auto &[iconKind, id] : properties) {
        if (iconKind == kind)
            return id;
    }
    return std::nullopt;
}

} // namespace Korvan
