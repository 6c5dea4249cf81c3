#pragma once

#include "KrvGridFilterCondition.h"

#include <QRegExp>
#include <QSet>
#include <QVariant>

#include <optional>
#include <vector>

/// Lets QSet hold variants, by their texts.
inline uint qHash(const QVariant &value, uint seed = 0)
{
    return qHash(value.toString(), seed);
}

namespace Korvan {

class GridModelDataBinding;

/// Tests one model column against a set of values, in which an invalid value stands for "blank".
///
/// Equal and NotEqual ask whether the set holds the cell's value. The relational operators must hold for every value,
/// and ignore case. Like is a case-sensitive "contains" with wildcards, and uses only the set's first value.
/// A condition on a column that the model lacks passes every row.
class GridFilterValueCondition : public GridFilterCondition
{
public:
    static const QString xml_name;

    explicit GridFilterValueCondition(GridFilter *filter = nullptr) : GridFilterCondition(filter, xml_name) {}

    int modelColumn() const { return m_column; }
    void setModelColumn(int column) { m_column = column; }
    Qt::ItemDataRole modelRole() const { return Qt::ItemDataRole(m_role); }
    void setModelRole(Qt::ItemDataRole role) { m_role = role; }
    ValueOperator valueOperator() const { return m_operator; }
    void setValueOperator(ValueOperator valueOperator) { m_operator = valueOperator; }

    const QSet<QVariant> &values() const { return m_values; }
    void addValue(const QVariant &value);
    void clearValues();

    bool isTrue(int modelRow) const override;
    void keepTrueRows(std::vector<int> &modelRows) const override;
    GridFilterValueCondition *clone() const override { return new GridFilterValueCondition(*this); }
    QString createPresentation() const override;
    int conditionCount() const override { return m_values.size(); }
    bool saveToXML(QXmlStreamWriter *writer) const override;
    bool loadFromXML(QXmlStreamReader *reader) override;
    void renumberColumns(const Renumbering &newColumn) override;

private:
    /// The values in the form that is quickest to test, made on first use.
    struct Operands
    {
        std::vector<QVariant> values;
        bool hasBlank = false;
        QString likeText;
        std::optional<QRegExp> likePattern; ///< Only if the text has wildcards.
    };

    const Operands &operands() const;
    Operands makeOperands() const;
    const GridModelDataBinding *binding() const;
    bool accepts(const QVariant &cell) const;
    bool isAmongValues(const QVariant &cell) const;
    bool isRelatedToValues(const QVariant &cell) const;
    bool isLike(const QVariant &cell) const;
    const char *operatorText(const QVariant &value) const;

    int m_column = -1;
    int m_role = Qt::DisplayRole;
    ValueOperator m_operator = NoOperator;
    QSet<QVariant> m_values;
    mutable std::optional<Operands> m_operands;
};

} // namespace Korvan
