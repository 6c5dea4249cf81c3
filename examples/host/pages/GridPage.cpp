#include "GridPage.h"

#include "Pages.h"
#include "SampleDatabase.h"

#include <KrvDBGrid.h>
#include <KrvDBGridTableView.h>
#include <KrvGrid.h>
#include <KrvGridBandedTableColumn.h>
#include <KrvGridBandedTableView.h>
#include <KrvGridCardView.h>
#include <KrvGridCardViewOptions.h>
#include <KrvGridFilter.h>
#include <KrvGridFilterGroupCondition.h>
#include <KrvGridNumericEditor.h>
#include <KrvGridTableBand.h>
#include <KrvGridTableColumn.h>
#include <KrvGridTableView.h>
#include <KrvGridTableViewOptions.h>
#include <KrvGridViewPrimitiveBase.h>

#include <QCoreApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLocale>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QStandardPaths>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Korvan;

namespace {

// Money is kept in cents; the grid shows euros.
constexpr char ordersQuery[] = R"(
    SELECT number, name, issued, due, net / 100.0, vat / 100.0, (net + vat) / 100.0
    FROM invoice_totals i JOIN customers c ON c.id = i.customer ORDER BY i.id)";
constexpr char customersQuery[] = "SELECT account, name, contact, street, town, country FROM customers ORDER BY name";

struct Caption
{
    int column;
    const char *text;
};

const Caption orderCaptions[] = {
    {GridPage::Number, QT_TRANSLATE_NOOP("GridPage", "Invoice")},
    {GridPage::Customer, QT_TRANSLATE_NOOP("GridPage", "Customer")},
    {GridPage::Issued, QT_TRANSLATE_NOOP("GridPage", "Issued")},
    {GridPage::Due, QT_TRANSLATE_NOOP("GridPage", "Due")},
    {GridPage::Net, QT_TRANSLATE_NOOP("GridPage", "Net")},
    {GridPage::Vat, QT_TRANSLATE_NOOP("GridPage", "VAT")},
    {GridPage::Total, QT_TRANSLATE_NOOP("GridPage", "Total")},
};
const char *const customerCaptions[] = {
    QT_TRANSLATE_NOOP("GridPage", "Account"), QT_TRANSLATE_NOOP("GridPage", "Name"),
    QT_TRANSLATE_NOOP("GridPage", "Contact"), QT_TRANSLATE_NOOP("GridPage", "Street"),
    QT_TRANSLATE_NOOP("GridPage", "Town"),    QT_TRANSLATE_NOOP("GridPage", "Country"),
};

// The products table's columns, as the database lists them.
const char *const productCaptions[] = {
    QT_TRANSLATE_NOOP("GridPage", "Key"),
    QT_TRANSLATE_NOOP("GridPage", "Code"),
    QT_TRANSLATE_NOOP("GridPage", "Product"),
    QT_TRANSLATE_NOOP("GridPage", "Pack"),
    QT_TRANSLATE_NOOP("GridPage", "Category"),
    QT_TRANSLATE_NOOP("GridPage", "Price (cents)"),
    QT_TRANSLATE_NOOP("GridPage", "Next price (cents)"),
};

// Cents are whole numbers, which the euros read from them as doubles keep exactly up to 2^53 cents.
constexpr double largestAmount = 9007199254740992.0 / 100;

// The width of an amount's and a date's column: the bands' narrower columns still show them whole.
constexpr int valueWidth = 110;

// Room for a value cell's own margins on both sides.
constexpr int valueCellMargins = 12;

// The products table's text columns, and the width that shows the longest product name.
constexpr int productTextColumns[] = {1, 2, 3, 4};
constexpr int productName = 2;
constexpr int productPriceColumns[] = {5, 6};
constexpr int productNameWidth = 200;

const char *const layoutNames[] = {"orders", "orders-banded", "customers", "products"};

