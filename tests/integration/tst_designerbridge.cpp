/*
 * Drives the designer bridge from the side of a host application, from opening a report by
 * argument to closing the dialog. Host registers a small model and hands the window a factory
 * whose reports log what they read and print to a PDF file, so a test can check a run without a
 * printer. Modal dialogs block the test function, so DialogDriver or a timer is started beforehand
 * and acts from inside their event loop. The report files are written once in initTestCase and
 * opened by the tests through the arguments of Host.
 */
#include "PdfFile.h"
#include "ReportXml.h"

#include <ZCVedadoDatasourceControl.h>
#include <ZCVedadoDesigner.h>
#include <ZCVedadoDialog.h>
#include <ZCVedadoFieldEditControl.h>
#include <ZCVedadoMainWindow.h>

#include <dizdatasourcedialog.h>
#include <dizdatasourcetree.h>
#include <dizdef.h>
#include <dizdocument.h>
#include <vedado.h>
#include <vedadofactory.h>
#include <vedadoitemmodeldatasource.h>
#include <vedadoprinteroutput.h>
#include <vedadostringlistdatasource.h>

#include <QAction>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTranslator>
#include <QtTest>

#include <functional>

using namespace ReportXml;

namespace {

/// A report that notes, when a run has loaded it, which model each item-model source reads. Its printer writes a PDF
/// file here.
class NotingReport : public Vedado
{
public:
    // The log belongs to the factory and is only pointed to, so the factory must outlive its
    // reports.
    NotingReport(QObject *parent, QStringList *log, const QString &printed)
        : Vedado(parent), m_log(log), m_printed(printed)
    {}

protected:
    void customizeReportDef(VedadoDef *def) override
    {
        // Applies only when the run goes to a printer; with another kind of output the cast gives
        // null and nothing is redirected.
        if (auto *printer = dynamic_cast<VedadoPrinterOutput *>(output())) {
            printer->printer()->setOutputFormat(QPrinter::PdfFormat);
            printer->printer()->setOutputFileName(m_printed);
        }
        for (const QPointer<VedadoDataSource> &source : def->dataSources()) {
            // Sources of another kind are passed over. A source with a model of two rows is noted
            // as "clientes reads 2 rows", and one with no model bound shows -1, which tells it
            // apart from an empty model.
            if (auto *model = qobject_cast<VedadoItemModelDataSource *>(source.data()))
                m_log->append(QString("%1 reads %2 rows")
                                  .arg(model->id())
                                  .arg(model->itemModel() ? model->itemModel()->rowCount() : -1));
        }
    }

private:
    QStringList *m_log;
    QString m_printed;
};

// Collects the notes of the reports it creates in one list, so the length of `runs` also shows how
// often a report was run.
class NotingFactory : public VedadoFactory
{
public:
    Vedado *createReport(QObject *parent) override { return new NotingReport(parent, &runs, printed); }
    QStringList runs;
    // The path is the same for each factory, so a file left by an earlier test has to be removed
    // before its existence can prove anything.
    QString printed = QDir::temp().filePath("printed.pdf");
};

/// The platform's side: two customers, registered each time the designer asks.
class Host : public ZCVedadoDesigner
{
public:
    Host()
    {
        customers.appendRow(new QStandardItem("Ana"));
        customers.appendRow(new QStandardItem("Luis"));
    }

    ZCVedadoFieldEditControl *CreateFieldEditControl(bool script, QWidget *editor, QWidget *parent) override
    {
        return new ZCVedadoFieldEditControl(script, editor, parent);
    }
    ZCVedadoDatasourceControl *CreateDatasourceControl() override { return new ZCVedadoDatasourceControl; }
    // Can be called while there is no window: the model is registered in any case, and only the
    // settings that belong to the window are skipped.
    void ActualizaItemModels() override
    {
        ++registrations;
        AddItemModel("customers", &customers);
        if (!window)
            return;
        window->setReportFactory(&factory);
        // Without this a print would stop at the printer dialog and wait for a user.
        window->preferences().noPrinterDialog = true;
    }
    void ModificaGraphPropDialog(QObject *) override {}

