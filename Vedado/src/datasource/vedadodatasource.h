#pragma once

#include "vedadodatafieldinfo.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <optional>

class VedadoError;
class VedadoEvaluator;
class VedadoXMLReader;
class VedadoXMLWriter;

/// A cursor over rows of column values, with the settings that a report definition stores for it.
///
/// A run calls evaluate(), open() and first(), moves through the rows and calls close(). A child source is
/// evaluated and updated again for every row of its parent. Not every kind can count its rows: a source has
/// no rows when it is not isValid() after first().
class VedadoDataSource : public QObject
{
    Q_OBJECT
public:
    enum DataSourceType : int { Sql, Text, Xml, StringList, ItemModel, Custom };
    /// Whether an SQL source uses a connection of the host or opens one of its own.
    enum ConnectionType : int { Internal, External };
    enum LocationType : int { Static, File, Http, Ftp, Parameter };
    /// Who opens and moves the source during a run.
    enum OpenRoles : int {
        Begin, ///< Opened when the run starts.
        Child, ///< Refreshed whenever the source named by parentId() moves.
        Group, ///< Refreshed whenever the group named by parentId() starts anew.
        Sub    ///< Opened before all others; no part of the relation tree.
    };
    /// What value() accepts besides Qt's item data roles.
    enum ValueRole : int {
        DefaultRole = -1,
        HeaderEditRole = -2,
        HeaderDecorationRole = -3,
        HeaderUserRole = -4,
        HeaderDisplayRole = -5,
        HeaderToolTipRole = -6
    };
    /// What columnIndexByName() answers in place of an index.
    enum SpecialColumn : int {
        NoColumn = -1,
        ColumnByName = -2 ///< The column exists, but must be read by its name.
    };

    explicit VedadoDataSource(QObject *parent = nullptr);
    ~VedadoDataSource() override;

    /// Read and write the kind's own attributes of the current "datasource" element.
    virtual bool read(VedadoXMLReader *reader);
    virtual bool write(VedadoXMLWriter *writer);

    /// Resolves the tokens in the source's texts for the next open() or update(). The stored texts keep them.
    virtual void evaluate(VedadoEvaluator *evaluator);
    /// False when the data cannot be had; the reason is in error().
    virtual bool open() = 0;
    virtual bool close() = 0;
    /// Makes the source deliver the rows that belong to foreignKeyValue().
    virtual bool update();

    virtual bool first() = 0;
    virtual bool last() = 0;
    virtual bool next() = 0;
    virtual bool previous() = 0;
    virtual bool hasNext() = 0;
    virtual bool seek(int row) = 0;
    virtual bool isValid() const = 0;

    /// -1 when the kind cannot tell.
    virtual int size() const = 0;
    virtual int rowCount() const;
    virtual int columnCount() const;

    /// The value in the current row. The caller sets `*ok` to true; it is cleared when there is no such value.
    virtual QVariant value(const QString &column, bool *ok = nullptr, int role = DefaultRole) const = 0;
    virtual QVariant value(int column, bool *ok = nullptr, int role = DefaultRole) const = 0;
    /// A null string when there is no current row or its key is null.
    virtual QString primaryKeyValue() const;
    virtual QVariant getUserFunctionValue(const QVariant &value, const QString &functionName) const;

    /// The words that the designer offers for completion.
    virtual QStringList keywordList();
    virtual QStringList columnNames();
    virtual QVector<VedadoDataFieldInfo> fieldInfo() const;
    virtual QString columnName(int column) const;
    virtual QString columnTitle(int column) const;
    virtual QString columnToolTip(int column) const;
    virtual QString rowTitle(int row) const;
    virtual bool hasColumn(int column) const;
    virtual bool hasColumn(const QString &column) const;
    virtual int columnIndexByName(const QString &column) const;

    /// The source's own named values, which a run merges into the report's parameters after open().
    virtual bool hasParameters() const;
    virtual QHash<QString, QVariant> &parameters();

    QString id() const { return m_id; }
    void setID(const QString &id) { m_id = id; }
    void setId(const QString &id) { m_id = id; }
    DataSourceType dataSourceType() const { return m_type; }
    void setDataSourceType(DataSourceType type) { m_type = type; }
    QString briefDescription() const { return m_briefDescription; }
    void setBriefDescription(const QString &text) { m_briefDescription = text; }
    QString longDescription() const { return m_longDescription; }
    void setLongDescription(const QString &text) { m_longDescription = text; }

    LocationType locationType() const { return m_locationType; }
    void setLocationType(LocationType type) { m_locationType = type; }
    /// The inline data or statement of a Static source; the parameter's value for a Parameter source.
    QString specText() const { return m_specification; }
    void setSpecText(const QString &text) { m_specification = text; }
    QString specification() const { return m_specification; }
    QString &specificationRef() { return m_specification; }
    void setSpecification(const QString &text) { m_specification = text; }
    /// The path or URL with its placeholders expanded.
    QString fileName() const;
    /// The path or URL as written; the parameter's name for a Parameter source.
    QString rawFileName() const { return m_fileName; }
    void setFileName(const QString &name);
    QString encoding() const { return m_encoding; }
    void setEncoding(const QString &encoding) { m_encoding = encoding; }
    QString recordFilter() const { return m_recordFilter; }
    void setRecordFilter(const QString &filter) { m_recordFilter = filter; }
    ConnectionType connectionType() const { return m_connectionType; }
    void setConnectionType(ConnectionType type) { m_connectionType = type; }
    QString connectionID() const { return m_connectionId; }
    void setConnectionID(const QString &id);

