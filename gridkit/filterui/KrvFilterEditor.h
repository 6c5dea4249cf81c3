#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QList>
#include <QWidget>

namespace Korvan {

class FilterEditorGroupWidget;
class GridFilter;
class GridFilterGroupCondition;
class GridViewBase;

/// Builds a filter of any depth as a tree of rows: groups that join their rows with AND, OR or AND NOT, and value
/// rows that read column, operator, value. It turns a filter's condition into that tree and the tree back into a
/// condition. The tree is laid out by hand and does not scroll: what does not fit is cut off at the edges, so a host
/// that may be smaller than the tree puts the editor in a scroll area, as the "Filter Editor" dialog does.
class FilterEditor : public QWidget
{
    Q_OBJECT
public:
    FilterEditor(GridViewBase *view, QWidget *parent);
    ~FilterEditor() override;

    GridViewBase *view() const { return m_view; }
    GridFilter *filter() const;
    QColor operatorColor() const { return m_operatorColor; }
    /// Colours the operator buttons and lists made from now on.
    void setOperatorColor(const QColor &color) { m_operatorColor = color; }

    /// Calls nest; the tree is laid out once, at the outermost endUpdate().
    void beginUpdate();
    void endUpdate();
    void updateLayout();

    /// A new group that the caller owns. Rows whose value cannot be read add nothing to it.
    GridFilterGroupCondition *createCondition() const;
    /// Adds rows for the group's conditions after those already there. Null adds nothing.
    void applyCondition(GridFilterGroupCondition *group);

    /// Where the keys start: the first condition's column, or the root's add button while there is no condition.
    QWidget *startWidget() const;

    /// 400 x 200 scaled for the resolution, or more where the conditions need it.
    QSize sizeHint() const override;
    /// The room the conditions take, with the contents margins.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    /// Tab follows the tree as it is read, each group's operator and add button before its rows, and a row's column,
    /// operator, value and cross in turn. What follows the editor in the window follows its last condition.
    void orderTabs();
    QList<QWidget *> tabStops() const;

    GridViewBase *m_view;
    QColor m_operatorColor = Qt::red;
    int m_updateCount = 0;
    FilterEditorGroupWidget *m_root;
};

/// The round plus that adds a condition to a group, as high as a line of text.
class AddButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit AddButton(QWidget *parent) : QAbstractButton(parent) {}
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

/// The cross that removes a value row.
class RemoveButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit RemoveButton(QWidget *parent) : QAbstractButton(parent) {}
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace Korvan
