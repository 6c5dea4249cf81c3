#pragma once

#include "KrvGridGlobal.h"
#include "KrvGridHitInfo.h"
#include "KrvGridRow.h"
#include "KrvGridSummary.h"

#include <QColor>
#include <QModelIndex>
#include <QStyleOption>
#include <QVariant>

class QMenu;
class QMimeData;
class QPainter;
class QWidget;

// The arguments of the grid's signals. The emitter builds them on its stack and reads them back right after the
// signal, so they are for direct connections only: a pointer is valid while the handler runs.

namespace Korvan {

class GridColumn;
class GridColumnBase;
class GridEditor;
class GridModelDataBinding;
class GridTableColumn;
class GridViewBase;

class ErrorEventArgs : public BaseEventArgs
{
public:
    ErrorEventArgs(GridViewBase *view, const QString &error, const QString &description)
        : m_view(view), m_error(error), m_description(description)
    {}
    GridViewBase *view() const { return m_view; }
    const QString &error() const { return m_error; }
    const QString &description() const { return m_description; }
    /// What the message box shows when no handler takes the error over.
    void setDescription(const QString &description) { m_description = description; }

private:
    GridViewBase *m_view;
    QString m_error;
    QString m_description;
};

/// A handler may change the menu. Marking it handled keeps the menu from opening.
class ContextMenuEventArgs : public BaseEventArgs
{
public:
    ContextMenuEventArgs(GridViewBase *view, QMenu *menu, const GridHitInfo &info)
        : m_view(view), m_menu(menu), m_hitInfo(info)
    {}
    GridViewBase *view() const { return m_view; }
    QMenu *contextMenu() const { return m_menu; }
    const GridHitInfo &hitInfo() const { return m_hitInfo; }

private:
    GridViewBase *m_view;
    QMenu *m_menu;
    GridHitInfo m_hitInfo;
};

class CellClickEventArgs : public BaseEventArgs
{
public:
    explicit CellClickEventArgs(const GridCell &cell) : m_cell(cell) {}
    const GridCell &cell() const { return m_cell; }

private:
    GridCell m_cell;
};

class RowClickEventArgs : public BaseEventArgs
{
public:
    explicit RowClickEventArgs(const GridRow &row) : m_row(row) {}
    const GridRow &row() const { return m_row; }

private:
    GridRow m_row;
};

/// Handled from the start: a handler that clears it lets the click go on as an ordinary one.
class PreviewRowLinkEventArgs : public RowClickEventArgs
{
public:
    PreviewRowLinkEventArgs(const GridRow &row, const QString &anchor) : RowClickEventArgs(row), m_anchor(anchor)
    {
        setHandled(true);
    }
    const QString &anchor() const { return m_anchor; }

private:
    QString m_anchor;
};

/// Marking it handled keeps the click from sorting and grouping.
class ColumnClickEventArgs : public BaseEventArgs
{
public:
    explicit ColumnClickEventArgs(GridColumnBase *column) : m_column(column) {}
    GridColumnBase *column() const { return m_column; }

private:
    GridColumnBase *m_column;
};

/// Handled from the start: a handler that clears it lets the click go on to the header.
class ColumnLinkEventArgs : public ColumnClickEventArgs
{
public:
    ColumnLinkEventArgs(GridColumnBase *column, const QString &anchor) : ColumnClickEventArgs(column), m_anchor(anchor)
    {
        setHandled(true);
    }
    const QString &anchor() const { return m_anchor; }

private:
    QString m_anchor;
};

/// Marking it handled keeps the grouping as it is.
class ColumnGroupArgs : public BaseEventArgs
{
public:
    ColumnGroupArgs(GridColumnBase *column, int groupIndex) : m_column(column), m_groupIndex(groupIndex) {}
    GridColumnBase *column() const { return m_column; }
    /// -1 to ungroup.
    int groupIndex() const { return m_groupIndex; }

private:
    GridColumnBase *m_column;
    int m_groupIndex;
};

/// Marking it handled removes nothing.
class RowRemovingEventArgs : public BaseEventArgs
{
public:
    /// \a modelRows is sorted and must outlive the arguments.
    RowRemovingEventArgs(GridViewBase *view, QList<int> &modelRows) : m_view(view), m_modelRows(modelRows) {}
    GridViewBase *view() const { return m_view; }
    int count() const { return m_modelRows.size(); }
    /// In column 0, under the view's parent index.
    QModelIndex index(int i) const;

private:
    GridViewBase *m_view;
    QList<int> &m_modelRows;
};

/// Marking it handled inserts no row; the modified flag becomes that of the new row.
class NewRowEventArgs : public BaseEventArgs
{
public:
    bool isModified() const { return m_modified; }
    void setModified(bool modified) { m_modified = modified; }

private:
    bool m_modified = false;
};

class EditorEventArgs : public BaseEventArgs
{
public:
    /// \a policy is what opened the editor; 0 when it closes.
    EditorEventArgs(GridColumn *column, const GridRow &row, int policy)
        : m_column(column), m_row(row), m_activationPolicy(policy)
    {}
    GridColumn *column() const { return m_column; }
    const GridRow &row() const { return m_row; }
    int activationPolicy() const { return m_activationPolicy; }
    /// The column's binding; null without a column.
    GridModelDataBinding *dataBinding() const;

private:
    GridColumn *m_column;
    GridRow m_row;
    int m_activationPolicy;
};

class EditorLinkEventArgs : public EditorEventArgs
{
public:
    EditorLinkEventArgs(GridColumn *column, const GridRow &row, const QString &anchor)
        : EditorEventArgs(column, row, 0), m_anchor(anchor)
    {}
    const QString &anchor() const { return m_anchor; }

private:
    QString m_anchor;
};

/// Only a handler that marks it handled decides: then the valid flag is the answer, and a replaced editing value is
/// what the editor takes.
class EditorValidationEventArgs : public BaseEventArgs
{
public:
    EditorValidationEventArgs(GridEditor *editor, const QVariant &editingValue, const QVariant &editValue);

