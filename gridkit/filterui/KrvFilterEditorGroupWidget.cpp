/*
 * Shows one group of the condition tree: an operator button, an add button and below them the
 * rows, each a value widget or another group of this same type. applyCondition() turns a group
 * condition into rows and createCondition() turns the rows into a new group, both recursing into
 * nested groups. Creating a row does not lay anything out; the user's actions end in the editor's
 * updateLayout(), because a change in one group moves what lies below it in the groups around it.
 * That layout also prepares the connector lines that paintEvent() draws.
 */
#include "KrvFilterEditorGroupWidget.h"

#include "KrvFilterEditor.h"
#include "KrvFilterEditorValueWidget.h"
#include "KrvGrid.h"
#include "KrvGridColumnHelperWidgets.h"
#include "KrvGridFilterGroupCondition.h"
#include "KrvGridTexts.h"
#include "KrvGridThemeManager.h"
#include "KrvGridViewBase.h"
#include "KrvTextLink.h"

#include <QMenu>
#include <QMetaType>
#include <QPainter>

namespace Korvan {

namespace {

using Condition = GridFilterCondition;

/// Space above and below the tallest widget of a row.
constexpr int RowPadding = 8;
/// A gap of 4 leaves 4 pixels free between two widgets.
constexpr int Gap = 4;
/// How far past the operator line the connectors reach.
constexpr int ConnectorReach = 3;
constexpr QSize MenuIconSize(64, 64);

// Serves both the button's caption and the menu, and sets the menu's order. The texts are stored
// untranslated and go through tr_compatible() at each use.
constexpr struct
{
    Condition::GroupOperator groupOperator;
    const char *text;
} groupOperatorTexts[] = {
    {Condition::AND, KrvGridFilterANDString},
    {Condition::OR, KrvGridFilterORString},
    {Condition::ANDNOT, KrvGridFilterANDNOTString},
};

// The id is looked up by name once and then kept. The type must be registered before the first
// call, or the static holds the unknown type's id from then on; the same goes for valueTypeId().
int groupTypeId()
{
    static const int id = QMetaType::type(GridFilterGroupCondition::xml_name.toLatin1());
    return id;
}

int valueTypeId()
{
    static const int id = QMetaType::type(GridFilterValueCondition::xml_name.toLatin1());
    return id;
}

/// How the rows of a condition's values join so that they pass the rows the condition passes: a cell equal to any
/// value, but unequal to all and related to all.
Condition::GroupOperator joinOfValues(Condition::ValueOperator valueOperator)
{
    switch (valueOperator) {
    // With the values 3 and 5, NotEqual joined by OR would pass every cell, since even 3 is
    // unequal to 5; AND turns both away.
    case Condition::NotEqual:
    case Condition::NotLike:
    case Condition::Less:
    case Condition::LessOrEqual:
    case Condition::Greater:
    case Condition::GreaterOrEqual:
        return Condition::AND;
    default:
        return Condition::OR;
    }
}

} // namespace

FilterEditorGroupWidget::FilterEditorGroupWidget(FilterEditor *editor, QWidget *parent)
    : QWidget(parent), m_editor(editor), m_operatorButton(new TextLinkButton(this)), m_addButton(new AddButton(this))
{
    m_operatorButton->setTextColor(editor->operatorColor());
    connect(m_operatorButton, &QAbstractButton::clicked, this, &FilterEditorGroupWidget::operatorClicked);
    m_addButton->setToolTip(Grid::tr_compatible(KrvGridFilterEditorAddConditionString));
    connect(m_addButton, &QAbstractButton::clicked, this, &FilterEditorGroupWidget::addClicked);
    // A new group joins with AND until told otherwise. This call also gives the button its first
    // caption, so the button must exist by now.
    setGroupOperator(Condition::AND);
}

// An operator that is not in the table is stored all the same, but the caption stays as it was.
void FilterEditorGroupWidget::setGroupOperator(int groupOperator)
{
    m_operator = groupOperator;
    for (const auto &entry : groupOperatorTexts) {
        if (entry.groupOperator == groupOperator)
            m_operatorButton->setText(Grid::tr_compatible(entry.text));
    }
}

void FilterEditorGroupWidget::appendRow(QWidget *row)
{
    m_rows.append(row);
    // Qt leaves a child hidden when it is added to a parent that is already visible.
    row->show();
}

// The new row has no place yet: the caller has to see to a layout, directly or through the
// editor's update bracket.
FilterEditorGroupWidget *FilterEditorGroupWidget::createGroup()
{
    auto *group = new FilterEditorGroupWidget(m_editor, this);
    appendRow(group);
    return group;
}

FilterEditorValueWidget *FilterEditorGroupWidget::createValue()
{
    auto *value = new FilterEditorValueWidget(m_editor, this);
    appendRow(value);
    return value;
}

void FilterEditorGroupWidget::clearAll()
{
    // Nested groups take their own rows with them as child widgets. The list is emptied before the
    // layout, which would otherwise visit deleted rows.
    qDeleteAll(m_rows);
    m_rows.clear();
    m_editor->updateLayout();
}

// The call may come from the row's own click handler, so the row is hidden at once but deleted
// only when control is back in the event loop. It leaves the list first, so the layout closes its
// gap. A widget that is not a row of this group is ignored.
void FilterEditorGroupWidget::removeValueWidget(QWidget *row)
{
    if (!m_rows.removeOne(row))
        return;
    row->hide();
    row->deleteLater();
    m_editor->updateLayout();
}

void FilterEditorGroupWidget::addClicked()
{
    // The bracket puts the layout off until the new row has been filled.
    m_editor->beginUpdate();
    createValue()->applyCondition(nullptr, QVariant());
    m_editor->endUpdate();
}

// The caller owns the result, which belongs to no filter yet. A nested group is added even when it
// has no rows, while a value row that yields no condition is left out.
GridFilterGroupCondition *FilterEditorGroupWidget::createCondition() const
{
    auto *group = new GridFilterGroupCondition(nullptr);
    group->setGroupOperator(Condition::GroupOperator(m_operator));
    for (QWidget *row : m_rows) {
        if (auto *child = qobject_cast<FilterEditorGroupWidget *>(row)) {
            group->addCondition(child->createCondition());
        } else if (auto *value = qobject_cast<FilterEditorValueWidget *>(row)) {
            if (GridFilterValueCondition *condition = value->createCondition())
                group->addCondition(condition);
        }
    }
    return group;
}

void FilterEditorGroupWidget::applyCondition(GridFilterGroupCondition *group)
{
    // A filter panel can be shown while the filter has no condition yet.
    if (!group)
        return;
    // The operator is replaced even when the group already has rows, so those are joined by the
    // new one too.
    setGroupOperator(group->groupOperator());
    for (int i = 0; i < group->count(); ++i) {
        GridFilterCondition *condition = group->getCondition(i);
        // The type id decides which static_cast is valid. A condition of neither type gets no row.
        if (condition->typeId() == groupTypeId()) {
            createGroup()->applyCondition(static_cast<GridFilterGroupCondition *>(condition));
        } else if (condition->typeId() == valueTypeId()) {
            const auto *value = static_cast<const GridFilterValueCondition *>(condition);
            // A row holds one value. A condition on 3, 5 and 7 therefore becomes a nested group of
            // three rows, while one without values still gets a single row with an invalid
            // QVariant.
            if (value->values().size() < 2) {
                const QVariant only = value->values().isEmpty() ? QVariant() : *value->values().cbegin();
                createValue()->applyCondition(value, only);
            } else {
                applyValues(createGroup(), value);
            }
        }
    }
}

// Each row is given the same condition with one value of its own. Read back by createCondition(),
// they form a nested group, not one condition with several values.
void FilterEditorGroupWidget::applyValues(FilterEditorGroupWidget *group, const GridFilterValueCondition *condition)
{
    group->setGroupOperator(joinOfValues(condition->valueOperator()));
    for (const QVariant &value : condition->values())
        group->createValue()->applyCondition(condition, value);
}

void FilterEditorGroupWidget::appendTabStops(QList<QWidget *> &stops) const
{
    stops.append(m_operatorButton);
    stops.append(m_addButton);
    for (QWidget *row : m_rows) {
        if (auto *group = qobject_cast<FilterEditorGroupWidget *>(row))
            group->appendTabStops(stops);
        else if (auto *value = qobject_cast<FilterEditorValueWidget *>(row))
            value->appendTabStops(stops);
    }
}

// Measures from the inside out: nested groups lay themselves out first, and this group's size
// follows from its rows. `top` is both the height of the button line and the indent of the rows.
// Button heights of 16 and 20 give tallest 20, top 28 and a middle of 14, so the buttons sit at y
// 6 and 4 and the first row at 28, 28.
void FilterEditorGroupWidget::updateLayout()
{
    m_lines.clear();
    const QSize operatorHint = m_operatorButton->sizeHint();
    const QSize addHint = m_addButton->sizeHint();
    const int tallest = qMax(operatorHint.height(), addHint.height());
    const int top = tallest + RowPadding;
    m_middle = top / 2;

    m_operatorButton->setGeometry(0, m_middle - operatorHint.height() / 2, operatorHint.width(), operatorHint.height());
    // QRect::right() is the last pixel inside, so an operator button 40 wide ends at 39 and the
    // add button starts at 44.
    const int addLeft = m_operatorButton->geometry().right() + 1 + Gap;
    m_addButton->setGeometry(addLeft, m_middle - addHint.height() / 2, addHint.width(), addHint.height());

    const int trunkX = operatorHint.height() / 2;
    // The trunk starts as a point and is drawn out to each row's joint in turn, so it ends at the
    // last joint, not at the bottom of the last row. Without rows it stays a point just below the
    // widget, whose height is then `top`.
    QLine trunk(trunkX, top, trunkX, top);
    QList<QLine> branches;
    int y = top;
    int widest = 0;
    for (QWidget *row : qAsConst(m_rows)) {
        auto *group = qobject_cast<FilterEditorGroupWidget *>(row);
        if (group)
            group->updateLayout();
        else
            static_cast<FilterEditorValueWidget *>(row)->updateLayout();
        // A nested group's updateLayout() puts it at 0, 0, so the move has to come after it.
        row->move(top, y);
        // A nested group says itself at what height its connector meets it; a value row is met at
        // half its height.
        const int joint = y + (group ? group->connectorHeight() : row->height() / 2);
        trunk.setP2(QPoint(trunkX, joint));
        // With the heights above, the branch runs from x 8 to 23 and stops short of the rows at
        // 28.
        branches.append(QLine(trunkX, joint, tallest + ConnectorReach, joint));
        y += row->height();
        widest = qMax(widest, row->width());
    }
    m_lines.append(trunk);
    m_lines.append(branches);
    // The position is provisional: the parent group or the editor moves this widget once its size
    // is known.
    setGeometry(0, 0, qMax(m_addButton->geometry().right(), top + widest), y);
    update();
}

void FilterEditorGroupWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The pattern brush breaks the one-pixel lines into dots.
    painter.setPen(QPen(QBrush(Grid::themeManager()->shadeColor(), Qt::Dense4Pattern), 1));
    painter.drawLines(m_lines.toVector());
}

