/*
 * Replaces tokens and repeated scan sections in a text. Plain text first has its embedded scripts
 * run, then its scans expanded, then its tokens replaced one kind at a time. Script code takes a
 * similar path, but a lexer follows it so that a value is written to suit the place where it
 * lands. Both modes collect their result in VedadoExpansion, which also notes values that could
 * form a script block. Limits on inserted text and on nested refreshes stop references that feed
 * on each other.
 */
#include "vedadoevaluator_p.h"

#include "vedadodatasource.h"
#include "vedadodef.h"
#include "vedadodirector.h"
#include "vedadoerror.h"
#include "vedadopageoption.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// 1,048,576 characters, counted over the field values inserted by one replacement pass.
constexpr int MaxTextFromFields = 1 << 20;
/// More than any one text of a report holds: only a text that names long values thousands of times comes to it.
constexpr qint64 MaxTextFromTokens = 1 << 24;

// Describes one kind of token. The origin tells record data from report settings, which decides
// how a value is written into a script.
struct TokenKind
{
    VedadoItem::SourceType type;
    const char *opening;
    VedadoExpansion::Origin origin;
};

// In the order of substitution.
constexpr TokenKind tokenKinds[] = {{VedadoItem::DataSource, "$D{", VedadoExpansion::Data},
                                    {VedadoItem::Parameter, "$P{", VedadoExpansion::Setting},
                                    {VedadoItem::Variable, "$V{", VedadoExpansion::Setting},
                                    {VedadoItem::FieldDisplayValue, "$F{", VedadoExpansion::Data}};

// Returns null for a source type that has no token of its own.
const TokenKind *tokenKind(VedadoItem::SourceType type)
{
    const auto kind = std::find_if(std::begin(tokenKinds), std::end(tokenKinds),
                                   [type](const TokenKind &candidate) { return candidate.type == type; });
    return kind == std::end(tokenKinds) ? nullptr : kind;
}

// Unwraps "MLTXT(notes)" to "notes" and reports that the wrapper was there. The name ends at the
// first closing parenthesis.
bool takeMultiLineWrapper(QString &content)
{
    const QLatin1String opening("MLTXT(");
    if (!content.startsWith(opening))
        return false;
    content = content.mid(opening.size()).section(u')', 0, 0);
    return true;
}

} // namespace

bool VedadoEvaluatorPrivate::mayOpenBlock(const QString &value)
{
    // The opening can also form across the edge of a value: one that ends in "<" may be followed
    // by "%" in the template, and one that starts with "%" may come after "<".
    return value.contains(QLatin1String("<%")) || value.endsWith(u'<') || value.startsWith(u'%');
}

VedadoExpansion::VedadoExpansion(VedadoEvaluatorPrivate *owner, const VedadoScriptLexer *script) : m_owner(owner)
{
    // The lexer is copied, so the caller's one keeps its state and can start further passes.
    if (script)
        m_script = *script;
}

void VedadoExpansion::append(QStringView text)
{
    // Text and lexer must advance together: the lexer's state has to describe the end of the
    // collected text when the next value arrives.
    m_text.append(text);
    if (m_script)
        m_script->read(text);
}

bool VedadoExpansion::escapes(Origin origin) const
{
    // Data is escaped anywhere in a script, a setting only inside a string literal. Outside one, a
    // parameter or variable may supply code.
    return m_script && (origin == Data || m_script->isInLiteral());
}

void VedadoExpansion::appendValue(const QString &value, Origin origin)
{
    // The sign check below reads the first character, so an empty value must stop here.
    if (value.isEmpty())
        return;

    if (!m_script) {
        // Plain text is not escaped; the counter lets evaluate() see that such a value went in.
        if (origin == Data && VedadoEvaluatorPrivate::mayOpenBlock(value))
            ++m_owner->blocksFromData;
        append(value);
        return;
    }

    // Checked on the raw value, before escaping changes its characters.
    if (escapes(origin) && VedadoEvaluatorPrivate::mayOpenBlock(value))
        m_owner->engineHoldsBlock = true;
    if (m_script->isInLiteral()) {
        append(VedadoScriptLexer::escaped(value));
        return;
    }

    // Five less minus three must not read as a decrement.
    const QChar sign = value.front();
    if ((sign == u'-' || sign == u'+') && m_text.endsWith(sign))
        append(u" ");
    // Data becomes a single operand, while a setting goes in as code. The dollar sign of its "$S{"
    // is written as an escape, so a search for that opening does not match it.
    if (origin == Data)
        append(VedadoScriptLexer::operand(value));
    else
        append(QString(value).replace(QLatin1String("$S{"), QLatin1String("\\u0024S{")));
}

