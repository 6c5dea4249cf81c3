/*
 * Checks that options, sections and items keep their content when they are read from XML and
 * written back. A helper sets a reader on the start element and lets the object read itself, and
 * two others collect what the object writes as one string with single quotes. Most tests compare
 * that string exactly, so the order of attributes and the number formats are part of what they
 * fix. Data rows pair an input with its expected output, which differs for older notations,
 * unknown elements and numbers out of range.
 */
#include "vedadodef.h"
#include "vedadofielditem.h"
#include "vedadoscale.h"
#include "vedadosection.h"
#include "vedadoxmldefreader.h"
#include "vedadoxmlwriter.h"

#include <QtTest>

namespace {

template <typename Object>
void readElement(Object &object, VedadoDef &def, const QString &xml)
{
    VedadoXMLDefReader reader(&def);
    reader.addData(xml);
    // The object's read() expects the reader to stand on its own start element, so the reader has
    // to be moved there first.
    QVERIFY(reader.readNextStartElement());
    object.read(&reader);
    QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
}

/// With single quotes, as the elements in this file have them.
template <typename Write>
QString written(Write write)
{
    QString xml;
    VedadoXMLWriter writer(&xml);
    // Without formatting the writer adds no line breaks or indentation, so its output can be
    // compared character by character.
    writer.setAutoFormatting(false);
    write(&writer);
    return xml.replace('"', '\'');
}

// For objects that write their own start and end element, as options and items do. A section
// writes only attributes, so keepsSections() supplies the element around it.
template <typename Object>
QString elementOf(Object &object)
{
    return written([&object](VedadoXMLWriter *writer) { object.write(writer); });
}

// Lengths carry three decimals and the attributes stand in the order the writer uses, because the
// expected strings are built from this one.
const QString common = "id='a' zValue='0' posX='1.000' posY='2.000' width='30.500' height='4.125'";
const QString arial = common + " fontName='Arial' fontSize='10' alignment='1'";

// The elements follow the order in which the options are written, since keepsEveryOption() expects
// exactly this text back. A new option needs its place here as well.
const QString allOptions =
    "<options><encoding>ISO-8859-1</encoding><language>es,en</language><langrole>1</langrole>"
    "<orientation>landscape</orientation><pagesize width='100.000' height='200.500'>CUSTOM</pagesize>"
    "<topmargin>1</topmargin><bottommargin>2</bottommargin><leftmargin>3</leftmargin><rightmargin>4.5</rightmargin>"
    "<backcolor>#102030</backcolor><columns>5</columns><columnspace>6</columnspace><zoneSpacing>7</zoneSpacing>"
    "<zoneBreak>true</zoneBreak><varErrorAlert>true</varErrorAlert><fontname>Serif</fontname><fontsize>8</fontsize>"
    "<fontstyle>BIUS</fontstyle><customdata>host</customdata><htmlBodyStyle>body</htmlBodyStyle>"
    "<htmlHead>head</htmlHead><doublePass>true</doublePass><subReportOnNewPage>true</subReportOnNewPage>"
    "<subReportResetPageNo>true</subReportResetPageNo><dataTrimming>false</dataTrimming>"
    "<updateOnlyCurrentDataSourceVariables>true</updateOnlyCurrentDataSourceVariables><tocGen>true</tocGen>"
    "<tocReset>true</tocReset><tocFile>toc.txt</tocFile><tocSectionTypes>2,4</tocSectionTypes>"
    "<labelColumnCount>9</labelColumnCount><labelRowCount>10</labelRowCount><labelHGap>11</labelHGap>"
    "<labelVGap>12</labelVGap><labelWidth>13</labelWidth><labelHeight>14</labelHeight>"
    "<labelDirection>vertical</labelDirection><endless>true</endless><dpi>300</dpi><emptyValue>-</emptyValue>"
    "</options>";

} // namespace

class tst_DefinitionElements : public QObject
{
    Q_OBJECT

private slots:
    void keepsEveryOption()
    {
        VedadoDef def;
        readElement(*def.option(), def, allOptions);
        QCOMPARE(elementOf(*def.option()), allOptions);
        // The page less its margins: 100 - 3 - 4.5 = 92.5 and 200.5 - 1 - 2 = 197.5. The stored
        // size is taken as already turned, so landscape does not swap it.
        QCOMPARE(def.option()->purePageSize(), QSizeF(92.5, 197.5));
        // With no language chosen beforehand, the first one in the list is current.
        QCOMPARE(def.option()->currentLanguage(), "es");
    }