    GridEditor *editor() const { return m_editor; }
    /// What the user entered.
    const QVariant &editingValue() const { return m_editingValue; }
    void setEditingValue(const QVariant &value);
    bool isEditingValueReplaced() const { return m_editingValueReplaced; }
    /// The value before editing.
    const QVariant &editValue() const { return m_editValue; }
    bool isValueValid() const { return m_valid; }
    void setValueValid(bool valid) { m_valid = valid; }
    const QString &errorHint() const { return m_errorHint; }
    void setErrorHint(const QString &hint) { m_errorHint = hint; }
    /// From the editor's site; null and invalid without one.
    GridModelDataBinding *dataBinding() const;
    QModelIndex modelIndex() const;

private:
    QVariant m_editingValue;
    QVariant m_editValue;
    bool m_valid = true;
    bool m_editingValueReplaced = false;
    GridEditor *m_editor;
    QString m_errorHint;
};

/// The text and colour of a summary are always read back. A transparent colour means the default one.
class SummaryTextEventArgs : public BaseEventArgs
{
public:
    SummaryTextEventArgs(GridModelDataBinding *binding, GridSummary::SummaryType type, const QVariant &value,
                         const QString &text)
        : m_binding(binding), m_text(text), m_type(type), m_value(value)
    {}
    GridModelDataBinding *dataBinding() const { return m_binding; }
    const QString &text() const { return m_text; }
    void setText(const QString &text) { m_text = text; }
    GridSummary::SummaryType type() const { return m_type; }
    const QVariant &value() const { return m_value; }
    const QColor &textColor() const { return m_textColor; }
    void setTextColor(const QColor &color) { m_textColor = color; }

private:
    GridModelDataBinding *m_binding;
    QString m_text;
    GridSummary::SummaryType m_type;
    QVariant m_value;
    QColor m_textColor = Qt::transparent;
};

class SummaryGroupTextEventArgs : public SummaryTextEventArgs
{
public:
    SummaryGroupTextEventArgs(GridModelDataBinding *binding, GridSummary::SummaryType type, const QVariant &value,
                              int modelGroupColumn, const QString &text)
        : SummaryTextEventArgs(binding, type, value, text), m_modelGroupColumn(modelGroupColumn)
    {}
    int modelGroupColumn() const { return m_modelGroupColumn; }

private:
    int m_modelGroupColumn;
};

/// Only when it is marked handled does the row show the widget left here; the previous one is then deleted.
class PreviewRowArgs : public BaseEventArgs
{
public:
    PreviewRowArgs(const GridRow &row, QWidget *widget) : m_row(row), m_widget(widget) {}
    const GridRow &row() const { return m_row; }
    QWidget *widget() const { return m_widget; }
    void setWidget(QWidget *widget) { m_widget = widget; }
    /// In column 0 under the top-level parent; invalid for an invalid row.
    QModelIndex index() const;

private:
    GridRow m_row;
    QWidget *m_widget;
};

/// A handler may disable the button.
class CellButtonEventArgs : public BaseEventArgs
{
public:
    CellButtonEventArgs(const GridRow &row, int columnIndex, int buttonIndex)
        : m_cell(row, columnIndex), m_buttonIndex(buttonIndex)
    {}
    GridRow row() const { return m_cell.row(); }
    int columnIndex() const { return m_cell.columnIndex(); }
    QModelIndex modelIndex() const { return m_cell.modelIndex(); }
    int buttonIndex() const { return m_buttonIndex; }
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

private:
    GridCell m_cell;
    int m_buttonIndex;
    bool m_enabled = true;
};

class CellButtonClickEventArgs : public BaseEventArgs
{
public:
    CellButtonClickEventArgs(int buttonIndex, GridTableColumn *column, const GridRow &row)
        : m_buttonIndex(buttonIndex), m_column(column), m_row(row)
    {}
    int buttonIndex() const { return m_buttonIndex; }
    GridTableColumn *column() const { return m_column; }
    const GridRow &row() const { return m_row; }

private:
    int m_buttonIndex;
    GridTableColumn *m_column;
    GridRow m_row;
};

class DragDropArgs : public BaseEventArgs
{
public:
    const QMimeData *mimeData() const { return m_mimeData; }
    void setMimeData(const QMimeData *data) { m_mimeData = data; }
    Qt::DropActions supportedDropActions() const { return m_supportedDropActions; }
    void setSupportedDropActions(Qt::DropActions actions) { m_supportedDropActions = actions; }
    Qt::DropAction defaultDropAction() const { return m_defaultDropAction; }
    void setDefaultDropAction(Qt::DropAction action) { m_defaultDropAction = action; }
    bool isAccepted() const { return m_accepted; }
    void setAccepted(bool accepted) { m_accepted = accepted; }

private:
    const QMimeData *m_mimeData = nullptr;
    Qt::DropActions m_supportedDropActions = Qt::CopyAction | Qt::MoveAction;
    Qt::DropAction m_defaultDropAction = Qt::CopyAction;
    bool m_accepted = true;
};

class DragArgs : public DragDropArgs
{
public:
    const QList<QModelIndex> &indexes() const { return m_indexes; }
    void setIndexes(const QList<QModelIndex> &indexes)
    {
        if (indexes != m_indexes)
            m_indexes = indexes;
    }

private:
    QList<QModelIndex> m_indexes;
};

class GridCellButtonStyleOption : public QStyleOption
{
public:
    GridCellButtonStyleOption(int version, int type) : QStyleOption(version, type) {}
};

class GridCustomDrawEventArgs : public BaseEventArgs
{
public:
    GridCustomDrawEventArgs(QPainter *painter, const GridCellButtonStyleOption &option)
        : m_painter(painter), m_option(option)
    {}
    QPainter *painter() const { return m_painter; }
    const GridCellButtonStyleOption &option() const { return m_option; }

private:
    QPainter *m_painter;
    GridCellButtonStyleOption m_option;
};

} // namespace Korvan
