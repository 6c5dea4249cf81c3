/*
 * Checks a flat model's headers, footers and bounds, the mapping of indexes through proxies, a
 * tree model that loads a node's children when they are counted, and tree items on their own. The
 * item tests keep their own picture of the expected order, as an outline string or a list of
 * pointers, and the longer ones compare it both ways, from row to child and from child to row.
 * Deleting an item takes it out of its parent's list, which is how these tests remove rows.
 */
#include "LazyTree.h"

#include <ZCModelIndex.h>

#include <QAbstractItemModelTester>
#include <QSortFilterProxyModel>
#include <QStringListModel>
#include <QTest>

#include <random>

namespace {

// Overrides no column count: the two columns that the tests expect go with its two header texts.
class TwoByThree : public ZCModel
{
public:
    TwoByThree() { m_headerTexts = QStringList{"Code", "Name"}; }
    int rowCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : 3; }
    QVariant data(const QModelIndex &, int) const override { return {}; }
};

/// The tags below an item, as in "1(11 12) 2".
QString outline(const ZCTreeItem &item)
{
    QStringList children;
    for (int row = 0; row < item.GetChildCount(); ++row) {
        const ZCTreeItem &child = *item.GetChild(row);
        children << QString::number(child.GetTag()) + (child.GetChildCount() ? '(' + outline(child) + ')' : QString());
    }
    return children.join(' ');
}

} // namespace

