/*
 * Reads a report definition from a file, a database row or a string in memory, and writes it to a
 * file or a database row. load and save choose the path by the source type, and what they get from
 * a database or a string passes through loadFromString, where parameters are filled in before
 * parsing. Both database directions share one way of building, checking and running a statement.
 * Errors end up in the definition's error object through fail, so the definition has to be set
 * before either call.
 */
#include "vedadosource.h"

#include "checkedfile_p.h"
#include "vedadodef.h"
#include "vedadoencoding_p.h"
#include "vedadofile_p.h"
#include "vedadosubstitution_p.h"
#include "vedadoutils.h"
#include "vedadoxmldefreader.h"
#include "vedadoxmldefwriter.h"

#include <QBuffer>
#include <QFile>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextCodec>

namespace {

QTextCodec *documentCodec(const VedadoDef *def)
{
    QTextCodec *codec = QTextCodec::codecForName(def->option()->encoding().toLatin1());
    // An encoding name that Qt does not know gives a null codec, and UTF-8 takes its place.
    return codec ? codec : QTextCodec::codecForName("UTF-8");
}

/// The document as text that declares the codec and that the codec can hold. A stream writer would drop every string
/// with a character outside its encoding, so it writes UTF-8 and such characters become references afterwards.
QString documentText(VedadoXMLDefWriter &writer, const QTextCodec *codec)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    writer.setCodec("UTF-8");
    writer.write(&buffer);
    // The writer outlives the local buffer and must not keep pointing to it.
    writer.setDevice(nullptr);

    QString text = QString::fromUtf8(buffer.data());
    const QLatin1String utf8("UTF-8");
    if (codec->name() == utf8.data())
        return text;
    // Only the first match is replaced, which is the one in the XML declaration at the start. For
    // windows-1251, encoding="UTF-8" becomes encoding="windows-1251", while the same word further
    // down in the report stays.
    text.replace(text.indexOf(utf8), utf8.size(), QString::fromLatin1(codec->name()));
    return withCharacterReferences(text, codec);
}

} // namespace

VedadoSource::VedadoSource() = default;

VedadoSource::~VedadoSource() = default;

void VedadoSource::setFileName(const QString &fileName, bool savePath)
{
    m_fileName = fileName;
    if (savePath)
        VedadoUtils::saveFilePath("REPORT_PATH", fileName);
}

// Both sources refer to the same definition afterwards, since only the pointer is copied.
void VedadoSource::copyFrom(VedadoSource *other)
{
    m_def = other->m_def;
    m_xml = other->m_xml;
    m_sourceType = other->m_sourceType;
    // Passing true also saves the path of the copied file as REPORT_PATH.
    setFileName(other->m_fileName, true);
    m_connectionID = other->m_connectionID;
    m_integerReportID = other->m_integerReportID;
    m_stringReportID = other->m_stringReportID;
    reportColumn = other->reportColumn;
    tableName = other->tableName;
    keyColumn = other->keyColumn;
    keyValue = other->keyValue;
}

bool VedadoSource::load(VedadoXMLDefReader &reader)
{
    // For a string source this text is the input itself. For the others it is left over from an
    // earlier load and must not be taken for the new result.
    if (m_sourceType != XmlString)
        m_xml.clear();

    switch (m_sourceType) {
    case File:
        return loadFromFile(reader);
    case Database:
        return loadFromDatabase(reader);
    case Http:
        return loadFromHttp(reader);
    case Ftp:
        return loadFromFtp(reader);
    case CustomSource:
        return loadFromCustomSource(reader);
    case XmlString:
        return m_xml.isEmpty() ? fail(tr("Report definition XML string is undefined.")) : loadFromString(reader);
    }
    return true;
}

bool VedadoSource::save(VedadoXMLDefWriter &writer)
{
    switch (m_sourceType) {
    case File:
        return saveToFile(writer);
    case Database:
        return saveToDatabase(writer);
    case Http:
        return saveToHttp(writer);
    case Ftp:
        return saveToFtp(writer);
    case CustomSource:
        return saveToCustomSource(writer);
    case XmlString:
        break;
    }
    return true;
}

bool VedadoSource::loadFromFile(VedadoXMLDefReader &reader)
{
    // The reader would read on as long as the file gives, past the size it had when it was opened.
    QFile file;
    std::optional<QByteArray> document;
    if (openFileToRead(file, m_fileName))
        document = FileCheck::readWhole(file, MostTextFileBytes);
    // Failing to open the file and failing to read it whole both leave the document unset, and
    // share this message.
    if (!document)
        return fail(tr("Cannot open file %1").arg(m_fileName));
    // The buffer works directly on the document's bytes, so the document has to live as long as
    // the buffer does. Parameters are not filled in on this path.
    QBuffer buffer(&*document);
    buffer.open(QIODevice::ReadOnly);
    if (reader.read(&buffer))
        return true;
    setParseError(reader);
    return false;
}

bool VedadoSource::loadFromString(VedadoXMLDefReader &reader)
{
    // The parameters are replaced in the raw XML text, so this has to happen before the reader
    // sees it.
    evaluateParameters();
    if (reader.read(nullptr, m_xml))
        return true;
    setParseError(reader);
    return false;
}

void VedadoSource::evaluateParameters()
{
    if (m_parameters.isEmpty())
        return;
    const VedadoSubstitution substitution(m_xml, m_parameters);
    // The result replaces the source text, so loading the same string again starts from the text
    // that is already filled in.
    m_xml = substitution.result();
    // Names that the substitution defers become parameters of the definition, with their values.
    for (const QString &name : substitution.deferredNames())
        m_def->addParameter(name, m_parameters.value(name));
}

