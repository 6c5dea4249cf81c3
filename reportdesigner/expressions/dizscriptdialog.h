#pragma once

#include <QDialog>
#include <QStringList>

#include <memory>

class DIZDocument;
class QDataWidgetMapper;
class QModelIndex;
class QStandardItemModel;
class Ui_DIZScriptDialog;
class VedadoScript;

/// Edits the stored scripts of the report being designed, which expressions call by id. It works on a copy, one
/// row per script, and changes the definition only in applyChanges(), which leaves it holding exactly the dialog's
/// rows. Ids are kept unique and not empty: a change that would break that is refused while the dialog is open.
class DIZScriptDialog : public QDialog
{
    Q_OBJECT
public:
    /// Model columns.
    enum Column : int { IdColumn = 0, CodeColumn = 1, ArgumentsColumn = 2 };

    DIZScriptDialog(DIZDocument *document, QWidget *parent = nullptr);
    ~DIZScriptDialog() override;

    QStandardItemModel *model() const { return m_model; }
    bool isChanged() const { return m_changed; }
    /// Commits the fields first; an id that is refused keeps the dialog open.
    void accept() override;

public slots:
    /// Stores the rows in the definition, which then holds exactly them, and marks the document modified; nothing
    /// when nothing changed.
    void applyChanges();
    /// Nothing to undo: the definition is untouched until applyChanges().
    void discardChanges();

protected slots:
    void add();
    void remove();
    void onChanged();
    void slotItemChanged(const QModelIndex &current, const QModelIndex &previous);
    void openExpressionBuilder();

protected:
    void setupModel();
    void appendModel(int row, const VedadoScript *script);
    void updateEnabled();

private:
    /// Writes the fields into the current row; false, with a warning, when the id is refused.
    bool commitFields();
    /// Why an id is refused for the row: it is empty or another row carries it. Empty when it is not.
    QString idProblem(const QString &id, int row) const;
    void warnAboutId(const QString &problem);
    QString nextFreeId() const;
    bool isIdTaken(const QString &id, int exceptRow) const;
    void applyButtonClicked();

    std::unique_ptr<Ui_DIZScriptDialog> m_ui;
    DIZDocument *m_document;
    QStandardItemModel *m_model = nullptr;
    QDataWidgetMapper *m_mapper;
    QStringList m_removedIds;
    bool m_changed = false;
};
