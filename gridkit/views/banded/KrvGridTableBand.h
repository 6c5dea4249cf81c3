#pragma once

#include "KrvGridColumn.h"

namespace Korvan {

class GridBandedTableView;
class GridTableBandPrimitive;

/// A band of the banded table view: a header over the columns, or the further bands, beneath it. Its parent band,
/// child bands and columns live in the view's column header layout; its index is its place in the view's band
/// list, which never changes while bands move in the tree.
class GridTableBand : public GridColumnBase
{
    Q_OBJECT
public:
    GridTableBand(GridBandedTableView *view, const QString &caption);

    GridBandedTableView *view() const;

    /// The band above this one, or null for a root band.
    GridTableBand *parentBand() const;
    bool isRootBand() const;
    /// The index of the parent band; -1 for a root band.
    int bandIndex() const;
    /// Moves the band under the band with that index, or to the top level when the index names no band.
    void setBandIndex(int index);
    /// The band holds columns, or nothing. False without a header item.
    bool isBottomBand() const;
    /// Whether this band lies under `band`. False without a header item.
    bool isDescendant(GridTableBand *band) const;
    /// The child bands in order; empty for a bottom band.
    QList<GridTableBand *> bands() const;
    /// The columns in order; empty unless it is a bottom band.
    QList<GridColumn *> columns() const;
    /// The number of bands above it.
    int depth() const;

    /// The band above a band or a banded column; null for anything else.
    static GridTableBand *getParentBand(const GridColumnBase *column);

    GridTableBandPrimitive *columnGP() const;

    void initStyleOption(QStyleOptionHeader &option) override;
    /// A band is never sorted by a click.
    void click(QMouseEvent *event) override;
    /// Empty while the band header hints are off.
    QString getToolTipText() const override;

public Q_SLOTS:
    void bestFit(Korvan::BestFitMode mode);
    /// Fits the band to its header.
    void bestFit();
};

} // namespace Korvan
