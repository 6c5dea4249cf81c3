/*
 * Runs the source's text as an SQL script over a Qt database connection and walks through the rows
 * of its last statement. evaluate(), or open() when there has been no evaluation, prepares
 * m_script; createQuery() gets a shared or a private connection, and executeQuery() sends the
 * statements through one QSqlQuery. Navigation then works on that query directly, or through
 * m_forwardCursor when the source runs forward-only, and moved() copies the position to recno().
 * m_record and the cached column numbers describe the current result and change together in
 * setRecord().
 */
#include "vedadosqldatasource.h"

#include "vedadolog.h"
#include "vedadosqlforwardcursor_p.h"
#include "vedadosqlscript_p.h"
#include "vedadoxmlreader.h"
#include "vedadoxmlwriter.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <utility>

namespace {

// Ties an attribute's name to its getter and setter, so that read() and write() share one table
// and cannot drift apart.
struct ConnectionAttribute
{
    const char *name;
    QString (VedadoSQLDataSource::*get)() const;
    void (VedadoSQLDataSource::*set)(const QString &);
};

// Stored reports keep the password as plain text.
constexpr ConnectionAttribute connectionAttributes[] = {
    {"host", &VedadoSQLDataSource::dbHost, &VedadoSQLDataSource::setHost},
    {"database", &VedadoSQLDataSource::dbDatabase, &VedadoSQLDataSource::setDB},
    {"user", &VedadoSQLDataSource::dbUser, &VedadoSQLDataSource::setUser},
    {"password", &VedadoSQLDataSource::dbPassword, &VedadoSQLDataSource::setPassword},
    {"port", &VedadoSQLDataSource::dbPort, &VedadoSQLDataSource::setPort},
    {"driver", &VedadoSQLDataSource::dbDriver, &VedadoSQLDataSource::setDriver},
};

// Serves both directions: write() stores the name and read() compares with it, so an unknown or
// absent value leaves the connection type as it was.
QString connectionTypeName(VedadoDataSource::ConnectionType type)
{
    return QLatin1String(type == VedadoDataSource::External ? "external" : "internal");
}

QString databaseName(QString name)
{
    // Marks a path that is to be made absolute from the current directory: "{FILE}data/a.db"
    // becomes the full path of data/a.db. The mark is removed from the by-value copy, so the
    // stored name keeps it.
    const QLatin1String fileMark("{FILE}");
    return name.contains(fileMark) ? QFileInfo(name.remove(fileMark)).absoluteFilePath() : name;
}

int errorNumber(const QSqlError &error)
{
    // -1 stands for a driver that gave no code. A code that is not a plain number, such as
    // "42P01", turns into 0.
    return error.nativeErrorCode().isEmpty() ? -1 : error.nativeErrorCode().toInt();
}

QSqlDriver::DbmsType dbmsOf(const QSqlQuery *query)
{
    // A null query is allowed, because sqlQuery() may be called before the source is opened.
    return query && query->driver() ? query->driver()->dbmsType() : QSqlDriver::UnknownDbms;
}

} // namespace

VedadoSQLDataSource::VedadoSQLDataSource(QObject *parent) : VedadoDataSource(parent)
{
    setDataSourceType(Sql);
}

VedadoSQLDataSource::~VedadoSQLDataSource()
{
    // A private connection sits in Qt's global registry and would outlive this object if it were
    // not removed here.
    VedadoSQLDataSource::close();
}

bool VedadoSQLDataSource::read(VedadoXMLReader *reader)
{
    for (const ConnectionType type : {Internal, External}) {
        if (reader->attribToString("connection") == connectionTypeName(type))
            setConnectionType(type);
    }
    if (reader->isAttrib("connID"))
        setConnectionID(reader->attribToString("connID"));
    for (const ConnectionAttribute &attribute : connectionAttributes) {
        const QString name = QLatin1String(attribute.name);
        if (reader->isAttrib(name))
            (this->*attribute.set)(reader->attribToString(name));
    }
    if (reader->isAttrib("fwOnly"))
        m_forwardOnly = reader->attribToBool("fwOnly");
    if (reader->isAttrib("connOpt"))
        m_connectOptions = reader->attribToString("connOpt");
    if (reader->isAttrib("forceUpdateOnStepBackRel"))
        setForceUpdateOnStepBackwordInRelation(reader->attribToBool("forceUpdateOnStepBackRel"));
    if (reader->isAttrib("recordFilter"))
        setRecordFilter(reader->attribToString("recordFilter"));
    return true;
}

