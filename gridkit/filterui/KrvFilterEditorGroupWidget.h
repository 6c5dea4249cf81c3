#pragma once

#include <QLine>
#include <QList>
#include <QWidget>

namespace Korvan {

class AddButton;
class FilterEditor;
class FilterEditorValueWidget;
class GridFilterGroupCondition;
class GridFilterValueCondition;
class TextLinkButton;

/// A group row of the filter editor: its operator, an add button, and under them its rows, joined to it by dotted
/// lines. Every change lays out the whole editor again.
class FilterEditorGroupWidget : public QWidget
{
    Q_OBJECT
public:
    FilterEditorGroupWidget(FilterEditor *editor, QWidget *parent);

    FilterEditor *editor() const { return m_editor; }
    /// A GridFilterCondition::GroupOperator; an unknown number is stored but leaves the button's text alone.
    int groupOperator() const { return m_operator; }
    void setGroupOperator(int groupOperator);
    /// The rows in display order, groups and values.
    const QList<QWidget *> &rows() const { return m_rows; }
    AddButton *addButton() const { return m_addButton; }
    /// The widgets that Tab stops at, in the order the group is read: its operator, its add button, then its rows.
    void appendTabStops(QList<QWidget *> &stops) const;

    /// These two append a row and do not lay out.
    FilterEditorGroupWidget *createGroup();
    FilterEditorValueWidget *createValue();
    /// Deletes every row at once.
    void clearAll();
    /// Hides the row at once and deletes it later; a row of another group is left alone.
    void removeValueWidget(QWidget *row);

    /// A new group that the caller owns.
    GridFilterGroupCondition *createCondition() const;
    void applyCondition(GridFilterGroupCondition *group);
    void updateLayout();

protected:
    void paintEvent(QPaintEvent *event) override;

private Q_SLOTS:
    void operatorClicked();
    void addClicked();

private:
    void appendRow(QWidget *row);
    void applyValues(FilterEditorGroupWidget *group, const GridFilterValueCondition *condition);
    /// Half the height of the operator line, where a parent's connector meets this group.
    int connectorHeight() const { return m_middle; }

    FilterEditor *m_editor;
    int m_operator = -1;
    TextLinkButton *m_operatorButton;
    AddButton *m_addButton;
    QList<QWidget *> m_rows;
    QList<QLine> m_lines;
    int m_middle = 0;
};

} // namespace Korvan
