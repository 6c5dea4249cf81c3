/*
 * Drives the page settings dialog through its widgets on a report loaded from a temporary folder,
 * and checks what comes out in the document, the undo stack and an exported PDF. Before each test,
 * init() writes the report afresh and opens it in a new main window, and the tests share that
 * window and its document. Some tests build the dialog directly and look at its fields. Others go
 * through pageSettingsDialog(), which returns after the dialog has closed, so the steps for the
 * modal driver must be queued before that call.
 */
#include "../Vedado/ReportXml.h"
#include "ModalDriver.h"
#include "PdfFile.h"
#include "Tools.h"
#include "dizcolorcombo.h"
#include "dizdef.h"
#include "dizdesignsection.h"
#include "dizdocument.h"
#include "dizmainwindow.h"
#include "dizpagedialog.h"
#include "dizsectionscene.h"
#include "vedadoitem.h"
#include "vedadopageoption.h"

#include <QStatusBar>
#include <QTabBar>
#include <QUndoStack>
#include <QtTest>

using namespace ReportXml;

namespace {

// Three sections and no report footer. customSizeHeadersAndUndo() counts on this: it needs an item
// in the report header to move, then swaps that header for a footer and expects three sections
// again.
QString pageReport()
{
    return report(band("pageheader", label("top")) + band("reportheader", label("title") + label("sub", 30))
                      + details(detail(field("$D{col0}"))),
                  "<tocSectionTypes>2,6</tocSectionTypes>");
}

// Presses the real button instead of calling accept(), so the checks tied to OK run as they do for
// a user.
void clickOk(DIZPageDialog &dialog)
{
    QTest::mouseClick(dialog.buttonBox->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

} // namespace

class TestPageDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        // The test data below is opened by a relative name, so the working directory has to be the
        // temporary folder first.
        QDir::setCurrent(m_folder.path());
        QFile data("defaulttestdata.xml");
        QVERIFY(data.open(QIODevice::WriteOnly));
        data.write("<?xml version=\"1.0\"?><VedadoTestData version=\"1.0\">"
                   "<data id=\"rows\" type=\"list\" enabled=\"true\">A|1</data></VedadoTestData>");
    }