void VedadoExpansion::appendMultiLineValue(QString value, Origin origin)
{
    // The lookahead keeps a line feed followed by a carriage return and line feed as two breaks
    // instead of joining the wrong pair.
    static const QRegularExpression lineBreak(QStringLiteral(R"(\r\n|\n\r(?!\n)|\n)"));
    // Where the value will be escaped, a break stays a real newline, because a ready-made
    // backslash would be escaped again. Elsewhere the two characters backslash and n are inserted.
    appendValue(value.replace(lineBreak, QLatin1String(escapes(origin) ? "\n" : "\\n")), origin);
}

bool VedadoEvaluatorPrivate::tokenValue(const QString &content, VedadoItem::SourceType type, QString &text)
{
    if (type == VedadoItem::FieldDisplayValue) {
        text = q->getFieldDisplayValue(content);
        return true;
    }

    QVariant value;
    bool ok = false;
    if (type == VedadoItem::DataSource)
        ok = q->getDataSourceValue(content, value);
    else if (type == VedadoItem::Parameter)
        ok = q->getParameterValue(content, value);
    else
        ok = q->getVariableValue(content, value);
    // A failed lookup leaves the text alone, so the caller sees an empty value.
    if (ok)
        text = value.toString();
    return ok;
}

bool VedadoEvaluatorPrivate::replaceTokens(QString &text, VedadoItem::SourceType type, const VedadoScriptLexer *script)
{
    const TokenKind *kind = tokenKind(type);
    if (!kind)
        return false;
    const QLatin1String opening(kind->opening);
    int start = text.indexOf(opening);
    if (start < 0)
        return true;

    // A lookup may run host code or refresh an item, either of which could change the caller's string.
    const QString input = text;
    VedadoExpansion output(this, script);
    bool ok = true;
    int done = 0;
    qint64 inserted = 0;
    for (; start >= 0; start = input.indexOf(opening, done)) {
        const int contentStart = start + opening.size();
        const int end = input.indexOf(u'}', contentStart);
        // A token without its closing brace stays in the text as written, with everything after
        // it.
        if (end < 0)
            break;
        // In "a$D{x}b" the token starts at 1, its content at 4 and its brace is at 5; copying then
        // resumes at 6.
        QString content = input.mid(contentStart, end - contentStart);
        const bool multiLine = takeMultiLineWrapper(content);
        QString value;
        ok = tokenValue(content, type, value);
        inserted += value.size();
        // A field that names itself twice doubles with every record, and a value that names itself a thousand
        // times grows a thousandfold with every pass of its template.
        if (inserted > (type == VedadoItem::FieldDisplayValue ? MaxTextFromFields : MaxTextFromTokens)) {
            reportRunaway();
            text.clear();
            return false;
        }

        // The text before the token goes in first, so that the lexer knows whether the value lands
        // inside a literal.
        output.append(QStringView(input).mid(done, start - done));
        if (value.isEmpty())
            output.appendValue(emptyValue(), VedadoExpansion::Setting);
        else if (multiLine)
            output.appendMultiLineValue(value, kind->origin);
        else
            output.appendValue(value, kind->origin);
        // The search goes on in the input and not in the output, so an inserted value is not
        // scanned again for its own kind in this pass.
        done = end + 1;
    }
    output.append(QStringView(input).mid(done));
    text = output.text();
    return ok;
}

bool VedadoEvaluatorPrivate::replaceAllTokens(QString &text, const VedadoScriptLexer *script)
{
    // The kinds run one after another over the whole text. In plain text, a $P{ token inside a
    // column's value is therefore replaced in turn, but a $D{ token inside a parameter's value is
    // not. The first kind that fails ends the run.
    return std::all_of(std::begin(tokenKinds), std::end(tokenKinds), [&](const TokenKind &kind) {
        return script ? replaceTokens(text, kind.type, script) : q->evaluate(text, kind.type);
    });
}

