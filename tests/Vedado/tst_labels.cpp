/*
 * Exercises label and field items without running a report: each test builds a definition, sets up
 * an item and calls the steps that a run would take. The usual order is updateValue() to evaluate
 * the content, adjustSize() to measure it and paint() to draw it, and the results are read from
 * the item, from an image or from a PDF. Positions are in millimetres from the section origin.
 * Where an item refers to parameters or variables, an evaluator made from the same definition
 * resolves them.
 */
#include "DeviceOutput.h"
#include "PdfFile.h"
#include "Pictures.h"
#include "vedadodef.h"
#include "vedadoevaluator.h"
#include "vedadofielditem.h"
#include "vedadouserfunction.h"
#include "vedadovariable.h"

#include <QPdfWriter>
#include <QtTest>

namespace {

// In millimetres. It is added to the position of an item, so a label at (10, 5) is drawn at (30,
// 20).
const QPointF sectionOrigin(20, 15);

/// Ten pixels to the millimetre.
QImage blankPage()
{
    // 2100 x 600 pixels at 10,000 dots per metre stand for 210 x 60 mm, the width of an A4 page.
    QImage page(2100, 600, QImage::Format_RGB32);
    page.setDotsPerMeterX(10000);
    page.setDotsPerMeterY(10000);
    page.fill(Qt::white);
    return page;
}

void place(VedadoLabelItem &item, const QString &text, const QRectF &mm)
{
    item.setText(text);
    // A fixed font and size, since the tests compare heights that depend on them.
    item.setFont(QFont("DejaVu Sans", 10));
    item.setMetricPosition(mm.topLeft());
    item.setMetricSize(mm.size());
}

} // namespace

class tst_Labels : public QObject
{
    Q_OBJECT

private slots:
    void choosesTheLanguage()
    {
        VedadoDef def;
        def.option()->setLanguages("en,es,de");
        VedadoLabelItem label(VedadoItem::Label, &def);
        // Without a language the text goes to the first one, "en". German gets none, so it falls
        // back to "Sum" until the role is set to leave it blank.
        label.setText("Sum");
        label.setText("Suma", "es");
        def.option()->setCurrentLanguage("es");
        QCOMPARE(label.printableText(), "Suma");
        def.option()->setCurrentLanguage("de");
        QCOMPARE(label.printableText(), "Sum");
        def.option()->setLanguageRole(VedadoPageOption::LeaveBlank);
        QVERIFY(label.isEmpty());
    }

    void pinsAndGrowsInPdf_data()
    {
        QTest::addColumn<bool>("pinLeft");
        QTest::addColumn<bool>("pinRight");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("right");
        // Without pins the label runs from 20 + 50 = 70 to 70 + 40 = 110 mm.
        QTest::newRow("none") << false << false << 70.0 << 110.0;
        // A pin moves its own edge to the margin and leaves the other in place. The right margin
        // is at 210 - 20 = 190 mm.
        QTest::newRow("left") << true << false << 20.0 << 110.0;
        QTest::newRow("right") << false << true << 70.0 << 190.0;
        QTest::newRow("both") << true << true << 20.0 << 190.0;
    }

    void pinsAndGrowsInPdf()
    {
        QFETCH(bool, pinLeft);
        QFETCH(bool, pinRight);
        QFETCH(double, left);
        QFETCH(double, right);
        VedadoDef def;
        VedadoLabelItem label(VedadoItem::Label, &def);
        place(label, "First " + QString("some words ").repeated(25) + "Last", {50, 10, 40, 4});
        label.setWordWrap(true);
        label.setAutoHeight(true);
        label.setPinToLeft(pinLeft);
        label.setPinToRight(pinRight);

        const QTemporaryDir folder;
        {
            // The inner block ends the output first and the writer after it, so the PDF is
            // complete before it is read below.
            QPdfWriter pdf(folder.filePath("label.pdf"));
            pdf.setPageSize(QPageSize(QPageSize::A4));
            pdf.setPageMargins(QMarginsF());
            pdf.setResolution(600);
            DeviceOutput output(&pdf, VedadoOutput::PdfWriter);
            // Measuring has to come before painting, as the label is only 4 mm high and the text
            // needs several lines.
            label.adjustSize(&output);
            label.paint(&output, sectionOrigin);
            pdf.newPage();
            // Left-aligned text only shows the left edge, so a second page with right-aligned text
            // is needed to find the right one.
            label.setAlignment(Qt::AlignRight);
            label.setText("Right");
            label.paint(&output, sectionOrigin);
        }

        const PdfFile pdf(folder.filePath("label.pdf"));
        const auto near = [](double mm, double expected) { return std::abs(mm - expected) < 0.5; };
        QVERIFY(near(pdf.word("First").box.left(), left));
        // The section origin of 15 mm plus the label's own 10 mm.
        QVERIFY(near(pdf.word("First").box.top(), 25));
        QVERIFY(near(pdf.word("Right").box.right(), right));
        QVERIFY(near(pdf.word("Last").box.bottom() + 0.7, 25 + label.realMetricSize().height()));
    }

