#pragma once

#include <QList>
#include <QVariant>
#include <QWidget>

namespace Korvan {

class FilterEditor;
class FilterEditorGroupWidget;
class GridEditorWidgetContainer;
class GridFilterValueCondition;
class RemoveButton;
class TextLinkComboBox;

/// A value row of the filter editor: column, operator and a value field that suits the column.
///
/// A condition on a column that the list does not offer keeps its column: the list then shows no entry, the value
/// field edits the view's column on that model column if there is one, and otherwise the value is kept as it was.
class FilterEditorValueWidget : public QWidget
{
    Q_OBJECT
public:
    FilterEditorValueWidget(FilterEditor *editor, FilterEditorGroupWidget *group);

    FilterEditorGroupWidget *parentGroupWidget() const;
    TextLinkComboBox *columnList() const { return m_columns; }
    TextLinkComboBox *operatorList() const { return m_operators; }
    GridEditorWidgetContainer *valueEditor() const { return m_value; }

    /// Without a condition only matches the value field to the chosen column.
    void applyCondition(const GridFilterValueCondition *condition, const QVariant &value);
    /// Null when there is no column or the value cannot be read; otherwise a new condition that the caller owns.
    GridFilterValueCondition *createCondition() const;
    void updateLayout();
    /// Column, operator, the value field's widget and the cross.
    void appendTabStops(QList<QWidget *> &stops) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private Q_SLOTS:
    void columnsChanged(int index);
    void operatorChanged(int index);
    void removeClicked();

private:
    FilterEditor *m_editor;
    TextLinkComboBox *m_columns;
    TextLinkComboBox *m_operators;
    GridEditorWidgetContainer *m_value;
    RemoveButton *m_removeButton;
    /// The model column of a condition that the list has no entry for, or -1.
    int m_keptColumn = -1;
    int m_keptRole = Qt::DisplayRole;
    QVariant m_keptValue;
};

} // namespace Korvan
