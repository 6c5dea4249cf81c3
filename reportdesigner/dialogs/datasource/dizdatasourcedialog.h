#pragma once

#include "ui_dizdatasourcedialog.h"

#include <QDialog>
#include <QItemDelegate>
#include <QStandardItem>

class DIZDataSourceDialog;
class DIZDocument;
class QDataWidgetMapper;
class QMenu;
class QSqlQuery;
class QStandardItemModel;
class VedadoDataSource;
class VedadoSQLDataSource;

/// The hidden cell of a row of the data-source dialog: the source the row edits, and whether Add made it while the
/// dialog is open, so that it is not yet in the definition. The item never deletes the source.
class DIZDataSourceItem : public QStandardItem
{
public:
    DIZDataSourceItem(VedadoDataSource *dataSource, bool isNew) : m_dataSource(dataSource), m_new(isNew) {}
    ~DIZDataSourceItem() override;

    VedadoDataSource *dataSource() const { return m_dataSource; }
    bool isNew() const { return m_new; }

private:
    VedadoDataSource *m_dataSource;
    bool m_new;
};

/// The mapper's delegate of the data-source dialog: the combo columns hold the index of the entry.
class DIZDataSourceItemDelegate : public QItemDelegate
{
public:
    explicit DIZDataSourceItemDelegate(DIZDataSourceDialog *dialog);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;
    bool isComboBox(const QModelIndex &index) const;

private:
    DIZDataSourceDialog *m_dialog;
};

/// Edits the data sources of a report, one row per source, on a copy: applyChanges() writes the rows back. Sources
/// made by Add belong to the dialog until then, and discardChanges() deletes them; removing a source of the
/// definition, once confirmed, takes effect at once. OK refuses, with the dialog open, two rows of one id and a
/// source that is its own parent. The SQL page can run the typed query and try the private connection.
class DIZDataSourceDialog : public QDialog
{
    Q_OBJECT
public:
    enum Column : int {
        IdColumn = 0,
        TypeColumn = 1,
        LocationColumn = 2,
        FileNameColumn = 3,
        RecordFilterColumn = 5,
        PrivateConnectionColumn = 6,
        HostColumn = 7,
        DatabaseColumn = 8,
        UserColumn = 9,
        PasswordColumn = 10,
        PortColumn = 11,
        DriverColumn = 12,
        QueryColumn = 13,
        StaticTextColumn = 14,
        StaticXmlColumn = 15,
        StringListIdColumn = 16,
        ModelIdColumn = 17,
        CustomSpecColumn = 18,
        CustomDescriptionColumn = 19,
        TextDelimiterColumn = 20,
        TextDelimiterCharColumn = 21,
        ListDelimiterColumn = 22,
        ListDelimiterCharColumn = 23,
        ConnectionIdColumn = 24,
        PointerColumn = 25,
        AllowEmptyColumn = 26,
        ParentIdColumn = 27,
        OpenRoleColumn = 28,
        ColumnHeaderColumn = 29,
        ForwardOnlyColumn = 30,
        ConnectOptionsColumn = 31,
        PrimaryKeyColumn = 32,
        RelationSpecColumn = 33,
        EncodingColumn = 34,
        AppearanceRolesColumn = 35,
        ForceUpdateColumn = 36,
        EnabledColumn = 37,
        ColumnCount = 38
    };
    /// The role that holds a combo column's code as a number.
    static constexpr int CodeRole = Qt::UserRole + 1;

    DIZDataSourceDialog(DIZDocument *document, QWidget *parent = nullptr);
    ~DIZDataSourceDialog() override;

    QStandardItemModel *model() const { return m_model; }
    QDataWidgetMapper *mapper() const { return m_mapper; }

    void applyChanges();
    void discardChanges();
    void setCurrentDataSource(const QString &id);

    QComboBox *comboBoxDSType() const { return m_ui.comboDsType; }
    QComboBox *comboBoxLocType() const { return m_ui.comboLocation; }
    QComboBox *comboTxtColumnDelimiter() const { return m_ui.comboTxtColumnSep; }
    QComboBox *comboSlColumnDelimiter() const { return m_ui.comboSlColumnSep; }
    QComboBox *comboOpenRole() const { return m_ui.comboRole; }

    void fillModel(QStandardItemModel *model, QSqlQuery *query);

public slots:
    /// Writes the focused field first; refuses a duplicate id or a source that is its own parent.
    void accept() override;

protected slots:
    void add();
    void remove();
    void slotItemChanged(const QModelIndex &current, const QModelIndex &previous);
    void updateEnable();
    void textEditorContentChanged() {}
    void testExternalConnection();
    void runSqlTest();
    void selectSqlQueryTab();
    void triggeredInsertParameter(QAction *action);

protected:
    void setupModel();
    void appendModel(VedadoDataSource *dataSource, int row, bool isNew);
    void updateColumnView();
    void setSqlDataSourceData(VedadoSQLDataSource *dataSource, int row);
    void updateParentDataSourceWidget() {}
    void initParameterHelper();

private:
    DIZDataSourceItem *pointerItem(int row) const;
    QString text(int row, int column) const;
    bool isIdTaken(const QString &id, int exceptRow) const;
    bool isIdTakenBefore(const QString &id, int row) const;
    QString nextFreeId() const;
    /// False, after a warning that shows the row, when a row is its own parent or repeats an id.
    bool checkRows();
    void refreshTree();

    Ui::DIZDataSourceDialogUI m_ui;
    QStandardItemModel *m_model = nullptr;
    QStandardItemModel *m_columnModel = nullptr;
    QDataWidgetMapper *m_mapper = nullptr;
    DIZDocument *m_document;
    QStandardItemModel *m_sqlTestModel = nullptr;
    VedadoSQLDataSource *m_testDataSource = nullptr;
    QMenu *m_parameterMenu = nullptr;
};