    // Has to come before CreateMainWindow or ExecDialog, as the tests do it, since the files named
    // here are open once the window has been created.
    void setArguments(const QStringList &list) { arguments = list; }
    ZCVedadoMainWindow *mainWindow() const { return window; }
    DIZDocument *document() const { return window ? window->activeDocument() : nullptr; }

    // Registered by address, like the factory below. The tests declare their window after the
    // host, so the window is destroyed first and these are still alive while it goes.
    QStandardItemModel customers;
    NotingFactory factory;
    int registrations = 0;
};

/// Runs `step` once the modal dialog of the designer is up, then answers the message boxes that follow with `answer`.
class DialogDriver : public QObject
{
public:
    // An empty step is allowed; the driver then does nothing but answer message boxes. It must be
    // created before the call that blocks, because its timer fires inside the event loop of the
    // dialog.
    DialogDriver(std::function<void(ZCVedadoDialog *)> step) : m_step(std::move(step))
    {
        connect(&m_timer, &QTimer::timeout, this, &DialogDriver::poll);
        m_timer.start(10);
    }
    QStringList messages;
    QMessageBox::StandardButton answer = QMessageBox::Cancel;

private:
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        // The box is looked for first: while one lies over the designer's dialog it is the active
        // modal widget, and the step waits for its turn.
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            messages.append(box->text());
            // The box must offer the button set in `answer`, as button() gives null for one it
            // does not have.
            box->button(answer)->click();
        } else if (auto *dialog = qobject_cast<ZCVedadoDialog *>(modal); dialog && m_step) {
            // From a turn of its own, so that this timer goes on answering the boxes that the step opens.
            QTimer::singleShot(0, dialog, [dialog, step = std::move(m_step)] { step(dialog); });
            // A moved-from function has no defined content. Clearing it makes sure that the step
            // runs once.
            m_step = nullptr;
        }
    }

    QTimer m_timer;
    std::function<void(ZCVedadoDialog *)> m_step;
};

/// The texts of the entries under one of the tree's groups.
QStringList groupEntries(const DIZDataSourceTree *tree, DIZDataSourceTree::EntryKind group)
{
    QStringList texts;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *top = tree->topLevelItem(i);
        // The group test stands in the loop condition, so a top-level item of another kind
        // contributes nothing.
        for (int child = 0; top->type() == group && child < top->childCount(); ++child)
            texts.append(top->child(child)->text(0));
    }
    return texts;
}

// An action that opens a submenu is given by the name of its menu, which is how the tests look for
// "menuFile" in the menu bar.
QStringList actionNames(const QWidget *widget)
{
    QStringList names;
    for (const QAction *action : widget->actions())
        names.append(action->menu() ? action->menu()->objectName() : action->objectName());
    return names;
}

} // namespace