void FilterEditorGroupWidget::operatorClicked()
{
    QMenu menu(this);
    for (const auto &entry : groupOperatorTexts)
        menu.addAction(Grid::tr_compatible(entry.text))->setData(int(entry.groupOperator));
    menu.addSeparator();
    QAction *addGroupAction = menu.addAction(Grid::tr_compatible(KrvGridFilterEditorAddGroupString));
    Grid *grid = m_editor->view() ? m_editor->view()->grid() : nullptr;
    QAction *addConditionAction =
        menu.addAction(QIcon(krv_theme_icon(GridThemeManager::FilterAddConditionIcon, MenuIconSize, grid)),
                       Grid::tr_compatible(KrvGridFilterEditorAddConditionString));
    menu.addSeparator();
    QAction *clearAction = menu.addAction(QIcon(krv_theme_icon(GridThemeManager::FilterClearIcon, MenuIconSize, grid)),
                                          Grid::tr_compatible(KrvGridFilterEditorClearAllString));
    // exec() without a point opens the menu where it stands, so it is moved below the button
    // first.
    menu.move(mapToGlobal(m_operatorButton->geometry().bottomLeft()));

    QAction *chosen = menu.exec();
    // The menu was closed without a choice.
    if (!chosen)
        return;
    // Only the operator entries carry data, so valid data tells them from the other actions, even
    // where the operator's number is 0.
    if (chosen->data().isValid()) {
        setGroupOperator(chosen->data().toInt());
        // A longer caption, such as AND NOT after AND, pushes the add button along and can widen
        // the group. The last two branches need no such call, as addClicked() and clearAll() see
        // to the layout themselves.
        m_editor->updateLayout();
    } else if (chosen == addGroupAction) {
        createGroup();
        m_editor->updateLayout();
    } else if (chosen == addConditionAction) {
        addClicked();
    } else if (chosen == clearAction) {
        clearAll();
    }
}

} // namespace Korvan
