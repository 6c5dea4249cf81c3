/*
 * Prints single report items onto a blank page of 1000 x 1000 pixels and checks what they draw,
 * what they save and what they refuse to read. Report carries most of the tests: it wraps the
 * items in a page header, reads that definition and binds a one-column model to the source "t".
 * Its print seeks a row, updates the item, adjusts its size and paints it; tests then look for
 * coloured ink on the returned image or compare the rectangle that RecordingOutput kept. Its
 * written gives the XML that the items are saved as. Functions ending in _data fill the rows that
 * Qt Test feeds to the function named without that ending.
 */
#include "DeviceOutput.h"
#include "Files.h"
#include "GrownFile.h"
#include "HttpServer.h"
#include "Pictures.h"
#include "SwappedFile.h"
#include "vedadodef.h"
#include "vedadoellipseitem.h"
#include "vedadoevaluator.h"
#include "vedadographicsviewitem.h"
#include "vedadographitem.h"
#include "vedadoimageitem.h"
#include "vedadoitemmodeldatasource.h"
#include "vedadolineitem.h"
#include "vedadonulloutput.h"
#include "vedadorectitem.h"
#include "vedadosection.h"
#include "vedadotextitem.h"
#include "vedadowidgetrenderer.h"
#include "vedadoxmldefreader.h"
#include "vedadoxmldefwriter.h"

#include <QtTest>
#include <QtWidgets>

#include <optional>
#include <zlib.h>

namespace {

// Definitions are in millimetres and the expected rectangles in pixels, so the numbers in the
// tests depend on this value: 40 mm is expected as 400 pixels.
constexpr int PixelsPerMM = 10;

/// A square of 100 mm at 254 dpi.
QImage blankPage()
{
    QImage page(100 * PixelsPerMM, 100 * PixelsPerMM, QImage::Format_RGB32);
    // Ten pixels per millimetre make 10000 per metre. The resolution has to be set on the image
    // itself, since that is where a paint device gets its dots per inch from.
    page.setDotsPerMeterX(1000 * PixelsPerMM);
    page.setDotsPerMeterY(1000 * PixelsPerMM);
    page.fill(Qt::white);
    return page;
}

// The picture is twice as wide as it is high. Scaled into a square of 40 x 40 mm with its ratio
// kept, it covers 400 x 200 pixels; stretched, it would cover 400 x 400, so the two can be told
// apart.
QByteArray png(const QColor &color)
{
    return pngOf(filled(QSize(4, 2), color, QImage::Format_RGB32));
}

/// A drawing of 4 x 2 pixels, with its pictures.
QByteArray drawing(const QString &pictures)
{
    // The xlink prefix is declared because the pictures name their source with xlink:href, which a
    // namespace-aware XML reader rejects when the prefix is unknown.
    return "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' width='4' height='2'>"
           + pictures.toUtf8() + "</svg>";
}

// Fills the same 4 x 2 pixels as png does, so that both kinds of picture can be checked at the
// same place on the page. The colour is written as QColor names it, for example #ff0000.
QByteArray svg(const QColor &color)
{
    return "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='2'><rect width='4' height='2' fill='"
           + color.name().toLatin1() + "'/></svg>";
}

/// `head`, `spaces` spaces and `tail`, compressed as a gzip file.
QByteArray gzipped(const QByteArray &head, qint64 spaces = 0, const QByteArray &tail = {})
{
    // MAX_WBITS alone would give a zlib stream; adding 16 tells deflateInit2 to write a gzip
    // header and trailer instead.
    constexpr int gzipWindow = MAX_WBITS + 16;
    z_stream stream = {};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, gzipWindow, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        qFatal("No deflate");
    QByteArray out;
    const QByteArray blank(1 << 20, ' ');
    // Compresses one piece of input and appends the result to out. The stream keeps its state
    // between calls, so the pieces form one gzip member; only the call with Z_FINISH ends it.
    const auto feed = [&](const char *data, qint64 size, int flush) {
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data));
        stream.avail_in = uInt(size);
        int result = Z_OK;
        // Each pass adds room for 64 KiB and cuts off what deflate left unused. A full buffer
        // means that more output may be waiting, so the loop goes on; when finishing, it goes on
        // until zlib reports the end of the stream.
        do {
            const int at = out.size();
            out.resize(at + (1 << 16));
            stream.next_out = reinterpret_cast<Bytef *>(out.data() + at);
            stream.avail_out = 1 << 16;
            result = deflate(&stream, flush);
            out.resize(out.size() - int(stream.avail_out));
        } while (stream.avail_out == 0 || (flush == Z_FINISH && result != Z_STREAM_END));
    };
    feed(head.constData(), head.size(), Z_NO_FLUSH);
    // The spaces go in by pieces of 1 MiB, so half a gigabyte of them never stands in memory at
    // once. The last piece is whatever is left: for 1.5 MiB, one full piece and one of half the
    // size.
    for (qint64 left = spaces; left > 0; left -= blank.size())
        feed(blank.constData(), std::min<qint64>(left, blank.size()), Z_NO_FLUSH);
    // Needed also when the tail is empty, because this call writes the rest of the compressed data
    // and the gzip trailer.
    feed(tail.constData(), tail.size(), Z_FINISH);
    deflateEnd(&stream);
    return out;
}

// An output that keeps the rectangle of the item rendered last, which lets a test compare exact
// coordinates where the ink on the page is only good to a pixel or two.
class RecordingOutput : public DeviceOutput
{
public:
    using DeviceOutput::DeviceOutput;

    bool renderItem(VedadoItem *, const QRectF &itemRect) override
    {
        rect = itemRect;
        return true;
    }

    // In pixels of the output. It stays a null rectangle when no item was rendered.
    QRectF rect;
};

/// A definition read from the elements of its items, with the open source "t" whose column "c" holds the values.
struct Report
{
    // Reads the definition first, then fills the model and opens the source. Items whose content
    // is fixed have thus done their loading before the source "t" exists, while content that
    // depends on a row waits for print.
    explicit Report(const QString &items, const QVariantList &values = {})
    {
        VedadoXMLDefReader reader(&def);
        // The items go in as raw XML, so text inside them must be escaped by the caller. A
        // definition that cannot be read ends the whole program, since a test could do nothing
        // useful with it.
        if (!reader.read(nullptr,
                         "<Vedado version='2.24.2'><pageheader height='50'>" + items + "</pageheader></Vedado>"))
            qFatal("%s", qPrintable(reader.errorString()));
        // With a right margin of 10 mm the printable width ends at 90 mm, that is at pixel 900.
        // The tests of pinToRight count on this edge.
        def.option()->setPageWidthMM(100);
        def.option()->setRightMarginMM(10);

        model.setHorizontalHeaderLabels({"c"});
        // Each value gets a row of its own in the single column. An invalid QVariant leaves an
        // empty cell, which tests use for a row without a picture or text.
        for (const QVariant &value : values) {
            model.appendRow(new QStandardItem);
            model.setData(model.index(model.rowCount() - 1, 0), value);
        }
        source->setID("t");
        source->setItemModel(&model);
        def.addDataSource(source);
        source->open();
    }

    // Gives the first item of the page header, or null when there is none or when it is of another
    // type. Some tests rely on the null to ask what kind of item they were given.
    template <typename Item = VedadoItem>
    Item *item()
    {
        return dynamic_cast<Item *>(def.pageHeader()->engineItems().value(0));
    }

    /// Prints the first item for a row, as a run does.
    QImage print(int row = 0)
    {
        // The source has to stand on the row before updateValue runs, because expressions such as
        // $D{t.c} are evaluated against its current row.
        source->seek(row);
        QImage page = blankPage();
        RecordingOutput output(&page);
        // The order is that of a run: the content first, then the decision whether to print, then
        // the size, which depends on the content, and painting last. Each call starts with a blank
        // page but uses the same item, so whatever an item wrongly keeps from the row before shows
        // up here.
        item()->updateValue(&output, &evaluator);
        if (evaluator.evaluatePrintWhen(item())) {
            item()->adjustSize(&output);
            item()->paint(&output, QPointF());
        }
        // Overwritten by every print, also by one that rendered nothing, so tests must compare it
        // right after the print they mean.
        rect = output.rect;
        // The returned image is made while the output still stands on page, so it gets pixels of
        // its own instead of sharing those of a device in use.
        return page.copy();
    }

    // Writes the whole definition and cuts out what lies between the tags of the page header, so
    // the result can be given to another Report as its items.
    QString written()
    {
        QString xml;
        VedadoXMLDefWriter writer(&xml);
        writer.setReportDef(&def);
        writer.write();
        // The opening tag carries attributes, so its end is looked for from its name onwards.
        // Searching for a fixed "<pageheader>" would not find it.
        const int start = xml.indexOf('>', xml.indexOf("<pageheader")) + 1;
        return xml.mid(start, xml.indexOf("</pageheader>") - start).trimmed();
    }

