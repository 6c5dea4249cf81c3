#pragma once

#include <QDialog>
#include <QItemDelegate>
#include <QList>
#include <QStandardItem>

#include <memory>

class DIZDocument;
class DIZVariableDialog;
class QComboBox;
class QStandardItemModel;
class Ui_DIZVariableDialogUI;
class VedadoVariable;

/// The hidden cell of a row of the variable dialog: the variable the row edits, and whether it was made while the
/// dialog is open and so is not yet in the definition. The item never deletes the variable.
class DIZVariableItem : public QStandardItem
{
public:
    DIZVariableItem(VedadoVariable *variable, bool isNew) : m_variable(variable), m_new(isNew) {}
    ~DIZVariableItem() override;

    VedadoVariable *variable() const { return m_variable; }
    bool isNew() const { return m_new; }

private:
    VedadoVariable *m_variable;
    bool m_new;
};

/// Edits the function and the scope of a variable with combo boxes. Every operation takes the parent, the model
/// and the index from its arguments, so that another delegate can forward to it. A combo that shows no entry, as
/// for a function that it does not list, leaves the cell as it was.
class DIZVariableItemDelegate : public QItemDelegate
{
public:
    /// With useCombos off, the editors are the two combos given to setComboBoxes(), which the caller owns.
    DIZVariableItemDelegate(DIZVariableDialog *dialog, bool useCombos);
    ~DIZVariableItemDelegate() override;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

    void setComboBoxes(QComboBox *function, QComboBox *scope);

private:
    QComboBox *m_functionCombo = nullptr;
    QComboBox *m_scopeCombo = nullptr;
    bool m_useCombos;
};

/// Edits the report's variables in one table. The definition changes only in applyChanges(); variables added
/// here belong to the dialog until then, and discardChanges() deletes them. The ids of the rows are kept unique:
/// OK with two rows of one id keeps the dialog open.
class DIZVariableDialog : public QDialog
{
    Q_OBJECT
public:
    enum Column : int {
        IdColumn = 0,
        ExpressionColumn = 1,
        FunctionColumn = 2,
        ScopeColumn = 3,
        InitValueColumn = 4,
        PointerColumn = 5
    };

    DIZVariableDialog(DIZDocument *document, QWidget *parent = nullptr);
    ~DIZVariableDialog() override;

    QStandardItemModel *model() const { return m_model; }

    /// Selects the first row of exactly this id; nothing for an empty or unknown one.
    void setCurrentVariable(const QString &id);

public slots:
    /// Carries out the removals, then writes every row into its variable, files renamed ones under their new id,
    /// adds the new ones, marks the document modified and refreshes the window's variable tree.
    void applyChanges();
    /// Deletes the variables added since the dialog opened.
    void discardChanges();
    /// Commits the open editor first; refuses, with the dialog open, two rows that share an id.
    void accept() override;

protected slots:
    void add();
    void remove();

protected:
    void setupModel();
    void appendModel(VedadoVariable *variable, int row, bool isNew);

private:
    DIZVariableItem *pointerItem(int row) const;
    bool isIdTaken(const QString &id, int exceptRow) const;
    QString nextFreeId() const;
    void commitOpenEditor();

    std::unique_ptr<Ui_DIZVariableDialogUI> m_ui;
    DIZDocument *m_document;
    QStandardItemModel *m_model = nullptr;
    QList<VedadoVariable *> m_removed;
};
