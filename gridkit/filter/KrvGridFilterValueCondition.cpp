#include "KrvGridFilterValueCondition.h"

#include "KrvGridFilter.h"
#include "KrvGridFilterValueCodec_p.h"
#include "KrvGridTexts.h"
#include "KrvGridViewInterface.h"
#include "KrvGridXml_p.h"
#include "KrvVariantCompare.h"
#include "KrvVariantCompare_p.h"

#include <algorithm>
#include <typeinfo>

namespace Korvan {

namespace {

const QLatin1String conditionElement("Korvan:ValueCondition");
const QLatin1String valueElement("Korvan:Value");
const QLatin1String columnAttribute("column");
const QLatin1String roleAttribute("role");
const QLatin1String operatorAttribute("operator");

/// By operator.
constexpr const char *operatorTexts[] = {KrvGridFilterEqualString,   KrvGridFilterNotEqualString,
                                         KrvGridFilterLessString,    KrvGridFilterLessOrEqualString,
                                         KrvGridFilterGreaterString, KrvGridFilterGreaterOrEqualString,
                                         KrvGridFilterLikekString,   KrvGridFilterNotLikekString};

bool hasWildcards(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return QLatin1String("*?[]\\").contains(c); });
}

/// QString::contains() takes longer to set up than a cell's text takes to search.
bool contains(const QString &text, const QString &part)
{
    if (part.isEmpty())
        return true;
    const int last = part.size() - 1;
    const QChar *units = text.constData();
    for (int at = 0; at < text.size() - last; ++at) {
        // Both ends in one test, which so rarely passes that it is well predicted.
        const int difference =
            (units[at].unicode() ^ part.front().unicode()) | (units[at + last].unicode() ^ part.back().unicode());
        if (difference == 0 && std::equal(part.begin(), part.end(), units + at))
            return true;
    }
    return false;
}

/// Lets a value be read straight into its place in a list.
struct Cell
{
    Cell(const GridModelDataBinding &binding, int modelRow, Qt::ItemDataRole role)
        : value(binding.value(modelRow, role))
    {}

    QVariant value;
};

/// Where a cell's text is stored, or 0 for any other value. Finding it out touches nothing but the variant.
quintptr textAddress(const Cell &cell)
{
    return typeOf(cell.value) == QMetaType::QString ? quintptr(cell.value.data_ptr().data.ptr) : 0;
}

/// Most of a text filter's time goes in waiting for memory. This fetches the characters of the last cell, and the
/// place where a coming cell is likely to be: a model that was filled row by row has its texts at nearly even
/// distances. A wrong guess does no harm. Unless it is inlined, GCC drops the call as one without effect.
Q_ALWAYS_INLINE void prefetchTexts(const std::vector<Cell> &cells)
{
    constexpr size_t rowsAhead = 8;
    constexpr quintptr cacheLine = 64;
    const quintptr last = textAddress(cells.back());
    if (!last)
        return;
    __builtin_prefetch(reinterpret_cast<const void *>(last + cacheLine - 1));
    if (cells.size() > rowsAhead) {
        const quintptr guess = last + (last - textAddress(cells[cells.size() - 1 - rowsAhead]));
        __builtin_prefetch(reinterpret_cast<const void *>(guess - cacheLine));
        __builtin_prefetch(reinterpret_cast<const void *>(guess));
        __builtin_prefetch(reinterpret_cast<const void *>(guess + cacheLine));
    }
}

QString quoted(const QString &text)
{
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

} // namespace

const QString GridFilterValueCondition::xml_name = QStringLiteral("ValueCondition");

void GridFilterValueCondition::addValue(const QVariant &value)
{
    m_values.insert(value);
    m_operands.reset();
}

void GridFilterValueCondition::clearValues()
{
    m_values.clear();
    m_operands.reset();
}

void GridFilterValueCondition::renumberColumns(const Renumbering &newColumn)
{
    if (m_column >= 0)
        m_column = newColumn(m_column);
}

inline const GridFilterValueCondition::Operands &GridFilterValueCondition::operands() const
{
    if (!m_operands)
        m_operands = makeOperands();
    return *m_operands;
}

GridFilterValueCondition::Operands GridFilterValueCondition::makeOperands() const
{
    Operands made;
    made.values.assign(m_values.begin(), m_values.end());
    made.hasBlank = m_values.contains(QVariant());
    made.likeText = made.values.empty() ? QString() : made.values.front().toString();
    // Stored filters rely on the wildcard rules of QRegExp.
    if (hasWildcards(made.likeText))
        made.likePattern.emplace(QStringLiteral("*%1*").arg(made.likeText), Qt::CaseSensitive, QRegExp::Wildcard);
    return made;
}

const GridModelDataBinding *GridFilterValueCondition::binding() const
{
    const GridModelController *controller = filter() ? filter()->controller() : nullptr;
    return controller ? controller->getDataBinding(m_column) : nullptr;
}

bool GridFilterValueCondition::isTrue(int modelRow) const
{
    const GridModelDataBinding *column = binding();
    return !column || accepts(column->value(modelRow, modelRole()));
}

