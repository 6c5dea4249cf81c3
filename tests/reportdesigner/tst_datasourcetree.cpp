/*
 * Checks what a report's data source tree lists and what its entries stand for when they are
 * dropped on a section. The tests fill a definition, push it into the tree through the update
 * calls and read the result back by group and shown text. The update calls come before any lookup,
 * since the groups start without entries. The tree shares the definition's error object where a
 * test needs to see what listing left there.
 */
#include "dizdatasourcetree.h"
#include "dizdatasourcetreedockwidget.h"
#include "vedadodef.h"
#include "vedadoevaluator.h"
#include "vedadoitemmodeldatasource.h"
#include "vedadosection.h"
#include "vedadosqldatasource.h"
#include "vedadotextdatasource.h"
#include "vedadovariable.h"

#include "Files.h"

#include <QtTest>

namespace {

// Gives the direct children in their shown order, so a comparison with a list checks the sorting
// as well as the content.
QStringList childTexts(const QTreeWidgetItem *entry)
{
    QStringList texts;
    for (int i = 0; i < entry->childCount(); ++i)
        texts << entry->child(i)->text(0);
    return texts;
}

// Finds a group by its item type, not by its caption or position. Most callers use the result at
// once, so a missing group would be a null pointer there.
QTreeWidgetItem *group(const DIZDataSourceTree &tree, int kind)
{
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        if (tree.topLevelItem(i)->type() == kind)
            return tree.topLevelItem(i);
    return nullptr;
}

// Looks up in two steps, first the source by its shown text and then the column below it. A source
// with a description is found by that: "Open orders", not "orders".
QTreeWidgetItem *entry(const DIZDataSourceTree &tree, const QString &sourceText, const QString &text)
{
    QTreeWidgetItem *source = tree.findChildItem(group(tree, DIZDataSourceTree::DataSourcesGroup), sourceText);
    return source ? tree.findChildItem(source, text) : nullptr;
}

// The item data that a drag of the entries carries, decoded as a drop target reads it.
QList<QMap<int, QVariant>> draggedData(DIZDataSourceTree &tree, const QList<QTreeWidgetItem *> &entries)
{
    QModelIndexList indexes;
    for (QTreeWidgetItem *item : entries) {
        // The Select flag adds to the selection and does not clear it, so several entries can be
        // dragged together.
        tree.setCurrentItem(item, 0, QItemSelectionModel::Select);
        indexes << tree.model()->index(tree.indexOfTopLevelItem(item), 0);
    }
    // What is encoded is the selection itself, as a view does when a drag starts.
    indexes = tree.selectionModel()->selectedIndexes();
    // The caller owns the mime data that the model returns, hence the unique pointer.
    std::unique_ptr<QMimeData> mime(tree.model()->mimeData(indexes));
    QByteArray encoded = mime->data("application/x-qabstractitemmodeldatalist");
    QDataStream stream(&encoded, QIODevice::ReadOnly);
    QList<QMap<int, QVariant>> items;
    // Qt writes row, column and role map for each item, one after the other with no count in
    // front, so the reading goes on to the end of the data. Row and column are read only to reach
    // the map.
    while (!stream.atEnd()) {
        int row, column;
        QMap<int, QVariant> roles;
        stream >> row >> column >> roles;
        items << roles;
    }
    return items;
}

// Columns named in the edit role and titled in the display role, as a host's model names them.
class TitledModel : public QStandardItemModel
{
public:
    TitledModel() : QStandardItemModel(0, 2) {}

    // Column 0 answers "cust_id" in the edit role and "Customer" in the display role, while column
    // 1 answers "Name" in both. That gives the tree one column with a title of its own and one
    // without.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        static const QStringList names = {"cust_id", "Name"};
        static const QStringList titles = {"Customer", "Name"};
        if (orientation != Qt::Horizontal || section < 0 || section > 1)
            return QStandardItemModel::headerData(section, orientation, role);
        if (role == Qt::EditRole)
            return names.at(section);
        if (role == Qt::DisplayRole)
            return titles.at(section);
        return {};
    }
};

// A report with a text, an SQL and an item-model source, variables and parameters.
struct Report
{
    VedadoDef def;
    TitledModel model;
    QTemporaryDir folder;

