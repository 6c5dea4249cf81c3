/*
 * Fills a tree with the names that report expressions can use and turns an entry into the
 * description of a new report item. The update methods empty a group and refill it from the
 * definition through the add methods. Each column entry carries its index, name, title and source
 * id as item data, and parseItem() works from that data where the shown text is not enough. No
 * entry keeps a pointer to a source or variable, so the entries outlive the objects they were made
 * from.
 */
#include "dizdatasourcetree.h"

#include "vedadodatasource.h"
#include "vedadodef.h"
#include "vedadoitem.h"
#include "vedadosection.h"
#include "vedadoutils.h"
#include "vedadovariable.h"

#include <QCollator>

namespace {

const QString dataSourceIcon = QStringLiteral(":/designer/images/24x24/datasource2.png");
const QString columnIcon = QStringLiteral(":/designer/images/24x24/table.png");
const QString titleIcon = QStringLiteral(":/designer/images/24x24/textlabel.png");
const QString variableIcon = QStringLiteral(":/designer/images/24x24/variable.png");
const QString parameterIcon = QStringLiteral(":/designer/images/24x24/parameter.png");
constexpr int groupFontWeight = QFont::Bold;

QTreeWidgetItem *addEntry(QTreeWidgetItem *parent, int kind, const QString &text, const QString &icon)
{
    auto *entry = new QTreeWidgetItem(parent, kind);
    entry->setText(0, text);
    entry->setIcon(0, QIcon(icon));
    return entry;
}

// A title entry and its column entry get the same four values, so either one identifies the column
// and its source.
void setColumnData(QTreeWidgetItem *entry, int column, const QString &name, const QString &title, const QString &id)
{
    entry->setData(0, DIZDataSourceTree::ColumnIndexRole, column);
    entry->setData(0, DIZDataSourceTree::ColumnNameRole, name);
    entry->setData(0, DIZDataSourceTree::ColumnTitleRole, title);
    entry->setData(0, DIZDataSourceTree::DataSourceIdRole, id);
}

} // namespace

DIZDataSourceTree::DIZDataSourceTree(QWidget *parent) : QTreeWidget(parent)
{
    setColumnCount(1);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The groups appear in the order in which they are created here. The members point at them for
    // the life of the tree, so refilling must delete only their children; QTreeWidget::clear()
    // would delete the groups too and leave the pointers dangling.
    m_dataSourcesGroup = addGroup(DataSourcesGroup, tr("Data Sources"), dataSourceIcon);
    m_variablesGroup = addGroup(VariablesGroup, tr("Variables"), variableIcon);
    m_systemVariablesGroup = addGroup(SystemVariablesGroup, tr("System Variables"), variableIcon);
    m_parametersGroup = addGroup(ParametersGroup, tr("Parameters"), parameterIcon);
}

QTreeWidgetItem *DIZDataSourceTree::addGroup(EntryKind kind, const QString &text, const QString &icon)
{
    auto *group = new QTreeWidgetItem(this, kind);
    group->setText(0, text);
    group->setIcon(0, QIcon(icon));
    QFont font = group->font(0);
    font.setWeight(groupFontWeight);
    group->setFont(0, font);
    return group;
}