bool VedadoSQLDataSource::write(VedadoXMLWriter *writer)
{
    writer->writeAttribute("connection", connectionTypeName(connectionType()));
    writer->writeAttribute("connID", connectionID());
    // An internal source finds its connection by ID alone, so the login details are written only
    // for a private one.
    if (connectionType() == External) {
        for (const ConnectionAttribute &attribute : connectionAttributes)
            writer->writeAttribute(QLatin1String(attribute.name), (this->*attribute.get)());
    }
    if (m_forwardOnly)
        writer->writeAttribute("fwOnly", "true");
    if (!m_connectOptions.isEmpty())
        writer->writeAttribute("connOpt", m_connectOptions);
    if (forceUpdateOnStepBackwordInRelation())
        writer->writeAttribute("forceUpdateOnStepBackRel", "true");
    if (!recordFilter().isEmpty())
        writer->writeAttribute("recordFilter", recordFilter());
    return true;
}

QString VedadoSQLDataSource::sqlQuery() const
{
    // The placeholders depend on the database system, so the text can differ before and after
    // opening. executeQuery() adds it to its error reports.
    return m_script ? m_script->textWithPlaceholders(dbmsOf(m_query.get())) : QString();
}

void VedadoSQLDataSource::setSqlQuery(const QString &text)
{
    m_script = std::make_unique<VedadoSqlScript>(text, VedadoSqlScript::Tokens::AreText);
    // Marks the script as given on purpose, so that open() runs it instead of building one from
    // the stored text.
    m_scriptIsFallback = false;
}

bool VedadoSQLDataSource::queryIsValid(const QString &) const
{
    return true;
}

void VedadoSQLDataSource::evaluate(VedadoEvaluator *evaluator)
{
    const auto tokens = evaluator ? VedadoSqlScript::Tokens::AreValues : VedadoSqlScript::Tokens::AreText;
    // The script is built again only if its text or its token mode has changed; otherwise repeated
    // evaluations just resolve the tokens anew.
    if (!m_script || m_script->tokenMode() != tokens || m_script->text() != specText())
        m_script = std::make_unique<VedadoSqlScript>(specText(), tokens);
    m_scriptIsFallback = false;

    if (evaluator)
        m_script->resolveTokens(*evaluator);
    resolveConnectionID(evaluator);
}

QString VedadoSQLDataSource::privateConnectionID() const
{
    // The source's own ID keeps sources with the same connection ID apart: "main" and "orders"
    // give "main_orders".
    return resolvedConnectionID() + '_' + id();
}

bool VedadoSQLDataSource::connectDatabase(QSqlDatabase &database)
{
    const QString name = privateConnectionID();
    // Must come before addDatabase(), which would replace a connection of the same name while
    // others may still be using it.
    if (QSqlDatabase::contains(name)) {
        reportError(QObject::tr("Database connection ID %1 is already used.").arg(name));
        return false;
    }

    // Drops a connection that this source may still hold under an earlier name, since the IDs that
    // make up the name can change.
    disconnectDatabase();
    database = QSqlDatabase::addDatabase(m_driver, name);
    // Noted before the connection is tested, so that the failure path below can remove it as well.
    m_ownConnection = name;
    if (database.isValid()) {
        database.setHostName(m_host);
        database.setDatabaseName(databaseName(m_database));
        database.setUserName(m_user);
        database.setPassword(m_password);
        if (!m_port.isEmpty())
            database.setPort(m_port.toInt());
        // Qt applies connection options when the connection is opened, so they have to be set
        // before open().
        database.setConnectOptions(m_connectOptions);
        if (database.open())
            return true;
        const QSqlError error = database.lastError();
        reportError(error.databaseText().isEmpty() ? error.text() : error.databaseText());
    } else {
        reportError(QObject::tr("Could not load database driver: %1").arg(m_driver));
    }

    database = QSqlDatabase(); // Qt removes a connection cleanly only when no handle is left.
    disconnectDatabase();
    return false;
}