    Report()
    {
        // The file's first line, "code;amount", names the columns because a header is announced
        // and the semicolon is the delimiter. Without either setting the tree could not list
        // "code" and "amount".
        auto *text = new VedadoTextDataSource(&def);
        text->setID("lines");
        text->setDataSourceType(VedadoDataSource::Text);
        text->setLocationType(VedadoDataSource::File);
        text->setHasColumnHeader(true);
        text->setColumnDelimiter(VedadoDelimitedRows::Semicolon);
        text->setFileName(writeFile(folder.filePath("lines.txt"), "code;amount\nA;1\n"));
        def.addDataSource(text);

        auto *sql = new VedadoSQLDataSource(&def);
        sql->setID("orders");
        sql->setDataSourceType(VedadoDataSource::Sql);
        sql->setBriefDescription("Open orders");
        sql->setLongDescription("The orders that are not shipped yet");
        sql->setSpecText("select id, price from orders");
        def.addDataSource(sql);

        auto *items = new VedadoItemModelDataSource(&def);
        items->setID("customers");
        items->setDataSourceType(VedadoDataSource::ItemModel);
        // The source gets a pointer to the fixture's own model, so the model has to live as long
        // as the source is listed.
        items->setItemModel(&model);
        def.addDataSource(items);

        auto *disabled = new VedadoSQLDataSource(&def);
        disabled->setID("archive");
        disabled->setDataSourceType(VedadoDataSource::Sql);
        disabled->setSpecText("select a from b");
        // A disabled source is still listed, but without any columns below it.
        disabled->setEnabled(false);
        def.addDataSource(disabled);

        // Added in an order that is not alphabetical, so that the tree's sorting shows.
        for (const char *id : {"total", "count"}) {
            auto *variable = new VedadoVariable;
            variable->setID(id);
            def.addVariable(variable);
        }
        // Names that differ only in case are separate parameters; sorted, they come out as B, a,
        // b.
        for (const char *name : {"b", "B", "a"})
            def.addParameter(name, 1);
    }
};

} // namespace

class TestDataSourceTree : public QObject
{
    Q_OBJECT

private slots:
    // The four groups exist before any report is known, in a fixed order, bold and collapsed.
    void newTree()
    {
        DIZDataSourceTree tree(nullptr);
        QCOMPARE(tree.topLevelItemCount(), 4);
        const QStringList groups = {"Data Sources", "Variables", "System Variables", "Parameters"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(tree.topLevelItem(i)->text(0), groups.at(i));
            QVERIFY(tree.topLevelItem(i)->font(0).bold());
            QVERIFY(!tree.topLevelItem(i)->isExpanded());
        }
        QCOMPARE(tree.dragDropMode(), QAbstractItemView::DragOnly);
        QCOMPARE(tree.selectionMode(), QAbstractItemView::ExtendedSelection);
    }

