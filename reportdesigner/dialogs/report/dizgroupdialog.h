#pragma once

#include <QDialog>
#include <QList>

#include <memory>

class DIZDocument;
class QDataWidgetMapper;
class QListWidgetItem;
class QModelIndex;
class QStandardItemModel;
class Ui_DIZGroupDialogUI;
class VedadoGroup;
class VedadoSection;

/// Edits the groups of one detail section in nesting order (row 0 is the outermost group): per group its id and
/// expression, its header and footer, the page break and the variables it resets. The rows reach the definition in
/// applyChanges(). A group added here exists in the definition at once, without sections, and discardChanges()
/// removes it again; older groups removed from the table go only after a confirmation when the changes are applied.
class DIZGroupDialog : public QDialog
{
    Q_OBJECT
public:
    enum Column : int {
        IdColumn = 0,
        ExpressionColumn = 1,
        HeaderColumn = 2,
        FooterColumn = 3,
        ReprintColumn = 4,
        HeaderHeightColumn = 5,
        FooterHeightColumn = 6,
        ResetVariablesColumn = 7,
        PointerColumn = 8,
        NewPageColumn = 9,
        PageBreakColumn = 10,
        ResetPageNumberColumn = 11,
        ColumnCount = 12
    };

    DIZGroupDialog(DIZDocument *document, VedadoSection *detail, QWidget *parent = nullptr);
    ~DIZGroupDialog() override;

    QStandardItemModel *model() const { return m_model; }
    /// Binds the form's fields to the model; dialog modifiers bind their own fields to it.
    QDataWidgetMapper *mapper() const { return m_mapper; }

    void setCurrentGroup(VedadoGroup *group);

public slots:
    /// Writes every row, gives the groups the levels 0, 1, ... in table order, removes the pending groups when the
    /// user confirms, and rebuilds the document's sections.
    void applyChanges();
    /// Removes the groups added while the dialog was open.
    void discardChanges();
    /// Writes the focused field into the model first.
    void accept() override;

protected slots:
    void add();
    void remove();
    void up();
    void down();
    void slotItemChanged(const QModelIndex &current, const QModelIndex &previous);
    void slotVarListChanged(QListWidgetItem *item);
    void openExpressionBuilder();

protected:
    void setupModel();
    void appendModel(VedadoGroup *group, int row, bool isNew);
    void setupListVars();
    void updateEnable();
    void updateVarListFromModel();
    void updateModelFromVarList();

private:
    VedadoGroup *groupOfRow(int row) const;
    bool isNewRow(int row) const;
    int currentRow() const;
    void moveCurrentRow(int offset);
    void applyRow(int row);
    void removePendingGroups();

    std::unique_ptr<Ui_DIZGroupDialogUI> m_ui;
    DIZDocument *m_document;
    VedadoSection *m_detail;
    QStandardItemModel *m_model = nullptr;
    QDataWidgetMapper *m_mapper = nullptr;
    QList<VedadoGroup *> m_removed;
    bool m_updating = false;
    bool m_orderChanged = false;
};
