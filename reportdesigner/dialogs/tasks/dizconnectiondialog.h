#pragma once

#include "ui_dizconnectiondialog.h"

#include <QDialog>
#include <QItemDelegate>
#include <QStringList>

class DIZConnectionDialog;
class DIZMainWindow;
class QDataWidgetMapper;
class QStandardItemModel;
struct DIZConnection;

/// Binds the driver combo of the connection dialog by index; the other fields behave as in QItemDelegate.
class DIZConnectionItemDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    explicit DIZConnectionItemDelegate(DIZConnectionDialog *dialog);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

private:
    DIZConnectionDialog *m_dialog;
};

/// The main window's "Database connections" dialog, and the only code of the designer that registers, opens and
/// drops its Qt SQL connections.
///
/// The dialog edits a copy of the main window's store, one row per connection, and writes it back in
/// applyChanges(): removed connections leave the store first, each once the user confirms it, then every row is
/// stored under its name, and a renamed connection leaves its old name. OK refuses two rows of one name. Opening
/// or closing a connection with the Connect button takes effect at once and stays when the dialog is cancelled.
class DIZConnectionDialog : public QDialog, public Ui::DIZSqlConnectionDialogUI
{
    Q_OBJECT
public:
    /// The columns of the dialog's model, one row per connection.
    enum Column : int {
        NameColumn = 0,
        DriverColumn = 1,
        HostColumn = 2,
        UserColumn = 3,
        PasswordColumn = 4,
        DatabaseColumn = 5,
        PortColumn = 6,
        ConnectedColumn = 7,
        /// True for a row added while the dialog is open.
        NewColumn = 8,
        OptionsColumn = 9,
        ColumnCount = 10
    };

    DIZConnectionDialog(DIZMainWindow *mainWindow, QWidget *parent);
    ~DIZConnectionDialog() override;

    void applyChanges();
    void discardChanges();

    /// Registers the connection under its name, replacing an earlier one of that name, and opens it. On failure the
    /// message is the driver's error text, or "Could not load %1 database driver." when the driver is missing.
    static bool connectDatabase(const DIZConnection &connection, QString &errorMsg);
    /// Drops the Qt SQL connection of that name; always true.
    static bool disconnectDatabase(const QString &name);

    QComboBox *comboBoxDriver() const { return comboDriver; }
    QStandardItemModel *model() const { return m_model; }

public slots:
    /// Refuses a table in which two rows have one name.
    void accept() override;

protected slots:
    void add();
    void remove();
    void slotItemChanged(const QModelIndex &current, const QModelIndex &previous);
    bool connectDB(bool connect);

private:
    void updateEnable();
    void updateConnectText();
    QString connectedText() const;
    QString disconnectedText() const;
    void setupModel();
    void appendModel(const DIZConnection &connection, int row, bool isNew);
    DIZConnection rowConnection(int row) const;
    /// The name under which a row loaded from the store is stored; empty for a new row.
    QString storedName(int row) const;
    QString unusedName(int number) const;
    /// Writes what the focused field holds into the current row; the mapper does so only when it loses the focus.
    void commitFocusedField();

    DIZMainWindow *m_mainWindow;
    QStandardItemModel *m_model = nullptr;
    QDataWidgetMapper *m_mapper = nullptr;
    DIZConnectionItemDelegate *m_delegate = nullptr;
    QStringList m_removedNames;
};
