#pragma once

#include <QString>

#include <functional>
#include <vector>

class QXmlStreamReader;
class QXmlStreamWriter;

namespace Korvan {

class GridFilter;

/// A test of a model row: a node in the tree of a GridFilter.
class GridFilterCondition
{
public:
    enum ValueOperator : int {
        NoOperator = -1,
        Equal = 0,
        NotEqual = 1,
        Less = 2,
        LessOrEqual = 3,
        Greater = 4,
        GreaterOrEqual = 5,
        Like = 6,
        NotLike = 7
    };

    enum GroupOperator : int {
        OR = 0,
        AND = 1,
        ANDNOT = 2 ///< The first child holds and no other does.
    };

    /// Gives the new number of a row or a column, or -1 for one that has gone.
    using Renumbering = std::function<int(int)>;

    explicit GridFilterCondition(GridFilter *filter) : m_filter(filter) {}
    virtual ~GridFilterCondition() = default;

    GridFilter *filter() const { return m_filter; }
    virtual void setFilter(GridFilter *filter) { m_filter = filter; }
    /// The meta type registered under the XML name of one of the grid's own classes; -1 for any other.
    int typeId() const { return m_typeId; }

    virtual bool isTrue(int modelRow) const = 0;
    /// Removes from an ascending list the model rows for which isTrue() is false. The grid's own conditions do that
    /// faster than row by row; for a class derived from one of them, isTrue() is asked.
    virtual void keepTrueRows(std::vector<int> &modelRows) const;
    /// The caller owns the copy.
    virtual GridFilterCondition *clone() const = 0;
    /// The condition in words, as it reads inside another. For a whole sentence see GridFilter::getPresentation().
    virtual QString createPresentation() const = 0;
    virtual int conditionCount() const = 0;

    /// A condition without an XML form touches nothing and returns false. Reading starts on its start element.
    virtual bool saveToXML(QXmlStreamWriter *) const { return false; }
    virtual bool loadFromXML(QXmlStreamReader *) { return false; }

    /// The model's columns have changed: a condition that names one by number follows it.
    virtual void renumberColumns(const Renumbering &) {}

protected:
    /// A presentation stops growing once it has this length.
    static constexpr int presentationLimit = 1024;

    GridFilterCondition(GridFilter *filter, const QString &xmlName);
    GridFilterCondition(const GridFilterCondition &) = default;
    GridFilterCondition &operator=(const GridFilterCondition &) = delete;

private:
    GridFilter *m_filter;
    int m_typeId = -1;
};

} // namespace Korvan
