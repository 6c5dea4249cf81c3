/*
 * Resolves column expressions to values and applies the function that may end them. In
 * getDataSourceValue() a leading "$P{}" is replaced first, then the text is split into source,
 * column and function, the role and the row are cut off the column, and the source is read. Splits
 * depend on the text alone and are cached; the role is worked out at each read because its default
 * comes from the report. Each lookup overwrites the members for the current source, column and
 * role, so a caller has to take them before the next one. The update() function re-enters the
 * evaluator, and a list of sources in progress ends such a loop.
 */
#include "vedadoevaluator_p.h"

#include "vedadodatasource.h"
#include "vedadodef.h"
#include "vedadodirector.h"

#include <algorithm>

namespace {

const QLatin1String columnOpening("$D{");

const char *dataSourceFunctions[] = {"rowCount", "isAvailable", "isValid", "isEmpty", "isNotEmpty", "update", nullptr};
const char *valueFunctions[] = {"MID", "LEFT", "RIGHT", "USERFUNC", nullptr};
// Entry i is the argument count of valueFunctions[i]. There is no end marker here, so a loop has
// to stop at the null entry of the names, and both arrays must change together.
constexpr int valueFunctionArguments[] = {2, 1, 1, 1};

// Every suffix brings its own colon, so "total:hd" does not end with ":d" and no suffix hides
// another.
constexpr std::pair<const char *, int> roleSuffixes[] = {{":e", Qt::EditRole},
                                                         {":u", Qt::UserRole},
                                                         {":d", Qt::DisplayRole},
                                                         {":c", Qt::DecorationRole},
                                                         {":h", VedadoDataSource::HeaderEditRole},
                                                         {":hd", VedadoDataSource::HeaderDisplayRole},
                                                         {":hc", VedadoDataSource::HeaderDecorationRole},
                                                         {":hu", VedadoDataSource::HeaderUserRole},
                                                         {":ht", VedadoDataSource::HeaderToolTipRole}};
using RoleSuffix = std::pair<const char *, int>;
// The braced user role ":u{number}" is tried after the first two suffixes, ":e" and ":u".
constexpr int suffixesBeforeBracedRole = 2;

bool startsWithAny(const QString &text, const char *const *names)
{
    for (; *names; ++names) {
        if (text.startsWith(QLatin1String(*names), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

/// Groups and variables may be written as a token, and a function may follow the token.
QString withoutWrapper(const QString &expression)
{
    if (!expression.startsWith(columnOpening))
        return expression;
    // "$D{orders.total}.LEFT(3)" becomes "orders.total.LEFT(3)". Text after the brace that does
    // not start with a dot is dropped.
    const QString rest = expression.section(u'}', 1);
    return expression.mid(columnOpening.size()).section(u'}', 0, 0) + (rest.startsWith(u'.') ? rest : QString());
}

// Splits at the dots: "orders.total" is a source and a column, "orders.rowCount()" a source and
// its function, "orders.total.LEFT(3)" all three. With three parts the last one counts as a value
// function without a check of its name. An empty source id stands for the director's current
// source. Row and role suffixes stay on the column.
VedadoEvaluatorPrivate::Expression splitExpression(const QString &text)
{
    const QStringList parts = withoutWrapper(text).split(u'.');
    const QString &last = parts.last();
    if (parts.size() == 3)
        return {true, parts[0], parts[1], last, VedadoEvaluator::ValueFunction};
    if (parts.size() > 3)
        return {};

    const QString first = parts.size() == 2 ? parts[0] : QString();
    // The bracket has to be checked before functionType(), which looks at the beginning only and
    // would take a column named "left_margin" for LEFT.
    if (!VedadoEvaluator::isFunction(last))
        return {true, first, last, {}, VedadoEvaluator::NoFunction};
    const int type = VedadoEvaluator::functionType(last);
    if (type == VedadoEvaluator::DataSourceFunction)
        return {true, first, {}, last, type};
    // In "total.LEFT(3)" the first part is the column, not the source. "LEFT(3)" alone has nothing
    // to work on and is invalid.
    if (type == VedadoEvaluator::ValueFunction && parts.size() == 2)
        return {true, {}, first, last, type};
    return {};
}

// Cuts "total,4" down to "total" and returns 4. No comma gives no row, which differs from row 0;
// text that is no number after the comma does give row 0.
std::optional<int> takeRowSuffix(QString &column)
{
    const int comma = column.indexOf(u',');
    if (comma < 0)
        return std::nullopt;
    const int row = column.midRef(comma + 1).toInt();
    column.truncate(comma);
    return row;
}

void applyDataSourceFunction(const QString &function, QVariant &value, VedadoDataSource *source,
                             VedadoEvaluatorPrivate *evaluator)
{
    if (function == QLatin1String("rowCount()")) {
        value = source->rowCount();
    } else if (function == QLatin1String("isAvailable()")) {
        value = source->isAvailable();
    } else if (function == QLatin1String("isValid()")) {
        value = source->isValid();
    } else if (function == QLatin1String("isEmpty()")) {
        value = source->rowCount() == 0;
    } else if (function == QLatin1String("isNotEmpty()")) {
        value = source->rowCount() > 0;
    } else if (function == QLatin1String("update()")) {
        // The function is run for its effect, so the token is replaced by nothing.
        value = QString();
        evaluator->updateSource(source);
    }
}

void applyValueFunction(const QString &function, QVariant &value, const VedadoDataSource *source)
{
    // Everything after the first bracket, less the closing one, is the argument list: "MID(2,3)"
    // leaves "2,3" and turns "ABCDEFG" into "CDE". Brackets inside the arguments survive. A
    // missing number reads as 0.
    QString arguments = function.section(u'(', 1);
    arguments.chop(1);
    arguments = arguments.trimmed();
    const auto number = [&arguments](int index) { return arguments.section(u',', index, index).toInt(); };
    const auto is = [&function](const char *name) {
        return function.startsWith(QLatin1String(name), Qt::CaseInsensitive);
    };

    if (is("MID"))
        value = value.toString().mid(number(0), number(1));
    else if (is("LEFT"))
        value = value.toString().left(number(0));
    else if (is("RIGHT"))
        value = value.toString().right(number(0));
    else if (is("USERFUNC") && source)
        value = source->getUserFunctionValue(value, arguments);
}

} // namespace

// Hands out a copy, so the caller may cut suffixes off the column without spoiling the cached
// entry, and a nested lookup that clears the cache does not pull the parts away.
VedadoEvaluatorPrivate::Expression VedadoEvaluatorPrivate::expression(const QString &text)
{
    const auto known = m_expressions.constFind(text);
    if (known != m_expressions.constEnd())
        return *known;

    // A report has few expressions, but values that hold tokens can bring new ones with every row.
    constexpr int MaxCachedExpressions = 4096;
    if (m_expressions.size() >= MaxCachedExpressions)
        m_expressions.clear();
    return *m_expressions.insert(text, splitExpression(text));
}

// A named source comes from the report, an empty id means the director's current one. Null when
// there is no report or director to ask.
VedadoDataSource *VedadoEvaluatorPrivate::dataSource(const QString &id) const
{
    if (!id.isEmpty())
        return q->reportDef() ? q->reportDef()->dataSource(id) : nullptr;
    return q->director() ? q->director()->currentDataSource() : nullptr;
}

void VedadoEvaluatorPrivate::updateSource(VedadoDataSource *source)
{
    // The source's own text may ask for the update that is under way.
    if (sourcesInProgress.contains(source))
        return;
    // The list works as a stack: updates of other sources started from within add and remove their
    // own entries before this one ends, so the last entry is again this source.
    sourcesInProgress.append(source);
    runNested([&] {
        source->evaluate(q);
        if (source->update())
            source->first();
    });
    sourcesInProgress.removeLast();
}

// Lets a parameter name the column: the token is replaced by the parameter's value, which is then
// split like any other expression. The caller's text stays unchanged.
QString VedadoEvaluatorPrivate::withColumnFromParameter(QString expression)
{
    if (expression.startsWith(QLatin1String("$P{")))
        q->evaluate(expression, VedadoItem::Parameter);
    return expression;
}

bool VedadoEvaluator::getDataSourceValue(const QString &expression, QVariant &value)
{
    if (expression.isEmpty())
        return false;
    if (expression == QLatin1String("%CONST")) {
        value = QStringLiteral("0");
        return true;
    }

    VedadoEvaluatorPrivate::Expression parts = d->expression(d->withColumnFromParameter(expression));
    // Cleared before the first way out, so that an invalid expression or an unknown source does
    // not leave the column of an earlier read behind.
    m_currentDataSource = nullptr;
    m_lastColumnIndex = VedadoDataSource::NoColumn;
    if (!parts.valid)
        return false;
    // The role has to go first because it stands last: "total,4:d" becomes "total,4", and only
    // then is the text after the comma a plain number.
    m_lastDataRole = getItemRoleInfo(parts.column);
    const std::optional<int> row = takeRowSuffix(parts.column);

    VedadoDataSource *source = d->dataSource(parts.dataSourceId);
    m_currentDataSource = source;
    if (!source)
        return false;
    if (!source->isOpened())
        return true;
    // The source is not moved back afterwards, so later reads without a row suffix see the row
    // chosen here. Rows below -1 are ignored.
    if (row && *row >= -1)
        source->seek(*row);

    bool ok = true;
    if (parts.functionType != DataSourceFunction) {
        // An index of 0 or more can be kept by a field for direct reads. ColumnByName marks a
        // source that has to be asked by name each time.
        m_lastColumnIndex = source->columnIndexByName(parts.column);
        if (m_lastColumnIndex >= 0)
            value = source->value(m_lastColumnIndex, &ok, m_lastDataRole);
        else if (m_lastColumnIndex == VedadoDataSource::ColumnByName)
            value = source->value(parts.column, &ok, m_lastDataRole);
        else
            return false;
    }
    if (parts.functionType != NoFunction) {
        evaluateFunctionValue(parts.function, parts.functionType, value, source);
        // Without a source the calling field stays unbound. If it were bound, its next read would
        // go straight to the column and skip the function, so "total.LEFT(3)" would show the whole
        // value.
        m_currentDataSource = nullptr;
    }
    return ok;
}

int VedadoEvaluator::getItemRoleInfo(QString &expression)
{
    const int wrapper = expression.indexOf(columnOpening);
    if (wrapper >= 0)
        expression = expression.mid(wrapper + columnOpening.size()).section(u'}', 0, 0);

    const int defaultRole = m_reportDef ? m_reportDef->defaultDataSourceRole() : int(Qt::EditRole);
    const int colon = expression.indexOf(u':');
    if (colon < 0)
        return defaultRole;

    const auto takeSuffix = [&expression](const RoleSuffix *from, const RoleSuffix *to) -> std::optional<int> {
        for (; from != to; ++from) {
            const QLatin1String suffix(from->first);
            if (expression.endsWith(suffix, Qt::CaseInsensitive)) {
                expression.chop(suffix.size());
                return from->second;
            }
        }
        return std::nullopt;
    };
    const RoleSuffix *const bracedRoleTurn = std::begin(roleSuffixes) + suffixesBeforeBracedRole;
    if (const std::optional<int> role = takeSuffix(std::begin(roleSuffixes), bracedRoleTurn))
        return *role;

    const int open = expression.indexOf(u'{');
    const int close = expression.indexOf(u'}');
    // In "total:u{260}" the number between the braces is the role, 260, and the text is cut at its
    // first colon, leaving "total".
    if (open >= 0 && close >= 0 && expression.contains(QLatin1String(":u"), Qt::CaseInsensitive)) {
        const int role = expression.midRef(open + 1, close - open - 1).toInt();
        expression.truncate(colon);
        return role;
    }
    if (const std::optional<int> role = takeSuffix(bracedRoleTurn, std::end(roleSuffixes)))
        return *role;
    if (!m_reportDef || !m_reportDef->hasDataSourceRole())
        return defaultRole;

    // The report's own role names come last, so they cannot replace a built-in suffix. Only a
    // positive role takes the name off the column.
    const int role = m_reportDef->dataSourceRole(expression.mid(colon + 1));
    if (role > 0)
        expression.truncate(colon);
    return role;
}

// On an invalid expression none of the outputs is touched. The column still carries its row and
// role suffixes, which getItemRoleInfo() and the row step remove.
bool VedadoEvaluator::parseDataSourceExpression(const QString &expression, QString &dataSourceId, QString &column,
                                                QString &function, int &type)
{
    const VedadoEvaluatorPrivate::Expression parts = d->expression(expression);
    if (!parts.valid)
        return false;
    dataSourceId = parts.dataSourceId;
    column = parts.column;
    function = parts.function;
    if (parts.functionType != NoFunction)
        type = parts.functionType;
    return true;
}

// A source function needs a source and otherwise leaves the value alone. Value functions work on
// the value itself; only USERFUNC also needs the source.
void VedadoEvaluator::evaluateFunctionValue(const QString &function, int type, QVariant &value,
                                            VedadoDataSource *source)
{
    if (type == DataSourceFunction && source)
        applyDataSourceFunction(function, value, source, d.get());
    else if (type == ValueFunction)
        applyValueFunction(function, value, source);
}

bool VedadoEvaluator::isFunction(const QString &text)
{
    return text.contains(u'(');
}

int VedadoEvaluator::functionType(const QString &text)
{
    if (startsWithAny(text, valueFunctions))
        return ValueFunction;
    return startsWithAny(text, dataSourceFunctions) ? DataSourceFunction : NoFunction;
}

const char **VedadoEvaluator::availableDataSourceFunctions()
{
    return dataSourceFunctions;
}

const char **VedadoEvaluator::availableValueFunctions()
{
    return valueFunctions;
}

const int *VedadoEvaluator::availableValueFunctionArguments()
{
    return valueFunctionArguments;
}

QStringList VedadoEvaluator::arrayToStringList(const char **names)
{
    QStringList list;
    for (; names && *names; ++names)
        list.append(QString::fromUtf8(*names));
    return list;
}
