/*
 * Runs a block of assignment lines against a report's variables. modifyValue() splits the text and
 * passes the lines starting with "$V{" to evaluate(), which has the evaluator compute the right
 * side and stores what combine() makes of it.
 */
#include "vedadovariablemodifier.h"

#include "vedadodef.h"
#include "vedadoevaluator.h"
#include "vedadovariable.h"

#include <QRegularExpression>

namespace {

double combine(double current, const QStringRef &operation, double operand)
{
    if (operation == QLatin1String("+="))
        return current + operand;
    if (operation == QLatin1String("-="))
        return current - operand;
    if (operation == QLatin1String("*="))
        return current * operand;
    if (operation == QLatin1String("/="))
        return current / operand;
    return operand;
}

} // namespace

bool VedadoVariableModifier::modifyValue(const QString &statements, VedadoEvaluator *evaluator)
{
    const QString text = QString(statements).replace(u'\r', u'\n');
    // Lines applied before a malformed one keep their effect.
    for (const QStringRef &line : text.splitRef(u'\n')) {
        if (line.startsWith(QLatin1String("$V{")) && !evaluate(line.toString(), evaluator))
            return false;
    }
    return true;
}

bool VedadoVariableModifier::evaluate(const QString &statement, VedadoEvaluator *evaluator)
{
    static const QRegularExpression syntax(QStringLiteral(R"(\A\s*\$V\{([^}]*)\}\s*([-+*/]?=))"));
    const QRegularExpressionMatch match = syntax.match(statement);
    if (!match.hasMatch() || !evaluator || !evaluator->reportDef())
        return false;

    VedadoVariable *variable = evaluator->reportDef()->variable(match.captured(1));
    // The match ends behind the operator, so only the right side is run.
    QString code = statement.mid(match.capturedEnd()).trimmed();
    if (!variable || code.isEmpty())
        return false;

    evaluator->insertScriptValues(code);
    QVariant operand;
    // With the variable at 10, "*= 3" stores 30 and "= 3" stores 3.
    if (evaluator->evaluateScript(code, operand))
        variable->modifyValue(combine(variable->value().toDouble(), match.capturedRef(2), operand.toDouble()));
    return true;
}
