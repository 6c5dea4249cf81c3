/*
 * Shows item views in three groups: a calendar tree with a combo box over the same model, a budget
 * tree that can be edited, and sources to drag text from. One function builds each group and
 * returns it ready for the page's grid. Choosing a date in the combo box moves the tree's current
 * index, which works because both use one model. The stock table's footer takes its values from
 * the model through a proxy and its widths from the table's header. The table, the list and the
 * other combo box share one function that turns their current text into a drag.
 */
#include "Pages.h"

#include <ZCComboTree.h>
#include <ZCDrag.h>
#include <ZCDragComboBox.h>
#include <ZCDragListView.h>
#include <ZCDragTableView.h>
#include <ZCFootView.h>
#include <ZCScroller.h>
#include <ZCTreeModel.h>
#include <ZCTreeView.h>
#include <ZCTreeWidget.h>

#include <QBoxLayout>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringListModel>

namespace {

/// Years, their months and their days, each level made when it is first needed. A node's tag is its number.
class CalendarModel : public ZCTreeModel
{
public:
    explicit CalendarModel(QObject *parent) : ZCTreeModel(parent) { m_headerTexts << QObject::tr("Date"); }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        // The length of the path tells the level, so no item has to store what it is: {2025} is a
        // year, {2025, 3} a month and {2025, 3, 9} a day.
        const QList<int> date = numbersOf(GetItem(index));
        switch (date.size()) {
        case Year:
            return QString::number(date[0]);
        case Month:
            return QLocale().standaloneMonthName(date[1]);
        default:
            return QLocale().toString(QDate(date[0], date[1], date[2]), "d MMM yyyy");
        }
    }

protected:
    // Fills one level below the item. The root gets the years, a year its 12 months, and a month
    // as many days as the calendar gives it: {2024, 2} gets 1 to 29. A day gets no children but is
    // marked as loaded like the rest.
    void LoadChilds(ZCTreeItem *item) const override
    {
        const auto add = [item](int first, int last) {
            for (int number = first; number <= last; ++number)
                item->AddChild(nullptr, number);
        };
        const QList<int> date = numbersOf(item);
        if (date.isEmpty())
            add(2024, 2026);
        else if (date.size() == Year)
            add(1, 12);
        else if (date.size() == Month)
            add(1, QDate(date[0], date[1], 1).daysInMonth());
        item->SetChildsLoaded(true);
    }

private:
    // The values are path lengths, compared with the size of the list from numbersOf, so they
    // cannot be renumbered freely.
    enum Depth { Year = 1, Month = 2 };

    // Climbs to the root and prepends each tag, so the year comes first. The root has no parent
    // and adds nothing, which makes its path empty. The item must not be null.
    static QList<int> numbersOf(const ZCTreeItem *item)
    {
        QList<int> numbers;
        for (; item->GetParent(); item = item->GetParent())
            numbers.prepend(item->GetTag());
        return numbers;
    }
};

struct Article
{
    QString name;
    int units;
};

class StockModel : public ZCModel
{
public:
    enum Column { Name, Units };

    explicit StockModel(QObject *parent) : ZCModel(parent)
    {
        m_headerTexts << QObject::tr("Article") << QObject::tr("Units");
    }

    // A valid parent is a cell, and cells have no rows beneath them; this keeps the model a flat
    // table.
    int rowCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : m_articles.size(); }
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        // A view starts a drag only from items that carry this flag, so the table's own
        // setDragEnabled is not enough without it.
        return ZCModel::flags(index) | Qt::ItemIsDragEnabled;
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        const Article &article = m_articles.at(index.row());
        return index.column() == Name ? QVariant(article.name) : QVariant(article.units);
    }

    // Gives the footer's text for a column: the label under the names and, for any other section,
    // the sum of the units, here 420 + 64 + 385 + 120 = 989. It is added up anew at each call, so
    // there is no stored total to keep in step.
    QVariant GetPieData(int section, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        if (section == Name)
            return QObject::tr("Total");
        int total = 0;
        for (const Article &article : m_articles)
            total += article.units;
        return total;
    }