    void listsTheReport()
    {
        Report report;
        DIZDataSourceTree tree(nullptr);
        // With the definition's own error object as handler, the check of isOK() further down
        // covers whatever listing reports.
        tree.setErrorHandler(report.def.error());
        for (const QString &name : VedadoEvaluator::availableSystemVariables())
            tree.addSystemVariable(name);
        tree.updateDataSources(&report.def);
        // The second call must replace the entries of the first. If it added to them, the group
        // would hold eight sources and not four.
        tree.updateDataSources(&report.def);
        tree.updateVariables(&report.def);
        tree.updateParameters(&report.def);

        QTreeWidgetItem *sources = group(tree, DIZDataSourceTree::DataSourcesGroup);
        QVERIFY(sources->isExpanded());
        // Sorted by the shown text, which a description replaces; upper case comes first.
        QCOMPARE(childTexts(sources), QStringList({"Open orders", "archive", "customers", "lines"}));
        QCOMPARE(childTexts(sources->child(3)), QStringList({"code", "amount"}));
        // Unopened, the SQL source reads its columns from the statement.
        QCOMPARE(childTexts(sources->child(0)), QStringList({"id", "price"}));
        QCOMPARE(sources->child(0)->toolTip(0), "The orders that are not shipped yet");
        // A column's tool tip names the source it belongs to by its shown text.
        QCOMPARE(sources->child(0)->child(0)->toolTip(0), "Open orders");
        // A column whose title differs from its name gives two entries, the title alone and the
        // title with the name; "Name" is both and gives one.
        QCOMPARE(childTexts(sources->child(2)), QStringList({"Customer", "Customer (cust_id)", "Name"}));
        QCOMPARE(sources->child(2)->child(0)->type(), int(DIZDataSourceTree::ColumnTitleEntry));
        QCOMPARE(sources->child(1)->childCount(), 0);

        QCOMPARE(childTexts(group(tree, DIZDataSourceTree::VariablesGroup)), QStringList({"count", "total"}));
        QCOMPARE(childTexts(group(tree, DIZDataSourceTree::ParametersGroup)), QStringList({"B", "a", "b"}));
        QCOMPARE(childTexts(group(tree, DIZDataSourceTree::SystemVariablesGroup)),
                 VedadoEvaluator::availableSystemVariables());
        // Listing opened nothing that it left open, and left no error for a later save to trip on.
        QVERIFY(report.def.error()->isOK());
        QVERIFY(!report.def.dataSource("lines")->isOpened());

        tree.clearAll();
        // The group item itself survives clearAll(), which is why the pointer taken earlier can
        // still be asked.
        QCOMPARE(sources->childCount(), 0);
        QCOMPARE(group(tree, DIZDataSourceTree::SystemVariablesGroup)->childCount(), 0);
        // The parameters stay when the rest is cleared.
        QCOMPARE(group(tree, DIZDataSourceTree::ParametersGroup)->childCount(), 3);
    }

    void whatADropInserts()
    {
        Report report;
        DIZDataSourceTree tree(nullptr);
        tree.updateDataSources(&report.def);
        tree.updateVariables(&report.def);
        tree.updateParameters(&report.def);
        tree.addSystemVariable("PageNumber");

        // One section is fed by "orders" and the other by no source, which decides whether a
        // dropped column needs its source's name in front.
        VedadoSection ownDetail;
        ownDetail.setType(VedadoSection::Detail);
        ownDetail.setDataSourceId("orders");
        VedadoSection pageHeader;
        pageHeader.setType(VedadoSection::PageHeader);

        QTreeWidgetItem *price = entry(tree, "Open orders", "price");
        DIZTreeItemInfo info = tree.parseItem(price, nullptr);
        QCOMPARE(info.sourceType, int(VedadoItem::DataSource));
        QCOMPARE(info.objectType, int(DIZTreeItemInfo::Field));
        QCOMPARE(info.text, "orders.price");
        QCOMPARE(tree.parseItem(price, &ownDetail).text, "price");
        QCOMPARE(tree.parseItem(price, &pageHeader).text, "orders.price");

        // The entry with the name in brackets is the field: its text uses the name, cust_id, and
        // its title the heading. The plain "Customer" entry drops as a label.
        info = tree.parseItem(entry(tree, "customers", "Customer (cust_id)"), nullptr);
        QCOMPARE(info.text, "customers.cust_id");
        QCOMPARE(info.title, "Customer");
        info = tree.parseItem(entry(tree, "customers", "Customer"), nullptr);
        QCOMPARE(info.objectType, int(DIZTreeItemInfo::Label));
        QCOMPARE(info.text, "Customer");

        // Takes the first child of a group. For the data sources that is a source and not a
        // column, so it yields nothing to drop.
        const auto kindOf = [&tree](int groupKind) {
            return tree.parseItem(group(tree, groupKind)->child(0), nullptr);
        };
        QCOMPARE(kindOf(DIZDataSourceTree::VariablesGroup).sourceType, int(VedadoItem::Variable));
        QCOMPARE(kindOf(DIZDataSourceTree::SystemVariablesGroup).sourceType, int(VedadoItem::SystemVariable));
        QCOMPARE(kindOf(DIZDataSourceTree::ParametersGroup).sourceType, int(VedadoItem::Parameter));
        QCOMPARE(kindOf(DIZDataSourceTree::ParametersGroup).objectType, int(DIZTreeItemInfo::Field));
        QCOMPARE(kindOf(DIZDataSourceTree::DataSourcesGroup).objectType, int(DIZTreeItemInfo::None));
        QCOMPARE(tree.parseItem(group(tree, DIZDataSourceTree::VariablesGroup), nullptr).objectType,
                 int(DIZTreeItemInfo::None));

        // A drop target reads the dragged entries' data: the column and the id of its source.
        const QList<QMap<int, QVariant>> dragged = draggedData(tree, {price});
        QCOMPARE(dragged.size(), 1);
        QCOMPARE(dragged.at(0).value(DIZDataSourceTree::ColumnNameRole).toString(), "price");
        QCOMPARE(dragged.at(0).value(DIZDataSourceTree::DataSourceIdRole).toString(), "orders");
        QCOMPARE(dragged.at(0).value(Qt::DisplayRole).toString(), "price");
    }

