#include "dizdatasourcedialog.h"

#include "dizdef.h"
#include "dizdocument.h"
#include "dizmainwindow.h"
#include "vedadoevaluator.h"
#include "vedadosqldatasource.h"

#include <QClipboard>
#include <QDataWidgetMapper>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardItemModel>

namespace {

const QString testConnectionName = QStringLiteral("external_test");

// A name that no connection of the application carries, so that the test never replaces one.
QString freeConnectionName()
{
    QString name = testConnectionName;
    for (int number = 1; QSqlDatabase::contains(name); ++number)
        name = testConnectionName + QLatin1Char('_') + QString::number(number);
    return name;
}

} // namespace

void DIZDataSourceDialog::initParameterHelper()
{
    const QStringList names = m_document->mainWindow() ? m_document->mainWindow()->parameterIDList() : QStringList();
    m_parameterMenu = new QMenu(this);
    for (const QString &name : names)
        m_parameterMenu->addAction(name);
    connect(m_parameterMenu, &QMenu::triggered, this, &DIZDataSourceDialog::triggeredInsertParameter);
    m_ui.btnInsertParam->setMenu(m_parameterMenu);
}

void DIZDataSourceDialog::triggeredInsertParameter(QAction *action)
{
    m_ui.queryEditor->insertPlainText(QStringLiteral("$P{%1}").arg(action->text()));
}

void DIZDataSourceDialog::fillModel(QStandardItemModel *model, QSqlQuery *query)
{
    model->clear();
    QList<QList<QStandardItem *>> rows;
    QStringList labels;
    while (query->next()) {
        const QSqlRecord record = query->record();
        if (rows.isEmpty())
            for (int column = 0; column < record.count(); ++column)
                labels.append(record.fieldName(column));
        QList<QStandardItem *> items;
        items.reserve(record.count());
        for (int column = 0; column < record.count(); ++column) {
            auto item = new QStandardItem;
            item->setData(record.value(column), Qt::DisplayRole);
            item->setEditable(false);
            items.append(item);
        }
        rows.append(items);
    }
    for (const QList<QStandardItem *> &items : qAsConst(rows))
        model->appendRow(items);
    if (!labels.isEmpty())
        model->setHorizontalHeaderLabels(labels);
}

void DIZDataSourceDialog::runSqlTest()
{
    const QString query = m_ui.queryEditor->toPlainText();
    if (query.isEmpty() || m_model->rowCount() == 0)
        return;
    if (m_testDataSource->isOpened())
        m_testDataSource->close();
    DIZDef *definition = m_document->reportDef();
    setSqlDataSourceData(m_testDataSource, m_mapper->currentIndex());
    m_testDataSource->setErrorHandler(definition->error());
    m_testDataSource->setSpecText(query);
    if (DIZMainWindow *window = m_document->mainWindow()) {
        const QHash<QString, QVariant> parameters = window->reportParameters();
        for (auto parameter = parameters.cbegin(); parameter != parameters.cend(); ++parameter)
            definition->addParameter(parameter.key(), parameter.value());
    }
    {
        VedadoEvaluator evaluator;
        evaluator.setReportDef(definition);
        m_testDataSource->evaluate(&evaluator);
    }
    if (m_testDataSource->open()) {
        fillModel(m_sqlTestModel, m_testDataSource->queryObject());
        // The result is copied: the source and its private connection go, so that later tests and runs can open
        // a connection of the same name.
        m_testDataSource->close();
        m_ui.sqlTestView->horizontalHeader()->resizeSections(QHeaderView::ResizeToContents);
        m_ui.tabTester->setEnabled(true);
        m_ui.tabWidget->setCurrentWidget(m_ui.tabTester);
        return;
    }
    m_testDataSource->close();
    const QString message = definition->error()->errorMsg();
    QMessageBox::warning(this, tr("SQL Error %1").arg(definition->error()->number()), message, QMessageBox::Ok);
    QGuiApplication::clipboard()->setText(message);
}

void DIZDataSourceDialog::selectSqlQueryTab()
{
    m_ui.tabWidget->setCurrentWidget(m_ui.tabQuery);
    m_ui.queryEditor->setFocus();
}

void DIZDataSourceDialog::testExternalConnection()
{
    const QString name = freeConnectionName();
    const QString driver = m_ui.cDriver->currentText();
    QString message;
    bool connected = false;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(driver, name);
        if (database.isValid()) {
            database.setHostName(m_ui.cHost->text());
            database.setDatabaseName(m_ui.cDatabase->text());
            database.setUserName(m_ui.cUsername->text());
            database.setPassword(m_ui.cPassword->text());
            if (m_ui.cPort->value() != 0)
                database.setPort(m_ui.cPort->value());
            connected = database.open();
            if (connected)
                database.close();
            else
                message = database.lastError().databaseText();
        } else {
            message = tr("Could not load %1 database driver.").arg(driver);
        }
    }
    QSqlDatabase::removeDatabase(name);
    if (connected)
        QMessageBox::information(this, tr("Connection OK"), tr("Connection succeded!"), QMessageBox::Ok);
    else
        QMessageBox::warning(this, tr("Connection error"), message, QMessageBox::Ok);
}
