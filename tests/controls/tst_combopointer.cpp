// A combo box's pop-up takes over the pointer in mid-click, which only a real window system shows.

#include "RealInput.h"

#include <ZCComboTree.h>
#include <ZCDrag.h>
#include <ZCDragComboBox.h>

#include <QApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>
#include <QTreeView>

namespace {

QPoint globalCenter(const QWidget &widget)
{
    return widget.mapToGlobal(widget.rect().center());
}

// visualRect() is in viewport coordinates, so the viewport does the mapping; the view itself would
// be off by its frame and header. The index must be laid out, since a row under a collapsed parent
// has an empty rectangle.
QPoint globalCenter(const QAbstractItemView &view, const QModelIndex &index)
{
    return view.viewport()->mapToGlobal(view.visualRect(index).center());
}

/// Opens the pop-up as a hand does, releasing the button only once the pop-up is there.
bool openByClick(const QComboBox &combo)
{
    RealInput::moveTo(globalCenter(combo));
    RealInput::press();
    // The release must fall on the open pop-up, so both conditions are awaited with the button
    // still down.
    const bool opened = QTest::qWaitFor([&] { return combo.view()->isVisible(); })
                        && QTest::qWaitForWindowExposed(combo.view()->window());
    RealInput::release();
    // Real input arrives through the event loop, so this waits until Qt has seen the release;
    // otherwise it could land in the caller's next step.
    return opened && QTest::qWaitFor([] { return !QGuiApplication::mouseButtons(); });
}

} // namespace

class ComboPointerTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function. With an interval of 0, two clicks in quick succession are
    // not joined into a double click.
    void init() { QApplication::setDoubleClickInterval(0); }

    void treeStaysOpenUntilANodeIsClicked()
    {
        QStandardItemModel model;
        auto *branch = new QStandardItem("Europe");
        branch->appendRows({new QStandardItem("Malta"), new QStandardItem("Spain")});
        model.appendRow(branch);
        QWidget window;
        window.setGeometry(300, 300, 400, 200);
        ZCComboTree combo(&window);
        // The pointer rests on the centre of this box while the pop-up opens, so the geometry
        // helps decide which row ends up under it.
        combo.setGeometry(20, 20, 200, 3 * combo.fontMetrics().height());
        combo.setModel(&model);
        qobject_cast<QTreeView *>(combo.view())->setHeaderHidden(true);
        combo.setExpandRootsOnPopup(true);
        QSignalSpy picks(&combo, &ZCComboTree::modelIndexSelected);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        // The pop-up opens with the first leaf under the pointer. The second time, that is the node last clicked.
        for (const int row : {0, 1}) {
            const QAbstractItemView &tree = *combo.view();
            QVERIFY(openByClick(combo));
            QCOMPARE(tree.indexAt(tree.viewport()->mapFromGlobal(QCursor::pos())), branch->child(0)->index());
            QVERIFY(tree.isVisible());
            // By now the release that ended the opening click has been handled. Although it fell
            // on a leaf, it neither closed the pop-up nor picked anything.
            QCOMPARE(picks.size(), 0);

            const QModelIndex current = tree.currentIndex();
            const QModelIndex leaf = branch->child(row)->index();
            RealInput::glideTo(globalCenter(tree, leaf));
            // Hovering must not move the current node. In the second pass the pointer travels from
            // Malta to Spain, and the current node stays where it was.
            QCOMPARE(tree.currentIndex(), current);

            RealInput::click();
            QTRY_VERIFY(!tree.isVisible());
            QCOMPARE(picks.size(), 1);
            // takeFirst() empties the spy, so the second pass can again expect 0 picks before its
            // click and 1 after.
            QCOMPARE(picks.takeFirst().at(0).toModelIndex(), leaf);
        }
    }

    void dragsOutOfAComboBox()
    {
        QWidget window;
        window.setGeometry(300, 300, 500, 200);
        ZCDragComboBox combo(&window);
        combo.setGeometry(20, 20, 150, 28);
        combo.addItems({"one", "two", "three"});
        QLineEdit target(&window);
        target.setGeometry(300, 120, 150, 28);
        int drags = 0;
        connect(&combo, &ZCDragComboBox::iniciarDrag, this, [&](QWidget *source) {
            ++drags;
            auto *drag = new ZCDrag(source);
            drag->setMimeData(new QMimeData);
            drag->mimeData()->setText(combo.currentText());
            // exec() blocks until the drop, so the rest of the gesture is queued beforehand and
            // runs inside its event loop.
            QTimer::singleShot(0, drag, [&] {
                RealInput::glideTo(globalCenter(target));
                RealInput::release();
            });
            drag->exec(Qt::CopyAction);
        });
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        // Choosing an item is no drag, even if the pointer slips.
        QApplication::setDoubleClickInterval(60'000); // QComboBox takes a slower click for a choice.
        QVERIFY(openByClick(combo));
        const QPoint item = globalCenter(*combo.view(), combo.model()->index(2, 0));
        RealInput::glideTo(item);
        RealInput::press();
        // 20 pixels exceed Qt's default drag distance of 10 but stay within the row, as the box is
        // 150 wide.
        RealInput::glideTo(item - QPoint(20, 0));
        RealInput::release();
        QTRY_COMPARE(combo.currentText(), "three");
        QCOMPARE(drags, 0);

        RealInput::moveTo(globalCenter(combo));
        RealInput::press();
        QTRY_VERIFY(combo.view()->isVisible());
        // This move, with the button still down, sets off the drag. The handler above then glides
        // to the line edit and releases, so no release follows here.
        RealInput::moveTo(globalCenter(combo) + QPoint(30, 0));
        QTRY_COMPARE(target.text(), "three");
        QCOMPARE(drags, 1);
        QVERIFY(!combo.view()->isVisible());
    }
};

QTEST_MAIN(ComboPointerTest)
#include "tst_combopointer.moc"
