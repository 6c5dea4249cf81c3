#pragma once

class QString;
class VedadoEvaluator;

/// Applies statements such as "$V{total} += $D{amount} * 2" to the variables of a report.
/// The operators are =, +=, -=, *= and /=; the right side is a script.
class VedadoVariableModifier
{
public:
    /// Applies the lines that begin with "$V{", and stops with false at the first malformed one.
    bool modifyValue(const QString &statements, VedadoEvaluator *evaluator);
    /// False for a malformed statement or an unknown variable. A script that fails only leaves the variable alone.
    bool evaluate(const QString &statement, VedadoEvaluator *evaluator);
};
