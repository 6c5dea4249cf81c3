/*
 * Draws barcodes into an image and checks them from outside: zbarimg reads the saved picture back,
 * and zint supplies the expected pattern of modules. For the comparison a row of pixels becomes a
 * string of ones and zeros, which works without scaling because at 96 dpi a module is one pixel
 * wide. Further tests cover input that must draw nothing, values far too long for the rectangle,
 * the escape syntax of Code 128 and the width of the bars. Both command-line tools have to be
 * installed.
 */
#include "Tools.h"

#include <ZCBarCode11.h>
#include <ZCBarCode128.h>
#include <ZCBarCode39.h>
#include <ZCBarCodeEanUpc.h>
#include <ZCDrawer.h>

#include <QPainter>
#include <QtTest>

// Lets QTest carry the enum in its data tables; the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(EMITipoBarCode)

namespace {

// White space around the symbol, which a scanner needs and which leaves room for bars drawn
// outside the rectangle to show up in a scan.
constexpr int Margin = 80;
constexpr int BarHeight = 150;

QImage drawn(EMITipoBarCode kind, const QString &data, int dpi = 300, int zoom = 100, int width = 6000)
{
    QImage image(width + 2 * Margin, BarHeight + 2 * Margin, QImage::Format_RGB32);
    // The image carries the resolution in dots per metre, so 300 dpi becomes 300 / 0.0254 = 11811.
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(image.dotsPerMeterX());
    image.fill(Qt::white);
    QPainter painter(&image);
    ZCDrawer::DrawBarCode(&painter, kind, zoom, data, QRect(Margin, Margin, width, BarHeight));
    return image;
}

/// A row of pixels as ones and zeros, from the first bar to the last.
QString scan(const QImage &image, int y = Margin + 10)
{
    QString row;
    for (int x = 0; x < image.width(); ++x)
        row += qGray(image.pixel(x, y)) < 128 ? '1' : '0';
    return row.remove(QRegularExpression("^0+|0+$"));
}

/// The modules of a symbol as zint encodes it.
QString zintModules(const QString &symbology, const QString &data)
{
    QString modules;
    const QByteArray dump =
        toolOutput("zint", {"-b", symbology, "--dump", "--data=" + data}).trimmed().replace(" ", "");
    // Each hexadecimal digit of the dump stands for four modules, so "A" becomes 1010; leading
    // zeros must be kept within a digit. Zeros at the end are cut, just as scan() cuts the white
    // margin.
    for (const char digit : dump)
        modules += QString::number(QByteArray(1, digit).toInt(nullptr, 16), 2).rightJustified(4, '0');
    return modules.remove(QRegularExpression("0+$"));
}

/// The standards leave the width of a wide element open: zint takes two modules and the library three.
QString withWideElementsOfThree(QString modules)
{
    // replace() does not look again at what it inserted, so each pair grows by exactly one:
    // 1011001 becomes 101110001.
    return modules.replace("11", "111").replace("00", "000");
}

} // namespace

class BarEncodersTest : public QObject
{
    Q_OBJECT
private slots:
    void aScannerReadsTheSymbol_data()
    {
        QTest::addColumn<EMITipoBarCode>("kind");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("decoded");

        QTest::newRow("ean13") << BarCodeEan13 << "1234567890128"
                               << "EAN-13:1234567890128";
        QTest::newRow("ean8") << BarCodeEan8 << "96385074"
                              << "EAN-8:96385074";
        QTest::newRow("upc") << BarCodeUPC << "036000291452"
                             << "UPC-A:036000291452";
        // Lowercase letters are drawn as capitals, since plain Code 39 has no others.
        QTest::newRow("code39") << BarCodeCode39 << "0123456789abcdefghijklmNOPQRSTUVWXYZ-. $/+%"
                                << "CODE-39:0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
        QTest::newRow("code39ext") << BarCodeCode39Ext << "Az 1\t\x1f!/:;@_`{\x7f"
                                   << "CODE-39:A+Z 1$I%E/A/O/Z%F%V%O%W%P%T";
        // The digits are drawn in pairs, so this odd count of 19 gets a leading zero.
        QTest::newRow("interleaved") << BarCodeInterleaved25 << "1234567890987654321"
                                     << "I2/5:01234567890987654321";
        QTest::newRow("codabar") << BarCodeCodabar << "A0123456789-$:/.+B"
                                 << "Codabar:A0123456789-$:/.+B";
        QTest::newRow("codabar C D") << BarCodeCodabar << "C40156D"
                                     << "Codabar:C40156D";
        // The first letter picks the start set. #{S| borrows one character from the other set, as
        // c here while in A, #{B| and its like switch for good, and a # without a brace after it
        // is plain data.
        QTest::newRow("code128 shifts") << BarCodeCode128 << "aAB#{S|cD#{B|e#{S|\tf##{C|1234#{A|Z"
                                        << "CODE-128:ABcDe\tf#1234Z";

        QString pairs;
        // Builds 00 to 99, so each value that set C can hold as a pair occurs once.
        for (int i = 0; i < 100; ++i)
            pairs += QString::number(i).rightJustified(2, '0');
        QTest::newRow("code128 all pairs") << BarCodeCode128 << 'C' + pairs << "CODE-128:" + pairs;
    }