bool VedadoSource::saveToFile(VedadoXMLDefWriter &writer)
{
    const QTextCodec *codec = documentCodec(m_def);
    // The document is complete in memory before the file is opened. QSaveFile then replaces the
    // old file only on commit, so a failure on the way leaves that file as it was.
    const QByteArray document = codec->fromUnicode(documentText(writer, codec));

    // The flush is needed: commit() overlooks a failure to write what is still buffered.
    QSaveFile file(m_fileName);
    // A write that stores fewer bytes than the document has counts as a failure too.
    if (file.open(QIODevice::WriteOnly) && file.write(document) == document.size() && file.flush() && file.commit())
        return true;
    return fail(tr("Cannot write file %1:\n%2.").arg(m_fileName, file.errorString()));
}

bool VedadoSource::loadFromDatabase(VedadoXMLDefReader &reader)
{
    QSqlQuery query(database());
    if (!fetchRow(query))
        return false;
    // The query selects a single column, so the report is at index 0. A NULL there turns into an
    // empty string and is reported as an empty definition.
    m_xml = query.value(0).toString();
    return m_xml.isEmpty() ? fail(tr("Report definition is empty!")) : loadFromString(reader);
}

bool VedadoSource::saveToDatabase(VedadoXMLDefWriter &writer)
{
    // The loaded text serves only as a check here. What gets stored is written afresh from the
    // definition.
    if (m_xml.isEmpty())
        return fail(tr("Report definition is empty!"));
    const QString update = saveQuery();
    if (update.isEmpty())
        return fail(tr("Report save sql query is undefined."));

    QSqlQuery query(database());
    // The order of the values has to match the placeholders in saveQuery: first the document, then
    // the key.
    if (!execute(query, update, {documentText(writer, documentCodec(m_def)), keyValue}))
        return false;
    // Some databases do not count a row whose value stayed the same.
    return query.numRowsAffected() > 0 || fetchRow(query);
}

// On success the query stands on the first matching row, so its value can be read at once.
bool VedadoSource::fetchRow(QSqlQuery &query)
{
    const QString select = loadQuery();
    if (select.isEmpty())
        return fail(tr("Report load sql query is undefined."));
    if (!execute(query, select, {keyValue}))
        return false;
    return query.next() || fail(tr("No report definition found!"));
}

bool VedadoSource::execute(QSqlQuery &query, const QString &statement, const QStringList &values)
{
    // A query on a connection that does not exist would fall back to the default one.
    if (const QSqlDatabase connection = database(); !connection.isOpen())
        return fail(connection.lastError().isValid() ? connection.lastError().text() : tr("Database is not open."));
    // A failed prepare and a failed exec both end at the message below, which takes the driver's
    // error text.
    if (query.prepare(statement)) {
        for (const QString &value : values)
            query.addBindValue(value);
        if (query.exec())
            return true;
    }
    return fail(query.lastError().text());
}

QString VedadoSource::loadQuery() const
{
    return statement(QStringLiteral("SELECT %2 FROM %1 WHERE %3 = ?"));
}

QString VedadoSource::saveQuery() const
{
    return statement(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?"));
}

/// Fills %1, %2 and %3 with the names of the table, the report column and the key column.
QString VedadoSource::statement(const QString &pattern) const
{
    // An empty statement tells the callers that the query is undefined, and they turn it into an
    // error.
    if (tableName.isEmpty() || reportColumn.isEmpty())
        return {};
    const QSqlDatabase connection = database();
    const QSqlDriver *driver = connection.driver();
    // Names cannot be bound as values, so the driver quotes them, and only the key and the
    // document are bound. On SQLite, the table reports with the columns body and id gives SELECT
    // "body" FROM "reports" WHERE "id" = ?. Passing all three names in one arg call keeps a name
    // that contains %2 from being filled in again.
    return pattern.arg(driver->escapeIdentifier(tableName, QSqlDriver::TableName),
                       driver->escapeIdentifier(reportColumn, QSqlDriver::FieldName),
                       driver->escapeIdentifier(keyColumn, QSqlDriver::FieldName));
}

QSqlDatabase VedadoSource::database() const
{
    // An empty id selects Qt's default connection. Both calls also try to open a connection that
    // is still closed, so the isOpen test in execute sees the outcome of that attempt.
    return m_connectionID.isEmpty() ? QSqlDatabase::database() : QSqlDatabase::database(m_connectionID);
}

void VedadoSource::setParseError(VedadoXMLDefReader &reader)
{
    fail(tr("Parse error in file %1 at line %2, column %3:\n%4")
             .arg(m_fileName, QString::number(reader.lineNumber()), QString::number(reader.columnNumber()),
                  reader.errorString()));
}

// The result is false in every case, so that callers can set the message and give up in one return
// statement.
bool VedadoSource::fail(const QString &message)
{
    m_def->error()->setError(message);
    return false;
}

bool VedadoSource::loadFromHttp(VedadoXMLDefReader &)
{
    return true;
}

bool VedadoSource::loadFromFtp(VedadoXMLDefReader &)
{
    return true;
}

bool VedadoSource::loadFromCustomSource(VedadoXMLDefReader &)
{
    return true;
}

bool VedadoSource::saveToHttp(VedadoXMLDefWriter &)
{
    return true;
}

bool VedadoSource::saveToFtp(VedadoXMLDefWriter &)
{
    return true;
}

bool VedadoSource::saveToCustomSource(VedadoXMLDefWriter &)
{
    return true;
}

bool VedadoSource::saveToString(VedadoXMLDefReader &)
{
    return true;
}