private:
    // Constant, so the model has no changes to announce to its views or its footer.
    const QVector<Article> m_articles{{QObject::tr("Bolts"), 420},
                                      {QObject::tr("Hinges"), 64},
                                      {QObject::tr("Nuts"), 385},
                                      {QObject::tr("Washers"), 120}};
};

/// The columns share the table's width evenly, but never get less than their headers and texts need: a narrow window
/// scrolls the page instead.
class StockTable : public ZCDragTableView
{
public:
    QSize minimumSizeHint() const override
    {
        // The style draws a cell's text inside the focus frame's margins, and the grid takes a line of each cell.
        const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
        const int around = 2 * margin + (showGrid() ? 1 : 0);
        // One maximum is kept over all columns because they get equal widths. If one needs 50
        // pixels and the other 70, both must get 70, which with a frame of 1 makes 2 + 2 * 70 =
        // 142. The model is read here, so it has to be set before the table is laid out.
        int widest = 0;
        for (int column = 0; column < horizontalHeader()->count(); ++column) {
            widest = qMax(widest, horizontalHeader()->sectionSizeHint(column));
            for (int row = 0; row < model()->rowCount(); ++row) {
                const QString text = model()->index(row, column).data().toString();
                widest = qMax(widest, fontMetrics().horizontalAdvance(text) + around);
            }
        }
        return {2 * frameWidth() + horizontalHeader()->count() * widest, ZCDragTableView::minimumSizeHint().height()};
    }
};

/// Offers a model's footer values as headers, which is what a ZCFootView shows.
class FooterModel : public QIdentityProxyModel
{
public:
    // The source model is also the parent, so the proxy lives no longer than the model it reads.
    explicit FooterModel(ZCModel *model) : QIdentityProxyModel(model) { setSourceModel(model); }

    QVariant headerData(int section, Qt::Orientation, int role) const override
    {
        // The cast relies on the constructor, which accepts nothing but a ZCModel; setting another
        // kind of source later would break it. The orientation plays no part in the answer.
        return static_cast<const ZCModel *>(sourceModel())->GetPieData(section, role);
    }
};

// Starts a drag with the current text of the source. An item view gives the data of its current
// index, and other widgets are asked for their "currentText" property, which a combo box has. The
// line break puts successive drops on lines of their own.
void dragCurrentText(QWidget *source)
{
    const auto *view = qobject_cast<QAbstractItemView *>(source);
    auto *content = new QMimeData;
    content->setText((view ? view->currentIndex().data() : source->property("currentText")).toString() + '\n');
    auto *drag = new ZCDrag(source);
    drag->setMimeData(content);
    // Offers copying alone, so a drop does not ask the source to give up its item. The call
    // returns when the drag has ended.
    drag->exec(Qt::CopyAction);
}

QWidget *lazyTree()
{
    auto *box = new QGroupBox(QObject::tr("Lazy tree"));
    // The box owns the model because two views share it and neither should take it along.
    auto *model = new CalendarModel(box);
    auto *tree = new ZCTreeView;
    tree->setModel(model);
    tree->SetExpandedIndexes({{1, 1}});
    ZCScroller::GrabGesture(tree);

    auto *expand = new QPushButton(QObject::tr("Expand all"));
    auto *collapse = new QPushButton(QObject::tr("Collapse all"));
    // A default index stands for the root, so the whole tree is meant and not the current branch.
    QObject::connect(expand, &QPushButton::clicked, tree, [tree] { tree->expandWhithChilds({}); });
    QObject::connect(collapse, &QPushButton::clicked, tree, [tree] { tree->collapseWhithChilds({}); });

    auto *combo = new ZCComboTree;
    combo->setModel(model);
    // Read from the inside out, with rows counted from 0 although the tags are not: row 1 is 2025,
    // row 1 in it February, and row 13 in that the 14th. The signal is connected afterwards, so
    // this first choice does not move the tree.
    combo->onSeleccionado(model->index(13, 0, model->index(1, 0, model->index(1, 0))));
    QObject::connect(combo, &ZCComboTree::modelIndexSelected, tree, &QTreeView::setCurrentIndex);

    auto *grid = new QGridLayout(box);
    grid->addWidget(combo, 0, 0, 1, 2);
    grid->addWidget(tree, 1, 0, 1, 2);
    grid->addWidget(expand, 2, 0);
    grid->addWidget(collapse, 2, 1);
    return box;
}