    void aScannerReadsTheSymbol()
    {
        QFETCH(EMITipoBarCode, kind);
        QFETCH(QString, data);
        const QTemporaryDir folder;
        QVERIFY(drawn(kind, data).save(folder.filePath("symbol.png")));
        // UPC-A has to be enabled for zbarimg to report it under that name.
        const ToolResult result =
            runTool("zbarimg", {"-q", "--nodbus", "-Supca.enable", folder.filePath("symbol.png")});
        QTEST(QString(result.output.trimmed()), "decoded");
    }

    void everyEan13ParityMatchesZint()
    {
        for (char first = '0'; first <= '9'; ++first) {
            ZCBarCodeEan13 encoder;
            // The first digit of an EAN-13 is not drawn as bars but chosen by the parity of the
            // left half, hence one symbol per digit. For '3' the data is 3 followed by
            // 34567890123, and the check digit makes it 13 long.
            QString data = first + QString("01234567890123456789").mid(first - '0', 11);
            encoder.SetDato(data);
            data += encoder.CalculaCheck(true);
            QCOMPARE(scan(drawn(BarCodeEan13, data, 96)), zintModules("EANX", data));
        }
    }

    void code11MatchesZint()
    {
        for (const QString data : {"123-45", "12345678901", "0123456789-9876543210"}) {
            QString checked = data + "??";
            // The second check character also covers the first, so they must be filled in from
            // left to right. zint gets the bare data, as it adds both itself.
            checked[data.size()] = ZCBarCode11::CalculaCheck(checked, data.size());
            checked[data.size() + 1] = ZCBarCode11::CalculaCheck(checked, data.size() + 1);
            QCOMPARE(scan(drawn(BarCodeCode11, checked, 96)), withWideElementsOfThree(zintModules("CODE11", data)));
        }
    }

    void invalidDataDrawsNothing()
    {
        // Among these are a wrong EAN check digit (7 for 8), a missing one, digits that are
        // Unicode but not ASCII, and a letter that names no Code 128 set.
        const QVector<QPair<int, QString>> cases = {
            {BarCodeEan13, "1234567890127"}, {BarCodeEan13, "123456789012"},
            {BarCodeEan8, "9638507a"},       {BarCodeCode39, ""},
            {BarCodeInterleaved25, "12a4"},  {BarCodeInterleaved25, "١٢"},
            {BarCodeCode11, "123-4553"},     {BarCodeCode11, "00"},
            {BarCodeCode128, "D12"},         {9, "1234"},
        };
        for (const auto &[kind, data] : cases)
            QVERIFY2(scan(drawn(EMITipoBarCode(kind), data, 96, 100, 300)).isEmpty(), qPrintable(data));

        ZCBarCodeEan13 encoder;
        // Eleven digits are one short of what the check digit is computed from, and a blank is
        // returned instead.
        encoder.SetDato("12345678901");
        QCOMPARE(encoder.CalculaCheck(true), ' ');
    }

    void aLongValueIsCutAtTheEdgeAsAShortOne_data()
    {
        QTest::addColumn<EMITipoBarCode>("kind");
        QTest::addColumn<QString>("longValue");
        QTest::addColumn<QString>("shortValue");

        // Two million characters run the drawing position of a 1200-dpi printer past what an int holds.
        constexpr int Long = 2000000;
        // The two placeholders are overwritten in order, as the second check character depends on
        // the first.
        const auto withChecks = [](const QString &data) {
            QString checked = data + "CK";
            checked[data.size()] = ZCBarCode11::CalculaCheck(checked, data.size());
            checked[data.size() + 1] = ZCBarCode11::CalculaCheck(checked, data.size() + 1);
            return checked;
        };
        QTest::newRow("code39") << BarCodeCode39 << QString(Long, 'A') << "AAAA";
        QTest::newRow("code39ext") << BarCodeCode39Ext << QString(Long, 'a') << "aaaa";
        QTest::newRow("interleaved") << BarCodeInterleaved25 << QString(Long, '1') << "1111";
        QTest::newRow("codabar") << BarCodeCodabar << 'A' + QString(Long, '1') + 'B' << "A1111B";
        QTest::newRow("code128 B") << BarCodeCode128 << 'B' + QString(Long, 'x') << "Bxxxx";
        QTest::newRow("code128 C") << BarCodeCode128 << 'C' + QString(Long, '1') << "C1111";
        QTest::newRow("code11") << BarCodeCode11 << withChecks(QString(Long, '1')) << withChecks("1111");
    }

