/*
 * Reads the value an expression names in two steps: findTarget() splits it into source, column,
 * function and row, then getDataSourceValue() fetches the source, positions it and reads the
 * column or runs the function. Item-model sources are split here so that dots in column names
 * survive; the rest go through the base's parser. The data role that findTarget() stores in the
 * base's state is used by the later read, so the order matters.
 */
#include "ZCVedadoEvaluator.h"

#include <vedadodatasource.h>
#include <vedadodef.h>
#include <vedadodirector.h>

namespace {

constexpr int NoPositioning = -2;

bool isDataSourceFunction(const QString &column)
{
    // The list ends with a null entry. The length test adds 2 for "()", so the column must be
    // exactly a listed name and the brackets, with nothing between them.
    for (const char **name = VedadoEvaluator::availableDataSourceFunctions(); *name; ++name) {
        if (column.size() == int(qstrlen(*name)) + 2 && column.startsWith(QLatin1String(*name))
            && column.endsWith(QLatin1String("()")))
            return true;
    }
    return false;
}

} // namespace

ZCVedadoEvaluator::ZCVedadoEvaluator() = default;

bool ZCVedadoEvaluator::getDataSourceValue(const QString &expression, QVariant &value)
{
    if (expression.isEmpty())
        return false;
    if (expression == QLatin1String("%CONST")) {
        value = QStringLiteral("0");
        return true;
    }

    // Parameters are replaced in a copy first, so a parameter can supply the name of the column to
    // read.
    QString work = expression;
    if (work.startsWith(QLatin1String("$P{")))
        evaluate(work, VedadoItem::Parameter);
    m_currentDataSource = nullptr;
    m_lastColumnIndex = VedadoDataSource::NoColumn;

    Target target;
    if (!findTarget(work, target))
        return false;
    VedadoDataSource *source = nullptr;
    // A named source that the report lacks gives null and fails below; it does not fall back on
    // the current detail's source.
    if (!target.dataSourceId.isEmpty())
        source = reportDef() ? reportDef()->dataSource(target.dataSourceId) : nullptr;
    else if (director())
        source = director()->currentDataSource();
    m_currentDataSource = source;
    if (!source)
        return false;
    if (!source->isOpened())
        return true;
    // The default of -2 skips the seek, while -1 and above are passed on.
    if (target.row >= -1)
        source->seek(target.row);

    bool ok = true;
    if (target.functionType == DataSourceFunction) {
        evaluateFunctionValue(target.function, DataSourceFunction, value, source);
        m_currentDataSource = nullptr;
        return true;
    }
    m_lastColumnIndex = source->columnIndexByName(target.column);
    if (m_lastColumnIndex >= 0)
        value = source->value(m_lastColumnIndex, &ok, m_lastDataRole);
    else if (m_lastColumnIndex == VedadoDataSource::ColumnByName)
        value = source->value(target.column, &ok, m_lastDataRole);
    else
        return false;
    // The function receives the column value just read in `value`, so it has to run after the
    // read.
    if (target.functionType == ValueFunction) {
        evaluateFunctionValue(target.function, ValueFunction, value, source);
        m_currentDataSource = nullptr;
    }
    return ok;
}

/// Which source, column, function and row the expression names; false when the base cannot read it.
bool ZCVedadoEvaluator::findTarget(const QString &expression, Target &target)
{
    QString copy = expression;
    if (copy.contains(QLatin1String("$D{")))
        getItemRoleInfo(copy);

    // A source is named only by a prefix that is one of the report's sources; else the current detail's is meant.
    const int dot = copy.indexOf(u'.');
    // For "cliente.nombre" the dot is at 7 and "cliente" is looked up. If found, the column is
    // "nombre"; otherwise the whole text is the column. A leading dot names no source.
    VedadoDataSource *source = dot >= 1 && reportDef() ? reportDef()->dataSource(copy.left(dot)) : nullptr;
    const bool named = source;
    if (!source && director())
        source = director()->currentDataSource();

    if (source && source->dataSourceType() == VedadoDataSource::ItemModel) {
        target.dataSourceId = source->id();
        target.column = named ? copy.mid(dot + 1) : copy;
        if (isDataSourceFunction(target.column)) {
            target.functionType = DataSourceFunction;
            target.function = target.column;
        }
        m_lastDataRole = getItemRoleInfo(target.column);
        return true;
    }

    if (!parseDataSourceExpression(expression, target.dataSourceId, target.column, target.function,
                                   target.functionType))
        return false;
    m_lastDataRole = getItemRoleInfo(target.column);
    // A number after a comma selects the row: "total,3" gives column "total" and row 3. Text that
    // is not a number converts to row 0.
    if (const int comma = target.column.indexOf(u','); comma >= 0) {
        target.row = target.column.midRef(comma + 1).toInt();
        target.column.truncate(comma);
    }
    return true;
}