    OpenRoles openRole() const { return m_openRole; }
    void setOpenRole(OpenRoles role) { m_openRole = role; }
    QString parentId() const { return m_parentId; }
    void setParentId(const QString &id) { m_parentId = id; }
    VedadoDataSource *parentDataSource() const { return m_parentDataSource; }
    void setParentDataSource(VedadoDataSource *source) { m_parentDataSource = source; }
    int primaryKeyColumn() const { return m_primaryKeyColumn; }
    void setPrimaryKeyColumn(int column) { m_primaryKeyColumn = column; }
    /// The parent's current primaryKeyValue().
    QString foreignKeyValue() const { return m_foreignKeyValue; }
    void setForeignKeyValue(const QString &value) { m_foreignKeyValue = value; }
    /// Only stored: a run does not consult it.
    bool forceUpdateOnStepBackwordInRelation() const { return m_forceUpdateOnStepBack; }
    void setForceUpdateOnStepBackwordInRelation(bool force) { m_forceUpdateOnStepBack = force; }

    bool isOpened() const { return m_opened; }
    void setOpened(bool opened) { m_opened = opened; }
    bool isAvailable() const { return m_available; }
    void setAvailable(bool available) { m_available = available; }
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isDone() const { return m_done; }
    void setDone(bool done) { m_done = done; }
    bool allowEmpty() const { return m_allowEmpty; }
    void setAllowEmpty(bool allow) { m_allowEmpty = allow; }
    /// Marks a source of the host, of which reading a definition changes only the enabled flag.
    bool isUseApiOnly() const { return m_useApiOnly; }
    void setUseApiOnly(bool apiOnly) { m_useApiOnly = apiOnly; }

    int &recno() { return m_recno; }
    int recno() const { return m_recno; }
    int currentRow() const { return m_recno; }
    /// Whether a move ran off the start or the end.
    bool &flagBegin() { return m_flagBegin; }
    bool &flagEnd() { return m_flagEnd; }

    VedadoError *error() const { return m_error; }
    void setErrorHandler(VedadoError *error) { m_error = error; }

    /// The item data roles that the source delivers for a column beyond its value.
    QList<int> appearanceRoles() const { return m_appearanceRoles; }
    void addAppearanceRole(int role) { m_appearanceRoles.append(role); }
    bool useAppearanceRoles() const { return m_useAppearanceRoles; }
    void setUseAppearanceRoles(bool use) { m_useAppearanceRoles = use; }

    /// What the designer's data-source tree gives the fields that are dragged out of this source.
    bool hasDataSourceTreeFieldItemResourceTypeSet() const { return m_treeResourceType.has_value(); }
    int getDataSourceTreeFieldItemResourceType() const { return m_treeResourceType.value_or(-1); }
    void setDataSourceTreeFieldItemResourceType(int type) { m_treeResourceType = type; }
    bool hasDataSourceTreeFieldItemTypeIdSet() const { return m_treeTypeId.has_value(); }
    int getDataSourceTreeFieldItemTypeId() const { return m_treeTypeId.value_or(-1); }
    void setDataSourceTreeFieldItemTypeId(int id) { m_treeTypeId = id; }

signals:
    /// The source must now deliver the rows that belong to the key. Hosts refill their models synchronously.
    void updateRequestFKey(QString dsID, QString foreignKeyValue);
    /// Carries the evaluated specification text of an item-model source.
    void updateRequest(QString dsID, QString data);

protected:
    /// Stores a failure in the error object, when there is one.
    void reportError(const QString &message, int number = -1) const;

    /// Resolve the parameter tokens into a copy, which holds until the next call or until the text is set again.
    void resolveFileName(VedadoEvaluator *evaluator);
    void resolveConnectionID(VedadoEvaluator *evaluator);
    QString resolvedFileName() const;
    QString resolvedConnectionID() const { return m_resolvedConnectionId.value_or(m_connectionId); }

    /// Moves one row back; false, and on row 0, when there is none.
    bool stepBack();

    /// Each name followed by its form qualified with id().
    QStringList interleavedKeywords(const QStringList &names) const;
    /// The number in "col2" or "2"; 0 for any other name.
    static int numberedColumn(const QString &name);
    /// What value() returns when it cannot deliver: an invalid value, with `*ok` cleared.
    static QVariant missingValue(bool *ok);
    /// What value() returns when it can: the value, with `*ok` set.
    static QVariant foundValue(QVariant value, bool *ok);

private:
    QString m_id;
    QString m_briefDescription;
    QString m_longDescription;
    DataSourceType m_type = Custom;

    LocationType m_locationType = Static;
    ConnectionType m_connectionType = Internal;
    QString m_specification;
    QString m_fileName;
    QString m_encoding = QStringLiteral("UTF-8");
    QString m_recordFilter;
    QString m_connectionId;
    std::optional<QString> m_resolvedFileName;
    std::optional<QString> m_resolvedConnectionId;

    OpenRoles m_openRole = Begin;
    QString m_parentId;
    QPointer<VedadoDataSource> m_parentDataSource;
    QString m_foreignKeyValue;
    int m_primaryKeyColumn = 0;

    VedadoError *m_error = nullptr;
    QHash<QString, QVariant> m_parameters;
    QList<int> m_appearanceRoles;
    std::optional<int> m_treeResourceType;
    std::optional<int> m_treeTypeId;

    int m_recno = 0;
    bool m_flagBegin = false;
    bool m_flagEnd = false;
    bool m_opened = false;
    bool m_available = true;
    bool m_enabled = true;
    bool m_done = false;
    bool m_allowEmpty = true;
    bool m_useApiOnly = false;
    bool m_useAppearanceRoles = false;
    bool m_forceUpdateOnStepBack = false;
};
