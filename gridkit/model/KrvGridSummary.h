#pragma once

#include <QHash>
#include <QObject>
#include <QVariant>
#include <QVector>

class QXmlStreamReader;
class QXmlStreamWriter;

namespace Korvan {

class GridModelController;
class GridModelDataBinding;
struct GridModelGroup;

/// Which columns are summarised in the footer and in the groups, and the values that result. The controller has them
/// calculated when it applies its changes.
class GridSummary : public QObject
{
public:
    enum SummaryType : int {
        NoneSummary = 0,
        SumSummary = 0x01,
        MinSummary = 0x02,
        MaxSummary = 0x04,
        CountSummary = 0x08,
        AvgSummary = 0x10
    };
    Q_DECLARE_FLAGS(SummaryTypes, SummaryType)

    struct Setting
    {
        GridModelDataBinding *binding = nullptr;
        Qt::ItemDataRole role = Qt::DisplayRole;
        SummaryType type = NoneSummary;
    };

    struct GroupSetting : Setting
    {
        GridModelDataBinding *groupBinding = nullptr; ///< Null for a default setting.
    };

    struct SummaryValue
    {
        SummaryType type = NoneSummary;
        Qt::ItemDataRole role = Qt::DisplayRole;
        int count = 0;  ///< The records read, those with empty cells too.
        QVariant value; ///< For an average, the sum.
        /// The cells summed were times of day: the value counts their seconds since midnight.
        bool timesOfDay = false;
    };

    explicit GridSummary(GridModelController *controller) : m_controller(controller) {}

    GridModelController *controller() const { return m_controller; }

    /// NoneSummary removes the setting.
    void setFooterSetting(GridModelDataBinding *binding, Qt::ItemDataRole role, SummaryType type);
    int footerSettingsCount() const { return m_footerSettings.size(); }
    const Setting *footerSetting(int index) const;
    bool footerSettingsExists(GridModelDataBinding *binding) const { return m_footerSettings.contains(binding); }

    /// For the groups by \a groupBinding. NoneSummary hides the column's default setting there.
    void setGroupSetting(GridModelDataBinding *groupBinding, GridModelDataBinding *binding, Qt::ItemDataRole role,
                         SummaryType type);
    int groupSettingsCount(GridModelDataBinding *groupBinding) const;
    const GroupSetting *groupSetting(GridModelDataBinding *groupBinding, int index) const;
    /// For the groups by any column. NoneSummary removes the setting.
    void setDefaultGroupSetting(GridModelDataBinding *binding, Qt::ItemDataRole role, SummaryType type);
    int defaultGroupSettingsCount() const { return groupSettingsCount(nullptr); }
    const GroupSetting *defaultGroupSetting(int index) const { return groupSetting(nullptr, index); }
    /// Whether any group setting, of whatever type, summarises \a binding.
    bool groupSettingsExists(GridModelDataBinding *binding) const;
    /// Appends the settings in force for the groups by \a groupBinding: its own, then the defaults they leave.
    void getGroupSummarySettings(GridModelDataBinding *groupBinding, QVector<const GroupSetting *> &settings) const;

    /// Where nothing is summarised the value has the type NoneSummary and the text is empty.
    const SummaryValue &getFooterSummaryValue(const GridModelDataBinding *binding) const;
    const SummaryValue &getGroupSummaryValue(const GridModelGroup *group, const GridModelDataBinding *binding) const;
    QString getFooterSummaryDisplayText(const GridModelDataBinding *binding) const;
    QString getGroupSummaryDisplayText(const GridModelGroup *group, const GridModelDataBinding *binding) const;
    void createDisplayText(const SummaryValue &value, bool footer, QString &text) const;

    /// Asks for a recalculation if a setting involves the model column; with -1, in any case.
    void markChanged(int column);
    bool isChanged() const { return m_changed; }
    /// Does nothing unless something is marked.
    void calculate();

    void clear();
    void clearForDataBinding(GridModelDataBinding *binding);

    /// The settings. A failed load changes nothing.
    bool saveToXML(QXmlStreamWriter *writer) const;
    bool loadFromXML(QXmlStreamReader *reader);

private:
    using GroupSettings = QHash<GridModelDataBinding *, GroupSetting>;

    /// One setting to calculate: for the footer, or for the groups by its group binding.
    using Task = GroupSetting;
    QVector<Task> collectTasks() const;
    const GroupSettings &settingsUnder(GridModelDataBinding *groupBinding) const;

    GridModelController *m_controller;
    QHash<GridModelDataBinding *, Setting> m_footerSettings;
    QHash<GridModelDataBinding *, GroupSettings> m_groupSettings;
    QHash<const GridModelDataBinding *, SummaryValue> m_footerValues;
    QHash<const GridModelDataBinding *, QVector<SummaryValue>> m_groupValues; ///< Each by group index.
    bool m_changed = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(GridSummary::SummaryTypes)

} // namespace Korvan
