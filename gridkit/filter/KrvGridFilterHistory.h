#pragma once

#include "KrvGridFilterGroupCondition.h"

#include <QObject>

namespace Korvan {

/// The last five conditions that a filter was given, oldest first.
class GridFilterHistory : public QObject
{
    Q_OBJECT
public:
    explicit GridFilterHistory(GridFilter *filter) : m_filter(filter) {}
    ~GridFilterHistory() override { clear(); }

    GridFilter *filter() const { return m_filter; }
    int count() const { return int(m_state.entries.size()); }
    /// Null when there is no such entry.
    GridFilterGroupCondition *getCondition(int index) const;

    /// Takes ownership. The entries after the current one are dropped, and the new one becomes current.
    void addCondition(GridFilterGroupCondition *condition);
    /// Keeps the current index, so that need not name an entry.
    void clear();

    int currentIndex() const { return m_state.currentIndex; }
    /// Gives the filter a copy of the entry and switches it on.
    void setCurrentIndex(int index);

    /// Loading applies no entry, and changes nothing when it fails.
    bool saveToXML(QXmlStreamWriter *writer) const;
    bool loadFromXML(QXmlStreamReader *reader);

signals:
    /// Entries were added, cleared or loaded.
    void changed();

private:
    friend class GridFilter;

    struct State
    {
        std::vector<std::unique_ptr<GridFilterGroupCondition>> entries;
        int currentIndex = -1;
    };

    std::optional<State> read(QXmlStreamReader *reader) const;
    void replace(State state);

    GridFilter *m_filter;
    State m_state;
};

} // namespace Korvan