// Adds one entry for the source and, when the source is enabled, one or two entries below it for
// each column. A disabled source is listed without columns and is neither asked for them nor
// closed. The pointer must not be null.
void DIZDataSourceTree::addDataSource(VedadoDataSource *dataSource)
{
    const QString id = dataSource->id();
    const QString brief = dataSource->briefDescription();
    QTreeWidgetItem *sourceEntry =
        addEntry(m_dataSourcesGroup, DataSourceEntry, brief.isEmpty() ? id : brief, dataSourceIcon);
    sourceEntry->setData(0, DataSourceIdRole, id);
    if (!dataSource->longDescription().isEmpty())
        sourceEntry->setToolTip(0, dataSource->longDescription());

    // The handler is set before the columns are asked for, so that it is in place if reading them
    // fails.
    dataSource->setErrorHandler(m_errorHandler);
    if (dataSource->isEnabled()) {
        // Asking for the columns may read a file or a download: once per source and listing.
        const QStringList names = dataSource->columnNames();
        for (int i = 0; i < names.size(); ++i) {
            const QString &name = names.at(i);
            const QString title = dataSource->columnTitle(i);
            QString columnText = name;
            // A title that differs from the name gives two entries. Name "cust_no" with title
            // "Customer" gives a title entry "Customer", which drops as a label, and a column
            // entry "Customer (cust_no)", which drops as a field. With an empty or equal title
            // there is only the column entry "cust_no".
            if (!title.isEmpty() && title != name) {
                QTreeWidgetItem *titleEntry = addEntry(sourceEntry, ColumnTitleEntry, title, titleIcon);
                setColumnData(titleEntry, i, name, title, id);
                if (const QString tip = dataSource->columnToolTip(i); tip != title)
                    titleEntry->setToolTip(0, tip);
                columnText = title + QStringLiteral(" (") + name + QLatin1Char(')');
            }
            QTreeWidgetItem *columnEntry = addEntry(sourceEntry, ColumnEntry, columnText, columnIcon);
            setColumnData(columnEntry, i, name, title, id);
            // The source's brief description wins over the column's own tip, which is used only
            // when there is no description and it would say more than the entry's text.
            if (!brief.isEmpty())
                columnEntry->setToolTip(0, brief);
            else if (const QString tip = dataSource->columnToolTip(i); tip != columnText)
                columnEntry->setToolTip(0, tip);
            // The two roles are set only when the source has a value for them. parseItem() tells
            // an absent role from a value of 0 by whether the conversion to a number succeeds.
            if (dataSource->hasDataSourceTreeFieldItemResourceTypeSet())
                columnEntry->setData(0, ResourceTypeRole, dataSource->getDataSourceTreeFieldItemResourceType());
            if (dataSource->hasDataSourceTreeFieldItemTypeIdSet())
                columnEntry->setData(0, TypeIdRole, dataSource->getDataSourceTreeFieldItemTypeId());
        }
        dataSource->close();
    }

    // The group is opened whatever the auto-expand setting is; that setting decides only about the
    // source's own entry.
    if (!m_dataSourcesGroup->isExpanded())
        m_dataSourcesGroup->setExpanded(true);
    if (m_autoExpand && !sourceEntry->isExpanded())
        sourceEntry->setExpanded(true);
}

void DIZDataSourceTree::addVariable(VedadoVariable *variable)
{
    addEntry(m_variablesGroup, VariableEntry, variable->id(), variableIcon);
    if (m_autoExpand && !m_variablesGroup->isExpanded())
        m_variablesGroup->setExpanded(true);
}

void DIZDataSourceTree::addSystemVariable(const QString &name)
{
    addEntry(m_systemVariablesGroup, SystemVariableEntry, name, variableIcon);
}

void DIZDataSourceTree::addParameter(const QString &name)
{
    addEntry(m_parametersGroup, ParameterEntry, name, parameterIcon);
}

void DIZDataSourceTree::updateDataSources(VedadoDef *definition)
{
    clearDataSources();
    const VedadoDef::DataSourceMap &sources = definition->dataSources();
    for (auto it = sources.cbegin(); it != sources.cend(); ++it) {
        // A source that was deleted behind the definition's back has nothing left to list.
        if (it.value())
            addDataSource(it.value());
    }
    // The map is ordered by source id, but an entry may show a description instead, so the entries
    // are sorted again by their text. Only the source entries move: the columns below each one
    // keep the order of columnNames().
    m_dataSourcesGroup->sortChildren(0, Qt::AscendingOrder);
}

void DIZDataSourceTree::updateVariables(VedadoDef *definition)
{
    clearVariables();
    for (VedadoVariable *variable : definition->variables())
        addVariable(variable);
    m_variablesGroup->sortChildren(0, Qt::AscendingOrder);
}

void DIZDataSourceTree::updateParameters(VedadoDef *definition)
{
    clearParameters();
    QStringList names = definition->parameters().keys();
    std::sort(names.begin(), names.end());
    for (const QString &name : qAsConst(names))
        addParameter(name);
}

void DIZDataSourceTree::clearDataSources() const
{
    deleteChildItems(m_dataSourcesGroup);
}

void DIZDataSourceTree::clearVariables() const
{
    deleteChildItems(m_variablesGroup);
}

void DIZDataSourceTree::clearParameters() const
{
    deleteChildItems(m_parametersGroup);
}