class tst_DesignerBridge : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        // A known name to start from: aUseOfTheDesignerBindsTheModelsAndRestoresTheName expects it
        // back after the dialog.
        QCoreApplication::setApplicationName("host");
        const QString body = details(detail(field("$D{clientes.0}"), "datasource='clientes'"));
        // Three cases in one report: "clientes" asks for a model that Host registers, "otros" for
        // one that nobody registers, and "rows" is a list that needs no model.
        const QString sources = element("datasource", "id='clientes' type='model' modelID='customers'")
                                + element("datasource", "id='otros' type='model' modelID='unknown'")
                                + listSource("rows");
        // "lineas" depends on "pedidos" through its relation text, while "otra" is a list source
        // and has no model id to report.
        const QString related =
            listSource("otra") + element("datasource", "id='pedidos' type='model' modelID='orders'")
            + element("datasource", "id='lineas' type='model' modelID='lines'", "$D{pedidos.dwDir}");
        const QList<QPair<const char *, QString>> files = {
            {"first.rdx", sources},
            {"second.rdx", element("datasource", "id='clientes' type='model' modelID='customers'")},
            {"related.rdx", related}};
        for (const auto &[name, text] : files) {
            QFile file(m_folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The file object ends with each turn of the loop, which closes the file before a test
            // opens it.
            file.write(report(body, {}, text).toUtf8());
        }
    }

    // The actions are checked place by place, since one can be gone from a menu and still stand
    // elsewhere: actionParameters is missing from menuReport and tbFile but stays in tbReport, and
    // actionRunToPdf still exists in the window.
    void theWindowLacksWhatThePlatformDoesNotOffer()
    {
        Host host;
        std::unique_ptr<ZCVedadoMainWindow> window(host.CreateMainWindow(nullptr));
        QVERIFY(!window->findChild<QMenu *>("menuHelp"));
        QVERIFY(!window->findChild<QMenu *>("menuRunReportTo"));
        const QStringList bar = actionNames(window->menuBar());
        QVERIFY(bar.contains("menuFile") && bar.contains("menuReport") && !bar.contains("menuHelp"));

        const QStringList file = actionNames(window->findChild<QMenu *>("menuFile"));
        QVERIFY(file.contains("actionExit"));
        QVERIFY(!file.contains("actionRunReport"));
        const QStringList report = actionNames(window->findChild<QMenu *>("menuReport"));
        QVERIFY(report.contains("actionDataSources"));
        QVERIFY(!report.contains("actionTestDataEditor") && !report.contains("actionParameters"));
        const QStringList fileBar = actionNames(window->findChild<QToolBar *>("tbFile"));
        for (const char *name : {"actionTestDataEditor", "actionRunReport", "actionRunToPreview",
                                 "actionRunToQtPreview", "actionRunToPrinter", "actionParameters"})
            QVERIFY2(!fileBar.contains(name), name);
        QVERIFY(!actionNames(window->findChild<QMenu *>("menuInsert")).contains("actionTableView"));
        QVERIFY(!actionNames(window->findChild<QToolBar *>("tbTools")).contains("actionTableView"));
        QVERIFY(actionNames(window->findChild<QToolBar *>("tbReport")).contains("actionParameters"));
        QVERIFY(window->findChild<QAction *>("actionRunToPdf"));

        // The window works on without what was taken.
        window->show();
        window->newFile();
        // The document may come up on a later turn of the event loop, so the check is repeated.
        QTRY_VERIFY(window->activeDocument());
        // Passes if it returns: updating must cope with the menus and actions that are no longer
        // there.
        window->updateMenus();
    }

    void argumentsOpenAndPrint_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<bool>("printed");
        QTest::newRow("print and a file") << QStringList{"-print", "second.rdx"} << "second.rdx" << true;
        QTest::newRow("a file") << QStringList{"first.rdx"} << "first.rdx" << false;
        QTest::newRow("nothing") << QStringList{} << QString() << false;
        // Expects the last file to win, the unknown switch to be ignored and both spellings of the
        // print switch to work.
        QTest::newRow("long print, two files")
            << QStringList{"--print", "first.rdx", "-x", "second.rdx"} << "second.rdx" << true;
    }

    void argumentsOpenAndPrint()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, opened);
        QFETCH(bool, printed);
        for (QString &argument : arguments) {
            // File names are given relative to the test folder; switches pass unchanged.
            if (!argument.startsWith('-'))
                argument = m_folder.filePath(argument);
        }
        Host host;
        // The printed file has a fixed path, so the existence check below is only worth something
        // if no older file is there.
        QFile::remove(host.factory.printed);
        host.setArguments(arguments);
        // No step, only answers: an unexpected message box is closed and its text recorded, so the
        // test fails with the message where it would otherwise hang.
        DialogDriver answers({});
        answers.answer = QMessageBox::Ok;
        std::unique_ptr<ZCVedadoMainWindow> window(host.CreateMainWindow(nullptr));
        // The window is created with its document already open, so no waiting is needed here, and
        // even two file arguments leave a single document.
        QCOMPARE(window->openedDocuments().size(), opened.isEmpty() ? 0 : 1);
        if (!opened.isEmpty())
            QCOMPARE(QFileInfo(host.document()->fileName()).fileName(), opened);
        // The run has the host's models: a print that came before their registration would read none.
        const QStringList runs = {"clientes reads 2 rows"};
        QCOMPARE(host.factory.runs, printed ? runs : QStringList());
        QVERIFY2(answers.messages.isEmpty(), qPrintable(answers.messages.join("; ")));
        // Checked in both directions, so a run without the print switch must not leave a file.
        QCOMPARE(QFileInfo::exists(host.factory.printed), printed);
        if (printed)
            QCOMPARE(PdfFile(host.factory.printed).text().simplified(), QString("Ana Luis"));
    }

    void aUseOfTheDesignerBindsTheModelsAndRestoresTheName()
    {
        Host host;
        host.setArguments({m_folder.filePath("first.rdx")});
        QString nameInside;
        QAbstractItemModel *bound = nullptr;
        // Starts out non-null, and `bound` starts null, so both checks below can pass only if the
        // step really ran and read the sources.
        QAbstractItemModel *unknown = &host.customers;
        QString title;
        QList<QPair<QString, QString>> sources;
        // The step runs while ExecDialog is blocked, which is the only time the inner application
        // name and the window can be seen. Its results go into locals and are compared afterwards,
        // because a failing macro in the lambda would return from the lambda alone.
        DialogDriver driver([&](ZCVedadoDialog *dialog) {
            nameInside = QCoreApplication::applicationName();
            title = dialog->windowTitle();
            const VedadoDef *def = host.document()->reportDef();
            bound = qobject_cast<VedadoItemModelDataSource *>(def->dataSource("clientes"))->itemModel();
            unknown = qobject_cast<VedadoItemModelDataSource *>(def->dataSource("otros"))->itemModel();
            host.GetDataSourcesItemsModels(sources);
            // Ends the dialog's event loop; without it ExecDialog would not return.
            dialog->reject();
        });
        host.ExecDialog(nullptr);
        QCOMPARE(nameInside, QString("RurIvozav"));
        QCOMPARE(QCoreApplication::applicationName(), QString("host"));
        QCOMPARE(title, QString("Editor de informes"));
        QCOMPARE(bound, &host.customers);
        QCOMPARE(unknown, nullptr);
        // A list source appears as well, with an empty model id.
        QCOMPARE(sources,
                 (QList<QPair<QString, QString>>{{"clientes", "customers"}, {"otros", "unknown"}, {"rows", ""}}));
        // The window may outlast the return of ExecDialog by some turns of the event loop.
        QTRY_VERIFY(!host.mainWindow());
        // Filled in advance to show that, with no window left, the call empties the list and does
        // not leave old pairs standing.
        QList<QPair<QString, QString>> none = {{"x", "y"}};
        host.GetDataSourcesItemsModels(none);
        QVERIFY(none.isEmpty());
    }

    // Reads the tree from within the dialog, where the window exists. A report opened from the
    // arguments must have filled both groups by then, although nothing was clicked or refreshed.
    void theTreeHoldsTheReportOpenedBeforeTheWindowShows()
    {
        const QString sources =
            element("datasource", "id='clientes' type='model' modelID='customers'") + listSource("rows");
        const QString body =
            sum("total", "clientes.0") + details(detail(field("$D{clientes.0}"), "datasource='clientes'"));
        QFile file(m_folder.filePath("filled.rdx"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(report(body, {}, sources).toUtf8());
        // Closing writes out what is still buffered; the designer opens the same path while this
        // object is alive.
        file.close();

        Host host;
        host.setArguments({file.fileName()});
        QStringList dataSources;
        QStringList variables;
        DialogDriver driver([&](ZCVedadoDialog *dialog) {
            const DIZDataSourceTree *tree = host.mainWindow()->dataSourceTree();
            dataSources = groupEntries(tree, DIZDataSourceTree::DataSourcesGroup);
            variables = groupEntries(tree, DIZDataSourceTree::VariablesGroup);
            dialog->reject();
        });
        host.ExecDialog(nullptr);
        QCOMPARE(dataSources, QStringList({"clientes", "rows"}));
        QCOMPARE(variables, QStringList({"total"}));
    }

    void unsavedChangesKeepTheDialogOpenOnCancel_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Escape") << "escape";
        QTest::newRow("close button") << "close";
        QTest::newRow("Exit") << "exit";
    }

    void unsavedChangesKeepTheDialogOpenOnCancel()
    {
        QFETCH(QString, way);
        Host host;
        host.setArguments({m_folder.filePath("first.rdx")});
        bool stayed = false;
        // The step has to change the answer of the very driver that holds it. The pointer is
        // filled in after construction and before ExecDialog, and the step cannot run earlier
        // because the timer needs an event loop.
        DialogDriver *driverPointer = nullptr;
        DialogDriver driver([&](ZCVedadoDialog *dialog) {
            // Makes the document count as changed, so that closing asks a question.
            host.document()->setDocumentModified();
            const auto closeOnce = [&] {
                if (way == "escape")
                    QTest::keyClick(dialog, Qt::Key_Escape);
                else if (way == "close")
                    dialog->close();
                else
                    host.mainWindow()->findChild<QAction *>("actionExit")->trigger();
            };
            // The driver still answers Cancel here, so the dialog and its one document must both
            // survive this attempt.
            closeOnce();
            stayed = dialog->isVisible() && host.mainWindow()->openedDocuments().size() == 1;
            driverPointer->answer = QMessageBox::Discard;
            // With Discard as the answer the same way out now succeeds, which also lets ExecDialog
            // return.
            closeOnce();
        });
        driverPointer = &driver;
        host.ExecDialog(nullptr);
        // One question for each attempt. Three would mean that a single attempt had asked twice.
        QCOMPARE(driver.messages.size(), 2);
        QVERIFY(stayed);
    }

    void theDialogTakesTheWindowsShape_data()
    {
        QTest::addColumn<bool>("maximized");
        QTest::newRow("maximized") << true;
        QTest::newRow("normal") << false;
    }

    void theDialogTakesTheWindowsShape()
    {
        QFETCH(bool, maximized);
        // Created on the heap because the dialog takes it as a child and deletes it with itself.
        auto *window = new DIZMainWindow;
        window->resize(640, 420);
        if (maximized)
            window->setWindowState(Qt::WindowMaximized);
        ZCVedadoDialog dialog(nullptr, window);
        QCOMPARE(window->parent(), &dialog);
        // The dialog must copy the state both ways. The size is compared only in the normal case,
        // where 640 by 420 has to carry over unchanged.
        QCOMPARE(dialog.windowState().testFlag(Qt::WindowMaximized), maximized);
        if (!maximized)
            QCOMPARE(dialog.size(), QSize(640, 420));
        QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
        QVERIFY(dialog.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    }

    void thePlatformsEnglishNamesTheDialog()
    {
        QTranslator english;
        QVERIFY(english.load(QLocale("en"), "zclgui", "_", ":/translations"));
        QCoreApplication::installTranslator(&english);
        ZCVedadoDialog dialog(nullptr, new DIZMainWindow);
        // The title is fixed when the dialog is built, so the translator can go before the
        // comparison and does not reach the following tests, even if the comparison fails.
        QCoreApplication::removeTranslator(&english);
        QCOMPARE(dialog.windowTitle(), QString("Report editor"));
    }

    void theBarcodeFolder_data()
    {
        QTest::addColumn<QVariant>("zintPath");
        QTest::addColumn<QVariant>("zintdir");
        QTest::addColumn<QString>("folder");
        // An invalid QVariant stands for a key that is not stored at all, which is different from
        // a key with an empty value.
        QTest::newRow("none") << QVariant() << QVariant() << QString();
        // Both keys are present here, so the row also shows that zintdir takes precedence over
        // ZintPath.
        QTest::newRow("zintdir gets a slash") << QVariant("/a") << QVariant("/opt/zint") << "/opt/zint/";
        QTest::newRow("ZintPath alone") << QVariant("/usr/bin/") << QVariant() << "/usr/bin/";
    }

    void theBarcodeFolder()
    {
        QFETCH(QVariant, zintPath);
        QFETCH(QVariant, zintdir);
        QFETCH(QString, folder);
        {
            // The inner block ends this object, and its destructor writes the values out before
            // GetZintPath reads them.
            QSettings settings("Zarnik", "RurIvozav");
            settings.clear();
            if (zintPath.isValid())
                settings.setValue("ZintPath", zintPath);
            if (zintdir.isValid())
                settings.setValue("zintdir", zintdir);
        }
        QCOMPARE(ZCVedadoDesigner::GetZintPath(), folder);
        Host host;
        std::unique_ptr<ZCVedadoMainWindow> window(host.CreateMainWindow(nullptr));
        // Only emptiness is compared: the window gets a folder exactly when the settings name one.
        QCOMPARE(window->zintPath().isEmpty(), folder.isEmpty());
        // Leaves nothing stored for the tests that follow.
        QSettings("Zarnik", "RurIvozav").clear();
    }

    void modelIdsOfThreeParts_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("parts");
        QTest::newRow("three") << "a;b;c" << QStringList{"a", "b", "c"};
        // A part that the id does not have leaves its variable alone, so the starting value "kept"
        // must still be there.
        QTest::newRow("two keep the third") << "a;b" << QStringList{"a", "b", "kept"};
        // An empty part does count as a part and overwrites the starting value.
        QTest::newRow("empty middle") << "a;;c" << QStringList{"a", "", "c"};
        QTest::newRow("more are ignored") << "a;b;c;d" << QStringList{"a", "b", "c"};
    }

    void modelIdsOfThreeParts()
    {
        QFETCH(QString, id);
        QFETCH(QStringList, parts);
        QString first = "kept", second = "kept", third = "kept";
        ZCVedadoDesigner::DescomponerIdModelo(id, first, second, third);
        QCOMPARE((QStringList{first, second, third}), parts);
        // Only an id with exactly two separators can be rebuilt. "a;b" would gain a third part and
        // "a;b;c;d" has already lost its fourth.
        if (id.count(';') == 2) {
            QString composed;
            ZCVedadoDesigner::ComponerIdModelo(parts.at(0), parts.at(1), parts.at(2), composed);
            QCOMPARE(composed, id);
        }
    }

    void questionsAboutTheOpenDataSourceDialog()
    {
        Host host;
        // With no dialog open the variable must keep its content, while the relation comes back
        // empty.
        QString id = "untouched";
        host.GetCurrentDataSourceEnEdicion(id);
        QCOMPARE(id, QString("untouched"));
        QCOMPARE(host.GetCurrentRelacionEnEdicion(), QString());

        host.setArguments({m_folder.filePath("related.rdx")});
        std::unique_ptr<ZCVedadoMainWindow> window(host.CreateMainWindow(nullptr));
        // Stands on the stack with the window as parent. It is declared after the window and so
        // destroyed before it, which keeps the window from deleting it.
        DIZDataSourceDialog dialog(host.document(), window.get());
        dialog.setCurrentDataSource("lineas");

        host.GetCurrentDataSourceEnEdicion(id);
        QCOMPARE(id, QString("lineas"));
        QCOMPARE(host.GetCurrentRelacionEnEdicion(), QString("$D{pedidos.dwDir}"));
        // Follows the relation: "$D{pedidos.dwDir}" names the source "pedidos", whose model id is
        // "orders". The next call reaches the same id from the bare name.
        QCOMPARE(host.GetCurrentItemModelIdRelacionEnEdicion(), QString("orders"));
        QCOMPARE(host.GetItemModelIdRelacionEnEdicion("pedidos"), QString("orders"));
        // A list source has no model, and the unknown name in the next line finds no source; both
        // give an empty id.
        QCOMPARE(host.GetItemModelIdRelacionEnEdicion("otra"), QString());
        QCOMPARE(host.GetItemModelIdRelacionEnEdicion("$D{nadie.dwDir}"), QString());
        QList<QPair<QString, QString>> rows;
        host.GetDataSourcesItemsModelsEnEdicion(rows);
        // The list source "otra" is left out here, whereas GetDataSourcesItemsModels gives such a
        // source with an empty id.
        QCOMPARE(rows, (QList<QPair<QString, QString>>{{"lineas", "lines"}, {"pedidos", "orders"}}));
    }

    void theDataSourceDialogGoingAwayRebindsTheModels()
    {
        Host host;
        std::unique_ptr<ZCVedadoMainWindow> window(host.CreateMainWindow(nullptr));
        const int before = host.registrations;
        // The counterpart: a child without the name must not cause a registration when it goes.
        auto *other = new QWidget(window.get());
        delete other;
        QCOMPARE(host.registrations, before);
        auto *dialog = new QWidget(window.get());
        // The object name alone marks the data-source dialog, so a plain widget can play its part.
        // It is set when the widget is already a child of the window, as happens with a dialog
        // that names itself in its constructor.
        dialog->setObjectName("DIZDataSourceDialogUI");
        delete dialog;
        // Exactly one more, so the going away of one dialog is not handled twice.
        QCOMPARE(host.registrations, before + 1);
    }

    // A source that the data-source dialog leaves bound to a model lists that model's columns, as a run reads them.
    void theTreeListsTheColumnsOfTheModelsBoundAfterTheDataSourceDialog()
    {
        Host host;
        host.customers.setHorizontalHeaderLabels({"nombre"});
        host.setArguments({m_folder.filePath("second.rdx")});
        std::unique_ptr<ZCVedadoMainWindow> window(host.CreateMainWindow(nullptr));
        window->show();
        // Lets the shown window settle before the tree is read for the first time.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const DIZDataSourceTree *tree = window->dataSourceTree();
        const auto columns = [tree] {
            const QList<QTreeWidgetItem *> found = tree->findItems("clientes", Qt::MatchExactly | Qt::MatchRecursive);
            // Gives -1 unless exactly one entry is found, so a missing or doubled source is not
            // taken for one without columns.
            return found.size() == 1 ? found.first()->childCount() : -1;
        };
        QCOMPARE(columns(), 0);

        bool accepted = false;
        QTimer ok;
        // trigger() blocks while the dialog is open, so the timer does the clicking from inside.
        // The flag keeps later ticks from clicking again while the dialog closes.
        connect(&ok, &QTimer::timeout, [&accepted] {
            auto *dialog = qobject_cast<DIZDataSourceDialog *>(QApplication::activeModalWidget());
            if (!dialog || accepted)
                return;
            accepted = true;
            QTest::mouseClick(dialog->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok),
                              Qt::LeftButton);
        });
        ok.start(10);
        window->findChild<QAction *>("actionDataSources")->trigger();
        QVERIFY(accepted);
        // The single header label set on the model has to appear under the source, first as a
        // count and then by name.
        QTRY_COMPARE(columns(), 1);
        QCOMPARE(tree->findItems("nombre", Qt::MatchExactly | Qt::MatchRecursive).size(), 1);
    }

    void aChildThatDiesBeforeItsTurnIsSkipped()
    {
        Host host;
        std::unique_ptr<ZCVedadoMainWindow> window(host.CreateMainWindow(nullptr));
        QSignalSpy announced(&host, &ZCVedadoDesigner::childAdded);
        // The child is announced at once but is gone before the event loop turns. Whatever was put
        // off until processEvents must notice that and leave it alone.
        delete new QWidget(window.get());
        QCOMPARE(announced.count(), 1);
        QCoreApplication::processEvents();
    }

    void aDocumentClosedDirectlyLeavesTheWindowWorking()
    {
        Host host;
        host.setArguments({m_folder.filePath("first.rdx")});
        std::unique_ptr<ZCVedadoMainWindow> window(host.CreateMainWindow(nullptr));
        window->show();
        // A guarded pointer, since closing may delete the document.
        QPointer<DIZDocument> document = host.document();
        QVERIFY(document);
        // Goes past the window, which has to find out by itself that its last document is gone.
        QVERIFY(document->close());
        QTRY_VERIFY(window->openedDocuments().isEmpty());
        // Runs with no document open, and opening a new one must work as before.
        window->refreshTools();
        window->newFile();
        QTRY_COMPARE(window->openedDocuments().size(), 1);
    }

    void onlyOneBridgeIsCurrent()
    {
        // Also shows that the hosts of the earlier tests have withdrawn themselves.
        QVERIFY(!GetVedadoDesigner());
        {
            Host host;
            QCOMPARE(GetVedadoDesigner(), &host);
        }
        QVERIFY(!GetVedadoDesigner());
    }

private:
    // The folder and the files in it are removed together with the test object.
    QTemporaryDir m_folder;
};

QTEST_MAIN(tst_DesignerBridge)
#include "tst_designerbridge.moc"
