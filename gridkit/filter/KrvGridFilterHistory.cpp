/*
 * Keeps a bounded undo-like list of filter conditions and an index into it. Adding, clearing and
 * loading change the list and emit changed(), while choosing an entry only moves the index and
 * hands the filter a clone. The index can outlive its entry, so lookups go through the range check
 * in getCondition().
 */
#include "KrvGridFilterHistory.h"

#include "KrvGridFilter.h"
#include "KrvGridFilterXml_p.h"

namespace Korvan {

namespace {

const QLatin1String currentIndexAttribute("currentIndex");
constexpr int mostEntries = 5;

} // namespace

GridFilterGroupCondition *GridFilterHistory::getCondition(int index) const
{
    return index >= 0 && index < count() ? m_state.entries[index].get() : nullptr;
}

void GridFilterHistory::addCondition(GridFilterGroupCondition *condition)
{
    if (!condition)
        return;
    auto &entries = m_state.entries;
    // With five entries and index 2, entries 3 and 4 go and the new one lands at 3. An index of -1
    // drops them all.
    while (!entries.empty() && currentIndex() < count() - 1)
        entries.pop_back();
    entries.emplace_back(condition);
    if (count() > mostEntries)
        entries.erase(entries.begin(), entries.end() - mostEntries);
    m_state.currentIndex = count() - 1;
    emit changed();
}

void GridFilterHistory::clear()
{
    m_state.entries.clear();
    emit changed();
}

void GridFilterHistory::setCurrentIndex(int index)
{
    const GridFilterGroupCondition *entry = getCondition(index);
    if (!entry)
        return;
    m_state.currentIndex = index;
    m_filter->setCondition(entry->clone(), false);
    m_filter->setActive(true);
}

bool GridFilterHistory::saveToXML(QXmlStreamWriter *writer) const
{
    writer->writeStartElement(historyElement);
    // A negative index is left out, and read() turns the missing attribute back into -1.
    if (currentIndex() >= 0)
        writeIntAttribute(writer, currentIndexAttribute, currentIndex());
    for (const auto &entry : m_state.entries)
        entry->saveToXML(writer);
    writer->writeEndElement();
    return true;
}

bool GridFilterHistory::loadFromXML(QXmlStreamReader *reader)
{
    std::optional<State> state = read(reader);
    if (state)
        replace(std::move(*state));
    return state.has_value();
}

std::optional<GridFilterHistory::State> GridFilterHistory::read(QXmlStreamReader *reader) const
{
    if (!isAtElement(reader, historyElement))
        return std::nullopt;
    // Built apart from m_state, so an early return leaves the present entries untouched.
    State state;
    state.currentIndex = intAttribute(reader, currentIndexAttribute, -1);
    while (reader->readNextStartElement()) {
        state.entries.push_back(std::make_unique<GridFilterGroupCondition>(m_filter));
        if (!state.entries.back()->loadFromXML(reader))
            return std::nullopt;
    }
    if (reader->hasError())
        return std::nullopt;
    return state;
}

void GridFilterHistory::replace(State state)
{
    // Listeners hear changed() twice: first with no entries and the old index, then with the
    // loaded state.
    clear();
    m_state = std::move(state);
    emit changed();
}

} // namespace Korvan