    void measuresAgainOnlyWhenNeeded()
    {
        VedadoDef def;
        // The value refers to another parameter, so the field has to resolve twice: "text" gives
        // $P{lines}, which gives "one".
        def.addParameter("text", "$P{lines}");
        def.addParameter("lines", "one");
        VedadoEvaluator evaluator(&def);
        VedadoFieldItem field(&def);
        place(field, "text", {0, 0, 40, 4});
        field.setSourceType(VedadoItem::Parameter);
        field.setAutoHeight(true);

        QImage page = blankPage();
        // A measurement made for the null output must not count as final. The same object then
        // becomes an image output, and the field has to measure again.
        DeviceOutput output(&page, VedadoOutput::Null);
        field.updateValue(&output, &evaluator);
        field.adjustSize(&output);
        QVERIFY(!field.isSizeAdjusted());
        output.setOutput(VedadoOutput::Image);
        field.adjustSize(&output);
        QVERIFY(field.isSizeAdjusted());

        const double oneLine = field.realMetricSize().height();
        // The field and its parameter "text" stay as they were and only the inner value changes.
        // The old height must still be dropped, as three lines need more than twice the height of
        // one.
        def.addParameter("lines", "one\ntwo\nthree");
        field.updateValue(&output, &evaluator);
        field.adjustSize(&output);
        QVERIFY(field.realMetricSize().height() > 2 * oneLine);

        VedadoLabelItem label(VedadoItem::Label, &def);
        place(label, "one", {0, 0, 40, 4});
        label.setAutoHeight(true);
        label.setCode("font-size: $P{size}");
        // Here the text stays the same and the code changes the font size, from 10 to 30. That too
        // must lead to a new measurement.
        for (const int size : {10, 30}) {
            def.addParameter("size", size);
            label.updateValue(&output, &evaluator);
            label.adjustSize(&output);
        }
        QVERIFY(label.realMetricSize().height() > 2 * oneLine);
    }

    void followsDynamicGeometry()
    {
        VedadoDef def;
        def.addParameter("x", 12.5);
        VedadoEvaluator evaluator(&def);
        VedadoLabelItem label(VedadoItem::Label, &def);
        place(label, "", {5, 10, 40, 8});
        label.setDynamicX("$P{x}");
        label.setDynamicY("1");
        label.setDynamicWidth("-10");
        label.setDynamicHeight("20");

        QImage page = blankPage();
        DeviceOutput output(&page);
        label.updateValue(&output, &evaluator);
        // The values replace the item's own: x is 20 + 12.5 = 32.5 mm and y is 15 + 1 = 16 mm. A
        // negative width is not usable as a size, so the 40 mm remain.
        QCOMPARE(label.itemRect(&output, sectionOrigin), QRectF(325, 160, 400, 200));
        // From now on the values are added: x is 20 + 5 + 12.5 = 37.5 mm, the width 40 - 10 = 30
        // mm and the height 8 + 20 = 28 mm. For y the zone offset is taken off again: 15 + 10 + 1
        // - 10 = 16 mm.
        label.setDynamicOffset(true);
        label.setZoneOffset({0, 10});
        label.enableOffsetPosition();
        QCOMPARE(label.itemRect(&output, sectionOrigin), QRectF(375, 160, 300, 280));
        label.disableOffsetPosition();
        // Ending the offset has to give back the exact position from before, or the item would
        // drift from use to use.
        QCOMPARE(label.metricPosition(), QPointF(5, 10));
    }

