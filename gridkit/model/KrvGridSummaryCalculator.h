#pragma once

#include "KrvGridSummary.h"

namespace Korvan {

class GridRecordValues;
struct SummaryProgressContext;

/// Accumulates summaries over runs of records: start() each column, calculate() the runs, and take the results with
/// stop().
class GridSummaryCalculator
{
public:
    /// \a progress may be null.
    GridSummaryCalculator(GridSummary *summary, SummaryProgressContext *progress);

    /// Does nothing for a binding that has been started.
    void start(GridModelDataBinding *binding, Qt::ItemDataRole role, GridSummary::SummaryType type);
    void calculate(int firstRecord, int lastRecord);
    GridSummary::SummaryValue stop(GridModelDataBinding *binding) const;
    /// There is nothing to release: the results stay readable.
    void clear() {}

private:
    friend class GridSummary;

    using RunningValues = QHash<GridModelDataBinding *, GridSummary::SummaryValue>;

    static void startCalculation(RunningValues &values, GridModelDataBinding *binding, Qt::ItemDataRole role,
                                 GridSummary::SummaryType type);
    static GridSummary::SummaryValue stopCalculation(const RunningValues &values, GridModelDataBinding *binding);
    void accumulate(const GridModelDataBinding *binding, GridSummary::SummaryValue &result, int firstRecord,
                    int lastRecord) const;

    GridModelController *m_controller;
    SummaryProgressContext *m_progress;
    const GridRecordValues *m_cells = nullptr; ///< Cells that have been read already.
    RunningValues m_values;
};

} // namespace Korvan
