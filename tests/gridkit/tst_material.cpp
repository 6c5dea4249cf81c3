/*
 * Checks the blur, tint and repainting of a material widget by reading colours back, from the
 * screen in some tests and from grabbed pictures or brush tiles in others. The screen tests build
 * a window whose widgets are stacked in the order of their creation, so a patch made after the
 * material lies on top of it. Showing and repainting take time, so a change is waited for by
 * polling, and the plain readings that follow rely on that wait. The last three tests show no
 * window at all.
 */
#include "Pictures.h"

#include <KrvMaterialWidget.h>
#include <KrvPlatform.h>
#include <KrvWindowTitleBar.h>

#include <QtTest>
#include <QtWidgets>

using namespace Korvan;

namespace {

class Patch : public QWidget
{
public:
    Patch(QWidget *parent, const QRect &geometry, const QColor &color) : QWidget(parent)
    {
        setGeometry(geometry);
        setAutoFillBackground(true);
        setBackgroundRole(QPalette::Window);
        setColor(color);
    }

    void setColor(const QColor &color) { setPalette(QPalette(color, color)); }
};

/// Red beside blue, and over their border a clear material that has a green child.
class Scene : public Patch
{
public:
    Scene() : Patch(nullptr, {100, 100, 600, 300}, Qt::red)
    {
        // Covers x 50 to 550 and y 50 to 250 of the window. The member initialisers have already
        // run, so the material exists here and lies above rightHalf, which was created before it.
        material->setGeometry(50, 50, 501, 201);
        // Without tint and noise only the blurred picture is left to measure.
        material->setTintOpacity(0);
        material->setNoiseOpacity(0);
        // Starts at 50 + 240 = 290 and 50 + 150 = 200 in the window, the point where the tests
        // look for pure green.
        new Patch(material, {240, 150, 20, 20}, Qt::green);
    }

    // Reads the composed screen instead of asking the widgets to paint, so the window must be
    // visible and uncovered at this point.
    QColor onScreen(int x, int y) const { return screen()->grabWindow(winId(), x, y, 1, 1).toImage().pixelColor(0, 0); }

    Patch *const rightHalf = new Patch(this, {300, 0, 300, 300}, Qt::blue);
    MaterialWidget *const material = new MaterialWidget(this);
};

bool isNear(const QColor &color, const QColor &expected, int tolerance = 3)
{
    return qAbs(color.red() - expected.red()) <= tolerance && qAbs(color.green() - expected.green()) <= tolerance
           && qAbs(color.blue() - expected.blue()) <= tolerance;
}

} // namespace

class TestMaterial : public QObject
{
    Q_OBJECT

private slots:
    void blursWhatIsBehindAndNotItsChildren()
    {
        Scene scene;
        scene.show();
        // The point is above the material, so it turns blue as soon as the window is on screen.
        QTRY_COMPARE(scene.onScreen(300, 20), QColor(Qt::blue));
        QVERIFY(isNear(scene.onScreen(300, 100), QColor(128, 0, 128), 25));
        QCOMPARE(scene.onScreen(290, 200), QColor(Qt::green));
        // One pixel left of the child, whose green would spread to here if the material blurred
        // its own children.
        QVERIFY(scene.onScreen(289, 200).green() < 30);
        // No dark rim, also where the size is no multiple of the reduction.
        QVERIFY(isNear(scene.onScreen(50, 50), Qt::red, 20));
        QVERIFY(isNear(scene.onScreen(550, 250), Qt::blue, 20));

        scene.material->setTintColor(Qt::white);
        scene.material->setTintOpacity(0.5);
        // White at 0.5 over (128, 0, 128) gives about (192, 128, 192).
        QTRY_VERIFY(isNear(scene.onScreen(300, 100), QColor(192, 128, 192), 15));

        scene.material->setBlendType(MaterialWidget::DisabledBlend);
        // The last red column, exact again because nothing is mixed across the border.
        QTRY_COMPARE(scene.onScreen(299, 100), QColor(Qt::red));
    }

    void aChangeBehindSpreadsButSparesWhatIsOnTop()
    {
        Scene scene;
        // Covers x 400 to 479 of the window, blue on blue until it is recoloured. Green at x 490
        // has then spread 11 pixels past its edge.
        auto *spot = new Patch(scene.rightHalf, {100, 80, 80, 80}, Qt::blue);
        // Created after the material and so on top, overlapping its rows 50 to 69. Yellow contains
        // green, so the low green value below also shows that this patch is not blurred in.
        new Patch(&scene, {490, 0, 700, 70}, Qt::yellow);
        scene.show();
        QTRY_COMPARE(scene.onScreen(500, 60), QColor(Qt::yellow));
        QVERIFY(scene.onScreen(490, 120).green() < 10);

        spot->setColor(Qt::green);
        QTRY_VERIFY(scene.onScreen(490, 120).green() > 20);
        QCOMPARE(scene.onScreen(500, 60), QColor(Qt::yellow));
        QCOMPARE(scene.onScreen(290, 200), QColor(Qt::green));
    }