    // Declared before def and so destroyed after it: the data source that def holds was given a
    // pointer to this model.
    QStandardItemModel model;
    VedadoDef def;
    VedadoEvaluator evaluator{&def};
    // Made with def, which therefore has to be declared above it. The pointer is kept for moving
    // between rows, also after a test has taken the sources out of the definition.
    VedadoItemModelDataSource *source = new VedadoItemModelDataSource(&def);
    QRectF rect;
};

// On the page this is the rectangle at 100, 200 of 400 x 400 pixels, with its centre at 300, 400.
// The spaces at both ends let it be joined to a tag name and to further attributes.
const QString box = " posX='10.000' posY='20.000' width='40.000' height='40.000' ";

/// A text item given \a html lays out its \a cells x's, or, where \a cells is negative, shows \a refusal instead.
void checkLaidOutOrRefused(const QString &html, int cells, const QString &refusal)
{
    // The text item starts empty and gets its HTML through setHtml, so the markup needs no
    // escaping for XML. A failed QCOMPARE returns from this function only, which is why the
    // callers have nothing after the call.
    Report report("<text/>");
    auto *item = report.item<VedadoTextItem>();
    item->setHtml(html);
    if (cells < 0)
        QCOMPARE(item->document()->toPlainText(), refusal);
    else
        QCOMPARE(item->document()->toPlainText().count('x'), cells);
}

} // namespace