    void paintsAndTurns()
    {
        VedadoDef def;
        VedadoLabelItem label(VedadoItem::Label, &def);
        place(label, "HHHH", {10, 5, 30, 6});
        label.setForeColor(Qt::blue);
        label.setBackColor(Qt::yellow);
        // Paints on a fresh page each time, so no colour from an earlier call is left over. The
        // result is a copy that does not depend on the local page.
        const auto painted = [&label](VedadoOutput::OutputType type) {
            QImage page = blankPage();
            DeviceOutput output(&page, type);
            label.paint(&output, sectionOrigin);
            return page.copy();
        };

        // The back colour alone paints nothing: it takes the filled mode, and even then the HTML
        // output gets no background.
        QVERIFY(boundsOf(painted(VedadoOutput::Image), Qt::yellow).isNull());
        label.setBackgroundMode(VedadoTextStyle::Filled);
        QVERIFY(boundsOf(painted(VedadoOutput::Html), Qt::yellow).isNull());
        // The label is at 20 + 10 = 30 mm and 15 + 5 = 20 mm and measures 30 x 6 mm, all times
        // ten.
        QCOMPARE(boundsOf(painted(VedadoOutput::Image), Qt::yellow), QRect(300, 200, 300, 60));

        label.setTextRotation(90);
        const QImage turned = painted(VedadoOutput::Image);
        const QRect background = boundsOf(turned, Qt::yellow);
        // The turn swaps width and height but keeps the top edge, and the blue text must turn
        // along with its background.
        QCOMPARE(background.top(), 200);
        QCOMPARE(background.size(), QSize(60, 300));
        QVERIFY(background.contains(boundsOf(turned, Qt::blue)));
    }

    void runsItsCodeAndUserFunction()
    {
        // Declared ahead of the definition, which is given its address and is destroyed first.
        struct Marker : VedadoUserFunction
        {
            void updateValue(VedadoItem *item, VedadoOutput *, VedadoEvaluator *) override { item->setText("called"); }
        } marker;

        VedadoDef def;
        def.addUserFunction("mark", &marker);
        def.addParameter("color", "red");
        auto *printed = new VedadoVariable;
        printed->setID("printed");
        printed->reset();
        def.addVariable(printed);
        VedadoEvaluator evaluator(&def);
        VedadoLabelItem label(VedadoItem::Label, &def);
        label.setFunctionId("mark");
        label.setBackColor(Qt::yellow);
        // Saves the style that the item returns to. The yellow is set before this call and
        // survives the code, while the red and the bold come after it and are undone by a later
        // update.
        label.saveTextStyle();
        label.setCode("color: $P{color}\nfont-bold: true\n$V{printed} += 1");

        label.updateValue(nullptr, &evaluator);
        QCOMPARE(label.text(), "called");
        QCOMPARE(label.foreColor(), QColor(Qt::red));
        QCOMPARE(label.backColor(), QColor(Qt::yellow));
        QVERIFY(label.font().bold());
        // Updating the value must not run the assignment. It waits for printWhenTrueAction(), so
        // the variable counts the item once it is really printed.
        QCOMPARE(printed->value().toInt(), 0);
        label.printWhenTrueAction(&evaluator);
        QCOMPARE(printed->value().toInt(), 1);

        // A tag that is not known changes nothing, but the update still returns to the saved
        // style.
        label.setCode("no-such-tag: 1");
        label.updateValue(nullptr, &evaluator);
        QCOMPARE(label.foreColor(), QColor(Qt::black));
        QVERIFY(!label.font().bold());
    }

    void fieldHidesEmptyAndRepeatedValues()
    {
        VedadoDef def;
        VedadoFieldItem field(&def);
        field.setHideRepeated(true);
        const auto print = [&field](const QString &value) {
            field.setDisplayValue(value);
            // The dash marks a field that counts as empty, to tell it from one that prints an
            // empty text.
            return field.isEmpty() ? "-" : field.printableText();
        };
        // A braced list is evaluated from left to right, which this test needs because each call
        // depends on the one before. The empty value does not replace the last one, so the A after
        // it still counts as repeated.
        QCOMPARE((QStringList{print("A"), print("A"), print(""), print("A"), print("B")}.join("")), "A---B");
        // Forgets the B just printed, so the same value is shown again.
        field.clearLastValue();
        QCOMPARE(print("B"), "B");

        field.setHideRepeated(false);
        field.setDataType(VedadoData::Boolean);
        // An empty Boolean still counts as content, whereas a field of type Image with the value
        // "x" counts as empty.
        QCOMPARE(print(""), "");
        field.setDataType(VedadoData::Image);
        QCOMPARE(print("x"), "-");
    }
};

QTEST_MAIN(tst_Labels)
#include "tst_labels.moc"
