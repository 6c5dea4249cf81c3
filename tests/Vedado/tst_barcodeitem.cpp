/*
 * Tests barcodes at three levels: the encoder's module matrix, the painted picture, and whole
 * reports as PDF, images and HTML. Expected results come from outside the code under test where
 * possible: the zint program dumps the matrix to compare with, and ZXingReader reads painted codes
 * back. The helpers form a chain: sampleFor() picks data a symbology accepts, painted() draws it
 * on red, darkArea() finds what was drawn, and decoded() crops to that area and returns the texts
 * read. Both programs have to be installed for the tests that use them.
 */
#include "Files.h"
#include "ItemReport.h"
#include "Tools.h"

#include <vedadobarcodeitem.h>
#include <vedadobarcoderenderer.h>
#include <vedadodef.h>
#include <vedadosection.h>

#include <QGraphicsView>
#include <QtTest>

namespace {

// The data to encode and, for symbologies made of two parts, the primary message. The default lets
// a table entry give the text alone.
struct Sample
{
    QString text;
    QString primary = {};
};

// Gives each symbology a text it can encode. The table holds those that restrict their input or
// need a certain primary message; other types from 130 to 139 get the add-on text with a digit
// string as primary, and the rest get "123456".
Sample sampleFor(unsigned int type)
{
    const QString gs1 = "[01]98898765432106";
    const QString extra = "[21]A12345";
    static const QHash<unsigned int, Sample> special = {{13, {"503102187159"}},
                                                        {16, {gs1}},
                                                        {18, {"A1234B"}},
                                                        {31, {gs1}},
                                                        {34, {"72527270270"}},
                                                        {37, {"123456"}},
                                                        {40, {"12345"}},
                                                        {49, {"C"}},
                                                        {63, {"12345678"}},
                                                        {69, {"9780306406157"}},
                                                        {81, {gs1}},
                                                        {82, {"12345678901"}},
                                                        {93, {"DAFT"}},
                                                        {128, {"123"}},
                                                        {85, {"01234567094987654321"}},
                                                        {131, {extra, gs1}},
                                                        {134, {extra, gs1}},
                                                        {130, {extra, "503102187159"}},
                                                        {139, {extra, gs1}},
                                                        {136, {extra, "123456"}}};
    if (special.contains(type))
        return special[type];
    return type >= 130 && type <= 139 ? Sample{extra, "72527270270"} : Sample{"123456"};
}

// The red ground has the full brightness of 255, so darkArea() does not count it, and a pixel that
// was never painted can be told from a white one.
QImage painted(VedadoZint &zint, const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    QPainter painter(&image);
    zint.render(painter, image.rect());
    return image;
}

// The smallest rectangle around the pixels darker than half brightness, searched in the whole
// image if no part is given. It is null when there are none, which the tests use to tell whether
// anything was drawn.
QRect darkArea(const QImage &image, QRect within = {})
{
    if (within.isNull())
        within = image.rect();
    QRect area;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x) {
            if (image.pixelColor(x, y).value() < 128)
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

// The texts of the codes found in the picture, or an empty list. A margin of 70 pixels is kept
// around the dark area as far as the picture reaches; a blank picture leaves a corner of at most
// 70 x 70, in which nothing is found.
QStringList decoded(const QImage &picture)
{
    QTemporaryDir folder;
    // The decoder looks for a Data Matrix only in the middle of the picture.
    picture.copy(darkArea(picture).adjusted(-70, -70, 70, 70) & picture.rect()).save(folder.filePath("code.png"));
    const QString report = runTool("ZXingReader", {"-noscale", folder.filePath("code.png")}).output;
    QStringList texts;
    for (auto it = QRegularExpression("Text: +\"(.*)\"").globalMatch(report); it.hasNext();)
        texts << it.next().captured(1);
    // Sorted, so that the order in which the reader reports several codes does not matter.
    texts.sort();
    return texts;
}

} // namespace

// Qt Test runs each private slot as a test; a slot with the same name and the ending _data
// supplies its rows.
class BarcodeItemTest : public QObject
{
    Q_OBJECT
private slots:
    void everySymbologyGivesTheProgramsMatrix()
    {
        QList<unsigned int> types;
        VedadoBarcodeItem::getAllTypes(types);
        // Fixes the number of symbologies, so that one that drops out of the list is noticed and
        // not just left untested.
        QCOMPARE(types.size(), 84);
        for (const unsigned int type : qAsConst(types)) {
            const Sample sample = sampleFor(type);
            VedadoZint zint;
            zint.setSymbol(int(type));
            zint.setText(sample.text);
            zint.setPrimaryMessage(sample.primary);
            zint.encode();
            const QString name = VedadoBarcodeItem::barcodeName(type);
            QVERIFY2(zint.getError() == 0, qPrintable(name + ": " + zint.lastError()));

            // The program gets the same type, text and primary message as the encoder above, so
            // that any difference lies in the matrix.
            QStringList arguments{"-b", QString::number(type), "-d", sample.text, "--dump"};
            if (!sample.primary.isEmpty())
                arguments << "--primary=" + sample.primary;
            const QByteArrayList rows = toolOutput("zint", arguments).trimmed().split('\n');
            for (int row = 0; row < rows.size(); ++row) {
                // The dump writes each row as hex digits in groups; without the blanks, digit n
                // stands for the modules 4n to 4n + 3.
                const QByteArray digits = QByteArray(rows[row]).replace(" ", "");
                for (int column = 0; column < 4 * digits.size(); ++column) {
                    // The highest bit is the leftmost module: for the digit A, binary 1010, the
                    // masks 8, 4, 2 and 1 give dark, light, dark, light.
                    const bool dark = digits.mid(column / 4, 1).toInt(nullptr, 16) & (8 >> column % 4);
                    QVERIFY2(zint.module_set(row, column) == dark, qPrintable(name));
                }
            }
        }
    }

