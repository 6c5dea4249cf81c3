#pragma once

#include "KrvGridColumn.h"

namespace Korvan {

class GridTableColumnPrimitive;
class GridTableView;

/// A column of a table view, with the two actions that pin it to either side.
class GridTableColumn : public GridColumn
{
    Q_OBJECT
public:
    GridTableColumn(GridTableView *view, int modelColumn, const QString &caption);

    GridTableView *view() const;
    /// The column's header primitive; null when it has none.
    GridTableColumnPrimitive *columnGP() const;

    QString getToolTipText() const override;
    void updateActions() override;

public Q_SLOTS:
    /// Fits the width to the parts that `mode` names: the header, the rows on screen or all rows.
    void bestFit(Korvan::BestFitMode mode);
    /// Fits the width to the header.
    void bestFit();

private Q_SLOTS:
    void fixedLeftChecked(bool checked);
    void fixedRightChecked(bool checked);

private:
    QAction *m_fixedLeftAction = nullptr;
    QAction *m_fixedRightAction = nullptr;
};

} // namespace Korvan