void GridFilterValueCondition::keepTrueRows(std::vector<int> &modelRows) const
{
    if (typeid(*this) != typeid(GridFilterValueCondition))
        return GridFilterCondition::keepTrueRows(modelRows);
    const GridModelDataBinding *column = binding();
    if (!column)
        return;

    // All are read before any is tested, which gives their texts time to arrive.
    std::vector<Cell> cells;
    cells.reserve(modelRows.size());
    for (const int modelRow : modelRows) {
        cells.emplace_back(*column, modelRow, modelRole());
        prefetchTexts(cells);
    }

    size_t kept = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        // Without a branch, which would be as unpredictable as the filter.
        modelRows[kept] = modelRows[i];
        kept += accepts(cells[i].value);
    }
    modelRows.resize(kept);
}

inline bool GridFilterValueCondition::accepts(const QVariant &cell) const
{
    switch (m_operator) {
    case Equal:
    case NotEqual:
        return isAmongValues(cell) == (m_operator == Equal);
    case Less:
    case LessOrEqual:
    case Greater:
    case GreaterOrEqual:
        return isRelatedToValues(cell);
    case Like:
    case NotLike:
        return m_values.isEmpty() || isLike(cell) == (m_operator == Like);
    default:
        return m_values.isEmpty();
    }
}

bool GridFilterValueCondition::isAmongValues(const QVariant &cell) const
{
    // A null of a number type has the text "0", yet is blank.
    return m_values.contains(cell) || (operands().hasBlank && (cell.isNull() || cell.toString().isEmpty()));
}

inline bool GridFilterValueCondition::isRelatedToValues(const QVariant &cell) const
{
    const bool allowsLess = m_operator == Less || m_operator == LessOrEqual;
    const bool allowsEqual = m_operator == LessOrEqual || m_operator == GreaterOrEqual;
    bool holds = true;
    for (const QVariant &value : operands().values) {
        const qint64 order = krv_variant_compare(cell, value, false, false);
        holds &= order == 0 ? allowsEqual : (order < 0) == allowsLess;
    }
    return holds;
}

bool GridFilterValueCondition::isLike(const QVariant &cell) const
{
    const Operands &like = operands();
    if (like.likePattern)
        return like.likePattern->exactMatch(cell.toString());
    if (typeOf(cell) == QMetaType::QString)
        return contains(payload<QString>(cell), like.likeText);
    return contains(cell.toString(), like.likeText);
}

/// Null for an operator that is none.
const char *GridFilterValueCondition::operatorText(const QVariant &value) const
{
    if (!value.isValid() && m_operator == Equal)
        return KrvGridFilteIsBlankString;
    if (!value.isValid() && m_operator == NotEqual)
        return KrvGridFilterIsNotBlankString;
    return m_operator >= Equal && m_operator <= NotLike ? operatorTexts[m_operator] : nullptr;
}

QString GridFilterValueCondition::createPresentation() const
{
    const GridModelController *controller = filter() ? filter()->controller() : nullptr;
    if (!controller || !controller->model())
        return {};

    const bool parenthesised = m_values.size() > 1 && !filter()->m_presentationRoots.contains(this);
    const QString caption = quoted(controller->viewInterface()->getCaptionForModelColumn(m_column));
    QString text = parenthesised ? QStringLiteral("(") : QString();
    for (auto value = m_values.begin(); value != m_values.end(); ++value) {
        const char *verb = operatorText(*value);
        if (!verb)
            return {};
        if (value != m_values.begin())
            text += QStringLiteral(" %1 ").arg(tr_compatible(KrvGridFilterORString));
        text += caption + QLatin1Char(' ') + tr_compatible(verb);
        if (value->isValid())
            text += QLatin1Char(' ') + quoted(value->toString());
        else if (m_operator != Equal && m_operator != NotEqual)
            text += QLatin1Char(' ');
        if (text.size() >= presentationLimit)
            return text;
    }
    return parenthesised ? text + QLatin1Char(')') : text;
}

bool GridFilterValueCondition::saveToXML(QXmlStreamWriter *writer) const
{
    writer->writeStartElement(conditionElement);
    writeIntAttribute(writer, columnAttribute, m_column);
    writeIntAttribute(writer, roleAttribute, m_role);
    writeIntAttribute(writer, operatorAttribute, m_operator);
    for (const QVariant &value : m_values)
        writer->writeTextElement(valueElement, encodeFilterValue(value));
    writer->writeEndElement();
    return true;
}

bool GridFilterValueCondition::loadFromXML(QXmlStreamReader *reader)
{
    const QXmlStreamAttributes attributes = reader->attributes();
    if (!isAtElement(reader, conditionElement) || !attributes.hasAttribute(columnAttribute)
        || !attributes.hasAttribute(roleAttribute) || !attributes.hasAttribute(operatorAttribute))
        return false;
    // An operator that the grid does not know would hide every row behind a blank description.
    const int valueOperator = attributes.value(operatorAttribute).toInt();
    if (valueOperator < NoOperator || valueOperator > NotLike)
        return false;
    m_column = attributes.value(columnAttribute).toInt();
    m_role = attributes.value(roleAttribute).toInt();
    m_operator = ValueOperator(valueOperator);
    clearValues();

    while (reader->readNextStartElement()) {
        if (!isAtElement(reader, valueElement))
            return false;
        const std::optional<QVariant> value =
            decodeFilterValue(reader->readElementText(QXmlStreamReader::SkipChildElements));
        if (!value)
            return false;
        addValue(*value);
    }
    return !reader->hasError();
}

} // namespace Korvan
