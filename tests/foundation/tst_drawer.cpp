// Runs twice: at a device pixel ratio of 1 and of 2.

#include "Pictures.h"

#include <ZCDrawer.h>

#include <QPainter>
#include <QtTest>

namespace {

// Covers pixels 20 to 79 both ways and shares its centre, (50, 50), with the canvas of 100 by 100.
// A centred picture of 40 by 20 is therefore expected at x = 20 + (60 - 40) / 2 = 30 and y = 20 +
// (60 - 20) / 2 = 40.
const QRect Target(20, 20, 60, 60);

int ratio()
{
    return qRound(qApp->devicePixelRatio());
}

QImage painted(const std::function<void(QPainter *)> &paint, int pixelRatio = 1)
{
    // The leading :: reaches the global function; without it the name would find this one, which
    // hides it.
    return ::painted({100, 100}, paint, pixelRatio);
}

/// The bounds, in device-independent pixels, of all that is painted or of one colour.
QRect bounds(const QImage &image, const QColor &only = QColor())
{
    const QRect box = only.isValid() ? boundsOf(image, only) : inkBounds(image);
    const int scale = qRound(image.devicePixelRatio());
    // A null box must return before the division: its right edge is -1, and -1 / 2 is 0, which
    // would turn "nothing painted" into one pixel at the origin.
    if (box.isNull())
        return box;
    // right() and bottom() are inclusive, as are the corners passed here: at ratio 2 the device
    // pixels 40 to 159 become 20 to 79.
    return {QPoint(box.left() / scale, box.top() / scale), QPoint(box.right() / scale, box.bottom() / scale)};
}

/// Blue, with a red square of 4 by 4 units in the middle.
QImage picture(const QSize &size, int unit = 1)
{
    // A larger unit adds pixels but sets no device pixel ratio: 200 by 100 with unit 2 gives 400
    // by 200 pixels, red from 196 to 203 across.
    QImage image(size * unit, QImage::Format_RGB32);
    image.fill(Qt::blue);
    // The temporary painter ends with this statement, so nothing paints on the image any more when
    // it is returned.
    QPainter(&image).fillRect(image.width() / 2 - 2 * unit, image.height() / 2 - 2 * unit, 4 * unit, 4 * unit, Qt::red);
    return image;
}

} // namespace

class DrawerTest : public QObject
{
    Q_OBJECT
private slots:
    void fitModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("asPixmap");
        QTest::addColumn<QRect>("asImage");

