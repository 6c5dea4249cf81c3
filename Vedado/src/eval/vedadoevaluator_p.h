#pragma once

#include "vedadoevaluator.h"
#include "vedadoscriptlexer_p.h"

#include <QCache>
#include <QHash>
#include <QScriptEngine>
#include <QScriptProgram>
#include <QVector>

#include <functional>
#include <optional>

/// A text with the values of its tokens filled in, built from left to right.
class VedadoExpansion
{
public:
    /// Data comes from the rows and never becomes code; settings come from the report and its host.
    enum Origin { Data, Setting };

    /// `script` is null for plain text. For script code it tells what precedes the text.
    VedadoExpansion(VedadoEvaluatorPrivate *owner, const VedadoScriptLexer *script);

    void append(QStringView text);
    void appendValue(const QString &value, Origin origin);
    /// Like appendValue(), but writes each line break as a script's "\n".
    void appendMultiLineValue(QString value, Origin origin);

    const VedadoScriptLexer *script() const { return m_script ? &*m_script : nullptr; }
    const QString &text() const { return m_text; }

private:
    bool escapes(Origin origin) const;

    VedadoEvaluatorPrivate *m_owner;
    std::optional<VedadoScriptLexer> m_script;
    QString m_text;
};

/// The substitution passes take a `script` argument as VedadoExpansion does.
class VedadoEvaluatorPrivate
{
public:
    /// A data-source expression, split at its points.
    struct Expression
    {
        bool valid = false;
        QString dataSourceId;
        QString column;
        QString function;
        int functionType = VedadoEvaluator::NoFunction;
    };

    explicit VedadoEvaluatorPrivate(VedadoEvaluator *evaluator) : q(evaluator) {}

    bool replaceTokens(QString &text, VedadoItem::SourceType type, const VedadoScriptLexer *script);
    /// Stops at the first kind that fails.
    bool replaceAllTokens(QString &text, const VedadoScriptLexer *script);
    bool replaceScans(QString &text, const VedadoScriptLexer *script, bool runBlocks);
    bool replaceBlocks(QString &text);
    bool replaceBlocksInScript(QString &code);
    /// VedadoEvaluator::evaluate() for script code.
    bool evaluateInScript(QString &code);
    /// VedadoEvaluator::evaluate() for a text in which data may pose as an embedded script.
    bool evaluateWithoutBlocks(QString &text, const VedadoScriptLexer *script);

    Expression expression(const QString &text);
    /// An empty id means the source of the current detail.
    VedadoDataSource *dataSource(const QString &id) const;
    void updateSource(VedadoDataSource *source);
    /// An expression that begins with a parameter token lets that parameter name the column.
    QString withColumnFromParameter(QString expression);
    QString emptyValue() const;
    std::optional<bool> printWhenKeyword(const QString &condition);
    VedadoFieldItem *findField(const QString &id) const;
    void evaluateParameterField(const QString &name, VedadoFieldItem *field);
    bool evaluateTemplate(QString text, QVariant &value);

    /// Runs the refresh of a field or a source that a token asks for. Such refreshes lead to further ones, and are
    /// given up with an error before they overflow the stack or multiply without end.
    void runNested(const std::function<void()> &refresh);
    /// Ends the run.
    void reportRunaway();

    /// Half of an embedded script's opening counts too: the text next to the value may supply the other half.
    static bool mayOpenBlock(const QString &value);

    /// Counts the times that data brought the opening of an embedded script into a text. While it stands still,
    /// every block in a text was written by the report's author or its host.
    uint blocksFromData = 0;
    /// A script was handed such data. It may have kept it, so no result is searched for blocks from then on.
    bool engineHoldsBlock = false;

    QVector<const VedadoFieldItem *> fieldsInProgress;
    QVector<const VedadoDataSource *> sourcesInProgress;

    std::unique_ptr<QScriptEngine> engine;
    static constexpr int MaxCachedPrograms = 256;
    QCache<QString, QScriptProgram> programs{MaxCachedPrograms};

private:
    bool tokenValue(const QString &content, VedadoItem::SourceType type, QString &text);
    bool runBlock(QString code, QString &result);
    bool appendScan(VedadoDataSource *source, const QString &body, bool runBlocks, VedadoExpansion &output);

    VedadoEvaluator *q;
    QHash<QString, Expression> m_expressions;
    int m_nestingDepth = 0;
    int m_deepRefreshes = 0;
    int m_templateDepth = 0;
    int m_repeatedTokens = 0;
};