QSqlQueryModel *queryModel(const char *statement, QObject *parent)
{
    auto *model = new QSqlQueryModel(parent);
    model->setQuery(QSqlQuery(statement, QSqlDatabase::database(sampleConnection)));
    while (model->canFetchMore())
        model->fetchMore();
    return model;
}

bool isMoney(int column)
{
    return column >= GridPage::Net;
}

/// Numbers and dates line up on the right; words read from the left.
void alignLeft(GridColumnBase *column)
{
    column->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

QString euros(double value)
{
    return QLocale().toString(value, 'f', 2);
}

int widestValueOf(GridViewBase *view, GridColumnBase *column, int modelColumn)
{
    int widest = 0;
    const QAbstractItemModel *model = view->model();
    const QFontMetrics metrics(view->getColumnFont(column));
    for (int row = 0; row < model->rowCount(); ++row)
        widest = qMax(widest, metrics.horizontalAdvance(model->index(row, modelColumn).data().toString()));
    return widest;
}

int widestValue(GridViewBase *view)
{
    int widest = 0;
    for (int column = 0; column < view->model()->columnCount(); ++column)
        widest = qMax(widest, widestValueOf(view, view->getColumnByModelColumn(column), column));
    return widest;
}

/// Two decimals in the cells, and sums in euros in the group rows and the footer. The editor takes every amount that
/// the database's whole cents can come to, credits too, where its default range would stop at 99.99.
void showMoney(GridColumn *column)
{
    column->setEditorType(GridEditor::Numeric);
    if (auto *numbers = qobject_cast<GridNumericEditorRepository *>(column->editorRepository())) {
        numbers->setDecimals(2);
        numbers->setRange(-largestAmount, largestAmount);
    }
    column->setDefaultGroupSummary(GridSummary::SumSummary);
    column->setFooterSummary(GridSummary::SumSummary);
    column->setWidth(valueWidth);
}

/// The first column also gives room to the indent of the customer's group.
void numberColumn(GridColumn *column)
{
    alignLeft(column);
    column->setWidth(valueWidth + KrvGridGroupRowIndent);
}

/// An order's amounts are money and its number is a word; its dates keep the right.
void styleOrderColumn(GridColumn *column, int modelColumn)
{
    if (isMoney(modelColumn))
        showMoney(column);
    else if (modelColumn == GridPage::Number)
        numberColumn(column);
    else if (modelColumn == GridPage::Issued || modelColumn == GridPage::Due)
        column->setWidth(valueWidth);
    else if (modelColumn == GridPage::Customer) {
        // The group rows name the customer; once the user ungroups them, the column shows every name whole.
        alignLeft(column);
        column->setWidth(widestValueOf(column->view(), column, modelColumn) + valueCellMargins);
    }
}

/// The summaries read "SUM=1234.5" by default; a ledger shows the sum alone, in euros.
void formatSums(GridViewBase *view)
{
    const auto format = [](SummaryTextEventArgs *args) {
        if (args->type() == GridSummary::SumSummary)
            args->setText(euros(args->value().toDouble()));
    };
    QObject::connect(view, &GridViewBase::summaryFooterTextChanging, view, format);
    QObject::connect(view, &GridViewBase::summaryGroupTextChanging, view,
                     [format](SummaryGroupTextEventArgs *args) { format(args); });
}

/// A band's caption stands over the middle of its columns, whatever their values line up to.
GridTableBand *captionBand(GridTableBand *band)
{
    band->setTextAlignment(Qt::AlignCenter);
    return band;
}

/// What a table offers its user beyond the defaults: a menu button on each column header, where the column is pinned
/// to either side (in bands, its band), a pin on each row's indicator with a switch in the corner for the side the rows
/// go to, and row heights to drag.
void offerPinningAndSizing(GridTableView *view)
{
    GridTableViewOptions *options = view->options();
    options->setRowFrozenButtonVisible(true);
    options->setFrozenPlaceQuickSelection(true);
    options->setRowSizingEnabled(true);
    for (int column = 0; column < view->getColumnCount(); ++column)
        view->getColumn(column)->setMenuButtonVisible(true);
}

template <class View>
void groupByCustomer(View *view)
{
    GridViewOptions *options = view->optionsref();
    // The orders are read from a query: there is no row to remove.
    options->setRowRemoveEnabled(false);
    options->setFooterSummaryVisible(true);
    options->setGroupSummaryPlace(GridViewOptions::SummaryOwnRowPlace);
    options->setColumnHidingOnGroupingEnabled(true);
    options->setGroupsHeader(true);
    GridColumn *customer = view->getColumnByModelColumn(GridPage::Customer);
    customer->setGroupIndex(0);
    // The group row names the customer.
    customer->setVisible(false);
    formatSums(view);
}

} // namespace

