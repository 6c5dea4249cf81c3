#pragma once

#include "KrvGridFilterFrozenValueCondition.h"
#include "KrvGridFilterHistory.h"

class QIODevice;

namespace Korvan {

class GridModelController;

/// A tree of conditions that decides which model rows take part in a grid. A new filter is off and has no condition.
class GridFilter : public QObject
{
public:
    explicit GridFilter(GridModelController *controller);
    ~GridFilter() override;

    GridModelController *controller() const { return m_controller; }

    GridFilterGroupCondition *condition() const { return m_condition.get(); }
    /// Takes ownership of \a condition, which may be null, and refreshes the controller if the filter is on.
    void setCondition(GridFilterGroupCondition *condition, bool addToHistory);
    /// Deletes the condition without a refresh.
    void clear() { m_condition.reset(); }
    int conditionCount() const { return m_condition ? m_condition->conditionCount() : 0; }

    bool isActive() const { return m_active; }
    void setActive(bool active);
    /// Whether the filter is on or off.
    bool validateRow(int modelRow) const { return !m_condition || m_condition->isTrue(modelRow); }

    /// Null unless enabled.
    GridFilterHistory *history() const { return m_history.get(); }
    void setHistoryEnabled(bool enabled);

    void setName(const QString &name) { m_name = name; }
    /// A filter without a name takes the presentation of its condition for one, and keeps it.
    QString getName();
    /// A condition as a sentence; for null, that the filter is empty.
    QString getPresentation(const GridFilterCondition *condition);

    /// Lets documents name a condition class of the host. Takes ownership of \a prototype; null removes the name.
    static void addFactory(const QString &name, GridFilterCondition *prototype);

    /// A load that fails changes nothing, and neither does a document without a condition change the condition or
    /// switch the filter. A file is replaced only when all of it could be written.
    bool saveToXML(QXmlStreamWriter *writer, bool withHistory) const;
    bool loadFromXML(QXmlStreamReader *reader);
    bool saveToDevice(QIODevice *device) const;
    bool loadFromDevice(QIODevice *device);
    bool saveToFile(const QString &fileName) const;
    bool loadFromFile(const QString &fileName);

private:
    friend class GridFilterGroupCondition;
    friend class GridFilterValueCondition;
    friend class GridModelController;

    struct Document;

    bool read(QXmlStreamReader *reader, Document &document);
    void apply(Document &document);
    void resetQuietly();
    void renumberColumns(const GridFilterCondition::Renumbering &newColumn);

    GridModelController *m_controller;
    std::unique_ptr<GridFilterGroupCondition> m_condition;
    QString m_name;
    bool m_active = false;
    /// The conditions that are being put into words as a whole sentence, and so need no parentheses.
    QSet<const GridFilterCondition *> m_presentationRoots;
    std::unique_ptr<GridFilterHistory> m_history;
};

} // namespace Korvan
