#include "Files.h"
#include "Tools.h"

#include <ZCBarCode.h>
#include <ZCDockWidget.h>
#include <ZCInputDialog.h>
#include <ZCMainWindow.h>
#include <ZCProgressWidget.h>
#include <ZCSimpleWizard.h>
#include <ZTextEdit.h>
#include <vedado.h>
#include <vedadopreviewwindow.h>

#include <QtTest>
#include <QtWidgets>

namespace {

struct SourceText
{
    QByteArray context;
    QString text;
    QByteArray disambiguation;
};

QVector<SourceText> readSourceTexts(const QString &path)
{
    QVector<SourceText> texts;
    QByteArray context;
    QXmlStreamReader xml(readFile(path));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == "name")
            context = xml.readElementText().toUtf8();
        else if (xml.name() == "source")
            texts.append({context, xml.readElementText(), {}});
        else if (xml.name() == "comment")
            texts.last().disambiguation = xml.readElementText().toUtf8();
    }
    return texts;
}

/// What a translation must keep: placeholders, the mark of an accelerator, tags, file patterns and line breaks.
QStringList marksOf(const QString &text)
{
    static const QRegularExpression mark(R"(%L?(\d+|n)|&(?=\w)|</?\w+>|\*\.\w+|\n)");
    QStringList marks;
    for (auto matches = mark.globalMatch(text); matches.hasNext();)
        marks << matches.next().captured();
    marks.sort();
    return marks;
}

/// Loads a catalogue as a host does, and has it installed while it lives.
class InstalledCatalogue : public QTranslator
{
public:
    InstalledCatalogue(const QString &name, const QString &locale)
    {
        if (!load(QLocale(locale), name, "_", ":/translations"))
            qFatal("There is no catalogue %s for %s.", qPrintable(name), qPrintable(locale));
        QCoreApplication::installTranslator(this);
    }
};

class Wizard : public ZCSimpleWizard
{
public:
    Wizard()
    {
        setBaseTitle("Import");
        setStepInTitle(true);
        setNumPages(3);
    }

protected:
    QWidget *createPage(int) override { return new QWidget; }
};

template <typename Child>
QStringList textsOf(const QWidget &widget, const char *property = "text")
{
    QStringList texts;
    for (const Child *child : widget.findChildren<Child *>())
        texts << child->property(property).toString();
    return texts;
}

} // namespace

class TestCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void everyTextIsTranslated_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("locales");
        QTest::addColumn<QStringList>("folders");
        QTest::newRow("platform") << "zclgui" << QStringList{"en_US", "zh_CN"}
                                  << QStringList{"../../foundation", "../../controls", "../../integration"};
        QTest::newRow("engine") << "vedado" << QStringList{"es_ES", "zh_CN"} << QStringList{"../../Vedado"};
    }

    void everyTextIsTranslated()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, locales);
        QFETCH(QStringList, folders);
        const QTemporaryDir scratch;
        const QString path = scratch.filePath("texts.ts");
        const ToolResult lupdate = runTool(LUPDATE_PROGRAM, folders + QStringList{"-ts", path});
        QCOMPARE(lupdate.exitCode, 0);

        // It warns of a text whose context at run time is not the one it found, as in a class without Q_OBJECT.
        // It also takes a digit separator for the start of a character, which is harmless.
        QStringList faults = QString::fromUtf8(lupdate.errors).split('\n', Qt::SkipEmptyParts);
        faults = faults.filter(QRegularExpression(R"(^(?!.*Unterminated C\+\+ character))"));

        const QVector<SourceText> sources = readSourceTexts(path);
        QVERIFY(!sources.isEmpty());
        for (const QString &locale : qAsConst(locales)) {
            const InstalledCatalogue catalogue(name, locale);
            for (const auto &[context, text, disambiguation] : sources) {
                const QString translation = catalogue.translate(context, text.toUtf8(), disambiguation);
                const QString entry = QString("%1, %2: \"%3\"").arg(catalogue.filePath(), context, text);
                if (translation.isEmpty())
                    faults << entry + " has no translation; CONTRIBUTING.md says how to add it.";
                else if (marksOf(translation) != marksOf(text))
                    faults << entry + " differs in its placeholders or accelerator from " + translation;
            }
        }
        for (const QString &fault : qAsConst(faults))
            qWarning().noquote() << fault;
        QVERIFY(faults.isEmpty());
    }

    void dialogsSpeakEnglish()
    {
        const InstalledCatalogue catalogue("zclgui", "en_GB");
        const Wizard wizard;
        QCOMPARE(wizard.windowTitle(), "Import - Step 1 of 3");
        QStringList buttons = textsOf<QPushButton>(wizard);
        buttons.sort();
        QCOMPARE(buttons, QStringList({"&Finish", "< Bac&k", "Cancel", "Next >"}));

        ZCInputPasswordDialog password;
        password.OpenAndDelete();
        QCOMPARE(password.windowTitle(), "Protected project");
        QCOMPARE(password.labelText(), "Introduce password");
        QVERIFY(textsOf<QAction>(ZTextEdit()).contains("&Bold"));
    }

    // A table names its context by hand, so nothing but a run shows that it is the one looked up.
    void textsKeptInTablesAreTranslated()
    {
        const InstalledCatalogue catalogue("zclgui", "zh_CN");
        QCOMPARE(ZCBarCode::GetDescripcionTipo(6), "库德巴码");

        ZCProgressWidget progress;
        progress.onProgressChanged(ZCProgressWidget::Starting);
        QCOMPARE(progress.GetLabel()->text(), "正在启动...");

        ZCMainWindow window;
        auto *dock = new ZCDockWidget("Notes", &window);
        window.addDockWidget(Qt::LeftDockWidgetArea, dock);
        dock->SetAutoOcultable(true, false);
        QVERIFY(textsOf<QToolBar>(window, "windowTitle").contains("左侧停靠窗口"));
    }

    void engineSpeaks_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("error");
        QTest::newRow("Spanish") << "es_MX"
                                 << "Página siguiente"
                                 << "No se puede abrir el archivo ";
        QTest::newRow("Chinese") << "zh_CN"
                                 << "下一页"
                                 << "无法打开文件 ";
    }

    void engineSpeaks()
    {
        QFETCH(QString, locale);
        QFETCH(QString, action);
        QFETCH(QString, error);
        const InstalledCatalogue catalogue("vedado", locale);
        QVERIFY(textsOf<QAction>(VedadoPreviewWindow()).contains(action));

        Vedado report;
        report.setReportFile("/missing.rdx");
        const QTemporaryDir scratch;
        report.runReportToPdf(scratch.filePath("report.pdf"));
        QCOMPARE(report.lastErrorMsg(), error + "/missing.rdx");
    }
};

QTEST_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
