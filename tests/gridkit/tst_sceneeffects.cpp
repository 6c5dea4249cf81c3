/*
 * Runs the effects a scene keeps for its primitives, then tries the free helpers that mix colours,
 * clip lines, turn values into pixmaps and draw documents and shadows. The effect tests hand
 * heap-allocated effects to the scene's Effects object and wait with the QTRY macros, because
 * effects advance through the event loop; the scene's log and the Probe handlers show what
 * happened. The helper tests need no scene and compare return values and single pixels. No state
 * is shared, as each slot builds what it uses.
 */
#include "Files.h"
#include "Pictures.h"
#include "SceneFixture.h"
#include "SwappedFile.h"

#include <KrvCustomShadowEffect.h>
#include <KrvEffects.h>
#include <KrvGridPaintHelpers.h>

#include <QBuffer>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <climits>

using namespace Korvan;

namespace {

// Counts its living instances in an int of the test, which makes a deletion by the runner visible.
// The reference is used in the destructor, so the int must outlive each effect.
class WatchedEffect : public SmoothEffect
{
public:
    WatchedEffect(GraphicPrimitive *primitive, int &living) : SmoothEffect(primitive), m_living(living)
    {
        ++m_living;
        // The duration is so long that an effect seen to disappear was deleted for another reason
        // than having reached its end.
        startEffect(60000);
    }
    ~WatchedEffect() override { --m_living; }

private:
    int &m_living;
};

QImage filled(const QColor &color, const QSize &size = {20, 20})
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

} // namespace

class SceneEffectsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void smoothEffectRepaintsUntilItsEndIsRead()
    {
        Scene scene;
        auto *probe = new Probe(scene, "a", {10, 10, 50, 50});
        scene.show();
        QVERIFY(QTest::qWaitForWindowExposed(&scene));
        QList<double> progress;
        // The factor is read during painting, as a primitive that fades would do. Once the effect
        // is gone findEffect() yields null, hence the check.
        probe->on["paint"] = [&] {
            if (SmoothEffect *effect = scene.effects()->findEffect(probe))
                progress << effect->nextFactor();
        };
        auto *effect = new SmoothEffect(probe);
        effect->startEffect(KrvGridFastScrollEffectDuration);
        scene.effects()->run(effect);
        QTRY_VERIFY(!scene.effects()->isRunning());
        // The factors may not run backwards, and the last paint must have read exactly 1.0: an
        // effect dropped as soon as its time is up would leave the primitive painted just short of
        // its final state.
        QVERIFY(std::is_sorted(progress.begin(), progress.end()));
        QCOMPARE(progress.last(), 1.0);
    }

    void effectsAreDeleted()
    {
        // Declared before the scene, so that it is still there when the scene's destructor deletes
        // effects.
        int living = 0;
        auto scene = std::make_unique<Scene>();
        Effects *effects = scene->effects();
        auto *probe = new Probe(*scene, "a", {10, 10, 50, 50});
        effects->run(new WatchedEffect(probe, living));
        effects->run(new WatchedEffect(probe, living));
        // Running the registered effect a second time must not delete it as its own predecessor.
        // The count goes 1, 2 and back to 1 as the second effect replaces the first, then stays at
        // 1.
        effects->run(effects->findEffect(probe));
        QCOMPARE(living, 1);
        scene->rootPrimitive()->setVisibility(false);
        QTRY_COMPARE(living, 0);

        effects->run(new WatchedEffect(probe, living));
        // A timeout stands beside the smooth effect for the same primitive. Deleting the probe
        // must take both at once, without a turn of the event loop: the counter covers the one,
        // isRunning() the other.
        effects->timeout(probe, 0);
        delete probe;
        QVERIFY(living == 0 && !effects->isRunning());
        // No primitive's deletion can end this effect, which leaves the destruction of the scene
        // to free it.
        effects->run(new WatchedEffect(nullptr, living));
        scene.reset();
        QCOMPARE(living, 0);
    }

    void timeoutFiresOnceEvenOnTheDot()
    {
        Scene scene;
        auto *probe = new Probe(scene, "a", {10, 10, 50, 50});
        auto *effect = new TimeoutEffect(probe);
        effect->startEffect(3);
        scene.effects()->run(effect);
        // Without a pause, so as to come by in the very millisecond.
        while (scene.log.isEmpty())
            effect->execute();
        // The runner still meets the effect after the calls by hand, and the log must not grow by
        // a second timeout.
        QTRY_VERIFY(!scene.effects()->isRunning());
        QCOMPARE(scene.log, QStringList{"a timeout"});
    }

    void timeoutHandlersMayRestartAndDelete()
    {
        const QPointer<Scene> scene = new Scene;
        auto *a = new Probe(*scene, "a", {});
        auto *b = new Probe(*scene, "b", {});
        // The current timeout is already logged when the handler runs, so sizes 1 and 2 start
        // another one and size 3 stops, which gives the three entries expected below.
        a->on["timeout"] = [&] {
            if (scene->log.size() < 3)
                scene->effects()->timeout(a, 1);
        };
        scene->effects()->timeout(a, 60000);
        // Replaces the long timeout just set for the same primitive. Were both kept, isRunning()
        // would stay true beyond the wait.
        scene->effects()->timeout(a, 1);
        QTRY_VERIFY(!scene->effects()->isRunning());
        QCOMPARE(scene->takeLog().size(), 3);

        // Both timeouts are due together. Whichever handler comes first deletes the scene with the
        // other primitive and its timeout, so the runner may touch nothing of them afterwards.
        a->on["timeout"] = b->on["timeout"] = [&] { delete scene; };
        scene->effects()->timeout(a, 0);
        scene->effects()->timeout(b, 0);
        QTRY_VERIFY(!scene);
    }

    void pictureFades()
    {
        SmoothEffect effect(nullptr);
        // With the longest possible duration the factor stays next to 0 for the whole test,
        // however slow the machine.
        effect.startEffect(INT_MAX);
        effect.setPaintBuffer(filled(Qt::black));
        QImage canvas = filled(Qt::white);
        QPainter painter(&canvas);
        painter.setOpacity(0.8);
        double factor = -1;
        // Paints at the current progress and reports that through the reference; the initial -1
        // shows whether it was written. At almost 0 the white canvas must not change.
        effect.paintToCurrent(&painter, factor);
        QVERIFY(factor >= 0 && factor < 0.001);
        QCOMPARE(canvas.pixelColor(5, 5), Qt::white);
        effect.paintTo(&painter);
        // The black buffer is painted at the painter's own opacity of 0.8, which leaves 255 * 0.2
        // = 51 of the white.
        QVERIFY(qAbs(canvas.pixelColor(5, 5).red() - 51) <= 2);
        QCOMPARE(painter.opacity(), 0.8);

        effect.startEffect(0);
        // Starting again drops the old buffer, and a new one begins fully transparent instead of
        // with leftover memory.
        QCOMPARE(effect.paintBufferSize(), QSize(0, 0));
        effect.setPaintBufferSize(4, 4);
        QCOMPARE(effect.paintBuffer()->pixel(1, 1), 0u);
    }

    void arithmetic()
    {
        // Halves round away from zero: 21 / 2 gives 11 and -21 / 2 gives -11. A zero divisor
        // yields INT_MAX with the sign of the product. The product 10000000000 in the last case
        // does not fit an int, so it has to be formed in a wider type.
        const int cases[][4] = {{7, 3, 2, 11},      {-7, 3, 2, -11},      {-7, 3, -2, 11},
                                {5, 5, 0, INT_MAX}, {-5, 5, 0, -INT_MAX}, {100000, 100000, 30000, 333333}};
        for (const auto &[a, b, c, result] : cases)
            QCOMPARE(krv_mul_div(a, b, c), result);

        // The far edges count as 100 and 20, not as QRect::right() and bottom(), which are 99 and
        // 19: a line down to y = 90 ends at 20.
        const QLineF lines[][2] = {{{-10, 5, 50, 5}, {0, 5, 50, 5}},
                                   {{5, 5, 5, 90}, {5, 5, 5, 20}},
                                   {{0, 0, 99, 19}, {0, 0, 99, 19}},
                                   {{-10, 5, 150, 5}, {}}};
        for (const auto &[given, clipped] : lines) {
            QLineF line = given;
            QCOMPARE(krv_intersect_line(line, QRect(0, 0, 100, 20)), !clipped.isNull());
            QCOMPARE(line, clipped);
        }

        // Each channel is averaged and rounded down, alpha included: (255 + 128) / 2 gives 191. In
        // the CMYK mix below, red (0, 1, 1, 0) and black (0, 0, 0, 1) give the halves.
        QCOMPARE(krv_qcolor_mix_rgb(Qt::red, QColor(0, 0, 255, 128)), QColor(127, 0, 127, 191));
        QCOMPARE(krv_qcolor_mix_cmy(Qt::red, Qt::black), QColor::fromCmykF(0, 0.5, 0.5, 0.5));
    }

    void valuesAsPixmaps()
    {
        QBuffer file;
        filled(Qt::red).save(&file, "PNG");
        // Qt's SVG reader reads the pictures that a drawing names while it loads it; nobody writes to the pipe.
        const QTemporaryDir folder;
        const auto drawing = [](const QString &picture) {
            return QString("<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
                           "width='20' height='20'><image width='20' height='20' xlink:href='%1'/></svg>")
                .arg(picture)
                .toUtf8();
        };
        const QString large = "data:image/png;base64," + QString::fromLatin1(pngOfZeros({20000, 20000}).toBase64());
        const FedPipe fed(folder.filePath("fed.png"), pngOf(filled(Qt::red)));
        const struct
        {
            // The result names the kind of value even when its content cannot be decoded: junk
            // bytes still give ByteArray, with a pixmap of width 0.
            QVariant value;
            int type;
            int width;
        } cases[] = {{file.data(), QVariant::ByteArray, 20},
                     {QString("text"), QVariant::Invalid, 0},
                     {filled(Qt::red), QVariant::Image, 20},
                     {QByteArray("junk"), QVariant::ByteArray, 0},
                     // Too many pixels to decode.
                     {pngOfZeros({20000, 20000}), QVariant::ByteArray, 0},
                     {drawing(makePipe(folder.filePath("pipe.png"))), QVariant::ByteArray, 0},
                     // Qt's reader looks for a name without a suffix with the suffixes of the formats it knows.
                     {drawing(folder.filePath("fed")), QVariant::ByteArray, 0},
                     {drawing(large), QVariant::ByteArray, 0},
                     {drawing(QString()), QVariant::ByteArray, 20},
                     {QBitmap(8, 8), QVariant::Bitmap, 8}};
        // Shared by all cases, so a failed conversion has to clear it: the text case follows one
        // that left a pixmap 20 wide.
        QPixmap pixmap;
        for (const auto &expected : cases) {
            QCOMPARE(krv_qvariant_to_pixmap(expected.value, pixmap), expected.type);
            QCOMPARE(pixmap.width(), expected.width);
        }

        // A drawing's picture is drawn from the file that was checked, whatever stands in its place by then.
        const QString red = folder.filePath("red.png");
        QVERIFY(filled(Qt::red).save(red));
        for (const QString &name : {red, folder.filePath("red")}) {
            {
                const SwappedFile swapped(red, pngOf(filled(Qt::blue)), 2);
                QCOMPARE(krv_qvariant_to_pixmap(drawing(name), pixmap), int(QVariant::ByteArray));
                QVERIFY(!swapped.swapped());
            }
            // Blue here would mean that the name was opened again after the check.
            QCOMPARE(pixmap.toImage().pixelColor(10, 10), QColor(Qt::red));
            QVERIFY(QFile::remove(red));
            QVERIFY(filled(Qt::red).save(red));
        }
    }

    void documentStaysInItsRectangle()
    {
        QTextDocument document;
        // Without the margin the red background starts right at the rectangle's corner. Text and
        // background have the same colour, so the glyphs cannot disturb the pixels compared.
        document.setDocumentMargin(0);
        document.setHtml("<span style='background: red; color: red; font-size: 60px'>MMMM</span>");
        QImage canvas = filled(Qt::white, {40, 40});
        QPainter painter(&canvas);
        krv_QTextDocument_draw(painter, &document, QPalette(), QRect(10, 10, 20, 20));
        // The rectangle covers 10 to 29, so 29 is the last pixel inside, although the text is far
        // larger.
        QCOMPARE(canvas.pixelColor(29, 29), Qt::red);
        QCOMPARE(canvas.pixelColor(30, 29), Qt::white);
        QCOMPARE(canvas.pixelColor(9, 20), Qt::white);
    }

    void shadowSurroundsItsSource()
    {
        QImage source = filled(Qt::transparent, {100, 100});
        // The temporary painter ends with this statement, before the image is converted to a
        // pixmap.
        QPainter(&source).fillRect(30, 30, 40, 40, Qt::red);
        const QPointer<CustomShadowEffect> effect = new CustomShadowEffect;
        const QImage result = krv_apply_effect_to_pixmap(QPixmap::fromImage(source), effect, 1.0).toImage();
        // The helper takes the effect over and deletes it.
        QVERIFY(!effect);
        QCOMPARE(result.size(), source.size());
        QCOMPARE(result.pixelColor(50, 50), Qt::red);
        QCOMPARE(result.pixelColor(2, 2).alpha(), 0);
        // The square covers 30 to 69, so each point lies two pixels outside one side, where a
        // black, half transparent shadow is expected.
        for (const QPoint &beside : {QPoint(28, 50), QPoint(71, 50), QPoint(50, 28), QPoint(50, 71)}) {
            const QColor shadow = result.pixelColor(beside);
            QVERIFY(shadow.red() == 0 && shadow.alpha() > 10 && shadow.alpha() < 80);
        }
    }
};

QTEST_MAIN(SceneEffectsTest)
#include "tst_sceneeffects.moc"
