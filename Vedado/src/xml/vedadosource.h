#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QString>

class QSqlDatabase;
class QSqlQuery;
class VedadoDef;
class VedadoXMLDefReader;
class VedadoXMLDefWriter;

/// Where a report definition is loaded from and saved to: a file, a row of a database table, a text, or a place that
/// a subclass handles. Every failure leaves its message in the definition's error.
class VedadoSource
{
    Q_DECLARE_TR_FUNCTIONS(VedadoSource)
public:
    enum ReportSourceType : int { File = 0, Database = 1, Http = 2, Ftp = 3, CustomSource = 4, XmlString = 5 };

    VedadoSource();
    virtual ~VedadoSource();

    /// The reader must work on the definition that setReportDef() has named.
    virtual bool load(VedadoXMLDefReader &reader);
    /// The writer must work on the definition that setReportDef() has named. A text source saves nothing.
    virtual bool save(VedadoXMLDefWriter &writer);
    void setParseError(VedadoXMLDefReader &reader);

    /// Copies everything but the parameters.
    void copyFrom(VedadoSource *other);

    void setSourceType(ReportSourceType type) { m_sourceType = type; }
    ReportSourceType sourceType() const { return m_sourceType; }
    /// The definition stays the caller's, and must outlive every load and save.
    void setReportDef(VedadoDef *def) { m_def = def; }
    VedadoDef *reportDef() const { return m_def; }
    /// With \a savePath, relative file names in reports are looked for in the folder of this file.
    void setFileName(const QString &fileName, bool savePath = true);
    QString fileName() const { return m_fileName; }
    /// The document of a text source, or the one that a database load has fetched.
    void setReportDefXML(const QString &xml) { m_xml = xml; }
    QString reportDefXML() const { return m_xml; }
    /// Empty for the default database connection.
    void setConnectionID(const QString &id) { m_connectionID = id; }
    QString connectionID() const { return m_connectionID; }

    /// The two ids are kept for subclasses.
    void setIntegerReportID(int id) { m_integerReportID = id; }
    int integerReportID() const { return m_integerReportID; }
    void setStringReportID(const QString &id) { m_stringReportID = id; }
    QString stringReportID() const { return m_stringReportID; }

    /// A text to put into a text or database definition before it is read; files are read as they are.
    ///
    /// "{{name}}" is plain text substitution, wherever it stands: inside an SQL statement or a script the value
    /// becomes part of the code, so never use it there for values that come from outside.
    /// "$P{name}" is replaced too, except in SQL statements and script code. There it stays for the evaluator, which
    /// binds or escapes it, and the value becomes the report's parameter of that name.
    /// Neither form can add markup to the document.
    void addParameter(const QString &name, const QString &value) { m_parameters.insert(name, value); }

    /// The row of a database source: reportColumn of tableName where keyColumn equals keyValue.
    QString reportColumn;
    QString tableName;
    QString keyColumn;
    QString keyValue;

protected:
    virtual bool loadFromFile(VedadoXMLDefReader &reader);
    virtual bool loadFromDatabase(VedadoXMLDefReader &reader);
    virtual bool loadFromString(VedadoXMLDefReader &reader);
    virtual bool saveToFile(VedadoXMLDefWriter &writer);
    virtual bool saveToDatabase(VedadoXMLDefWriter &writer);

    // Hooks for subclasses: here they do nothing and succeed.
    virtual bool loadFromHttp(VedadoXMLDefReader &reader);
    virtual bool loadFromFtp(VedadoXMLDefReader &reader);
    virtual bool loadFromCustomSource(VedadoXMLDefReader &reader);
    virtual bool saveToHttp(VedadoXMLDefWriter &writer);
    virtual bool saveToFtp(VedadoXMLDefWriter &writer);
    virtual bool saveToCustomSource(VedadoXMLDefWriter &writer);
    virtual bool saveToString(VedadoXMLDefReader &reader);

    /// Has one placeholder, for the key value.
    virtual QString loadQuery() const;
    /// Has two placeholders, for the document and the key value.
    virtual QString saveQuery() const;
    /// Puts the parameters into the definition text.
    virtual void evaluateParameters();

private:
    bool fail(const QString &message);
    QSqlDatabase database() const;
    QString statement(const QString &pattern) const;
    bool execute(QSqlQuery &query, const QString &statement, const QStringList &values);
    bool fetchRow(QSqlQuery &query);

    ReportSourceType m_sourceType = File;
    VedadoDef *m_def = nullptr;
    int m_integerReportID = 0;
    QString m_stringReportID;
    QString m_fileName;
    QString m_xml;
    QString m_connectionID;
    QHash<QString, QString> m_parameters;
};