bool VedadoEvaluatorPrivate::evaluateInScript(QString &code)
{
    // A fresh lexer stands for the beginning of the code, outside any literal.
    const VedadoScriptLexer start;
    return replaceBlocksInScript(code) && evaluateWithoutBlocks(code, &start);
}

bool VedadoEvaluatorPrivate::evaluateWithoutBlocks(QString &text, const VedadoScriptLexer *script)
{
    // Scans come first because the tokens in their bodies need a value for every row; the token
    // pass would fill them all from the current row.
    return replaceScans(text, script, false) && replaceAllTokens(text, script);
}

bool VedadoEvaluatorPrivate::replaceScans(QString &text, const VedadoScriptLexer *script, bool runBlocks)
{
    constexpr int MaxScans = 100;
    const QLatin1String opening("$SCAN{");
    const QLatin1String closing("$ENDSCAN{");
    if (!q->reportDef() || !text.contains(opening))
        return true;

    const QString input = text;
    VedadoExpansion output(this, script);
    bool ok = true;
    int done = 0;
    // Scans beyond the hundredth stay in the text as written.
    for (int scan = 0; scan < MaxScans; ++scan) {
        const int start = input.indexOf(opening, done);
        const int referenceEnd = start < 0 ? -1 : input.indexOf(u'}', start);
        const int bodyEnd = referenceEnd < 0 ? -1 : input.indexOf(closing, referenceEnd);
        if (bodyEnd < 0)
            break;
        // One more character is dropped for the closing brace, unless the text ends right after
        // the marker.
        const int end = qMin(bodyEnd + closing.size() + 1, input.size());

        QString id = input.mid(start + opening.size(), referenceEnd - start - opening.size());
        // "items,U" names the source "items" and asks for a refresh. With another letter the last
        // two characters are still cut off, but nothing is refreshed.
        const bool hasOption = id.contains(u',');
        const bool refresh = hasOption && id.endsWith(u'U');
        if (hasOption)
            id.chop(2);
        VedadoDataSource *source =
            q->reportDef()->dataSource(id.isEmpty() ? q->reportDef()->defaultDataSourceName() : id);

        // For an unknown source the copy runs to the end of the scan, so its markup stays visible
        // in the text.
        output.append(QStringView(input).mid(done, (source ? start : end) - done));
        done = end;
        if (!source)
            continue;
        if (refresh) {
            source->evaluate(q);
            source->update();
        }
        ok = appendScan(source, input.mid(referenceEnd + 1, bodyEnd - referenceEnd - 1), runBlocks, output);
    }
    output.append(QStringView(input).mid(done));
    text = output.text();
    return ok;
}

bool VedadoEvaluatorPrivate::appendScan(VedadoDataSource *source, const QString &body, bool runBlocks,
                                        VedadoExpansion &output)
{
    // The section that holds the scan may be walking the same source: it must find it where it left it.
    const int before = source->isValid() ? source->currentRow() : -1;
    const auto moveTo = [source](int row) { return source->seek(row) || (source->update() && source->seek(row)); };

    // A forward-only source refuses first() once it has read a row; beyond the first row it has to run again.
    if (!source->first() && source->isValid() && source->currentRow() != 0 && !(source->update() && source->first()))
        return false;
    // A source without rows contributes nothing, and that is no error.
    if (!source->isValid())
        return true;

    bool ok = true;
    do {
        const int row = source->currentRow();
        // Evaluation changes the string in place, so every row starts from a fresh copy of the
        // body.
        QString text = body;
        // Inside a script the output's own lexer is passed on, so a row's values are written for
        // the point the output has reached.
        ok = runBlocks ? q->evaluate(text) : evaluateWithoutBlocks(text, output.script());
        output.append(text);
        // A row suffix in the body moves the source, which would make the scan skip rows or never end.
        if (source->currentRow() != row && !source->seek(row))
            break;
    } while (source->next());

    if (before >= 0 && source->currentRow() != before)
        moveTo(before);
    return ok;
}

