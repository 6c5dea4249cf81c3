/*
 * Exercises the kit's base helpers: scaling by DPI, process environments, painting of icons and
 * text, colour arithmetic, symbol glyphs, image resources and the XML style configuration.
 * Painting tests draw into an image and then look up where a given colour landed. Configuration
 * tests mostly wrap XML fragments into a document that is parsed in memory, while two of them load
 * from a folder. The whole run depends on a font DPI of 120, set before the application exists,
 * which makes the scale 1.25. The application's 96 DPI attribute is shared by all tests and is
 * cleared before each one.
 */
#include "Files.h"
#include "Pictures.h"

#include <KrvDpi.h>
#include <KrvPaintHelpers.h>
#include <KrvPlatform.h>
#include <KrvStyleConfig.h>
#include <KrvStyleConfigReader.h>
#include <KrvStyleHelper.h>
#include <KrvStyleOption.h>
#include <KrvSymbolFont.h>

#include <QtTest>
#include <QtWidgets>

using namespace Korvan;

namespace {

/// The whole pixels that a text takes as the painter lays it out.
int laidOutWidth(const QPainter &painter, const QString &text)
{
    // Uses the advance, not the ink, and the painter's device, since the same point size takes
    // more pixels on a finer device. A fraction of a pixel counts as a whole one.
    return qCeil(QFontMetricsF(painter.font(), painter.device()).horizontalAdvance(text));
}

// Wraps the body in the root element and reads it for the theme, with "themes/" as the folder that
// image names start from. An XML error ends the whole run through qFatal, so this suits only
// bodies meant to be well formed.
StyleConfig configOf(const QByteArray &body, const QString &theme = "Dark")
{
    QByteArray document = "<STYLE version='1.0'>" + body + "</STYLE>";
    QBuffer buffer(&document);
    buffer.open(QIODevice::ReadOnly);
    StyleConfig config;
    StyleConfigReader reader(&config, "themes/", theme);
    if (!reader.read(&buffer))
        qFatal("%s", qPrintable(reader.errorString()));
    return config;
}

// Gives one colour group with a single role in it. Results are joined to build up a palette's
// content, where their order matters.
QByteArray colors(const char *group, const char *role, const char *color)
{
    return QString("<colors colorGroup='%1'><color colorRole='%2'>%3</color></colors>")
        .arg(group, role, color)
        .toUtf8();
}

} // namespace

class KitBaseTest : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls this before it constructs the application. Setting the variable later would
    // be too late, as the DPI is taken from it at startup.
    static void initMain() { qputenv("QT_FONT_DPI", "120"); }

