/*
 * Checks how preferences travel between QSettings, the preferences dialog and the main window. A
 * window takes over the stored values when it is created, optionsDialog() presents them, and
 * accepting writes them back and applies them, while cancelling leaves them as they were. The
 * tests share one settings store, which is emptied before each of them. Where the dialog is opened
 * through the window, a callback placed in onDialog beforehand plays the user from inside the
 * dialog's event loop.
 */
#include "dizmainwindow.h"
#include "dizpreferences.h"
#include "dizpreferencesdialog.h"

#include <QtTest>

/// Drives the preferences dialog that the window opens.
class PreferencesWindow : public DIZMainWindow
{
public:
    // Has to be set before optionsDialog() is called, since calling an empty std::function throws.
    // It must end in accept() or reject(), or the dialog stays open and the test does not go on.
    std::function<void(DIZPreferencesDialog *)> onDialog;

protected:
    void customizeDialog(QDialog *dialog) override
    {
        if (auto preferences = qobject_cast<DIZPreferencesDialog *>(dialog)) {
            // A zero timer fires once an event loop runs, so the callback meets the opened dialog
            // and not one still being set up. With the dialog as context, the call is dropped if
            // the dialog is destroyed first.
            QTimer::singleShot(0, preferences, [this, preferences] { onDialog(preferences); });
        }
    }
};

class DesignerPreferencesTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init() before each test function, so no test sees keys stored by the one
    // before.
    void init() { QSettings().clear(); }

    // A newly constructed object and one read from empty settings differ: snapToGrid goes from
    // false to true and printerDPI from -1 to 0. The working defaults therefore come from read(),
    // not from construction.
    void readGivesTheDefaultsOfAMissingKey()
    {
        DIZPreferences fresh;
        QVERIFY(fresh.defaultFontFamily.isEmpty());
        QCOMPARE(fresh.snapToGrid, false);
        QCOMPARE(fresh.printerDPI, -1);

        DIZPreferences read;
        read.read(QSettings());
        QCOMPARE(read.defaultFontFamily, QString("Arial"));
        QCOMPARE(read.defaultFontPointSize, 10);
        QCOMPARE(read.gridVisible, false);
        QCOMPARE(read.snapToGrid, true);
        QCOMPARE(QSize(read.gridX, read.gridY), QSize(6, 6));
        QCOMPARE(read.fileCounter, 1);
        QCOMPARE(read.printerResolution, 0);
        QCOMPARE(read.printerDPI, 0);
        QCOMPARE(read.htmlOutputStrategy, 0);
        QVERIFY(read.outputDir.isEmpty() && read.customSettings.isEmpty());
    }

    void acceptingUntouchedWritesEveryKeyAsRead()
    {
        QSettings settings;
        settings.setValue("pdfdir", "/pdf/here");
        settings.setValue("svgdir", "/svg/here");
        // The dialog has no ready choice for this size or for the strategy below: 13 is not in its
        // standard list, and 2 checks neither table mode button.
        settings.setValue("defaultfontpointsize", 13);
        settings.setValue("htmlOutputStrategy", 2);
        settings.setValue("customSettings", "a=1\nzone=north");
        settings.sync();

        PreferencesWindow window;
        window.onDialog = [](DIZPreferencesDialog *dialog) {
            auto size = dialog->findChild<QComboBox *>("comboFontSize");
            QCOMPARE(size->currentText(), QString("13"));
            // With nothing stored for them, these two boxes show a word or a dash in place of a
            // number.
            QCOMPARE(dialog->findChild<QSpinBox *>("spDPI")->text(), QString("Auto"));
            QCOMPARE(dialog->findChild<QSpinBox *>("spFieldWidth")->text(), QString("-"));
            QVERIFY(!dialog->findChild<QRadioButton *>("rbOneTableMode")->isChecked());
            QVERIFY(!dialog->findChild<QRadioButton *>("rbMultiTableMode")->isChecked());
            dialog->accept();
        };
        window.optionsDialog();

        settings.sync();
        const QStringList keys = {"reportdir",
                                  "pdfdir",
                                  "svgdir",
                                  "outputdir",
                                  "templatedir",
                                  "zintdir",
                                  "defaultfontfamily",
                                  "defaultfontpointsize",
                                  "gridvisible",
                                  "snaptogrid",
                                  "gridX",
                                  "gridY",
                                  "showmaximized",
                                  "filecounter",
                                  "noPrinterDialog",
                                  "defaultPrinterName",
                                  "printerResolution",
                                  "printerDPI",
                                  "bpa",
                                  "htmlOutputStrategy",
                                  "htmlOutputCssFile",
                                  "defaultFieldText",
                                  "customSettings",
                                  "defaultFieldWidth",
                                  "defaultFieldHeight"};
        // Only five keys were stored above, so the others must have been written by accepting. The
        // message names the key that is missing.
        for (const QString &key : keys)
            QVERIFY2(settings.contains(key), qPrintable(key));
        QCOMPARE(settings.value("pdfdir").toString(), QString("/pdf/here"));
        QCOMPARE(settings.value("svgdir").toString(), QString("/svg/here"));
        // A size outside the standard list is kept, not stored as 0.
        QCOMPARE(settings.value("defaultfontpointsize").toInt(), 13);
        // This value is not kept as read: with neither button checked, accepting stores 1 in place
        // of 2.
        QCOMPARE(settings.value("htmlOutputStrategy").toInt(), 1);
        // The custom settings are read as lines of name=value, and a name that is not there gives
        // a null string.
        QCOMPARE(window.customSetting("zone"), QString("north"));
        QCOMPARE(window.customSetting("missing"), QString());
    }

    void cancelKeepsThePreferences()
    {
        PreferencesWindow window;
        // This is a copy, so it does not follow later changes in the window.
        const DIZPreferences before = window.preferences();
        window.onDialog = [](DIZPreferencesDialog *dialog) {
            dialog->findChild<QSpinBox *>("spGridX")->setValue(40);
            // The button puts 6 in place of the 40 and ticks snapping, but only inside the dialog:
            // after reject() no gridX key exists.
            QTest::mouseClick(dialog->findChild<QPushButton *>("btnGridReset"), Qt::LeftButton);
            QCOMPARE(dialog->findChild<QSpinBox *>("spGridX")->value(), 6);
            QVERIFY(dialog->findChild<QCheckBox *>("cbGridSnap")->isChecked());
            dialog->reject();
        };
        window.optionsDialog();
        QCOMPARE(window.preferences().gridX, before.gridX);
        QVERIFY(!QSettings().contains("gridX"));
        // The dialog's geometry is stored even when the dialog is cancelled.
        QVERIFY(QSettings().contains("geometry/DIZPreferencesDialogUI"));
    }

    void acceptedGridReachesTheWindow()
    {
        PreferencesWindow window;
        window.onDialog = [](DIZPreferencesDialog *dialog) {
            dialog->findChild<QSpinBox *>("spGridX")->setValue(12);
            dialog->findChild<QCheckBox *>("cbGridVisible")->setChecked(true);
            dialog->accept();
        };
        window.optionsDialog();
        // Only the horizontal step was changed, so the vertical one keeps its default of 6. The
        // menu action has to follow the accepted value as well.
        QCOMPARE(window.grid(), QSize(12, 6));
        QVERIFY(window.isShowGrid());
        QVERIFY(window.findChild<QAction *>("actionShowGrid")->isChecked());
        QCOMPARE(QSettings().value("gridX").toInt(), 12);
    }

    void aGridStepOfZeroIsOne()
    {
        QSettings settings;
        settings.setValue("gridX", 0);
        // Steps below 1 are raised when the window takes them over, so both the 0 and the -3 end
        // up as 1. The dialog's spin box has the same lower limit.
        settings.setValue("gridY", -3);
        settings.sync();
        DIZMainWindow window;
        QCOMPARE(window.grid(), QSize(1, 1));

        DIZPreferencesDialog dialog;
        QCOMPARE(dialog.findChild<QSpinBox *>("spGridX")->minimum(), 1);
    }

    void storedNumbersBeyondTheDialogsAreBounded()
    {
        // A grid step or font size no dialog offers would reach every snap and every new item of the window.
        QSettings settings;
        // This is the largest 32-bit int. It comes down to 99, as does the 100 that is just one
        // too high, and the font size is cut to 1000.
        settings.setValue("gridX", 2147483647);
        settings.setValue("gridY", 100);
        settings.setValue("defaultfontpointsize", 1000000);
        settings.sync();
        DIZMainWindow window;
        QCOMPARE(window.grid(), QSize(99, 99));
        QCOMPARE(window.preferences().defaultFontPointSize, 1000);
    }

    void showGridActionChangesOnlyThePreference()
    {
        DIZMainWindow window;
        QAction *showGrid = window.findChild<QAction *>("actionShowGrid");
        QVERIFY(!window.isShowGrid());
        // Triggering the action switches the grid in this window at once, but the stored key is
        // left unwritten.
        showGrid->trigger();
        QVERIFY(window.isShowGrid());
        QVERIFY(!QSettings().contains("gridvisible"));
        QAction *snap = window.findChild<QAction *>("actionSnapToGrid");
        QCOMPARE(snap->isChecked(), window.isSnapGrid());
    }
};

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    // These names decide which store a plain QSettings() opens, so the clearing in init() touches
    // only the one that belongs to this test. They have to be set before the first test runs,
    // which is why main() is written out here.
    QCoreApplication::setOrganizationName("ZCLGuiTests");
    QCoreApplication::setApplicationName("designerpreferences");
    DesignerPreferencesTest test;
    // qExec() returns a non-zero value when tests fail, and this becomes the exit code of the
    // program.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_designerpreferences.moc"
