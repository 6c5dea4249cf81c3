#pragma once

#include "KrvGridColumnPrimitive.h"
#include "KrvGridTableHeaderGraphic.h"

namespace Korvan {

class GridBandedTableView;
class GridTableBand;

/// The header of a band: a table column header that never sorts, sizes the band and shows no inner buttons.
class GridTableBandPrimitive : public GridTableColumnPrimitive
{
public:
    GridTableBandPrimitive(GraphicPrimitive *parent, GridTableBand *band);

    GridBandedTableView *view() const;
};

/// The header area of a banded table view: the band headers above the column headers, and a second corner button
/// over the first that lists the bands.
class GridBandedTableHeaderGraphic : public GridTableHeaderGraphic
{
public:
    GridBandedTableHeaderGraphic(GridViewBase *view, GraphicPrimitive *parent);
    ~GridBandedTableHeaderGraphic() override;

    GridBandedTableView *view() const { return m_view; }
    GridColumnQuickButtonPrimitive *quickBandButton() const { return m_quickBandButton; }

    void columnCreated(GridColumnBase *column) override;
    void columnDestroying(GridColumnBase *column) override;
    GridTableColumnPrimitive *getPrimitiveByColumn(const GridColumnBase *column) const override;
    QSize updateColumnsLayout() override;
    void updateQuickButtonLayout() override;

    GridTableBandPrimitive *createBandGP(GridTableBand *band);

private:
    GridBandedTableView *m_view;
    QHash<const GridTableBand *, GridTableBandPrimitive *> m_bandPrimitives;
    GridColumnQuickButtonPrimitive *m_quickBandButton;
};

} // namespace Korvan
