#pragma once

#include "ui_diztestdatawindow.h"

#include <QItemDelegate>
#include <QMainWindow>

class DIZTestDataWindow;
class QDataWidgetMapper;
class QStandardItemModel;
class VedadoDef;

/// Binds the test data editor's type combo to the entry's type code.
class DIZTestDataItemDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    explicit DIZTestDataItemDelegate(DIZTestDataWindow *window, QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

private:
    DIZTestDataWindow *m_window;
};

/// The editor of the designer's test data: a list of named entries, each a string list, an item model or a string
/// parameter, whose content is edited as a table of text cells, one row per line and one column per tab-separated
/// part. generateTestData() hands the enabled entries of a file to a report about to run.
class DIZTestDataWindow : public QMainWindow, public Ui::DIZTestDataWindowUI
{
    Q_OBJECT
public:
    /// Opens the default test-data file of the working directory.
    explicit DIZTestDataWindow(QWidget *parent = nullptr);
    ~DIZTestDataWindow() override;

    /// Asks to save unsaved changes first. A file that does not exist opens empty; one that cannot be read shows
    /// "Open error" and leaves the entries and the file name as they were.
    bool load(const QString &fileName);
    /// A failed write shows a warning and leaves the data modified.
    bool save(const QString &fileName);
    /// True when nothing is unsaved, or the user saved or discarded it.
    bool maybeSave();
    QComboBox *comboBoxType() { return comboType; }
    QStandardItemModel *model() const { return m_model; }
    QString fileName() const { return m_fileName; }
    bool isModified() const { return m_modified; }

    static QString defaultTestDataFile();
    /// Adds the file's enabled entries to the definition: string lists, item models (children of the definition)
    /// and string parameters, a later entry replacing an earlier one of the same id. False only when the file
    /// exists and cannot be read as test data; nothing is added then.
    static bool generateTestData(const QString &fileName, VedadoDef *definition);

public slots:
    void newData();
    void openData();
    void saveData();
    void saveAsData();
    void addData();
    void removeData();
    void addRow();
    void insertRow();
    void removeRow();
    void addCol();
    void insertCol();
    void removeCol();
    void columnChange(int columnno);
    void refreshWidgets();
    void loadTableFromTextFile();

protected slots:
    void slotItemChanged(const QModelIndex &current, const QModelIndex &previous);
    void slotDataChanged(bool value);
    void slotDataChanged();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void updateEnable();
    void updateTitle();
    void updateColumnHeaders();
    void addTableRow(const QString &line);
    void loadTable(const QString &text);
    QString tableDataToString() const;
    void storeTable(int row);
    void showOpenError(const QString &fileName, const QString &reason);
    void readSettings();
    void writeSettings();

    QStandardItemModel *m_model;
    QDataWidgetMapper *m_mapper;
    DIZTestDataItemDelegate *m_delegate;
    QString m_fileName;
    bool m_modified = false;
    bool m_loading = false;
};