// The grid prints in screen pixels, as its preview shows the pages.
GridPage::GridPage() : m_tabs(new QTabWidget), m_printer(std::make_unique<QPrinter>(QPrinter::ScreenResolution))
{
    QString error;
    openSampleDatabase(error);
    m_orders = queryModel(ordersQuery, this);
    m_customers = queryModel(customersQuery, this);

    auto *tools = new QHBoxLayout;
    const auto addTool = [this, tools](const QString &text, const QString &tip, void (GridPage::*act)()) {
        auto *button = new QToolButton;
        button->setText(text);
        button->setToolTip(tip);
        connect(button, &QToolButton::clicked, this, act);
        tools->addWidget(button);
    };
    addTool(tr("F&ind"), tr("Shows the find panel above the rows"), &GridPage::showFindPanel);
    addTool(tr("Filter &editor..."), tr("Builds a filter of several conditions"), &GridPage::showFilterEditor);
    addTool(tr("&Save filter..."), tr("Keeps the filter of the rows in a file"), &GridPage::saveFilter);
    addTool(tr("&Load filter..."), tr("Filters the rows as a saved filter does"), &GridPage::loadFilter);
    tools->addSpacing(style()->pixelMetric(QStyle::PM_ToolBarSeparatorExtent) * 2);
    addTool(tr("&Print..."), tr("Prints the rows as they are shown"), &GridPage::print);
    addTool(tr("Print previe&w..."), tr("Shows the printed pages"), &GridPage::printPreview);
    tools->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addWidget(m_tabs, 1);

    addOrdersView();
    addBandedOrdersView();
    addCustomersView();
    addProductsView();
    // A view's letter means "take me there", wherever the keyboard was: Qt carries the focus over only from inside
    // the view left, and not at all when the view is already shown.
    m_tabs->tabBar()->installEventFilter(this);
}

GridPage::~GridPage() = default;

bool GridPage::eventFilter(QObject *watched, QEvent *event)
{
    // Only the letters: the tab bar keeps the arrows that go on choosing views on it.
    if (watched == m_tabs->tabBar() && event->type() == QEvent::Shortcut)
        QMetaObject::invokeMethod(
            this, [this] { grid(currentView())->setFocus(Qt::ShortcutFocusReason); }, Qt::QueuedConnection);
    return QWidget::eventFilter(watched, event);
}

void GridPage::showFindPanel()
{
    view(currentView())->showFindPanel();
}

void GridPage::showFilterEditor()
{
    view(currentView())->showFilterEditor();
}

