/*
 * Accumulates a sum, a least or greatest cell, or a count for each started column over runs of
 * records. start() enters a column with an empty value, each calculate() continues from what
 * earlier runs left, and stop() returns a copy. An average is kept as its sum and count for the
 * reader to divide. Cells come from the ones loaded beforehand if they match the column and role,
 * otherwise from the binding record by record.
 */
#include "KrvGridSummaryCalculator.h"

#include "KrvGridProgress_p.h"
#include "KrvGridRecordValues_p.h"
#include "KrvVariantCompare.h"

namespace Korvan {

namespace {

constexpr int MsecsPerSecond = 1000;

/// Of equal cells a minimum keeps the first and a maximum the last.
void keepExtreme(GridSummary::SummaryValue &result, const QVariant &cell)
{
    if (cell.isNull())
        return;
    const bool isLess = krv_variant_compare(cell, result.value, false, false) < 0;
    // The first cell that is not null is taken whatever the comparison says. After that a maximum
    // of 5 gives way to 7, which is not less, but not to 3.
    if (!result.value.isValid() || isLess == (result.type == GridSummary::MinSummary))
        result.value = cell;
}

/// What a cell adds to a sum. A time of day adds the seconds since midnight: as a number it would be naught.
double summand(const QVariant &cell, bool &isTime)
{
    if (cell.userType() != QMetaType::QTime)
        return cell.toDouble();
    // Never set back, so a single time among the cells makes the whole sum count as time.
    // 01:30:00.500 adds 5400.5.
    isTime = true;
    return cell.toTime().msecsSinceStartOfDay() / double(MsecsPerSecond);
}

} // namespace

GridSummaryCalculator::GridSummaryCalculator(GridSummary *summary, SummaryProgressContext *progress)
    : m_controller(summary->controller()), m_progress(progress)
{}

void GridSummaryCalculator::start(GridModelDataBinding *binding, Qt::ItemDataRole role, GridSummary::SummaryType type)
{
    startCalculation(m_values, binding, role, type);
}

GridSummary::SummaryValue GridSummaryCalculator::stop(GridModelDataBinding *binding) const
{
    return stopCalculation(m_values, binding);
}

void GridSummaryCalculator::startCalculation(RunningValues &values, GridModelDataBinding *binding,
                                             Qt::ItemDataRole role, GridSummary::SummaryType type)
{
    // Filed by binding alone: a second type for the same column needs a calculator of its own.
    if (!values.contains(binding))
        values.insert(binding, {type, role, 0, QVariant()});
}

GridSummary::SummaryValue GridSummaryCalculator::stopCalculation(const RunningValues &values,
                                                                 GridModelDataBinding *binding)
{
    // A binding that was never started yields a value of type NoneSummary.
    return values.value(binding);
}

void GridSummaryCalculator::calculate(int firstRecord, int lastRecord)
{
    for (auto running = m_values.begin(); running != m_values.end(); ++running)
        accumulate(running.key(), running.value(), firstRecord, lastRecord);
}

void GridSummaryCalculator::accumulate(const GridModelDataBinding *binding, GridSummary::SummaryValue &result,
                                       int firstRecord, int lastRecord) const
{
    const bool isSum = result.type == GridSummary::SumSummary || result.type == GridSummary::AvgSummary;
    const bool isExtreme = result.type == GridSummary::MinSummary || result.type == GridSummary::MaxSummary;
    const bool isLoaded = m_cells && m_cells->holds(binding, result.role);
    // Picks up the total of earlier runs. It stays a plain double during the loop and goes back
    // into the variant once at the end.
    double sum = isSum ? result.value.toDouble() : 0;
    QVariant read;
    for (int record = firstRecord; record <= lastRecord; ++record) {
        // A record that gives no value is passed over entirely: it is not counted and does not
        // advance the progress.
        if (isLoaded ? !m_cells->wasRead(record)
                     : !binding->getValue(m_controller->getModelRowIndexByRecord(record), result.role, read))
            continue;
        const QVariant &cell = isLoaded ? m_cells->at(record) : read;
        if (isSum)
            sum += summand(cell, result.timesOfDay);
        else if (isExtreme)
            keepExtreme(result, cell);
        ++result.count;
        if (m_progress)
            m_progress->step();
    }
    // Without any record the value stays invalid. The count covers all runs so far, so after runs
    // of 3 and 2 records the 3 is overwritten with 5.
    if (result.count > 0 && (isSum || result.type == GridSummary::CountSummary))
        result.value = isSum ? sum : double(result.count);
}

} // namespace Korvan
