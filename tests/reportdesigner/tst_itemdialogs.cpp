/*
 * Tests the designer's property dialogs for items and sections, the run dialog and two small input
 * dialogs. The round-trip tests save a report, accept the dialog unchanged, save again and compare
 * the two files, so that whatever the controls cannot show must survive OK. The others set
 * controls on a dialog they build themselves and read the item after accept() or reject().
 * openReport() sets up the window and m_document for most tests, and the helpers at the end find
 * items in the report header. A dialog that the designer opens modally is answered by a
 * ModalDriver callback, which has to be queued before the dialog opens.
 */
#include "../Vedado/ReportXml.h"
#include "Files.h"
#include "HttpServer.h"
#include "ModalDriver.h"
#include "PdfFile.h"
#include "Pictures.h"
#include "QtDialogsMain.h"
#include "SwappedFile.h"
#include "Tools.h"
#include "dizbarcodepropdialog.h"
#include "dizcrosstabdialog.h"
#include "dizdef.h"
#include "dizdesignarea.h"
#include "dizdesignsection.h"
#include "dizdocument.h"
#include "dizfieldexpwidget.h"
#include "dizfieldpropdialog.h"
#include "dizfieldtextedit.h"
#include "dizgraphicsviewdialog.h"
#include "dizgraphpropdialog.h"
#include "dizimagepropdialog.h"
#include "dizitemsourcepanel.h"
#include "dizitemsourcetypecombo.h"
#include "dizitemwidgetfactory.h"
#include "dizlabelpropdialog.h"
#include "dizmainwindow.h"
#include "dizparametereditor.h"
#include "dizrunnerdialog.h"
#include "dizsectiondialog.h"
#include "dizsectionscene.h"
#include "dizsetzonedialog.h"
#include "dizshapepropdialog.h"
#include "diztableitemdialog.h"
#include "diztextpropdialog.h"
#include "vedado.h"
#include "vedadobarcodeitem.h"
#include "vedadofielditem.h"
#include "vedadographicsviewitem.h"
#include "vedadographitem.h"
#include "vedadohttpclient.h"
#include "vedadoimageitem.h"
#include "vedadolabelitem.h"
#include "vedadorectitem.h"
#include "vedadosection.h"

#include <QListWidget>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTableWidget>
#include <QXmlStreamReader>
#include <QtTest>

using namespace ReportXml;

namespace {

// Clicks a check box where a user would: on its box or its text. The middle of the widget lies past a short text
// when the layout stretches the box wider, and there a click does nothing.
void clickCheckBox(QCheckBox *box)
{
    QStyleOptionButton option;
    // initFrom() fills in just the general state of the widget, such as its rectangle and font.
    // The click rectangle also depends on text and icon, so these are copied separately.
    option.initFrom(box);
    option.text = box->text();
    option.icon = box->icon();
    option.iconSize = box->iconSize();
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier,
                      box->style()->subElementRect(QStyle::SE_CheckBoxClickRect, &option, box).center());
}

/// The first element of that name in a saved report, as its attributes and its text elements.
struct SavedElement
{
    QXmlStreamAttributes attributes;
    // An entry has the form "tag name=value:text". For example, an element t with the attribute
    // a='1' and the text Sum becomes "t a=1:Sum".
    QStringList children;
};

// Reads the file and not the objects in memory, so a comparison covers what saving writes. A
// missing file or element gives an empty result.
SavedElement savedElement(const QString &fileName, const QString &name)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader reader(&file);
    // atEnd() also becomes true on an XML error, so malformed input ends the loop.
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement() || reader.name() != name)
            continue;
        // The attributes are taken now, because the reader replaces them as soon as it moves to
        // the next token.
        SavedElement saved{reader.attributes(), {}};
        // readNextStartElement() returns false at the end tag of the element itself, so the loop
        // sees direct children. readElementText() takes each child up to its end tag and folds
        // deeper text into it, which keeps the loop on one level.
        while (reader.readNextStartElement()) {
            QString child = reader.name().toString();
            for (const QXmlStreamAttribute &attribute : reader.attributes())
                child += QStringLiteral(" %1=%2").arg(attribute.name(), attribute.value());
            saved.children.append(child + ":" + reader.readElementText(QXmlStreamReader::IncludeChildElements));
        }
        return saved;
    }
    return {};
}

// Sorting makes the result independent of the order in which attributes were written: b='2' a='1'
// gives "a=1 b=2". Names in skipped are left out, for values that a test expects to change.
QString attributeText(const QXmlStreamAttributes &attributes, const QStringList &skipped = {})
{
    QStringList texts;
    for (const QXmlStreamAttribute &attribute : attributes)
        if (!skipped.contains(attribute.name().toString()))
            texts.append(attribute.name() + "=" + attribute.value());
    texts.sort();
    return texts.join(' ');
}

/// A host's field widgets: a main widget when asked for one, and one extra tab.
class HostWidgets : public DIZItemWidgetFactory
{
public:
    explicit HostWidgets(bool withMainWidget) : m_withMainWidget(withMainWidget) {}

    QWidget *createWidget(VedadoItem *, DIZItemWidgetFactory::WidgetType type, QWidget *parent) override
    {
        // Null tells the dialog that the host has no widget of this kind.
        if (type == ExtraTab2 || (type == MainWidget && !m_withMainWidget))
            return nullptr;
        auto *widget = new QWidget(parent);
        // The title becomes the caption of the tab: fieldWithHostWidgets() looks for "Host
        // options" on the last one.
        widget->setWindowTitle(type == MainWidget ? "Main" : "Host options");
        (new QLineEdit(widget))->setObjectName(type == MainWidget ? "hostMain" : "hostTab");
        // The base class must know the widget to exchange values with it. The test expects the
        // line edit named hostTab to show the item's parameter of that name and to write it back
        // on OK.
        addWidget(widget);
        return widget;
    }

private:
    // When false, the host offers its extra tab alone, and the dialog is expected to keep its own
    // expression tabs.
    bool m_withMainWidget;
};

/// Keeps what the run dialog asks for instead of running.
class RecordingWindow : public DIZMainWindow
{
public:
    // Stores the request and starts nothing, so a test can read which output, batch and pages the
    // dialog chose. The document is ignored.
    void runReport(VedadoOutput::OutputType outputType, DIZDocument *, const QStringList &runBatch,
                   const QString &pageRanges) override
    {
        type = outputType;
        batch = runBatch;
        pages = pageRanges;
    }

    // Starts with a value that the test does not expect, so reading Preview later proves that
    // runReport() was called.
    VedadoOutput::OutputType type = VedadoOutput::Null;
    QStringList batch;
    QString pages;
};

} // namespace

class TestItemDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        // The run's data file and the pipe of the refused drawings are named without a path, so
        // they are looked up in this folder.
        QDir::setCurrent(m_folder.path());
    }

    // QtTest calls this before each data row too. The dialogs store their geometry in the
    // settings, and shapeWritesItsControls() checks which keys appear, so each run has to start
    // with none.
    void init() { QSettings().clear(); }

    void cleanup()
    {
        // The window is null after a test that used one of its own, such as
        // runDialogBatchesEveryOpenReport().
        if (m_window)
            m_window->activeDocument()->setModified(false);
        m_window.reset();
    }

    void labelKeepsWhatItsControlsCannotShow_data()
    {
        QTest::addColumn<QString>("attributes");
        // 40 is Qt's AlignJustify (8) plus AlignTop (32).
        QTest::newRow("justified") << "alignment='40' wordbreak='1'";
        QTest::newRow("fractional spacing") << "letterSpacing='2.5' autoHeight='1'";
        // The fill character lies outside Latin-1, so it is lost if it passes through an eight-bit
        // character on the way.
        QTest::newRow("wide fill character") << "fillchar='&#x263A;' wordbreak='1'";
        QTest::newRow("rotation and colours") << "rotation='90' bgMode='fb' backcolor='#123456' wordbreak='1'";
        // The one row without wordbreak or autoHeight, so the one whose size OK may change. The
        // test recognises it by the word fontSize.
        QTest::newRow("resized to its text") << "fontSize='12'";
    }

    void labelKeepsWhatItsControlsCannotShow()
    {
        QFETCH(QString, attributes);
        openReport(band("reportheader", label("The total of every order in the year", 0, attributes)),
                   "<language>00,en</language>");
        VedadoLabelItem *item = firstLabel();
        // French is not in the report's language list, so the dialog must not lose a translation
        // that the list does not announce.
        item->translations().insert("fr", "Le total");
        // The report is saved before the dialog opens, so both sides of the comparison come from
        // the same writer. Comparing with the hand-written XML would show defaults that saving
        // adds.
        QVERIFY(m_window->save());
        const SavedElement before = savedElement(reportFile(), "label");

        ModalDriver driver;
        driver.then([](QWidget *dialog) {
            QVERIFY(qobject_cast<DIZLabelPropDialog *>(dialog));
            static_cast<QDialog *>(dialog)->accept();
        });
        // Returns after the queued callback has accepted the dialog. The empty queue checked next
        // proves that a dialog really came up.
        m_document->itemEdit(item);
        QCOMPARE(driver.pending(), 0);
        // OK marks the document as modified even though no value was changed.
        QVERIFY(m_document->isModified());
        QVERIFY(m_window->save());
        const SavedElement after = savedElement(reportFile(), "label");

        // Only a label without wrapping or automatic height is fitted to its text.
        const QStringList geometry = attributes.contains("fontSize") ? QStringList{"width", "height"} : QStringList();
        QCOMPARE(attributeText(after.attributes, geometry), attributeText(before.attributes, geometry));
        QCOMPARE(after.children, before.children);
        // The size is left out of the comparison above, so this checks that the label really was
        // fitted.
        if (!geometry.isEmpty())
            QVERIFY(after.attributes.value("width") != before.attributes.value("width"));
    }

    void labelWritesItsControls()
    {
        openReport(band("reportheader", label("Total", 0, "alignment='40' wordbreak='1'")),
                   "<language>00,en</language>");
        VedadoLabelItem *item = firstLabel();
        item->translations().insert("fr", "Le total");
        DIZLabelPropDialog dialog(item, m_document);
        QCOMPARE(dialog.parentWidget(), m_document);
        QCOMPARE(dialog.windowTitle(), "Label properties");
        // The three tabs are the default text, en from the language list and fr, which comes from
        // the item's own translations.
        QCOMPARE(dialog.tabLabel->count(), 3);
        QStringList titles;
        for (int index = 0; index < dialog.tabLabel->count(); ++index)
            titles.append(dialog.tabLabel->tabText(index));
        QCOMPARE(titles, (QStringList{"Label", "Label [en]", "Label [fr]"}));
        QVERIFY(dialog.tabGeneral->leDescription->isHidden());

        // Tab 1 is the English one, as the titles show. The French text is left alone and must
        // come through OK unchanged.
        auto *english = qobject_cast<DIZFieldExpWidget *>(dialog.tabLabel->widget(1));
        QVERIFY(english);
        english->editor->setPlainText("Sum");
        dialog.tabGeneral->comboBGMode->setCurrentIndex(1);
        dialog.tabGeneral->cbPinLeft->setChecked(true);
        dialog.tabSpecial->comboVAlign->setCurrentIndex(2);
        dialog.tabSpecial->fillChar->clear();
        dialog.tabSpecial->spSpacing->setValue(3);
        dialog.tabSpecial->comboCapitalization->setCurrentIndex(QFont::AllUppercase);
        dialog.btnCondFormat->setConditionalFormatCode("if (1) {}");
        // Pictures for looking at are saved when the environment variable names a folder. They
        // take no part in the checks.
        if (!qEnvironmentVariableIsEmpty("ITEMDIALOGS_PICTURES")) {
            dialog.show();
            dialog.grab().save(qEnvironmentVariable("ITEMDIALOGS_PICTURES") + "/label.png");
        }
        dialog.accept();

        QCOMPARE(item->translations().value("en"), "Sum");
        QCOMPARE(item->translations().value("fr"), "Le total");
        QCOMPARE(item->backgroundMode(), VedadoTextStyle::Filled);
        QVERIFY(item->pinToLeft());
        // The vertical part alone was set, so the justification that the label came with must be
        // kept beside the new AlignBottom.
        QCOMPARE(item->alignment(), Qt::AlignJustify | Qt::AlignBottom);
        // An emptied fill character field stands for a space, not for a null character.
        QCOMPARE(item->fillChar(), QChar(' '));
        QCOMPARE(item->font().letterSpacing(), 3.0);
        QCOMPARE(item->font().letterSpacingType(), QFont::AbsoluteSpacing);
        QCOMPARE(item->font().capitalization(), QFont::AllUppercase);
        QCOMPARE(item->code(), "if (1) {}");
    }

    void labelCancelChangesNothing()
    {
        openReport(band("reportheader", label("Total", 0, "wordbreak='1'")));
        VedadoLabelItem *item = firstLabel();
        DIZLabelPropDialog dialog(item, m_document);
        // The edits cover a text and a check box, which belong to different parts of the dialog;
        // reject() has to drop both and leave the document unmodified.
        qobject_cast<DIZFieldExpWidget *>(dialog.tabLabel->widget(0))->editor->setPlainText("Changed");
        dialog.tabGeneral->cbWordWrap->setChecked(false);
        dialog.reject();
        QCOMPARE(item->translations().value("00"), "Total");
        QVERIFY(item->wordWrap());
        QVERIFY(!m_document->isModified());
    }

    void fieldKeepsWhatItsControlsCannotShow_data()
    {
        QTest::addColumn<QString>("attributes");
        // The spin box shows an unset precision of -1 as 0, as fieldWritesItsControls() checks. OK
        // must not write that 0 back.
        QTest::newRow("unset precision") << "type='num' formatting='1' precision='-1' numwidth='3' format='e'";
        QTest::newRow("empty format") << "type='num' formatting='1' precision='2' format=''";
        QTest::newRow("image data") << "type='img' ftype='par'";
        QTest::newRow("justified, padded") << "type='txt' ftype='exp' alignment='40' numChars='4' letterSpacing='1.5'";
        QTest::newRow("date") << "type='date' dateFormat='dd.MM.yyyy' hideRepeated='1' arg='%1 kg'";
    }

    void fieldKeepsWhatItsControlsCannotShow()
    {
        QFETCH(QString, attributes);
        openReport(band("reportheader", element("field", box(0, 80) + "wordbreak='1' " + attributes, "rows.col0")),
                   "<language>00,en,de</language>");
        VedadoFieldItem *item = firstField();
        QVERIFY(item);
        QVERIFY(m_window->save());
        const SavedElement before = savedElement(reportFile(), "field");

        ModalDriver driver;
        driver.then([](QWidget *dialog) {
            QVERIFY(qobject_cast<DIZFieldPropDialog *>(dialog));
            static_cast<QDialog *>(dialog)->accept();
        });
        m_document->itemEdit(item);
        QCOMPARE(driver.pending(), 0);
        QVERIFY(m_window->save());
        const SavedElement after = savedElement(reportFile(), "field");
        QCOMPARE(attributeText(after.attributes), attributeText(before.attributes));
        // The report has the languages en and de, for which the field has no text. Their empty
        // tabs must not add text elements on OK.
        QCOMPARE(after.children, before.children);
    }

    void fieldWritesItsControls()
    {
        openReport(band("reportheader",
                        element("field", box(0, 80) + "type='num' formatting='1' precision='-1'", "rows.col0")),
                   "<language>00,en,de</language>");
        VedadoFieldItem *item = firstField();
        DIZFieldPropDialog dialog(item, m_document);
        QCOMPARE(dialog.windowTitle(), "Field settings. ID:" + item->id());
        QVERIFY(dialog.expressionTabs());
        QCOMPARE(dialog.expressionTabs()->count(), 3);
        QCOMPARE(dialog.expressionTabs()->tabText(2), "Field [de]");
        // The field has a precision of -1, which the spin box shows as 0.
        QCOMPARE(dialog.spinDecimals->value(), 0);
        QCOMPARE(dialog.comboDataType->count(), 6);
        QCOMPARE(dialog.comboDataType->itemText(5), "Boolean");

        // The completer follows the type the user picks in the combo.
        QPointer<QCompleter> first = dialog.completer();
        QVERIFY(first);
        // findData() gives -1 if the combo carries no such item data. The enum value then serves
        // as the row.
        const int parameterIndex = dialog.comboSourceType->findData(int(VedadoItem::Parameter));
        dialog.comboSourceType->setCurrentIndex(parameterIndex >= 0 ? parameterIndex : int(VedadoItem::Parameter));
        // setCurrentIndex() does not emit activated(), which Qt reserves for a choice by the user.
        // The dialog is expected to react to that choice, so the signal is sent by hand.
        emit dialog.comboSourceType->activated(dialog.comboSourceType->currentIndex());
        QVERIFY(!first);
        QVERIFY(dialog.completer());

        qobject_cast<DIZFieldExpWidget *>(dialog.expressionTabs()->widget(1))->editor->setPlainText("rows.col1");
        // The enum value is used as the row, so the order of the combo has to match the enum.
        dialog.comboDataType->setCurrentIndex(VedadoData::Boolean);
        dialog.spinDecimals->setValue(0);
        // The box stood at 0 already, and setting an equal value emits no signal. The step to 3 is
        // the real edit, and it must replace the unset precision.
        dialog.spinDecimals->setValue(3);
        dialog.formatChar->clear();
        dialog.tabSpecial->fillChar->clear();
        dialog.tabSpecial->spCharLength->setValue(7);
        dialog.tabGeneral->leDescription->setText("Amount");
        dialog.tabGeneral->cbUseDsAppRoles->setChecked(true);
        dialog.dateFormat->setText("yyyy");
        if (!qEnvironmentVariableIsEmpty("ITEMDIALOGS_PICTURES")) {
            dialog.show();
            dialog.grab().save(qEnvironmentVariable("ITEMDIALOGS_PICTURES") + "/field.png");
        }
        dialog.accept();

        QCOMPARE(item->translations().value("en"), "rows.col1");
        // Compared with the combo's value and not with a constant, because the row for the
        // parameter was worked out above.
        QCOMPARE(item->sourceType(), dialog.comboSourceType->value());
        QCOMPARE(item->dataType(), VedadoData::Boolean);
        QCOMPARE(item->precision(), 3);
        // An emptied format field falls back to 'f', and an emptied fill character to a space.
        QCOMPARE(item->format(), 'f');
        QCOMPARE(item->fillChar(), QChar(' '));
        QCOMPARE(item->numCharacters(), 7);
        QCOMPARE(item->description(), "Amount");
        QVERIFY(item->useDataSourceAppearanceRoles());
        QCOMPARE(item->dateFormat(), "yyyy");
        QVERIFY(m_document->isModified());
    }

    void fieldWithHostWidgets_data()
    {
        QTest::addColumn<bool>("withMainWidget");
        QTest::newRow("main widget") << true;
        QTest::newRow("option tab only") << false;
    }

    void fieldWithHostWidgets()
    {
        QFETCH(bool, withMainWidget);
        openReport(band("reportheader", element("field", box(0, 80), "rows.col0")));
        HostWidgets factory(withMainWidget);
        // The window keeps using the factory for the dialogs it opens, so the local object must
        // stay alive until it is taken back below.
        m_window->setFieldItemDialogWidgetFactory(&factory);
        VedadoFieldItem *item = firstField();
        // The key equals the object name of the host's line edit, which is how the value finds its
        // way into the tab.
        item->parametersRef().insert("hostTab", "kept");

        // Seen inside the dialog, judged once it is closed.
        bool hasTabs = false, hasMain = false;
        QString lastTabTitle, shown;
        ModalDriver driver;
        driver.then([&](QWidget *widget) {
            auto *dialog = qobject_cast<DIZFieldPropDialog *>(widget);
            // An unexpected dialog is rejected, so that itemEdit() returns and the checks after it
            // report the failure.
            if (!dialog) {
                static_cast<QDialog *>(widget)->reject();
                return;
            }
            hasTabs = dialog->expressionTabs();
            hasMain = dialog->findChild<QLineEdit *>("hostMain");
            lastTabTitle = dialog->tabWidgetOptions->tabText(dialog->tabWidgetOptions->count() - 1);
            if (auto *tab = dialog->findChild<QLineEdit *>("hostTab")) {
                shown = tab->text();
                tab->setText("changed");
            }
            // The dialog has expression tabs only without a host's main widget, so the text is
            // edited only in that case.
            if (hasTabs)
                qobject_cast<DIZFieldExpWidget *>(dialog->expressionTabs()->widget(0))->editor->setPlainText("x");
            dialog->accept();
        });
        m_document->itemEdit(item);
        // Taken back before the checks: a failing check returns from the test at once, and the
        // window would then still refer to a factory that is gone.
        m_window->setFieldItemDialogWidgetFactory(nullptr);
        QCOMPARE(driver.pending(), 0);
        // The host's main widget takes the place of the expression tabs, so exactly one of the two
        // is there in each data row.
        QCOMPARE(hasTabs, !withMainWidget);
        QCOMPARE(hasMain, withMainWidget);
        QCOMPARE(lastTabTitle, "Host options");
        QCOMPARE(shown, "kept");
        QCOMPARE(item->parameters().value("hostTab").toString(), "changed");
        // With a main widget nobody edited the expression, so it must still be rows.col0; without
        // one it is the x typed in the callback.
        QCOMPARE(item->translations().value("00"), withMainWidget ? "rows.col0" : "x");
    }

    void shapeRoundTrip_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("attributes");
        QTest::newRow("wide radii") << "rectangle"
                                    << "roundX='150' roundY='7' autoHeight='1' fitTo='zone'";
        QTest::newRow("ellipse") << "ellipse"
                                 << "autoHeight='1' fitTo='pfooter' dynFillColor='\"red\"'";
        // The line has a fit target but no automatic height. The target is not in use then, yet it
        // must not be dropped.
        QTest::newRow("line, target kept") << "line"
                                           << "fitTo='zone'";
    }

    void shapeRoundTrip()
    {
        QFETCH(QString, tag);
        QFETCH(QString, attributes);
        openReport(band("reportheader", element(tag, box(0) + attributes)));
        QVERIFY(m_window->save());
        const SavedElement before = savedElement(reportFile(), tag);
        ModalDriver driver;
        bool roundShown = false;
        // isVisibleTo() tells whether the group would show together with the dialog, whatever the
        // state of the dialog itself. Another dialog class leaves roundShown false, which fails
        // the rectangle's row.
        driver.then([&](QWidget *dialog) {
            if (auto *shape = qobject_cast<DIZShapePropDialog *>(dialog))
                roundShown = shape->gbRound->isVisibleTo(shape);
            static_cast<QDialog *>(dialog)->accept();
        });
        m_document->itemEdit(firstItem());
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(roundShown, tag == "rectangle");
        QVERIFY(m_window->save());
        const SavedElement after = savedElement(reportFile(), tag);
        QCOMPARE(attributeText(after.attributes), attributeText(before.attributes));
    }

    void shapeWritesItsControls()
    {
        openReport(band("reportheader", element("rectangle", box(0) + "autoHeight='1'")
                                            + element("ellipse", box(30) + "fitTo='zone'")));
        // firstItem() takes the leftmost item, which is the rectangle at 0 and not the ellipse at
        // 30.
        auto *rectangle = dynamic_cast<VedadoRectItem *>(firstItem());
        QVERIFY(rectangle);
        {
            DIZShapePropDialog dialog(rectangle, m_document);
            // Automatic height without a fitTo attribute stands for fitting to the section.
            QVERIFY(dialog.optExpandToSection->isChecked());
            QVERIFY(dialog.optExpandToZone->isEnabled());
            dialog.spRoundX->setValue(12);
            dialog.cbPinToRight->setChecked(true);
            dialog.accept();
        }
        // Rectangles keep their own window geometry.
        QVERIFY(QSettings().contains("geometry/RectPropDia"));
        // The dialog class is shared by the shapes, so this makes sure that the rectangle did not
        // also write the key of the general shape dialog.
        QVERIFY(!QSettings().contains("geometry/ShapePropDia"));
        QCOMPARE(rectangle->roundX(), 12);
        QCOMPARE(rectangle->fitTarget(), VedadoItem::FitSection);
        QVERIFY(rectangle->pinToRight());
        QVERIFY(m_document->isModified());

        VedadoItem *ellipse = nullptr;
        // The ellipse is searched by its type, because firstItem() would return the rectangle
        // again.
        for (QGraphicsItem *item : m_document->reportDef()->reportHeader()->items())
            if (auto shape = dynamic_cast<VedadoItem *>(item); shape && shape->objectType() == VedadoItem::Ellipse)
                ellipse = shape;
        DIZShapePropDialog dialog(ellipse, m_document);
        QVERIFY(!dialog.gbRound->isVisibleTo(&dialog));
        QTest::mouseClick(dialog.cbAutoHeight, Qt::LeftButton);
        // The stored target is shown as checked all along. The first click on automatic height
        // enables the choice and the second disables it again.
        QVERIFY(dialog.optExpandToZone->isChecked() && dialog.optExpandToZone->isEnabled());
        QTest::mouseClick(dialog.cbAutoHeight, Qt::LeftButton);
        QVERIFY(!dialog.optExpandToZone->isEnabled());
        if (!qEnvironmentVariableIsEmpty("ITEMDIALOGS_PICTURES")) {
            dialog.show();
            dialog.grab().save(qEnvironmentVariable("ITEMDIALOGS_PICTURES") + "/shape.png");
        }
        dialog.reject();
        // The clicks on automatic height were not accepted, so the target from the file and the
        // missing automatic height both stay.
        QCOMPARE(ellipse->fitTarget(), VedadoItem::FitZone);
        QVERIFY(!ellipse->isAutoHeight());
    }

    void shapeIsRepaintedAfterOk()
    {
        openReport(band("reportheader", element("rectangle", box(10, 40))));
        auto *rectangle = dynamic_cast<VedadoRectItem *>(firstItem());
        QVERIFY(rectangle);
        m_window->resize(1400, 900);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // The section's view must lie on the screen.
        for (QWidget *widget = m_document; widget; widget = widget->parentWidget())
            if (auto *subWindow = qobject_cast<QMdiSubWindow *>(widget))
                subWindow->showMaximized();
        QGraphicsView *view = nullptr;
        // The view is found through its scene: the right design section is the one whose scene
        // holds the rectangle.
        for (DIZDesignSection *section : m_document->designSections())
            if (section->sectionScene() == rectangle->scene())
                view = section->designArea();
        QVERIFY(view && view->isVisible());
        // The region stays empty until the window has been laid out and the viewport lies on
        // visible ground. Paint events would not arrive before that.
        QTRY_VERIFY(!view->viewport()->visibleRegion().isEmpty());
        QCoreApplication::processEvents();

        // Counts the paints of the view that reach the rectangle.
        struct PaintWatch : QObject
        {
            // The rectangle's area in viewport coordinates, the same as those of the paint region
            // it is compared with.
            QRect area;
            int paints = 0;
            bool eventFilter(QObject *, QEvent *event) override
            {
                if (event->type() == QEvent::Paint && static_cast<QPaintEvent *>(event)->region().intersects(area))
                    ++paints;
                // The event goes on to the view, which paints as usual.
                return false;
            }
        } watch;
        // mapFromScene() gives a polygon, since a view may be rotated; its bounding rectangle is
        // enough to test for an overlap.
        watch.area = view->mapFromScene(rectangle->sceneBoundingRect()).boundingRect();
        QVERIFY(view->viewport()->rect().intersects(watch.area));
        // A graphics view is a scroll area and receives its paint events on the viewport, so the
        // filter is installed there.
        view->viewport()->installEventFilter(&watch);
        // A real X server exposes the new window a little later; only paints after the dialog count.
        for (int round = 0; round < 20; ++round) {
            watch.paints = 0;
            QTest::qWait(100);
            // The first 100 ms without a paint end the wait. After 20 rounds, about two seconds,
            // the loop gives up and the comparison below fails.
            if (watch.paints == 0)
                break;
        }
        QCOMPARE(watch.paints, 0);

        DIZShapePropDialog dialog(rectangle, m_document);
        dialog.spRoundX->setValue(40);
        dialog.spRoundY->setValue(40);
        dialog.accept();
        // A requested repaint is carried out by the event loop, so the check waits for it.
        QTRY_VERIFY(watch.paints > 0);
        QCOMPARE(rectangle->roundX(), 40);
    }

    void imageChosenFromFilesIsStored_data()
    {
        QTest::addColumn<int>("format");
        QTest::newRow("png") << int(VedadoImageItem::Native);
        QTest::newRow("svg") << int(VedadoImageItem::Svg);
    }

    void imageChosenFromFilesIsStored()
    {
        QFETCH(int, format);
        const bool svg = format == VedadoImageItem::Svg;
        const QString picture = m_folder.filePath(svg ? "mark.svg" : "mark.png");
        if (svg) {
            QFile file(picture);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10'>"
                       "<rect width='20' height='10' fill='#ff0000'/></svg>");
        } else {
            QImage image(40, 20, QImage::Format_RGB32);
            image.fill(Qt::blue);
            QVERIFY(image.save(picture));
        }
        openReport(band("reportheader", element("image", box(0) + QString("format='%1'").arg(svg ? "svg" : "bin"))));
        auto *item = dynamic_cast<VedadoImageItem *>(firstItem());
        QVERIFY(item);
        // With a static source the report itself holds the picture, which the second half of the
        // test relies on.
        item->setSourceType(VedadoItem::Static);

        {
            ModalDriver driver;
            // The answer is queued before the click, because the file dialog opens inside
            // mouseClick() and that call returns after it has closed.
            driver.thenFile(picture);
            DIZImagePropDialog dialog(item, m_document);
            // The row of the combo equals the enum value of the format.
            QCOMPARE(dialog.comboFormat->currentIndex(), format);
            QTest::mouseClick(dialog.isPanel->buttonSelect(), Qt::LeftButton);
            QCOMPARE(driver.pending(), 0);
            QCOMPARE(dialog.isPanel->sourceText(), picture);
            if (!qEnvironmentVariableIsEmpty("ITEMDIALOGS_PICTURES")) {
                dialog.show();
                dialog.grab().save(qEnvironmentVariable("ITEMDIALOGS_PICTURES") + "/image.png");
            }
            dialog.accept();
        }
        // The PNG keeps its own 40 x 20 pixels. The drawing is 20 x 10 but gives a rendered image
        // of 160 x 160.
        QCOMPARE(item->image().size(), svg ? QSize(160, 160) : QSize(40, 20));
        if (svg)
            QVERIFY(item->svgData().contains("#ff0000"));
        QVERIFY(m_window->save());
        // The window is closed and the picture file removed, so that what the reopened report
        // shows can come from the report alone.
        m_window.reset();
        QVERIFY(QFile::remove(picture));

        // openReport() would write a new report over the saved one, so the window is set up by
        // hand and m_document is pointed to the new document.
        m_window = std::make_unique<DIZMainWindow>();
        m_window->open(reportFile());
        m_document = m_window->activeDocument();
        auto *reopened = dynamic_cast<VedadoImageItem *>(firstItem());
        QVERIFY(reopened);
        QVERIFY(!reopened->image().isNull() || !reopened->svgData().isEmpty());
        if (!svg)
            QCOMPARE(reopened->image().toImage().pixelColor(5, 5), QColor(Qt::blue));

        // The report prints the picture that it holds, without the file.
        Vedado run;
        run.setReportFile(reportFile());
        const QString pdf = m_folder.filePath("image.pdf");
        run.runReportToPdf(pdf);
        QVERIFY2(!run.hasError(), qPrintable(run.lastErrorMsg()));
        const QImage page = PdfFile(pdf).picture(1, 72);
        int inked = 0;
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) {
                // The PDF may store the picture lossily.
                const QColor pixel = page.pixelColor(x, y);
                const int ink = svg ? pixel.red() : pixel.blue();
                // Counts pixels with one strong channel and two weak ones: pure red (255, 0, 0)
                // counts for the drawing and pure blue (0, 0, 255) for the PNG. White paper does
                // not count, as its green is 255.
                inked += ink > 200 && pixel.green() < 60 && (svg ? pixel.blue() : pixel.red()) < 60;
            }
        }
        // More than 20 matching pixels are asked for, so that a few stray ones do not pass for the
        // picture.
        QVERIFY2(inked > 20, qPrintable(QString::number(inked)));
    }

    void imageFailuresKeepThePicture()
    {
        openReport(band("reportheader", element("image", box(0))));
        auto *item = dynamic_cast<VedadoImageItem *>(firstItem());
        QImage red(8, 8, QImage::Format_RGB32);
        red.fill(Qt::red);
        // A red square of 8 x 8 pixels: its size and colour tell later whether the item still has
        // this picture or another one.
        item->setImage(QPixmap::fromImage(red));
        item->setSourceType(VedadoItem::File);
        HttpServer server;
        const QString notAnImage = server.serve("/text", "no picture here");

        DIZImagePropDialog dialog(item, m_document);
        dialog.isPanel->setSourceText(m_folder.filePath("missing.png"));
        // The preview of a file that does not exist must leave the old picture in place.
        QTest::mouseClick(dialog.isPanel->buttonPreview(), Qt::LeftButton);
        QCOMPARE(dialog.previewImage().size(), QSize(8, 8));

        dialog.isPanel->setSourceType(VedadoItem::Url);
        dialog.isPanel->setSourceText(notAnImage);
        // The spy is made before the click, so a download that finishes quickly is not missed.
        QSignalSpy finished(dialog.httpClient(), &VedadoHttpClient::finished);
        // The source panel offers no preview for a URL; the dialog's download still has to be sound.
        dialog.isPanel->buttonPreview()->setEnabled(true);
        QTest::mouseClick(dialog.isPanel->buttonPreview(), Qt::LeftButton);
        // wait() runs the event loop, which both the download and the local server may need, and
        // gives false on a timeout.
        QVERIFY(finished.wait());
        QCOMPARE(dialog.previewImage().size(), QSize(8, 8));
        dialog.rbExpandAspect->setChecked(true);
        dialog.accept();
        // OK after two failed previews must write the picture the item already had and not an
        // empty one.
        QCOMPARE(item->image().toImage().pixelColor(1, 1), QColor(Qt::red));
        // Expanding the picture switches automatic height on; imageFromTheDataKeepsNoPicture()
        // checks that keeping the aspect ratio leaves it off.
        QVERIFY(item->isAutoHeight());
    }

    void imageTooLargeSaysWhyAndStaysInTheReport()
    {
        // These are 400 million pixels, which would take 1.6 GB at four bytes each.
        const QString base64 = pngOfZeros({20000, 20000}).toBase64();
        const QString problem = "The picture of 20000 x 20000 pixels is too large to show.";
        openReport(band("reportheader", element("image", box(0), base64)));
        auto *item = dynamic_cast<VedadoImageItem *>(firstItem());
        // The item has no image to draw, so the dialog has to give the reason in the place of the
        // preview.
        QVERIFY(item->image().isNull());
        {
            DIZImagePropDialog dialog(item, m_document);
            QCOMPARE(dialog.lblPreview->text(), problem);
            if (!qEnvironmentVariableIsEmpty("ITEMDIALOGS_PICTURES")) {
                QImage drawn(item->boundingRect().size().toSize() + QSize(2, 2), QImage::Format_RGB32);
                drawn.fill(Qt::white);
                QPainter painter(&drawn);
                item->paint(&painter, nullptr, nullptr);
                painter.end();
                drawn.save(qEnvironmentVariable("ITEMDIALOGS_PICTURES") + "/image-too-large-item.png");
                dialog.show();
                dialog.grab().save(qEnvironmentVariable("ITEMDIALOGS_PICTURES") + "/image-too-large.png");
            }
            dialog.accept();
        }

        // A file chosen for the preview that is too large leaves the picture as it was.
        const QString large = m_folder.filePath("large.png");
        QFile file(large);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(pngOfZeros({30000, 10000}));
        file.close();
        // Gives the item a picture that can be shown, so that the next dialog has something to
        // keep.
        item->setImage(QPixmap::fromImage(filled({8, 8}, Qt::red)));
        {
            DIZImagePropDialog dialog(item, m_document);
            dialog.isPanel->setSourceType(VedadoItem::File);
            dialog.isPanel->setSourceText(large);
            QTest::mouseClick(dialog.isPanel->buttonPreview(), Qt::LeftButton);
            // The text names the size of the refused file, while the preview stays at the 8 x 8
            // picture of the item.
            QCOMPARE(dialog.lblPreview->text(), "The picture of 30000 x 10000 pixels is too large to show.");
            QCOMPARE(dialog.previewImage().size(), QSize(8, 8));
            dialog.reject();
        }

        // Saved again, the definition holds the picture it could not show.
        openReport(band("reportheader", element("image", box(0), base64)));
        QVERIFY(m_window->save());
        QFile saved(reportFile());
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // Looks for the whole text as it was read, so a picture that was decoded and encoded
        // again, or dropped, would fail.
        QVERIFY(saved.readAll().contains(base64.toLatin1()));
    }

    /// Qt's reader would read the pictures that the drawing names by their names again, after the check: the preview
    /// shows the picture that was checked, not what was put in its place.
    void previewDrawsThePicturesChecked()
    {
        QImage red(20, 10, QImage::Format_RGB32);
        red.fill(Qt::red);
        QImage blue = red;
        blue.fill(Qt::blue);
        const QString picture = writeFile(m_folder.filePath("checked.png"), pngOf(red));
        const QString svg = "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
                            "width='20' height='10'><image width='20' height='10' xlink:href='"
                            + picture + "'/></svg>";
        // The drawing is stored as text inside the report's XML. Without the escaping its tags
        // would become elements of the report.
        openReport(band("reportheader", element("image", box(0) + "format='svg'", svg.toHtmlEscaped())));
        auto *item = dynamic_cast<VedadoImageItem *>(firstItem());
        QVERIFY(item && item->pictureProblem().isEmpty());

        // Made after the item has read its drawing, so that it concerns what the dialog reads from
        // here on.
        const SwappedFile swapped(picture, pngOf(blue), 2);
        DIZImagePropDialog dialog(item, m_document);
        // The picture fills the whole drawing of 20 x 10, so the pixel at 2, 2 has its colour: red
        // from the checked file, or blue from the one meant to take its place.
        QCOMPARE(dialog.previewImage().toImage().pixelColor(2, 2), QColor(Qt::red));
        QVERIFY(!swapped.swapped());
        if (!qEnvironmentVariableIsEmpty("ITEMDIALOGS_PICTURES")) {
            dialog.show();
            dialog.grab().save(qEnvironmentVariable("ITEMDIALOGS_PICTURES") + "/drawing-checked.png");
        }
    }

    void refusedDrawingSaysWhyAndIsNotRendered_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("problem");
        // A device has no end, so reading it as a picture would not finish.
        QTest::newRow("device") << "/dev/zero"
                                << "The drawing names /dev/zero, which is not a file.";
        // The message repeats the name as the drawing writes it, without the folder in which it
        // was found.
        QTest::newRow("pipe") << "pipe"
                              << "The drawing names pipe, which is not a file.";
    }

    /// Qt reads the pictures that a drawing names while it loads it, so a picture in a pipe would hang the designer.
    void refusedDrawingSaysWhyAndIsNotRendered()
    {
        QFETCH(QString, picture);
        QFETCH(QString, problem);
        // The folder is shared by all tests and data rows, so the pipe may already be there.
        if (!QFileInfo::exists("pipe"))
            makePipe(m_folder.filePath("pipe"));
        // The red rectangle covers the whole drawing and needs no other file. If the drawing were
        // rendered in spite of the refusal, the preview would be red.
        const QString svg = "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
                            "width='20' height='10'><rect width='20' height='10' fill='#ff0000'/>"
                            "<image width='4' height='2' xlink:href='"
                            + picture + "'/></svg>";
        // Looks at a pixel that the red rectangle covers and the 4 x 2 picture, which ends at row
        // 2, does not.
        const auto rendered = [](const QPixmap &preview) {
            return preview.toImage().pixelColor(2, 2) == QColor(Qt::red);
        };

        // The item's own drawing: the preview says why, as the item does, and OK keeps the drawing.
        openReport(band("reportheader", element("image", box(0) + "format='svg'", svg.toHtmlEscaped())));
        auto *item = dynamic_cast<VedadoImageItem *>(firstItem());
        QVERIFY(item);
        QCOMPARE(item->pictureProblem(), problem);
        {
            DIZImagePropDialog dialog(item, m_document);
            QCOMPARE(dialog.lblPreview->text(), problem);
            QVERIFY(!rendered(dialog.previewImage()));
            if (!qEnvironmentVariableIsEmpty("ITEMDIALOGS_PICTURES")) {
                dialog.show();
                dialog.grab().save(qEnvironmentVariable("ITEMDIALOGS_PICTURES") + "/drawing-refused.png");
            }
            // OK with a refused drawing must keep it: the item still names the problem, and the
            // saved file holds the drawing in its escaped form.
            dialog.accept();
        }
        QCOMPARE(item->pictureProblem(), problem);
        QVERIFY(m_window->save());
        QVERIFY(readFile(reportFile()).contains(svg.toHtmlEscaped().toUtf8()));

        // A drawing read from a file for the preview, in an item that had a drawing that is drawn.
        const QString file = writeFile(m_folder.filePath("refused.svg"), svg.toUtf8());
        // The item starts with a drawing that names no other file, so an empty problem text at
        // first and the message afterwards show that the chosen file was examined.
        item->setSvgData("<svg xmlns='http://www.w3.org/2000/svg' width='4' height='2'/>");
        QVERIFY(item->pictureProblem().isEmpty());
        {
            ModalDriver driver;
            driver.thenFile(file);
            DIZImagePropDialog dialog(item, m_document);
            QVERIFY(dialog.lblPreview->text().isEmpty());
            // Opens the file dialog, which the driver answers with the refused drawing.
            QTest::mouseClick(dialog.isPanel->buttonSelect(), Qt::LeftButton);
            QCOMPARE(driver.pending(), 0);
            QCOMPARE(dialog.lblPreview->text(), problem);
            QVERIFY(!rendered(dialog.previewImage()));
            dialog.accept();
        }
        // Choosing the file and pressing OK stores the drawing although it is not shown, and the
        // item gives the same reason as the preview did.
        QCOMPARE(item->pictureProblem(), problem);
        QVERIFY(m_window->save());
        QVERIFY(readFile(reportFile()).contains(svg.toHtmlEscaped().toUtf8()));
    }

    void imageFromTheDataKeepsNoPicture()
    {
        openReport(band("reportheader", element("image", box(0) + "aspectRatio='expand'")));
        auto *item = dynamic_cast<VedadoImageItem *>(firstItem());
        QImage red(8, 8, QImage::Format_RGB32);
        red.fill(Qt::red);
        // Gives the item a picture of its own, which must survive the rejected dialog and go away
        // with the accepted one.
        item->setImage(QPixmap::fromImage(red));
        {
            DIZImagePropDialog dialog(item, m_document);
            dialog.isPanel->setSourceType(VedadoItem::Static);
            dialog.rbIgnoreAspect->setChecked(true);
            dialog.reject();
        }
        QVERIFY(!item->image().isNull());
        // The value 'expand' in the file is Qt's mode of expanding while keeping the aspect ratio.
        // Neither it nor the picture may change through a rejected dialog.
        QCOMPARE(item->aspectRatioMode(), Qt::KeepAspectRatioByExpanding);

        DIZImagePropDialog dialog(item, m_document);
        dialog.isPanel->setSourceType(VedadoItem::DataSource);
        dialog.rbKeepAspect->setChecked(true);
        dialog.accept();
        // With a data source the picture comes with the data when the report runs, so the one held
        // by the item is dropped.
        QVERIFY(item->image().isNull());
        QCOMPARE(item->sourceType(), VedadoItem::DataSource);
        QVERIFY(!item->isAutoHeight());
    }

    void barcodeKeepsWhatItsControlsCannotShow_data()
    {
        QTest::addColumn<QString>("attributes");
        // A type number that the combo does not list must not be replaced by the row that happens
        // to be selected.
        QTest::newRow("unlisted symbology") << "barcodeType='9999'";
        // The version box ends at 99, as barcodeAppliesQrCode() checks, so it cannot hold 120. OK
        // must not write the value it was cut down to.
        QTest::newRow("beyond the ranges") << "barcodeType='58' heightRatio='150' borderWidth='20' vers='120'";
        QTest::newRow("colours and text") << "barcodeType='20' foreColor='#102030' showText='false' rotation='90'";
    }

    void barcodeKeepsWhatItsControlsCannotShow()
    {
        QFETCH(QString, attributes);
        openReport(band("reportheader", element("barcode", box(0, 40) + attributes)));
        QVERIFY(m_window->save());
        const SavedElement before = savedElement(reportFile(), "barcode");
        ModalDriver driver;
        driver.then([](QWidget *dialog) {
            QVERIFY(qobject_cast<DIZBarcodePropDialog *>(dialog));
            static_cast<QDialog *>(dialog)->accept();
        });
        m_document->itemEdit(firstItem());
        QCOMPARE(driver.pending(), 0);
        QVERIFY(m_window->save());
        const SavedElement after = savedElement(reportFile(), "barcode");
        // All attributes are compared without exception, so a value that a control cut down or
        // replaced shows up here.
        QCOMPARE(attributeText(after.attributes), attributeText(before.attributes));
        QCOMPARE(after.children, before.children);
    }

    void barcodeAppliesQrCode()
    {
        openReport(
            band("reportheader", element("barcode", "posX='0' posY='0' width='40' height='40' barcodeType='20'")));
        auto *item = dynamic_cast<VedadoBarcodeItem *>(firstItem());
        QVERIFY(item);
        DIZBarcodePropDialog dialog(item, m_document);
        QStandardItemModel *types = dialog.barcodeTypes();
        QStringList names;
        for (int row = 0; row < types->rowCount(); ++row)
            names.append(types->index(row, 0).data().toString());
        // A sorted copy is compared with the names as listed, which checks that the user finds the
        // symbologies in alphabetical order.
        QStringList sorted = names;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(names, sorted);
        // The combo's row is not the type number. The number is kept in the second column of the
        // model under its own role.
        QCOMPARE(types->index(dialog.comboBarcodeType->currentIndex(), 1).data(DIZBarcodePropDialog::SymbologyRole),
                 QVariant(20u));
        // A spin box shows its special text in place of the number while it stands at its minimum.
        QCOMPARE(dialog.sbVers->specialValueText(), "Auto");
        QCOMPARE(dialog.sbVers->maximum(), 99);

        dialog.comboBarcodeType->setCurrentIndex(dialog.comboBarcodeType->findText("QR CODE"));
        dialog.comboSourceType->setValue(VedadoItem::Static);
        // A static code needs no column, so choosing that source must disable the column's field.
        QVERIFY(!dialog.wColumn->isEnabled());
        dialog.staticCode->setText("https://example.org/42");
        // Apply writes to the item while the dialog stays open.
        QTest::mouseClick(dialog.buttonBox->button(QDialogButtonBox::Apply), Qt::LeftButton);
        QCOMPARE(item->barcodeData()->barcodeType, 58u);
        QVERIFY(m_document->isModified());
        if (!qEnvironmentVariableIsEmpty("ITEMDIALOGS_PICTURES")) {
            dialog.show();
            dialog.grab().save(qEnvironmentVariable("ITEMDIALOGS_PICTURES") + "/barcode.png");
        }
        dialog.spnWhitespace->setValue(5);
        // Reject drops what came after Apply, the whitespace of 5, but does not take back the
        // symbology that Apply has written.
        dialog.reject();
        QCOMPARE(item->barcodeData()->barcodeType, 58u);
        QCOMPARE(item->barcodeData()->whiteSpace, 0);

        const QString picture = m_folder.filePath("symbol.png");
        QVERIFY(item->toImage(QSize(300, 300)).save(picture));
        // An external decoder reads the symbol back. With --raw it prints the content alone, and
        // trimming removes the line end.
        QCOMPARE(toolOutput("zbarimg", {"--quiet", "--raw", "--nodbus", picture}).trimmed(),
                 QByteArray("https://example.org/42"));

        // The saved report prints the applied symbol.
        QVERIFY(m_window->save());
        // The report is run from the saved file by an engine object of its own, so the symbol that
        // gets printed must have been saved and not just held by the designer.
        Vedado run;
        run.setReportFile(reportFile());
        const QString pdf = m_folder.filePath("symbol.pdf");
        run.runReportToPdf(pdf);
        QVERIFY2(!run.hasError(), qPrintable(run.lastErrorMsg()));
        const QString page = m_folder.filePath("printed.png");
        QVERIFY(PdfFile(pdf).picture(1, 300).save(page));
        QCOMPARE(toolOutput("zbarimg", {"--quiet", "--raw", "--nodbus", page}).trimmed(),
                 QByteArray("https://example.org/42"));
    }

    // Checks that the dialog compares with what the item holds now and not with what it held when
    // the dialog opened.
    void barcodeTakesBackWhatApplyWrote()
    {
        openReport(band("reportheader", element("barcode", box(0, 40) + "barcodeType='9999' vers='5'")));
        auto *item = dynamic_cast<VedadoBarcodeItem *>(firstItem());
        QVERIFY(item);
        DIZBarcodePropDialog dialog(item, m_document);
        const int firstRow = dialog.comboBarcodeType->currentIndex();
        // Reads the type behind the row that the combo opened on, so the test does not depend on
        // how the dialog shows the unlisted 9999.
        const unsigned firstType =
            dialog.barcodeTypes()->index(firstRow, 1).data(DIZBarcodePropDialog::SymbologyRole).toUInt();
        dialog.comboBarcodeType->setCurrentIndex(dialog.comboBarcodeType->findText("QR CODE"));
        dialog.sbVers->setValue(7);
        QTest::mouseClick(dialog.buttonBox->button(QDialogButtonBox::Apply), Qt::LeftButton);
        QCOMPARE(item->barcodeData()->barcodeType, 58u);
        QCOMPARE(item->barcodeData()->vers, 7);

        // Both controls go back to where they stood at the start. A dialog that compared them with
        // its first values would see no change and leave the applied 58 and 7 in the item.
        dialog.comboBarcodeType->setCurrentIndex(firstRow);
        dialog.sbVers->setValue(5);
        dialog.accept();
        QCOMPARE(item->barcodeData()->barcodeType, firstType);
        QCOMPARE(item->barcodeData()->vers, 5);
    }

    void graphAndViewRoundTrip_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("dialogClass");
        // The definition holds markup and a non-breaking space, which a plain-text editor gives back as a space.
        QTest::newRow("static graph") << element("graph", box(0) + "classID='bars' printWhen='$P{x} == 1'",
                                                 "&lt;chart kind=\"bar\"&gt;a&#160;b\nc&lt;/chart&gt;")
                                      << "DIZGraphPropDialog";
        QTest::newRow("graph from a column")
            << element("graph", box(0) + "classID='pie' resource='datasource'", "amount") << "DIZGraphPropDialog";
        // A parameter is no source that the combo offers, and it stays.
        QTest::newRow("graph from a parameter")
            << element("graph", box(0) + "classID='pie' resource='param' zoneID='3'", "") << "DIZGraphPropDialog";
        QTest::newRow("graphics view") << element("graphicsview", box(0) + "classID='scene1' printWhen='1'", "")
                                       << "DIZGraphicsViewDialog";
    }

    void graphAndViewRoundTrip()
    {
        QFETCH(QString, element);
        QFETCH(QString, dialogClass);
        openReport(band("reportheader", element));
        // Cuts the tag from the XML: the first word of "<graph posX=..." is "<graph", and without
        // its first character that is "graph".
        const QString tag = element.section(' ', 0, 0).mid(1);
        QVERIFY(m_window->save());
        const SavedElement before = savedElement(reportFile(), tag);
        // Two empty results would compare as equal, so the element has to be found before the
        // comparison means anything.
        QVERIFY(!before.attributes.isEmpty());
        // Read separately, because SavedElement has the texts of child elements and not the
        // element's own text.
        const QString beforeText = elementText(tag);

        ModalDriver driver;
        // Noted in the callback and compared after itemEdit(), when the dialog may no longer
        // exist.
        QWidget *parent = nullptr;
        driver.then([&](QWidget *dialog) {
            QCOMPARE(dialog->metaObject()->className(), dialogClass);
            parent = dialog->parentWidget();
            static_cast<QDialog *>(dialog)->accept();
        });
        m_document->itemEdit(firstItem());
        QCOMPARE(driver.pending(), 0);
        // The parent must be the document that holds the item, as for the label's dialog in
        // labelWritesItsControls().
        QCOMPARE(parent, m_document);
        QVERIFY(m_document->isModified());
        QVERIFY(m_window->save());
        QCOMPARE(attributeText(savedElement(reportFile(), tag).attributes), attributeText(before.attributes));
        QCOMPARE(elementText(tag), beforeText);
    }

    void graphWritesItsControls()
    {
        openReport(band("reportheader", element("graph", box(0) + "classID='bars'", "&lt;chart/&gt;")));
        auto *item = dynamic_cast<VedadoGraphItem *>(firstItem());
        QVERIFY(item);
        DIZGraphPropDialog dialog(item, m_document);
        QCOMPARE(dialog.parentWidget(), m_document);
        QCOMPARE(dialog.objectName(), "DIZGraphPropDialogUI");
        QCOMPARE(dialog.windowTitle(), "Graph/Custom item properties");
        // The element has no resource attribute, which stands for a static definition.
        QCOMPARE(dialog.comboSourceType->value(), VedadoItem::Static);
        QCOMPARE(dialog.graphDef->toPlainText(), "<chart/>");
        QStringList enabled;
        // If the combo used another kind of model, entries would be null, the list would stay
        // empty and the comparison would fail.
        auto *entries = qobject_cast<QStandardItemModel *>(dialog.comboSourceType->model());
        for (int row = 0; entries && row < entries->rowCount(); ++row)
            if (entries->item(row)->isEnabled())
                enabled.append(QString::number(row));
        // Just the first three rows can be chosen; the others are listed but disabled.
        QCOMPARE(enabled, (QStringList{"0", "1", "2"}));

        dialog.comboSourceType->setValue(VedadoItem::DataSource);
        dialog.classID->setText("pie");
        dialog.text->setText("amount");
        // Moves the cursor to the end, so that the typed text is added after <chart/> and goes
        // through the editor as key presses.
        QTest::keyClick(dialog.graphDef, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(dialog.graphDef, "<pie/>");
        dialog.printWhenPanel->printWhen->setText("$P{shown}");
        if (!qEnvironmentVariableIsEmpty("ITEMDIALOGS_PICTURES")) {
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            QCoreApplication::processEvents();
            dialog.grab().save(qEnvironmentVariable("ITEMDIALOGS_PICTURES") + "/graph.png");
        }
        QTest::mouseClick(dialog.buttonBox->button(QDialogButtonBox::Ok), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(item->sourceType(), VedadoItem::DataSource);
        QCOMPARE(item->classID(), "pie");
        QCOMPARE(item->text(), "amount");
        // The definition and the column name are held side by side, so changing the source does
        // not throw the definition away.
        QCOMPARE(item->graphText(), "<chart/><pie/>");
        QCOMPARE(item->printWhen(), "$P{shown}");
        QVERIFY(m_document->isModified());
        QVERIFY(m_window->save());
        // With a data source, the saved text of the element is the column name and not the
        // definition.
        QCOMPARE(elementText("graph"), "amount");
        QCOMPARE(savedElement(reportFile(), "graph").attributes.value("resource"), "datasource");

        // Without a host's factory the designer's own dialog is made, and not shown.
        const std::unique_ptr<QWidget> made(m_document->createGraphItemDialog(item));
        QVERIFY(qobject_cast<DIZGraphPropDialog *>(made.get()));
        QVERIFY(!made->isVisible());
    }

    void graphAndViewCancelChangeNothing()
    {
        // The graph is the leftmost item, so firstItem() finds it, and the view is then searched
        // by its class.
        openReport(band("reportheader", element("graph", box(0) + "classID='bars'", "def")
                                            + element("graphicsview", box(40) + "classID='scene1'", "")));
        auto *graph = dynamic_cast<VedadoGraphItem *>(firstItem());
        QVERIFY(graph);
        DIZGraphPropDialog graphDialog(graph, m_document);
        graphDialog.classID->setText("pie");
        graphDialog.graphDef->setPlainText("other");
        graphDialog.comboSourceType->setValue(VedadoItem::File);
        // Clicks the button where other tests call reject(), so the connection of the button box
        // is covered too.
        QTest::mouseClick(graphDialog.buttonBox->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        QCOMPARE(graph->classID(), "bars");
        QCOMPARE(graph->graphText(), "def");
        QCOMPARE(graph->sourceType(), VedadoItem::Static);

        VedadoGraphicsViewItem *view = nullptr;
        for (QGraphicsItem *item : m_document->reportDef()->reportHeader()->items())
            if (auto found = dynamic_cast<VedadoGraphicsViewItem *>(item))
                view = found;
        QVERIFY(view);
        DIZGraphicsViewDialog viewDialog(view, m_document, m_document);
        QCOMPARE(viewDialog.objectName(), "DIZGraphicsViewDialog");
        QCOMPARE(viewDialog.windowTitle(), "GraphicsView item settings");
        auto *classID = viewDialog.findChild<QLineEdit *>("classID");
        QVERIFY(classID);
        QCOMPARE(classID->text(), "scene1");
        classID->clear();
        viewDialog.reject();
        QCOMPARE(view->classID(), "scene1");
        // Checked after both dialogs were cancelled, so neither of them may have marked the
        // document.
        QVERIFY(!m_document->isModified());

        // An empty id is stored as it is: nothing checks it against the registered views.
        if (!qEnvironmentVariableIsEmpty("ITEMDIALOGS_PICTURES")) {
            viewDialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&viewDialog));
            QCoreApplication::processEvents();
            viewDialog.grab().save(qEnvironmentVariable("ITEMDIALOGS_PICTURES") + "/graphicsview.png");
        }
        // The same dialog object is used again: reject() only closed it, and its field is still
        // empty.
        viewDialog.accept();
        QCOMPARE(view->classID(), QString());
        QVERIFY(m_document->isModified());
    }

    void sectionKeepsWhatItsControlsCannotShow_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("tag");
        // The page-break condition is an expression, while the dialog has a check box for page
        // breaks. OK must not turn the expression into the plain value of a ticked box.
        QTest::newRow("detail's page-break condition")
            << details(detail({}, "datasource='rows' pageBreakExp='rows.col0 == 3' orphanedTolerance='12.5'"))
            << "detail";
        // The break condition '1' is the plain one that a ticked box stands for, here together
        // with a large height and an id.
        QTest::newRow("tall header") << band("reportheader", {}, "height='1500' pageBreakExp='1' id='top'")
                                     << "reportheader";
        QTest::newRow("footer anchored") << band("reportfooter", {},
                                                 "anchorToPageFooter='1' startsOnNewPage='1' descriptor='x'")
                                         << "reportfooter";
    }

    void sectionKeepsWhatItsControlsCannotShow()
    {
        QFETCH(QString, body);
        QFETCH(QString, tag);
        openReport(body);
        QVERIFY(m_window->save());
        const SavedElement before = savedElement(reportFile(), tag);
        VedadoSection *section = nullptr;
        // Goes through the document's sections to find the one that matches the saved element. The
        // detail is matched by its type as well, so its tag() need not be equal to the element's
        // name.
        for (DIZDesignSection *designSection : m_document->designSections())
            if (VedadoSection *candidate = designSection->sectionScene();
                candidate->tag() == tag || (tag == "detail" && candidate->type() == VedadoSection::Detail))
                section = candidate;
        QVERIFY(section);
        ModalDriver driver;
        driver.then([](QWidget *dialog) {
            QVERIFY(qobject_cast<DIZSectionDialog *>(dialog));
            static_cast<QDialog *>(dialog)->accept();
        });
        m_document->sectionPropDialog(section);
        QCOMPARE(driver.pending(), 0);
        // As with the items, OK counts as a change to the document even when all the values stay
        // the same.
        QVERIFY(m_document->isModified());
        QVERIFY(m_window->save());
        QCOMPARE(attributeText(savedElement(reportFile(), tag).attributes), attributeText(before.attributes));
    }

    void sectionWritesItsControls()
    {
        openReport(band("pagefooter", {}, "autoHeight='1' hideIfBlank='1'")
                   + band("reportheader", {}, "pageBreakExp='1'"));
        VedadoSection *footer = m_document->reportDef()->pageFooter();
        VedadoSection *header = m_document->reportDef()->reportHeader();
        QVERIFY(footer && header);
        {
            DIZSectionDialog dialog(m_document, m_document->designSection(footer), m_document);
            // The file asks for automatic height, but a page footer cannot have it here: the box
            // is disabled and unchecked, and applying the dialog clears the setting.
            QVERIFY(!dialog.cbAutoHeight->isEnabled() && !dialog.cbAutoHeight->isChecked());
            QVERIFY(!dialog.cbPageBreak->isEnabled());
            // A tolerance above zero gives the section the break role that is checked below.
            dialog.spOrphan->setValue(4);
            if (!qEnvironmentVariableIsEmpty("ITEMDIALOGS_PICTURES")) {
                dialog.show();
                dialog.grab().save(qEnvironmentVariable("ITEMDIALOGS_PICTURES") + "/section.png");
            }
            // Calls the writing step directly, without showing or accepting the dialog. The block
            // then ends it, so the next dialog reads the section as it is now.
            dialog.applyChanges();
        }
        QVERIFY(!footer->autoHeight() && !footer->hideIfBlank());
        QCOMPARE(footer->breakRole(), VedadoSection::OrphanTolerance);
        {
            DIZSectionDialog dialog(m_document, m_document->designSection(footer), m_document);
            dialog.spOrphan->setValue(0);
            dialog.applyChanges();
        }
        // Setting the tolerance back to 0 does not take the role away again.
        QCOMPARE(footer->breakRole(), VedadoSection::OrphanTolerance);

        DIZSectionDialog dialog(m_document, m_document->designSection(header), m_document);
        QVERIFY(dialog.cbPageBreak->isChecked());
        // Unticking the box has to empty the expression, which was '1', and not write a '0'.
        dialog.cbPageBreak->setChecked(false);
        dialog.leID->setText("first");
        dialog.spHeight->setValue(30);
        dialog.applyChanges();
        QCOMPARE(header->pageBreakExp(), QString());
        QCOMPARE(header->id(), "first");
        QCOMPARE(header->height(), 30.0);
    }

    void runDialogRunsTheEditedParameters()
    {
        QStringList lines;
        // Makes the lines row0|x to row3|x. The first column is printed and shows which pages came
        // out.
        for (int row = 0; row < 4; ++row)
            lines.append(QString("row%1|x").arg(row));
        // Written to the working directory under the name that the report run reads its test data
        // from.
        QFile data("defaulttestdata.xml");
        QVERIFY(data.open(QIODevice::WriteOnly));
        data.write(QString("<?xml version=\"1.0\"?><VedadoTestData version=\"1.0\">"
                           "<data id=\"rows\" type=\"list\" enabled=\"true\">%1</data></VedadoTestData>")
                       .arg(lines.join('\n'))
                       .toUtf8());
        data.close();
        // The tall detail spreads the rows over several pages: row0 is on page 1 and row1 comes
        // after it, so a page range of 2-3 can be told from a full run by these texts.
        openReport(details(detail(field("$D{col0}") + field("$P{customer}", 40), "height='90'")));
        m_window->show();
        m_window->addParameter("customer", "old");

        const QString pdf = m_folder.filePath("run.pdf");
        // Starts as true, so the check for false also proves that the callback got as far as
        // reading the box. With a single open report there is nothing to batch.
        bool batchEnabled = true;
        ModalDriver driver;
        driver.then([&](QWidget *widget) {
            auto *dialog = qobject_cast<DIZRunnerDialog *>(widget);
            if (!dialog) {
                static_cast<QDialog *>(widget)->reject();
                return;
            }
            batchEnabled = dialog->cbBatchMode->isEnabled();
            dialog->rbPdf->setChecked(true);
            dialog->wPageRange->setText("2-3");
            auto *table = dialog->parameterEditor()->findChild<QTableWidget *>();
            // The table must have exactly the one parameter added above, with its value in column
            // 1. Otherwise nothing is edited and the old value shows up in the PDF.
            if (table && table->rowCount() == 1 && table->item(0, 1))
                table->item(0, 1)->setText("new");
            if (!qEnvironmentVariableIsEmpty("ITEMDIALOGS_PICTURES"))
                dialog->grab().save(qEnvironmentVariable("ITEMDIALOGS_PICTURES") + "/run.png");
            dialog->accept();
        });
        // Answers are used in the order in which they were queued: first the run dialog, then the
        // file dialog that asks for the PDF.
        driver.thenFile(pdf);
        QMetaObject::invokeMethod(m_window.get(), "runReportDialog", Qt::QueuedConnection);
        QTRY_COMPARE(driver.pending(), 0);
        QTRY_VERIFY(QFile::exists(pdf));
        // Waits for the end of the run and not just for the file, so that the PDF is complete when
        // it is read.
        QTRY_VERIFY(m_window->statusBar()->currentMessage().startsWith("Report runtime:"));
        QVERIFY(!batchEnabled);
        PdfFile output(pdf);
        QCOMPARE(output.pageCount(), 2);
        QVERIFY2(output.text().contains("new") && !output.text().contains("old"), qPrintable(output.text()));
        QVERIFY2(output.text().contains("row1") && !output.text().contains("row0"), qPrintable(output.text()));
        // The edited value must reach the window's own parameters as well as the printed report.
        QCOMPARE(m_window->dummyReportDef()->parameter("customer").toString(), "new");
    }

    void runDialogBatchesEveryOpenReport()
    {
        QStringList files;
        for (const QString name : {"first", "second"}) {
            // The file object ends with each round, which flushes and closes the file before the
            // second loop opens it.
            QFile file(m_folder.filePath(name + ".rdx"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(report(band("reportheader", label(name))).toUtf8());
            files.append(file.fileName());
        }
        // A window local to the test, so m_window stays null and cleanup() has nothing to do. The
        // dialog below is declared later and is therefore destroyed before this window, its
        // parent.
        RecordingWindow window;
        for (const QString &file : files)
            window.open(file);
        DIZDocument *active = window.activeDocument();
        QVERIFY(active);

        DIZRunnerDialog dialog(&window, active, &window);
        dialog.show();
        QCOMPARE(dialog.batchListWidget->count(), 2);
        // The list must start on the report that was active when the dialog opened.
        QCOMPARE(dialog.batchListWidget->currentItem()->text(), active->fileName());
        QCOMPARE(dialog.buttonBox->button(QDialogButtonBox::Ok)->text(), "Run");
        QVERIFY(dialog.cbBatchMode->isEnabled() && !dialog.batchListWidget->isEnabled());
        dialog.runReport();
        // Without batch mode the request carries no files, which stands for running the active
        // document alone.
        QCOMPARE(window.batch, QStringList());
        QCOMPARE(window.type, VedadoOutput::Preview);

        clickCheckBox(dialog.cbBatchMode);
        QVERIFY(dialog.batchListWidget->isEnabled());
        dialog.rbHtml->setChecked(true);
        dialog.runReport();
        // The batch has the files in the order in which they were opened.
        QCOMPARE(window.batch, files);
        QCOMPARE(window.type, VedadoOutput::Html);
        QCOMPARE(window.pages, QString());
        // This window is not covered by cleanup(), so the flags of its documents are cleared here.
        for (DIZDocument *document : window.openedDocuments())
            document->setModified(false);
    }

    void runDialogBatchPrintsBothReports()
    {
        m_window = std::make_unique<DIZMainWindow>();
        for (const QString name : {"first", "second"}) {
            QFile file(m_folder.filePath(name + ".rdx"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(report(band("reportheader", label("Report " + name))).toUtf8());
            // Closed explicitly, because the window reads the file within the same round, before
            // the file object ends.
            file.close();
            m_window->open(file.fileName());
        }
        m_window->show();
        const QString pdf = m_folder.filePath("batch.pdf");
        ModalDriver driver;
        driver.then([](QWidget *widget) {
            auto *dialog = qobject_cast<DIZRunnerDialog *>(widget);
            QVERIFY(dialog);
            // Batch mode is off at first, and the click must be possible because two reports are
            // open.
            clickCheckBox(dialog->cbBatchMode);
            dialog->rbPdf->setChecked(true);
            dialog->accept();
        });
        driver.thenFile(pdf);
        QMetaObject::invokeMethod(m_window.get(), "runReportDialog", Qt::QueuedConnection);
        QTRY_COMPARE(driver.pending(), 0);
        QTRY_VERIFY(m_window->statusBar()->currentMessage().startsWith("Report runtime:"));
        const QString text = PdfFile(pdf).text();
        // Both texts in one file show that the batch was written as a single PDF.
        QVERIFY2(text.contains("Report first") && text.contains("Report second"), qPrintable(text));
        // Any dialog that the driver had no answer for would be listed here, such as a second
        // question for a file name.
        QCOMPARE(driver.unexpected(), QStringList());
    }

    void tabReachesEveryControl_data()
    {
        QTest::addColumn<QString>("element");
        QTest::newRow("label") << label("L");
        QTest::newRow("field") << field("F");
        QTest::newRow("text") << element("text", box(0), "T");
        QTest::newRow("rectangle") << element("rectangle", box(0));
        QTest::newRow("image") << element("image", box(0));
        QTest::newRow("barcode") << element("barcode", box(0));
        QTest::newRow("graph") << element("graph", box(0));
        QTest::newRow("graphics view") << element("graphicsview", box(0));
        QTest::newRow("cross tab") << element("crosstab", box(0, 80));
        QTest::newRow("table view") << element("table", box(0, 80));
    }

    void tabReachesEveryControl()
    {
        QFETCH(QString, element);
        openReport(band("reportheader", element));
        const QList<QGraphicsItem *> items = m_document->reportDef()->reportHeader()->items();
        auto *item = items.isEmpty() ? nullptr : dynamic_cast<VedadoItem *>(items.first());
        QVERIFY(item);
        std::unique_ptr<QDialog> dialog = itemDialog(item);
        QVERIFY(dialog);
        dialog->show();
        // The application has no focus widget while none of its windows is active, so the checks
        // below need an active dialog.
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));

        // On every page of every tab widget, Tab goes round all that the user sees and can use, and comes back.
        const QList<QTabWidget *> tabWidgets = dialog->findChildren<QTabWidget *>();
        for (QTabWidget *tabWidget : tabWidgets) {
            for (int page = 0; page < tabWidget->count(); ++page) {
                // Only the current page is visible, and so only its widgets take part in the
                // round.
                tabWidget->setCurrentIndex(page);
                const QString where = tabWidget->objectName() + ": " + tabWidget->tabText(page);
                QSet<QWidget *> reachable;
                for (QWidget *widget : dialog->findChildren<QWidget *>()) {
                    // Of a group of radio buttons, Tab stops at the checked one only; the arrows move in the group.
                    const auto *radio = qobject_cast<QRadioButton *>(widget);
                    // TabFocus is compared as a whole after masking, so StrongFocus and WheelFocus
                    // count too. A widget with a focus proxy hands the focus on and would not be
                    // seen as the focus widget itself.
                    if ((widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && widget->isVisible()
                        && widget->isEnabled() && !widget->focusProxy() && (!radio || radio->isChecked()))
                        reachable.insert(widget);
                }
                QVERIFY2(!reachable.isEmpty(), qPrintable(where));
                // The set has no fixed order, so this may be any of the widgets. As Tab goes round
                // in a circle, the starting point makes no difference.
                QWidget *start = *reachable.begin();
                start->setFocus(Qt::TabFocusReason);
                QTRY_COMPARE(QApplication::focusWidget(), start);
                QSet<QWidget *> visited;
                // One press more than there are widgets is enough for a full round. The limit also
                // ends the loop when the focus gets stuck or circles without coming back to the
                // start.
                for (int press = 0; press <= reachable.size(); ++press) {
                    QWidget *focused = QApplication::focusWidget();
                    visited.insert(focused);
                    // A text editor takes Tab as text; the window's own handling moves on from it.
                    const auto *edit = qobject_cast<QTextEdit *>(focused);
                    const auto *plain = qobject_cast<QPlainTextEdit *>(focused);
                    const bool takesTab = (edit && !edit->tabChangesFocus()) || (plain && !plain->tabChangesFocus());
                    // Sent to the dialog itself, the key moves the focus on from the editor
                    // instead of inserting a tab into it.
                    QTest::keyClick(takesTab ? static_cast<QWidget *>(dialog.get()) : focused, Qt::Key_Tab);
                    if (QApplication::focusWidget() == start)
                        break;
                }
                QStringList missed;
                // The difference of the sets names the controls that Tab passed by, with the class
                // name for those without an object name.
                for (QWidget *widget : reachable - visited)
                    missed.append(widget->objectName().isEmpty() ? widget->metaObject()->className()
                                                                 : widget->objectName());
                QVERIFY2(missed.isEmpty(), qPrintable(where + " misses " + missed.join(", ")));
            }
        }
        dialog->reject();
    }

    void tabGoesFromTheHeadIntoTheText_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("from");
        QTest::newRow("label") << label("L") << "tabLabel";
        QTest::newRow("field") << field("F") << "comboDataType";
    }

    void tabGoesFromTheHeadIntoTheText()
    {
        QFETCH(QString, element);
        QFETCH(QString, from);
        openReport(band("reportheader", element), "<language>00,en</language>");
        auto *item = dynamic_cast<VedadoItem *>(m_document->reportDef()->reportHeader()->items().first());
        std::unique_ptr<QDialog> dialog = itemDialog(item);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        // The text tabs stand under the controls they follow, and the text editors under the tabs.
        QWidget *start = dialog->findChild<QWidget *>(from);
        // A tab widget passes the focus to its bar, so the bar is what focusWidget() reports.
        if (auto *tabs = qobject_cast<QTabWidget *>(start))
            start = tabs->tabBar();
        start->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), start);
        // The page of the default text, whose language is 00.
        const auto *page = dialog->findChild<DIZFieldExpWidget *>("tab_00");
        QVERIFY(page);
        // Two presses at most: where the bar of the text tabs lies between the start and the
        // editor, the first reaches the bar and the second the editor.
        for (int press = 0; press < 2 && QApplication::focusWidget() != page->editor; ++press)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), page->editor);
        dialog->reject();
    }

    void zoneAndTemplateDialogs()
    {
        DIZSetZoneDialog zone;
        auto *spin = zone.findChild<QSpinBox *>("sbZone");
        QVERIFY(spin);
        QCOMPARE(zone.zoneID(), 0);
        spin->setValue(150);
        // The spin box cuts 150 down to its upper limit, so zone numbers end at 99.
        QCOMPARE(zone.zoneID(), 99);

        DIZTextOutputTemplateSelect typed;
        typed.findChild<QLineEdit *>("wFileName")->setText("lines.tpl");
        QCOMPARE(typed.fileName(), "lines.tpl");

        // An empty template abandons the text run before any output file is asked for.
        openReport(band("reportheader", label("Total")));
        QString title;
        ModalDriver driver;
        driver.then([&title](QWidget *dialog) {
            title = dialog->windowTitle();
            static_cast<QDialog *>(dialog)->accept();
        });
        // Queued, so that the template dialog opens from the event loop and the waiting check can
        // run while it is up.
        QMetaObject::invokeMethod(m_window.get(), "runReportText", Qt::QueuedConnection);
        QTRY_COMPARE(driver.pending(), 0);
        QCOMPARE(title, "Text output template");
        // Gives a file dialog that should not come the chance to appear before the driver is asked
        // for unexpected ones.
        QCoreApplication::processEvents();
        QCOMPARE(driver.unexpected(), QStringList());
    }

