#pragma once

#include "vedadodatasource.h"

#include <QSqlRecord>

#include <memory>

class QSqlDatabase;
class QSqlQuery;
class VedadoSqlForwardCursor;
class VedadoSqlScript;

/// The result of an SQL text, run on a connection of the host (Internal) or on one of its own (External).
///
/// The text may hold several statements; the rows are those of the last. $P{...}, $D{...} and the parent's key
/// {ID} or {PK} reach the database as bound values, never as text, so they cannot stand for a name or a keyword.
/// A quoted literal that holds one of them is bound as a whole.
class VedadoSQLDataSource : public VedadoDataSource
{
    Q_OBJECT
public:
    explicit VedadoSQLDataSource(QObject *parent = nullptr);
    ~VedadoSQLDataSource() override;

    QString dbDriver() const { return m_driver; }
    void setDriver(const QString &driver) { m_driver = driver; }
    QString dbHost() const { return m_host; }
    void setHost(const QString &host) { m_host = host; }
    /// "{FILE}" in the name marks it as a path, which is made absolute.
    QString dbDatabase() const { return m_database; }
    void setDB(const QString &database) { m_database = database; }
    QString dbUser() const { return m_user; }
    void setUser(const QString &user) { m_user = user; }
    QString dbPassword() const { return m_password; }
    void setPassword(const QString &password) { m_password = password; }
    QString dbPort() const { return m_port; }
    void setPort(const QString &port) { m_port = port; }
    QString connectOptions() const { return m_connectOptions; }
    void setConnectOptions(const QString &options) { m_connectOptions = options; }
    /// A forward-only source keeps no rows but the one before the current, so it can step back once.
    /// The setting takes effect at the next open().
    bool isForwardOnly() const { return m_forwardOnly; }
    void setForwardOnly(bool forwardOnly) { m_forwardOnly = forwardOnly; }

    /// The text that runs; after evaluate() it has "?" in the place of each token.
    QString sqlQuery() const;
    void setSqlQuery(const QString &text);
    /// Null while the source is closed.
    QSqlQuery *queryObject() const { return m_query.get(); }
    /// Every text is accepted: the database is the judge.
    bool queryIsValid(const QString &text) const;
    /// Runs the text on the open source's query, with the current foreign key value.
    bool executeQuery();
    /// Makes the current row the one that a forward-only source steps back to.
    void saveBuffer();

    QString privateConnectionID() const;
    /// Registers and opens the private connection. After a failure nothing stays registered.
    bool connectDatabase(QSqlDatabase &database);
    /// Removes the connection that this source has registered, if any.
    bool disconnectDatabase();

    bool read(VedadoXMLReader *reader) override;
    bool write(VedadoXMLWriter *writer) override;

    void evaluate(VedadoEvaluator *evaluator) override;
    /// False, without a message, for a source that is open already or has no statement.
    bool open() override;
    bool close() override;
    bool update() override;

    bool first() override;
    bool last() override;
    bool next() override;
    bool previous() override;
    bool hasNext() override;
    bool seek(int row) override;
    bool isValid() const override;

    /// -1 for a forward-only source and for drivers that do not count rows; 0 while closed.
    int size() const override;
    int rowCount() const override;
    int columnCount() const override;

    QVariant value(const QString &column, bool *ok = nullptr, int role = DefaultRole) const override;
    QVariant value(int column, bool *ok = nullptr, int role = DefaultRole) const override;

    /// Guessed from the words before FROM, so that the designer has names without running the statement.
    QStringList columnNames() override;
    QString columnName(int column) const override;
    bool hasColumn(int column) const override;
    bool hasColumn(const QString &column) const override;
    int columnIndexByName(const QString &column) const override;

private:
    bool createQuery();
    void releaseQuery();
    bool runStatement(const QString &text, const QVariantList &values);
    void setRecord(const QSqlRecord &record);
    /// Follows a move with the record number.
    bool moved(bool result);

    QString m_driver;
    QString m_host;
    QString m_database;
    QString m_user;
    QString m_password;
    QString m_port;
    QString m_connectOptions;
    bool m_forwardOnly = false;

    std::unique_ptr<VedadoSqlScript> m_script;
    bool m_scriptIsFallback = false; ///< open() took it from the specification, for want of evaluate().

    QString m_ownConnection;
    std::unique_ptr<QSqlQuery> m_query;
    std::unique_ptr<VedadoSqlForwardCursor> m_forwardCursor;
    bool m_runsForwardOnly = false;
    QString m_preparedText;
    QSqlRecord m_record;
    mutable QHash<QString, int> m_columnIndexes;
};
