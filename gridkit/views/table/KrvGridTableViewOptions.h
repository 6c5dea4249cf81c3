/*
 * Declares the settings of a table view, held as plain members with their defaults beside them.
 * Most getters return the member directly; those for auto width and the separator are defined out
 * of line because they consult the style sheet first.
 */
#pragma once

#include "KrvGridStyleSheetInfo.h"
#include "KrvGridViewOptions.h"

#include <QPen>

namespace Korvan {

class GridTableView;

/// The options of a table view.
class GridTableViewOptions : public GridViewOptions
{
    Q_OBJECT
public:
    explicit GridTableViewOptions(GridViewBase *view);

    // The effective value, which can differ from the one last passed to the setter while the style
    // sheet sets this property.
    bool columnAutoWidth() const;
    void setColumnAutoWidth(bool autoWidth);
    bool columnsHeader() const { return m_columnsHeader; }
    void setColumnsHeader(bool show);
    bool columnsQuickMenuVisible() const { return m_columnsQuickMenuVisible; }
    void setColumnsQuickMenuVisible(bool visible);
    bool columnsQuickCustomization() const { return m_columnsQuickCustomization; }
    void setColumnsQuickCustomization(bool customization);
    bool rowsQuickSelection() const { return m_rowsQuickSelection; }
    void setRowsQuickSelection(bool selection);
    bool isRowFrozenButtonVisible() const { return m_rowFrozenButtonVisible; }
    void setRowFrozenButtonVisible(bool visible);
    bool frozenPlaceQuickSelection() const { return m_frozenPlaceQuickSelection; }
    void setFrozenPlaceQuickSelection(bool selection);
    int columnsQuickCustomizationMaxDropDownCount() const { return m_columnsQuickCustomizationMaxDropDownCount; }
    void setColumnsQuickCustomizationMaxDropDownCount(int count);
    // Returned by value, since the pen may be put together from the stored one and the sheet on
    // each call. Changing the returned copy has no effect on the options.
    QPen fixedSeparatorPen() const;
    void setFixedSeparatorPen(const QPen &pen);
    QColor fixedSeparatorColor() const;
    void setFixedSeparatorColor(const QColor &color);
    int fixedSeparatorWidth() const;
    void setFixedSeparatorWidth(int width);
    bool isColumnHorSizingEnabled() const { return m_columnHorSizingEnabled; }
    // This setter and setShowResizeContent() only store the flag: they ask for neither a layout
    // nor a repaint.
    void setColumnHorSizingEnabled(bool enabled);
    bool showResizeContent() const { return m_showResizeContent; }
    void setShowResizeContent(bool show);
    bool rowSizingEnabled() const { return m_rowSizingEnabled; }
    void setRowSizingEnabled(bool enabled);

private:
    // For calls that need the table view's own interface, such as its column header; view() gives
    // the base type.
    GridTableView *tableView() const;
    /// The grid's style-sheet value; invalid while it is not set.
    QVariant styleSheetValue(GridStyleSheetInfo::PropID property) const;

    bool m_columnAutoWidth = false;
    bool m_columnsHeader = true;
    bool m_columnsQuickMenuVisible = true;
    bool m_columnsQuickCustomization = true;
    bool m_rowsQuickSelection = false;
    bool m_rowFrozenButtonVisible = false;
    bool m_frozenPlaceQuickSelection = false;
    int m_columnsQuickCustomizationMaxDropDownCount = 15;
    // Has no initializer here; the constructor gives it a solid black pen 2 wide.
    QPen m_fixedSeparatorPen;
    bool m_columnHorSizingEnabled = true;
    bool m_showResizeContent = true;
    bool m_rowSizingEnabled = false;
};

} // namespace Korvan