    void theSymbolIsCentredInsideItsBorder()
    {
        VedadoZint zint;
        zint.setText("ABC");
        QCOMPARE(QSize(zint.width(), zint.height()), QSize(68, 50));
        zint.setHideText(true);
        // At two pixels a module the symbol of 68 x 50 becomes 136 x 100, which leaves 68 pixels
        // on either side of a picture 272 wide. The 18 rows left over in height stay below it.
        QCOMPARE(darkArea(painted(zint, {2 * 136, 118})), QRect(68, 0, 136, 100));

        zint.setBorderType(VedadoZint::Box);
        zint.setBorderWidth(2);
        zint.setWhitespace(4);
        QCOMPARE(QSize(zint.width(), zint.height()), QSize(72, 54));
        // At one pixel a module the width is used up exactly: 2 for the border, 4 blank, 68 for
        // the bars, 4 blank and 2 for the border make 80.
        const QImage boxed = painted(zint, {80, 63});
        QCOMPARE(darkArea(boxed), QRect(0, 0, 80, 54));
        // Searched inside the border, the bars start at 2 + 4 = 6 across, but directly at 2 down,
        // since the blank space applies only to the sides.
        QCOMPARE(darkArea(boxed, QRect(2, 2, 76, 50)), QRect(6, 2, 68, 50));

        // A width of 17 is not accepted, and the border falls to 0 instead of keeping the 2 set
        // before.
        zint.setBorderWidth(17);
        QCOMPARE(zint.borderWidth(), 0);
    }

    void anAddOnsDigitsStandAboveItsBars()
    {
        VedadoZint zint;
        zint.setSymbol(VedadoZint::Ean);
        zint.setText("503102187159+88");
        // With room for the digit left of the bars.
        const QImage image = painted(zint, QSize(zint.width() + 7, 59) * 10);
        // At ten pixels a module, x 1040 is module 104, which lies past the main symbol, so only
        // the add-on is searched. The bars are sought from y 100 down and the digits above y 79,
        // so neither search sees the other's part.
        const QRect bars = darkArea(image, QRect(1040, 100, image.width() - 1040, 490));
        const QRect digits = darkArea(image, QRect(1040, 0, image.width() - 1040, 79));
        QCOMPARE(bars.bottom(), 549);
        // The digits may be off the middle of their bars by less than a module.
        QVERIFY(qAbs(digits.center().x() - bars.center().x()) < 8);
    }