// Runs a refresh that may lead to further refreshes, and refuses once they go too deep or become
// too many. The callback is then not run, and the error is reported instead.
void VedadoEvaluatorPrivate::runNested(const std::function<void()> &refresh)
{
    constexpr int MaxDepth = 200;
    // The first levels are not counted: a scan repeats them for each of its rows.
    constexpr int FreeLevels = 3;
    // Depth alone does not bound the work: if every item refers to two others, twenty levels
    // already make over a million refreshes.
    constexpr int MaxDeepRefreshes = 100000;

    // While the error stands, the section's other fields must not each run into the limit again.
    const bool givenUp = m_deepRefreshes >= MaxDeepRefreshes && q->reportDef() && q->reportDef()->error()->error();
    // The count starts anew with an outermost call, unless the limit was reached and its error
    // still stands.
    if (m_nestingDepth == 0 && !givenUp)
        m_deepRefreshes = 0;
    if (m_nestingDepth >= MaxDepth || m_deepRefreshes >= MaxDeepRefreshes) {
        // Reaching the depth limit uses up the count as well, so the levels still waiting above
        // cannot start further deep runs on their way back.
        m_deepRefreshes = MaxDeepRefreshes;
        reportRunaway();
        return;
    }
    if (++m_nestingDepth > FreeLevels)
        ++m_deepRefreshes;
    refresh();
    --m_nestingDepth;
}

void VedadoEvaluatorPrivate::reportRunaway()
{
    const QString message = QObject::tr("Fields or data sources refer to each other too often to be evaluated.");
    // A director is told of a fatal error; without one the report's own error is set, and without
    // a report nothing is recorded.
    if (q->director())
        q->director()->fatalError(message);
    else if (q->reportDef())
        q->reportDef()->error()->setError(message, -1);
}

QString VedadoEvaluatorPrivate::emptyValue() const
{
    return q->reportDef() ? q->reportDef()->option()->emptyValue() : QString();
}

VedadoEvaluator::VedadoEvaluator() : VedadoEvaluator(nullptr) {}

VedadoEvaluator::VedadoEvaluator(VedadoDef *definition)
    : m_reportDef(definition), d(std::make_unique<VedadoEvaluatorPrivate>(this))
{}

VedadoEvaluator::~VedadoEvaluator() = default;

bool VedadoEvaluator::evaluate(QString &text)
{
    // Compared rather than reset, so nested evaluations can raise the counter too. If it rose
    // while the embedded scripts ran, a value that may open a block has entered the text, and the
    // rest is done without running blocks.
    const uint blocksFromData = d->blocksFromData;
    if (!evaluateEmbeddedScripts(text))
        return false;
    if (d->blocksFromData != blocksFromData)
        return d->evaluateWithoutBlocks(text, nullptr);
    return evaluateScan(text) && d->replaceAllTokens(text, nullptr);
}

bool VedadoEvaluator::evaluate(QString &text, VedadoItem::SourceType type)
{
    return d->replaceTokens(text, type, nullptr);
}

bool VedadoEvaluator::evaluateScan(QString &text)
{
    return d->replaceScans(text, nullptr, true);
}

QString VedadoEvaluator::parseTokenExpression(const QString &text, const QString &open, const QString &close,
                                              int &position, int &length)
{
    position = text.indexOf(open);
    const int end = position < 0 ? -1 : text.indexOf(close, position + open.size());
    if (end < 0) {
        position = -1;
        length = 0;
        return {};
    }
    // In "x$D{name}" the position is 1 and the closing brace is at 8, so the length is 8 and
    // "name" is returned. The length includes the first character of the closing mark.
    length = end - position + 1;
    return text.mid(position + open.size(), end - position - open.size());
}

bool VedadoEvaluator::containsExpression(const QString &text)
{
    // An opening is enough; whether the token is closed is not checked.
    return text.contains(QLatin1String("$S{"))
           || std::any_of(std::begin(tokenKinds), std::end(tokenKinds),
                          [&text](const TokenKind &kind) { return text.contains(QLatin1String(kind.opening)); });
}

void VedadoEvaluator::tokenizeKeyWord(QString &keyword, VedadoItem::SourceType type)
{
    // System variables share the opening of variables, so "page" becomes "$V{page}". A keyword
    // that already starts with a dollar sign, or whose type has no token, stays unchanged.
    const TokenKind *kind = tokenKind(type == VedadoItem::SystemVariable ? VedadoItem::Variable : type);
    if (kind && !keyword.startsWith(u'$'))
        keyword = QLatin1String(kind->opening) + keyword + u'}';
}

void VedadoEvaluator::tokenizeKeyWordList(QStringList &, VedadoItem::SourceType) {}
