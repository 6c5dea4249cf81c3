/*
 * Supplies the defaults that a kind of data source inherits until it overrides them, with lookups
 * built on columnCount and columnName. File names and connection ids are kept as written, and the
 * resolve methods store a second form with parameter values filled in. Setting a new one drops
 * that form, so it must be resolved again. The current row lives in m_recno, and errors go to
 * m_error.
 */
#include "vedadodatasource.h"

#include "vedadoerror.h"
#include "vedadoevaluator.h"
#include "vedadolog.h"
#include "vedadoutils.h"

namespace {

// Works on its own copy, so the stored text keeps its tokens and can be resolved again with other
// values. Without an evaluator the text comes back unchanged.
QString withParameterValues(QString text, VedadoEvaluator *evaluator)
{
    if (evaluator)
        evaluator->evaluate(text, VedadoItem::Parameter);
    return text;
}

} // namespace

VedadoDataSource::VedadoDataSource(QObject *parent) : QObject(parent) {}

VedadoDataSource::~VedadoDataSource()
{
    qCDebug(lcVedado, "Data source %s deleted.", qPrintable(m_id));
}

bool VedadoDataSource::read(VedadoXMLReader *)
{
    return true;
}

bool VedadoDataSource::write(VedadoXMLWriter *)
{
    return true;
}

void VedadoDataSource::evaluate(VedadoEvaluator *) {}

bool VedadoDataSource::update()
{
    // The signal carries this source's id and its foreign key value; the result is true whether or
    // not anything is connected.
    emit updateRequestFKey(m_id, m_foreignKeyValue);
    return true;
}

int VedadoDataSource::rowCount() const
{
    return -1;
}

int VedadoDataSource::columnCount() const
{
    // With -1 the loops over columns do not run and hasColumn refuses every index, so a kind with
    // columns has to override this.
    return -1;
}

QString VedadoDataSource::primaryKeyValue() const
{
    // A null number would turn into "0", which may be the key of another row.
    const QVariant key = value(m_primaryKeyColumn, nullptr, DefaultRole);
    return key.isNull() ? QString() : key.toString();
}

QVariant VedadoDataSource::getUserFunctionValue(const QVariant &, const QString &) const
{
    return {};
}

// Plain names come first, then the qualified ones: for source "orders" with "id" and "total" the
// list is id, total, orders.id, orders.total. interleavedKeywords puts each qualified name right
// after its plain one instead.
QStringList VedadoDataSource::keywordList()
{
    const QStringList names = columnNames();
    QStringList keywords = names;
    for (const QString &name : names)
        keywords.append(m_id + '.' + name);
    return keywords;
}

QStringList VedadoDataSource::columnNames()
{
    QStringList names;
    for (int column = 0, count = columnCount(); column < count; ++column) {
        const QString name = columnName(column);
        // Unnamed columns are left out, so a position in this list need not be the column's index.
        if (!name.isEmpty())
            names.append(name);
    }
    return names;
}

QVector<VedadoDataFieldInfo> VedadoDataSource::fieldInfo() const
{
    return {};
}

QString VedadoDataSource::columnName(int column) const
{
    return QStringLiteral("col%1").arg(column);
}

QString VedadoDataSource::columnTitle(int column) const
{
    return columnName(column);
}

QString VedadoDataSource::columnToolTip(int column) const
{
    return columnName(column);
}

QString VedadoDataSource::rowTitle(int) const
{
    return {};
}

bool VedadoDataSource::hasColumn(int column) const
{
    return column >= 0 && column < columnCount();
}

bool VedadoDataSource::hasColumn(const QString &column) const
{
    // Not the override: several kinds answer with column 0 for a name that they do not know.
    return VedadoDataSource::columnIndexByName(column) != NoColumn;
}

// Compares names exactly, including case; of two columns with the same name the first is found.
int VedadoDataSource::columnIndexByName(const QString &column) const
{
    for (int index = 0, count = columnCount(); index < count; ++index) {
        if (columnName(index) == column)
            return index;
    }
    return NoColumn;
}

bool VedadoDataSource::hasParameters() const
{
    return !m_parameters.isEmpty();
}

QHash<QString, QVariant> &VedadoDataSource::parameters()
{
    return m_parameters;
}

// Expands placeholders on each call but fills in no parameters; resolvedFileName does both.
QString VedadoDataSource::fileName() const
{
    return VedadoUtils::evaluatedFileName(m_fileName);
}

void VedadoDataSource::setFileName(const QString &name)
{
    m_fileName = name;
    m_resolvedFileName.reset();
}

void VedadoDataSource::setConnectionID(const QString &id)
{
    m_connectionId = id;
    m_resolvedConnectionId.reset();
}

void VedadoDataSource::reportError(const QString &message, int number) const
{
    // Without an error object the message is dropped.
    if (m_error)
        m_error->setError(message, number);
}

void VedadoDataSource::resolveFileName(VedadoEvaluator *evaluator)
{
    // For other location types the value stays unset, and resolvedFileName falls back to the name
    // as it was set.
    m_resolvedFileName.reset();
    if (m_locationType == File || m_locationType == Http)
        m_resolvedFileName = withParameterValues(fileName(), evaluator);
}

void VedadoDataSource::resolveConnectionID(VedadoEvaluator *evaluator)
{
    m_resolvedConnectionId = withParameterValues(m_connectionId, evaluator);
}

QString VedadoDataSource::resolvedFileName() const
{
    // A parameter may have brought placeholders or a relative path of its own.
    return VedadoUtils::evaluatedFileName(m_resolvedFileName.value_or(m_fileName));
}

// On row 0 the position stays and the result is false; a negative position is also brought to 0.
bool VedadoDataSource::stepBack()
{
    const bool possible = m_recno > 0;
    m_recno = possible ? m_recno - 1 : 0;
    return possible;
}

QStringList VedadoDataSource::interleavedKeywords(const QStringList &names) const
{
    QStringList keywords;
    for (const QString &name : names)
        keywords << name << m_id + '.' + name;
    return keywords;
}

// Both "col12" and "12" give 12, while a name without a number gives 0.
int VedadoDataSource::numberedColumn(const QString &name)
{
    const QLatin1String prefix("col");
    return name.midRef(name.startsWith(prefix) ? prefix.size() : 0).toInt();
}

// Together with foundValue this lets an implementation set the flag and return in one statement;
// the flag may be null.
QVariant VedadoDataSource::missingValue(bool *ok)
{
    if (ok)
        *ok = false;
    return {};
}

QVariant VedadoDataSource::foundValue(QVariant value, bool *ok)
{
    if (ok)
        *ok = true;
    return value;
}