    // An EAN-13 has a digit only to the left of its bars, while both UPC forms have one on either
    // side.
    void theDigitsBesideTheBarsAreNotCutOff_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("hasRightDigit");
        QTest::newRow("EAN-13") << 13 << "503102187159" << false;
        QTest::newRow("UPC-A") << 34 << "72527270270" << true;
        QTest::newRow("UPC-E") << 37 << "123456" << true;
    }

    void theDigitsBesideTheBarsAreNotCutOff()
    {
        QFETCH(int, type);
        QFETCH(QString, text);
        QFETCH(bool, hasRightDigit);
        VedadoZint zint;
        zint.setSymbol(type);
        zint.setText(text);
        // As wide as the bars alone, so that nothing is left beside them.
        constexpr int scale = 4;
        // The height is ample, so that the width alone limits the size of the drawing.
        const QImage image = painted(zint, QSize(zint.width() * scale, 200 * scale));
        const QRect symbol = darkArea(image);
        // A single row of pixels near the top crosses the bars alone and gives their left and
        // right ends.
        const QRect bars = darkArea(image, QRect(0, symbol.top() + 10, image.width(), 1));
        // Below the guard bars there are only digits.
        const QRect digits = darkArea(image, QRect(0, symbol.bottom() - 2 * scale, image.width(), 2 * scale));
        QVERIFY(!digits.isEmpty());
        // The digit cannot be left of x 0, so this holds only if the bars themselves start past x
        // 4 and have made room for it.
        QVERIFY(digits.left() < bars.left() - scale);
        // Compared in both directions: a UPC needs its right digit, and an EAN-13 must have
        // nothing there.
        QCOMPARE(digits.right() > bars.right() + scale, hasRightDigit);
    }

    void aPdf417WithMoreRowsThanItsHeightIsDrawn()
    {
        VedadoZint zint;
        zint.setSymbol(VedadoZint::Pdf417);
        // 300 characters in a narrow symbol force many rows.
        zint.setText(QString("Delivery note 4711. ").repeated(15));
        zint.setWidth(3);
        zint.setWhitespace(4);
        zint.encode();
        // Every PDF417 row begins with a dark bar, so a set module in row 54 proves that there are
        // at least 55 rows.
        QVERIFY(zint.module_set(54, 0));
        // Decoding shows that the rows are still distinct in the picture and none was dropped.
        QCOMPARE(decoded(painted(zint, {1280, 600})), QStringList{zint.text()});
    }

    void anErrorIsDrawnInPlaceOfTheSymbol()
    {
        VedadoZint zint;
        zint.setSymbol(VedadoZint::Ean);
        zint.setText("letters");
        const QImage image = painted(zint, {700, 100});
        // zint numbers its errors from 5 up; lower codes are warnings, with which a symbol is
        // still made.
        QVERIFY(zint.getError() >= 5);
        QVERIFY(zint.lastError().contains("Invalid character"));
        // The corner is still red, so the message is drawn without painting over the ground, and
        // the dark pixels below are the message.
        QCOMPARE(image.pixelColor(0, 0), QColor(Qt::red));
        QVERIFY(!darkArea(image).isEmpty());

        QTemporaryDir folder;
        QVERIFY(!zint.saveFile(folder.filePath("bad.png")));
        // The same object has to recover: a valid text clears the error. The file name with an
        // accent checks that the path survives its encoding.
        zint.setText("503102187159");
        zint.setScale(2);
        QVERIFY(zint.saveFile(folder.filePath("código.png")));
        QVERIFY(!zint.hasErrors());
        // The reader also returns the check digit, which the encoder adds: the weighted sum of
        // 503102187159 is 84, and 6 brings it to 90.
        QCOMPARE(decoded(QImage(folder.filePath("código.png"))), QStringList{"5031021871596"});
    }

