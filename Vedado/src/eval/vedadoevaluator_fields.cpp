/*
 * Evaluates the field items of a report: evaluateField() picks the way by source type, writes
 * straight into the item's value and then formats it. Column fields look their column up once and
 * afterwards read it directly, and parameter fields without tokens are kept as constants.
 * Templates are evaluated again and again until no expression is left or a limit is reached.
 * Fields can refer to each other, so a shared list of fields in progress, used as a stack, breaks
 * the circles.
 */
#include "vedadoevaluator_p.h"

#include "vedadodataformat.h"
#include "vedadodef.h"
#include "vedadofielditem.h"
#include "vedadosection.h"

#include <QScopedValueRollback>

namespace {

/// Marks a field as being evaluated, so that a field token that leads back to it does not start it again.
class FieldInProgress
{
    Q_DISABLE_COPY(FieldInProgress)
public:
    // Guards have to end in the reverse order of their creation, as locals do, because the
    // destructor removes the last entry without looking at it.
    FieldInProgress(QVector<const VedadoFieldItem *> &fields, const VedadoFieldItem *field) : m_fields(fields)
    {
        m_fields.append(field);
    }
    ~FieldInProgress() { m_fields.removeLast(); }

private:
    QVector<const VedadoFieldItem *> &m_fields;
};

void applyAppearance(VedadoFieldItem *field, int role, const QVariant &value)
{
    switch (role) {
    case Qt::FontRole:
        field->setFont(value.value<QFont>());
        break;
    case Qt::TextAlignmentRole:
        field->setAlignment(Qt::Alignment(value.toInt()));
        break;
    case Qt::BackgroundRole:
        field->setBackColor(value.value<QColor>());
        break;
    case Qt::ForegroundRole:
        field->setForeColor(value.value<QColor>());
        break;
    default:
        break;
    }
}

} // namespace

// A section that is set is searched alone; a field elsewhere in the report is then not found and
// gives null.
VedadoFieldItem *VedadoEvaluatorPrivate::findField(const QString &id) const
{
    if (q->section()) {
        for (VedadoItem *item : q->section()->engineItems()) {
            if (item->objectType() == VedadoItem::Field && item->id() == id)
                return static_cast<VedadoFieldItem *>(item);
        }
    } else if (q->reportDef()) {
        for (VedadoFieldItem *field : q->reportDef()->fieldItems()) {
            if (field->id() == id)
                return field;
        }
    }
    return nullptr;
}

void VedadoEvaluatorPrivate::evaluateParameterField(const QString &name, VedadoFieldItem *field)
{
    if (field->isValueConstant())
        return;
    q->getParameterValue(name, field->valueRef());

    bool heldTokens = false;
    if (field->valueRef().type() == QVariant::String) {
        QString text = field->valueRef().toString();
        for (const auto &[opening, type] :
             {std::pair("$D{", VedadoItem::DataSource), std::pair("$P{", VedadoItem::Parameter),
              std::pair("$V{", VedadoItem::Variable)}) {
            if (text.contains(QLatin1String(opening))) {
                q->evaluate(text, type);
                heldTokens = true;
            }
        }
        field->setValue(text);
    }
    // A value with tokens may change with the next row, so "Page $V{x}" is fetched and resolved
    // every time. Plain text, numbers and the invalid value of an unknown parameter are kept for
    // good.
    field->setValueConstant(!heldTokens);
}

bool VedadoEvaluatorPrivate::evaluateTemplate(QString text, QVariant &value)
{
    constexpr int MaxPasses = 17;
    // A value that names itself more than once multiplies with every pass.
    constexpr int MaxPendingTokens = 10000;
    // Templates that name each other multiply their passes. A few tokens in an early pass are ordinary and go free,
    // since a scan repeats them for each of its rows.
    constexpr int FreePasses = 3;
    constexpr int FreeTokens = 100;
    constexpr int MaxRepeatedTokens = 50000;
    // Must come before the loop: the brace of each placeholder left in the text would be counted
    // as a pending token.
    VedadoEvaluator::quoteMarkReplace(text, false);

    // Only the outermost template resets the count. Nested ones add to the same budget, which
    // bounds their work as a whole.
    if (m_templateDepth == 0)
        m_repeatedTokens = 0;
    const QScopedValueRollback<int> depth(m_templateDepth, m_templateDepth + 1);
    const uint blocksAtStart = blocksFromData;
    bool ok = false;
    for (int pass = 0; pass < MaxPasses && VedadoEvaluator::containsExpression(text); ++pass) {
        if (m_repeatedTokens > MaxRepeatedTokens) {
            reportRunaway();
            value = QString();
            return false;
        }
        // Once the counter differs from its value at the start, the passes of this template switch
        // to evaluateWithoutBlocks().
        ok = blocksFromData == blocksAtStart ? q->evaluate(text) : evaluateWithoutBlocks(text, nullptr);
        // Counts every opening brace, token or not. With 10000 left after each pass, passes 3 to 8
        // bring an outermost template to 60000, and pass 9 gives up with an empty value.
        const int pending = text.count(u'{');
        if (pass >= FreePasses || (pending > FreeTokens && m_templateDepth > 1))
            m_repeatedTokens += std::min(pending, MaxPendingTokens);
        if (!ok || pending > MaxPendingTokens)
            break;
    }
    value = text;
    return ok;
}

