#include "vedadoevaluator_p.h"

#include "vedadodatasource.h"
#include "vedadodef.h"
#include "vedadodirector.h"
#include "vedadoerror.h"
#include "vedadolog.h"
#include "vedadopageoption.h"
#include "vedadoscript.h"
#include "vedadosection.h"

namespace {

const QLatin1String blockOpening("<%");
const QLatin1String blockClosing("%>");

struct Block
{
    int start = -1;
    int end = -1;
    QString code;
};

std::optional<Block> findBlock(const QString &text, int from)
{
    const int start = text.indexOf(blockOpening, from);
    const int codeStart = start + blockOpening.size();
    const int codeEnd = start < 0 ? -1 : text.indexOf(blockClosing, codeStart);
    if (codeEnd < 0)
        return std::nullopt;
    return Block{start, codeEnd + blockClosing.size(), text.mid(codeStart, codeEnd - codeStart)};
}

bool stepToNextRecord(VedadoDirector *director)
{
    if (director->nextRecord(nullptr))
        return true;
    director->finish();
    return false;
}

bool isSecondSourceAvailable(const VedadoDirector *director, VedadoDef *def)
{
    const VedadoSection *detail = director->currentDetail();
    if (!def || !detail || detail->secondaryDataSourceId().isEmpty())
        return false;
    const VedadoDataSource *source = def->dataSource(detail->secondaryDataSourceId());
    return source && source->isAvailable();
}

} // namespace

bool VedadoEvaluatorPrivate::runBlock(QString code, QString &result)
{
    VedadoEvaluator::quoteMarkReplace(code, false);
    q->insertScriptValues(code);
    QVariant value;
    const bool ok = q->evaluateScript(code, value);
    result = value.toString();

    VedadoDef *def = q->reportDef();
    if (!ok && def && def->option()->variableErrorAlert())
        def->error()->setError(result, -1);
    return ok;
}

bool VedadoEvaluatorPrivate::replaceBlocks(QString &text)
{
    // A result may hold blocks of its own, which run in turn; one that reproduces itself must still end.
    constexpr int MaxBlocksFromResults = 100;
    int blocksFromResults = 0;
    int untouchedTail = text.size();

    bool ok = true;
    int from = 0;
    while (const std::optional<Block> block = findBlock(text, from)) {
        const int tailStart = text.size() - untouchedTail;
        if (block->start >= tailStart) {
            blocksFromResults = 0;
        } else if (engineHoldsBlock || ++blocksFromResults > MaxBlocksFromResults) {
            from = tailStart;
            continue;
        }

        QString result;
        if (!block->code.isEmpty())
            ok = runBlock(block->code, result);
        if (engineHoldsBlock && mayOpenBlock(result))
            ++blocksFromData;
        untouchedTail = qMin(untouchedTail, text.size() - block->end);
        text.replace(block->start, block->end - block->start, result);
        from = block->start;
    }
    return ok;
}

bool VedadoEvaluatorPrivate::replaceBlocksInScript(QString &code)
{
    if (!code.contains(blockOpening))
        return true;

    const VedadoScriptLexer start;
    VedadoExpansion output(this, &start);
    bool ok = true;
    int done = 0;
    while (const std::optional<Block> block = findBlock(code, done)) {
        QString result;
        if (!block->code.isEmpty())
            ok = runBlock(block->code, result);
        output.append(QStringView(code).mid(done, block->start - done));
        output.appendValue(result, VedadoExpansion::Data);
        done = block->end;
    }
    output.append(QStringView(code).mid(done));
    code = output.text();
    return ok;
}

std::optional<bool> VedadoEvaluatorPrivate::printWhenKeyword(const QString &condition)
{
    VedadoDirector *director = q->director();
    if (!director)
        return std::nullopt;

    const auto is = [&condition](const char *keyword) { return condition == QLatin1String(keyword); };
    if (is("%2") || is("@EVEN"))
        return director->currentRow() % 2 != 0;
    if (is("!%2") || is("@ODD"))
        return director->currentRow() % 2 == 0;
    if (is("@ISFINISHED"))
        return director->flag(VedadoDirector::Finished);
    if (is("@ISNOTFINISHED"))
        return !director->flag(VedadoDirector::Finished);
    if (is("@SKIP_NEXT") || is("@NEXT") || is("@NEXT_FALSE")) {
        stepToNextRecord(director);
        return false;
    }
    if (is("@NEXT_TRUE")) {
        if (!stepToNextRecord(director))
            return false;
        director->updateCurrentDetailItems();
        director->updateVariables();
        return true;
    }
    if (is("@DS2"))
        return isSecondSourceAvailable(director, q->reportDef());
    return std::nullopt;
}

