// Filtering, pinning and sorting the model rows into records.

#include "KrvGridModelController.h"

#include "KrvGridFilter.h"
#include "KrvGridProgress_p.h"
#include "KrvValueRanker_p.h"
#include "KrvVariantCompare.h"

#include <algorithm>
#include <numeric>

namespace Korvan {

namespace {

/// When more than one in this many records is new, sorting them all is quicker than searching for each new one's place.
constexpr int resortShare = 16;
// Reporting each row would cost more than reading its value.
constexpr int rowsPerProgressStep = 1024;
/// The rows that are filtered together: few enough for their cells to stay in the processor's cache.
constexpr int rowsPerBlock = 256;

// Expects and keeps ascending rows. A filter that is inactive or has no condition lets all of them
// through.
void keepPassingRows(const GridFilter &filter, std::vector<int> &modelRows)
{
    if (filter.isActive() && filter.condition())
        filter.condition()->keepTrueRows(modelRows);
}

/// Sorts positions by their ranks, which lie below \a rankCount. Equal ones keep their order.
void sortByRank(std::vector<int> &positions, const std::vector<int> &ranks, int rankCount)
{
    // A counting sort. For the ranks 1, 0, 1 the counts are 0, 1, 2 and their sums 0, 1, 3, so
    // rank 0 is written from place 0 and rank 1 from place 1. The positions come out as 1, 0, 2.
    std::vector<int> next(rankCount + 1);
    for (const int rank : ranks)
        ++next[rank + 1];
    std::partial_sum(next.begin(), next.end(), next.begin());
    std::vector<int> result(positions.size());
    // Going through the positions in their present order is what keeps ties stable, and sorted()
    // relies on that to stack its passes.
    for (const int position : positions)
        result[next[ranks[position]]++] = position;
    positions = std::move(result);
}

// Shared by sortByRule() and compareModelRows(), so that full sorts and single searches read the
// same role.
QVariant sortValue(const GridSortColumnRule &rule, int modelRow)
{
    return rule.binding->value(modelRow, rule.binding->sortRole());
}

// The rule is a copy, so the pass does not depend on m_rules staying unchanged while reportSteps
// runs.
void sortByRule(std::vector<int> &positions, GridSortColumnRule rule, const QVector<int> &modelRows,
                const std::function<void(int)> &reportSteps)
{
    const int count = modelRows.size();
    ValueRanker ranker(count, rule.caseSensitive, rule.localeAware);
    for (int i = 0; i < count; ++i) {
        ranker.add(sortValue(rule, modelRows.at(i)));
        if (reportSteps && (i + 1) % rowsPerProgressStep == 0)
            reportSteps(rowsPerProgressStep);
    }
    std::vector<int> ranks = ranker.takeRanks();
    if (rule.order != SortAscending) {
        // Mirroring the ranks, 0, 1, 2 into 2, 1, 0, leaves equal values equal, so they keep their
        // model order in a descending sort too. Reversing the finished list would turn them round.
        for (int &rank : ranks)
            rank = ranker.rankCount() - 1 - rank;
    }
    sortByRank(positions, ranks, ranker.rankCount());
    if (reportSteps)
        reportSteps(count % rowsPerProgressStep + count);
}

} // namespace

// The filter for pinned rows is left out, so pins survive.
void GridModelController::clearFilters()
{
    for (GridFilter *filter : {m_filter.get(), m_relationFilter.get(), m_findFilter.get()}) {
        filter->resetQuietly();
        if (filter->history())
            filter->history()->clear();
    }
}

// Pinned rows do not count as filtering, though they are held in a filter as well.
bool GridModelController::isFiltering() const
{
    return m_filter->isActive() || m_relationFilter->isActive() || m_findFilter->isActive();
}

void GridModelController::fillRecords()
{
    rebuildRecords(Announcement::Announced);
}

void GridModelController::rebuildRecords(Announcement announcement)
{
    const WaitCursorScope cursor(this);
    const bool announced = announcement == Announcement::Announced;
    // A quiet rebuild leaves the mark of an earlier cancellation standing.
    if (announced)
        m_refillCancelled = false;
    bool useMainFilter = m_filter->isActive();
    if (useMainFilter && announced) {
        bool cancel = false;
        emit aboutToBeFiltered(cancel);
        // Cancelling skips only the main filter for this rebuild; the relation and find filters
        // still apply.
        useMainFilter = !cancel;
        m_refillCancelled = cancel;
    }

    // Read after the signal, since a handler may have changed the model.
    const int rowCount = modelRowCount();
    // All rows start as belonging to the relation and without a pin. admitModelRows() then takes
    // out and pins rows block by block.
    m_inRelation.fill(true, rowCount);
    m_pureRowCount = rowCount;
    m_frozenRows.clear();
    m_frozenTopCount = 0;

    // Collected apart, so that a view which paints on a progress signal finds a whole list.
    QVector<int> records;
    records.reserve(rowCount);
    ProgressContext progress(this, &GridModelController::filterProgress, rowCount);
    // No block holds more than one percent, so that each is reported.
    const int blockSize = qBound(1, rowCount / 100, rowsPerBlock);
    // The block size is 100 for 10,000 rows, 256 for 100,000 and 1 for fewer than 200. The count
    // is set in the body before the loop's step uses it.
    for (int first = 0, count = 0; first < rowCount; first += count) {
        count = qMin(blockSize, rowCount - first);
        admitModelRows(first, count, useMainFilter, records);
        if (useMainFilter && announced)
            progress.step(count);
    }
    m_records = std::move(records);
    if (useMainFilter && announced) {
        progress.finish();
        emit filterCompleted();
    }
    // Comes last because sorting needs the pins that admitModelRows() has just collected.
    sortRecords(announcement);
}

/// Appends those of a run of model rows that pass the filters. Takes rows out of the pure row count or pins them, as
/// the filters say.
void GridModelController::admitModelRows(int first, int count, bool useMainFilter, QVector<int> &admitted)
{
    std::vector<int> rows(count);
    std::iota(rows.begin(), rows.end(), first);
    // The row being added bypasses the filters, so that it does not vanish while it is still being
    // filled in. It is taken out before they run and put back afterwards.
    const int newRow = m_newModelRow;
    const bool hasNewRow = newRow >= first && newRow - first < count;
    if (hasNewRow)
        rows.erase(rows.begin() + (newRow - first));

    // Has to see the rows before the other filters do, as only its own rejections lower the pure
    // row count.
    if (m_relationFilter->isActive())
        keepRowsInRelation(rows);
    if (useMainFilter)
        keepPassingRows(*m_filter, rows);
    keepPassingRows(*m_findFilter, rows);
    // Inserted at its sorted place, because the rows have to stay ascending for sorted().
    if (hasNewRow)
        rows.insert(std::lower_bound(rows.begin(), rows.end(), newRow), newRow);

    admitted.resize(admitted.size() + int(rows.size()));
    std::copy_backward(rows.begin(), rows.end(), admitted.end());

    // Runs on admitted rows only, so a pinned row that a filter rejects takes no pinned place.
    if (const GridFilterFrozenValueCondition *pins = m_frozenRowsFilter->isActive() ? frozenCondition() : nullptr) {
        keepPassingRows(*m_frozenRowsFilter, rows);
        for (const int row : rows)
            addFrozenModelRow(row, pins->getFrozenPosition(row));
    }
}

void GridModelController::keepRowsInRelation(std::vector<int> &modelRows)
{
    const std::vector<int> candidates = modelRows;
    keepPassingRows(*m_relationFilter, modelRows);
    // The kept rows are a subset in the same order, so one iterator is enough. With the candidates
    // 4, 5, 6 and 4, 6 kept, row 5 meets 6 and is taken out of the relation.
    auto kept = modelRows.cbegin();
    for (const int row : candidates) {
        if (kept != modelRows.cend() && *kept == row)
            ++kept;
        else
            setInRelation(row, false);
    }
}

void GridModelController::setInRelation(int modelRow, bool inRelation)
{
    // A row outside the vector reads as already in the wanted state and is ignored. Returning
    // early on no change keeps the count right when a row is set twice.
    if (m_inRelation.value(modelRow, inRelation) == inRelation)
        return;
    m_inRelation[modelRow] = inRelation;
    m_pureRowCount += inRelation ? 1 : -1;
}

void GridModelController::sortRecords(Announcement announcement)
{
    // The records are in ascending model order here, which is already right without pins and
    // rules, so no signals are sent.
    if (m_records.isEmpty() || (m_frozenRows.isEmpty() && m_rules.count() == 0))
        return;
    if (announcement == Announcement::Quiet) {
        m_records = sorted(QVector<int>(m_records));
        return;
    }
    bool cancel = false;
    emit aboutToBeSorted(cancel);
    if (cancel) {
        // The records stay in model order, pinned ones included.
        m_refillCancelled = true;
        return;
    }

    // Reading a rule's values counts as much as ordering them.
    SortProgressContext progress(this, qint64(2) * m_records.size() * m_rules.count());
    // The copy keeps the input alive and unchanged even if a handler of the progress signal
    // replaces m_records.
    m_records = sorted(QVector<int>(m_records), [&progress](int steps) { progress.step(steps); });
    progress.finish();
    emit sortCompleted();
}

/// Puts ascending model rows into the order of compareModelRows(), by one stable pass for each criterion from the
/// weakest to the strongest.
QVector<int> GridModelController::sorted(const QVector<int> &modelRows,
                                         const std::function<void(int)> &reportSteps) const
{
    const int count = modelRows.size();
    std::vector<int> positions(count);
    // Positions within the input are sorted instead of the model rows, so that they can index the
    // rank lists directly.
    std::iota(positions.begin(), positions.end(), 0);

    for (int i = m_rules.count() - 1; i >= 0; --i) {
        if (const GridSortColumnRule *rule = m_rules.rule(i))
            sortByRule(positions, *rule, modelRows, reportSteps);
    }
    if (!m_frozenRows.isEmpty()) {
        // Classes 0, 1 and 2 stand for top, unpinned and bottom. This pass runs last and therefore
        // outweighs every rule.
        constexpr int classCount = 3;
        std::vector<int> classes(count);
        std::transform(modelRows.begin(), modelRows.end(), classes.begin(),
                       [this](int row) { return frozenClass(row) + 1; });
        sortByRank(positions, classes, classCount);
    }

    QVector<int> result(count);
    std::transform(positions.begin(), positions.end(), result.begin(), [&](int i) { return modelRows.at(i); });
    return result;
}

/// -1 for a row pinned at the top, 1 for one at the bottom, else 0.
int GridModelController::frozenClass(int modelRow) const
{
    const auto pin = m_frozenRows.constFind(modelRow);
    return pin == m_frozenRows.constEnd() ? 0 : *pin ? -1 : 1;
}

// Must give the same order as sorted(), since binary searches with it run over lists that sorted()
// made.
qint64 GridModelController::compareModelRows(const GridModelController *controller, const int &left, const int &right)
{
    if (left == right)
        return 0;
    if (const int result = controller->frozenClass(left) - controller->frozenClass(right); result != 0)
        return result;
    for (int i = 0; i < controller->m_rules.count(); ++i) {
        const GridSortColumnRule &rule = *controller->m_rules.rule(i);
        const qint64 result =
            krv_variant_order(sortValue(rule, left), sortValue(rule, right), rule.caseSensitive, rule.localeAware);
        if (result != 0)
            return rule.order == SortAscending ? result : -result;
    }
    // Different rows never compare as equal, which matches the stable passes over ascending rows
    // and lets a search hit one exact record. The wider type keeps the difference from
    // overflowing.
    return qint64(left) - right;
}

/// The first record, starting at \a from, that orders after the model row.
int GridModelController::recordAfter(int modelRow, int from) const
{
    // Valid only while the records are sorted by the present rules and pins; after a change of
    // either they must be rebuilt first.
    const auto found =
        std::upper_bound(m_records.begin() + from, m_records.end(), modelRow,
                         [this](int left, int right) { return compareModelRows(this, left, right) < 0; });
    return int(found - m_records.begin());
}

int GridModelController::findNearestRecordByModelRow(int modelRow) const
{
    // The last record that does not order after the row: the row itself if it is present, else its
    // predecessor, or -1 if it would come first.
    return recordAfter(modelRow, 0) - 1;
}

int GridModelController::findRecordByModelRow(int modelRow) const
{
    const int record = findNearestRecordByModelRow(modelRow);
    // The search also ends somewhere for a row that was filtered out, so the hit is checked.
    return getModelRowIndexByRecord(record) == modelRow ? record : -1;
}

bool GridModelController::addModelRowToMap(int modelRow)
{
    return addRecords(modelRow, modelRow);
}

/// Merges those of a run of model rows that pass the filters into the records. False when none does.
bool GridModelController::addRecords(int first, int last)
{
    // The rows must not be among the records yet, or they would appear twice. Each is first
    // counted as in the relation, and admitModelRows() takes back those that fail.
    for (int row = first; row <= last; ++row)
        setInRelation(row, true);
    QVector<int> added;
    for (int row = first, count = 0; row <= last; row += count) {
        count = qMin(rowsPerBlock, last - row + 1);
        admitModelRows(row, count, true, added);
    }
    if (added.isEmpty())
        return false;
    m_regroupPending = true;

    // With 1600 records, 100 new rows are still placed one by one and 101 lead to a full sort. A
    // single row is always placed by search.
    if (added.size() > 1 && added.size() > m_records.size() / resortShare) {
        added += m_records;
        // Back to model order, which sorted() needs for its ties.
        std::sort(added.begin(), added.end());
        m_records = sorted(added);
        return true;
    }

    added = sorted(added);
    std::vector<int> places;
    // The new rows are in order, so each search can start where the last one ended. The places
    // count in the old list.
    for (const int row : qAsConst(added))
        places.push_back(recordAfter(row, places.empty() ? 0 : places.back()));
    // From the back, so that each old record moves once.
    int end = m_records.size();
    m_records.resize(end + added.size());
    // Fetched after the resize, which may have moved the data.
    int *records = m_records.data();
    for (int i = added.size() - 1; i >= 0; --i) {
        // With the records a, b, c and x, y both at place 1, the first round moves b, c up by two
        // and writes y at 2; the second moves nothing and writes x at 1, giving a, x, y, b, c.
        std::copy_backward(records + places[i], records + end, records + end + i + 1);
        records[places[i] + i] = added.at(i);
        end = places[i];
    }
    return true;
}

/// Takes a run of model rows out of the records and the counts, without renumbering the others.
void GridModelController::removeRecords(int first, int last)
{
    for (int row = first; row <= last; ++row) {
        setInRelation(row, false);
        // Only the working set of pins is changed. The filter condition still knows the row, so
        // addRecords() pins it again.
        removeFrozenModelRow(row);
    }
    // One comparison, since two would be mispredicted all along a sorted list.
    const auto isRemoved = [first, count = uint(qMax(0, last - first + 1))](int row) {
        // A row below the first wraps round to a huge number. With the run 5 to 7, row 4 becomes
        // 4294967295 and stays, while row 7 becomes 2 and goes.
        return uint(row - first) < count;
    };
    const auto kept = std::remove_if(m_records.begin(), m_records.end(), isRemoved);
    if (kept != m_records.end()) {
        m_records.erase(kept, m_records.end());
        m_regroupPending = true;
    }
}

// A grouped column has one direction for both uses, so its group rule follows the sort order but
// keeps its own case and locale settings. Grouping needs some order, hence SortNone becomes
// ascending there.
void GridModelController::setSortOrder(GridModelDataBinding *binding, int index, SortOrder order, bool caseSensitive,
                                       bool localeAware)
{
    m_rules.setSortRule(binding, index, order, caseSensitive, localeAware);
    if (const GridSortColumnRule *rule = m_rules.groupRuleByColumn(binding))
        m_rules.setGroupRule(binding, -1, order == SortNone ? SortAscending : order, rule->caseSensitive,
                             rule->localeAware);
    m_refillPending = true;
    applyChanges();
}

SortOrder GridModelController::getSortOrder(const GridModelDataBinding *binding) const
{
    // The group rule takes precedence over a sort rule for the same column.
    const GridSortColumnRule *rule = m_rules.groupRuleByColumn(binding);
    if (!rule)
        rule = m_rules.sortRuleByColumn(binding);
    return rule ? rule->order : SortNone;
}

void GridModelController::clearSorting()
{
    m_rules.clearSorting();
    m_refillPending = true;
    applyChanges();
}

void GridModelController::addFrozenModelRow(int modelRow, bool top)
{
    // Undoes an earlier pin first, so that pinning twice or changing sides does not count the row
    // twice.
    removeFrozenModelRow(modelRow);
    m_frozenRows.insert(modelRow, top);
    if (top)
        ++m_frozenTopCount;
}

void GridModelController::removeFrozenModelRow(int modelRow)
{
    // take() gives false both for an unpinned row and for one pinned at the bottom, so only top
    // pins lower the count.
    if (m_frozenRows.take(modelRow))
        --m_frozenTopCount;
}

// The pins are the first child of the filter's root condition. Null before
// addModelRowToFrozenFilter() has built it.
GridFilterFrozenValueCondition *GridModelController::frozenCondition() const
{
    const GridFilterGroupCondition *root = m_frozenRowsFilter->condition();
    return root ? dynamic_cast<GridFilterFrozenValueCondition *>(root->getCondition(0)) : nullptr;
}

void GridModelController::addModelRowToFrozenFilter(int modelRow, ItemPosition place)
{
    const GridUpdateScope update(this);
    if (!frozenCondition()) {
        auto *root = new GridFilterGroupCondition(m_frozenRowsFilter.get());
        root->addCondition(new GridFilterFrozenValueCondition(m_frozenRowsFilter.get()));
        m_frozenRowsFilter->setCondition(root, false);
    }
    if (place == NonePosition)
        frozenCondition()->removeFrozenModelRow(modelRow);
    else
        frozenCondition()->addFrozenModelRow(modelRow, place == TopPosition);
    m_frozenRowsFilter->setActive(true);
    // The condition is the lasting store of the pins. m_frozenRows and the order of the records
    // follow from it when the records are refilled.
    markRefill();
    m_changes |= LayoutChanged;
}

void GridModelController::removeModelRowFromFrozenFilter(int modelRow)
{
    const GridUpdateScope update(this);
    GridFilterFrozenValueCondition *pins = frozenCondition();
    if (!pins)
        return;
    pins->removeFrozenModelRow(modelRow);
    // Without any pins left, the inactive filter spares admitModelRows() that step.
    if (pins->conditionCount() == 0)
        m_frozenRowsFilter->setActive(false);
    markRefill();
    m_changes |= LayoutChanged;
}

void GridModelController::setDefaultFrozenPlace(ItemPosition place)
{
    // The default has to name a side, so NonePosition becomes the top.
    m_defaultFrozenPlace = place == NonePosition ? TopPosition : place;
}

ItemPosition GridModelController::frozenPlace(int rowIndex) const
{
    // Answers from m_frozenRows, the pins in effect for the present records, and not from the
    // filter condition.
    const int place = frozenClass(getGridRow(rowIndex).modelRowIndex());
    return place == 0 ? NonePosition : place < 0 ? TopPosition : BottomPosition;
}

} // namespace Korvan