class tst_DrawnItems : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Relative names, such as letter.html, are then written to and read from the temporary
        // folder. Qt Test runs this before the first _data function, some of which write files
        // too.
        QVERIFY(QDir::setCurrent(m_folder.path()));
        QLoggingCategory::setFilterRules("vedado.debug=false");
    }

    void surviveSaving_data()
    {
        QTest::addColumn<QString>("element");
        // Attributes are compared as text with what the writer gives, so the values stand in its
        // own form: three decimals for lengths, and true instead of 1.
        const QString stroke = " lineColor='#102030' lineStyle='dashdot' lineWidth='0.750' autoHeight='true' "
                               "fitTo='zone' dynLineColor='$P{a}' dynLineWidth='$P{b}' ";
        const QString fill = box + stroke + "fillStyle='cross' fillColor='#aabbcc' dynFillColor='$P{c}' ";
        QTest::newRow("line") << "<line" + stroke + "fromX='1.000' fromY='2.000' toX='3.000' toY='4.500'/>";
        QTest::newRow("rectangle") << "<rectangle" + fill + "roundX='10' roundY='20'/>";
        QTest::newRow("ellipse") << "<ellipse" + fill + "/>";
        QTest::newRow("view") << "<graphicsview" + box + "classID='map'/>";
        QTest::newRow("static graph") << "<graph" + box + "typeId='7' classID='pie'>1 &lt; 2</graph>";
        QTest::newRow("column graph") << "<graph resource='datasource'>t.c</graph>";
        QTest::newRow("file graph") << "<graph resource='file'>{HOME}/pie.txt</graph>";
        QTest::newRow("variable graph") << "<graph resource='var'/>";
        // The parameter sits in a child element, so comparing the content of this row takes the
        // text of child elements as well.
        QTest::newRow("parameter graph")
            << "<graph hasParameters='true'><par id='p' type='QString'>$D{t.c}</par></graph>";
        QTest::newRow("text") << "<text" + box
                                     + "useFont='false' fontName='Serif' fontSize='13' forecolor='#ff0000' "
                                       "sizeFix='true' defPosAndSize='true' plain='true' markdown='true' "
                                       "usedsapproles='true' alignment='2' template='true'>a &lt; $D{t.c}</text>";
        QTest::newRow("column text") << "<text resource='filefromds'>t.c</text>";
        QTest::newRow("internal text") << "<text resource='internal'/>";
        // The content is the picture's own bytes in base64. The row gives both alignment and HTML
        // sizes, which do not affect each other but must all be saved.
        QTest::newRow("raster") << "<image" + box
                                       + "aspectRatio='expand' transformMode='smooth' format='1' alignment='66' "
                                         "htmlWidth='50%' htmlHeight='20'>"
                                       + png(Qt::red).toBase64() + "</image>";
        QTest::newRow("svg") << "<image format='2'>" + QString(svg(Qt::red)).toHtmlEscaped() + "</image>";
        QTest::newRow("file image") << "<image resource='file' aspectRatio='ignore'>{HOME}/$D{t.c}.png</image>";
        // What cannot be shown is still the definition's picture.
        QTest::newRow("raster too large") << "<image" + box + ">" + pngOfZeros({20000, 20000}).toBase64() + "</image>";
        QTest::newRow("raster not read") << "<image format='1'>" + QString(QByteArray("not a picture").toBase64())
                                                + "</image>";
    }

    void surviveSaving()
    {
        QFETCH(QString, element);
        // The second item is lost when the first leaves its element unread.
        Report report(element + "<ellipse id='last' zValue='9'/>", {"value"});
        // Two items show that the reader went on after the first element at its proper end.
        QCOMPARE(report.def.pageHeader()->engineItems().size(), 2);
        const QString written = report.written();
        // Reading what was written and writing it again has to give the same text, so saving a
        // definition repeatedly does not change it step by step.
        QCOMPARE(Report(written).written(), written);

        QXmlStreamReader before(element);
        QXmlStreamReader after(written);
        // Moves both readers onto the element of the first item; the ellipse that follows in the
        // written text is not looked at.
        QVERIFY(before.readNextStartElement() && after.readNextStartElement());
        // Only the attributes of the original are looked up. The writer may add others, such as
        // defaults, without failing the test.
        for (const QXmlStreamAttribute &attribute : before.attributes())
            QCOMPARE(after.attributes().value(attribute.name().toString()), attribute.value());
        // An item that holds a decoded picture is compared by a pixel, as the saved bytes may be
        // another encoding of the same picture. Otherwise the content itself is compared, which
        // covers pictures that could not be decoded: their original text must come back.
        if (auto *image = report.item<VedadoImageItem>(); image && !image->image().isNull()) {
            QCOMPARE(QImage::fromData(QByteArray::fromBase64(after.readElementText().toLatin1())).pixelColor(0, 0),
                     Qt::red);
        } else {
            QCOMPARE(after.readElementText(QXmlStreamReader::IncludeChildElements).trimmed(),
                     before.readElementText(QXmlStreamReader::IncludeChildElements));
        }

        // Printing changes nothing that is saved, except for the dynamic stroke and fill.
        report.item()->updateContent();
        report.print();
        // Shapes are left out because their dynamic colours and widths are put into the properties
        // that get saved.
        if (!report.item<VedadoShapeItem>())
            QCOMPARE(report.written(), written);
    }

    void shapesTakeTheirPlace_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QRectF>("breakRect");
        QTest::addColumn<QRectF>("rect");
        const QString frame = "<rectangle" + box + "%1/>";
        const QString line = "<line fromX='30' fromY='25' toX='10' toY='20' %1/>";
        // A part that starts at pixel 50 and is 70 high. Its left edge and width are arbitrary, as
        // the expected rectangles take only their vertical place from it.
        const QRectF part(0, 50, 1, 70);
        // Without autoHeight neither the zone nor the broken part matters, and the rectangle keeps
        // the 400 pixels of its definition.
        QTest::newRow("fixed") << frame.arg("fitTo='zone'") << part << QRectF(100, 200, 400, 400);
        // The section is 70 mm high and the item starts at 20 mm, so 50 mm or 500 pixels are left
        // down to the section's end.
        QTest::newRow("section") << frame.arg("autoHeight='1' fitTo='section'") << QRectF()
                                 << QRectF(100, 200, 400, 500);
        // Here the height becomes that of the zone, 15 mm or 150 pixels, while the top stays at
        // 200.
        QTest::newRow("zone") << frame.arg("autoHeight='1' fitTo='zone'") << QRectF() << QRectF(100, 200, 400, 150);
        QTest::newRow("broken") << frame.arg("autoHeight='1'") << part << QRectF(100, 50, 400, 70);
        // An ellipse keeps its size although autoHeight is given, also when there is a broken
        // part.
        QTest::newRow("ellipse") << "<ellipse" + box + "autoHeight='1' fitTo='zone'/>" << part
                                 << QRectF(100, 200, 400, 400);
        // The rectangle of a line runs from its first point to its second, so a line drawn up and
        // to the left has a negative size: from 300, 250 by -200, -50 to 100, 200.
        QTest::newRow("line") << line.arg("") << QRectF() << QRectF(300, 250, -200, -50);
        // The upper end stays at 200 and the lower one moves to 200 + 150 = 350. As the first
        // point is the lower one, the rectangle starts at 350 and its height is -150.
        QTest::newRow("line, zone") << line.arg("autoHeight='1' fitTo='zone'") << QRectF()
                                    << QRectF(300, 350, -200, -150);
        // The line spans the part from 50 to 120. Its direction is kept, so it starts at 120 and
        // goes up by 70.
        QTest::newRow("line, broken") << line.arg("autoHeight='1'") << part << QRectF(300, 120, -200, -70);
        // The right end moves from 300 to the edge of the right margin at 900 and the left end
        // stays at 100, hence the width of -800.
        QTest::newRow("line, pinned") << line.arg("pinToRight='1'") << QRectF() << QRectF(900, 250, -800, -50);
    }

    void shapesTakeTheirPlace()
    {
        QFETCH(QString, element);
        QFETCH(QRectF, breakRect);
        QFETCH(QRectF, rect);
        Report report(element);
        // In millimetres, unlike the broken part below. Both sizes and the part have to be set
        // before printing, which reads them when it adjusts the height.
        report.item()->setSectionMetricSize({100, 70});
        report.item()->setZoneMetricSize({100, 15});
        report.item()->setBreakRect(breakRect);
        const QRect ink = boundsOf(report.print(), Qt::black);
        QCOMPARE(report.rect, rect);
        // The corners of ink are whole pixels inside the shape, so a QRect from 100, 200 of 400 x
        // 400 ends at 499, 599 where the QRectF ends at 500, 600. That alone is a distance of 2.
        // The rectangle is normalized because lines have negative sizes.
        QVERIFY((ink.topLeft() - rect.normalized().topLeft()).manhattanLength() <= 2);
        QVERIFY((ink.bottomRight() - rect.normalized().bottomRight()).manhattanLength() <= 2);
    }

    void shapesFollowTheirExpressions()
    {
        // The fill expression gives a colour for each row, while the one for the line names a
        // source that does not exist, so the fixed blue has to stay.
        Report report("<rectangle" + box
                          + "fillStyle='solid' dynFillColor='$D{t.c}' lineColor='blue' dynLineColor='$D{no.c}' "
                            "dynLineWidth='$P{width}'/>",
                      {"red", "#00ff00"});
        report.def.addParameter("width", 2);
        const QImage page = report.print();
        // The width of 2 mm is 20 pixels, half of them inside the box: the fill starts at 100 + 10
        // and is 400 - 20 wide, and the stroke reaches from 90 to 510.
        QCOMPARE(boundsOf(page, Qt::red), QRect(110, 210, 380, 380));
        QCOMPARE(boundsOf(page, Qt::blue), QRect(90, 190, 420, 420));
        // Row 1 names another colour, so the pixel at the centre shows that the expression is
        // evaluated anew and not kept from row 0.
        QCOMPARE(report.print(1).pixelColor(300, 400), Qt::green);
    }

    void linesAreEditedWithTheMouse()
    {
        VedadoDef def;
        VedadoSection *section = def.addDetail();
        section->setSceneRect(0, 0, 300, 300);
        auto *line = new VedadoLineItem(&def);
        line->setLine({20, 120, 120, 20});
        section->addItem(line);
        // The point lies about 1.4 pixels off the diagonal, since 71 + 71 is 142 where points on
        // the line add up to 140. The line has to accept it, or it could hardly be hit with a
        // mouse.
        QVERIFY(line->contains({71, 71}));
        QGraphicsView view(section);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Takes a point of the scene and sends the event to the viewport, where a graphics view
        // gets its mouse events. Buttons held are those after the event: the left one at a press,
        // none at a release.
        const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
            at = view.mapFromScene(at);
            QMouseEvent event(type, at, view.viewport()->mapToGlobal(at), button, held, Qt::NoModifier);
            QApplication::sendEvent(view.viewport(), &event);
        };
        // The pointer comes to the starting point before the button goes down, as it does with a
        // real mouse, so the item can react to hovering first.
        const auto drag = [&](QPoint from, QPoint to) {
            send(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
            send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
            send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
            send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        };
        // A move may change the item's position, its line or both, so the two are added up before
        // comparing.
        const auto onScene = [line] { return line->line().translated(line->pos()); };

        // Grabbed at its middle, the whole line moves by 30, 10: both ends shift and the length
        // stays.
        drag({70, 70}, {100, 80});
        QCOMPARE(onScene(), QLineF(50, 130, 150, 30));
        // Grabbed at its second end, the line changes only there and its first point stays at 50,
        // 130.
        drag({150, 30}, {200, 200});
        QCOMPARE(onScene(), QLineF(50, 130, 200, 200));

        // Editing happens in pixels while definitions are saved in millimetres, so the metric
        // values have to be brought up to date before they are compared.
        line->updateForSave();
        QCOMPARE(line->metricPos2(), VedadoScale().pointToMM({200, 200}));
        line->setMetricX2(VedadoScale().pixelToMM(250));
        // The way back: the new metric X becomes visible in the scene only through this call, and
        // the other three coordinates must not change.
        line->updatePosition();
        QCOMPARE(onScene(), QLineF(50, 130, 250, 200));
    }

    void graphsAskTheirRenderer()
    {
        struct Renderer : VedadoAbstractItemRendering
        {
            void paintItem(QPainter *, VedadoOutput *, const QRectF &, const QString &text) override
            {
                // One entry for each painting, made of the text, the parameter "p" and the id of
                // the source. A graph without that parameter adds nothing between text and sign,
                // as in "a@t".
                calls << text + item()->parameter("p").toString() + '@' + dataSource()->id();
            }
            // The answer grows with each painting, so the expected rectangle tells at which moment
            // the height was asked for.
            qreal calculateHeightMM(VedadoOutput *) const override { return 7 + calls.size(); }
            QString dataSourceID() const override { return "t"; }
            QStringList calls;
        } byType, byClass;
        // The renderers are declared before the reports and so outlive the definitions that get
        // their addresses. One is found by the item's typeId 7, the other serves the graph that
        // names neither type nor class.
        byType.setId(7);
        byClass.setId("none");

        Report column("<graph" + box + "resource='datasource' autoHeight='true'>t.c</graph>", {"a", "b"});
        Report parameters("<graph typeId='7' hasParameters='1'><par id='p' type='string'>$D{t.c}</par></graph>",
                          {"x", "y"});
        for (Report *report : {&column, &parameters}) {
            report->def.addGraphItemRenderers(QList<VedadoGraphRenderer *>{&byType, &byClass});
            report->print(0);
            report->print(1);
        }
        QCOMPARE(byClass.calls, QStringList({"a@t", "b@t"}));
        QCOMPARE(byType.calls, QStringList({"x@t", "y@t"}));
        // 70 pixels are the 7 mm answered before anything was painted. After the first row the
        // renderer would answer 8 mm, so the second print kept the first height.
        QCOMPARE(column.rect, QRectF(100, 200, 400, 70));
    }

    void graphPlaceholderIsABarChart()
    {
        QImage picture = blankPage();
        QPainter painter(&picture);
        // The item gets no definition and paints straight into the rectangle given, as it would
        // appear in an editor.
        VedadoGraphItem(nullptr).paintEditor(&painter, {0, 0, 1000, 500});
        // Each rectangle bounds the ink of one colour. Both end at the bottom of the area, 200 +
        // 300 and 300 + 200 being 500, as bars that stand on one base line do.
        QCOMPARE(boundsOf(picture, QColor("#ffaaaa")), QRect(100, 200, 700, 300));
        QCOMPARE(boundsOf(picture, QColor("#aaffaa")), QRect(200, 300, 700, 200));
    }

    void widgetsArePaintedAtTheItemsSize()
    {
        struct Red : QWidget
        {
            void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), Qt::red); }
        } widget;
        widget.resize(20, 10);
        VedadoWidgetRenderer renderer;
        renderer.setId("none");
        renderer.setWidget(&widget);
        // The widget is 20 x 10 pixels, so in an item of 40 x 40 mm it fills the width and half
        // the height: 400 x 200 pixels.
        renderer.setScaleMode(Qt::KeepAspectRatio);
        Report report("<graph" + box + "autoHeight='true'/>");
        report.def.addGraphItemRenderer(&renderer);

        // The second desktop is finer than the output.
        for (const int desktopDpi : {127, 300}) {
            // Sets the resolution of the desktop for the whole program, so it has to be taken back
            // after the loop or later tests would convert with it.
            VedadoScale::setOverrideScreenDpi(desktopDpi);
            QCOMPARE(boundsOf(report.print(), Qt::red), QRect(100, 200, 400, 200));
            QCOMPARE(report.rect, QRectF(100, 200, 400, 200));
            // Painting at another size may need the widget resized for a moment; the caller's
            // widget must come out as it went in.
            QCOMPARE(widget.size(), QSize(20, 10));
        }
        VedadoScale::setOverrideScreenDpi(0);

        // An output without a device still has to know a resolution, and the size is then worked
        // out without painting: 40 mm wide and, with the ratio kept, 20 mm high.
        VedadoNullOutput counting(nullptr);
        counting.setResolution(254);
        QCOMPARE(renderer.calculateSizeMM(&counting, {40, 40}), QSizeF(40, 20));
    }

    void viewsPrintAlikeShownOrNot()
    {
        QGraphicsScene scene(0, 0, 200, 100);
        scene.addRect(scene.sceneRect(), Qt::NoPen, Qt::red);
        QGraphicsView view(&scene);
        view.setFrameShape(QFrame::NoFrame);
        // Smaller than its scene of 200 x 100, so printing what the window shows would cut the red
        // area off.
        view.resize(120, 90);
        Report report("<graphicsview" + box + "classID='map'/>");
        // Before a view is registered under "map" the item has nothing to paint.
        QVERIFY(boundsOf(report.print(), Qt::red).isNull());

        report.def.addGraphicsView("map", &view);
        // The whole scene appears centred in the box: around 300, 400 an area of 200 x 100 starts
        // at 200, 350.
        QCOMPARE(boundsOf(report.print(), Qt::red), QRect(200, 350, 200, 100));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Once shown and scrolled, the view must print the same picture, and its size and scroll
        // position must be left as they were.
        view.horizontalScrollBar()->setValue(70);
        QCOMPARE(boundsOf(report.print(), Qt::red), QRect(200, 350, 200, 100));
        QCOMPARE(view.size(), QSize(120, 90));
        QCOMPARE(view.horizontalScrollBar()->value(), 70);
    }

    void imagesNeverShowThePreviousRow_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QString>("format");
        for (const char *resource : {"datasource", "filefromds", "file", "urlfromds", "param"}) {
            for (const char *format : {"bin", "b64", "svg"})
                QTest::addRow("%s %s", resource, format) << resource << format;
        }
    }

    void imagesNeverShowThePreviousRow()
    {
        QFETCH(QString, resource);
        QFETCH(QString, format);
        HttpServer server;
        // Gives what a row has to hold for the resource: an address, the content itself or the
        // name of a file. Names are made from the colour without its sign, for example ff0000.bin.
        const auto valueFor = [&](const QColor &color) -> QVariant {
            QByteArray content = format == "svg" ? svg(color) : png(color);
            const QString name = color.name().mid(1) + '.' + format;
            // Decided before the base64 step, so the server gives out the plain picture whatever
            // format the item names.
            if (resource == "urlfromds")
                return server.serve('/' + name, content);
            if (format == "b64")
                content = content.toBase64();
            // A column can hold the bytes of any format. A parameter with the format bin holds a
            // file name instead and falls through to the last line.
            if (resource == "datasource" || (resource == "param" && format != "bin"))
                return content;
            return writeFile(name, content);
        };
        const QVariant bad = resource == "urlfromds" ? server.url("/gone") : "gone";
        // The order is chosen for what an item might keep: a failure after a picture, a picture
        // after a failure, the same picture twice, an empty value and a picture that was shown
        // before.
        const QVariantList values = {valueFor(Qt::red),  bad, valueFor(Qt::blue),
                                     valueFor(Qt::blue), {},  valueFor(Qt::red)};
        const QColor expected[] = {Qt::red, Qt::white, Qt::blue, Qt::blue, Qt::white, Qt::red};

        // The resource "file" takes a text with tokens; the others take the bare name of a column
        // or, for "param", of a parameter that is called t.c here.
        const QString text = resource == "file" ? "$D{t.c}" : "t.c";
        Report report(QString("<image%1 resource='%2' format='%3' transformMode='smooth'>%4</image>")
                          .arg(box, resource, format, text),
                      values);
        for (int row = 0; row < values.size(); ++row) {
            // Set anew for each row so that "param" follows the same values as the column does.
            report.def.addParameter("t.c", values[row]);
            QCOMPARE(report.print(row).pixelColor(300, 300), expected[row]);
        }
        if (resource != "param") {
            // The source is taken out but not deleted, since print still seeks on it. The picture
            // printed last must then disappear. A parameter is not affected, which is why that
            // case is left out.
            report.def.removeDataSourcesNoDelete();
            QCOMPARE(report.print().pixelColor(300, 300), Qt::white);
        }
    }

    void fixedImagesAreLoadedOnce()
    {
        HttpServer server;
        Report url("<image" + box + "resource='url'>" + server.serve("/a", png(Qt::red)) + "</image>");
        Report file("<image" + box + "resource='file'>" + writeFile("fixed.png", png(Qt::red)) + "</image>");
        Report inside("<image" + box + ">" + png(Qt::red).toBase64() + "</image>");
        for (Report *report : {&url, &file, &inside}) {
            report->print();
            report->print();
            // Drops what was loaded, so the third print has to get the picture again. For the
            // picture inside the definition nothing may be lost by that.
            report->item<VedadoImageItem>()->clearCachedImage();
            QCOMPARE(boundsOf(report->print(), Qt::red), QRect(100, 200, 400, 200));
        }
        // Three prints, two requests: the first two share one download and the third comes after
        // the cache was cleared.
        QCOMPARE(server.requests().size(), 2);
    }

    void picturesTooLargeAreNotDecoded_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QString>("format");
        for (const char *resource : {"static", "datasource", "file", "filefromds", "param"}) {
            for (const char *format : {"bin", "b64"})
                QTest::addRow("%s %s", resource, format) << resource << format;
        }
        // A download is read as an image file whatever the format.
        QTest::newRow("url") << "url"
                             << "bin";
    }

    void picturesTooLargeAreNotDecoded()
    {
        QFETCH(QString, resource);
        QFETCH(QString, format);
        // Fifty kilobytes that a decoder makes 400 million pixels of.
        const QByteArray png = pngOfZeros({20000, 20000});
        const QByteArray bytes = format == "b64" ? png.toBase64() : png;
        HttpServer server;
        QString text = "t.c";
        QVariant value = bytes;
        // Puts the same large picture where each resource looks for it: in the definition, in a
        // file that the definition names, in a file that the value names or on the server. For the
        // remaining cases the value is the bytes themselves.
        if (resource == "static")
            text = png.toBase64();
        else if (resource == "file")
            text = writeFile("large." + format, bytes);
        else if (resource == "filefromds" || (resource == "param" && format == "bin"))
            value = writeFile("large." + format, bytes);
        else if (resource == "url")
            text = server.serve("/large", bytes);
        Report report(QString("<image%1 resource='%2' format='%3'>%4</image>").arg(box, resource, format, text),
                      {value});
        report.def.addParameter("t.c", value);
        QCOMPARE(report.print().pixelColor(300, 300), Qt::white);
        auto *item = report.item<VedadoImageItem>();
        QVERIFY(item->image().isNull());
        // 20000 x 20000 are 400000000 pixels. The message gives both sides, which are known from
        // the head of the picture without decoding it.
        QCOMPARE(item->pictureProblem(), "The picture of 20000 x 20000 pixels is too large to show.");

        // A picture that can be shown takes its place.
        item->setImage(QPixmap::fromImage(filled({4, 2}, Qt::red)));
        QVERIFY(item->pictureProblem().isEmpty());
    }

    void filesWithoutEndAreNotRead_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("place");
        for (const char *format : {"bin", "b64", "svg", "text"}) {
            QTest::addRow("%s device", format) << format << "/dev/zero";
            QTest::addRow("%s pipe", format) << format << "pipe";
        }
    }

    void filesWithoutEndAreNotRead()
    {
        QFETCH(QString, format);
        QFETCH(QString, place);
        QTemporaryDir folder;
        // The pipe has no writer, so opening it for reading in the usual way would wait for one
        // and the test would hang instead of fail.
        const QString name = place == "pipe" ? makePipe(folder.filePath("pipe")) : place;
        const bool isText = format == "text";
        const QByteArray content = isText ? "fine" : format == "svg" ? svg(Qt::red) : png(Qt::red);
        const QString file =
            writeFile(folder.filePath("next." + format), format == "b64" ? content.toBase64() : content);

        const QString element = isText ? "text" : "image";
        const QString attributes = box + "resource='filefromds'" + (isText ? "" : " format='" + format + "'");
        // Row 0 names the endless place and row 1 a proper file, so the item also has to recover
        // from the refusal.
        Report report(QString("<%1%2>t.c</%1>").arg(element, attributes), {name, file});
        const QImage unread = report.print(0);
        if (isText) {
            // The column's text item shows a message in place of the content, with the name set in
            // italics.
            QCOMPARE(report.item<VedadoTextItem>()->documentTemplate(), "File not found: <i>" + name + "</i>");
            report.print(1);
            QCOMPARE(report.item<VedadoTextItem>()->documentTemplate(), "fine\n");
        } else {
            QCOMPARE(unread.pixelColor(300, 300), Qt::white);
            QCOMPARE(report.print(1).pixelColor(300, 300), Qt::red);
        }
    }

    void filesThatADefinitionNamesWithoutEndAreNotRead_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("place");
        for (const char *kind : {"text", "picture", "background", "style sheet"}) {
            QTest::addRow("%s device", kind) << kind << "/dev/zero";
            QTest::addRow("%s pipe", kind) << kind << "pipe";
        }
        QTest::addRow("text beyond the bound") << "text"
                                               << "large";
    }

    /// The text of a text item's file, and a picture inside its text.
    void filesThatADefinitionNamesWithoutEndAreNotRead()
    {
        QFETCH(QString, kind);
        QFETCH(QString, place);
        QTemporaryDir folder;
        const QString name = placeWithoutEnd(place, folder.filePath(place));

        if (kind == "text") {
            Report report("<text" + box + "resource='file'>" + name + "</text>");
            // Unlike a file named by a column, one that the definition names leaves the text
            // empty, without a message. The other kinds concern names inside the HTML, so this one
            // is done here.
            QCOMPARE(report.item<VedadoTextItem>()->documentTemplate(), "");
            return;
        }
        // A second picture that can be read stands behind the refused name, to show that one
        // refusal does not cost the rest of the text.
        const QString fine = writeFile(folder.filePath("fine.png"), png(Qt::red));
        // Qt's parser reads a table's background as it reads the text, also to check it.
        const QString pattern =
            kind == "background"    ? QString("<table background='%1'><tr><td>x<img src='%2'/></td></tr></table>")
            : kind == "style sheet" ? QString("<html><head><link rel='stylesheet' type='text/css' href='%1'/></head>"
                                              "<body><p>x<img src='%2'/></p></body></html>")
                                    : QString("<p>x<img src='%1'/><img src='%2'/></p>");
        // Escaped once when joined below, as the HTML is the text of an XML element and must reach
        // the item with its own tags intact.
        const QString html = pattern.arg(name, fine);
        Report report("<text" + box + ">" + html.toHtmlEscaped() + "</text>");
        report.print();
        const QTextDocument *document = report.item<VedadoTextItem>()->document();
        // The sign of a missing picture, in place of what Qt would have read.
        QCOMPARE(document->resource(QTextDocument::ImageResource, QUrl(name)).userType(), QMetaType::QImage);
        QVERIFY(!document->resource(QTextDocument::ImageResource, QUrl(fine)).isNull());
    }

    /// Qt's reader looks for a name without a suffix with the suffixes of the formats it knows, and reads a file by its
    /// name again after any look at it: a picture that comes through a pipe put there is not shown.
    void picturesAreReadFromTheFilesChecked()
    {
        QTemporaryDir folder;
        const FedPipe fed(folder.filePath("fed.png"), png(Qt::blue));
        // Leaves out the suffix of the pipe, so a reader that tries suffixes by itself would end
        // up at fed.png and find the blue picture there.
        const QString stem = folder.filePath("fed");
        const QString red = writeFile(folder.filePath("red.png"), png(Qt::red));

        Report named("<image" + box + "resource='filefromds' format='bin'>t.c</image>", {stem, folder.filePath("red")});
        // No file has the exact name, and what the suffix leads to is a pipe: nothing is drawn.
        // The other row shows that leaving out the suffix does work where a regular file is found.
        QCOMPARE(named.print(0).pixelColor(300, 300), Qt::white);
        QCOMPARE(named.print(1).pixelColor(300, 300), Qt::red);
        {
            const SwappedFile swapped(red, png(Qt::blue));
            Report record("<image" + box + "resource='filefromds' format='bin'>t.c</image>", {red});
            QCOMPARE(record.print(0).pixelColor(300, 300), Qt::white);
            // Without this the white pixel would prove little, since the exchange might not have
            // happened at all.
            QVERIFY(swapped.swapped());
        }
        // The file is put back by removing whatever stands at that name and writing a new one,
        // instead of writing into it.
        QVERIFY(QFile::remove(red));
        writeFile(red, png(Qt::red));

        Report text("<text" + box + ">" + QString("<p>x<img src='%1'/></p>").arg(stem).toHtmlEscaped() + "</text>");
        text.print();
        // The sign of a missing picture, in place of what Qt would have read.
        QCOMPARE(text.item<VedadoTextItem>()->document()->resource(QTextDocument::ImageResource, QUrl(stem)).userType(),
                 QMetaType::QImage);

        const QString picture = "<image width='4' height='2' xlink:href='%1'/>";
        Report suffixed("<image" + box + "format='svg'>" + QString(drawing(picture.arg(stem))).toHtmlEscaped()
                        + "</image>");
        // In a drawing the name is taken as it stands, without trying suffixes, so it counts as no
        // file at all.
        QCOMPARE(suffixed.item<VedadoImageItem>()->pictureProblem(),
                 "The drawing names " + stem + ", which is not a file.");
        {
            const SwappedFile swapped(red, png(Qt::blue), 2);
            Report drawn("<image" + box + "format='svg'>" + QString(drawing(picture.arg(red))).toHtmlEscaped()
                         + "</image>");
            // Red or an empty page are both accepted. Only blue would mean that the content was
            // taken from what replaced the checked file.
            QVERIFY(drawn.print().pixelColor(101, 201) != Qt::blue);
        }
        QVERIFY(QFile::remove(red));
        writeFile(red, png(Qt::red));
        Report drawn("<image" + box + "format='svg'>" + QString(drawing(picture.arg(red))).toHtmlEscaped()
                     + "</image>");
        // The same drawing with an untouched file has to show its picture. The point 101, 201 lies
        // just inside the top left corner of the item.
        QCOMPARE(drawn.print().pixelColor(101, 201), Qt::red);
    }

    /// Qt's reader of icons reads all that an icon's directory claims before it decodes a byte.
    void picturesInHugeFilesAreNotRead()
    {
        QTemporaryDir folder;
        // The file claims 4 GiB but is sparse, so it takes up hardly any room on the disk.
        const QString icon = makeSparseIcon(folder.filePath("huge.ico"), qint64(4) << 30);
        const qint64 before = bytesReadSoFar();
        Report report("<image" + box + "resource='file'>" + icon + "</image>");
        QCOMPARE(report.print().pixelColor(300, 300), Qt::white);
        QVERIFY(report.item<VedadoImageItem>()->image().isNull());
        const qint64 read = bytesReadSoFar() - before;
        // The count covers the whole program, so the limit of 64 MiB leaves room for other reading
        // and is still far below the size of the file.
        QVERIFY2(read < (qint64(64) << 20), qPrintable(QString::number(read)));
    }

    void picturesThatCannotBeReadSayWhy_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("problem");
        QTest::newRow("device") << "/dev/zero"
                                << "The picture %1 is not a file.";
        QTest::newRow("pipe") << "pipe"
                              << "The picture %1 is not a file.";
        QTest::newRow("beyond the bound") << "large"
                                          << "The picture %1 is too large to read.";
        // Qt's reader of icons reads all that the icon's directory claims, however large the file was when checked.
        QTest::newRow("growing beyond the bound") << "growing"
                                                  << "The picture %1 is too large to read.";
    }

    void picturesThatCannotBeReadSayWhy()
    {
        QFETCH(QString, place);
        QFETCH(QString, problem);
        QTemporaryDir folder;
        const bool growing = place == "growing";
        // The growing icon starts with a claim of 64 bytes, so a look at its size at the start
        // finds nothing wrong.
        const QString name = growing ? makeSparseIcon(folder.filePath("growing.ico"), 64)
                                     : placeWithoutEnd(place, folder.filePath(place + ".png"));
        // Only one row needs it, and it has to live until the checks below, hence the optional
        // instead of a variable inside the branch.
        std::optional<GrownFile> grown;
        if (growing)
            grown.emplace(name, qint64(4) << 30);
        const qint64 before = bytesReadSoFar();
        // The count is taken around the constructor alone: a file that the definition names is
        // already read with the definition, so the problem is known before printing.
        Report report("<image" + box + "resource='file'>" + name + "</image>");
        const qint64 read = bytesReadSoFar() - before;
        QVERIFY2(read < (qint64(600) << 20), qPrintable(QString::number(read)));
        // The row of the growing file counts only if the file did grow; the other rows have
        // nothing to ask.
        QVERIFY(!grown || grown->grown());
        QVERIFY(report.item<VedadoImageItem>()->image().isNull());
        QCOMPARE(report.item<VedadoImageItem>()->pictureProblem(), problem.arg(name));
    }

    void filesThatTellNoSizeAreReadWithinTheBound_data()
    {
        QTest::addColumn<QString>("definition");
        // The kernel tells no size of it and gives eight bytes for each page of the address space: a quarter of a
        // terabyte.
        const QString endless = "/proc/self/pagemap";
        const QString styled = "<html><head><link rel='stylesheet' type='text/css' href='%1'/></head>"
                               "<body><p>x</p></body></html>";
        QTest::newRow("style sheet of a text") << "<text" + box + ">" + styled.arg(endless).toHtmlEscaped() + "</text>";
        QTest::newRow("drawing") << "<image" + box + "resource='file' format='svg'>" + endless + "</image>";
    }

    void filesThatTellNoSizeAreReadWithinTheBound()
    {
        QFETCH(QString, definition);
        const qint64 before = bytesReadSoFar();
        Report report(definition);
        report.print();
        const qint64 read = bytesReadSoFar() - before;
        // Far below what the place would give when read to its end, so the reading must have been
        // stopped.
        QVERIFY2(read < (qint64(600) << 20), qPrintable(QString::number(read)));
    }

    void drawingsThatNamePicturesWithoutEndAreNotDrawn_data()
    {
        QTest::addColumn<QString>("pictures");
        QTest::addColumn<QString>("problem");
        const QString picture = "<image width='4' height='2' xlink:href='%1'/>";
        const QString red = picture.arg("data:image/png;base64," + QString(png(Qt::red).toBase64()));
        // 16384 x 16384 are 268435456 pixels, exactly the number in the message below, so two of
        // them are beyond it together with the small red one.
        const QString zeros = picture.arg("data:image/png;base64," + QString(pngOfZeros({16384, 16384}).toBase64()));
        QTest::newRow("small picture") << red << "";
        QTest::newRow("device") << picture.arg("/dev/zero") << "The drawing names /dev/zero, which is not a file.";
        QTest::newRow("pipe") << picture.arg("pipe") << "The drawing names pipe, which is not a file.";
        QTest::newRow("pictures beyond the bound")
            << red + zeros + zeros << "The pictures of the drawing claim more than 268435456 pixels.";
        const QString styleSheet = "<?xml-stylesheet type=\"text/css\" href=\"%1\"?><rect width='4' height='2'/>";
        // The rectangle has no colour of its own and would be black. Red on the page therefore
        // proves that an allowed style sheet is still applied.
        QTest::newRow("style sheet in a file") << styleSheet.arg("red.css") << "";
        QTest::newRow("style sheet in a pipe")
            << styleSheet.arg("pipe") << "The drawing names pipe, which is not a file.";
        // The inner drawing is hidden in base64, so the check has to decode it and look at the
        // names inside as well.
        QTest::newRow("drawing in a drawing")
            << picture.arg("data:image/svg+xml;base64," + QString(drawing(picture.arg("/dev/zero")).toBase64()))
            << "The drawing names /dev/zero, which is not a file.";
    }

    /// Qt reads the pictures of a drawing while it loads the drawing, so a pipe would be waited for.
    void drawingsThatNamePicturesWithoutEndAreNotDrawn()
    {
        QFETCH(QString, pictures);
        QFETCH(QString, problem);
        QTemporaryDir folder;
        makePipe(folder.filePath("pipe"));
        writeFile(folder.filePath("red.css"), "rect { fill: red }");
        const QString current = QDir::currentPath();
        QDir::setCurrent(folder.path());
        // Goes back also when a failed check returns early. As it is declared after folder, it
        // runs before the folder is deleted, and the relative names of later tests lead to the
        // common folder again.
        const auto back = qScopeGuard([&current] { QDir::setCurrent(current); });

        const QByteArray svg = drawing(pictures);
        Report report("<image" + box + "format='svg'>" + QString(svg).toHtmlEscaped() + "</image>");
        auto *item = report.item<VedadoImageItem>();
        QCOMPARE(item->pictureProblem(), problem);
        // One comparison for both outcomes: red has to appear exactly when no problem is expected.
        QCOMPARE(report.print().pixelColor(101, 201) == Qt::red, problem.isEmpty());
        // The definition keeps the drawing as it was, also when the designer's dialog gives the item its preview.
        QCOMPARE(report.written().section('>', 1).section('<', 0, 0), QString(svg).toHtmlEscaped());
        item->setImage(QPixmap::fromImage(filled({4, 2}, Qt::blue)));
        // Cuts out the text between the opening tag and the next tag. Escaped content holds
        // neither sign, so the drawing comes out whole, and the blue preview must not have taken
        // its place.
        QCOMPARE(report.written().section('>', 1).section('<', 0, 0), QString(svg).toHtmlEscaped());

        const QString file = writeFile(folder.filePath("drawing.svg"), svg);
        // The same drawing goes through two more ways, as an image file and as a picture inside a
        // text, which have to decide alike.
        Report picture("<image" + box + "resource='file'>" + file + "</image>");
        QCOMPARE(picture.item<VedadoImageItem>()->image().isNull(), !problem.isEmpty());
        QCOMPARE(picture.item<VedadoImageItem>()->pictureProblem(), problem);
        Report text("<text" + box + ">" + QString("<p><img src='%1'></p>").arg(file).toHtmlEscaped() + "</text>");
        text.print();
        const QVariant shown =
            text.item<VedadoTextItem>()->document()->resource(QTextDocument::ImageResource, QUrl(file));
        // Qt's sign of a missing picture is also a QImage, so the type alone does not tell. It
        // differs from the drawing by its size, which would be 4 x 2.
        QCOMPARE(shown.userType() == QMetaType::QImage && shown.value<QImage>().size() != QSize(4, 2),
                 !problem.isEmpty());
    }

    void compressedDrawingsAreCheckedWithinTheBound_data()
    {
        QTest::addColumn<QByteArray>("compressed");
        QTest::addColumn<QString>("problem");
        const QString cannotRead = "The drawing cannot be read.";
        QTest::newRow("drawing") << gzipped(svg(Qt::red)) << "";
        QTest::newRow("naming a pipe") << gzipped(drawing("<image width='4' height='2' xlink:href='pipe'/>"))
                                       << "The drawing names pipe, which is not a file.";
        const QByteArray whole = gzipped(svg(Qt::red));
        // Half of the compressed bytes begin like a proper file but never reach the end of the
        // stream.
        QTest::newRow("cut short") << whole.left(whole.size() / 2) << cannotRead;
        // After inflating once there is still gzip data and no XML, which is not inflated a second
        // time.
        QTest::newRow("compressed twice") << gzipped(gzipped(svg(Qt::red))) << cannotRead;
        // The closing tag gives way to an open comment, which holds 512 MiB of spaces and is
        // closed by the tail. The XML is well-formed, and the spaces alone are 536870912 bytes, so
        // the few bytes around them take it past the bound.
        QTest::newRow("inflating past the bound")
            << gzipped(svg(Qt::red).replace("</svg>", "<!--"), qint64(512) << 20, "--></svg>")
            << "The drawing is compressed and holds more than 536870912 bytes once inflated.";
    }

    /// Qt inflates a compressed drawing without bound, then reads the pictures that it names.
    void compressedDrawingsAreCheckedWithinTheBound()
    {
        QFETCH(QByteArray, compressed);
        QFETCH(QString, problem);
        QTemporaryDir folder;
        makePipe(folder.filePath("pipe"));
        const QString current = QDir::currentPath();
        QDir::setCurrent(folder.path());
        const auto back = qScopeGuard([&current] { QDir::setCurrent(current); });

        const QString file = writeFile(folder.filePath("drawing.svgz"), compressed);
        Report picture("<image" + box + "resource='file'>" + file + "</image>");
        auto *item = picture.item<VedadoImageItem>();
        QCOMPARE(item->pictureProblem(), problem);
        QCOMPARE(item->image().isNull(), !problem.isEmpty());
        // Checked on the item's own picture here, away from its edges, and not on a printed page.
        if (problem.isEmpty())
            QCOMPARE(item->image().toImage().pixelColor(1, 1), Qt::red);

        // The same bytes from a column take the path that is given a format, instead of a file
        // with the suffix svgz.
        Report record("<image" + box + "resource='datasource' format='svg'>t.c</image>", {compressed});
        QCOMPARE(record.print().pixelColor(101, 201) == Qt::red, problem.isEmpty());
        QCOMPARE(record.item<VedadoImageItem>()->pictureProblem(), problem);
    }

    void picturesInTextsTooLargeAreNotDecoded_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("source");
        // The large size must be refused and the small one shown, for each of the three ways to
        // name a picture. Without the small one, a text that never loads pictures would pass too.
        for (const QSize &size : {QSize(20000, 20000), QSize(100, 10)}) {
            const QByteArray png = pngOfZeros(size);
            const QString file = writeFile(QString("zeros%1.png").arg(size.width()), png);
            const QString name = QString::number(size.width()) + " ";
            QTest::newRow(qPrintable(name + "in the text"))
                << size << "data:image/png;base64," + QString(png.toBase64());
            QTest::newRow(qPrintable(name + "file URL")) << size << QUrl::fromLocalFile(file).toString();
            QTest::newRow(qPrintable(name + "file")) << size << file;
        }
    }

    void picturesInTextsTooLargeAreNotDecoded()
    {
        QFETCH(QSize, size);
        QFETCH(QString, source);
        Report report("<text" + box + ">" + QString("<p><img src='%1'></p>").arg(source).toHtmlEscaped() + "</text>");
        auto *item = report.item<VedadoTextItem>();
        report.print();
        // Drawn at the page's resolution; Qt's sign of a missing picture is 16 pixels wide.
        const double width = item->document()->idealWidth();
        // The width of the laid out text tells what stands in it: the sign of a missing picture
        // stays below 100, while the picture of 100 pixels is enlarged for the page and exceeds
        // that.
        QVERIFY2(size.width() > 10000 ? width < 100 : width > 100, qPrintable(QString::number(width)));
    }

    void picturesBeyondTheBoundTogetherAreNotDecoded_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("image") << "image";
        QTest::newRow("text") << "text";
    }

    /// Each picture claims just over half the pixels that all the pictures of the program may have together.
    void picturesBeyondTheBoundTogetherAreNotDecoded()
    {
        QFETCH(QString, kind);
        // 16384 x 8193 are 134234112 pixels. One is within 268435456, while two make 268468224 and
        // go over it by 32768.
        const QString half = pngOfZeros({16384, 8193}).toBase64();
        const QString first = "<image" + box + "format='b64'>" + half + "</image>";
        const QString second =
            kind == "image"
                ? first
                : "<text" + box + ">" + QString("<p><img src='data:image/png;base64,%1'></p>").arg(half).toHtmlEscaped()
                      + "</text>";
        // An image item has its picture since the definition was read, but a text lays out its
        // pictures for a page, so it is printed before its width is asked.
        const auto shown = [&kind](Report &report, int index) {
            VedadoItem *item = report.def.pageHeader()->engineItems().value(index);
            if (kind == "image")
                return !dynamic_cast<VedadoImageItem *>(item)->image().isNull();
            report.print();
            // Drawn at the page's resolution; Qt's sign of a missing picture is 16 pixels wide.
            return dynamic_cast<VedadoTextItem *>(item)->document()->idealWidth() > 100;
        };
        {
            // Lives in a block of its own so that its pictures are gone before the next report is
            // read. The first item takes its share and only the second is refused.
            Report both(first + second);
            QVERIFY(!both.item<VedadoImageItem>()->image().isNull());
            QVERIFY(!shown(both, 1));
            if (kind == "image") {
                QCOMPARE(
                    dynamic_cast<VedadoImageItem *>(both.def.pageHeader()->engineItems().value(1))->pictureProblem(),
                    "The picture of 16384 x 8193 pixels is too large to show beside the other pictures.");
            }
        }
        // The pictures of a definition that is gone no longer count.
        Report alone(second);
        // The same item that was refused beside another picture is shown when it stands alone, so
        // the refusal was not about its own size.
        QVERIFY(shown(alone, 0));
    }

    void hugeSmoothImagesPrint()
    {
        // At ten pixels per millimetre the picture would be 300000 x 150000 pixels when scaled as
        // a whole, about 180 gigabytes at four bytes each. Only the part on the page can be worked
        // on; that some of it is red is enough here.
        Report report("<image width='30000' height='30000' transformMode='smooth'>" + png(Qt::red).toBase64()
                      + "</image>");
        QVERIFY(!boundsOf(report.print(), Qt::red).isEmpty());
    }

    void imagesAreAligned()
    {
        // Picture and box have different shapes, so 200 pixels of height are free. Alignment 66 is
        // right and bottom in Qt's flags, 2 + 64, which puts the picture at 200 + 200; 132 is the
        // centre, 4 + 128, at 200 + 100. Expanding fills the height and makes it 800 wide. Pinning
        // widens the box to the margin at 900, where 800 x 400 fits exactly.
        const std::pair<const char *, QRect> cases[] = {{"alignment='66'", {100, 400, 400, 200}},
                                                        {"alignment='132'", {100, 300, 400, 200}},
                                                        {"alignment='66' aspectRatio='ignore'", {100, 200, 400, 400}},
                                                        {"aspectRatio='expand'", {100, 200, 800, 400}},
                                                        {"pinToRight='1' alignment='1'", {100, 200, 800, 400}}};
        for (const auto &[attributes, rect] : cases) {
            Report report("<image" + box + attributes + ">" + png(Qt::red).toBase64() + "</image>");
            QCOMPARE(boundsOf(report.print(), Qt::red), rect);
            QCOMPARE(report.rect, QRectF(rect));
        }

        // The HTML width is passed on as it was written, with its percent sign, and the picture
        // travels inside the address as base64.
        Report report("<image id='i' htmlAlign='2' htmlWidth='50%'>" + png(Qt::red).toBase64() + "</image>");
        auto *image = report.item<VedadoImageItem>();
        QCOMPARE(image->toHtml(), "<div style=\"margin-top: 10px; margin-bottom: 10px;\" align=\"right\"><img "
                                  "src=\"data:image/png;base64,"
                                      + image->toBase64() + "\" width=\"50%\" /></div>");
        image->setImage({});
        // An item without a picture leaves a comment that names it instead of a broken img
        // element.
        QCOMPARE(image->toHtml(), "<!-- Invalid image. Item ID: i -->");
    }

    void textsFollowTheirSource_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<QStringList>("texts");
        // Holds a variable as well as markup, to tell the sources that evaluate tokens from those
        // that show the text as it is.
        writeFile("letter.html", "<b>Dear</b> $V{os}");
        QTest::newRow("template") << "<text resource='tpl'>$D{t.c}</text>" << QVariantList{"<i>a</i>", "", "b"}
                                  << QStringList{"a", "", "b"};
        // Text marked as plain keeps characters that HTML would take for a tag or an entity. An
        // invalid value gives an empty text.
        QTest::newRow("plain") << "<text resource='datasource' plain='1'>t.c</text>"
                               << QVariantList{"if a<b then &amp;", {}} << QStringList{"if a<b then &amp;", ""};
        // The parameter holds an expression itself, "row $D{t.c}", which the template attribute
        // has evaluated for each row.
        QTest::newRow("parameter") << "<text resource='param' template='1'>p</text>" << QVariantList{1, 2}
                                   << QStringList{"row 1", "row 2"};
        QTest::newRow("file") << "<text resource='file'>letter.html</text>" << QVariantList{1}
                              << QStringList{"Dear $V{os}"};
        // The name is put together from the row's value, so "letter" gives letter.html. A file
        // that does not exist leaves this text empty, while the column below gives a message.
        QTest::newRow("file by token") << "<text resource='tfile'>$D{t.c}.html</text>" << QVariantList{"letter", "gone"}
                                       << QStringList{"Dear Linux", ""};
        // The name "<x>" has to come back as text: put into the message without escaping, it would
        // vanish as an unknown tag.
        QTest::newRow("file by column") << "<text resource='tfilefromds'>t.c</text>"
                                        << QVariantList{"<x>", "letter.html", "gone"}
                                        << QStringList{"File not found: <x>", "Dear Linux", "File not found: gone"};
        QTest::newRow("url") << "<text resource='url'>" + m_server.serve("/t", "<p>año</p>") + "</text>"
                             << QVariantList{1} << QStringList{"año"};
    }

    void textsFollowTheirSource()
    {
        QFETCH(QString, element);
        QFETCH(QVariantList, values);
        QImage page = blankPage();
        DeviceOutput output(&page);
        for (const auto mode : {VedadoOutput::Normal, VedadoOutput::ItemsOnly}) {
            output.setGeneratingMode(mode);
            // Made anew for each mode, so the second pass starts at the first row again.
            Report report(element, values);
            report.def.addParameter("p", "row $D{t.c}");
            auto *item = report.item<VedadoTextItem>();
            QStringList texts;
            // The opened source already stands on its first row, so the body runs before next is
            // called.
            do {
                item->updateValue(&output, &report.evaluator);
                const QString html = mode == VedadoOutput::Normal ? item->toHtml() : item->htmlContent();
                // Takes the text out of the HTML again, so the comparison does not depend on how
                // each mode wraps its markup.
                texts << (item->isEmpty() ? QString() : QTextDocumentFragment::fromHtml(html).toPlainText().trimmed());
            } while (report.source->next());
            QTEST(texts, "texts");
        }
    }

    void textsAreMeasuredAndStyled()
    {
        Report report("<text" + box
                          + "resource='datasource' autoHeight='1' usedsapproles='1' forecolor='blue' "
                            "fontName='DejaVu Sans' fontSize='20'>t.c</text>",
                      {"HH", "HH", "HH HH HH HH"});
        report.source->setUseAppearanceRoles(true);
        report.model.item(0)->setForeground(Qt::red);
        report.model.item(0)->setTextAlignment(Qt::AlignRight);
        // Row 0 takes colour and alignment from its model item: in a box from 100 to 500 the red
        // ink starts in the right half. Row 1 has no roles and must fall back to the item's own
        // blue and left alignment, not to those of row 0.
        QVERIFY(boundsOf(report.print(0), Qt::red).left() > 350);
        QVERIFY(boundsOf(report.print(1), Qt::blue).right() < 250);

        QImage page = blankPage();
        // Measured with the font on a page of the same resolution, since the metrics for the
        // screen would give another height.
        const double lineHeight = QFontMetricsF(report.item<VedadoTextItem>()->font(), &page).height();
        QVERIFY(qAbs(report.rect.height() - (lineHeight + 7)) <= 2);
        report.print(2);
        // The longer text does not fit into 40 mm and wraps once, so a second line is added while
        // the fixed extra of 7 pixels stays. The height before belongs to row 1 with its single
        // line.
        QVERIFY(qAbs(report.rect.height() - (2 * lineHeight + 7)) <= 3);
    }

    void staticTextIsParsedOnceAndSurvivesABreak()
    {
        Report report("<text" + box + "canBreak='1' plain='1' fontSize='20'>one\ntwo\nthree</text>");
        auto *item = report.item<VedadoTextItem>();
        const QImage whole = report.print();
        // Starts after the first print, which may still lay the text out. From then on the
        // document must not change, whatever is broken or painted.
        const QSignalSpy changes(item->document(), &QTextDocument::contentsChanged);

        QImage page = blankPage();
        DeviceOutput output(&page);
        // Gives the height in millimetres that the lines fitting into 12 mm take up. Between 6 and
        // 12 it is one line of the three.
        const double line = item->breakTo(12, &output);
        QVERIFY(line > 6 && line <= 12 && item->isBroken());
        // A height that cannot hold a line gives -1, and the break already made is kept for the
        // painting that follows.
        QCOMPARE(item->breakTo(-1, &output), -1);
        item->paint(&output, {});
        QCOMPARE(item->breakRect(), QRectF(100, 200, 400, line * PixelsPerMM));
        // After painting the first part the two remaining lines fit at once, so twice the height
        // of one line is returned.
        QCOMPARE(item->breakTo(100, &output), 2 * line);
        // Passes over the remaining part without drawing it, which ends the break just as painting
        // would.
        item->dummyPaint(&output, {});
        QVERIFY(!item->isBroken());
        QCOMPARE(item->breakTo(1, &output), -1);
        QVERIFY(!item->isBroken());

        // Lines picked for a section that then moved to the next page.
        item->breakTo(12, &output);
        // The part was chosen but not painted, and a print must then show the whole text again,
        // not only the first line.
        QCOMPARE(report.print(), whole);
        QCOMPARE(changes.size(), 0);
    }

    void deeplyNestedTablesAreRefused()
    {
        Report report("<text/>");
        auto *item = report.item<VedadoTextItem>();
        // Each table is closed before the next begins, so the depth stays at one however many
        // there are.
        item->setHtml(QString("<table><tr><td>cell</table>").repeated(40));
        QCOMPARE(item->document()->toPlainText().count("cell"), 40);
        // The closing tags stand inside comments and close nothing, so 40 tables end up inside
        // each other. Counting closing tags without regard to comments would miss this.
        item->setHtml(QString("<table><tr><td><!-- </table> -->").repeated(40));
        QCOMPARE(item->document()->toPlainText(), "The text has tables nested more than 12 deep.");
    }

    void tablesSpacedTooFarAreRefused_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<int>("cells");
        // Qt's layout of each of these never ended.
        QTest::newRow("padded") << "<table cellpadding=30000000><tr><td>x</table>" << -1;
        QTest::newRow("spaced") << "<table cellspacing=30000000><tr><td>x</table>" << -1;
        QTest::newRow("a cell's own padding") << "<table><tr><td style='padding:30000000px'>x</table>" << -1;
        QTest::newRow("margin") << "<table style='margin-top:30000000px'><tr><td>x</table>" << -1;
        // A padding of 100000 is harmless in one row, but 400 rows add up to at least 40000000,
        // beyond the 10000000 allowed.
        QTest::newRow("many rows") << "<table cellpadding=100000>" + QString("<tr><td>x").repeated(400) << -1;
        // Each table alone stays below the bound with 3000000; twelve inside each other, the depth
        // still allowed, make 36000000.
        QTest::newRow("nested") << QString("<table cellpadding=3000000><tr><td>").repeated(12) + "x" << -1;
        // Many rows with usual spacing must still pass: 2000 rows of two cells give 4000 letters,
        // and a few pixels for each row stay far below the bound.
        QTest::newRow("ordinary") << "<table cellpadding=4 cellspacing=2 border=1>"
                                         + QString("<tr><td>x<td>x").repeated(2000)
                                  << 4000;
    }

    void tablesSpacedTooFarAreRefused()
    {
        QFETCH(QString, html);
        QFETCH(int, cells);
        checkLaidOutOrRefused(html, cells, "The text has tables whose spacing adds up to more than 10000000 pixels.");
    }

    void deeplyNestedElementsAreRefused_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<int>("cells");
        // Qt's parser took ten seconds over the first, and grows with the square of the depth.
        QTest::newRow("open divisions") << QString("<div>x").repeated(3000) << -1;
        // The one closing tag leaves 1199 spans open, still more than 1000, so closing something
        // does not reset the count.
        QTest::newRow("open spans, then closed") << QString("<span>x").repeated(1200) + "</span>" << -1;
        // Each of these closes what it opens, or has Qt close it.
        QTest::newRow("closed divisions")
            << QString("<div>").repeated(200) + "x" + QString("</div>").repeated(200) << 1;
        // A new paragraph ends the one before, so 2000 opening tags without a closing one are not
        // nested at all. The lists, rows and cells below rest on the same rule of HTML.
        QTest::newRow("paragraphs") << QString("<p>x").repeated(2000) << 2000;
        QTest::newRow("bold in paragraphs") << QString("<p><b>x").repeated(2000) << 2000;
        QTest::newRow("list") << "<ul>" + QString("<li>x").repeated(2000) << 2000;
        QTest::newRow("table") << "<table>" + QString("<tr><td>x<td>x").repeated(1000) << 2000;
        QTest::newRow("rows without a table") << QString("<tr><td>x").repeated(2000) << 2000;
        QTest::newRow("cells without a row") << QString("<td>x").repeated(2000) << 2000;
        QTest::newRow("line breaks") << QString("x<br>").repeated(2000) << 2000;
        // Tags inside a comment are no elements and must not be counted; the same holds for the
        // one in an attribute's value in the next row.
        QTest::newRow("commented") << "<!--" + QString("<div>").repeated(2000) + "-->x" << 1;
        QTest::newRow("quoted") << QString("<span title='<div>'>x</span>").repeated(1200) << 1200;
    }

    void deeplyNestedElementsAreRefused()
    {
        QFETCH(QString, html);
        QFETCH(int, cells);
        checkLaidOutOrRefused(html, cells, "The text has elements nested more than 1000 deep.");
    }

    void rewritesFontSizes()
    {
        // Fixes the resolution that the conversion uses, so the expected numbers do not depend on
        // the machine that runs the test.
        VedadoScale::setOverrideScreenDpi(60);
        VedadoTextItem item(nullptr);
        QString html = "font-size:10.50pt; font-size:9.00 font-size:127pt;";
        item.adjustFontF2(html, nullptr);
        // Only sizes with two decimals are rewritten, with or without a unit, and come out whole.
        // The 127pt without decimals stays as it is.
        QCOMPARE(html, "font-size:20pt; font-size:18 font-size:127pt;");
        item.adjustFontF3(html, nullptr);
        // Here sizes in pt become pixels in one ratio: 127 gives 600 and 20 gives 20 x 600 / 127,
        // which is 94.5 with its fraction dropped. The 18 has no unit and is left alone.
        QCOMPARE(html, "font-size:94px; font-size:18 font-size:600px;");
        // No more digits than a stored text can hold make a larger font than a report holds.
        html = "font-size:" + QString(400, '9') + ".00pt;";
        item.adjustFontF2(html, nullptr);
        // A number of 400 digits is beyond what a double can hold, so the result has to be limited
        // rather than converted; it ends at 2000.
        QCOMPARE(html, "font-size:2000pt;");
        VedadoScale::setOverrideScreenDpi(0);
    }

private:
    // Deleted with everything in it when the test object goes, so files that the _data functions
    // write last until their tests have run.
    QTemporaryDir m_folder;
    // Lives as long as the test object because an address served in a _data function is fetched
    // only later, in the test itself.
    HttpServer m_server;
};

// With QtWidgets included this creates a QApplication, which the views and widgets above cannot do
// without.
QTEST_MAIN(tst_DrawnItems)
#include "tst_drawnitems.moc"