    // In the designer there are no values yet, so the symbol carries the name of the column or the
    // template itself. An empty list means that no symbol may appear.
    void aCodeFromARunShowsAsASymbolOnTheSurface_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QStringList>("symbols");
        const auto barcode = [](const QString &attributes, const QString &text) {
            return R"(<barcode id="code" posX="10" posY="5" width="62" height="30" )" + attributes + '>' + text
                   + "</barcode>";
        };
        QTest::newRow("a column, as on the invoice")
            << barcode(R"(resource="datasource" barcodeType="20" showText="false" heightRatio="35")", "number")
            << QStringList{"number"};
        QTest::newRow("a column in a matrix code")
            << barcode(R"(resource="datasource" barcodeType="71")", "account") << QStringList{"account"};
        QTest::newRow("a template") << barcode(R"(resource="tpl" barcodeType="20")", "N$D{number}")
                                    << QStringList{"N$D{number}"};
        // A symbology of digits cannot carry the column's name, so sample digits are shown, read
        // back here with their check digit 6.
        QTest::newRow("digits only") << barcode(R"(resource="datasource" barcodeType="13")", "lines.code")
                                     << QStringList{"5031021871596"};
        QTest::newRow("a parameter without a name")
            << barcode(R"(resource="param" barcodeType="20")", "") << QStringList{"503102187159"};
        // Neither is evaluated in a run, so an empty code prints nothing there.
        QTest::newRow("a static code left empty") << barcode(R"(barcodeType="20")", "number") << QStringList();
        QTest::newRow("a file") << barcode(R"(resource="file" barcodeType="20")", "number") << QStringList();
    }

    void aCodeFromARunShowsAsASymbolOnTheSurface()
    {
        QFETCH(QString, element);
        QFETCH(QStringList, symbols);
        // Declared before the section, so that it outlives the section and the item that the
        // section's scene owns.
        VedadoDef def;
        VedadoSection section;
        section.setSceneRect(0, 0, 400, 200);
        auto *item = new VedadoBarcodeItem(&def);
        // Kept to compare with what the item writes after it has been drawn.
        const QString written = rewritten(*item, element);
        item->setInDesigner(true);
        section.addItem(item);
        item->updateForEditor();
        QGraphicsView view(&section);
        view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view.resize(440, 240);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        // The item's place is taken in view coordinates, so that both the picture and the click
        // below are aimed at the item and not at the rest of the surface.
        const QRect place = view.mapFromScene(item->sceneBoundingRect()).boundingRect();
        const QImage surface = view.viewport()->grab().toImage().copy(place);
        QCOMPARE(decoded(surface), symbols);
        // The drawn symbol must not keep the mouse from selecting the item.
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, place.center());
        QVERIFY(item->isSelected());
        // What was drawn is not the item's value.
        QString xml;
        VedadoXMLWriter writer(&xml);
        writer.setAutoFormatting(false);
        item->write(&writer);
        QCOMPARE(xml, written);
        // The text shown as a sample has not become the item's code either.
        QVERIFY(written.contains(R"(code="")"));
    }

    void theProgramsDrawingIsTurnedOnce()
    {
        VedadoDef def;
        VedadoBarcodeItem item(&def);
        rewritten(item, R"(<barcode barcodeType="25" whiteSpace="12" showText="false"/>)");
        // Quotes, a semicolon and backticks mean something to a shell, so the text comes back
        // unchanged only if it reaches the program literally.
        item.setValue("A 'B'; `C`");
        QVERIFY(item.updateBarcodeCL());
        const QImage upright = item.toImage({1000, 300});
        QCOMPARE(decoded(upright), QStringList{"A 'B'; `C`"});

        item.barcodeData()->rotation = 180;
        QVERIFY(item.updateBarcodeCL());
        const QPoint turned = darkArea(item.toImage({1000, 300})).center();
        // Mirroring both ways equals half a turn. The centres are compared, with two pixels
        // allowed for rounding; a rotation applied twice would leave the symbol upright.
        QVERIFY((turned - darkArea(upright.mirrored(true, true)).center()).manhattanLength() <= 2);

        // The spy has to exist before the failing call, or the signal would be missed.
        QSignalSpy notFound(&def, &VedadoDef::zintNotFound);
        def.setZintPath("/nowhere");
        QVERIFY(!item.updateBarcodeCL());
        QCOMPARE(notFound.size(), 1);
        // Even when the program cannot be started, the item is left with an SVG to draw.
        QVERIFY(item.barcodeData()->svg.contains("<svg"));
    }

    void theRendererScalesAndAnchors_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QRect>("within");
        // The drawing is 200 wide and is painted 100 wide, so all lengths are halved: x 100
        // becomes 50 and the font size 40 becomes 20. The expected areas are 30 wide and start at
        // 50, lie around 50, or end there, as the anchor says.
        const auto text = [](const QByteArray &anchor) {
            return "<text x='100' y='60' font-size='40' text-anchor='" + anchor + "'> 88 </text>";
        };
        QTest::newRow("rect") << QByteArray(R"(<rect x="20" y="40" width="60" height="20"/>)") << QRect(10, 20, 30, 10);
        QTest::newRow("start") << text("start") << QRect(50, 10, 30, 22);
        QTest::newRow("middle") << text("middle") << QRect(35, 10, 30, 22);
        QTest::newRow("end") << text("end") << QRect(20, 10, 30, 22);
    }

    void theRendererScalesAndAnchors()
    {
        QFETCH(QByteArray, content);
        QFETCH(QRect, within);
        QImage image(100, 100, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        const QByteArray svg = R"(<svg width="200" height="100"><desc>x</desc><g>)" + content + "</g></svg>";
        QVERIFY(VedadoBarcodeRenderer(&painter, svg, image.rect()).render(true, true));
        // Content that is not SVG is turned down, and since the same image is measured afterwards,
        // it must not have drawn outside the expected area either.
        QVERIFY(!VedadoBarcodeRenderer(&painter, "<html/>", image.rect()).render(true, true));
        QVERIFY(!VedadoBarcodeRenderer(&painter, "Error 284: Invalid", image.rect()).render(true, false));
        // contains() is false for a null rectangle, so this also fails if nothing was drawn.
        QVERIFY(within.contains(darkArea(image)));
    }

    void allSettingsAreWrittenAsRead()
    {
        // The order of the attributes is part of the check, as the written text has to end in
        // exactly this string. The position and size written before them are left out.
        const QString settings =
            R"(barcodeType="57" code="a&lt;b" heightRatio="30" whiteSpace="3" borderType="2" )"
            R"(borderWidth="4" foreColor="#102030" backColor="#ffff00" scale="1.50" rotation="90" )"
            R"(cols="5" vers="6" secure="2" primary="152382802840001" mode="3" showText="false">)"
            "rows.code</barcode>";
        VedadoDef def;
        VedadoBarcodeItem item(&def);
        QVERIFY(rewritten(item, "<barcode " + settings).endsWith(settings));
        // The level handed to the encoder is one higher than the attribute: 2 is passed on as 3.
        QCOMPARE(item.barcodeData()->zint.securityLevel(), 3);

        // Older definitions name the type in words and the height by another attribute; both are
        // read and then written in the current form.
        VedadoBarcodeItem old(&def);
        QVERIFY(rewritten(old, R"(<barcode barcodeType="EANX" heightFactor="20"/>)")
                    .contains(R"(barcodeType="13" code="" heightRatio="20")"));
    }

    void eachRowsValueIsDecodedFromEveryOutput_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("rotation");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("source");
        // Each source is the tail of the start tag followed by the element's content, to be put
        // after the other attributes.
        const QString column = R"(resource="datasource">rows.0)";
        const QString byTemplate = R"(resource="tpl">$D{rows.0})";
        // The values of EAN and UPC include their check digit, so the decoded text equals the
        // row's value.
        QTest::newRow("EAN-13") << 13 << 0 << QStringList{"4006381333931", "5031021871596"} << column;
        QTest::newRow("UPC-A") << 34 << 180 << QStringList{"036000291452", "725272702703"} << byTemplate;
        QTest::newRow("Code 128") << 20 << 90 << QStringList{"O'Brien", "x<y"} << byTemplate;
        QTest::newRow("Code 39") << 8 << 270 << QStringList{"AB-1", "CD 2"} << column;
        QTest::newRow("Code 93") << 25 << 0 << QStringList{"AB-1", "CD 2"} << byTemplate;
        QTest::newRow("QR") << 58 << 90 << QStringList{"first", "second"} << column;
        QTest::newRow("PDF417") << 55 << 180 << QStringList{"first", "second"} << column;
        QTest::newRow("Data Matrix") << 71 << 0 << QStringList{"first", "second"} << byTemplate;
    }

    void eachRowsValueIsDecodedFromEveryOutput()
    {
        QFETCH(int, type);
        QFETCH(int, rotation);
        QFETCH(QStringList, values);
        QFETCH(QString, source);
        ItemReport report;
        report.addStringList("list", values);
        // One to a page, and where a quarter turn keeps it on the page.
        const QString barcode = QString(R"(<barcode posX="%1" posY="20" width="100" height="100" whiteSpace="12"
            barcodeType="%2" rotation="%3" %4</barcode>)");
        // An A4 page has 277 mm between its margins, so two details of 150 mm do not fit and each
        // row gets its own page.
        report.define(barcode.arg(rotation == 90 ? 95 : 45).arg(type).arg(rotation).arg(source),
                      R"(<datasource id="rows" type="list" listID="list"/>)", {}, 150);

        // All three outputs come from the same report object one after the other, so a run must
        // leave it fit for the next.
        const PdfFile pdf = report.toPdf();
        report.runReportToImage(report.path("page.png"));
        report.runReportToHtml(report.path("report.html"));
        QVERIFY2(!report.hasError(), qPrintable(report.lastErrorMsg()));
        const QDir folder(report.path("."));
        const QStringList pages = folder.entryList({"page*.png"});
        const QString html = readFile(report.path("report.html"));
        auto pictures = QRegularExpression("<img[^>]* src=\"([^\"]+)\"").globalMatch(html);

        // With the top margin the code spans about 30 to 130 mm, while the "END" line starts at
        // 160, below the middle at 148.5. Cut off, it cannot widen the dark area that decoded()
        // crops to.
        const auto upperHalf = [](const QImage &page) { return page.copy(0, 0, page.width(), page.height() / 2); };
        QCOMPARE(pages.size(), values.size());
        for (int row = 0; row < values.size(); ++row) {
            const QStringList expected{values[row]};
            QCOMPARE(decoded(upperHalf(pdf.picture(row + 1, 150))), expected);
            QCOMPARE(decoded(upperHalf(QImage(folder.filePath(pages[row])))), expected);
            QVERIFY(pictures.hasNext());
            const QString source = pictures.next().captured(1);
            // The picture is either embedded in the page as base64 after the first comma or a file
            // named relative to the report's folder.
            const QImage picture = source.startsWith("data:")
                                       ? QImage::fromData(QByteArray::fromBase64(source.section(',', 1).toLatin1()))
                                       : QImage(folder.filePath(source));
            QCOMPARE(decoded(picture), expected);
        }
    }

    void aFailedScriptPrintsNoBarcode()
    {
        ItemReport report;
        report.addStringList("list", {"good", "bad"});
        // The script gives "fine" for the first row and throws for the second, where neither a
        // code nor the message may be printed.
        report.define(R"(<barcode posX="0" posY="0" width="100" height="40" whiteSpace="12" barcodeType="20"
            resource="exp">if ('$D{rows.0}' == 'bad') throw 'no'; 'fine'</barcode>)",
                      R"(<datasource id="rows" type="list" listID="list"/>)", {}, 150);
        const PdfFile pdf = report.toPdf();
        QCOMPARE(decoded(pdf.picture(1, 150)), QStringList{"fine"});
        // The second page still exists, since the failed item keeps the detail's height, but its
        // only text is the footer's.
        QCOMPARE(pdf.text(2).trimmed(), "END");
    }
};

// The generated moc source has to be included after this, as the class with Q_OBJECT is declared
// here and not in a header.
QTEST_MAIN(BarcodeItemTest)
#include "tst_barcodeitem.moc"
