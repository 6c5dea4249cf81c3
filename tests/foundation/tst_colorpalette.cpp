/*
 * Drives a colour grid by keys, clicks and synthetic enter events and checks its layout, selection
 * and signals. The palette works on the caller's own list through a pointer, so the tests read
 * added, replaced and removed colours straight from that list, which must outlive the palette.
 * Cells beyond the last colour are disabled fillers, which take no focus but give room for new
 * colours.
 */
#include <ZCPaletaWidget.h>

#include <QtTest>
#include <QtWidgets>

namespace {

QList<QColor> shades(int count)
{
    QList<QColor> colors;
    // Red rises by ten per colour, so a colour tells its index. Up to 26 colours fit, the last
    // with red 250; a further step would pass the limit of 255.
    for (int i = 0; i < count; ++i)
        colors << QColor(10 * i, 0, 0);
    return colors;
}

} // namespace

class ColorPaletteTest : public QObject
{
    Q_OBJECT
private slots:
    void theGridFitsTheColours_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QSize>("asked");
        QTest::addColumn<QSize>("grid");

        QTest::newRow("neither") << 10 << QSize(0, 0) << QSize(4, 3);
        QTest::newRow("columns") << 10 << QSize(3, 0) << QSize(3, 4);
        QTest::newRow("rows") << 10 << QSize(0, 2) << QSize(5, 2);
        // Eight colours do not fit six cells; the size asked for wins and the grid does not grow.
        QTest::newRow("too small") << 8 << QSize(3, 2) << QSize(3, 2);
        QTest::newRow("only fillers") << 0 << QSize(3, 2) << QSize(3, 2);
    }

    void theGridFitsTheColours()
    {
        QFETCH(int, count);
        QFETCH(QSize, asked);
        QFETCH(QSize, grid);
        QList<QColor> colors = shades(count);
        ZCPaletaWidget palette(&colors);
        // The names run crosswise: setVertical takes the number of columns and setHorizontal the
        // number of rows. Zero leaves that number to the palette.
        palette.setVertical(asked.width());
        palette.setHorizontal(asked.height());
        palette.show();

        // Each cell takes 21 pixels and one more closes the grid, so 4 by 3 cells need 85 by 64.
        QCOMPARE(palette.contentsRect().size(), grid * 21 + QSize(1, 1));
        QCOMPARE(palette.getItems().last()->isEnabled(), count >= grid.width() * grid.height());
    }

    void arrowsWrapRoundAndAvoidFillers()
    {
        QList<QColor> colors = shades(10);
        ZCPaletaWidget palette(&colors, nullptr, false, true);
        const QSignalSpy focused(&palette, &ZCPaletaWidget::colorFoco);
        const QSignalSpy selected(&palette, &ZCPaletaWidget::colorSelected);
        // Nothing has the focus yet, so this Space must select nothing; the check of the selected
        // signals at the end would show an extra entry.
        QTest::keyClick(&palette, Qt::Key_Space);
        palette.setFocoEnColor(colors[0]);

        QString path;
        // The ten colours lie in rows of four, with fillers at 10 and 11. From 0, Left stays put,
        // Up wraps to 8, Right goes to 9, the next Right stops before the filler, Down wraps to 1
        // and then reaches 5.
        for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down}) {
            QTest::keyClick(&palette, key);
            path += QString::number(palette.getIndexItemSelected());
        }
        QCOMPARE(path, "089915");
        // Only the moves to 8, 9, 1 and 5 count; the blocked keys and setFocoEnColor send no
        // signal.
        QCOMPARE(focused.size(), 4);
        QTest::keyClick(&palette, Qt::Key_Space);
        QCOMPARE(selected, QList<QVariantList>({{colors[5]}}));
    }

    void newColoursTakeFillersAndThenTheSelectedCell()
    {
        QList<QColor> colors = shades(3);
        ZCPaletaWidget palette(&colors);
        palette.addColor(Qt::white);
        QVERIFY(palette.getItems().last()->isEnabled());
        palette.addColor(Qt::green);
        // White took the single filler. Green then found neither a filler nor a selected cell, so
        // it was dropped.
        QCOMPARE(colors, shades(3) << Qt::white);

        // White is already there, so adding it again only selects its cell, and that is the cell
        // green then replaces.
        palette.addColor(Qt::white);
        palette.addColor(Qt::green);
        QCOMPARE(colors, shades(3) << Qt::green);
        QCOMPARE(palette.getItemSelected()->getColor(), QColor(Qt::green));
    }

    void aCellMayBeRemovedByItsOwnClick()
    {
        QList<QColor> colors = shades(5);
        ZCPaletaWidget palette(&colors);
        palette.show();
        connect(&palette, &ZCPaletaWidget::colorSelected, this,
                [&palette] { palette.removeColorItem(palette.getItemSelected()); });

        const QPointer<ZCPaletaWidgetItem> cell = palette.getItems().at(4);
        QTest::mouseClick(cell, Qt::LeftButton);
        QCOMPARE(colors, shades(4));
        // The cell is still handling its own mouse event here, so it may only be hidden now; it is
        // deleted once the event loop runs again.
        QVERIFY(!palette.getItemSelected() && !cell->isVisible());
        QTRY_VERIFY(!cell);
    }

    void aPopupOpensAtItsParentAndClosesOnAChoice()
    {
        QList<QColor> colors = shades(6);
        QWidget anchor(nullptr, Qt::FramelessWindowHint);
        anchor.setGeometry(100, 100, 50, 30);
        anchor.show();
        auto *palette = new ZCPaletaWidget(&colors, nullptr, true, true);
        palette->setParent(&anchor);
        // The offscreen platform would give it a frame.
        palette->setWindowFlag(Qt::FramelessWindowHint);
        const QSignalSpy focused(palette, &ZCPaletaWidget::colorFoco);
        palette->show();
        // The anchor is 30 pixels high, so y = 29 is its bottom row and the popup overlaps it by
        // one pixel.
        QCOMPARE(palette->pos(), anchor.mapToGlobal(QPoint(0, 29)));

        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(palette->getItems()[2], &enter);
        // Cell 7 lies past the six colours and is a filler, so entering it must neither send a
        // signal nor move the selection from cell 2.
        QCoreApplication::sendEvent(palette->getItems()[7], &enter);
        QCOMPARE(focused, QList<QVariantList>({{colors[2]}}));
        const QImage cell = palette->getItemSelected()->grab().toImage();
        QCOMPARE(cell.pixelColor(1, 10), QColor(Qt::white));
        QCOMPARE(cell.pixelColor(10, 10), colors[2]);
        QTest::mouseClick(palette->getItems()[2], Qt::LeftButton);
        QVERIFY(!palette->isVisible());

        const QRect screen = anchor.screen()->availableGeometry();
        // This leaves about ten pixels below the anchor and 51 from its left edge to the screen's
        // right, so the popup has to open above and be pushed left.
        anchor.move(screen.right() - 50, screen.bottom() - 40);
        palette->show();
        QCOMPARE(palette->geometry().right(), screen.right());
        QVERIFY(palette->geometry().bottom() < anchor.y());
    }
};

QTEST_MAIN(ColorPaletteTest)
#include "tst_colorpalette.moc"