bool VedadoEvaluator::evaluateEmbeddedScripts(QString &text)
{
    return d->replaceBlocks(text);
}

bool VedadoEvaluator::evaluateScript(const QString &code, QVariant &result)
{
    return evaluateScriptPrivate(code, result);
}

bool VedadoEvaluator::evaluateScript(const QString &code, QString &result)
{
    QVariant value;
    const bool ok = evaluateScriptPrivate(code, value);
    result = value.toString();
    return ok;
}

bool VedadoEvaluator::evaluateScript(const QString &code, bool &result)
{
    QVariant value;
    const bool ok = evaluateScriptPrivate(code, value);
    result = ok && value.toBool();
    return ok;
}

bool VedadoEvaluator::evaluateScript(const QString &code, double &result)
{
    QVariant value;
    const bool ok = evaluateScriptPrivate(code, value);
    result = ok ? value.toDouble() : 0;
    return ok;
}

bool VedadoEvaluator::evaluateScriptPrivate(const QString &code, QVariant &result)
{
    int position = 0;
    int length = 0;
    const QString reference = parseTokenExpression(code, QStringLiteral("$S{"), QStringLiteral("}"), position, length);
    // The token may carry arguments in parentheses; they do not reach the script.
    QString stored =
        position >= 0 && m_reportDef ? m_reportDef->script(reference.section(u'(', 0, 0)).function() : QString();
    if (stored.isEmpty())
        return evaluateScriptPrivate_QtScript(code, result);

    insertScriptValues(stored);
    const VedadoScriptLexer start;
    d->replaceTokens(stored, VedadoItem::FieldDisplayValue, &start);
    return evaluateScriptPrivate_QtScript(stored, result);
}

bool VedadoEvaluator::evaluateScriptPrivate_QtScript(const QString &code, QVariant &result)
{
    if (!d->engine)
        d->engine = std::make_unique<QScriptEngine>();
    QScriptProgram *program = d->programs.object(code);
    if (!program) {
        program = new QScriptProgram(code, QString(), 1);
        d->programs.insert(code, program);
    }

    const QScriptValue value = d->engine->evaluate(*program);
    if (d->engine->hasUncaughtException() || value.isError()) {
        result = value.toString();
        d->engine->clearExceptions();
        return false;
    }
    if (!value.isValid() || value.isUndefined())
        return false;
    result = value.toVariant();
    return true;
}

bool VedadoEvaluator::evaluateScriptPrivate_QJS(VedadoScript *, QVariant &)
{
    return false;
}

bool VedadoEvaluator::evaluateScriptExpression(const QString &expression, QVariant &result)
{
    QString code = expression;
    quoteMarkReplace(code, false);
    d->evaluateInScript(code);
    return evaluateScript(code, result);
}

void VedadoEvaluator::insertScriptValues(QString &code)
{
    const VedadoScriptLexer start;
    for (const auto type : {VedadoItem::DataSource, VedadoItem::Parameter, VedadoItem::Variable})
        d->replaceTokens(code, type, &start);
}

void VedadoEvaluator::quoteMarkReplace(QString &text, bool toPlaceholders)
{
    static const std::pair<QLatin1String, QLatin1String> placeholders[] = {
        {QLatin1String("'"), QLatin1String("{SINGLE_QUOTE_MARK}")},
        {QLatin1String("\""), QLatin1String("{DOUBLE_QUOTE_MARK}")}};
    for (const auto &[mark, placeholder] : placeholders) {
        if (toPlaceholders)
            text.replace(mark, placeholder);
        else
            text.replace(placeholder, mark);
    }
}

void VedadoEvaluator::quoteMarkSafety(QString &text)
{
    text.replace(u'"', QLatin1String("\\\""));
    text.replace(u'\'', QLatin1String("\\'"));
}

bool VedadoEvaluator::evaluatePrintWhen(const QString &condition)
{
    if (condition.isEmpty())
        return true;
    if (const std::optional<bool> answer = d->printWhenKeyword(condition))
        return *answer;

    QString code = condition;
    if (!d->evaluateInScript(code))
        return false;
    if (code == QLatin1String("1") || code == QLatin1String("true"))
        return true;
    if (code == QLatin1String("0") || code == QLatin1String("false"))
        return false;

    bool answer = false;
    if (evaluateScript(code, answer))
        return answer;
    qCDebug(lcVedado, "Evaluate printWhen error: %s", qUtf8Printable(code));
    return false;
}

bool VedadoEvaluator::evaluatePrintWhen(VedadoItem *item)
{
    const QString condition = item->printWhen();
    item->setPrintWhenResult(condition.isEmpty() ? !item->isEmpty() : evaluatePrintWhen(condition));
    if (item->printWhenResult())
        item->printWhenTrueAction(this);
    return item->printWhenResult();
}
