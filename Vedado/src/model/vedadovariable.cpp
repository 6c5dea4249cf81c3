/*
 * Keeps a running aggregate that takes one value per record and can take the latest one back. The
 * function is set first, then the start value, then reset() loads the running state from
 * initValue(). update() changes the state that the chosen function uses and publishes the result
 * through setValue(). correction() feeds the remembered last value through the same update(), so
 * Undo followed by Redo ends at the result before them.
 */
#include "vedadovariable.h"

#include "nametable_p.h"
#include "vedadodatasource.h"
#include "vedadonumbers_p.h"

namespace {

// Stored reports hold this number, which is a little below the largest double.
constexpr double minimumStart = 1.79769e308;

constexpr NameTable<VedadoVariable::FunctionType> functionNames = {
    {VedadoVariable::Count, "COUNT"},           {VedadoVariable::Sum, "SUM"},     {VedadoVariable::Average, "AVERAGE"},
    {VedadoVariable::StandardDeviation, "STD"}, {VedadoVariable::Minimum, "MIN"}, {VedadoVariable::Maximum, "MAX"},
    {VedadoVariable::System, "SYSTEM"}};

constexpr NameTable<VedadoVariable::ResetScope> scopeNames = {
    {VedadoVariable::Report, "Report"}, {VedadoVariable::Page, "Page"}, {VedadoVariable::Group, "Group"}};

} // namespace

VedadoVariable::VedadoVariable() : VedadoData(Numeric) {}

VedadoVariable::FunctionType VedadoVariable::nameToFunction(const QString &name)
{
    return functionNames.value(name, Count, Qt::CaseInsensitive);
}

QString VedadoVariable::functionToName() const
{
    return functionNames.name(m_function);
}

VedadoVariable::ResetScope VedadoVariable::nameToScope(const QString &name)
{
    return scopeNames.value(name, Report, Qt::CaseInsensitive);
}

QString VedadoVariable::scopeToName() const
{
    return scopeNames.name(m_scope);
}

VedadoDataSource *VedadoVariable::relatedDataSource() const
{
    return m_dataSource;
}

void VedadoVariable::setRelatedDataSource(VedadoDataSource *source)
{
    m_dataSource = source;
}

double VedadoVariable::initValue() const
{
    switch (m_function) {
    case Count:
        return m_initCount;
    case Minimum:
        // The stored start value is ignored here: the start has to be so high that an ordinary
        // first value is below it.
        return minimumStart;
    default:
        return m_initValue;
    }
}

void VedadoVariable::setInitValue(double value)
{
    // Both fields are written, so no value from an earlier function stays behind. For Count, 2.7
    // is kept as 2.
    m_initCount = m_function == Count ? truncatedToInt(value) : 0;
    m_initValue = m_function == Count ? 0 : value;
}

QString VedadoVariable::initValueToString() const
{
    const double value = initValue();
    int digits = 6;
    // Stops at the first length that reads back equal: 1.79769e308 needs six digits, 0.1234567
    // needs seven. At max_digits10 a finite double reads back exactly, so the loop needs no
    // further check.
    while (digits < std::numeric_limits<double>::max_digits10
           && QString::number(value, 'g', digits).toDouble() != value)
        ++digits;
    return QString::number(value, 'g', digits);
}

void VedadoVariable::reset()
{
    const double start = initValue();
    m_sum = start;
    // The start of Minimum is far beyond a count. A Count that starts at 3 goes on with 4.
    m_count = m_function == Minimum ? 0 : truncatedToInt(start);
    m_moments.clear();
    // A start of 0 means no extreme yet, so Maximum accepts a first value of -5. With a start of
    // 10 it stays at 10 until something larger comes. m_lastValue is not cleared, so a Redo after
    // reset() still has its record.
    m_extreme = m_previousExtreme = {start, start != 0};
    setValue(start);
}

void VedadoVariable::update(const QVariant &value, CorrectionType correction)
{
    const bool undo = correction == Undo;
    const int sign = undo ? -1 : 1;
    const double number = m_function == Count ? 0 : value.toDouble();

    // Corrections must not replace the remembered value, as a later Redo needs the one that Undo
    // took back.
    if (correction == NoCorrection)
        m_lastValue = value;

    switch (m_function) {
    case Count:
        m_count += sign;
        setValue(truncatedToInt(m_count), Numeric);
        break;
    case Sum:
        m_sum += sign * number;
        setValue(m_sum, Numeric);
        break;
    case Average:
        m_count += sign;
        m_sum += sign * number;
        // Undoing the only value brings the count to 0, which must not be divided by. Values 4 and
        // 8 give 12 / 2 = 6, and undoing the 8 gives 4 / 1 = 4.
        setValue(m_count == 0 ? 0.0 : m_sum / m_count, Numeric);
        break;
    case StandardDeviation:
        if (!undo || !m_moments.isEmpty())
            setValue(updateDeviation(number, undo), Numeric);
        break;
    case Minimum:
    case Maximum:
        setValue(updateExtreme(number, undo), Numeric);
        break;
    case System:
        break;
    }
}

void VedadoVariable::correction(CorrectionType type)
{
    update(m_lastValue, type);
}

void VedadoVariable::modifyValue(double value)
{
    if (m_function == Count) {
        const int count = truncatedToInt(value);
        m_count = count;
        setValue(count, Numeric);
        return;
    }
    m_sum = value;
    // Marked as set, so even 0 counts as a result here: Maximum stays at 0 when -5 follows. Both
    // copies are equal, so an Undo right after changes nothing.
    m_extreme = m_previousExtreme = {value, true};
    setValue(value, Numeric);
}

double VedadoVariable::updateDeviation(double value, bool undo)
{
    if (undo) {
        m_moments.removeLast();
    } else {
        // Welford's recurrence, which keeps its precision when the values are large and close together.
        Moments next = m_moments.isEmpty() ? Moments() : m_moments.constLast();
        // Measured from the old mean, while the squared distances below need the new one as well,
        // so the order matters. After 2, the value 4 has distance 2, moves the mean to 3 and adds
        // 2 * 1 = 2; the deviation is sqrt(2 / 2) = 1.
        const double distance = value - next.mean;
        next.mean += distance / (m_moments.size() + 1);
        next.squaredDistances += distance * (value - next.mean);
        m_moments.append(next);
    }
    return m_moments.isEmpty() ? 0 : std::sqrt(m_moments.constLast().squaredDistances / m_moments.size());
}

double VedadoVariable::updateExtreme(double value, bool undo)
{
    if (undo) {
        // Only one step is remembered: a second Undo in a row returns the same value. For Maximum
        // over 3 and 7, Undo gives 3 and Redo gives 7 again.
        m_extreme = m_previousExtreme;
    } else {
        m_previousExtreme = m_extreme;
        if (!m_extreme.isSet || (m_function == Minimum ? value < m_extreme.value : value > m_extreme.value))
            m_extreme = {value, true};
    }
    return m_extreme.value;
}
