/*
 * Checks with tables of worked values how fonts and sizes are multiplied by a zoom factor and
 * rounded to whole units.
 */
#include <KrvGridScaling.h>

#include <QTest>

using namespace Korvan;

class tst_GridZoomScale : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fontsScaleTheirOwnUnit_data();
    void fontsScaleTheirOwnUnit();
    void sizesRoundHalfAwayFromZero_data();
    void sizesRoundHalfAwayFromZero();
};

void tst_GridZoomScale::fontsScaleTheirOwnUnit_data()
{
    QTest::addColumn<int>("pixels");
    QTest::addColumn<double>("points");
    QTest::addColumn<double>("factor");
    QTest::addColumn<int>("scaledPixels");
    QTest::addColumn<int>("scaledPoints");

    // In these rows -1 marks the unit that is not in use, which is also what QFont reports for it.
    QTest::newRow("pixels stay at 1.0") << 15 << -1.0 << 1.0 << 15 << -1;
    // 15 * 0.9 is 13.5, which rounds up to 14.
    QTest::newRow("15 px at 0.9") << 15 << -1.0 << 0.9 << 14 << -1;
    QTest::newRow("10 pt at 0.9") << -1 << 10.0 << 0.9 << -1 << 9;
    QTest::newRow("10 pt at 2") << -1 << 10.0 << 2.0 << -1 << 20;
    // QFont reports 10.6 points as the integer 11, and 11 * 1.5 = 16.5 rounds to 17. Scaling the
    // fraction itself would give 15.9 and so 16.
    QTest::newRow("fractional points from their integer") << -1 << 10.6 << 1.5 << -1 << 17;
}

void tst_GridZoomScale::fontsScaleTheirOwnUnit()
{
    QFETCH(int, pixels);
    QFETCH(double, points);
    QFETCH(double, factor);
    QFETCH(int, scaledPixels);
    QFETCH(int, scaledPoints);

    QFont font;
    // A font holds its size in one unit at a time, so only one of the two is set.
    if (pixels > 0)
        font.setPixelSize(pixels);
    else
        font.setPointSizeF(points);
    const QFont scaled = krv_font_apply_scale(font, factor);
    QCOMPARE(scaled.pixelSize(), scaledPixels);
    if (scaledPoints > 0)
        QCOMPARE(scaled.pointSize(), scaledPoints);
    // A factor of 1 must leave the whole font equal, not just its size.
    if (factor == 1.0)
        QCOMPARE(scaled, font);
}

void tst_GridZoomScale::sizesRoundHalfAwayFromZero_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QSize>("scaled");

    // Width and height round separately: 2.5 becomes 3 and 1.25 becomes 1.
    QTest::newRow("quarter") << QSize(10, 5) << 0.25 << QSize(3, 1);
    QTest::newRow("unchanged") << QSize(7, 9) << 1.0 << QSize(7, 9);
    QTest::newRow("three times") << QSize(13, 13) << 3.0 << QSize(39, 39);
    // 4.5 becomes 5 and 7.5 becomes 8.
    QTest::newRow("halves up") << QSize(3, 5) << 1.5 << QSize(5, 8);
}

void tst_GridZoomScale::sizesRoundHalfAwayFromZero()
{
    QFETCH(QSize, size);
    QFETCH(double, factor);
    QFETCH(QSize, scaled);
    QCOMPARE(krv_size_apply_scale(size, factor), scaled);
}

QTEST_MAIN(tst_GridZoomScale)
#include "tst_gridzoomscale.moc"
