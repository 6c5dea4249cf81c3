/*
 * Sends synthetic clicks and keys to a combo box whose pop-up is a tree, and checks which node is
 * picked, whether the pop-up closes and what the closed box paints. A Fixture joins model, style,
 * combo box and signal spy; expandsRootsOnce() uses a LazyTree instead. The painted text is known
 * only through the style, which records it during painting, so a test has to force or await a
 * repaint before reading it. Clicks need open() first, because a row has a position only once its
 * parents are expanded.
 */
#include "LazyTree.h"

#include <ZCComboTree.h>
#include <ZCTreeView.h>

#include <QHeaderView>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

namespace {

/// Remembers the label last painted.
class LabelStyle : public QProxyStyle
{
public:
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        if (element == CE_ComboBoxLabel)
            label = qstyleoption_cast<const QStyleOptionComboBox *>(option)->currentText;
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    // The fixture gives this style to both the box and its tree. Answering the hint with true
    // makes the view emit activated() as well as clicked() for one click.
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *result) const override
    {
        if (hint == SH_ItemView_ActivateItemOnSingleClick)
            return activatesOnClick;
        return QProxyStyle::styleHint(hint, option, widget, result);
    }

    // Mutable because drawControl() is const.
    mutable QString label;
    bool activatesOnClick = false;
};

// The tree is Europe with Spain, Malta and Atlantis in rows 0 to 2, Cádiz below Spain, and
// Antarctica as a second root without children.
struct Fixture
{
    Fixture()
    {
        add(add(add(model.invisibleRootItem(), "Europe"), "Spain"), "Cádiz");
        add(item("Europe"), "Malta");
        add(item("Europe"), "Atlantis")->setSelectable(false);
        add(model.invisibleRootItem(), "Antarctica");

        combo.setStyle(&style);
        tree->setStyle(&style);
        combo.setModel(&model);
        combo.resize(300, 30);
        combo.show();
    }

    // Appends a row of two cells and returns the first, under which children are hung. The model
    // takes ownership of both items.
    static QStandardItem *add(QStandardItem *parent, const QString &name)
    {
        auto *item = new QStandardItem(name);
        parent->appendRow({item, new QStandardItem("note")});
        return item;
    }

    // Searches the first column at all depths for the exact name. The name has to exist, since the
    // first hit is taken without a check.
    QStandardItem *item(const QString &name) const { return model.findItems(name, Qt::MatchRecursive).at(0); }

    void open()
    {
        combo.showPopup();
        // Without this, nodes below a collapsed parent would have an empty visualRect(), and
        // click() would miss them.
        tree->expandAll();
        QVERIFY(QTest::qWaitForWindowExposed(tree->window()));
    }

    void click(const QModelIndex &index) const
    {
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(index).center());
    }

    // The order matters. Model and style outlive the combo box, which uses both without owning
    // them, and the tree pointer and the spy are initialised from the combo box.
    QStandardItemModel model;
    LabelStyle style;
    ZCComboTree combo;
    ZCTreeView *tree = qobject_cast<ZCTreeView *>(combo.view());
    QSignalSpy picks{&combo, &ZCComboTree::modelIndexSelected};
};

} // namespace