QString GridPage::askForFilterFile(bool saving)
{
    QFileDialog dialog(this, saving ? tr("Save filter") : tr("Load filter"), filterFolder(),
                       tr("Grid filters (*.xml)"));
    dialog.setObjectName("filterFile");
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix("xml");
    // The same dialog on every desktop, and one that the host's tests can answer.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void GridPage::saveFilter()
{
    QDir().mkpath(filterFolder());
    const QString file = askForFilterFile(true);
    if (!file.isEmpty() && !view(currentView())->filter()->saveToFile(file))
        QMessageBox::warning(this, tr("Save filter"), tr("The filter cannot be written to %1.").arg(file));
}

void GridPage::loadFilter()
{
    const QString file = askForFilterFile(false);
    if (file.isEmpty())
        return;
    GridViewBase *grid = view(currentView());
    const GridFilterGroupCondition *before = grid->filter()->condition();
    if (!grid->filter()->loadFromFile(file)) {
        QMessageBox::warning(this, tr("Load filter"), tr("%1 holds no filter that this grid can read.").arg(file));
        return;
    }
    // A file kept while the grid had no filter leaves the filter as it is.
    if (grid->filter()->condition() == before)
        return;
    // The filter read takes the place of the columns' own; the panel shows it, and its cross takes it off.
    if (grid->filter()->isActive()) {
        grid->destroyColumnFilters();
        grid->showFilterPanel();
    } else {
        grid->hideFilterPanel();
    }
}

void GridPage::print()
{
    QPrintDialog dialog(m_printer.get(), this);
    dialog.setWindowTitle(tr("Print %1").arg(m_tabs->tabText(m_tabs->currentIndex()).remove(QLatin1Char('&'))));
    if (dialog.exec() == QDialog::Accepted)
        view(currentView())->print(m_printer.get());
}

void GridPage::printPreview()
{
    view(currentView())->printPreview();
}

Grid *GridPage::addGrid(Grid *grid, const QString &name, const QString &title)
{
    grid->setObjectName(name);
    // The grid keeps Tab and Ctrl+Tab for its own cells, so each view has its letter, as the tools above have theirs.
    m_tabs->addTab(grid, title);
    m_grids.push_back(grid);
    return grid;
}

void GridPage::addOrdersView()
{
    Grid *grid = addGrid(new Grid, "orders", tr("&Orders by customer"));
    grid->setViewType(Grid::TableView);
    auto *view = static_cast<GridTableView *>(grid->rootView());
    view->beginUpdate();
    view->optionsref()->setAutoCreateColumns(false);
    view->setModel(m_orders);
    for (const Caption &caption : orderCaptions)
        styleOrderColumn(view->addColumn(caption.column, tr(caption.text)), caption.column);
    groupByCustomer(view);
    offerPinningAndSizing(view);
    view->options()->setColumnAutoWidth(true);
    view->endUpdate();
    view->expandAll();
}

void GridPage::addBandedOrdersView()
{
    Grid *grid = addGrid(new Grid, "orders-banded", tr("Orders in &bands"));
    grid->setViewType(Grid::BandedTableView);
    auto *view = static_cast<GridBandedTableView *>(grid->rootView());
    view->beginUpdate();
    view->optionsref()->setAutoCreateColumns(false);
    view->setModel(m_orders);
    const int invoice = view->getBandIndex(captionBand(view->addBand(tr("Invoice"))));
    const int amounts = view->getBandIndex(captionBand(view->addBand(tr("Amounts"))));
    for (const Caption &caption : orderCaptions)
        view->addColumn(caption.column, tr(caption.text))->setBandIndex(isMoney(caption.column) ? amounts : invoice);
    // A band is as wide as the columns it shows when they are sized: the customer, hidden while the orders are grouped
    // by it, is sized once hidden, so that the invoice band keeps no room for it.
    groupByCustomer(view);
    for (const Caption &caption : orderCaptions)
        styleOrderColumn(view->getColumnByModelColumn(caption.column), caption.column);
    offerPinningAndSizing(view);
    view->options()->setColumnAutoWidth(true);
    view->endUpdate();
    view->expandAll();
}

void GridPage::addCustomersView()
{
    Grid *grid = addGrid(new Grid, "customers", tr("&Customers"));
    grid->setViewType(Grid::CardView);
    auto *view = static_cast<GridCardView *>(grid->rootView());
    view->beginUpdate();
    view->optionsref()->setAutoCreateColumns(false);
    view->setModel(m_customers);
    for (int column = 0; column < int(std::size(customerCaptions)); ++column)
        alignLeft(view->addColumn(column, tr(customerCaptions[column])));
    GridCardViewOptions *cards = view->options();
    cards->setItemTitleText(tr("Customer"));
    // A card is as wide as its captions, its value cells and the spacing around them: the cells take the longest
    // value in the font they are shown in, and the cards of a line share the room that is left.
    cards->setCellWidth(widestValue(view) + valueCellMargins);
    cards->setItemAlignment(Qt::AlignHCenter);
    // The list is read from a query: there is nothing to remove a card from.
    cards->setRowRemoveEnabled(false);
    view->endUpdate();
}

void GridPage::addProductsView()
{
    auto *grid = new DBGrid;
    addGrid(grid, "products", tr("P&roducts"));
    grid->setViewType(Grid::TableView);
    auto *view = static_cast<DBGridTableView *>(grid->rootView());
    view->setDatabase(QSqlDatabase::database(sampleConnection));
    view->setTableName("products");
    view->connect();
    view->beginUpdate();
    for (int column = 0; column < qMin(view->getColumnCount(), int(std::size(productCaptions))); ++column)
        view->getColumn(column)->setCaption(tr(productCaptions[column]));
    // The key is the database's business.
    view->getColumn(0)->setVisible(false);
    for (int column : productTextColumns) {
        if (column < view->getColumnCount())
            alignLeft(view->getColumn(column));
    }
    if (productName < view->getColumnCount())
        view->getColumn(productName)->setWidth(productNameWidth);
    // The prices' captions are longer than their values.
    for (int column : productPriceColumns) {
        if (column < view->getColumnCount())
            static_cast<GridTableColumn *>(view->getColumn(column))->bestFit(BestFitHeader);
    }
    offerPinningAndSizing(view);
    view->options()->setColumnAutoWidth(true);
    view->endUpdate();
}

GridViewBase *GridPage::view(View view) const
{
    return grid(view)->rootView();
}

void GridPage::setCurrentView(View view)
{
    m_tabs->setCurrentIndex(view);
}

GridPage::View GridPage::currentView() const
{
    return View(m_tabs->currentIndex());
}

QString GridPage::filterFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).filePath("filters");
}