        const QSize small(40, 20);
        const QSize large(200, 100);
        QTest::newRow("centred") << 0 << small << QRect(30, 40, 40, 20) << QRect(30, 40, 40, 20);
        QTest::newRow("centred, cut") << 0 << large << Target << Target;
        QTest::newRow("stretched") << 1 << small << Target << Target;
        // From here to "enlarged" the two columns differ: a pixmap is centred in Target, while an
        // image starts at its top left corner. Shrunk to 60 by 30, the pixmap starts at y = 20 +
        // (60 - 30) / 2 = 35.
        QTest::newRow("not enlarged") << 2 << small << QRect(30, 40, 40, 20) << QRect(20, 20, 40, 20);
        QTest::newRow("shrunk") << 2 << large << QRect(20, 35, 60, 30) << QRect(20, 20, 60, 30);
        QTest::newRow("enlarged") << 3 << small << QRect(20, 35, 60, 30) << QRect(20, 20, 60, 30);
        QTest::newRow("tiled") << 4 << small << Target << Target;
        QTest::newRow("top left") << 5 << small << QRect(20, 20, 40, 20) << QRect(20, 20, 40, 20);
        QTest::newRow("top left, cut") << 5 << large << Target << Target;
        // A mode beyond those above is expected to paint nothing, for which bounds() gives a null
        // rectangle.
        QTest::newRow("unknown") << 6 << small << QRect() << QRect();
    }

    void fitModes()
    {
        QFETCH(int, mode);
        QFETCH(QSize, size);
        const auto fit = EMIAspectoDibujoGeneric(mode);
        const QPixmap plain = QPixmap::fromImage(picture(size));
        const QPixmap sharp = QPixmap::fromImage(picture(size, ratio()));

        QTEST(bounds(painted([&](QPainter *p) { ZCDrawer::DrawImage(p, Target, fit, picture(size)); })), "asImage");
        QTEST(bounds(painted([&](QPainter *p) { ZCDrawer::DrawPixmap(p, Target, fit, plain); })), "asPixmap");
        // The sharp pixmap has ratio() times the pixels on an equally finer canvas. bounds()
        // scales that back, so it shares the expected column of the plain pixmap.
        QTEST(bounds(painted([&](QPainter *p) { ZCDrawer::DrawPixmapHdpi(p, Target, fit, sharp); }, ratio())),
              "asPixmap");
    }

    void theRightPartOfThePictureShows()
    {
        const auto redPart = [](EMIAspectoDibujoGeneric mode, const QSize &size) {
            const QPixmap pixmap = QPixmap::fromImage(picture(size, ratio()));
            return bounds(painted([&](QPainter *p) { ZCDrawer::DrawPixmapHdpi(p, Target, mode, pixmap); }, ratio()),
                          Qt::red);
        };
        // The picture starts at x = 20 + (60 - 200) / 2 = -50, so its red square, 98 from the left
        // edge, lands at 48.
        QCOMPARE(redPart(AspectoOriginalCentrado, {200, 100}), QRect(48, 48, 4, 4));
        QCOMPARE(redPart(AspectoOriginalArribaIzquierda, {100, 80}), QRect(68, 58, 4, 4));
        // Each tile is red from 23 to 26, so bounds of 23 to 76 mean squares at 23 and 73, from
        // tiles that start at 0 and 50. Tiles laid from Target's corner would show just one
        // square, at 43.
        QCOMPARE(redPart(AspectoMosaico, {50, 50}), QRect(23, 23, 54, 54));

        const QImage cut = painted([](QPainter *p) {
            ZCDrawer::DrawImage(p, Target, AspectoOriginalCentrado, picture({200, 100}));
        });
        QCOMPARE(bounds(cut, Qt::red), QRect(48, 48, 4, 4));
    }

    void scalingFollowsThePixelRatio()
    {
        const QImage source = picture({40, 40}, ratio());
        QImage result;
        // The wanted height of 60 exceeds the 40 units of the source, and the result is expected
        // to stay at 40: sides shrink but do not grow.
        ZCDrawer::ScaleImageHdpi(source, result, {30, 60}, Qt::IgnoreAspectRatio, true);
        QCOMPARE(result.size(), QSize(30, 40) * ratio());
        ZCDrawer::ScaleImageHdpi(source, result, {30, 60}, Qt::KeepAspectRatio, true);
        QCOMPARE(result.size(), QSize(30, 30) * ratio());
        QCOMPARE(result.devicePixelRatio(), qreal(ratio()));

        // Half of 33 is 16.5, expected as 17. The result is counted in units, so at ratio 2 it has
        // 34 by 20 pixels.
        QPixmap pixmap = QPixmap::fromImage(picture({33, 20}));
        ZCDrawer::ScalePixmapZarnik(pixmap, Qt::IgnoreAspectRatio, false);
        QCOMPARE(pixmap.size(), QSize(17, 10) * ratio());
    }

    void figures()
    {
        const auto figure = [](int kind, int lineWidth, const QColor &only = QColor()) {
            const auto paint = [&](QPainter *p) {
                ZCDrawer::DrawFigura(p, ETipoDeFigura(kind), {10, 10, 10, 15}, Qt::black, Qt::red, lineWidth);
            };
            return bounds(painted(paint), only);
        };
        // The lines run through the middle in whole numbers: 10 + 15 / 2 = 17 here and 10 + 10 / 2
        // = 15 for the vertical one.
        QCOMPARE(figure(FiguraLineaHorizontal, 1), QRect(10, 17, 10, 1));
        QCOMPARE(figure(FiguraLineaVertical, 1), QRect(15, 10, 1, 15));
        // With no outline, the fill leaves the last column and row unpainted.
        QCOMPARE(figure(FiguraRectangulo, 0), QRect(10, 10, 9, 14));
        QCOMPARE(figure(FiguraRectangulo, 4), QRect(10, 10, 10, 15));
        // The outline lies inside the rectangle, so a width of 4 leaves 10 - 2 * 4 = 2 by 15 - 2 *
        // 4 = 7 for the fill.
        QCOMPARE(figure(FiguraRectangulo, 4, Qt::red), QRect(14, 14, 2, 7));
        QCOMPARE(figure(FiguraRectanguloRedondeado, 1), QRect(10, 10, 10, 15));
        QCOMPARE(figure(FiguraElipse, 1), QRect(10, 10, 10, 15));
        QCOMPARE(figure(5, 1), QRect());
    }

    void aClipNarrowsTheCallersAndIsUndone()
    {
        // Target, this clip and the caller's clip share x from 30 to 59 and y from 20 to 49. If
        // the clip replaced the caller's instead of narrowing it, paint could reach x = 79.
        const QRectF clip(30, 0, 100, 50);
        const QRect callers(0, 0, 60, 100);
        const QString text(200, QChar(0x2588));
        const std::function<void(QPainter *)> operations[] = {
            [&](QPainter *p) { ZCDrawer::DrawText(p, text, Target, Qt::TextWrapAnywhere, &clip); },
            [&](QPainter *p) { ZCDrawer::DrawTextDocument(p, "<h1>" + text + "</h1>", Target, &clip); },
            [&](QPainter *p) { ZCDrawer::DrawFigura(p, FiguraRectangulo, Target, Qt::red, Qt::red, 2, &clip); },
            [&](QPainter *p) { ZCDrawer::DrawBarCode(p, BarCodeCode39, 100, "ABCDEF", Target, &clip); },
            [&](QPainter *p) {
                ZCDrawer::DrawImage(p, Target, AspectoMosaico, picture({8, 8}), &clip);
            },
        };
        for (const auto &operation : operations) {
            const QRect box = bounds(painted([&](QPainter *p) {
                p->setClipRect(callers);
                operation(p);
                // A failure here returns from the lambda alone; the test still goes on to check
                // the box.
                QCOMPARE(p->clipRegion(), QRegion(callers));
                QCOMPARE(p->pen(), QPen());
            }));
            // contains() is false for a null rectangle, so an operation that paints nothing fails
            // as well.
            QVERIFY(QRect(30, 20, 30, 30).contains(box));
        }

        // The caller's clip is one pixel at the origin, outside Target. As a null box would fail,
        // this text must show in spite of that clip and yet stay within Target.
        const QRect unclipped = bounds(painted([&](QPainter *p) {
            p->setClipRect(0, 0, 1, 1);
            ZCDrawer::DrawText(p, text, Target, Qt::TextDontClip);
        }));
        QVERIFY(Target.contains(unclipped));
    }
};

QTEST_MAIN(DrawerTest)
#include "tst_drawer.moc"
