#pragma once

#include "KrvGridTableViewOptions.h"

#include <QFont>
#include <QPen>

namespace Korvan {

class GridBandedTableView;

/// The options of a banded table view: what the band headers show and what the user may do with bands.
class GridBandedTableViewOptions : public GridTableViewOptions
{
    Q_OBJECT
public:
    explicit GridBandedTableViewOptions(GridViewBase *view);

    bool bandsHeader() const { return m_bandsHeader; }
    void setBandsHeader(bool show);
    bool bandsQuickMenuVisible() const { return m_bandsQuickMenuVisible; }
    void setBandsQuickMenuVisible(bool visible) { m_bandsQuickMenuVisible = visible; }
    bool bandsQuickCustomization() const { return m_bandsQuickCustomization; }
    void setBandsQuickCustomization(bool customization);
    bool bandHeaderHints() const { return m_bandHeaderHints; }
    void setBandHeaderHints(bool hints) { m_bandHeaderHints = hints; }
    int bandsQuickCustomizationMaxDropDownCount() const { return m_bandsQuickCustomizationMaxDropDownCount; }
    /// Passed at once to the drop-down of the band button.
    void setBandsQuickCustomizationMaxDropDownCount(int count);
    bool isBandHidingEnabled() const { return m_bandHidingEnabled; }
    void setBandHidingEnabled(bool enabled) { m_bandHidingEnabled = enabled; }
    bool isBandMovingEnabled() const { return m_bandMovingEnabled; }
    void setBandMovingEnabled(bool enabled) { m_bandMovingEnabled = enabled; }
    /// Whether a dragged band may open a new band level above or below another band.
    bool changeNestedBandOnMoving() const { return m_changeNestedBandOnMoving; }
    void setChangeNestedBandOnMoving(bool change) { m_changeNestedBandOnMoving = change; }
    /// Whether a dragged column may open a new line above or below another column.
    bool changeColumnRowOnMoving() const { return m_changeColumnRowOnMoving; }
    void setChangeColumnRowOnMoving(bool change) { m_changeColumnRowOnMoving = change; }
    bool isColumnVerSizingEnabled() const { return m_columnVerSizingEnabled; }
    void setColumnVerSizingEnabled(bool enabled) { m_columnVerSizingEnabled = enabled; }
    bool isBandHorSizingEnabled() const { return m_bandHorSizingEnabled; }
    void setBandHorSizingEnabled(bool enabled) { m_bandHorSizingEnabled = enabled; }
    /// The column pen while no band pen of its own is set.
    QPen bandPen() const;
    void setBandPen(const QPen &pen) { m_bandPen = pen; }
    /// Bold column font, with what was set on the band font itself.
    const QFont &bandFont() const { return m_bandFont; }
    void setBandFont(const QFont &font);
    /// Before zoom; -1 measures the band font.
    int bandHeight() const { return m_bandHeight; }
    void setBandHeight(int height);
    /// Cells take one header line whatever the row span of their column.
    bool ignoreRowSpanForCells() const { return m_ignoreRowSpanForCells; }
    void setIgnoreRowSpanForCells(bool ignore);

    void fontChanged() override;

private:
    GridBandedTableView *bandedView() const;

    bool m_bandsHeader = true;
    bool m_bandsQuickMenuVisible = true;
    bool m_bandsQuickCustomization = true;
    bool m_bandHeaderHints = true;
    int m_bandsQuickCustomizationMaxDropDownCount = 10;
    bool m_bandHidingEnabled = true;
    bool m_bandMovingEnabled = true;
    bool m_changeNestedBandOnMoving = true;
    bool m_changeColumnRowOnMoving = true;
    bool m_columnVerSizingEnabled = true;
    bool m_bandHorSizingEnabled = true;
    QPen m_bandPen;
    QFont m_bandFont;
    int m_bandHeight = -1;
    bool m_ignoreRowSpanForCells = false;
};

} // namespace Korvan
