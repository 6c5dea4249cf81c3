#pragma once

#include "ui_dizparametereditor.h"

#include <QStringList>
#include <QWidget>

class VedadoDef;

/// Edits the parameters of a definition as a table of names and values, with buttons to add and remove rows and to
/// load name=value lines from a file. The table is a copy: nothing reaches the definition before save(), removals
/// included, so the owner's Cancel leaves the definition as it was. Every value is written back as text.
class DIZParameterEditor : public QWidget, public Ui::DIZParameterEditorUI
{
    Q_OBJECT
public:
    /// The removed names are the caller's list: save() appends the name of every parameter that it removes from
    /// the definition and takes off it every name that it writes.
    DIZParameterEditor(VedadoDef *definition, QStringList &removedNames, QWidget *parent = nullptr,
                       Qt::WindowFlags flags = Qt::WindowFlags());

    /// Appends one row per parameter of the definition; the table is not cleared first.
    void load();
    /// Writes every named row, and removes from the definition the parameters whose rows were removed or renamed.
    void save();
    /// Makes the value cell of that parameter's row current.
    void setCurrentParameter(const QString &name);
    void addParam(const QString &name, const QString &value);

public slots:
    /// A new empty row, current.
    void add();
    /// The current row when no cell is selected, else the rows of the selected name cells.
    void remove();
    /// Lines name=value; the value is all that follows the first "=". Lines without "=" are skipped.
    void loadFromFile();

private:
    QTableWidgetItem *appendRow(const QString &name, const QString &value);
    void removeRowOf(QTableWidgetItem *nameItem);

    VedadoDef *m_definition;
    QStringList &m_removedNames;
    /// The names that the rows had when they were loaded, so save() can drop what was renamed or removed.
    QStringList m_pendingRemovals;
};