QWidget *editableTree()
{
    auto *tree = new ZCTreeWidget;
    tree->setHeaderLabels({QObject::tr("Quarter"), QObject::tr("Budget"), QObject::tr("Spent")});
    for (int month = 1; month <= 6; ++month) {
        // Months 1 and 4 open a quarter: 1 / 3 + 1 gives Q1 and 4 / 3 + 1 gives Q2. The quarter
        // has to be added before its first month, which looks for it as the last top-level item.
        // Its budget is the sum of three months at 1200.
        if (month % 3 == 1)
            tree->addTopLevelItem(new QTreeWidgetItem({QObject::tr("Q%1").arg(month / 3 + 1), "3600"}));
        QTreeWidgetItem *quarter = tree->topLevelItem(tree->topLevelItemCount() - 1);
        quarter->addChild(
            new QTreeWidgetItem({QLocale().standaloneMonthName(month), "1200", QString::number(900 + 45 * month)}));
    }
    // The iterator visits months as well as quarters, but just those that exist by now, so this
    // has to follow the filling.
    for (QTreeWidgetItemIterator item(tree); *item; ++item)
        (*item)->setFlags((*item)->flags() | Qt::ItemIsEditable);
    tree->expandAll();
    tree->header()->setSectionResizeMode(QHeaderView::Stretch);

    auto *box = new QGroupBox(QObject::tr("Editing with Tab"));
    (new QVBoxLayout(box))->addWidget(tree);
    return box;
}

QWidget *stockTable()
{
    auto *widget = new QWidget;
    auto *model = new StockModel(widget);
    auto *table = new StockTable;
    table->setModel(model);
    table->setDragEnabled(true);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    QObject::connect(table, &ZCDragTableView::iniciarDrag, dragCurrentText);

    auto *footer = new ZCFootView(Qt::Horizontal);
    footer->setModel(new FooterModel(model));
    // The footer's sections follow the table's columns, which lose the width of a vertical scroll bar when it shows.
    footer->setSectionResizeMode(QHeaderView::Fixed);
    // The signal passes the column, its old width and its new one. The footer learns of changes
    // only from here on, so the connection has to be made before the table gets its real size.
    QObject::connect(table->horizontalHeader(), &QHeaderView::sectionResized, footer,
                     [footer](int column, int, int width) { footer->resizeSection(column, width); });
    // Measured after the model is set, since the header's height depends on the texts it shows.
    footer->setFixedHeight(footer->sizeHint().height());

    auto *layout = new QVBoxLayout(widget);
    // Without margins or spacing the footer sits directly under the table and reads as its last
    // row.
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(table);
    layout->addWidget(footer);
    return widget;
}

QWidget *dragSources()
{
    auto *combo = new ZCDragComboBox;
    combo->addItems({QObject::tr("Urgent"), QObject::tr("Ordinary")});
    QObject::connect(combo, &ZCDragComboBox::iniciarDrag, dragCurrentText);

    auto *list = new ZCDragListView;
    list->setModel(new QStringListModel({"Bilbao", "Madrid", "Sevilla", "Valencia"}, list));
    QObject::connect(list, &ZCDragListView::iniciarDrag, dragCurrentText);

    // A plain text edit accepts dropped text by itself, so the target needs no code of its own.
    auto *target = new QPlainTextEdit;
    target->setPlaceholderText(QObject::tr("Drop here"));

    auto *box = new QGroupBox(QObject::tr("Drag sources"));
    auto *grid = new QGridLayout(box);
    grid->addWidget(stockTable(), 0, 0, 2, 1);
    grid->addWidget(combo, 0, 1);
    grid->addWidget(list, 1, 1);
    grid->addWidget(target, 0, 2, 2, 1);
    return box;
}

} // namespace

QWidget *createItemViewsPage()
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    grid->addWidget(lazyTree(), 0, 0, 2, 1);
    grid->addWidget(editableTree(), 0, 1);
    grid->addWidget(dragSources(), 1, 1);
    // Spare width is shared one to two, so the right-hand column, with the wider groups, gains
    // twice as much as the calendar.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 2);
    return page;
}