    void readsOlderAndReorderedOptions()
    {
        VedadoDef def;
        readElement(*def.option(), def,
                    "<options><pagesize width='100' height='200'>CUSTOM</pagesize><new><dpi>9</dpi></new>"
                    "<orientation>wide</orientation><htmlOpt>old</htmlOpt><endless>TRUE</endless></options>");
        // An orientation other than the known words counts as landscape, and although it comes
        // after the size here it must not turn the page.
        QCOMPARE(def.option()->pageOrientation(), VedadoPrinter::Landscape);
        QCOMPARE(def.option()->pageSizeMM(), QSizeF(100, 200));
        QCOMPARE(def.option()->htmlBodyStyle(), "old");
        // The dpi element stands inside an unknown one, which is skipped together with its
        // children, so the resolution keeps its default of -1.
        QCOMPARE(def.option()->printResolution(), -1);
        QVERIFY(def.option()->isEndless());
    }

    void boundsPageLengths()
    {
        VedadoDef def;
        // Infinities and huge numbers are held to the largest length with their sign, and nan
        // becomes 0. The value -2147483649 is one below the smallest 32-bit int, so it would wrap
        // to a positive number if it were cut to an int.
        readElement(*def.option(), def,
                    "<options><pagesize width='1e300' height='nan'>CUSTOM</pagesize><leftmargin>-1e18</leftmargin>"
                    "<topmargin>inf</topmargin><columnspace>-2147483649</columnspace><labelWidth>1e18</labelWidth>"
                    "<labelHGap>-inf</labelHGap><fontsize>2147483647</fontsize></options>");
        const VedadoPageOption *page = def.option();
        const double largest = VedadoScale::LargestLength;
        QCOMPARE(page->pageSizeMM(), QSizeF(largest, 0));
        QCOMPARE(page->leftMarginMM(), -largest);
        QCOMPARE(page->topMarginMM(), largest);
        QCOMPARE(page->columnSpacing(), -largest);
        QCOMPARE(page->labelSize().width(), largest);
        QCOMPARE(page->labelHorizontalGap(), -largest);
        QCOMPARE(page->defaultFont().pointSize(), int(VedadoScale::LargestFontSize));
    }

    void documentsShareNoOption()
    {
        // Custom data and print resolution are the two settings that outlast a document which does
        // not mention them. All others must return to their defaults when the next one is loaded.
        VedadoPageOption expected;
        expected.setCustomData("host");
        expected.setPrintResolution(300);

        VedadoDef def;
        const auto load = [&def](const QString &options) {
            return VedadoXMLDefReader(&def).read(nullptr, "<Vedado version='2.24.2'>" + options + "</Vedado>");
        };
        // The second document has an empty options element in one round and none at all in the
        // other; both must clear what the first one set.
        for (const char *second : {"<options/>", ""}) {
            QVERIFY(load(allOptions) && load(second));
            QCOMPARE(elementOf(*def.option()), elementOf(expected));
        }

        // The current language es came from the first document, not from the host, so it must not
        // carry over: the second document starts with its own first language.
        QVERIFY(load(allOptions) && load("<options><language>en,es</language></options>"));
        QCOMPARE(def.option()->currentLanguage(), "en");
        // A language chosen by the host is remembered instead. It outlasts a document that lacks
        // it and is picked again from es,en, although es comes first there.
        def.option()->setCurrentLanguage("en");
        QVERIFY(load("<options><language>00</language></options>") && load(allOptions));
        QCOMPARE(def.option()->currentLanguage(), "en");
    }

