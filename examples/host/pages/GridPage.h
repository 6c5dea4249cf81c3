#pragma once

#include <QDir>
#include <QWidget>

#include <memory>
#include <vector>

class QPrinter;
class QSqlQueryModel;
class QTabWidget;

namespace Korvan {
class Grid;
class GridViewBase;
} // namespace Korvan

/// The year's orders in the grid's views: grouped by customer in a table with sums, the same in bands, the customers
/// as cards, and the products table, which the grid edits in place. Its tools find, filter, keep and load filters and
/// print the view in front; the tables pin columns through their header menus and rows through their indicators, and
/// their rows take the height the user drags.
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
    /// Where the filter dialogs start.
    static QString filterFolder();
    /// Puts back the layouts that the last run saved; a grid without one, or with a broken one, keeps its own.
    void restoreLayouts();
    /// Writes every layout; a file that cannot be written keeps what it had.
    bool saveLayouts() const;
    /// Posts what is being typed into a cell or a new row of any view, before the page goes; false when a value is
    /// refused, and its editor stays open with the reason.
    bool finishEdits();

    /// The printer that the Print button sets up and prints to; it keeps the user's choices for the next print.
    QPrinter *printer() const { return m_printer.get(); }

    /// What the tool buttons do, for the view in front. The filter's file is asked for in a dialog; a file that cannot
    /// be written or read is reported and the filter stays as it was.
    void showFindPanel();
    void showFilterEditor();
    void saveFilter();
    void loadFilter();
    void print();
    void printPreview();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void addOrdersView();
    void addBandedOrdersView();
    void addCustomersView();
    void addProductsView();
    Korvan::Grid *addGrid(Korvan::Grid *grid, const QString &name, const QString &title);
    QString layoutFile(View view) const;
    /// The layout that the last run left, where it is now kept or where earlier runs kept it; empty when none.
    QString layoutToRestore(View view) const;
    QString askForFilterFile(bool saving);

    QTabWidget *m_tabs;
    std::vector<Korvan::Grid *> m_grids;
    QSqlQueryModel *m_orders;
    QSqlQueryModel *m_customers;
    std::unique_ptr<QPrinter> m_printer;
};