    void init()
    {
        // Settings outlive a window, so they are cleared before the next one is built and no test
        // starts from what an earlier one stored.
        QSettings().clear();
        QFile file(m_folder.filePath("page.rdx"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(pageReport().toUtf8());
        // Closing flushes the buffered text; the window reads the same file by name just below.
        file.close();
        m_window = std::make_unique<DIZMainWindow>();
        m_window->show();
        m_window->open(file.fileName());
        m_document = m_window->activeDocument();
        QVERIFY(m_document);
    }

    // m_document is left pointing at the old document until init() sets it again, so nothing may
    // use it in between.
    void cleanup() { m_window.reset(); }

    void defaultsOpenAsStored()
    {
        m_window->newFile();
        // newFile() has made another document active, so the dialog takes activeDocument();
        // m_document still stands for page.rdx.
        DIZPageDialog dialog(m_window->activeDocument(), m_window.get());
        QCOMPARE(dialog.objectName(), "DIZPageDialogUI");
        QCOMPARE(dialog.windowTitle(), "Report and page settings");
        QCOMPARE(dialog.comboPageSize->currentText(), "A4");
        QCOMPARE(dialog.comboPageSize->count(), 31);
        dialog.show();
        QTabBar *tabs = dialog.tabWidget->tabBar();
        // Tab rectangles are only worth measuring once the bar is laid out on screen. The last
        // tab's right edge is an inclusive pixel, so in a bar 300 wide it may be at most 299.
        QTRY_VERIFY(tabs->isVisible());
        QVERIFY2(tabs->tabRect(tabs->count() - 1).right() < tabs->width(), "every tab is shown whole");
        QCOMPARE(dialog.spWidth->value(), 210.0);
        QCOMPARE(dialog.spHeight->value(), 297.0);
        QVERIFY(!dialog.spWidth->isEnabled());
        QVERIFY(dialog.radioP->isChecked());
        QCOMPARE(dialog.comboEncoding->currentText(), "UTF-8");
        QCOMPARE(dialog.comboEncoding->count(), 42);
        QCOMPARE(dialog.spResolution->text(), "Auto");
        QCOMPARE(dialog.comboColor->currentText(), "white");
        QVERIFY(!dialog.comboColor->isEnabled());
        QCOMPARE(dialog.listLang->count(), 1);
        QCOMPARE(dialog.languages(), "00");
        // Pictures are written only when DESIGNER_SHOTS names a folder, so a normal run leaves no
        // files behind.
        if (const QString folder = qEnvironmentVariable("DESIGNER_SHOTS"); !folder.isEmpty()) {
            dialog.show();
            dialog.grab().save(folder + "/page.png");
            dialog.tabWidget->setCurrentIndex(1);
            dialog.grab().save(folder + "/page-size.png");
        }
    }

    void pageTabIsTabbedInReadingOrder()
    {
        // The left column (size, then orientation) is gone through before the margins on the right.
        DIZPageDialog dialog(m_document, m_window.get());
        dialog.tabWidget->setCurrentWidget(dialog.tabPage);
        dialog.show();
        // Key focus follows the active window, so the Tab presses below mean nothing before this.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        dialog.comboPageSize->setFocus();
        QTRY_VERIFY(dialog.comboPageSize->hasFocus());
        QWidgetList met{dialog.comboPageSize};
        // Ends at the right margin field, or after 20 presses, so a broken order that goes in
        // circles fails instead of hanging.
        for (int step = 0; step < 20 && !met.contains(dialog.spRight); ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            // A widget reached twice is recorded once, at its first place in the order.
            if (QWidget *focus = QApplication::focusWidget(); !met.contains(focus))
                met.append(focus);
        }
        QWidgetList expected{dialog.comboPageSize};
        // Tab passes over disabled widgets, and the size fields are disabled for a fixed paper
        // size.
        if (dialog.spWidth->isEnabled())
            expected << dialog.spWidth << dialog.spHeight;
        // radioL is not listed because Qt gives the Tab stop of an exclusive group to its checked
        // button, here radioP.
        expected << dialog.cbEndless << dialog.radioP << dialog.spTop << dialog.spBottom << dialog.spLeft
                 << dialog.spRight;
        QStringList names;
        for (QWidget *widget : qAsConst(met))
            names.append(widget ? widget->objectName() : QStringLiteral("-"));
        QVERIFY2(met == expected, qPrintable(names.join(", ")));
    }

    // Stores values that the dialog's lists lack, presses OK without touching a field and expects
    // the same XML. A field that can't show a stored value must therefore not overwrite it.
    void okKeepsWhatTheListsDoNotOffer()
    {
        VedadoPageOption *option = m_document->reportDef()->option();
        QFont font("Arial", 13);
        font.setBold(true);
        option->setDefaultFont(font);
        option->setEncoding("latin-1");
        option->setBackColor(QColor("#123456"));
        option->setLanguages("00,xx,yy");
        option->setPaperSize(VedadoPrinter::A4, VedadoPrinter::Landscape);
        option->setPrintResolution(300);
        // Taken after the options are set, so any difference later comes from the dialog alone.
        const QByteArray before = canonicalXml(m_document->saveToString());
        // Without this the comparison at the end would also pass if the encoding had never been
        // written.
        QVERIFY(before.contains("latin-1"));

        ModalDriver driver;
        driver.then([](QWidget *widget) {
            auto dialog = qobject_cast<DIZPageDialog *>(widget);
            QVERIFY(dialog);
            // A4 stored as landscape opens with its long side as the width, 297 and not 210.
            QCOMPARE(dialog->spWidth->value(), 297.0);
            QCOMPARE(dialog->listLang->count(), 3);
            QVERIFY(dialog->cbBold->isChecked());
            clickOk(*dialog);
        });
        m_window->pageSettingsDialog();
        QCOMPARE(driver.pending(), 0);
        // The document counts as modified although its XML is the same, so the flag says nothing
        // about a change in content.
        QVERIFY(m_document->isModified());
        const QByteArray after = canonicalXml(m_document->saveToString());
        QVERIFY2(after == before, differences(before, after).constData());
    }

    void languagesByCode()
    {
        DIZPageDialog dialog(m_document, m_window.get());
        // The second "xx" is dropped and "00" stays in front, which gives three entries.
        dialog.addLanguages("xx,yy,xx");
        QCOMPARE(dialog.languages(), "00,xx,yy");
        dialog.comboLang->setCurrentIndex(dialog.comboLang->findData("en"));
        QTest::mouseClick(dialog.btnAdd, Qt::LeftButton);
        // Adding the same language again changes nothing, so two clicks give one "en".
        QTest::mouseClick(dialog.btnAdd, Qt::LeftButton);
        QCOMPARE(dialog.languages(), "00,xx,yy,en");
        dialog.listLang->setCurrentRow(0);
        // The first row has nowhere to go, so the order stays as it is.
        QTest::mouseClick(dialog.btnUp, Qt::LeftButton);
        QCOMPARE(dialog.languages(), "00,xx,yy,en");
        dialog.listLang->setCurrentRow(3);
        // Row 3, "en", changes places with "yy" and stays the current row. The Remove click below
        // relies on that, since it selects nothing itself and still takes out "en".
        QTest::mouseClick(dialog.btnUp, Qt::LeftButton);
        QCOMPARE(dialog.languages(), "00,xx,en,yy");
        QTest::mouseClick(dialog.btnRemove, Qt::LeftButton);
        QCOMPARE(dialog.languages(), "00,xx,yy");
    }

    // Each row breaks one rule and keeps the others, so the message shows which check refused the
    // input. The zero width, for example, comes with 2 rows and no header.
    void labelModeIsChecked_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("header");
        QTest::addColumn<QString>("message");
        QTest::newRow("no size") << 0.0 << 2 << false
                                 << "Label size must be valid, please set label settings correctly.";
        QTest::newRow("no rows") << 50.0 << 0 << false << "Please set the number of label rows and columns.";
        QTest::newRow("a header") << 50.0 << 2 << true
                                  << "In label mode the headers and footers are not allowed sections.";
    }

    void labelModeIsChecked()
    {
        QFETCH(double, width);
        QFETCH(int, rows);
        QFETCH(bool, header);
        QFETCH(QString, message);
        DIZPageDialog dialog(m_document, m_window.get());
        dialog.comboReportType->setCurrentIndex(2);
        dialog.wLabelWidth->setValue(width);
        dialog.wLabelHeight->setValue(30);
        dialog.wLabelRows->setValue(rows);
        dialog.wLabelColumns->setValue(2);
        dialog.cbPageHeader->setChecked(header);
        // The loaded report has a report header too. It is switched off so that the page header
        // alone decides the third case.
        dialog.cbReportHeader->setChecked(false);
        ModalDriver driver;
        QString text;
        driver.thenMessage(QMessageBox::Ok, &text);
        // Shown without blocking, the dialog lets the test carry on, and the message box is then
        // the modal window to be answered.
        dialog.setWindowModality(Qt::NonModal);
        dialog.show();
        clickOk(dialog);
        QTRY_COMPARE(driver.pending(), 0);
        QCOMPARE(text, message);
        // A refused OK leaves the dialog open, so the input can be corrected.
        QVERIFY(dialog.isVisible());
    }

    void marginsLeaveRoomOnThePage_data()
    {
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("right");
        QTest::addColumn<double>("bottom");
        QTest::addColumn<bool>("accepted");
        // On A4, 210 mm by 297 mm upright.
        QTest::newRow("left and right past the width") << false << 120.0 << 10.0 << 100.0 << 10.0 << false;
        // The margins must stay below the paper size, not just within it: 105 + 105 is exactly 210
        // and leaves no room.
        QTest::newRow("left and right meeting") << false << 105.0 << 10.0 << 105.0 << 10.0 << false;
        QTest::newRow("top and bottom past the height") << false << 10.0 << 150.0 << 10.0 << 150.0 << false;
        // Turned, the paper is wide enough, though the fixed fields still show its upright size.
        QTest::newRow("wide enough in landscape") << true << 150.0 << 10.0 << 100.0 << 10.0 << true;
        // 150 + 140 is 290, which leaves 7 mm of the 297 mm height.
        QTest::newRow("high enough upright") << false << 10.0 << 150.0 << 10.0 << 140.0 << true;
    }

    void marginsLeaveRoomOnThePage()
    {
        QFETCH(bool, landscape);
        QFETCH(double, left);
        QFETCH(double, top);
        QFETCH(double, right);
        QFETCH(double, bottom);
        QFETCH(bool, accepted);
        DIZPageDialog dialog(m_document, m_window.get());
        dialog.comboPageSize->setCurrentIndex(dialog.comboPageSize->findText("A4"));
        // setCurrentIndex() does not emit textActivated, which Qt keeps for a choice made by the
        // user, so the signal is sent by hand to make the dialog react.
        emit dialog.comboPageSize->textActivated("A4");
        (landscape ? dialog.radioL : dialog.radioP)->setChecked(true);
        dialog.spLeft->setValue(left);
        dialog.spTop->setValue(top);
        dialog.spRight->setValue(right);
        dialog.spBottom->setValue(bottom);
        ModalDriver driver;
        QString text;
        if (!accepted)
            driver.thenMessage(QMessageBox::Ok, &text);
        // The spy has to exist before the click, or the signal would be missed.
        QSignalSpy done(&dialog, &QDialog::accepted);
        dialog.setWindowModality(Qt::NonModal);
        dialog.show();
        clickOk(dialog);
        if (accepted) {
            QCOMPARE(done.count(), 1);
            return;
        }
        QTRY_COMPARE(driver.pending(), 0);
        QCOMPARE(text, QStringLiteral("The margins leave no room on the page, please set them smaller than the page."));
        QVERIFY(dialog.isVisible());
        QCOMPARE(done.count(), 0);
    }

    void customSizeHeadersAndUndo()
    {
        // An edit in the report header, whose section goes.
        auto scene = qobject_cast<DIZSectionScene *>(m_document->reportDef()->reportHeader());
        QVERIFY(scene);
        VedadoItem *item = nullptr;
        // The scene may hold other graphics items, so the cast picks the first report item. If
        // none is found, the last failed cast leaves item null for the check below.
        for (QGraphicsItem *graphics : scene->items())
            if ((item = dynamic_cast<VedadoItem *>(graphics)))
                break;
        QVERIFY(item);
        item->setSelected(true);
        item->setPos(item->pos() + QPointF(15, 0));
        scene->moveItemCommand(item, true);

        ModalDriver driver;
        driver.then([](QWidget *widget) {
            auto dialog = qobject_cast<DIZPageDialog *>(widget);
            QVERIFY(dialog);
            // Landscape is chosen on A4 before the switch to CUSTOM. The PDF must still come out
            // as 100 by 150, so the earlier orientation may not turn a custom page.
            dialog->comboPageSize->setCurrentIndex(dialog->comboPageSize->findText("A4"));
            emit dialog->comboPageSize->textActivated("A4");
            dialog->radioL->setChecked(true);
            const int custom = dialog->comboPageSize->findText("CUSTOM");
            dialog->comboPageSize->setCurrentIndex(custom);
            emit dialog->comboPageSize->textActivated("CUSTOM");
            QVERIFY(dialog->spWidth->isEnabled());
            dialog->spWidth->setValue(100);
            dialog->spHeight->setValue(150);
            dialog->cbReportHeader->setChecked(false);
            dialog->cbReportFooter->setChecked(true);
            dialog->sbRF->setValue(7);
            clickOk(*dialog);
        });
        m_window->pageSettingsDialog();
        QCOMPARE(driver.pending(), 0);
        QVERIFY(!m_document->reportDef()->reportHeader());
        QCOMPARE(m_document->reportDef()->reportFooter()->height(), 7.0);
        // The settings change is taken back and made again, which must end where the dialog left
        // it: page header, details and the new report footer.
        m_document->undoStack()->undo();
        m_document->undoStack()->redo();
        QCOMPARE(m_document->designSections().size(), 3);

        QVERIFY(m_window->save());
        const QString pdf = m_folder.filePath("page.pdf");
        driver.thenFile(pdf);
        // Queued, so the export starts from the event loop while the waits below are running,
        // after the file name has been lined up.
        QMetaObject::invokeMethod(m_window.get(), "runReportPdf", Qt::QueuedConnection);
        QTRY_COMPARE(driver.pending(), 0);
        QTRY_VERIFY2(QFile::exists(pdf), qPrintable(m_window->statusBar()->currentMessage()));
        // The file can exist before it is completely written, so the page size is read only after
        // the runtime message appears.
        QTRY_VERIFY(m_window->statusBar()->currentMessage().startsWith("Report runtime:"));
        const QSizeF size = PdfFile(pdf).pageSize();
        // Sizes are compared in millimetres with half a millimetre to spare, since PDF pages are
        // measured in points.
        QVERIFY2(qAbs(size.width() - 100) < 0.5 && qAbs(size.height() - 150) < 0.5,
                 qPrintable(QString("%1 x %2").arg(size.width()).arg(size.height())));
    }

    void colorCombo()
    {
        DIZColorCombo combo;
        QCOMPARE(combo.count(), QColor::colorNames().size());
        combo.setColor(QColor(Qt::cyan));
        // "aqua" and "cyan" name the same colour, and the first one in the list is shown.
        QCOMPARE(combo.currentText(), "aqua");
        QCOMPARE(combo.color(), QColor(Qt::cyan));
        combo.setColor(QColor("#123456"));
        // A colour outside the list selects nothing and reads back as invalid. A caller must take
        // that as no choice made, or it would lose a stored colour such as this one.
        QCOMPARE(combo.currentIndex(), -1);
        QVERIFY(!combo.color().isValid());
    }

private:
    QTemporaryDir m_folder;
    // Declared after the folder, so it is destroyed before the folder is removed.
    std::unique_ptr<DIZMainWindow> m_window;
    DIZDocument *m_document = nullptr;
};

// The generated include has to follow the class, because Q_OBJECT is used in a source file and not
// in a header.
QTEST_MAIN(TestPageDialog)
#include "tst_pagedialog.moc"