    void keepsSections_data()
    {
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<QString>("rewritten");
        const QString all = "id='d' height='7.250' printWhen='w' autoHeight='true' hideIfBlank='true' breakRole='spd' "
                            "startsOnNewPage='true' anchorToPageFooter='true' notAlone='true' htmlOpt='h' "
                            "descriptor='toc' pageBreakExp='b' altBackRowMode='even' useDefaultAltBackRowColor='0' "
                            "altBackRowColor='#010203' parentId='p'";
        QTest::newRow("all") << all << all;
        // The height is written even when it is 0, while attributes at their defaults are left
        // out. A row colour given alone, without useDefaultAltBackRowColor='0', does not come
        // back.
        QTest::newRow("none") << QString("altBackRowColor='red'") << QString("height='0.000'");
        // Together with a tolerance the break role is written as so, whatever role was read.
        QTest::newRow("tolerance") << QString("height='1' breakRole='spd' orphanedTolerance='5'")
                                   << QString("height='1.000' breakRole='so' orphanedTolerance='5'");
        // Lengths beyond the longest a report holds are bounded to it, and what is no number is 0.
        QTest::newRow("beyond the longest length")
            << QString("height='1e18' orphanedTolerance='inf'")
            << QString("height='100000.000' breakRole='so' orphanedTolerance='100000'");
        QTest::newRow("no number") << QString("height='nan'") << QString("height='0.000'");
    }

    void keepsSections()
    {
        QFETCH(QString, attributes);
        QFETCH(QString, rewritten);
        VedadoDef def;
        VedadoSection section;
        readElement(section, def, "<s " + attributes + "/>");
        const QString xml = written([&section](VedadoXMLWriter *writer) {
            // The attributes need an open element to go into, and the name s is the same one used
            // for reading.
            writer->writeStartElement("s");
            section.write(writer);
            writer->writeEndElement();
        });
        QCOMPARE(xml, "<s " + rewritten + "/>");
    }

    void keepsItems_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("rewritten");
        const auto same = [](const char *name, const QString &xml) { QTest::newRow(name) << xml << xml; };

