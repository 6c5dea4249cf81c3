#pragma once

#include "vedadoitem.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class VedadoDataSource;
class VedadoDef;
class VedadoDirector;
class VedadoEvaluatorPrivate;
class VedadoFieldItem;
class VedadoGroup;
class VedadoScript;
class VedadoSection;
class VedadoTextItem;
class VedadoVariable;

/// Resolves the expressions of a report.
///
///     $D{source.column}   a column; "column,row:role" and a trailing function such as ".LEFT(3)" are allowed
///     $P{name}            a parameter
///     $V{name}            a variable or a system variable
///     $F{id}              the text that a field item shows
///     $S{id}              inside script code: the stored script to run in place of that code
///     <% code %>          the result of a script
///     $SCAN{source} ... $ENDSCAN{}   the enclosed text once for every row of the source
///
/// All scripts run in one engine, so what one script defines stays visible to the later ones.
class VedadoEvaluator
{
    Q_DISABLE_COPY(VedadoEvaluator)
public:
    enum FunctionType { NoFunction = 0, DataSourceFunction = 1, ValueFunction = 2 };

    VedadoEvaluator();
    explicit VedadoEvaluator(VedadoDef *definition);
    virtual ~VedadoEvaluator();

    VedadoDef *reportDef() const { return m_reportDef; }
    void setReportDef(VedadoDef *definition) { m_reportDef = definition; }
    VedadoDirector *director() const { return m_director; }
    void setDirector(VedadoDirector *director) { m_director = director; }
    /// The section in which field tokens look for their field; without one the whole report is searched.
    VedadoSection *section() const { return m_section; }
    void setSection(VedadoSection *section) { m_section = section; }
    /// The source of the last column lookup; null when that ended in a function.
    VedadoDataSource *currentDataSource() const { return m_currentDataSource; }

    // Texts

    /// Runs the embedded scripts and the scan blocks, then replaces the $D, $P, $V and $F tokens, in that order.
    /// Stops at the first of these steps that fails.
    virtual bool evaluate(QString &text);
    /// Replaces the tokens of one kind. The result is that of the last token.
    virtual bool evaluate(QString &text, VedadoItem::SourceType type);
    /// The result is that of the last script; a failed script leaves its error text in its place.
    virtual bool evaluateEmbeddedScripts(QString &text);
    virtual bool evaluateScan(QString &text);

    // Scripts

    /// False when the script throws or gives no value. After an error the result holds the error's text.
    virtual bool evaluateScript(const QString &code, QString &result);
    virtual bool evaluateScript(const QString &code, bool &result);
    virtual bool evaluateScript(const QString &code, double &result);
    virtual bool evaluateScript(const QString &code, QVariant &result);
    bool evaluateScriptPrivate(const QString &code, QVariant &result);
    bool evaluateScriptPrivate_QtScript(const QString &code, QVariant &result);
    /// Reserved for a second script engine: always false.
    bool evaluateScriptPrivate_QJS(VedadoScript *script, QVariant &result);

    /// Runs the script expression of an item, after evaluating the tokens and blocks in it.
    bool evaluateScriptExpression(const QString &expression, QVariant &result);
    /// Replaces the $D, $P and $V tokens in script code. Inside a literal every value is escaped. Outside one, a
    /// column that is no number or boolean becomes a string literal, while parameters and variables count as code.
    void insertScriptValues(QString &code);

    /// Turns quote marks into "{SINGLE_QUOTE_MARK}" and "{DOUBLE_QUOTE_MARK}", or back.
    static void quoteMarkReplace(QString &text, bool toPlaceholders);
    /// Puts a backslash before each quote mark. That does not make a value safe in a script: see insertScriptValues().
    static void quoteMarkSafety(QString &text);

    // Report objects

    virtual bool evaluateField(VedadoFieldItem *item);
    virtual bool evaluateVariable(VedadoVariable *variable);
    virtual bool evaluateGroup(VedadoGroup *group);
    /// An empty condition is true. The keywords "@NEXT" and its like move the report to its next record.
    virtual bool evaluatePrintWhen(const QString &condition);
    /// Stores the answer in the item and, when it prints, runs its printWhenTrueAction().
    virtual bool evaluatePrintWhen(VedadoItem *item);

    /// Refreshes a text item. With `result` the text is handed back in place of being set on the item.
    virtual bool evaluateDynamicText(VedadoItem *item, QString *result = nullptr);
    virtual bool evaluateDynamicImage(VedadoItem *item);
    virtual bool evaluateDynamicGraph(VedadoItem *item);
    virtual bool evaluateDynamicBarcode(VedadoItem *item);

    /// Binds the field to its column at the first success and reads that column directly from then on.
    virtual bool updateFieldFromDataSource(const QString &expression, QVariant &value, VedadoFieldItem *item);
    bool updateFieldAppearance(VedadoFieldItem *item);
    bool updateTextAppearance(VedadoTextItem *item);

    // Values

    /// A source that is not open succeeds and leaves the value alone.
    /// An override should leave the three protected members describing what it read: fields bind to them.
    virtual bool getDataSourceValue(const QString &expression, QVariant &value);
    /// Always true; an unknown parameter is an invalid value.
    bool getParameterValue(const QString &name, QVariant &value);
    /// A name that is no variable of the report is read as a system variable.
    bool getVariableValue(const QString &id, QVariant &value);
    /// Always true; an unknown name gives "#VAR#".
    bool getSysVarValue(const QString &name, QVariant &value);
    /// Refreshes the field first, unless it is the one being evaluated.
    QString getFieldDisplayValue(const QString &id);

    // Syntax

    /// The text between the first `open` and the next `close`. `length` runs through the first character of `close`.
    /// Without such a token the position is -1 and the length 0.
    static QString parseTokenExpression(const QString &text, const QString &open, const QString &close, int &position,
                                        int &length);
    static bool containsExpression(const QString &text);
    static void tokenizeKeyWord(QString &keyword, VedadoItem::SourceType type);
    /// Leaves the list as it is: completion lists offer the bare names.
    static void tokenizeKeyWordList(QStringList &keywords, VedadoItem::SourceType type);
    static bool isFunction(const QString &text);
    /// A FunctionType, by the beginning of the text and whatever its case.
    static int functionType(const QString &text);

    /// The name arrays end with a null entry.
    static const char **availableDataSourceFunctions();
    static const char **availableValueFunctions();
    static const int *availableValueFunctionArguments();
    static QStringList arrayToStringList(const char **names);
    static QStringList availableSystemVariables();
    QStringList availableVariables() const;

protected:
    /// Takes a "$D{}" wrapper and the role suffix off a column and returns the item data role.
    int getItemRoleInfo(QString &expression);
    /// `type` is set, to a FunctionType, only when the expression ends in a function.
    bool parseDataSourceExpression(const QString &expression, QString &dataSourceId, QString &column, QString &function,
                                   int &type);
    void evaluateFunctionValue(const QString &function, int type, QVariant &value, VedadoDataSource *source);

    VedadoDataSource *m_currentDataSource = nullptr;
    int m_lastColumnIndex = -1; ///< An index or a VedadoDataSource::SpecialColumn.
    int m_lastDataRole = -1;

private:
    friend class VedadoEvaluatorPrivate;

    VedadoDef *m_reportDef = nullptr;
    VedadoDirector *m_director = nullptr;
    VedadoSection *m_section = nullptr;
    std::unique_ptr<VedadoEvaluatorPrivate> d;
};