bool VedadoSQLDataSource::disconnectDatabase()
{
    if (!m_ownConnection.isEmpty()) {
        // The query holds on to the connection, so it has to go before removeDatabase(). Taking
        // the name out of m_ownConnection makes a second call do nothing.
        releaseQuery();
        QSqlDatabase::removeDatabase(std::exchange(m_ownConnection, QString()));
    }
    return true;
}

bool VedadoSQLDataSource::open()
{
    // A source that already has a query is not opened twice; update() is the way to run it again.
    if (m_query || specText().isEmpty())
        return false;
    if (!m_script || m_scriptIsFallback || m_script->text().isEmpty()) {
        setSqlQuery(specText());
        // A script made here is only a stand-by for a missing evaluation. The flag makes the next
        // open() build it again, as the stored text may have changed by then.
        m_scriptIsFallback = true;
    }

    if (!createQuery() || !executeQuery()) {
        // Lets go of the query and of a private connection; a query left behind would make the
        // next open() refuse at its first check.
        close();
        return false;
    }
    setOpened(true);
    return true;
}

bool VedadoSQLDataSource::createQuery()
{
    const bool isPrivate = connectionType() == External;
    // The handle is local, so it is gone before open() reacts to a failure with close(), which
    // removes the connection.
    QSqlDatabase database;
    if (isPrivate) {
        if (!connectDatabase(database))
            return false;
    } else {
        const QString name = resolvedConnectionID();
        // The last argument makes Qt open the shared connection if it is not open yet.
        database = QSqlDatabase::database(name.isEmpty() ? QLatin1String(QSqlDatabase::defaultConnection) : name, true);
    }

    if (!database.isValid() || !database.isOpen()) {
        reportError(tr("Database is not connected or invalid in \"%1\" data source.").arg(id()));
        return false;
    }
    if (!isPrivate && !m_connectOptions.isEmpty())
        database.setConnectOptions(m_connectOptions);

    m_query = std::make_unique<QSqlQuery>(database);
    // Remembers the setting this query was made with, as m_forwardOnly can change while the source
    // is open. It also holds where the driver is not asked to stream, so navigation and size()
    // behave alike on every database.
    m_runsForwardOnly = m_forwardOnly;
    // PostgreSQL's driver drops the rest of a streamed result as soon as another query, such as that of a child
    // source, uses the connection.
    m_query->setForwardOnly(m_forwardOnly && (isPrivate || dbmsOf(m_query.get()) != QSqlDriver::PostgreSQL));
    return true;
}

void VedadoSQLDataSource::releaseQuery()
{
    // The cursor was built on *m_query and therefore goes first.
    m_forwardCursor.reset();
    m_query.reset();
    // A new query has nothing prepared, even if the same text is to run on it.
    m_preparedText.clear();
    setRecord(QSqlRecord());
    setOpened(false);
}

bool VedadoSQLDataSource::close()
{
    // Also called for shared connections, for which disconnectDatabase() has nothing to do.
    releaseQuery();
    return disconnectDatabase();
}

bool VedadoSQLDataSource::update()
{
    // An open source runs again on the same query, which lets a statement stay prepared when only
    // the foreign key has changed.
    return m_query ? executeQuery() : open();
}

bool VedadoSQLDataSource::executeQuery()
{
    if (!m_query)
        return false;

    // The cursor reads from the result that the statements are about to replace.
    m_forwardCursor.reset();
    recno() = 0;
    // All statements use the same query, so earlier ones can set things up while the last one
    // supplies the rows. The first failure ends the run.
    for (const VedadoSqlScript::Statement &statement : m_script->statements(dbmsOf(m_query.get()))) {
        if (!runStatement(statement.text, m_script->boundValues(statement, foreignKeyValue()))) {
            const QSqlError error = m_query->lastError();
            reportError(error.text() + '\n' + sqlQuery(), errorNumber(error));
            // After a failure the next run prepares its statement afresh and reads the record
            // again.
            m_preparedText.clear();
            return false;
        }
    }
    // Made only after the last statement, since it needs that result's number of columns.
    if (m_runsForwardOnly)
        m_forwardCursor = std::make_unique<VedadoSqlForwardCursor>(*m_query, m_record.count());
    return true;
}

