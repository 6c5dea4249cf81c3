/*
 * Fills the form from the main window's connections and remembered values, and on OK copies the
 * fields into the report source. The source is set after construction and is not owned here.
 * Cancel leaves it untouched.
 */
#include "dizopenfromdbdialog.h"

#include "dizconnection.h"
#include "dizformgeometry.h"
#include "dizmainwindow.h"
#include "vedadosource.h"

DIZOpenFromDBDialog::DIZOpenFromDBDialog(DIZMainWindow *mainWindow) : QDialog(mainWindow), m_mainWindow(mainWindow)
{
    setupUi(this);
    const QHash<QString, DIZConnection> &connections = mainWindow->dbConnections();
    for (auto it = connections.cbegin(); it != connections.cend(); ++it)
        comboConn->addItem(it.key());
    const int remembered = comboConn->findText(mainWindow->defaultConnectionID(), Qt::MatchExactly);
    // Without a remembered connection the first entry is chosen; on an empty combo index 0 selects
    // nothing.
    comboConn->setCurrentIndex(remembered >= 0 ? remembered : 0);

    tableName->setText(mainWindow->defaultDBTable());
    reportColumn->setText(mainWindow->defaultDBColumn());
    keyColumn->setText(mainWindow->defaultDBKeyColumn());
    keyValue->setText(mainWindow->defaultDBKeyValue());

    auto *geometry = new DIZFormGeometry(this, nullptr, QString());
    connect(this, &QDialog::finished, geometry, &DIZFormGeometry::save);
    geometry->restore();
}

void DIZOpenFromDBDialog::accept()
{
    // With no source set, OK just closes the dialog.
    if (m_source) {
        m_source->setSourceType(VedadoSource::Database);
        m_source->setConnectionID(comboConn->currentText());
        m_source->tableName = tableName->text();
        m_source->reportColumn = reportColumn->text();
        m_source->keyColumn = keyColumn->text();
        m_source->keyValue = keyValue->text();
        // The key value doubles as the display name: key 42 gives "DB:42".
        m_source->setFileName(QStringLiteral("DB:") + keyValue->text(), true);
    }
    QDialog::accept();
}

void DIZOpenFromDBDialog::reject()
{
    QDialog::reject();
}