private:
    // Returns the leftmost report item of the report header, or null if there is none. The scene
    // lists its items by stacking order and not by their order in the file, so the position
    // decides.
    VedadoItem *firstItem() const
    {
        const QList<QGraphicsItem *> items = m_document->reportDef()->reportHeader()->items();
        VedadoItem *first = nullptr;
        for (QGraphicsItem *item : items)
            if (auto vedadoItem = dynamic_cast<VedadoItem *>(item);
                vedadoItem && (!first || vedadoItem->x() < first->x()))
                first = vedadoItem;
        return first;
    }

    // Takes the first field that the scene lists, which is enough for reports with a single field.
    // Null if there is none.
    VedadoFieldItem *firstField() const
    {
        for (QGraphicsItem *item : m_document->reportDef()->reportHeader()->items())
            if (auto field = dynamic_cast<VedadoFieldItem *>(item))
                return field;
        return nullptr;
    }

    // The same file serves all tests, and openReport() writes it anew each time.
    QString reportFile() const { return m_folder.filePath("items.rdx"); }

    /// The text of the first element of that name in the saved report, exactly as the file has it.
    QString elementText(const QString &tag) const
    {
        QFile file(reportFile());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QXmlStreamReader reader(&file);
        while (!reader.atEnd()) {
            reader.readNext();
            // The text of nested elements is included. A missing file or element gives an empty
            // string.
            if (reader.isStartElement() && reader.name() == tag)
                return reader.readElementText(QXmlStreamReader::IncludeChildElements);
        }
        return {};
    }

    // Writes the report, opens it in a new window and sets m_document. It may be called again
    // within a test, but replacing the window ends the old document, so item pointers taken before
    // are then no longer valid.
    void openReport(const QString &body, const QString &options = {})
    {
        QFile file(reportFile());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(report(body, options).toUtf8());
        file.close();
        // The new window is built before the old one is destroyed by the assignment, so two exist
        // for a moment.
        m_window = std::make_unique<DIZMainWindow>();
        m_window->open(file.fileName());
        m_document = m_window->activeDocument();
        QVERIFY(m_document);
    }

    /// The dialog that the designer opens for the item.
    std::unique_ptr<QDialog> itemDialog(VedadoItem *item) const
    {
        // The type decides, not the class. Line, rectangle and ellipse share one dialog, and a
        // type without a dialog gives null, which the calling test reports.
        switch (item->objectType()) {
        case VedadoItem::Label:
            return std::make_unique<DIZLabelPropDialog>(item, m_document);
        case VedadoItem::Field:
            return std::make_unique<DIZFieldPropDialog>(item, m_document);
        case VedadoItem::Text:
            return std::make_unique<DIZTextPropDialog>(item, m_document);
        case VedadoItem::Line:
        case VedadoItem::Rectangle:
        case VedadoItem::Ellipse:
            return std::make_unique<DIZShapePropDialog>(item, m_document);
        case VedadoItem::Image:
            return std::make_unique<DIZImagePropDialog>(item, m_document);
        case VedadoItem::Barcode:
            return std::make_unique<DIZBarcodePropDialog>(item, m_document);
        case VedadoItem::Graph:
            return std::make_unique<DIZGraphPropDialog>(item, m_document);
        case VedadoItem::GraphicsView:
            // This dialog takes its parent as a separate argument, so the document is passed
            // twice.
            return std::make_unique<DIZGraphicsViewDialog>(item, m_document, m_document);
        case VedadoItem::CrossTab:
            return std::make_unique<DIZCrossTabDialog>(item, m_document);
        case VedadoItem::Table:
            return std::make_unique<DIZTableItemDialog>(item, m_document);
        default:
            return nullptr;
        }
    }

    VedadoLabelItem *firstLabel() const
    {
        // The cast also accepts classes derived from the label, so the object type is checked as
        // well.
        for (QGraphicsItem *item : m_document->reportDef()->reportHeader()->items())
            if (auto label = dynamic_cast<VedadoLabelItem *>(item); label && label->objectType() == VedadoItem::Label)
                return label;
        return nullptr;
    }

    QTemporaryDir m_folder;
    // Declared after the folder, so the window is destroyed first and its files are deleted
    // afterwards.
    std::unique_ptr<DIZMainWindow> m_window;
    // Belongs to m_window and ends with it. It is set by openReport(), or by a test that opens a
    // window itself and goes on to use the helpers.
    DIZDocument *m_document = nullptr;
};

ZCL_TEST_MAIN_WITH_QT_DIALOGS(TestItemDialogs)
#include "tst_itemdialogs.moc"
