/*
 * Checks the theme manager, the drawing helpers krv_set_shadecolor() and krv_draw_path(), and the
 * style sheet store by reading back pixels, palette colours and stored values. Two slots build a
 * Theme of their own, while palettesFollowTheShadeColour() works on the shared instance and
 * destroys it halfway to get a fresh one. Icon checks go through isDrawnIn(), which turns a pixmap
 * into a yes or no for one colour.
 */
#include <KrvGridStyleSheetInfo.h>
#include <KrvGridThemeManager.h>

#include <QPainter>
#include <QPainterPath>
#include <QTest>

using namespace Korvan;
using Theme = GridThemeManager;

namespace {

/// Whether something is drawn, and all of it in that colour.
bool isDrawnIn(const QPixmap &icon, const QColor &color)
{
    const QImage image = icon.toImage();
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Pixels less than half opaque, such as soft edges, do not count for or against the
            // colour.
            if (pixel.alpha() < 128)
                continue;
            // Green is not compared: red, white, black and blue, the colours asked for here,
            // already differ from one another in red or blue.
            if (qAbs(pixel.red() - color.red()) > 8 || qAbs(pixel.blue() - color.blue()) > 8)
                return false;
            ++drawn;
        }
    }
    // A null or fully transparent pixmap gives false, as nothing was counted.
    return drawn > 0;
}

} // namespace

class GridThemeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyIconTakesTheShadeColour()
    {
        Theme theme;
        theme.setShadeColor(Qt::red);
        for (int value = 0; value <= 44; ++value) {
            const auto kind = static_cast<Theme::IconKind>(value);
            const QPixmap &icon = theme.getIcon(kind, {32, 48});
            if (value == 0 || value >= Theme::EditorPopupOkIcon) {
                QVERIFY(icon.isNull());
                continue;
            }
            const bool white = kind == Theme::FilterCheckBoxOnIcon || kind == Theme::FilterCheckBoxOffIcon;
            // A request of 32 by 48 comes back as a square of the shorter side.
            QCOMPARE(icon.size(), QSize(32, 32));
            QVERIFY2(isDrawnIn(icon, white ? Qt::white : Qt::red), qPrintable(QString::number(value)));
        }
    }

    void iconsStayCachedUntilTheThemeChanges()
    {
        Theme theme;
        const auto icon = [&](int side) { return theme.getIcon(Theme::SortAscendingIcon, {side, side}); };
        const qint64 first = icon(16).cacheKey();
        QPixmap own(8, 8);
        own.fill(Qt::black);
        theme.setIcon(Theme::SortAscendingIcon, own);
        QCOMPARE(icon(16).cacheKey(), first);
        // Side 20 was not asked for before, so it is drawn from the new pixmap, while side 16
        // still came from the cache.
        QVERIFY(isDrawnIn(icon(20), Qt::black));
        // The null pixmap takes the own icon away, and the new shade drops the black icon cached
        // for side 20.
        theme.setIcon(Theme::SortAscendingIcon, QPixmap());
        theme.setShadeColor(Qt::blue);
        QVERIFY(isDrawnIn(icon(20), Qt::blue));
    }

    void tintingTouchesOnlyBlack()
    {
        for (const QImage::Format format : {QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied}) {
            QImage image(3, 1, format);
            image.setPixelColor(0, 0, QColor(0, 0, 0, 85));
            image.setPixelColor(1, 0, QColor(0, 0, 1));
            image.setPixelColor(2, 0, Qt::transparent);
            // The shade's alpha of 10 is not used: the first pixel keeps its 85. A blue of 1 is
            // enough to stay untouched, and the transparent pixel stays 0 rather than becoming
            // 0x00ff0000.
            krv_set_shadecolor(image, QColor(255, 0, 0, 10));
            QCOMPARE(image.pixelColor(0, 0), QColor(255, 0, 0, 85));
            QCOMPARE(image.pixelColor(1, 0), QColor(0, 0, 1));
            QCOMPARE(image.pixel(2, 0), 0u);
        }
    }

    void palettesFollowTheShadeColour()
    {
        Theme *theme = Theme::instance();
        const QColor light(200, 220, 240);
        theme->setShadeColor(light);
        QCOMPARE(theme->shadePen().color(), light.darker(180));
        QCOMPARE(theme->shadePalette().color(QPalette::Disabled, QPalette::Window), light.darker(200));
        QCOMPARE(theme->createGroupPalette(12).color(QPalette::Dark), light.darker(160));

        // The light shade goes with the old instance, so the pointer must be fetched again.
        Theme::destroyInstance();
        theme = Theme::instance();
        QCOMPARE(theme->createGroupPalette(2).color(QPalette::Dark), QColor(Qt::darkGray).darker(140));
        const QImage background = theme->shadeBackgroundBrush().textureImage();
        QCOMPARE(background.size(), QSize(800, 600));
        QVERIFY(background.pixelColor(100, 100).alpha() <= 13);
    }

    void shadedPathDarkensTowardsTheOrigin()
    {
        QPainterPath path;
        path.addRect(0, 0, 40, 40);
        for (const bool shade : {false, true}) {
            QImage canvas(40, 40, QImage::Format_RGB32);
            canvas.fill(Qt::black);
            QPainter painter(&canvas);
            krv_draw_path(painter, path, Qt::NoBrush, Qt::red, shade);
            QCOMPARE(canvas.pixelColor(35, 35) == Qt::white, !shade);
            // Unshaded, both points have the same green, so the comparison gives false, which
            // equals shade.
            QCOMPARE(canvas.pixelColor(5, 5).green() < canvas.pixelColor(35, 35).green(), shade);
        }
    }

    void styleSheetValuesAreSetUntilCleared()
    {
        GridStyleSheetInfo info;
        const GridStyleSheetInfo::PropID last = GridStyleSheetInfo::iconProperty(Theme::EditorPopupCrossIcon).value();
        QCOMPARE(static_cast<int>(last), 48);
        QVERIFY(!GridStyleSheetInfo::iconProperty(Theme::PinOnIcon));
        // A null pixmap still makes a valid QVariant, so valid means set here, not drawable.
        info.setProperty(last, QPixmap());
        QVERIFY(info.getProperty(last).isValid());
        info.clear();
        QVERIFY(!info.getProperty(last).isValid());
    }
};

QTEST_MAIN(GridThemeTest)
#include "tst_gridtheme.moc"