    void aLongValueIsCutAtTheEdgeAsAShortOne()
    {
        QFETCH(EMITipoBarCode, kind);
        QFETCH(QString, longValue);
        QFETCH(QString, shortValue);
        constexpr int Dpi = 1200;
        // Makes even the short value run past the rectangle. If it ended inside, its last
        // characters would be visible and the two scans would differ.
        constexpr int WidestZoom = 2133;
        const QImage cut = drawn(kind, shortValue, Dpi, WidestZoom);
        // Without this the comparison would also pass if neither value drew anything.
        QVERIFY(!scan(cut).isEmpty());
        QCOMPARE(scan(drawn(kind, longValue, Dpi, WidestZoom)), scan(cut));
    }

    void code128Syntax_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("startSet");
        QTest::addColumn<QByteArray>("values");

        // The start sets A, B and C are numbered 0, 1 and 2, and -1 means invalid.
        QTest::newRow("start only") << "c" << 2 << QByteArray();
        QTest::newRow("functions in A") << "A#{1|#{2|#{3|#{4|" << 0 << QByteArray("\x66\x61\x60\x65");
        QTest::newRow("FNC4 in B") << "B#{4|" << 1 << QByteArray("\x64");
        // The shift makes the next symbol count in set B, where FNC4 is 0x64 and not 0x65. The tab
        // is back in A: 64 + 9 = 73, or 0x49.
        QTest::newRow("shifted escape") << "A#{S|#{4|\t" << 0 << QByteArray("\x62\x64\x49");
        // Without the closing bar this is no escape, so #, { and 1 are encoded as themselves, each
        // as its code less 32: 3, 91 and 17.
        QTest::newRow("cut escape is data") << "B#{1" << 1 << QByteArray("\x03\x5b\x11");
        // These include an odd digit count in C, a pair split by a function, a shift in C, a
        // switch to the set already in use and characters the set lacks. The list must come back
        // empty even where, as in C123, the first pair was valid.
        for (const char *text : {"", "C123", "C1#{1|2", "C#{S|", "A#{A|", "B#{X|", "Aa", "B\t", "A€", "BŁ"})
            QTest::addRow("invalid %s", text) << text << -1 << QByteArray();
    }

    void code128Syntax()
    {
        QFETCH(QString, text);
        QList<unsigned char> values;
        QTEST(ZCBarCode128::InterpretaDato(text, text.size(), values), "startSet");
        QByteArray bytes;
        for (const unsigned char value : qAsConst(values))
            bytes += char(value);
        QTEST(bytes, "values");
    }

    void fullAsciiHasNoSymbolAboveLatin1()
    {
        const QString withGap = scan(drawn(BarCodeCode39, "A*B", 96));
        QCOMPARE(scan(drawn(BarCodeCode39Ext, "A€B", 96)), withGap);
        QCOMPARE(scan(drawn(BarCodeCode39Ext, "AñB", 96)), withGap);
        // A string holding one null character is not empty: it is drawn as the pair %U.
        QCOMPARE(scan(drawn(BarCodeCode39Ext, QString(QChar()), 96)), scan(drawn(BarCodeCode39, "%U", 96)));
    }

    void barsFollowResolutionZoomAndRectangle()
    {
        const auto length = [](int dpi, int zoom) { return scan(drawn(BarCodeEan8, "96385074", dpi, zoom)).size(); };
        // An EAN-8 has 3 + 28 + 5 + 28 + 3 = 67 modules. Even at zoom 0 a module keeps one pixel.
        QCOMPARE(length(96, 0), 67);
        QCOMPARE(length(300, 100), 67 * 4);
        // Twice the resolution gives 7 pixels and not 8, because the module is rounded to whole
        // pixels only after scaling.
        QCOMPARE(length(600, 100), 67 * 7);
        QCOMPARE(length(300, 250), 67 * 9);

        // Three pixels above the bottom the data bars have already ended, and only the longer
        // guard bars at the edges and in the middle remain.
        const QString guardsOnly = scan(drawn(BarCodeEan8, "96385074", 96), Margin + BarHeight - 3);
        QCOMPARE(guardsOnly, "101" + QString(28, '0') + "01010" + QString(28, '0') + "101");
        // The symbol is too wide for 50 pixels and must be cut there instead of running into the
        // margin.
        QVERIFY(scan(drawn(BarCodeCode39, "ABCDEFGH", 96, 100, 50)).size() <= 50);
    }
};

QTEST_MAIN(BarEncodersTest)
#include "tst_barencoders.moc"
