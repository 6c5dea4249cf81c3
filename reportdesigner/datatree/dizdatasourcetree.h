#pragma once

#include <QTreeWidget>

class DIZDocument;
class VedadoDataSource;
class VedadoDef;
class VedadoError;
class VedadoSection;
class VedadoVariable;

/// What dropping an entry of the data-source tree on a section inserts.
struct DIZTreeItemInfo
{
    /// The VedadoItem::SourceType of the new item, or a code that the data source names.
    int sourceType = 0;
    /// The report item type to create: Label, Field, or None for nothing.
    int objectType = 0;
    /// The text or expression of the new item.
    QString text;
    /// The column's title, for column entries.
    QString title;
    int customToolId = 0;

    // Without a fixed underlying type: lupdate loses the classes of the source files that follow one in a struct.
    enum ObjectType { None = 0, Label = 0x20001, Field = 0x20002 };
};

/// Everything a report expression can name: the data sources of the definition being edited with their columns,
/// the variables, the system variables and the parameters, under four fixed group entries. It is a drag source: a
/// section that receives a drop from it asks parseItem() what to insert for each selected entry.
///
/// Column 0 shows a data source's brief description where it has one; the entries keep the source's id, which is
/// what expressions name. Listing a source asks it for its columns, which may read a file or a download, so the
/// update operations are for changes, not for every repaint.
class DIZDataSourceTree : public QTreeWidget
{
    Q_OBJECT
public:
    /// The type of each entry.
    enum EntryKind : int {
        DataSourcesGroup = 0,
        DataSourceEntry = 1,
        ColumnEntry = 2,
        ColumnTitleEntry = 3,
        VariablesGroup = 4,
        VariableEntry = 5,
        SystemVariablesGroup = 6,
        SystemVariableEntry = 7,
        ParametersGroup = 8,
        ParameterEntry = 9
    };
    Q_ENUM(EntryKind)

    /// Item data of column 0.
    enum Role : int {
        ColumnIndexRole = Qt::UserRole,
        ColumnNameRole = Qt::UserRole + 1,
        ColumnTitleRole = Qt::UserRole + 2,
        /// The data source's field-item resource type, where it has one.
        ResourceTypeRole = Qt::UserRole + 3,
        /// The data source's field-item type id, where it has one.
        TypeIdRole = Qt::UserRole + 4,
        /// The data source's id, on its entry and on its column and title entries.
        DataSourceIdRole = Qt::UserRole + 5
    };

    explicit DIZDataSourceTree(QWidget *parent = nullptr);

    /// Lists the source's columns when it is enabled, then closes it, whether or not it was open.
    void addDataSource(VedadoDataSource *dataSource);
    void addVariable(VedadoVariable *variable);
    void addSystemVariable(const QString &name);
    void addParameter(const QString &name);

    /// Refills "Data Sources" from the definition, sorted by the shown text.
    void updateDataSources(VedadoDef *definition);
    /// Refills "Variables", sorted.
    void updateVariables(VedadoDef *definition);
    /// Refills "Parameters" with the sorted names, case-sensitively.
    void updateParameters(VedadoDef *definition);

    void clearDataSources() const;
    void clearVariables() const;
    void clearParameters() const;
    /// Empties every group but "Parameters".
    void clearAll() const;
    void deleteChildItems(QTreeWidgetItem *entry) const;
    /// The last child whose text equals the given one; null when none does.
    QTreeWidgetItem *findChildItem(QTreeWidgetItem *entry, const QString &text) const;

    /// A column becomes a field named "source.column", or the bare column in a detail of that source; a column title
    /// a label; a variable, a system variable or a parameter a field. Other entries insert nothing. The section may
    /// be null.
    DIZTreeItemInfo parseItem(QTreeWidgetItem *entry, VedadoSection *section);
    /// Splits a text of the form "kind: column (source)" into the column and the source.
    void parseDataSourceColumn(const QString &text, QString &first, QString &second) const;

    /// The document whose definition the tree shows; the tree itself never reads it.
    void setCurrentDocument(DIZDocument *document) { m_currentDocument = document; }
    DIZDocument *currentDocument() const { return m_currentDocument; }
    /// The error object handed to every data source that is listed.
    void setErrorHandler(VedadoError *error) { m_errorHandler = error; }
    /// Expands a newly listed data source, and "Variables" when a variable is added.
    void setAutoExpand(bool autoExpand) { m_autoExpand = autoExpand; }
    bool isAutoExpand() const { return m_autoExpand; }
    /// Called when no document is active; the entries stay as they are, for their sources are not touched.
    void disableDataSources(VedadoDef *definition);
    /// Always empty.
    QStringList selectedFields() const;

private:
    QTreeWidgetItem *addGroup(EntryKind kind, const QString &text, const QString &icon);

    DIZDocument *m_currentDocument = nullptr;
    QTreeWidgetItem *m_dataSourcesGroup = nullptr;
    QTreeWidgetItem *m_parametersGroup = nullptr;
    QTreeWidgetItem *m_systemVariablesGroup = nullptr;
    QTreeWidgetItem *m_variablesGroup = nullptr;
    VedadoError *m_errorHandler = nullptr;
    bool m_autoExpand = false;
};
