#pragma once

#include "KrvGrid.h"

namespace Korvan {

/// A grid whose table views are bound to one table of an SQL database. The card view and the other types are those
/// of the plain grid.
class DBGrid : public Grid
{
    Q_OBJECT
public:
    explicit DBGrid(QWidget *parent = nullptr);

protected:
    GridViewBase *createView(GridViewType type) override;
};

} // namespace Korvan