bool VedadoSQLDataSource::runStatement(const QString &text, const QVariantList &values)
{
    // A statement with the same text is prepared once and then only gets new values: when the
    // parent key goes from 7 to 8, it is bound and executed again without another prepare().
    const bool isPrepared = !values.isEmpty() && text == m_preparedText;
    if (values.isEmpty()) {
        // Not every statement can be prepared: PostgreSQL refuses SET.
        m_preparedText.clear();
        if (!m_query->exec(text))
            return false;
    } else {
        if (!isPrepared && !m_query->prepare(text))
            return false;
        m_preparedText = text;
        // Values are bound by position, so their order must match that of the placeholders in the
        // text.
        for (int position = 0; position < values.size(); ++position)
            m_query->bindValue(position, values.at(position));
        if (!m_query->exec())
            return false;
    }

    // The same prepared statement returns the same columns, so the record and the cached column
    // numbers can stay.
    if (!isPrepared)
        setRecord(m_query->record());
    return true;
}

void VedadoSQLDataSource::setRecord(const QSqlRecord &record)
{
    m_record = record;
    // The cached numbers, including -1 for names not found, belong to the former record.
    m_columnIndexes.clear();
}

void VedadoSQLDataSource::saveBuffer()
{
    if (m_forwardCursor)
        m_forwardCursor->saveBuffer();
}

// Copies the position of the cursor or query to recno() and hands the result through. A query past
// its end is not copied, so recno() then keeps its last row.
bool VedadoSQLDataSource::moved(bool result)
{
    if (m_forwardCursor)
        recno() = m_forwardCursor->row();
    else if (m_query && m_query->at() != QSql::AfterLastRow)
        recno() = m_query->at();
    return result;
}

bool VedadoSQLDataSource::first()
{
    return moved(m_forwardCursor ? m_forwardCursor->first() : m_query && m_query->first());
}

bool VedadoSQLDataSource::last()
{
    // A forward-only source stays where it is.
    return moved(m_forwardCursor || (m_query && m_query->last()));
}

bool VedadoSQLDataSource::next()
{
    // An inactive query has no result to step through, as after a failed execution.
    if (!m_query || !m_query->isActive())
        return false;
    if (m_forwardCursor ? m_forwardCursor->next() : m_query->next())
        return moved(true);

    // next() returns false both at the end and on an error, and only lastError() tells them apart.
    // At a plain end the query steps back from behind the result, so value() still reads the last
    // row: with 3 rows on row 2, the call returns false and stays on 2.
    const QSqlError error = m_query->lastError();
    if (error.type() != QSqlError::NoError)
        reportError(error.text(), errorNumber(error));
    else if (!m_forwardCursor)
        m_query->previous();
    return moved(false);
}

bool VedadoSQLDataSource::previous()
{
    if (m_forwardCursor)
        return moved(m_forwardCursor->previous());
    if (!m_query)
        return false;
    if (m_query->previous())
        return moved(true);
    // The failed step has put the query before its first row; this brings it back onto row 0.
    m_query->next();
    return moved(false);
}

bool VedadoSQLDataSource::hasNext()
{
    if (!m_query)
        return false;

    bool found = false;
    if (m_forwardCursor) {
        found = m_forwardCursor->hasNext();
    } else {
        // Looks ahead by stepping forward and back again. moved() is not called, so recno() does
        // not notice.
        found = m_query->next();
        m_query->previous();
    }
    // A child source on its last row still reports more while its parent has rows left, and the
    // parent asks its own parent in the same way.
    return found || (parentDataSource() && parentDataSource()->hasNext());
}