private slots:
    // Some tests switch this attribute on and leave it so. Clearing it here keeps the expected
    // sizes of the next test at 120 DPI.
    void init() { QCoreApplication::setAttribute(Qt::AA_Use96Dpi, false); }

    void lengthsFollowTheDpi()
    {
        QWidget widget;
        QCOMPARE(krv_getWindowDPI(&widget), 120);
        // -3 * 1.25 = -3.75 rounds to -4, and 2 * 1.25 = 2.5 rounds to 3.
        QCOMPARE(krv_DPIScaled(QSize(-3, 2), &widget), QSize(-4, 3));
        // The floating-point form keeps fractions, and with no widget it still scales by 1.25.
        QCOMPARE(krv_DPIScaledF(QPointF(2, 4), nullptr), QPointF(2.5, 5));

        // Qt warns when this attribute is set after the application was created. The expectation
        // has to be registered before the call that triggers it.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("AA_EnableHighDpiScaling"));
        QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
        // The result is stored and the attribute reset before comparing. A failing QCOMPARE
        // returns at once and would leave the attribute on for later tests, as init() clears only
        // the other one.
        const int leftToQt = krv_DPIScaled(14, &widget);
        QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, false);
        QCOMPARE(leftToQt, 14);

        QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
        QCOMPARE(krv_DPIScaled(14, &widget), 14);
    }

    void environmentValuesMayHoldEqualsSigns()
    {
        QProcess process;
        // "AB" stands before "A" so that a match on the first letters alone would find the wrong
        // entry. The name ends at the first equals sign, and its case is ignored.
        process.setEnvironment({"AB=1", "A=b=c", "Foo=1", "Empty="});
        QCOMPARE(getEnvironmentVariable(&process, "a"), "b=c");
        // A name that is not there gives a null string, while a variable set to nothing gives an
        // empty one that is not null. Callers can tell the two apart.
        QVERIFY(getEnvironmentVariable(&process, "A=b").isNull());
        QVERIFY(!getEnvironmentVariable(&process, "Empty").isNull());

        // The value holds a place marker of QString::arg(), so it must come through without being
        // filled in.
        setEnvironmentVariable(&process, "A", "%2=y");
        // Replaces "Foo" along with the spelling of its name, so no second entry appears. The list
        // below is in order of name, not of setting.
        setEnvironmentVariable(&process, "FOO", "2");
        setEnvironmentVariable(&process, "New", "3");
        QCOMPARE(process.environment(), QStringList({"A=%2=y", "AB=1", "Empty=", "FOO=2", "New=3"}));
        QCOMPARE(getSystemEnvironmentVariable("qt_font_dpi"), "120");
    }

    // One child asks and its sibling sees the result, so the state belongs to the window they
    // share. The return value is a separate matter: it is expected to be false here although the
    // state is on afterwards.
    void blurIsRequestedForTheWholeWindow()
    {
        QWidget window;
        QWidget asking(&window);
        QWidget sibling(&window);
        QVERIFY(!krv_blurBehindEnabled(&sibling));
        window.show();
        QVERIFY(!krv_setBlurBehindWindow(&asking));
        QVERIFY(krv_blurBehindEnabled(&sibling));
    }

    void textStartsBesideTheIcon()
    {
        QPixmap icon(32, 32);
        icon.fill(Qt::red);
        // 32 px at a ratio of 2 make an icon of 16 logical pixels, the size used in all positions
        // below.
        icon.setDevicePixelRatio(2);
        QImage image = filled({200, 30}, Qt::white);
        QPainter painter(&image);
        bool fits = false;
        const auto paint = [&](Qt::LayoutDirection direction, const QRect &rect) {
            return krv_paint_icon_and_text(painter, direction, QPalette(), rect, icon, Qt::AlignLeft | Qt::AlignVCenter,
                                           "Text", Qt::AlignLeft, Qt::ElideRight, 5, &fits);
        };

        // Right to left, the icon sits at 200 - 16 = 184 in spite of the left alignment passed in,
        // and (30 - 16) / 2 = 7 from the top. The text keeps 200 - 16 - 5 = 179 px.
        QCOMPARE(paint(Qt::RightToLeft, image.rect()), QRect(0, 0, 179, 30));
        QCOMPARE(boundsOf(image, Qt::red), QRect(184, 7, 16, 16));
        // Left to right, the text starts after the icon and the gap, 16 + 5 = 21. The width is
        // then the smallest one that takes the text whole, so a single pixel less must clear the
        // flag.
        const int needed = 21 + laidOutWidth(painter, "Text");
        QCOMPARE(paint(Qt::LeftToRight, QRect(0, 0, needed, 30)).left(), 21);
        QVERIFY(fits);
        paint(Qt::LeftToRight, QRect(0, 0, needed - 1, 30));
        QVERIFY(!fits);
        // An area of 10 px ends before the text would start at 21, which leaves an empty rectangle
        // and not one of negative size.
        QVERIFY(paint(Qt::LeftToRight, QRect(0, 0, 10, 30)).isEmpty());
    }

    void fittingFollowsTheFontTheWidthAndTheDevice()
    {
        // Measures are kept from one text to the next: each must still be taken with the painter's font and device.
        const QString text = "Customer 12";
        // Returns whether the text fitted along with the width it needs on that image. There is no
        // icon, and the exact fits below show that no gap is added then.
        const auto fits = [&text](QImage &image, const QFont &font, int width) {
            QPainter painter(&image);
            painter.setFont(font);
            bool whole = false;
            krv_paint_icon_and_text(painter, Qt::LeftToRight, QPalette(), QRect(0, 0, width, 30), {}, {}, text,
                                    Qt::AlignLeft, Qt::ElideRight, 5, &whole);
            return std::make_pair(whole, laidOutWidth(painter, text));
        };
        QImage screen = filled({300, 30}, Qt::white);
        QImage fine = filled({300, 30}, Qt::white);
        // Doubling the dots per metre makes the same point size take more pixels on this image,
        // though both images are equally large.
        fine.setDotsPerMeterX(screen.dotsPerMeterX() * 2);
        fine.setDotsPerMeterY(screen.dotsPerMeterY() * 2);
        QFont small("Sans", 8);
        QFont large("Sans", 16);
        const int needed = fits(screen, small, 300).second;
        QVERIFY(needed < fits(screen, large, 300).second);
        QVERIFY(needed < fits(fine, small, 300).second);

        // The order matters: the same text is asked with another font or device in between and
        // then again as at first. A measure remembered by text alone would give the wrong answer
        // in one of these calls.
        QVERIFY(fits(screen, small, needed).first);
        QVERIFY(!fits(screen, small, needed - 1).first);
        QVERIFY(!fits(screen, large, needed).first);
        QVERIFY(fits(screen, small, needed).first);
        QVERIFY(!fits(fine, small, needed).first);
        // Changes neither family nor size, so a remembered measure must take the weight into
        // account too.
        small.setBold(true);
        QVERIFY(!fits(screen, small, needed).first);
    }

    void textWiderThanItsAreaIsElided_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("dpi");
        // The zooms of a 12 point font on screen, and the resolutions a printer lays a page out at.
        for (const int points : {3, 6, 9, 12, 18, 24, 36})
            QTest::addRow("%d pt on screen", points) << points << 96;
        for (const int dpi : {300, 600, 1200})
            QTest::addRow("12 pt at %d dpi", dpi) << 12 << dpi;
    }

    void textWiderThanItsAreaIsElided()
    {
        // Dates whose ink is narrower than the room their characters take: with the ink measured, they were taken
        // for fitting and drawn whole, right-aligned, over the area's left edge.
        QFETCH(int, points);
        QFETCH(int, dpi);
        QStringList texts;
        // Steps of 13 days over 25 years vary both day and month and give about 700 texts.
        for (QDate day(2001, 1, 1); day.year() < 2026; day = day.addDays(13))
            texts.append(day.toString("d MMM yyyy"));
        // An inch is 0.0254 m, so 96 DPI become 3780 dots per metre.
        const int dotsPerMeter = qRound(dpi / 0.0254);
        int wronglyWhole = 0;
        for (const QString &text : qAsConst(texts)) {
            // The image grows with the font's size in pixels: 12 points at 96 DPI get 480 by 48.
            QImage image = filled({40 * points * dpi / 96, 3 * points * dpi / 72}, Qt::white);
            image.setDotsPerMeterX(dotsPerMeter);
            image.setDotsPerMeterY(dotsPerMeter);
            QPainter painter(&image);
            painter.setFont(QFont("Sans", points));
            painter.setPen(Qt::black);
            // One pixel less than the text's advance, so each text has to be elided. The metrics
            // come from the painter after its font is set and therefore follow the image's
            // resolution.
            const int room = painter.fontMetrics().horizontalAdvance(text) - 1;
            // The area ends 4 px before the image's right edge and leaves blank ground on its
            // left, where right-aligned text that is too wide would run out.
            const QRect area(image.width() - room - 4, 0, room, image.height());
            bool whole = true;
            krv_paint_icon_and_text(painter, Qt::LeftToRight, QPalette(), area, {}, {}, text,
                                    Qt::AlignRight | Qt::AlignVCenter, Qt::ElideRight, 5, &whole);
            painter.end();
            QVERIFY2(!whole, qPrintable(text));
            const QRect ink = boundsOf(image, [](QRgb pixel) { return qGray(pixel) < 160; });
            // Counted, not failed on the spot, so that a failure tells how many of the dates ran
            // over.
            if (ink.left() < area.left())
                ++wronglyWhole;
        }
        QCOMPARE(wronglyWhole, 0);
    }

    void highlightMarksTheTextAsDrawn_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Qt::TextElideMode>("mode");
        // Sixty letters are meant to overflow the 200 px image, so that the elision falls before,
        // inside or over the match.
        const QString filler(60, 'o');
        QTest::newRow("twice") << "ooXXooXXoo" << Qt::ElideRight;
        QTest::newRow("after a left elision") << filler + "XXoo" << Qt::ElideLeft;
        QTest::newRow("after a middle elision") << filler + "XXoo" << Qt::ElideMiddle;
        QTest::newRow("elided away") << "oXX" + filler << Qt::ElideLeft;
    }

    void highlightMarksTheTextAsDrawn()
    {
        QFETCH(QString, text);
        QFETCH(Qt::TextElideMode, mode);
        QPalette palette;
        palette.setColor(QPalette::Highlight, Qt::green);
        QImage image = filled({200, 30}, Qt::white);
        QPainter painter(&image);
        // The search text is in lower case and the match in upper case, so the marks also depend
        // on the case setting passed along.
        krv_paint_icon_and_text(painter, Qt::LeftToRight, palette, image.rect(), {}, {}, text, Qt::AlignLeft, mode, 5,
                                nullptr, "xx", Qt::CaseInsensitive);

        const QFontMetrics metrics = painter.fontMetrics();
        // Elides the text on its own with the same font, mode and width, so the expected marks
        // refer to what is visible and not to the full text.
        const QString shown = metrics.elidedText(text, mode, image.width());
        const QRect marked = boundsOf(image, Qt::green);
        // A match that the elision removed must leave no mark at all, and then there are no
        // positions to compare.
        QCOMPARE(marked.isEmpty(), !shown.contains("XX"));
        if (marked.isEmpty())
            return;
        // The bounds run from the first match to the last. In "ooXXooXXoo" they start after 2
        // characters and end after 8. The right side has a pixel more slack because QRect::right()
        // is the last pixel inside.
        QVERIFY(qAbs(marked.left() - metrics.horizontalAdvance(shown, shown.indexOf("XX"))) <= 1);
        QVERIFY(qAbs(marked.right() - metrics.horizontalAdvance(shown, shown.lastIndexOf("XX") + 2)) <= 2);
    }

    // The match is on inheritance, so a QLabel answers for QFrame. The direct child is found as
    // soon as it exists, although it was created after the deeper one. An object that is no widget
    // is not returned.
    void childrenAreFoundNearestFirst()
    {
        QWidget root;
        // The children are declared after their parent, so they are destroyed first and leave it
        // before it would delete them.
        QWidget branch(&root);
        QLabel deep(&branch);
        QCOMPARE(KrvPrivate::krv_findChild(&root, "QFrame"), &deep);
        QFrame direct(&root);
        QCOMPARE(KrvPrivate::krv_findChild(&root, "QFrame"), &direct);
        QTimer notAWidget(&root);
        QCOMPARE(KrvPrivate::krv_findChild(&root, "QTimer"), nullptr);
    }

    void colorArithmetic_data()
    {
        QTest::addColumn<QRgb>("actual");
        QTest::addColumn<QRgb>("expected");
        QTest::newRow("red") << StyleHelper::HSLtoRGB(0, 1, 0.5) << 0xffff0000;
        // 0.5 * 255 = 127.5 is cut to 127, which is 7f.
        QTest::newRow("grey is truncated") << StyleHelper::HSLtoRGB(0.3, 0, 0.5) << 0xff7f7f7f;
        // The factor is the share of the first colour: 255 * 0.25 = 63.75, cut to 3f.
        QTest::newRow("blend") << StyleHelper::blendColors(0xffffffff, 0xff000000, 0.25) << 0xff3f3f3f;
        QTest::newRow("light") << StyleHelper::lightColor(0xff0000, 50) << 0xffff7f7f;
        QTest::newRow("dark") << StyleHelper::darkColor(0xff0000, -50) << 0xff7f0000;
        QTest::newRow("pale") << StyleHelper::colorMakePale(0xff0000, 0.75) << 0xffff7f7f;
        // Saturation and lightness are both halved, from 1 and 0.5 to 0.5 and 0.25. The channels
        // are then 0.375 and 0.125 of 255, cut to 5f and 1f.
        QTest::newRow("darker") << StyleHelper::colorMakeDarker(0xff0000, 0.5) << 0xff5f1f1f;
        // A factor above 1 ends at black and does not wrap around to other channel values.
        QTest::newRow("too dark") << StyleHelper::colorMakeDarker(0x123456, 1.5) << 0xff000000;
        QTest::newRow("lighter black") << StyleHelper::colorMakeLighter(0, 0.85) << 0xffd9d9d9;
        QTest::newRow("lighter") << StyleHelper::colorMakeLighter(0xff0000, 0.5) << 0xffff7f7f;
        // The second argument is a percentage for each channel: 200 becomes 300 and is capped at
        // 255, 100 becomes 150, and 1 becomes 1.5 and is cut to 1.
        QTest::newRow("scaled") << StyleHelper::pixelAlpha(0xc86401, 150) << 0xffff9601;
    }

    void colorArithmetic()
    {
        QFETCH(QRgb, actual);
        QFETCH(QRgb, expected);
        // Alpha is part of the comparison, so inputs given without one must come back opaque.
        QCOMPARE(QColor::fromRgba(actual), QColor::fromRgba(expected));
    }

    void hslAgreesWithQt()
    {
        // None of these is a grey, for which Qt reports a hue of -1 that would not compare.
        for (const QRgb rgb : {0x3366ccu, 0xcc3366u, 0x66cc33u, 0xf0e0a0u}) {
            double h = 0, s = 0, l = 0;
            StyleHelper::RGBtoHSL(rgb, h, s, l);
            const QColor color(rgb);
            QVERIFY(qAbs(h - color.hslHueF()) + qAbs(s - color.hslSaturationF()) + qAbs(l - color.lightnessF()) < 1e-3);
        }
    }

    void imagesAreRecoloured()
    {
        using Pixels = QVector<QRgb>;
        // Opaque black, half-transparent black, a fully transparent pixel, red and blue: one pixel
        // for each case the functions treat differently.
        const Pixels source = {0xff000000, 0x80000000, 0, 0xffff0000, 0xff0000ff};
        // The image borrows the vector's memory and makes no copy, so the vector has to outlive
        // it.
        const QImage image(reinterpret_cast<const uchar *>(source.data()), source.size(), 1, QImage::Format_ARGB32);
        const auto pixels = [](const QImage &result) {
            // Brings each result to one format, so that raw pixel values can be compared. With a
            // single row there is no line padding to skip.
            const QImage plain = result.convertToFormat(QImage::Format_ARGB32);
            const auto *row = reinterpret_cast<const QRgb *>(plain.constBits());
            return Pixels(row, row + plain.width());
        };

        // Only opaque black takes the new colour; the half-transparent black is left as it was.
        QCOMPARE(pixels(KrvPrivate::krv_ColorizedImage(QPixmap::fromImage(image), Qt::black, 0x5a5a5a).toImage()),
                 Pixels({0xff5a5a5a, 0x80000000, 0, 0xffff0000, 0xff0000ff}));
        // The colour channels are inverted and alpha is kept, and a fully transparent pixel stays
        // 0.
        QCOMPARE(pixels(StyleHelper::invertColors(image)), Pixels({0xffffffff, 0x80ffffff, 0, 0xff00ffff, 0xffffff00}));
        QCOMPARE(pixels(StyleHelper::updateImage(image, 0, 0x640000)),
                 Pixels({0xff000000, 0x80000000, 0, 0xff430000, 0xff430000}));
        // Blue is exchanged for green and the other pixels, red among them, pass through
        // unchanged.
        QCOMPARE(pixels(StyleHelper::addaptColors(image, 0x0000ff, 0x00ff00, false)),
                 Pixels({0xff000000, 0x80000000, 0, 0xffff0000, 0xff00ff00}));
    }

    void bordersKeepToTheirBoxes()
    {
        QImage image = filled({30, 30}, Qt::white);
        QPainter painter(&image);
        StyleHelper::draw3dRectEx(painter, QRect(2, 2, 10, 8), Qt::red, Qt::blue);
        // The first colour stops one pixel short of the far corner, and the second reaches the
        // box's full width and height.
        QCOMPARE(boundsOf(image, Qt::red), QRect(2, 2, 9, 7));
        QCOMPARE(boundsOf(image, Qt::blue), QRect(2, 2, 10, 8));
        StyleHelper::drawRectangle(painter, QRect(15, 15, 10, 8), Qt::green, Qt::yellow);
        // The outline is one pixel wider and higher than the rectangle, as with
        // QPainter::drawRect(), and the second colour fills the 9 by 7 px inside it.
        QCOMPARE(boundsOf(image, Qt::green), QRect(15, 15, 11, 9));
        QCOMPARE(boundsOf(image, Qt::yellow), QRect(16, 16, 9, 7));
        // The helpers must leave the painter with the pen it had, here the default one.
        QCOMPARE(painter.pen(), QPen());
    }

    void optionsSurviveCopying()
    {
        QStyleOptionHeader plain;
        plain.text = "Name";
        GridHeaderStyleOption header(plain);
        header.scaleFactor = 2;
        const GridHeaderStyleOption copy = header;
        // qstyleoption_cast goes by the type and version stored in the option. The copy must carry
        // both, or styles would no longer see the scale factor.
        const auto *cast = qstyleoption_cast<const GridHeaderStyleOption *>(&copy);
        QVERIFY(cast && cast->text == "Name" && cast->scaleFactor == 2);
        // A plain header option must be refused, since reading the extra fields from it would go
        // beyond the object.
        QVERIFY(!qstyleoption_cast<const GridHeaderStyleOption *>(&plain));

        // The copy keeps the version it was given and does not fall back to a default.
        const DockMarkerStyleOption marker(5);
        QCOMPARE(DockMarkerStyleOption(marker).version, 5);
    }

    void everySymbolHasAGlyph()
    {
        // A raw font answers for this one font file, while QFont could borrow a missing glyph from
        // another font. The family name shows that the symbol font itself was loaded.
        const QRawFont font = QRawFont::fromFont(krv_getSymbolFont());
        QCOMPARE(font.familyName(), "krvsymbols");
        // Runs over each integer between the two ends, so a gap in the enum's values would be
        // tested as a symbol as well.
        for (int i = SymbolFont::GlobalNavButton; i <= SymbolFont::TouchPointer; ++i) {
            const auto symbol = static_cast<SymbolFont::IconSymbol>(i);
            QVERIFY2(font.supportsCharacter(QChar(SymbolFont::code(symbol))), QByteArray::number(i));
            // A character may be listed in the font and still draw nothing, so the glyph must also
            // leave a clearly opaque pixel at 9 by 9.
            const QImage glyph = SymbolFont::pixmap(symbol, QSize(9, 9), Qt::black).toImage();
            QVERIFY2(!boundsOf(glyph, [](QRgb pixel) { return qAlpha(pixel) > 100; }).isEmpty(), QByteArray::number(i));
        }
        QVERIFY(SymbolFont::pixmap(SymbolFont::NoSymbol, QSize(9, 9), Qt::black).isNull());
    }

    void standardSymbolsFillTheirSquare()
    {
        const StandardSymbolIcon icons;
        // Without a style option there is no rectangle to take the size from, and the pixmap comes
        // out at 11 by 11.
        QCOMPARE(icons.standardSymbolPixmap(QStyle::SP_TitleBarCloseButton, nullptr, nullptr).size(), QSize(11, 11));
        QVERIFY(icons.standardSymbolPixmap(QStyle::SP_DirIcon, nullptr, nullptr).isNull());

        QStyleOption option;
        // The offset of 40 is there to show that only the size counts: the pixmap starts at its
        // own origin.
        option.rect = QRect(40, 40, 9, 9);
        option.state = QStyle::State_MouseOver;
        option.palette.setColor(QPalette::HighlightedText, Qt::red);
        const QImage square = icons.standardSymbolPixmap(QStyle::SP_TitleBarMaxButton, &option, nullptr).toImage();
        // Under the mouse the symbol takes the highlighted text colour. Its outline touches all
        // four sides of the 9 px square and is one pixel thick, which leaves the 7 by 7 px inside
        // transparent.
        QCOMPARE(boundsOf(square, Qt::red), square.rect());
        QCOMPARE(boundsOf(square, QColor::fromRgba(0)), QRect(1, 1, 7, 7));
    }

    void baseImagesCanBeRecoloured()
    {
        const QFileInfoList files = QDir(":/res/Base").entryInfoList({"*.png"});
        QCOMPARE(files.size(), 13 * 4);
        for (const QFileInfo &file : files) {
            const QImage image(file.filePath());
            // The size in a file's name has to be its real one.
            QVERIFY(file.fileName().endsWith(QString("-%1x%2.png").arg(image.width()).arg(image.height())));
            QVERIFY(!boundsOf(image, Qt::black).isEmpty());
            // Each pixel is either opaque black or fully transparent. Recolouring exchanges opaque
            // black only, so a smoothed edge would keep its old colour.
            QVERIFY(boundsOf(image, [](QRgb pixel) { return qAlpha(pixel) != 0 && pixel != 0xff000000; }).isEmpty());
        }
        QCOMPARE(QImage(":/res/acrylic_noise.png").size(), QSize(800, 600));
    }

    void glassLosesOnlyItsCornersToTheMask()
    {
        for (const char *name : {":res/glass_background.png", ":res/grid_glass_bg.png"}) {
            const QPixmap glass(name);
            // The heuristic mask takes its background from the corners and clears what matches it
            // inwards from the edges. Glass too close to that colour would get holes.
            const QRegion kept(glass.createHeuristicMask());
            QVERIFY(!kept.contains(QPoint(0, 0)));
            // Subtracting the kept region must leave nothing, so apart from three columns at each
            // side the whole picture survives.
            QVERIFY((QRegion(glass.rect().adjusted(3, 0, -3, 0)) - kept).isEmpty());
        }
    }

    void shippedConfigurationLoads()
    {
        StyleConfig config;
        QVERIFY(config.load(":/res/Base/", "Default"));
        QCOMPARE(config.getWidgetPalette("RibbonBar").color(QPalette::Disabled, QPalette::Window), Qt::white);
        // A class without an entry gets the default palette itself, sharing its data, and not a
        // palette with equal colours.
        QVERIFY(config.getWidgetPalette("QWidget").isCopyOf(QPalette()));

        // A load that fails also drops what the earlier one had read, so the ribbon's palette is
        // back to the default.
        QVERIFY(!config.load(":/res/Base/", "Dark"));
        QVERIFY(config.getWidgetPalette("RibbonBar").isCopyOf(QPalette()));
    }

    void palettesAreReadForTheTheme_data()
    {
        QTest::addColumn<QString>("themes");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QColor>("activeText");
        const QColor unset = QPalette().color(QPalette::Text);
        const QByteArray red = colors("Active", "Text", "red");
        QTest::newRow("listed") << "Default,Dark" << red << QColor(Qt::red);
        // The list is split at commas and nothing else, so the second name starts with a space and
        // does not match.
        QTest::newRow("not trimmed") << "Default, Dark" << red << unset;
        QTest::newRow("no theme") << "" << red << unset;
        // A group name that is not known applies to all groups, the active one included.
        QTest::newRow("unknown group") << "Dark" << colors("Odd", "Text", "#00f") << QColor(Qt::blue);
        // The entry for all groups beats the one for the active group, although the latter comes
        // second.
        QTest::newRow("all wins") << "Dark" << colors("All", "Text", "blue") + red << QColor(Qt::blue);
        // Normal is another name for Active. The second element replaces the first as a whole, so
        // the text colour is lost even though only the base is given.
        QTest::newRow("group replaced") << "Dark" << red + colors("Normal", "Base", "red") << unset;
        // This names the end marker of Qt's role enum and not a role, so it sets nothing.
        QTest::newRow("role count") << "Dark" << colors("Active", "NColorRoles", "red") << unset;
        // An unknown element is skipped with all it contains, and reading goes on behind it.
        QTest::newRow("unknown element") << "Dark"
                                         << "<x>" + colors("All", "Text", "blue") + "</x>" + red << QColor(Qt::red);
    }

    void palettesAreReadForTheTheme()
    {
        QFETCH(QString, themes);
        QFETCH(QByteArray, content);
        QFETCH(QColor, activeText);
        const StyleConfig config = configOf("<widget className='QFrame'><palette theme='" + themes.toUtf8() + "'>"
                                            + content + "</palette></widget>");
        // The palette is stored under QFrame, so this label gets it only if the lookup climbs the
        // widget's base classes.
        QLabel derived;
        QCOMPARE(config.getWidgetPalette(&derived).color(QPalette::Active, QPalette::Text), activeText);
    }

    void lookupsFallBack()
    {
        StyleConfig config = configOf(R"(
            <global>
              <pixelMetric><metric number='A'>8</metric><metric number='B' scalableDpi='TRUE'>8</metric></pixelMetric>
              <pixelMetric><metric number='Huge' scalableDpi='false'>2147483647</metric></pixelMetric>
              <styleHint><hint number='H'>3</hint></styleHint>
              <palette theme='Dark'>)" + colors("All", "Base", "red")
                                      + colors("Active", "Text", "red") + R"(</palette>
            </global>
            <widget className='QFrame' hover='true' autoFillBackground='true'>
              <pixelMetric><metric number='A'>-23576</metric><metric number='B'>no number</metric></pixelMetric>
              <subControl id='Edge'><palette theme='Dark'>)"
                                      + colors("All", "Dark", "blue") + R"(</palette></subControl>
            </widget>
            <widget className='QLabel'><styleHint><hint number='H'>4</hint></styleHint></widget>
            <widget className='QLabel' hover='false'/>)");

        bool found = false;
        // The class's own -23576 is passed over for the global 8. That metric has no scaling
        // attribute and is scaled by default: 8 * 1.25 = 10.
        QCOMPARE(config.pixelMetric(nullptr, "QFrame", "A", -1, &found), 10);
        QVERIFY(found);
        // Text that is no number reads as 0, and this 0 counts as the class's value and hides the
        // global 8.
        QCOMPARE(config.pixelMetric(nullptr, "QFrame", "B", -1), 0);
        // The label has no metric of its own and gets the global one, not the 0 of QFrame. It
        // stays at 8 because "TRUE" in capitals does not switch scaling on.
        QCOMPARE(config.pixelMetric(nullptr, "QLabel", "B", -1), 8);
        // Larger values are capped at 4096.
        QCOMPARE(config.pixelMetric(nullptr, "QLabel", "Huge", -1), 4096);
        // With neither a class nor a global entry the caller's default comes back, and the flag
        // tells it apart from a configured -1.
        QCOMPARE(config.pixelMetric(nullptr, "QFrame", "C", -1, &found), -1);
        QVERIFY(!found);
        // A second element for the same class adds to the first and does not erase its hint.
        QCOMPARE(config.styleHint("QLabel", "H", -1), 4);
        QCOMPARE(config.styleHint("QFrame", "H", -1), 3);
        QCOMPARE(config.styleHint("QFrame", "I", -1), -1);

        QCOMPARE(config.colorSubControl("QFrame", "Edge", QPalette::All, QPalette::Dark), Qt::blue);
        // A colour given for all groups is found only when asked for as such. The brush lookup
        // falls back to the default palette where the colour lookup returns an invalid colour.
        QVERIFY(!config.colorSubControl("QFrame", "Edge", QPalette::Active, QPalette::Dark).isValid());
        QCOMPARE(config.brushSubControl("QFrame", "Edge", QPalette::Active, QPalette::Dark), QPalette().dark());

        QPalette palette;
        // The base is configured for all groups only, so asking for the active one leaves the
        // palette untouched, while the text colour is given for that group and gets copied.
        config.setPaletteFromGlobal(QPalette::Active, QPalette::Base, palette);
        config.setPaletteFromGlobal(QPalette::Active, QPalette::Text, palette);
        QCOMPARE(palette.base(), QPalette().base());
        QCOMPARE(palette.text().color(), Qt::red);

        QLabel label;
        // The background setting comes from the base class QFrame, and the label's own hover value
        // overrides the one inherited from there.
        config.updateWidgetAttribute(&label);
        QVERIFY(label.autoFillBackground() && !label.testAttribute(Qt::WA_Hover));
    }

    void imageNamesAreRead()
    {
        const QByteArray body = R"(
            <global><standardPixmap>
              <pixmap id='Early'>a-13x13.png</pixmap>
              <colorState theme='Dark,Single' state='White'>red</colorState>
              <colorState theme='Dark' state='Gray'>blue</colorState>
              <pixmap id='Pin'>pin-9x9.png</pixmap><pixmap id='Pin'>pin-13x13.png</pixmap>
            </standardPixmap></global>
            <widget className='Bar'><pixmaps>
              <pixmap theme='Light' id='Face'>light.png</pixmap>
              <pixmap theme='Dark,Single' id='Face'>x.png</pixmap><pixmap theme='Dark' id='Face'>y.png</pixmap>
            </pixmaps></widget>)";
        const StyleConfig config = configOf(body);
        // The first entry that lists the theme wins, so Dark takes x.png and not the later y.png.
        // Dark's path includes a folder of its own, while Single's does not.
        QCOMPARE(config.widgetPixmapName("Bar", "Face"), "themes/Dark/x.png");
        QCOMPARE(configOf(body, "Single").widgetPixmapName("Bar", "Face"), "themes/x.png");
        QCOMPARE(config.standardColorPixmap(1), Qt::blue);
        QVERIFY(!config.standardColorPixmap(3).isValid());
        // This image stands before the colour states and is expected to yield no name, unlike the
        // ones after them.
        QCOMPARE(config.standardPixmapName("Early", nullptr), "");
        // Two sizes share one id, and the DPI decides: the 13 px file at 120, and the 9 px file
        // once the application is held to 96.
        QCOMPARE(config.standardPixmapName("Pin", nullptr), "pin-13x13.png");
        QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
        QCOMPARE(config.standardPixmapName("Pin", nullptr), "pin-9x9.png");
    }

    void badFilesAreReported_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("keptHint");
        const QByteArray start = "<STYLE version='1.0'>\n<global><styleHint><hint number='H'>7</hint>\n";
        // The appended piece is 19 characters long and the input ends there, hence the column.
        QTest::newRow("cut off") << start + "<hint number='H'>12"
                                 << "\nLine 3, column 19" << 7;
        QTest::newRow("child in text") << start + "<hint number='H'><b/></hint>"
                                       << "\nLine 3, column " << 7;
        // Nothing is read from a file of another version, so the hint keeps the caller's default
        // of -1.
        QTest::newRow("version") << QByteArray("<STYLE version='2.0'/>") << "is not an STYLE version 1.0 file" << -1;
        QTest::newRow("empty") << QByteArray() << "\nLine 1, column 0" << -1;
    }

    void badFilesAreReported()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        QFETCH(int, keptHint);
        const QTemporaryDir folder;
        writeFile(folder.filePath("styleconfig.xml"), content);
        StyleConfig config;
        // Must be registered before load(), which logs the message. It is a pattern, so a row may
        // give only the part of the text that matters.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(message));
        // The folder is passed with its closing slash, and the file inside it is found under its
        // fixed name.
        QVERIFY(!config.load(folder.path() + '/', "Dark"));
        // An empty class name leaves the global hints. What was read before the error is kept: 7
        // when the hint was complete, -1 when the reader never got that far.
        QCOMPARE(config.styleHint({}, "H", -1), keptHint);
    }
};

QTEST_MAIN(KitBaseTest)
#include "tst_kitbase.moc"
