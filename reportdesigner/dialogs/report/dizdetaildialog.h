#pragma once

#include <QDialog>
#include <QItemDelegate>
#include <QList>

#include <memory>

class DIZDetailDialog;
class DIZDocument;
class QAbstractButton;
class QComboBox;
class QDataWidgetMapper;
class QModelIndex;
class QStandardItemModel;
class Ui_DIZDetailDialogUI;
class VedadoSection;

/// Binds the data-source combos of the detail dialog to their cells by text. A combo that shows no entry, as for
/// a disabled or missing data source, leaves its cell as it was.
class DIZDetailItemDelegate : public QItemDelegate
{
public:
    explicit DIZDetailItemDelegate(DIZDetailDialog *dialog);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
};

/// Edits the report's detail sections in print order, one row per detail. A detail added here is created in the
/// definition at once; Cancel removes it again, Apply and OK keep it. Removing an older detail asks first and takes
/// effect when the changes are applied. OK and Apply refuse a row whose two data sources are equal.
class DIZDetailDialog : public QDialog
{
    Q_OBJECT
public:
    enum Column : int {
        IdColumn = 0,
        HeightColumn = 1,
        DataSourceColumn = 2,
        PageBreakColumn = 3,
        NewPageColumn = 4,
        PointerColumn = 5,
        SecondaryDataSourceColumn = 6,
        AlternateModeColumn = 7,
        DefaultColorColumn = 8,
        AlternateColorColumn = 9,
        ParentIdColumn = 10,
        ColumnCount = 11
    };

    /// The detail may be null: the first row is then current.
    DIZDetailDialog(DIZDocument *document, VedadoSection *detail, QWidget *parent = nullptr);
    ~DIZDetailDialog() override;

    QStandardItemModel *model() const { return m_model; }
    QDataWidgetMapper *mapper() const { return m_mapper; }
    QComboBox *comboDS() const;
    QComboBox *comboDS2() const;
    QComboBox *comboAltMode() const;

    /// Writes the table into the definition; nothing while no change was made.
    void applyChanges();
    /// Removes the details added while the dialog was open and not applied since.
    void discardChanges();
    /// Removes the details whose rows are new, and rebuilds the document's sections when there were any.
    void undoChanges();
    void setChanged(bool changed) { m_changed = changed; }
    bool isChanged() const { return m_changed; }
    void setCurrentDetail(VedadoSection *detail);
    /// False, after a warning, when a row's two data sources are equal. The focused field is written first.
    bool check();

public slots:
    void accept() override;
    void apply(QAbstractButton *button);

protected slots:
    void add();
    void remove();
    void up();
    void down();
    void doGrouping();
    void slotItemChanged(const QModelIndex &current, const QModelIndex &previous);
    void onChanged();

protected:
    void setupModel();
    void appendModel(VedadoSection *section, int row, bool isNew);
    void removeDetail(VedadoSection *section);

private:
    int currentRow() const;
    VedadoSection *sectionOfRow(int row) const;
    bool isNewRow(int row) const;
    void moveCurrentRow(int offset);

    std::unique_ptr<Ui_DIZDetailDialogUI> m_ui;
    DIZDocument *m_document;
    QStandardItemModel *m_model = nullptr;
    QDataWidgetMapper *m_mapper = nullptr;
    QList<VedadoSection *> m_removed;
    bool m_changed = false;
    bool m_orderChanged = false;
};
