/*
 * Opens the SQLite connection of the sample reports and keeps its file in step with the script in
 * the host's resources. The script's checksum is stored in the file's user_version; when the two
 * differ, the file is deleted and filled again. Reference checks are switched on last on either
 * path, as they belong to the connection and not to the file.
 */
#include "SampleDatabase.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>

namespace {

/// The checksum of the script that filled the database; 0 for an empty or unreadable one.
int storedChecksum(const QSqlDatabase &database)
{
    QSqlQuery query("PRAGMA user_version", database);
    return query.next() ? query.value(0).toInt() : 0;
}

QSqlError fill(const QSqlDatabase &database, const QByteArray &script, int checksum)
{
    // The split needs each statement of the script, the last one too, to end in a semicolon and a
    // newline, and no statement to contain that pair. The checksum is written inside the
    // transaction, so a script that fails halfway leaves no matching stamp.
    const QString transaction = QString("BEGIN;\n%1PRAGMA user_version = %2;\nCOMMIT")
                                    .arg(QString::fromUtf8(script), QString::number(checksum));
    QSqlQuery query(database);
    for (const QString &statement : transaction.split(";\n")) {
        if (!query.exec(statement))
            return query.lastError();
    }
    return {};
}

/// SQLite checks the tables' references only when asked to, on each connection: a product that an invoice lists
/// cannot be deleted from under it.
void keepReferences(const QSqlDatabase &database)
{
    QSqlQuery query(database);
    query.exec("PRAGMA foreign_keys = ON");
}

} // namespace

bool openSampleDatabase(QString &error)
{
    // Adding a connection under a name in use would replace it, so an existing one is fetched, and
    // `false` keeps that from opening it.
    QSqlDatabase database = QSqlDatabase::contains(sampleConnection)
                                ? QSqlDatabase::database(sampleConnection, false)
                                : QSqlDatabase::addDatabase("QSQLITE", sampleConnection);
    if (database.isOpen())
        return true;

    QFile file(":/reports/database.sql");
    file.open(QIODevice::ReadOnly | QIODevice::Text);
    const QByteArray script = file.readAll();
    // The 16-bit checksum plus 1 lies between 1 and 65536, so it never equals the 0 of an unfilled
    // file.
    const int checksum = 1 + qChecksum(script.constData(), uint(script.size()));

    const QDir folder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    folder.mkpath(".");
    database.setDatabaseName(folder.filePath("samples.sqlite"));
    if (database.open() && storedChecksum(database) == checksum) {
        keepReferences(database);
        return true;
    }

    database.close();
    QFile::remove(database.databaseName());
    const QSqlError failure = database.open() ? fill(database, script, checksum) : database.lastError();
    if (!failure.isValid()) {
        keepReferences(database);
        return true;
    }
    database.close();
    error = QObject::tr("Cannot make the database %1: %2").arg(database.databaseName(), failure.text());
    return false;
}