bool VedadoSQLDataSource::seek(int row)
{
    if (!m_query)
        return false;
    // Such a row is answered with success without moving anything.
    if (row < -1)
        return true;
    return moved(m_forwardCursor ? m_forwardCursor->seek(row) : m_query->seek(row));
}

bool VedadoSQLDataSource::isValid() const
{
    return m_forwardCursor ? m_forwardCursor->hasRow() : m_query && m_query->isValid();
}

int VedadoSQLDataSource::size() const
{
    if (!m_query)
        return 0;
    // The number of rows of a streamed result is unknown until its end. QSqlQuery::size() also
    // gives -1 where the driver cannot report it, as with SQLite, so callers must expect -1 in
    // either mode.
    return m_runsForwardOnly ? -1 : m_query->size();
}

int VedadoSQLDataSource::rowCount() const
{
    return size();
}

int VedadoSQLDataSource::columnCount() const
{
    // -1 means not open; an open statement without a result set has 0 columns.
    return m_query ? m_record.count() : -1;
}

QVariant VedadoSQLDataSource::value(const QString &column, bool *ok, int role) const
{
    // These two names are constants, whatever the result holds.
    if (column == QLatin1String("0") || column == QLatin1String("1"))
        return foundValue(QStringLiteral("0"), ok);

    const int index = columnIndexByName(column);
    if (index < 0) {
        qCWarning(lcVedado, "Column '%s' not found in %s", qPrintable(column), qPrintable(id()));
        return missingValue(ok);
    }
    return value(index, ok, role);
}

QVariant VedadoSQLDataSource::value(int column, bool *ok, int role) const
{
    if (!m_query)
        return {};
    // Answered from the record, so it works without a current row, for example on an empty result.
    if (role == HeaderDisplayRole)
        return columnName(column);
    // Off the rows, a normal query reports an empty value as found, while a forward-only one
    // leaves the caller's flag as it is.
    if (!VedadoSQLDataSource::isValid())
        return m_forwardCursor ? QVariant() : foundValue(QVariant(), ok);
    if (column < 0 || column >= m_record.count())
        return missingValue(ok);
    return foundValue(m_forwardCursor ? m_forwardCursor->value(column) : m_query->value(column), ok);
}

// Takes the names from the text without running it: the words before the first "from", less
// keywords and repeats. "select id, price as cost from goods" gives id, price and cost, and "a.id"
// gives both a and id.
QStringList VedadoSQLDataSource::columnNames()
{
    // The Unicode option keeps letters outside ASCII inside a word, so names containing them are
    // not split.
    static const QRegularExpression separator("\\W+", QRegularExpression::UseUnicodePropertiesOption);
    static const QStringList keywords = {"select", "as", "show"};

    QStringList names;
    const QStringList words = specText().split(separator, Qt::SkipEmptyParts);
    for (const QString &word : words) {
        if (word.compare(QLatin1String("from"), Qt::CaseInsensitive) == 0)
            break;
        // Drops "10" and "2x" but keeps a single digit such as "1".
        const bool isNumber = word.size() > 1 && word.at(0).isDigit();
        if (!isNumber && !keywords.contains(word, Qt::CaseInsensitive) && !names.contains(word, Qt::CaseInsensitive))
            names.append(word);
    }
    return names;
}

QString VedadoSQLDataSource::columnName(int column) const
{
    return m_record.fieldName(column);
}

bool VedadoSQLDataSource::hasColumn(int column) const
{
    // The record is emptied when the query is released, so a closed source has no columns here.
    return column >= 0 && column < m_record.count();
}

bool VedadoSQLDataSource::hasColumn(const QString &column) const
{
    return VedadoSQLDataSource::columnIndexByName(column) >= 0;
}

int VedadoSQLDataSource::columnIndexByName(const QString &column) const
{
    // Searching the record compares names one by one, and values are asked for by name row after
    // row. A miss is stored as -1 too, so it is not searched for again.
    auto known = m_columnIndexes.constFind(column);
    if (known == m_columnIndexes.constEnd())
        known = m_columnIndexes.insert(column, m_record.indexOf(column));
    return *known;
}