class ComboTreeTest : public QObject
{
    Q_OBJECT

private slots:
    void clickPicks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("parentsSelectable");
        QTest::addColumn<bool>("picked");
        QTest::addColumn<QString>("label");
        QTest::newRow("leaf") << "Malta" << 0 << false << true << "Malta";
        // A root without children is picked and reported like any leaf, yet the painted label
        // stays empty.
        QTest::newRow("top-level leaf") << "Antarctica" << 0 << false << true << "";
        QTest::newRow("branch") << "Spain" << 0 << false << false << "";
        // A click on the second cell counts for the node in the first column.
        QTest::newRow("branch, by its second cell") << "Spain" << 1 << false << false << "";
        QTest::newRow("selectable branch") << "Spain" << 0 << true << true << "Spain";
        // Allowing parents does not override an item's own unselectable flag.
        QTest::newRow("unselectable") << "Atlantis" << 0 << true << false << "";
    }

    void clickPicks()
    {
        QFETCH(QString, name);
        QFETCH(int, column);
        QFETCH(bool, parentsSelectable);
        QFETCH(bool, picked);
        QFETCH(QString, label);
        Fixture f;
        f.combo.setParentsSelectable(parentsSelectable);
        f.open();
        QCOMPARE(f.tree->currentIndex(), f.model.index(0, 0));

        const QModelIndex node = f.item(name)->index();
        f.click(node.siblingAtColumn(column));
        // The clicked node becomes current even when it is not picked; the open pop-up and the
        // empty spy tell the two cases apart.
        QCOMPARE(f.combo.getCurrentModelIndexFirstCol(), node);
        QCOMPARE(f.tree->isVisible(), !picked);
        QCOMPARE(f.picks.size(), picked ? 1 : 0);
        if (picked)
            QCOMPARE(f.picks.at(0).at(0).toModelIndex(), node);
        // grab() paints at once, so the style's label is up to date for the comparison.
        f.combo.grab();
        QCOMPARE(f.style.label, label);
    }

    void clickThatAlsoActivatesPicksOnce()
    {
        Fixture f;
        f.style.activatesOnClick = true;
        f.open();
        f.click(f.item("Malta")->index());
        QCOMPARE(f.picks.size(), 1);
    }

    void keysPickOrCancel()
    {
        Fixture f;
        // The spy is not cleared between passes, so the numbers are running totals: Escape adds
        // none, then Return and Space add one each.
        for (const auto &[key, picks] : {std::pair(Qt::Key_Escape, 0), {Qt::Key_Return, 1}, {Qt::Key_Space, 2}}) {
            f.open();
            f.tree->setCurrentIndex(f.item("Spain")->index());
            // Spain is a branch and parents are not selectable here, so Return leaves the pop-up
            // open. Down then moves to its child Cádiz, which the key under test picks or
            // abandons.
            QTest::keyClick(f.tree, Qt::Key_Return);
            QVERIFY(f.tree->isVisible());
            QTest::keyClick(f.tree, Qt::Key_Down);
            QTest::keyClick(f.tree, key);
            QVERIFY(!f.tree->isVisible());
            QCOMPARE(f.picks.size(), picks);
        }
    }

    void texts_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("Unicode") << QVariant("Łódź €") << "Łódź €";
        // The length of 9 takes in the zero byte and the four letters after it. The expected text
        // ends before the zero byte, with 0xf3 read as ó.
        QTest::newRow("Latin-1 bytes") << QVariant(QByteArray("Le\xf3n\0rest", 9)) << "León";
        QTest::newRow("number") << QVariant(42) << "42";
    }

    void texts()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        Fixture f;
        f.combo.setEditable(true);
        QStandardItem *node = f.item("Malta");
        node->setData(value, Qt::DisplayRole);
        // With different values in the two roles, the test can tell them apart: the edit text
        // comes from the display role, the painted label from the user role.
        node->setData("code", Qt::UserRole);
        f.combo.onSeleccionado(node->index());
        QCOMPARE(f.combo.currentText(), text);
        QTRY_COMPARE(f.style.label, "code");

        // Nothing is picked again here; the label has to follow the change in the model.
        node->setData(value, Qt::UserRole);
        QTRY_COMPARE(f.style.label, text);
    }

    void pickFollowsItsNode()
    {
        Fixture f;
        f.combo.onSeleccionado(f.item("Malta")->index());
        // Removing Spain moves Malta from row 1 to row 0. The pick must move with it, so the label
        // stays and the pop-up reopens on Malta.
        f.item("Europe")->removeRow(0);
        QTRY_COMPARE(f.style.label, "Malta");
        f.open();
        QCOMPARE(f.tree->currentIndex(), f.item("Malta")->index());
        f.combo.hidePopup();

        // Row 0 is now Malta itself, so its removal clears the label.
        f.item("Europe")->removeRow(0);
        QTRY_COMPARE(f.style.label, "");
    }

    void expandsRootsOnce()
    {
        LazyTree model;
        ZCComboTree combo;
        combo.setModel(&model);
        auto *tree = qobject_cast<ZCTreeView *>(combo.view());
        QCOMPARE(tree->minimumHeight(), 200);

        combo.setExpandRootsOnPopup(true);
        combo.showPopup();
        QCOMPARE(tree->currentIndex(), model.index(0, 0));
        QVERIFY(tree->isExpanded(model.index(2, 0)));
        // Collapsing by hand shows whether the second showPopup() expands the roots again; it must
        // leave this one closed.
        tree->collapse(model.index(2, 0));
        combo.hidePopup();
        combo.showPopup();
        QVERIFY(!tree->isExpanded(model.index(2, 0)));

        QCOMPARE(combo.expandRootsOnly(), 12);
        combo.expandRoots();
        // The 12 returned above serves as a row count: the minimum height grows from 200 to fit
        // that many rows plus the header.
        QCOMPARE(tree->minimumHeight(), 12 * tree->sizeHintForRow(0) + tree->header()->height());
    }

    void takesTheHostsSelectionModel()
    {
        Fixture f;
        auto *selection = new QItemSelectionModel(&f.model, &f.model);
        f.combo.setSelectionModel(selection);
        // Activation can itself cause a repaint, so it is awaited before the marker text is set.
        // Otherwise that paint could overwrite the marker.
        QTRY_VERIFY(f.combo.isActiveWindow());
        f.style.label = "not repainted";
        // NoUpdate moves the current index without selecting anything. The index is in column 1,
        // but the combo box must report the node's first column.
        selection->setCurrentIndex(f.item("Malta")->index().siblingAtColumn(1), QItemSelectionModel::NoUpdate);
        QCOMPARE(f.combo.getCurrentModelIndexFirstCol(), f.item("Malta")->index());
        QTRY_COMPARE(f.style.label, "");
    }
};

QTEST_MAIN(ComboTreeTest)
#include "tst_combotree.moc"
