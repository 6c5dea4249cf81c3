/*
 * Writes a view's columns, options, filter, summary, row state and find panel to an XML document
 * and applies such a document again. The columns come first and everything else follows in a
 * second element; readDocument insists on that order. Most values take effect while the reader
 * advances, so loadFromXML first saves the view into memory and reads that back if the document
 * fails. Group indexes and sort places wait in m_loadedGroupIndexes and m_loadedSortPlaces until
 * the columns are read, then groups are applied before sorts.
 */
#include "KrvGridViewBase.h"

#include "KrvGridColumnHeaderItem.h"
#include "KrvGridColumnHeaderLayout.h"
#include "KrvGridFilter.h"
#include "KrvGridFilterGroupCondition.h"
#include "KrvGridFindPanelPrimitive.h"
#include "KrvGridModelDataBinding.h"
#include "KrvGridSummary.h"
#include "KrvGridViewOptions.h"
#include "KrvGridViewPrimitiveBase.h"

#include <QBuffer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>

// Writing the view's layout to an XML document and reading it back.

namespace Korvan {

namespace {

// The element names below carry their prefix as plain text, so saveToXML must declare this
// namespace under the same prefix; otherwise a reader that resolves namespaces reports an
// undeclared prefix.
const QString storageNamespace = QStringLiteral("http://korvan.grid/storage");
const QString rootElement = QStringLiteral("Korvan:GridStorage");
const QString columnsElement = QStringLiteral("Korvan:Columns");
const QString columnElement = QStringLiteral("Korvan:Column");
const QString tabularElement = QStringLiteral("Korvan:TabularData");
const QString miscElement = QStringLiteral("Korvan:Misc");
const QString optionsElement = QStringLiteral("Korvan:Options");
const QString summaryElement = QStringLiteral("Korvan:Summary");
const QString rowsElement = QStringLiteral("Korvan:GridRows");
const QString filterElement = QStringLiteral("Korvan:Filter");
const QString findPanelElement = QStringLiteral("Korvan:FindPanel");
const QString layoutType = QStringLiteral("layout");
/// Marks a loaded order that belongs to the column's group and not to the sort.
constexpr int groupOrderOnly = -1;
// Has to be listed in readableVersions too: readDocument refuses other versions, and the snapshot
// that loadFromXML falls back on passes through the same check.
const QString currentVersion = QStringLiteral("2.2");
/// Every version that older grids wrote; all read the same way.
const QStringList readableVersions = {"1.1", "1.2", "2.0", "2.1", "2.2"};

// The visible attribute of a column is read with toInt, so the text must stay numeric: "true"
// would convert to 0 and hide the column.
QString boolText(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// Keeps six significant digits: 123.4567 is written as 123.457, so a reloaded value can differ
// slightly from the saved one.
QString realText(double value)
{
    return QString::number(value, 'g', 6);
}

/// A filter read from a layout is handed back to the columns whose filter popups made it, so that their headers
/// show the filter mark and their popups start from it. Only a filter of the shape that the popups build (an AND
/// group of value conditions, one per column, on each column's own data and display role) is taken apart; any
/// other filter leaves the columns without a condition of their own.
void restoreColumnFilters(GridViewBase *view)
{
    // Done before it is known whether the filter can be taken apart, so the old popups go
    // whichever return is taken below.
    for (int i = 0; i < view->getColumnCount(); ++i) {
        if (auto *column = qobject_cast<GridColumn *>(view->getColumn(i)))
            column->deleteFilterPopup();
    }
    const GridFilterGroupCondition *group = view->filter() ? view->filter()->condition() : nullptr;
    if (!group || group->groupOperator() != GridFilterCondition::AND)
        return;
    // Pairs are only collected here and handed out once the whole group has matched. If the third
    // of three conditions does not fit, no column has been given a condition yet, rather than two
    // of them.
    QVector<QPair<GridColumn *, const GridFilterValueCondition *>> owners;
    for (int item = 0; item < group->count(); ++item) {
        const auto *condition = dynamic_cast<const GridFilterValueCondition *>(group->getCondition(item));
        if (!condition)
            return;
        GridColumn *owner = nullptr;
        for (int i = 0; i < view->getColumnCount() && !owner; ++i) {
            auto *column = qobject_cast<GridColumn *>(view->getColumn(i));
            const GridModelDataBinding *binding = column ? column->dataBinding() : nullptr;
            if (binding && binding->column() == condition->modelColumn()
                && binding->displayRole() == condition->modelRole())
                owner = column;
        }
        const bool taken =
            std::any_of(owners.cbegin(), owners.cend(), [owner](const auto &o) { return o.first == owner; });
        if (!owner || taken)
            return;
        owners.append({owner, condition});
    }
    for (const auto &[column, condition] : qAsConst(owners))
        column->setFilterCondition(condition->clone());
}

bool isAt(const QXmlStreamReader *reader, const QString &name)
{
    return reader->isStartElement() && krv_xmlstring_equal(reader->qualifiedName(), name);
}

/// A floating-point attribute that is present and converts.
bool realAttribute(const QXmlStreamAttributes &attributes, const QString &name, double &value)
{
    if (!attributes.hasAttribute(name))
        return false;
    bool ok = false;
    value = attributes.value(name).toDouble(&ok);
    return ok && std::isfinite(value);
}

} // namespace

// Stops at the first part that fails and leaves the elements begun so far unclosed, so after a
// false result the output has to be discarded, as loadFromXML does with its snapshot.
bool GridViewBase::saveToXML(QXmlStreamWriter *writer, Grid::SaveOptionFlags flags)
{
    writer->writeStartDocument();
    writer->writeNamespace(storageNamespace, QStringLiteral("Korvan"));
    writer->writeStartElement(rootElement);
    writer->writeAttribute(QStringLiteral("type"), layoutType);
    writer->writeAttribute(QStringLiteral("version"), currentVersion);
    if (!saveLayoutToXML(writer, flags) || !saveMiscToXML(writer, flags))
        return false;
    writer->writeEndElement();
    writer->writeEndDocument();
    return !writer->hasError();
}

// Writes one element per column in visual order. The id is the model column of the binding, by
// which loadLayoutFromXML finds the column again. A single column that is not a GridColumn fails
// the whole save.
bool GridViewBase::saveLayoutToXML(QXmlStreamWriter *writer, Grid::SaveOptionFlags)
{
    QList<GridColumn *> columns;
    for (GridColumnBase *base : qAsConst(m_columns)) {
        auto *column = qobject_cast<GridColumn *>(base);
        if (!column)
            return false;
        columns.append(column);
    }
    // The sort keeps equal elements in their order, so reversing first makes columns that share a
    // visual index come out in the reverse of their order in m_columns: A and B, both at 0, are
    // written as B, A.
    std::reverse(columns.begin(), columns.end());
    std::stable_sort(columns.begin(), columns.end(),
                     [](const GridColumn *a, const GridColumn *b) { return a->visualIndex() < b->visualIndex(); });

    writer->writeStartElement(columnsElement);
    for (const GridColumn *column : qAsConst(columns)) {
        writer->writeStartElement(columnElement);
        const GridModelDataBinding *binding = column->dataBinding();
        writer->writeAttribute(QStringLiteral("id"), QString::number(binding ? binding->column() : -1));
        if (!saveColumnBaseLayout(column, writer) || !saveTableColumnLayout(column, writer))
            return false;
        writer->writeEndElement();
    }
    writer->writeEndElement();
    return true;
}

bool GridViewBase::saveColumnBaseLayout(const GridColumnBase *column, QXmlStreamWriter *writer)
{
    writer->writeAttribute(QStringLiteral("iconAlignment"), QString::number(uint(column->iconAlignment())));
    writer->writeAttribute(QStringLiteral("textAlignment"), QString::number(uint(column->textAlignment())));
    writer->writeAttribute(QStringLiteral("textElideMode"), QString::number(int(column->textElideMode())));
    writer->writeAttribute(QStringLiteral("visible"), boolText(column->isVisible()));
    return true;
}

bool GridViewBase::saveTableColumnLayout(const GridColumn *column, QXmlStreamWriter *writer)
{
    writer->writeStartElement(tabularElement);
    writer->writeAttribute(QStringLiteral("visual"), QString::number(column->visualIndex()));
    const GridColumnHeaderItem *item =
        m_layout && m_layout->headerLayout() ? m_layout->headerLayout()->getItem(column) : nullptr;
    writer->writeAttribute(QStringLiteral("width"), realText(item ? item->widthF() : column->width()));
    writer->writeAttribute(QStringLiteral("sortOrder"), QString::number(int(column->sortOrder())));
    // The place among the sorted columns, so that a layout sorted by several of them sorts the same way again.
    if (const int sortPlace = sortRulePlace(column); sortPlace >= 0)
        writer->writeAttribute(QStringLiteral("sortIndex"), QString::number(sortPlace));
    writer->writeAttribute(QStringLiteral("group"), QString::number(column->groupIndex()));
    writer->writeEndElement();
    return true;
}

// Options are written whatever the flags; filter, summary, row state and find panel each need
// their flag. loadMiscFromXML never meets an element that was left out, so loading leaves that
// state as it is.
bool GridViewBase::saveMiscToXML(QXmlStreamWriter *writer, Grid::SaveOptionFlags flags)
{
    writer->writeStartElement(miscElement);
    writer->writeStartElement(optionsElement);
    writer->writeAttribute(QStringLiteral("groupsHeader"), boolText(m_options->groupsHeader()));
    writer->writeAttribute(QStringLiteral("footerSummary"), boolText(m_options->isFooterSummaryVisible()));
    writer->writeAttribute(QStringLiteral("groupSummary"), QString::number(int(m_options->groupSummaryPlace())));
    // A layout without this attribute leaves the zoom of the loading view alone, which is why
    // loadFromXML keeps the zoom apart from its snapshot.
    if (m_options->zoomFactor() != 1.0)
        writer->writeAttribute(QStringLiteral("zoom"), realText(m_options->zoomFactor()));
    writer->writeEndElement();

    if (flags.testFlag(Grid::SaveFilter) && filter()
        && !filter()->saveToXML(writer, flags.testFlag(Grid::SaveFilterHistory)))
        return false;
    if (flags.testFlag(Grid::SaveSummary) && m_controller->summary() && !m_controller->summary()->saveToXML(writer))
        return false;
    if (flags.testFlag(Grid::SaveRowsState) && !m_controller->saveToXML(writer))
        return false;
    GridFindPanelPrimitive *findPanel = m_layout ? m_layout->findPanel() : nullptr;
    if (flags.testFlag(Grid::SaveFindPanel) && findPanel && findPanel->isPanelVisible()) {
        writer->writeStartElement(findPanelElement);
        writer->writeAttribute(QStringLiteral("text"), findPanel->selectedText());
        writer->writeAttribute(QStringLiteral("filter"), boolText(findPanel->isFilterActive()));
        writer->writeAttribute(QStringLiteral("caseSensitivity"),
                               boolText(findPanel->selectedCaseSensitivity() == Qt::CaseSensitive));
        writer->writeEndElement();
    }
    writer->writeEndElement();
    return !writer->hasError();
}

// On failure the snapshot goes through the same readDocument as the document did. The result is
// false even when the restore succeeds, and the caller's reader stays where reading stopped.
bool GridViewBase::loadFromXML(QXmlStreamReader *reader)
{
    GridViewUpdateScope scope(this);
    // What the document holds is applied as it is read; a failure puts the layout back as it was.
    QByteArray snapshot;
    {
        QBuffer buffer(&snapshot);
        buffer.open(QIODevice::WriteOnly);
        QXmlStreamWriter writer(&buffer);
        // Every part is saved, since nobody knows yet how far the document will get. A save that
        // fails midway leaves an incomplete document, which is cleared so that it is not read
        // back.
        if (!saveToXML(&writer, Grid::SaveOptionFlags(Grid::SaveAll) & ~Grid::SaveOptionFlags(Grid::SaveFormatted)))
            snapshot.clear();
    }
    // Saving leaves out a zoom of 1 and a hidden find panel, and a filter without a condition loads as no change,
    // so the snapshot cannot put those back.
    const double zoom = m_options->zoomFactor();
    const bool findPanelShown = m_layout && m_layout->findPanel() && m_layout->findPanel()->isPanelVisible();
    const bool filtered = filter() && filter()->condition();
    const bool filterActive = filter() && filter()->isActive();
    if (readDocument(reader))
        return true;
    if (!snapshot.isEmpty()) {
        QXmlStreamReader restore(snapshot);
        readDocument(&restore);
    }
    // Set from the kept number, not from the snapshot's text, which is rounded to six digits.
    m_options->setZoomFactor(zoom);
    // A condition where there was none before came with the failed document. It is cleared first,
    // so that the kept active state is set last.
    if (filter() && !filtered && filter()->condition()) {
        filter()->setCondition(nullptr, false);
        filter()->setActive(filterActive);
    }
    GridFindPanelPrimitive *findPanel = m_layout ? m_layout->findPanel() : nullptr;
    if (findPanel && !findPanelShown && findPanel->isPanelVisible())
        findPanel->setPanelVisible(false, false);
    return false;
}

// Declaration, root, version and type are checked before anything changes. From the columns on,
// values are applied as they are read, so a later false leaves the view partly changed and relies
// on loadFromXML to put it back.
bool GridViewBase::readDocument(QXmlStreamReader *reader)
{
    // The reader reports a start of document without a declaration too, but with no version.
    if (reader->readNext() != QXmlStreamReader::StartDocument || reader->documentVersion().isEmpty()
        || !reader->readNextStartElement())
        return false;
    if (!krv_xmlstring_equal(reader->qualifiedName(), rootElement))
        return false;
    const QXmlStreamAttributes attributes = reader->attributes();
    if (!readableVersions.contains(attributes.value(QStringLiteral("version")).toString()))
        return false;
    if (attributes.value(QStringLiteral("type")) != layoutType)
        return false;
    // The columns must be the first child of the root and the miscellaneous element the next;
    // another element before or between them fails the load.
    if (!reader->readNextStartElement() || !loadLayoutFromXML(reader))
        return false;
    requestUpdateLayout();
    if (!reader->readNextStartElement() || !krv_xmlstring_equal(reader->qualifiedName(), miscElement))
        return false;
    if (!loadMiscFromXML(reader))
        return false;
    // The end of the root, then the end of the document.
    reader->skipCurrentElement();
    // loadMiscFromXML stops at the end of its own element, so the skip above passes over any
    // further children of the root. After the root even a comment fails the load.
    return reader->readNext() == QXmlStreamReader::EndDocument && !reader->hasError();
}

bool GridViewBase::loadLayoutFromXML(QXmlStreamReader *reader)
{
    if (reader->name() != QLatin1String("Columns"))
        return false;
    // A read that fails midway returns before its lists are applied and leaves entries behind.
    // Without clearing, the snapshot read that follows would apply the failed document's groups
    // and sorts as well.
    m_loadedGroupIndexes.clear();
    m_loadedSortPlaces.clear();
    while (reader->readNextStartElement()) {
        if (reader->name() != QLatin1String("Column"))
            return false;
        const QXmlStreamAttributes attributes = reader->attributes();
        if (!attributes.hasAttribute(QStringLiteral("id")))
            return false;
        GridColumn *column = getColumnByModelColumn(attributes.value(QStringLiteral("id")).toInt());
        if (!column || !loadColumnBaseLayout(column, reader) || !reader->readNextStartElement()
            || !loadTableColumnLayout(column, reader))
            return false;
        reader->skipCurrentElement();
    }
    // The loop ends at the closing tag but also on broken or cut-off input; only the closing tag
    // lets the collected groups and sorts be applied.
    if (!reader->isEndElement() || reader->hasError())
        return false;
    // Groups come first: the sort step looks up group rules and each column's groupIndex, which
    // reflect the loaded layout only after this call.
    applyLoadedGroupIndexes();
    applyLoadedSortPlaces();
    return true;
}

// The place is the position among the controller's sort rules, matched by binding: with a rule for
// B and then one for A, A has place 1. A column without a rule gives -1.
int GridViewBase::sortRulePlace(const GridColumn *column) const
{
    const GridSortColumnRules &rules = m_controller->sortRules();
    for (int place = 0; place < rules.sortRulesCount(); ++place) {
        if (rules.sortRule(place)->binding == column->dataBinding())
            return place;
    }
    return -1;
}

void GridViewBase::applyLoadedSortPlaces()
{
    // Each sorted column was added to the sort as it was read, in visual order; taken out and added again in the
    // order of their saved places, the columns compare in the order the user sorted them.
    auto loaded = m_loadedSortPlaces;
    m_loadedSortPlaces.clear();
    for (const auto &[place, column] : qAsConst(loaded)) {
        GridModelDataBinding *binding = column ? column->dataBinding() : nullptr;
        const GridSortColumnRule *group = binding ? m_controller->sortRules().groupRuleByColumn(binding) : nullptr;
        if (place != groupOrderOnly || !group || !m_controller->sortRules().sortRuleByColumn(binding))
            continue;
        // Copied by value, because the pointer leads into the rules that the next two calls
        // change. The copy carries the loaded order past the removal of the sort rule.
        const GridSortColumnRule rule = *group;
        m_controller->setSortOrder(binding, -1, SortNone, rule.caseSensitive, rule.localeAware);
        m_controller->setGroupOrder(binding, -1, rule.order, rule.caseSensitive, rule.localeAware);
    }
    loaded.erase(std::remove_if(loaded.begin(), loaded.end(), [](const auto &entry) { return entry.first < 0; }),
                 loaded.end());
    // Say A was read first with place 1, then B with place 0, so the view sorts by A, then B. Here
    // B moves to the front; both leave the sort, B returns before A, and B compares first.
    std::stable_sort(loaded.begin(), loaded.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    // Each order is noted before SortNone erases it, and all these columns leave the sort before
    // the first returns, or those still in it would stay ahead. The guarded pointers are checked
    // again in case a column is deleted meanwhile.
    QVector<QPair<QPointer<GridColumn>, SortOrder>> orders;
    for (const auto &[place, column] : qAsConst(loaded)) {
        if (column && column->groupIndex() == -1 && sortRulePlace(column) >= 0) {
            orders.append({column, column->sortOrder()});
            column->setSortOrder(SortNone);
        }
    }
    for (const auto &[column, order] : qAsConst(orders)) {
        if (column)
            column->setSortOrder(order);
    }
}

void GridViewBase::applyLoadedGroupIndexes()
{
    // Applied in the order of the saved indexes, so that each lands where it was: applied in visual order, a later
    // column's lower index would push the earlier ones along.
    auto loaded = m_loadedGroupIndexes;
    m_loadedGroupIndexes.clear();
    // Columns saved with -1 come to the front and so leave their groups before any column is given
    // an index. With A saved at 1 and B at 0, B is grouped first and A then takes 1 behind it.
    std::stable_sort(loaded.begin(), loaded.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &[index, column] : qAsConst(loaded)) {
        if (column && column->groupIndex() != index)
            column->setGroupIndex(index);
    }
}

// An absent attribute leaves the column's setting alone, and so does an icon or elide value
// outside its enum; neither fails the load.
bool GridViewBase::loadColumnBaseLayout(GridColumnBase *column, QXmlStreamReader *reader)
{
    const QXmlStreamAttributes attributes = reader->attributes();
    const auto read = [&](const char *name, const auto &apply) {
        if (attributes.hasAttribute(QLatin1String(name)))
            apply(attributes.value(QLatin1String(name)).toInt());
    };
    read("iconApperance", [&](int value) {
        if (value >= GridColumnBase::IconNone && value <= GridColumnBase::IconRight)
            column->setIconApperance(GridColumnBase::IconApperance(value));
    });
    read("iconAlignment", [&](int value) { column->setIconAlignment(Qt::Alignment(value)); });
    read("textAlignment", [&](int value) { column->setTextAlignment(Qt::Alignment(value)); });
    read("textElideMode", [&](int value) {
        if (value >= Qt::ElideLeft && value <= Qt::ElideNone)
            column->setTextElideMode(Qt::TextElideMode(value));
    });
    read("visible", [&](int value) { column->setVisible(value != 0); });
    return true;
}

// Visual index, width and sort order take effect at once; group index and sort place are only
// collected, as they depend on the other columns. The reader enters on the element's start and
// leaves on its end.
bool GridViewBase::loadTableColumnLayout(GridColumn *column, QXmlStreamReader *reader)
{
    if (reader->name() != QLatin1String("TabularData"))
        return false;
    const QXmlStreamAttributes attributes = reader->attributes();
    if (attributes.hasAttribute(QStringLiteral("visual"))) {
        const int visual = attributes.value(QStringLiteral("visual")).toInt();
        if (visual >= 0 && visual < getColumnCount() && visual != column->visualIndex())
            column->setVisualIndex(visual);
    }
    double width = 0;
    GridColumnHeaderItem *item =
        m_layout && m_layout->headerLayout() ? m_layout->headerLayout()->getItem(column) : nullptr;
    if (item && realAttribute(attributes, QStringLiteral("width"), width) && width >= 0)
        item->setWidthF(width);
    if (attributes.hasAttribute(QStringLiteral("sortOrder"))) {
        const int order = attributes.value(QStringLiteral("sortOrder")).toInt();
        if (order >= SortNone && order <= SortDescending && order != column->sortOrder())
            column->setSortOrder(SortOrder(order));
        if (order != SortNone && attributes.hasAttribute(QStringLiteral("sortIndex"))) {
            // Raised to at least 0, so that a negative number in the document cannot pass for
            // groupOrderOnly, which is -1.
            m_loadedSortPlaces.append({qMax(0, attributes.value(QStringLiteral("sortIndex")).toInt()), column});
        } else if (order != SortNone && attributes.value(QStringLiteral("group")).toInt() >= 0) {
            // The order of a grouped column that was not sorted as well: it is its group's order, and the sort rule
            // that reading it made goes again once the column is grouped.
            m_loadedSortPlaces.append({groupOrderOnly, column});
        }
    }
    if (attributes.hasAttribute(QStringLiteral("group"))) {
        const int group = attributes.value(QStringLiteral("group")).toInt();
        if (group >= -1 && group < getColumnCount())
            m_loadedGroupIndexes.append({group, column});
    }
    reader->skipCurrentElement();
    return true;
}

// Elements may come in any order or be absent, and unknown ones are skipped. Each branch has to
// leave the reader at the end of its element, because the loop looks for the next sibling from
// there.
bool GridViewBase::loadMiscFromXML(QXmlStreamReader *reader)
{
    while (reader->readNextStartElement()) {
        if (isAt(reader, optionsElement)) {
            const QXmlStreamAttributes attributes = reader->attributes();
            if (attributes.hasAttribute(QStringLiteral("groupsHeader")))
                m_options->setGroupsHeader(krv_xmlstring_toBool(attributes.value(QStringLiteral("groupsHeader"))));
            if (attributes.hasAttribute(QStringLiteral("footerSummary"))) {
                m_options->setFooterSummaryVisible(
                    krv_xmlstring_toBool(attributes.value(QStringLiteral("footerSummary"))));
            }
            if (attributes.hasAttribute(QStringLiteral("groupSummary"))) {
                const int place = attributes.value(QStringLiteral("groupSummary")).toInt();
                if (place >= GridViewOptions::SummaryHidden && place <= GridViewOptions::SummaryOwnRowPlace)
                    m_options->setGroupSummaryPlace(GridViewOptions::GroupSummaryPlace(place));
            }
            double zoom = 0;
            if (realAttribute(attributes, QStringLiteral("zoom"), zoom) && zoom >= KrvGridMinZoomFactor
                && zoom <= KrvGridMaxZoomFactor)
                m_options->setZoomFactor(zoom);
            reader->skipCurrentElement();
        } else if (isAt(reader, summaryElement)) {
            if (!m_controller->summary() || !m_controller->summary()->loadFromXML(reader))
                return false;
        } else if (isAt(reader, rowsElement)) {
            if (!m_controller->loadFromXML(reader))
                return false;
        } else if (isAt(reader, filterElement)) {
            if (!filter() || !filter()->loadFromXML(reader))
                return false;
            restoreColumnFilters(this);
            if (filter()->isActive())
                showFilterPanel();
        } else if (isAt(reader, findPanelElement)) {
            const QXmlStreamAttributes attributes = reader->attributes();
            const QString text = attributes.value(QStringLiteral("text")).toString();
            const bool filtering = krv_xmlstring_toBool(attributes.value(QStringLiteral("filter")));
            const bool caseSensitive = krv_xmlstring_toBool(attributes.value(QStringLiteral("caseSensitivity")));
            // Without a panel the element is passed over and the load goes on. The text is set
            // last, when case sensitivity and filter mode are already in place.
            if (GridFindPanelPrimitive *findPanel = m_layout ? m_layout->findPanel() : nullptr) {
                findPanel->setSelectedCaseSensitivity(caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
                findPanel->setPanelVisible(true, false);
                if (filtering)
                    findPanel->setFilterActive(true);
                findPanel->setSelectedText(text);
            }
            reader->skipCurrentElement();
        } else {
            reader->skipCurrentElement();
        }
    }
    // False when the input broke off inside the element: the loop stops then too, but not on an
    // end tag.
    return reader->isEndElement() && !reader->hasError();
}

} // namespace Korvan
