/*
 * Keeps the summary settings for a grid's footer and groups, calculates their values and turns
 * them into text. A change of settings only sets a mark; calculate() clears it, flattens the
 * settings into tasks, loads the cells for each task and runs a calculator over the records. The
 * results are stored by binding, and for groups in a vector by group index. The getters and text
 * methods read these stored values, so they reflect the last calculation rather than the settings
 * of the moment.
 */
#include "KrvGridSummary.h"

#include "KrvGridModelController.h"
#include "KrvGridProgress_p.h"
#include "KrvGridRecordValues_p.h"
#include "KrvGridSummaryCalculator.h"
#include "KrvGridTexts.h"

#include <QTime>

#include <algorithm>

namespace Korvan {

namespace {

// The value getters return references, so the value for "nothing here" has to outlive the call.
const GridSummary::SummaryValue emptySummaryValue;

// Steps through the hash to the index-th value in its iteration order, which has no meaning and
// may change with the next insertion. The pointer is good only until the hash is modified.
template <typename Hash>
const typename Hash::mapped_type *valueAt(const Hash &hash, int index)
{
    return index >= 0 && index < hash.size() ? &*std::next(hash.begin(), index) : nullptr;
}

template <typename Value>
QString captioned(const char *caption, const Value &value)
{
    return tr_compatible(caption) + QStringLiteral("=%1").arg(value);
}

constexpr qint64 MsecsPerSecond = 1000;
constexpr qint64 MsecsPerHour = 3600 * MsecsPerSecond;
constexpr qint64 MsecsPerDay = 24 * MsecsPerHour;

/// A time of day as the least and greatest of a column of times show it.
QString timeOfDayText(double seconds)
{
    // Rounding can reach the next midnight: 86399.9996 s becomes 86400000 ms, for which QTime is
    // invalid and its text empty. The bound turns it into 86399999.
    const qint64 msecs = qBound(qint64(0), qRound64(seconds * MsecsPerSecond), MsecsPerDay - 1);
    // Converted by way of QVariant so that an average looks like a least or greatest time, which
    // is also shown by QVariant::toString().
    return QVariant(QTime::fromMSecsSinceStartOfDay(int(msecs))).toString();
}

/// A sum of times of day is a length of time, shown as a time is but with as many hours as it takes.
QString lengthOfTimeText(double seconds)
{
    // For 90061.5 s this is 90061500 ms. The part within the hour, 61500 ms, gives a text that
    // starts 00:01:01; its hour digits are cut off and the 25 whole hours put in their place.
    const qint64 msecs = qRound64(seconds * MsecsPerSecond);
    const QString withinHour = timeOfDayText(double(msecs % MsecsPerHour) / MsecsPerSecond);
    return QStringLiteral("%1").arg(msecs / MsecsPerHour, 2, 10, QLatin1Char('0')) + withinHour.mid(2);
}

} // namespace

void GridSummary::setFooterSetting(GridModelDataBinding *binding, Qt::ItemDataRole role, SummaryType type)
{
    const GridUpdateScope update(m_controller);
    // There is one setting for each binding, so an insert replaces the one before. Removing a
    // setting that does not exist returns early and causes no recalculation.
    if (type != NoneSummary)
        m_footerSettings.insert(binding, {binding, role, type});
    else if (!m_footerSettings.remove(binding))
        return;
    markChanged(-1);
}

const GridSummary::Setting *GridSummary::footerSetting(int index) const
{
    return valueAt(m_footerSettings, index);
}

void GridSummary::setGroupSetting(GridModelDataBinding *groupBinding, GridModelDataBinding *binding,
                                  Qt::ItemDataRole role, SummaryType type)
{
    const GridUpdateScope update(m_controller);
    // Under a grouping column NoneSummary is stored like any other type, because its presence is
    // what hides the default. Among the defaults it removes the entry, so no default ever has that
    // type.
    if (groupBinding || type != NoneSummary) {
        m_groupSettings[groupBinding].insert(binding, {{binding, role, type}, groupBinding});
    } else {
        const auto defaults = m_groupSettings.find(nullptr);
        if (defaults == m_groupSettings.end() || !defaults->remove(binding))
            return;
        // An empty entry would still be written by saveToXML() as an item without settings.
        if (defaults->isEmpty())
            m_groupSettings.erase(defaults);
    }
    markChanged(-1);
}

void GridSummary::setDefaultGroupSetting(GridModelDataBinding *binding, Qt::ItemDataRole role, SummaryType type)
{
    setGroupSetting(nullptr, binding, role, type);
}

const GridSummary::GroupSettings &GridSummary::settingsUnder(GridModelDataBinding *groupBinding) const
{
    // Lets a lookup return a reference without inserting an entry for a column that has no
    // settings.
    static const GroupSettings none;
    const auto found = m_groupSettings.constFind(groupBinding);
    return found != m_groupSettings.constEnd() ? *found : none;
}

int GridSummary::groupSettingsCount(GridModelDataBinding *groupBinding) const
{
    return settingsUnder(groupBinding).size();
}

const GridSummary::GroupSetting *GridSummary::groupSetting(GridModelDataBinding *groupBinding, int index) const
{
    return valueAt(settingsUnder(groupBinding), index);
}

bool GridSummary::groupSettingsExists(GridModelDataBinding *binding) const
{
    return std::any_of(m_groupSettings.begin(), m_groupSettings.end(),
                       [binding](const GroupSettings &settings) { return settings.contains(binding); });
}

void GridSummary::getGroupSummarySettings(GridModelDataBinding *groupBinding,
                                          QVector<const GroupSetting *> &settings) const
{
    const GroupSettings &own = settingsUnder(groupBinding);
    for (const GroupSetting &setting : own) {
        if (setting.type != NoneSummary)
            settings.append(&setting);
    }
    for (const GroupSetting &setting : settingsUnder(nullptr)) {
        // The test covers the NoneSummary settings skipped above too. With default sums on columns
        // A and B and NoneSummary for A under this grouping, only B's sum is appended. For a null
        // groupBinding both loops see the same hash, so nothing is appended twice.
        if (!own.contains(setting.binding))
            settings.append(&setting);
    }
}

const GridSummary::SummaryValue &GridSummary::getFooterSummaryValue(const GridModelDataBinding *binding) const
{
    const auto found = m_footerValues.constFind(binding);
    return found != m_footerValues.constEnd() ? *found : emptySummaryValue;
}

const GridSummary::SummaryValue &GridSummary::getGroupSummaryValue(const GridModelGroup *group,
                                                                   const GridModelDataBinding *binding) const
{
    const auto values = m_groupValues.constFind(binding);
    // The vector has the size that the group count had at the last calculation, so an index from a
    // later grouping may lie outside it.
    if (!group || values == m_groupValues.constEnd() || group->index < 0 || group->index >= values->size())
        return emptySummaryValue;
    return values->at(group->index);
}

QString GridSummary::getFooterSummaryDisplayText(const GridModelDataBinding *binding) const
{
    QString text;
    createDisplayText(getFooterSummaryValue(binding), true, text);
    return text;
}

QString GridSummary::getGroupSummaryDisplayText(const GridModelGroup *group, const GridModelDataBinding *binding) const
{
    QString text;
    createDisplayText(getGroupSummaryValue(group, binding), false, text);
    return text;
}

void GridSummary::createDisplayText(const SummaryValue &value, bool, QString &text) const
{
    switch (value.type) {
    case SumSummary:
        text = value.timesOfDay ? captioned(KrvGridSumTextString, lengthOfTimeText(value.value.toDouble()))
                                : captioned(KrvGridSumTextString, value.value.toDouble());
        break;
    case MinSummary:
        text = captioned(KrvGridMinTextString, value.value.toString());
        break;
    case MaxSummary:
        text = captioned(KrvGridMaxTextString, value.value.toString());
        break;
    case CountSummary:
        // With no records read the value is invalid, and toInt() turns that into 0.
        text = QString::number(value.value.toInt());
        break;
    case AvgSummary:
        // The division is left until here because the value holds the sum. Empty cells count as
        // records: 10, 20 and an empty cell give 30 / 3 = 10.
        if (value.count == 0)
            text.clear();
        else if (value.timesOfDay)
            text = captioned(KrvGridAverageTextString, timeOfDayText(value.value.toDouble() / value.count));
        else
            text = captioned(KrvGridAverageTextString, value.value.toDouble() / value.count);
        break;
    default:
        text.clear();
    }
}

void GridSummary::markChanged(int column)
{
    const auto hasColumnIn = [column](const auto &hash) {
        // The defaults are filed under a null binding, which has no column to ask for.
        return std::any_of(hash.keyBegin(), hash.keyEnd(),
                           [column](const auto *binding) { return binding && binding->column() == column; });
    };
    // A column matters if it is summarised in the footer, groups the records, or is summarised
    // under any grouping. A mark already set stays set until calculate() takes it.
    m_changed = m_changed || column == -1 || hasColumnIn(m_footerSettings) || hasColumnIn(m_groupSettings)
                || std::any_of(m_groupSettings.cbegin(), m_groupSettings.cend(), hasColumnIn);
}

/// Ordered so that the tasks which read the same cells follow each other.
QVector<GridSummary::Task> GridSummary::collectTasks() const
{
    QVector<Task> tasks;
    for (const Setting &setting : m_footerSettings)
        tasks.append({setting, nullptr});
    const GridSortColumnRules &rules = m_controller->sortRules();
    // Only the columns grouped by at present yield tasks; settings under others wait in the hash.
    for (int level = 0; level < rules.groupRulesCount(); ++level) {
        GridModelDataBinding *groupBinding = rules.groupRule(level)->binding;
        QVector<const GroupSetting *> settings;
        getGroupSummarySettings(groupBinding, settings);
        // A default carries a null group binding, which in a task would mean the footer, so each
        // task is given the binding of its level.
        for (const Setting *setting : qAsConst(settings))
            tasks.append({*setting, groupBinding});
    }

    // With these gone, the sort below and calculate() can use the binding without a check.
    const auto hasNoColumn = [](const Task &task) { return !task.binding || task.binding->column() < 0; };
    tasks.erase(std::remove_if(tasks.begin(), tasks.end(), hasNoColumn), tasks.end());
    std::sort(tasks.begin(), tasks.end(), [](const Task &left, const Task &right) {
        return std::pair(left.binding->column(), left.role) < std::pair(right.binding->column(), right.role);
    });
    return tasks;
}

void GridSummary::calculate()
{
    // Reset before the work starts, so that a mark set by a receiver of the signals below remains
    // for the next call.
    if (!std::exchange(m_changed, false))
        return;
    // Emptied before the question whether to cancel: a cancelled calculation leaves no summaries
    // rather than outdated ones.
    m_footerValues.clear();
    m_groupValues.clear();
    bool cancel = false;
    emit m_controller->aboutToBeSummaryCalculated(cancel);
    if (cancel)
        return;

    const WaitCursorScope cursor(m_controller);
    const QVector<Task> tasks = collectTasks();
    const int recordCount = m_controller->getRecordCount();
    // Multiplied as 64 bits, since a million records times 3000 tasks is beyond an int.
    SummaryProgressContext progress(m_controller, qint64(recordCount) * tasks.size());
    // Null only when there are no tasks, and then the loop that dereferences it does not run.
    const auto cells = tasks.isEmpty() ? nullptr : std::make_unique<GridRecordValues>(m_controller);
    const auto summarise = [&](const Task &task, int firstRecord, int lastRecord) {
        // A new calculator for each run of records, so that no total carries over from one group
        // to the next.
        GridSummaryCalculator calculator(this, &progress);
        calculator.m_cells = cells.get();
        calculator.start(task.binding, task.role, task.type);
        calculator.calculate(firstRecord, lastRecord);
        return calculator.stop(task.binding);
    };

    for (const Task &task : tasks) {
        // Has to come before summarise(): the calculator uses these cells only if they are those
        // of its binding and role.
        cells->load(task.binding, task.role);
        if (!task.groupBinding) {
            m_footerValues.insert(task.binding, summarise(task, 0, recordCount - 1));
            continue;
        }
        // Two grouping levels can summarise the same column. Grouped by A and then B with a sum on
        // C, the second task for C continues the vector of the first, so the values of both levels
        // survive.
        QVector<SummaryValue> values = m_groupValues.take(task.binding);
        values.resize(m_controller->modelGroupCount());
        for (int i = 0; i < values.size(); ++i) {
            const GridModelGroup *group = m_controller->modelGroup(i);
            if (!group || group->binding != task.groupBinding)
                continue;
            const SummaryValue value = summarise(task, group->firstRecord, group->lastRecord);
            values[i] = value;
        }
        m_groupValues.insert(task.binding, values);
    }
    // Emitted once all values are stored, so receivers can read the new ones.
    emit m_controller->summaryCompleted();
    progress.finish();
}

void GridSummary::clear()
{
    m_footerSettings.clear();
    m_groupSettings.clear();
    m_footerValues.clear();
    m_groupValues.clear();
}

void GridSummary::clearForDataBinding(GridModelDataBinding *binding)
{
    // The binding may be summarised itself or group the others, so its settings are removed in
    // both roles. The values go too: they are keyed by address, and a later binding at the same
    // address would find them.
    markChanged(-1);
    m_footerSettings.remove(binding);
    m_groupSettings.remove(binding);
    for (GroupSettings &settings : m_groupSettings)
        settings.remove(binding);
    m_footerValues.remove(binding);
    m_groupValues.remove(binding);
}

} // namespace Korvan
