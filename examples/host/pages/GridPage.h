#pragma once

#include <QDir>
#include <QWidget>

#include <vector>

class QSqlQueryModel;
class QTabWidget;

namespace Korvan {
class Grid;
class GridViewBase;
} // namespace Korvan

/// The year's orders in the grid's views: grouped by customer in a table with sums, the same in bands, the customers
/// as cards, and the products table, which the grid edits in place.
class GridPage : public QWidget
{
    Q_OBJECT
public:
    /// Which grid is which, in the order of the tabs.
    enum View { Orders, OrdersInBands, Customers, Products };
    /// The columns of the orders' model.
    enum OrderColumn { Number, Customer, Issued, Due, Net, Vat, Total };

    GridPage();
    ~GridPage() override;

    Korvan::Grid *grid(View view) const { return m_grids.at(view); }
    Korvan::GridViewBase *view(View view) const;
    void setCurrentView(View view);
    View currentView() const;

    /// Where each grid's layout is kept: a file of its own in the host's settings folder.
    static QDir layoutFolder();
    /// Puts back the layouts that the last run saved; a grid without one, or with a broken one, keeps its own.
    void restoreLayouts();
    /// Writes every layout; a file that cannot be written keeps what it had.
    bool saveLayouts() const;

private:
    void addOrdersView();
    void addBandedOrdersView();
    void addCustomersView();
    void addProductsView();
    Korvan::Grid *addGrid(Korvan::Grid *grid, const QString &name, const QString &title);
    QString layoutFile(View view) const;

    QTabWidget *m_tabs;
    std::vector<Korvan::Grid *> m_grids;
    QSqlQueryModel *m_orders;
    QSqlQueryModel *m_customers;
};
