/*
 * Lays out fixed-size tiles in a flow layout and compares the row or column in which each one ends
 * up with a string such as "0011". Form owns the window, the panel, the layout and the tiles, and
 * its lines() resizes the panel, lets events run and reads the positions back. What a test adds
 * after the form is shown is laid out afresh by the next real change of size, so the order of
 * lengths matters.
 */
#include <ZCFlowLayout.h>

#include <QtTest>
#include <QtWidgets>

namespace {

class Tile : public QWidget
{
public:
    explicit Tile(const QSize &size) : m_size(size) { setFixedSize(size); }
    QSize sizeHint() const override { return m_size; }

private:
    QSize m_size;
};

/// A shown child widget, which takes any size that it is given, with a flow layout of 60 by 20 tiles.
struct Form
{
    explicit Form(int tileCount, ZCFlowLayout::EOrientacion orientation = ZCFlowLayout::Filas)
        : flow(new ZCFlowLayout(orientation, &panel)), inRows(orientation == ZCFlowLayout::Filas)
    {
        // Without margins the first tile sits at 0, which lines() relies on when it divides
        // positions by 26.
        flow->setContentsMargins(0, 0, 0, 0);
        flow->setSpacing(6);
        flow->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        for (int i = 0; i < tileCount; ++i)
            add();
        window.show();
    }

    Tile *add()
    {
        tiles << new Tile(inRows ? QSize(60, 20) : QSize(20, 60));
        flow->addWidget(tiles.last());
        return tiles.last();
    }

    /// The row or column that each tile is seen in.
    QString lines(int length)
    {
        panel.resize(inRows ? QSize(length, 400) : QSize(400, length));
        // Handling the first events can post others, such as a layout request, hence the second
        // round.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QString numbers;
        for (const Tile *tile : qAsConst(tiles)) {
            // A deleted tile leaves a null QPointer, which adds no digit.
            if (tile)
                numbers += QString::number((inRows ? tile->y() : tile->x()) / 26.0);
        }
        return numbers;
    }

    // The window must be declared before the panel: members are destroyed in reverse order, so the
    // panel leaves its parent first and is not deleted twice.
    QWidget window;
    QWidget panel{&window};
    ZCFlowLayout *flow;
    bool inRows;
    QList<QPointer<Tile>> tiles;
};

} // namespace

class FlowLayoutTest : public QObject
{
    Q_OBJECT
private slots:
    void itemsWrapAtTheLastPixel()
    {
        for (const auto orientation : {ZCFlowLayout::Filas, ZCFlowLayout::Columnas}) {
            Form form(4, orientation);
            // Three tiles take 3 * 60 + 2 * 6 = 192, yet they share a line from 193 on: a line
            // needs one pixel to spare. A tile alone is exempt, as length 60 shows.
            QCOMPARE(form.lines(193), "0001");
            QCOMPARE(form.lines(192), "0011");
            QCOMPARE(form.lines(60), "0123");
            QCOMPARE(form.lines(300), "0000");
            QCOMPARE(form.flow->minimumSize(), form.tiles.first()->size());

            form.flow->setContentsMargins(0, 0, 100, 100);
            // The margin of 100 leaves 292 - 100 = 192, the same length as above.
            QCOMPARE(form.lines(292), "0011");
        }
        QCOMPARE(Form(0).flow->minimumSize(), QSize(-1, -1));
    }

    void aLateWidgetGetsARowOfItsOwnUntilTheNextResize()
    {
        Form form(2);
        QCOMPARE(form.lines(200), "00");
        form.add();
        // The length is unchanged, so no resize happens and the third tile stays apart, though 192
        // would fit into 200.
        QCOMPARE(form.lines(200), "001");
        QCOMPARE(form.lines(201), "000");
        form.add();
        QCOMPARE(form.lines(60), "0123");
    }

    void spacingsLayoutsAndStretchesFlowToo()
    {
        Form form(1);
        form.flow->addSpacing(50);
        auto *pair = new QHBoxLayout;
        form.tiles << new Tile({27, 20}) << new Tile({27, 20});
        pair->addWidget(form.tiles[1]);
        pair->addWidget(form.tiles[2]);
        form.flow->addLayout(pair);
        form.flow->addStretch(1);
        form.add();

        // Two different lengths in a row make sure that the second is a real resize, after the
        // late items have been shown.
        form.lines(500);
        QCOMPARE(form.lines(400), "0000");
        // The tile, the spacing and one gap: 60 + 50 + 6 = 116. The spacing item does not get a
        // gap on both sides.
        QCOMPARE(form.tiles[1]->x(), 116);
        // The stretch takes up the free space and pushes the last tile to the right edge of 400.
        QCOMPARE(form.tiles[3]->geometry().right(), 399);
        QCOMPARE(form.lines(150), "0111");

        // The pair is 60 wide with the spacing that it inherits.
        form.panel.hide();
        // Drops the size that the pair has cached, so that it is measured anew while the panel is
        // hidden.
        pair->invalidate();
        form.flow->setGeometry({0, 0, 180, 400});
        QCOMPARE(form.tiles[1]->x(), 0);
    }

    void itemsMayBeDeletedOrTakenAway()
    {
        Form form(5);
        auto *nested = new QHBoxLayout;
        form.flow->addLayout(nested);
        QCOMPARE(form.lines(200), "00011");

        delete form.tiles[1];
        delete nested;
        QWidget other;
        // The tile now belongs to the other widget, which is destroyed before the form and deletes
        // it.
        form.tiles.takeFirst()->setParent(&other);
        QCOMPARE(form.lines(150), "001");

        // Whoever takes an item owns it. Deleting it does not delete the widget it holds, so the
        // widgets are deleted separately below.
        while (const QLayoutItem *box = form.flow->takeAt(0))
            delete box;
        qDeleteAll(form.panel.findChildren<QWidget *>());
        form.add();
        form.add();
        form.lines(500);
        QCOMPARE(form.lines(200), "00");
    }
};

QTEST_MAIN(FlowLayoutTest)
#include "tst_flowlayout.moc"