QDir GridPage::layoutFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).filePath("grids");
}

QString GridPage::layoutFile(View view) const
{
    return layoutFolder().filePath(QString(layoutNames[view]) + ".xml");
}

QString GridPage::layoutToRestore(View view) const
{
    if (QFile::exists(layoutFile(view)))
        return layoutFile(view);
    // Before the host named its organisation, its layouts were kept under its name alone.
    const QDir earlier(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    const QString file = earlier.filePath(QCoreApplication::applicationName() + "/grids/" + layoutNames[view] + ".xml");
    return QFile::exists(file) ? file : QString();
}

void GridPage::restoreLayouts()
{
    for (int view = Orders; view <= Products; ++view) {
        if (const QString file = layoutToRestore(View(view)); !file.isEmpty())
            grid(View(view))->loadLayoutFromFile(file);
    }
}

bool GridPage::saveLayouts() const
{
    if (!layoutFolder().mkpath("."))
        return false;
    bool saved = true;
    for (int view = Orders; view <= Products; ++view)
        saved = grid(View(view))->saveLayoutToFile(layoutFile(View(view))) && saved;
    return saved;
}

bool GridPage::finishEdits()
{
    bool finished = true;
    for (Grid *grid : m_grids) {
        GridViewBase *view = grid->rootView();
        finished = view->closeEditor() && (!view->isNewRowEditing() || view->closeNewRowEditor()) && finished;
    }
    return finished;
}

QWidget *createGridPage()
{
    return new GridPage;
}