        // The blanks around the text and the escaped bracket must survive, as must the alignment
        // 132, which is Qt's centre flags 4 and 128 added together.
        same("label",
             "<label id='a' typeId='3' zValue='2.5' posX='1.000' posY='2.000' width='3.000' height='4.000' "
             "description='d' printWhen='w' zoneID='2' htmlOptions='h' dynPosX='x' dynPosY='y' dynWidth='dw' "
             "dynHeight='dh' dynOffset='true' pageBreakAfter='true' resource='urlfromds' template='true' "
             "autoHeight='true' canBreak='true' pinToLeft='true' pinToRight='true' funcID='f' clickable='true' "
             "fontName='Serif' fontSize='14' fontWeight='bold' fontItalic='true' fontUnderline='true' "
             "fontStrikeOut='true' letterSpacing='1.5' capital='3' alignment='132' rotation='90' wordbreak='true' "
             "wrapanywhere='true' forecolor='#112233' bgMode='fb' backcolor='#445566' bgDesign='true' "
             "hideRepeated='true' fillchar='€'> a &lt; b </label>");
        same("number", "<field " + common
                           + " resource='var' fontName='Arial' fontSize='10' alignment='2' type='num' ftype='var' "
                             "formatting='true' numwidth='8' format='e' precision='2' localized='true' "
                             "blankifzero='true' arg='%1 kg' numChars='12' usedsapproles='true'>total</field>");
        same("date", "<field " + common
                         + " resource='datasource' fontName='Arial' fontSize='10' alignment='1' type='date' "
                           "ftype='ds' dateFormat='dd.MM.'>born</field>");
        // Once a label has code its text moves from the element itself into a tr child beside the
        // cf child.
        same("code", "<label " + arial + " cf='1'><tr>text</tr><cf>color: red</cf></label>");
        same("parameters",
             "<label " + arial + " hasParameters='true'><par id='n' type='int'>4</par><value>text</value></label>");
        // The older type sql becomes ds and decides the resource too, so param is replaced by
        // datasource. The missing value type is written out as txt.
        QTest::newRow("older field type") << "<field " + arial + " resource='param' ftype='sql'>c</field>"
                                          << "<field " + common
                                                 + " resource='datasource' fontName='Arial' fontSize='10' "
                                                   "alignment='1' type='txt' ftype='ds'>c</field>";
        // The older tfile is a file resource with template set. The separate alignments join into
        // one number, 4 for centre and 64 for bottom, and the font attributes that were missing
        // are written with their defaults.
        QTest::newRow("older resource and alignment")
            << "<label " + common + " resource='tfile' alignmentH='center' alignmentV='bottom' bgMode='tr'>t</label>"
            << "<label " + common
                   + " resource='file' template='true' fontName='Arial' fontSize='10' alignment='68'>t</label>";
        // Older names for the element, the integer type and the resource are read but written in
        // their present form.
        QTest::newRow("older parameter and resource")
            << "<label " + common
                   + " resource='custom' hasParameters='true'><parameter id='n' type='longlong'>4</parameter>"
                     "<value>t</value></label>"
            << "<label " + common
                   + " resource='internal' fontName='Arial' fontSize='10' alignment='1' hasParameters='true'>"
                     "<par id='n' type='qlonglong'>4</par><value>t</value></label>";
        // Font size has a limit of its own, 1000, while positions, sizes and letter spacing share
        // the limit of 100000.
        QTest::newRow("beyond the longest length")
            << "<label id='a' zValue='0' posX='-1e18' posY='nan' width='inf' height='1e300' fontName='Arial' "
               "fontSize='1e18' letterSpacing='-2147483649'>t</label>"
            << "<label id='a' zValue='0' posX='-100000.000' posY='0.000' width='100000.000' height='100000.000' "
               "fontName='Arial' fontSize='1000' letterSpacing='-100000' alignment='1'>t</label>";
        // The unknown element is skipped with everything inside it, and the translation that
        // follows must still be read.
        QTest::newRow("unknown child") << "<label " + arial + " tr='1'><new><a/></new><tr lang='en'>t</tr></label>"
                                       << "<label " + arial + " tr='1'><tr lang='en'>t</tr></label>";
    }

    void keepsItems()
    {
        QFETCH(QString, xml);
        QFETCH(QString, rewritten);
        VedadoDef def;
        // Both branches convert to a pointer to VedadoLabelItem, so a field is read and written
        // through its label base. That works only as long as those methods are virtual.
        const auto item = xml.startsWith("<field") ? std::make_unique<VedadoFieldItem>(&def)
                                                   : std::make_unique<VedadoLabelItem>(VedadoItem::Label, &def);
        readElement(*item, def, xml);
        QCOMPARE(elementOf(*item), rewritten);
    }

    void keepsLanguagesCodeAndParametersTogether()
    {
        VedadoDef def;
        def.option()->setLanguages("en,es,de");
        VedadoLabelItem label(VedadoItem::Label, &def);
        label.setAlignment(Qt::AlignRight);
        label.translations() = {{"en", "Sum"}, {"es", "Suma"}, {"de", "Summe"}};
        label.setCode("color: red\n$V{n} += 1");
        label.parametersRef() = {{"n", 4}, {"unit", "kg"}};
        // The label was given no id, so the check below relies on it having one of five capitals
        // or digits by the time it has been written. Reading it back keeps that id, or the last
        // comparison would fail.
        const QString xml = elementOf(label);
        QVERIFY(QRegularExpression("^[0-9A-Z]{5}$").match(label.id()).hasMatch());

        VedadoLabelItem loaded(VedadoItem::Label, &def);
        readElement(loaded, def, xml);
        QCOMPARE(loaded.translations(), label.translations());
        QCOMPARE(loaded.code(), label.code());
        QCOMPARE(loaded.parameter("n"), 4);
        QCOMPARE(elementOf(loaded), xml);
    }

    void savesAnUntranslatedTextUnderAnyLanguage()
    {
        VedadoDef def;
        VedadoLabelItem label(VedadoItem::Label, &def);
        label.setText("Total");
        // The languages are set only after the text, so the text has no entry of its own for en or
        // es and must still be written.
        def.option()->setLanguages("en,es");
        QVERIFY(elementOf(label).endsWith(">Total</label>"));
        // With a parameter present the text moves into a value child, and it must not get lost on
        // that path either.
        label.parametersRef().insert("n", 1);
        QVERIFY(elementOf(label).endsWith("<value>Total</value></label>"));
    }
};

QTEST_MAIN(tst_DefinitionElements)
#include "tst_definitionelements.moc"