    void isInAPictureOfItsWindow()
    {
        Scene scene;
        scene.material->setTintColor(Qt::white);
        scene.material->setTintOpacity(0.5);
        scene.show();
        QVERIFY(QTest::qWaitForWindowExposed(&scene));
        const QImage picture = scene.grab().toImage();
        QVERIFY(isNear(picture.pixelColor(60, 60), QColor(255, 128, 128)));
        QCOMPARE(picture.pixelColor(290, 200), QColor(Qt::green));
    }

    void backgroundBlendIsRepaintedWithEveryMove()
    {
        struct Counting : MaterialWidget
        {
            using MaterialWidget::MaterialWidget;
            void paintEvent(QPaintEvent *event) override
            {
                ++paints;
                MaterialWidget::paintEvent(event);
            }
            int paints = 0;
        };
        Scene scene;
        scene.material->hide();
        // Declared after the scene, so it is destroyed first and its parent does not try to delete
        // an object on the stack.
        Counting material(&scene);
        material.setGeometry(350, 50, 100, 100);
        material.setBlendType(MaterialWidget::BackgroundBlend);
        material.setTintColor(Qt::black);
        material.setTintOpacity(0.5);
        material.setNoiseOpacity(0);
        WindowTitleBar::get(&scene)->setBlurBehindWindowEnabled(true);
        WindowTitleBar::get(&scene)->show();
        scene.show();
        QVERIFY(QTest::qWaitForWindowActive(&scene));
        QVERIFY(krv_blurBehindEnabled(&material));
        // The point lies over the blue half, yet black at 0.5 over red is expected, so the sibling
        // beneath must not show through.
        QTRY_VERIFY(isNear(scene.onScreen(400, 100), QColor(128, 0, 0)));

        // Drops the paints caused by showing the window, so that only later ones count.
        material.paints = 0;
        scene.move(200, 200);
        QTRY_VERIFY(material.paints > 0);
        QVERIFY(isNear(scene.onScreen(400, 100), QColor(128, 0, 0)));
    }

    void theTintFollowsThePaletteUnlessSet()
    {
        QWidget parent;
        MaterialWidget material(&parent);
        const auto tile = [&] { return material.createAcrylicBrush().textureImage(); };
        QCOMPARE(material.property("blend").value<MaterialWidget::BlendType>(), MaterialWidget::InAppBlend);
        QCOMPARE(material.tintColor(), parent.palette().base().color());
        // The noise is still on, so the tile must differ from one filled evenly with its first
        // pixel.
        QVERIFY(tile() != filled(tile().size(), tile().pixelColor(0, 0), tile().format()));

        material.setTintColor(Qt::red);
        material.setNoiseOpacity(0);
        QCOMPARE(material.palette().base().color(), QColor(Qt::red));
        QVERIFY(qAbs(tile().pixelColor(9, 9).alphaF() - 0.7) < 0.01);
        // Transparent counts as no tint set, which brings the parent's palette back.
        material.setTintColor(Qt::transparent);
        QCOMPARE(material.tintColor(), parent.palette().base().color());
    }

    void hasNoEffectUnderQtsScaling()
    {
        const QRegularExpression tooLate("must be set before");
        QTest::ignoreMessage(QtWarningMsg, tooLate);
        QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
        QTest::ignoreMessage(QtWarningMsg,
                             "Warning: Korvan::MaterialWidget does not support Qt::AA_EnableHighDpiScaling.");
        const MaterialWidget material;
        // Each ignoreMessage covers one warning, so it is announced again. The attribute is reset
        // before the check because a failing QVERIFY returns at once and would leave it on for
        // later tests.
        QTest::ignoreMessage(QtWarningMsg, tooLate);
        QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, false);
        QVERIFY(!material.graphicsEffect());
    }

    void copiesImagesAndTellsOfChanges()
    {
        QImage source = filled({3, 3}, Qt::red);
        source.setPixelColor(2, 2, Qt::blue);
        QImage target = filled({4, 4}, Qt::black);
        QImage expected = target;
        expected.setPixelColor(0, 0, Qt::blue);
        expected.setPixelColor(3, 3, Qt::red);

        // Only the source pixel (2, 2) falls inside, at (0, 0). The repeat returns false because
        // it changes nothing.
        QVERIFY(krv_image_copy(target, {-2, -2}, source));
        QVERIFY(!krv_image_copy(target, {-2, -2}, source));
        QVERIFY(krv_image_copy(target, {3, 3}, source));
        // Column 4 is already outside a target 4 wide, so nothing is copied.
        QVERIFY(!krv_image_copy(target, {4, 0}, source));
        QCOMPARE(target, expected);

        QImage opaque = filled({4, 4}, Qt::black, QImage::Format_RGB32);
        // The RGB32 target is refused and keeps its pixels.
        QVERIFY(!krv_image_copy(opaque, {}, source));
        QCOMPARE(opaque.pixelColor(0, 0), QColor(Qt::black));
    }
};

QTEST_MAIN(TestMaterial)
#include "tst_material.moc"
