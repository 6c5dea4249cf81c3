#pragma once

#include "KrvGridTableColumn.h"

namespace Korvan {

class GridBandedTableView;
class GridTableBand;

/// A column of the banded table view. It stands in a band, on one of the band's lines.
class GridBandedTableColumn : public GridTableColumn
{
    Q_OBJECT
public:
    GridBandedTableColumn(GridBandedTableView *view, int modelColumn, const QString &caption);

    GridBandedTableView *view() const;

    bool isVerSizingEnabled() const { return m_verSizingEnabled; }
    void setVerSizingEnabled(bool enabled) { m_verSizingEnabled = enabled; }
    /// The line of the column inside its band.
    int rowIndex() const;
    void setRowIndex(int row);
    GridTableBand *parentBand() const;
    bool isDescendant(GridTableBand *band) const;
    /// The index of its band; -1 when it stands in none.
    int bandIndex() const;
    /// Moves the column into the band with that index, or to the top level when the index names no band.
    void setBandIndex(int index);

private:
    bool m_verSizingEnabled = true;
};

} // namespace Korvan
