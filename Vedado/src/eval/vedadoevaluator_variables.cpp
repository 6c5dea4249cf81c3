#include "vedadoevaluator_p.h"

#include "vedado.h"
#include "vedadodef.h"
#include "vedadodirector.h"
#include "vedadogroup.h"
#include "vedadosection.h"
#include "vedadovariable.h"

#include <QCoreApplication>
#include <QDateTime>

namespace {

using Evaluator = const VedadoEvaluator &;

struct SystemVariable
{
    const char *name;
    QVariant (*value)(Evaluator);
};

const QLatin1String engineName("Vedado");

template <int (VedadoDirector::*Counter)() const>
QVariant counter(Evaluator evaluator)
{
    return evaluator.director() ? (evaluator.director()->*Counter)() : 0;
}

QVariant pageNumber(Evaluator evaluator)
{
    return evaluator.director() ? qMax(1, evaluator.director()->pageNum()) : 0;
}

QVariant language(Evaluator evaluator)
{
    return evaluator.reportDef() ? evaluator.reportDef()->option()->currentLanguage() : QString();
}

// In the order in which the designer lists them.
constexpr SystemVariable systemVariables[] = {
    {"pageno", pageNumber},
    {"gpageno", counter<&VedadoDirector::globalPageNum>},
    {"pagecount", counter<&VedadoDirector::pageCount>},
    {"reportno", counter<&VedadoDirector::reportNumber>},
    {"reportcount", counter<&VedadoDirector::reportCount>},
    {"forcecopies", counter<&VedadoDirector::numForceCopies>},
    {"currentcopy", counter<&VedadoDirector::currentForceCopy>},
    {"currentrow", counter<&VedadoDirector::currentRow>},
    {"date", [](Evaluator) { return QVariant(QDate::currentDate()); }},
    {"time", [](Evaluator) { return QVariant(QTime::currentTime()); }},
    {"datetime", [](Evaluator) { return QVariant(QDateTime::currentDateTime()); }},
    {"coreappname", [](Evaluator) { return QVariant(QCoreApplication::applicationName()); }},
    {"coreappversion", [](Evaluator) { return QVariant(QCoreApplication::applicationVersion()); }},
    {"coreorgname", [](Evaluator) { return QVariant(QCoreApplication::organizationName()); }},
    {"coreorgdomain", [](Evaluator) { return QVariant(QCoreApplication::organizationDomain()); }},
    {"appname", [](Evaluator) { return QVariant(engineName); }},
    {"applongname", [](Evaluator) { return QVariant(QStringLiteral("%1 report engine").arg(engineName)); }},
    {"appinfo", [](Evaluator) { return QVariant(QStringLiteral("%1 %2").arg(engineName, Vedado::version())); }},
    {"appversion", [](Evaluator) { return QVariant(Vedado::version()); }},
    {"appcopyright",
     [](Evaluator) { return QVariant(QStringLiteral("Copyright (C) the %1 authors").arg(engineName)); }},
    {"qtversion", [](Evaluator) { return QVariant(QString::fromLatin1(qVersion())); }},
    {"os", [](Evaluator) { return QVariant(QStringLiteral("Linux")); }},
    {"lang", language}};

constexpr SystemVariable systemVariableAliases[] = {
    {"pagenum", pageNumber}, {"reportnum", counter<&VedadoDirector::reportNumber>}, {"language", language}};

template <size_t Size>
const SystemVariable *findSystemVariable(const SystemVariable (&table)[Size], const QString &name)
{
    for (const SystemVariable &variable : table) {
        if (name == QLatin1String(variable.name))
            return &variable;
    }
    return nullptr;
}

struct DatePart
{
    const char *opening;
    int (*of)(QDate);
};

constexpr DatePart dateParts[] = {{"$YEAR{", [](QDate date) { return date.year(); }},
                                  {"$MONTH{", [](QDate date) { return date.month(); }},
                                  {"$WEEK{", [](QDate date) { return date.weekNumber(); }},
                                  {"$DAY{", [](QDate date) { return date.dayOfWeek(); }}};

bool readGroupKey(VedadoEvaluator *evaluator, const QString &expression, QVariant &key)
{
    for (const DatePart &part : dateParts) {
        const QLatin1String opening(part.opening);
        if (!expression.startsWith(opening))
            continue;
        if (!evaluator->getDataSourceValue(expression.mid(opening.size()).section(u'}', 0, 0), key))
            return false;
        key = part.of(key.toDate());
        return true;
    }
    return evaluator->getDataSourceValue(expression, key);
}

const VedadoGroup *currentGroup(const VedadoDirector *director)
{
    return director && director->currentSection() ? director->currentSection()->group() : nullptr;
}

bool holdsEmbeddedScript(const QString &expression)
{
    return expression.contains(QLatin1String("<%"));
}

} // namespace

bool VedadoEvaluator::getParameterValue(const QString &name, QVariant &value)
{
    value = m_reportDef ? m_reportDef->parameter(name) : QVariant();
    return true;
}

bool VedadoEvaluator::getVariableValue(const QString &id, QVariant &value)
{
    const VedadoVariable *variable = m_reportDef ? m_reportDef->variable(id) : nullptr;
    if (!variable)
        return getSysVarValue(id, value);
    value = variable->value();
    return true;
}

bool VedadoEvaluator::getSysVarValue(const QString &name, QVariant &value)
{
    if (const SystemVariable *variable = findSystemVariable(systemVariables, name))
        value = variable->value(*this);
    else if (const SystemVariable *alias = findSystemVariable(systemVariableAliases, name))
        value = alias->value(*this);
    else if (name != QLatin1String("groupcount"))
        value = QStringLiteral("#VAR#");
    else if (const VedadoGroup *group = currentGroup(m_director))
        value = group->counter();
    return true;
}

QStringList VedadoEvaluator::availableSystemVariables()
{
    QStringList names;
    for (const SystemVariable &variable : systemVariables)
        names.append(QLatin1String(variable.name));
    return names;
}

QStringList VedadoEvaluator::availableVariables() const
{
    return m_reportDef ? m_reportDef->variableIdList() : QStringList();
}

bool VedadoEvaluator::evaluateGroup(VedadoGroup *group)
{
    QString expression = group->expression();
    if (holdsEmbeddedScript(expression)) {
        const bool ok = evaluate(expression);
        group->setValue(expression);
        return ok;
    }

    QVariant key;
    group->setValue(readGroupKey(this, expression, key) ? key.toString() : QStringLiteral("NULL"));
    return true;
}

bool VedadoEvaluator::evaluateVariable(VedadoVariable *variable)
{
    const VedadoGroup *group = currentGroup(m_director);
    if (group && variable->id().endsWith(QLatin1String("_$G"))) {
        variable->modifyValue(group->counter());
        return true;
    }

    QString expression = variable->expression();
    if (holdsEmbeddedScript(expression)) {
        if (!evaluate(expression))
            return false;
        variable->update(expression.toDouble(), VedadoVariable::NoCorrection);
        return true;
    }

    // "%CONST" reads no source, and must not be taken for a value of whichever source was read last.
    VedadoDataSource *const detailSource = m_director ? m_director->currentDataSource() : nullptr;
    m_currentDataSource = detailSource;
    QVariant value;
    if (!getDataSourceValue(expression, value))
        return false;
    variable->setRelatedDataSource(m_currentDataSource);
    const bool ownSourceOnly = m_reportDef && m_reportDef->option()->updateOnlyCurrentDataSourceVariables();
    if (!ownSourceOnly || m_currentDataSource == detailSource)
        variable->update(value, VedadoVariable::NoCorrection);
    return true;
}
