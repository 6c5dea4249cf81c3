/*
 * Combines child conditions by OR, AND or ANDNOT, and owns them. The same logic exists twice:
 * isTrue() tests one row, and keepTrueRows() narrows a whole ascending list, so the two must agree
 * on each operator, on an empty group and on an operator out of range. Cloning, renumbering,
 * counting, wording and XML all recurse through the children. Reading creates the children by
 * element name through the factory.
 */
#include "KrvGridFilterGroupCondition.h"

#include "KrvGridFilter.h"
#include "KrvGridFilterConditionFactory.h"
#include "KrvGridFilterXml_p.h"
#include "KrvGridTexts.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <iterator>
#include <typeinfo>

namespace Korvan {

namespace {

const QLatin1String itemElement("Korvan:Item");
const QLatin1String operatorAttribute("operator");

/// By operator.
constexpr const char *separatorTexts[] = {KrvGridFilterORString, KrvGridFilterANDString, KrvGridFilterNOTString};

/// Far more than anyone builds, and far less than would exhaust the stack.
constexpr int deepestGroup = 200;

/// Both lists ascend.
void subtract(std::vector<int> &rows, const std::vector<int> &unwanted)
{
    // set_difference must not write into its own input, so the result is built separately and
    // moved in.
    std::vector<int> rest;
    rest.reserve(rows.size());
    std::set_difference(rows.begin(), rows.end(), unwanted.begin(), unwanted.end(), std::back_inserter(rest));
    rows = std::move(rest);
}

void keepFalseRows(const GridFilterCondition &condition, std::vector<int> &modelRows)
{
    // Works on a copy, since the condition can only remove the rows where it is false. For rows 1,
    // 2, 3 and a condition true for 2, the copy becomes 2 and the list becomes 1, 3.
    std::vector<int> trueRows = modelRows;
    condition.keepTrueRows(trueRows);
    subtract(modelRows, trueRows);
}

} // namespace

const QString GridFilterGroupCondition::xml_name = QStringLiteral("GroupCondition");

// The children are cloned, so the copy shares none with the source; the filter pointer is carried
// over by the base class.
GridFilterGroupCondition::GridFilterGroupCondition(const GridFilterGroupCondition &other)
    : GridFilterCondition(other), m_operator(other.m_operator)
{
    for (const Item &item : other.m_items)
        addCondition(item->clone());
}

GridFilterCondition *GridFilterGroupCondition::getCondition(int index) const
{
    return index >= 0 && index < count() ? m_items[index].get() : nullptr;
}

void GridFilterGroupCondition::addCondition(GridFilterCondition *condition)
{
    if (condition)
        m_items.emplace_back(condition);
}

GridFilterValueCondition *GridFilterGroupCondition::addValue(int modelColumn, Qt::ItemDataRole role,
                                                             const QVariant &value, ValueOperator valueOperator)
{
    auto *condition = new GridFilterValueCondition(filter());
    condition->setModelColumn(modelColumn);
    condition->setModelRole(role);
    condition->addValue(value);
    condition->setValueOperator(valueOperator);
    // The group owns the condition from here on; the returned pointer is valid until the condition
    // is removed.
    addCondition(condition);
    return condition;
}

GridFilterGroupCondition *GridFilterGroupCondition::addGroup(GroupOperator groupOperator)
{
    auto *group = new GridFilterGroupCondition(filter());
    group->setGroupOperator(groupOperator);
    addCondition(group);
    return group;
}

void GridFilterGroupCondition::removeCondition(int index)
{
    if (getCondition(index))
        m_items.erase(m_items.begin() + index);
}

void GridFilterGroupCondition::setFilter(GridFilter *filter)
{
    GridFilterCondition::setFilter(filter);
    // Passes the filter down the tree, because nested groups need it themselves to build their
    // text.
    for (const Item &item : m_items)
        item->setFilter(filter);
}

void GridFilterGroupCondition::renumberColumns(const Renumbering &newColumn)
{
    for (const Item &item : m_items)
        item->renumberColumns(newColumn);
}

int GridFilterGroupCondition::conditionCount() const
{
    int total = 0;
    for (const Item &item : m_items)
        total += item->conditionCount();
    return total;
}

bool GridFilterGroupCondition::isTrue(int modelRow) const
{
    // An empty group restricts nothing. This comes before the operator check, so it holds even
    // with an operator out of range.
    if (m_items.empty())
        return true;
    if (m_operator < OR || m_operator > ANDNOT)
        return false;
    bool holds = m_items.front()->isTrue(modelRow);
    // The first child that holds decides an OR, the first that fails decides the others.
    for (size_t i = 1; i < m_items.size() && holds != (m_operator == OR); ++i)
        holds = m_items[i]->isTrue(modelRow) != (m_operator == ANDNOT);
    return holds;
}

void GridFilterGroupCondition::keepTrueRows(std::vector<int> &modelRows) const
{
    // A derived class may override isTrue(), which the list logic below would bypass; the base
    // version asks isTrue() for each row.
    if (typeid(*this) != typeid(GridFilterGroupCondition) || m_operator < OR || m_operator > ANDNOT)
        return GridFilterCondition::keepTrueRows(modelRows);

    if (m_operator == OR && m_items.size() > 1) {
        // Collects the rows that fail every child and removes them from the list. With rows 1 to
        // 4, a first child true for 1 and a second true for 3, the false rows shrink to 2, 3, 4
        // and then to 2, 4, leaving 1 and 3. Each child sees only the rows that the earlier ones
        // rejected.
        std::vector<int> falseRows = modelRows;
        for (const Item &item : m_items)
            keepFalseRows(*item, falseRows);
        subtract(modelRows, falseRows);
        return;
    }
    // Each child narrows what the previous one left, so later children test fewer rows. An empty
    // group leaves the list untouched, in line with isTrue().
    for (const Item &item : m_items) {
        if (m_operator == ANDNOT && item != m_items.front())
            keepFalseRows(*item, modelRows);
        else
            item->keepTrueRows(modelRows);
    }
}

QString GridFilterGroupCondition::createPresentation() const
{
    if (!filter())
        return {};
    const bool nested = !filter()->m_presentationRoots.contains(this);
    // A whole sentence made of one child is that child's sentence, so the child becomes a root in
    // turn and also goes without parentheses.
    if (!nested && count() == 1)
        return filter()->getPresentation(getCondition(0));

    QString text = nested ? QStringLiteral("(") : QString();
    for (int i = 0; i < count(); ++i) {
        if (i > 0) {
            if (m_operator < OR || m_operator > ANDNOT)
                return {};
            text += QStringLiteral(" %1 ").arg(tr_compatible(separatorTexts[m_operator]));
        }
        text += m_items[i]->createPresentation();
        // A text cut off here stays without its closing parenthesis; the enclosing groups then
        // reach the limit too and stop.
        if (text.size() >= presentationLimit)
            return text;
    }
    return nested ? text + QLatin1Char(')') : text;
}

bool GridFilterGroupCondition::saveToXML(QXmlStreamWriter *writer) const
{
    writer->writeStartElement(groupConditionElement);
    writeIntAttribute(writer, operatorAttribute, m_operator);
    for (const Item &item : m_items) {
        writer->writeStartElement(itemElement);
        item->saveToXML(writer);
        writer->writeEndElement();
    }
    writer->writeEndElement();
    return true;
}

bool GridFilterGroupCondition::loadFromXML(QXmlStreamReader *reader)
{
    // Not a parameter, so that it also counts through the conditions of a host.
    static thread_local int depth = 0;
    // Restores the count on every way out, including the early returns. The outermost group counts
    // as 1, so 200 nested groups load and the next one is refused.
    const QScopedValueRollback<int> deeper(depth, depth + 1);

    clear();
    if (depth > deepestGroup || !isAtElement(reader, groupConditionElement))
        return false;
    const int groupOperator = intAttribute(reader, operatorAttribute, AND);
    // Checked before the cast, because the operator later serves as an index into the separator
    // texts.
    if (groupOperator < OR || groupOperator > ANDNOT)
        return false;
    m_operator = GroupOperator(groupOperator);
    while (reader->readNextStartElement()) {
        if (!loadItem(reader))
            return false;
    }
    return !reader->hasError();
}

bool GridFilterGroupCondition::loadItem(QXmlStreamReader *reader)
{
    // An item must contain a condition element; an item without one makes the load fail.
    if (!isAtElement(reader, itemElement) || !reader->readNextStartElement())
        return false;
    Item item = GridFilterConditionFactory::create(reader->name());
    if (!item)
        return false;
    // Set before loading, so that a nested group can pass the filter on to the items it reads.
    item->setFilter(filter());
    if (!item->loadFromXML(reader))
        return false;
    m_items.push_back(std::move(item));
    // The child's reading ends on its own end element; this moves on to the end of the item,
    // passing over anything else in it, so that the caller's loop finds the next item.
    reader->skipCurrentElement();
    return true;
}

} // namespace Korvan