// If a shows $F{b} and b shows $F{a}, evaluating a refreshes b, which finds a in the list and
// takes its display text as it stands. An unknown id gives an empty string.
QString VedadoEvaluator::getFieldDisplayValue(const QString &id)
{
    VedadoFieldItem *field = d->findField(id);
    if (!field)
        return {};
    if (!field->isValueConstant() && !d->fieldsInProgress.contains(field)) {
        const FieldInProgress guard(d->fieldsInProgress, field);
        d->runNested([&] { field->updateValue(nullptr, this); });
    }
    return field->displayValue();
}

bool VedadoEvaluator::evaluateField(VedadoFieldItem *item)
{
    const QString text = item->text();
    if (text.isEmpty())
        return false;

    const FieldInProgress guard(d->fieldsInProgress, item);
    bool ok = false;
    switch (item->sourceType()) {
    case VedadoItem::DataSource:
        ok = updateFieldFromDataSource(text, item->valueRef(), item);
        break;
    case VedadoItem::Parameter:
        d->evaluateParameterField(text, item);
        ok = true;
        break;
    case VedadoItem::Variable:
        ok = getVariableValue(text, item->valueRef());
        break;
    case VedadoItem::SystemVariable:
        ok = getSysVarValue(text, item->valueRef());
        break;
    case VedadoItem::Expression:
        ok = evaluateScriptExpression(text, item->valueRef());
        break;
    case VedadoItem::Template:
        ok = d->evaluateTemplate(text, item->valueRef());
        break;
    default:
        break;
    }

    // Runs after a failed evaluation too, so the item is formatted with whatever value it holds by
    // then.
    VedadoDataFormat(this).formatField(item);
    item->setSizeAdjusted(false);
    return ok;
}

bool VedadoEvaluator::updateFieldFromDataSource(const QString &expression, QVariant &value, VedadoFieldItem *item)
{
    // With a row suffix the source has to be moved for every read.
    VedadoDataSource *source = item->dataSource();
    // The comma may stand in the parameter's value and not in the expression, so a "$P{" text has
    // to be resolved before the check.
    const auto hasRowSuffix = [this, &expression] {
        return expression.startsWith(QLatin1String("$P{")) ? d->withColumnFromParameter(expression).contains(u',')
                                                           : expression.contains(u',');
    };
    // The suffix check comes last, so a parameter is resolved here only for a field that could be
    // read directly.
    const bool bound = source && item->dataColumn() >= 0 && !hasRowSuffix();

    bool ok = true;
    if (bound) {
        value = source->value(item->dataColumn(), &ok, item->dataRole());
    } else {
        // "%CONST" sets neither, and must not bind the field to the column that was read last.
        m_currentDataSource = nullptr;
        m_lastColumnIndex = VedadoDataSource::NoColumn;
        if (!getDataSourceValue(expression, value))
            return false;
        // The source is null after a function, which leaves the field unbound and also skips the
        // appearance step below.
        source = m_currentDataSource;
        item->setDataSource(source);
        item->setDataColumn(m_lastColumnIndex);
        item->setDataRole(m_lastDataRole);
    }

    if (ok && source && item->useDataSourceAppearanceRoles() && source->useAppearanceRoles())
        updateFieldAppearance(item);
    return ok;
}

bool VedadoEvaluator::updateFieldAppearance(VedadoFieldItem *item)
{
    const VedadoDataSource *source = item->dataSource();
    if (!source)
        return false;

    // Starts from the item's own style; otherwise a colour set for one row would stay when the
    // next row has no value for that role.
    const QList<int> roles = source->appearanceRoles();
    if (!roles.isEmpty())
        item->restoreTextStyle();
    bool ok = true;
    for (const int role : roles) {
        // Set anew for each role, so the result speaks for the last role only.
        ok = true;
        const QVariant value = source->value(item->dataColumn(), &ok, role);
        if (value.isValid())
            applyAppearance(item, role, value);
    }
    return ok;
}