    void hostChosenFieldKinds()
    {
        VedadoDef def;
        auto *sql = new VedadoSQLDataSource(&def);
        sql->setID("s");
        sql->setSpecText("select a from t");
        // Both numbers must come back from parseItem() unchanged, as the source type and the
        // custom tool id.
        sql->setDataSourceTreeFieldItemResourceType(7);
        sql->setDataSourceTreeFieldItemTypeId(1024);
        def.addDataSource(sql);
        DIZDataSourceTree tree(nullptr);
        // Set before the update, because the entries are expanded as they are listed.
        tree.setAutoExpand(true);
        tree.updateDataSources(&def);
        QVERIFY(group(tree, DIZDataSourceTree::DataSourcesGroup)->child(0)->isExpanded());
        const DIZTreeItemInfo info = tree.parseItem(entry(tree, "s", "a"), nullptr);
        QCOMPARE(info.sourceType, 7);
        QCOMPARE(info.customToolId, 1024);
        // With a kind chosen by the host the text is the bare column even when no section is
        // given, where a plain source gave "orders.price".
        QCOMPARE(info.text, "a");
    }

    // The tree closes what it lists, opened or not; a source whose model is missing leaves no error for a save.
    void listingLeavesNoError()
    {
        VedadoDef def;
        auto *items = new VedadoItemModelDataSource(&def);
        items->setID("later");
        // No model is registered under this id here, so the source has no columns to list.
        items->setModelID("not registered");
        def.addDataSource(items);
        DIZDataSourceTree tree(nullptr);
        tree.setErrorHandler(def.error());
        tree.updateDataSources(&def);
        QCOMPARE(group(tree, DIZDataSourceTree::DataSourcesGroup)->child(0)->childCount(), 0);
        QVERIFY2(def.error()->isOK(), qPrintable(def.error()->errorMsg()));
    }

    void helpers()
    {
        DIZDataSourceTree tree(nullptr);
        QTreeWidgetItem *parameters = group(tree, DIZDataSourceTree::ParametersGroup);
        tree.addParameter("x");
        tree.addParameter("y");
        tree.addParameter("x");
        // Parameters added singly are neither sorted nor merged: the group holds x, y, x, and the
        // search returns the last match, at index 2.
        QCOMPARE(tree.findChildItem(parameters, "x"), parameters->child(2));
        QVERIFY(!tree.findChildItem(parameters, "z"));

        QString first, second = "unchanged";
        // The part after "Field: " goes to the first string. There is no second part, so the
        // second string keeps its old value.
        tree.parseDataSourceColumn("Field: price", first, second);
        QCOMPARE(first, "price");
        QCOMPARE(second, "unchanged");
        QVERIFY(tree.selectedFields().isEmpty());
    }

    void dock()
    {
        DIZDataSourceTreeDockWidget dock(nullptr);
        // Qt's main window saves and restores a dock's place by its object name, so a changed name
        // would lose saved layouts.
        QCOMPARE(dock.objectName(), "DIZDataSourceTreeDockWidget");
        QCOMPARE(dock.windowTitle(), "Data Source Manager");
        QVERIFY(dock.tree());
        QCOMPARE(dock.tree()->objectName(), "treeWidget");
        QCOMPARE(dock.tree()->headerItem()->text(0), "Data Sources");
        QCOMPARE(dock.tree()->topLevelItemCount(), 4);
    }
};

// Creates the application object that widgets need and runs the private slots. The moc include
// below is needed because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestDataSourceTree)
#include "tst_datasourcetree.moc"