class ItemModelsTest : public QObject
{
    Q_OBJECT

private slots:
    void headersAndFooters_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("text");
        QTest::newRow("named") << 1 << "Name";
        // The two texts cover sections 0 and 1. A section outside them shows its own number,
        // counted from zero, unlike Qt's default headers, which count from one.
        QTest::newRow("beyond the texts") << 2 << "2";
        QTest::newRow("negative") << -1 << "-1";
    }

    void headersAndFooters()
    {
        QFETCH(int, section);
        QFETCH(QString, text);
        const TwoByThree model;
        QCOMPARE(model.headerData(section, Qt::Horizontal).toString(), text);
        QCOMPARE(model.GetPieData(section).toString(), text);
        QCOMPARE(model.headerData(section, Qt::Vertical).toString(), QString::number(section));
        QVERIFY(!model.headerData(section, Qt::Horizontal, Qt::ToolTipRole).isValid());
        QVERIFY(!model.GetPieData(section, Qt::ToolTipRole).isValid());
    }

    void modelsKeepQtsRules()
    {
        TwoByThree flat;
        const QAbstractItemModelTester flatTester(&flat);
        QVERIFY(flat.index(2, 1).isValid());
        // The points are (column, row), and each lies one step outside the two columns or the
        // three rows.
        for (const QPoint outside : {QPoint(2, 0), QPoint(0, 3), QPoint(-1, 0), QPoint(0, -1)})
            QVERIFY(!flat.index(outside.y(), outside.x()).isValid());

        // A node has its children under every column, which the tester objects to. The proxy shows it one.
        struct FirstColumn : QSortFilterProxyModel
        {
            bool filterAcceptsColumn(int column, const QModelIndex &) const override { return column == 0; }
        } names;
        LazyTree tree;
        names.setSourceModel(&tree);
        const QAbstractItemModelTester treeTester(&names);
        tree.reload();
    }

    void indexesMapThroughProxies()
    {
        QStringListModel base({"a", "skip", "b", "c"});
        QSortFilterProxyModel filter;
        filter.setSourceModel(&base);
        // The pattern drops "skip" and leaves a, b and c; the descending sort then puts c first.
        filter.setFilterRegularExpression("^.$");
        QSortFilterProxyModel sorted;
        sorted.setSourceModel(&filter);
        sorted.sort(0, Qt::DescendingOrder);

        // One proxy down from c is row 2 of the filter. All the way down it is row 3 of the list,
        // where "skip" counts again.
        QCOMPARE(ZCModelIndex(sorted.index(0, 0)).GetSourceIndex(), filter.index(2, 0));
        QCOMPARE(QModelIndex(ZCModelIndexSource(sorted.index(0, 0))), base.index(3));
        for (const QModelIndex &unmapped : {base.index(1), QModelIndex()}) {
            QCOMPARE(ZCModelIndex(unmapped).GetSourceIndex(), unmapped);
            QCOMPARE(QModelIndex(ZCModelIndexSource(unmapped)), unmapped);
        }
    }

    void childrenLoadWhenCounted()
    {
        LazyTree tree;
        // Nothing is loaded until rowCount asks for it, so even row 0 has no index yet.
        QVERIFY(!tree.index(0, 0).isValid());
        QCOMPARE(tree.rowCount(), 3);
        QCOMPARE(tree.rowCount(), 3);
        QVERIFY(!tree.index(3, 0).isValid());
        QVERIFY(!tree.index(-1, 0).isValid());

        const QModelIndex top = tree.index(2, 0);
        QCOMPARE(tree.rowCount(top), 3);
        const QModelIndex middle = tree.index(1, 0, top);
        QCOMPARE(tree.rowCount(middle), 3);
        const QModelIndex leaf = tree.index(0, 2, middle);
        QCOMPARE(leaf.parent(), middle);
        QVERIFY(!top.parent().isValid());

        // An item that turned out to have no children is not marked as loaded, so each count tries
        // again until SetChildsLoaded stops it.
        QCOMPARE(tree.rowCount(leaf), 0);
        QCOMPARE(tree.rowCount(leaf), 0);
        static_cast<ZCTreeItem *>(leaf.internalPointer())->SetChildsLoaded(true);
        QCOMPARE(tree.rowCount(leaf), 0);
        tree.reload();
        QCOMPARE(tree.rowCount(), 3);
        // One entry stands for each load. The second count of the top rows adds none, the leaf's
        // first two counts add one each, and its count after SetChildsLoaded adds none. The last,
        // empty entry comes from counting after the reload.
        QCOMPARE(tree.loads, QStringList({"", "2", "2.1", "2.1.0", "2.1.0", ""}));
    }

    void mirrorsAndSwaps()
    {
        ZCTreeItem root;
        for (const int tag : {1, 2, 3}) {
            ZCTreeItem *child = root.AddChild(nullptr, tag);
            child->AddChild(nullptr, tag * 10 + 1);
            child->AddChild(nullptr, tag * 10 + 2);
        }
        root.InvertirOrdenChilds();
        QCOMPARE(outline(root), "3(32 31) 2(22 21) 1(12 11)");

        root.swapChilds(0, 2);
        // The warning has to be announced before the call that causes it, and the test fails if it
        // never comes. The refused swap leaves the order alone.
        QTest::ignoreMessage(QtWarningMsg, "ZCTreeItem::swapChilds: cannot swap rows 0 and 3 of 3");
        root.swapChilds(0, 3);
        // Rows out of range are accepted here: 99 appends and -1 inserts in front.
        root.InsertChild(99, nullptr, 4);
        root.InsertChild(-1, nullptr);
        QCOMPARE(outline(root), "0 1(12 11) 2(22 21) 3(32 31) 4");
    }

    void findsInPreOrder()
    {
        int payload = 0;
        ZCTreeItem root;
        ZCTreeItem *branch = root.AddChild(nullptr);
        ZCTreeItem *deep = branch->AddChild(&payload, 1);
        deep->AddChild(&payload, 1);
        ZCTreeItem *later = root.AddChild(&payload, 2);

        // deep and its child hold the same data and the same tag, so only a search that visits
        // parents first returns deep.
        QCOMPARE(root.FindData(&payload), deep);
        QCOMPARE(root.FindData(&payload, 2), later);
        QCOMPARE(root.FindData(nullptr, -1), &root);
        QVERIFY(!root.FindData(&payload, 3));

        QVERIFY(deep->EsDescendienteDe(&root));
        QVERIFY(!deep->EsDescendienteDe(deep));
        QVERIFY(!deep->EsDescendienteDe(later));
        QVERIFY(!deep->EsDescendienteDe(nullptr));
    }

    void rowsFollowEveryChange()
    {
        std::mt19937 random(1);
        ZCTreeItem root;
        // Starting with one child and never deleting the last one keeps the size above zero for
        // the modulo in anyRow.
        QList<ZCTreeItem *> expected{root.AddChild(nullptr)};
        const auto anyRow = [&] { return int(random() % expected.size()); };
        for (int step = 0; step < 3000; ++step) {
            const int row = anyRow();
            const int other = anyRow();
            if (const auto dice = random() % 10; dice < 5) {
                // other % 2 puts the new item before or after row, so inserting at a row equal to
                // the count, an append, occurs too.
                expected.insert(row + other % 2, root.InsertChild(row + other % 2, nullptr));
            } else if (dice < 8 && expected.size() > 1) {
                delete expected.takeAt(row);
            } else if (dice == 8) {
                root.swapChilds(row, other);
                expected.swapItemsAt(row, other);
            } else {
                // Reached by a 9, and by 5 to 7 when only one child is left.
                root.InvertirOrdenChilds();
                std::reverse(expected.begin(), expected.end());
            }
            // Drawn anew, since row may no longer exist after a deletion.
            const int probe = anyRow();
            QCOMPARE(root.GetChild(probe), expected.at(probe));
            QCOMPARE(expected.at(probe)->GetRow(), probe);
        }
    }

    // Runs of insertions and deletions at either end, where the children's storage slides and grows.
    void rowsFollowChangesAtTheEnds()
    {
        enum End { Front, Back };
        struct Run
        {
            End end;
            int change; ///< So many added, or removed when negative.
        };
        // The counts after the runs are 100, 20, 120, 150, 300, 100, 50, 53, 60, 51, 50 and 90, so
        // the removals never meet an empty list.
        const Run runs[] = {{Back, 100},  {Front, -80}, {Back, 100}, {Front, 30}, {Front, 150}, {Back, -200},
                            {Front, -50}, {Back, 3},    {Front, 7},  {Back, -9},  {Front, -1},  {Back, 40}};
        ZCTreeItem root;
        QList<ZCTreeItem *> expected;
        for (const Run &run : runs) {
            for (int step = 0; step < qAbs(run.change); ++step) {
                if (run.change > 0) {
                    const int row = run.end == Front ? 0 : expected.size();
                    expected.insert(row, root.InsertChild(row, nullptr));
                } else {
                    delete (run.end == Front ? expected.takeFirst() : expected.takeLast());
                }
            }
            QCOMPARE(root.GetChildCount(), expected.size());
            for (int row = 0; row < expected.size(); ++row) {
                QCOMPARE(root.GetChild(row), expected.at(row));
                QCOMPARE(expected.at(row)->GetRow(), row);
            }
        }
    }

    void itemsApartFromTheirParent()
    {
        auto root = std::make_unique<ZCTreeItem>();
        // Names root as its parent without being in the list of root's children, hence the row -1.
        const ZCTreeItem unlisted(nullptr, root.get());
        root->AddChild(nullptr, 1);
        QCOMPARE(unlisted.GetRow(), -1);

        int payload = 0;
        ZCTreeItem *reused = root->AddChild(nullptr, 2);
        reused->AddChild(nullptr);
        // ReinitRoot makes the item a root of its own: no parent, no children, row 0 and tag -1.
        // The old parent still lists it, as the outline shows, and deleting the item still takes
        // it off that list.
        reused->ReinitRoot(&payload);
        QCOMPARE(outline(*root), "1 -1");
        QCOMPARE(reused->GetData(), &payload);
        QCOMPARE(reused->GetRow(), 0);
        QVERIFY(!reused->GetChildsLoaded());
        QVERIFY(!reused->GetParent());
        QVERIFY(!reused->AddChild(nullptr)->EsDescendienteDe(root.get()));

        delete reused;
        QCOMPARE(root->GetChildCount(), 1);
        root.reset(); // The unlisted item outlives it.
    }
};

QTEST_MAIN(ItemModelsTest)
#include "tst_itemmodels.moc"