void DIZDataSourceTree::clearAll() const
{
    clearDataSources();
    clearVariables();
    deleteChildItems(m_systemVariablesGroup);
}

void DIZDataSourceTree::deleteChildItems(QTreeWidgetItem *entry) const
{
    // takeChildren() detaches the children and leaves their deletion to the caller; the entry
    // itself stays.
    qDeleteAll(entry->takeChildren());
}

QTreeWidgetItem *DIZDataSourceTree::findChildItem(QTreeWidgetItem *entry, const QString &text) const
{
    QTreeWidgetItem *found = nullptr;
    // Only direct children are compared, by the text shown in column 0 and not by the stored name
    // or id. The loop runs to the end, so a later match replaces an earlier one.
    for (int i = 0; i < entry->childCount(); ++i)
        if (entry->child(i)->text(0) == text)
            found = entry->child(i);
    return found;
}

// Starts from the shown text, sets the kinds by entry type and, for a column, replaces the text
// with the stored name, since the shown one may include the title. The source id is put in front
// at the end, once the final source type is known.
DIZTreeItemInfo DIZDataSourceTree::parseItem(QTreeWidgetItem *entry, VedadoSection *section)
{
    DIZTreeItemInfo info;
    info.text = entry->text(0);
    switch (entry->type()) {
    case ColumnEntry: {
        info.sourceType = VedadoItem::DataSource;
        info.objectType = DIZTreeItemInfo::Field;
        info.text = entry->data(0, ColumnNameRole).toString();
        info.title = entry->data(0, ColumnTitleRole).toString();
        bool ok = false;
        // A resource type set by the source replaces DataSource as the source type. Unless it has
        // the same value, the check after the switch then fails and the column name stays without
        // the source id.
        if (const int type = entry->data(0, ResourceTypeRole).toInt(&ok); ok)
            info.sourceType = type;
        if (const int id = entry->data(0, TypeIdRole).toInt(&ok); ok)
            info.customToolId = id;
        break;
    }
    case ColumnTitleEntry:
        info.sourceType = VedadoItem::Static;
        info.objectType = DIZTreeItemInfo::Label;
        break;
    case VariableEntry:
        info.sourceType = VedadoItem::Variable;
        info.objectType = DIZTreeItemInfo::Field;
        break;
    case SystemVariableEntry:
        info.sourceType = VedadoItem::SystemVariable;
        info.objectType = DIZTreeItemInfo::Field;
        break;
    case ParameterEntry:
        info.sourceType = VedadoItem::Parameter;
        info.objectType = DIZTreeItemInfo::Field;
        break;
    // Groups and data-source entries keep the object type None, so they insert nothing.
    default:
        break;
    }

    if (info.sourceType == VedadoItem::DataSource) {
        // Expressions name the source by its id, whatever description the tree shows for it.
        const QString sourceId = entry->data(0, DataSourceIdRole).toString();
        // Inside a detail that runs over the same source the bare name is enough. Column "total"
        // of source "orders" becomes "total" in the detail of "orders", and "orders.total" in any
        // other section or with a null section.
        const bool ownDetail =
            section && section->type() == VedadoSection::Detail && section->dataSourceId() == sourceId;
        if (!ownDetail)
            info.text = sourceId + QLatin1Char('.') + info.text;
    }
    return info;
}

void DIZDataSourceTree::parseDataSourceColumn(const QString &text, QString &first, QString &second) const
{
    // With a colon, the text after it and one following character is taken: in "Field: total" the
    // colon is at 5 and mid(7) gives "total". Without a colon only the first character is dropped.
    // The second result is left as the caller passed it when there is no opening parenthesis.
    const int colon = text.indexOf(QLatin1Char(':'));
    QString part = colon < 0 ? text.mid(1) : text.mid(colon + 2);
    if (part.contains(QLatin1Char('('))) {
        part = VedadoUtils::parse(part, QStringLiteral("("), QStringLiteral(")"));
        second = VedadoUtils::parse(text, QStringLiteral(":"), QStringLiteral("(")).trimmed();
    }
    first = part;
}

void DIZDataSourceTree::disableDataSources(VedadoDef *definition)
{
    // The entries hold copies of names only, so there is nothing of the sources to switch off here.
    Q_UNUSED(definition)
}

QStringList DIZDataSourceTree::selectedFields() const
{
    return {};
}
