/*
 * Loads and saves the table's settings as XML attributes, and answers questions about the geometry
 * of the Qt view that the table copies. Reading turns the ids of the model and the view into
 * pointers through the report definition, and the later queries start from those pointers. They
 * are QPointers, so they turn null when their object is destroyed. The view queries find out by
 * cast whether they deal with a QTableView or a QTreeView. With neither, a single size comes out
 * as 0, a test as false and a logical index as -1.
 */
#include "vedadotableitem.h"

#include "vedadodatasource.h"
#include "vedadodef.h"
#include "vedadogridsupport_p.h"
#include "vedadoutils.h"
#include "vedadoxmlattributes_p.h"

#include <QHeaderView>
#include <QTableView>
#include <QTreeView>

#include <algorithm>

using namespace VedadoXMLAttributes;

namespace {

/// A tree's rows are laid out in the view's pixels, which a widget bounds.
constexpr int largestRowHeight = QWIDGETSIZE_MAX;

} // namespace

VedadoTableItem::VedadoTableItem(VedadoDef *def, QGraphicsItem *parent) : VedadoItem(parent)
{
    // tableData() casts the item data without a check, so exactly this type has to be in place
    // before a setting is touched.
    setItemData(std::make_unique<VedadoTableItemData>(Table, QStringLiteral("table"), def));
}

bool VedadoTableItem::read(VedadoXMLReader *reader)
{
    VedadoItem::read(reader);
    VedadoTableItemData *data = tableData();
    const VedadoDef *def = reportDef();
    // Here and below, an attribute that is absent leaves its setting as it was, which for a new
    // item is the default in VedadoTableItemData.
    if (reader->isAttrib("datasource"))
        setDataSourceByID(reader->attribToString("datasource"));
    readLengthIfPresent(reader, "tableSpacing", data->tableSpacing);
    readLengthIfPresent(reader, "cellPadding", data->cellPadding);
    readLengthIfPresent(reader, "cellSpacing", data->cellSpacing);
    readLengthIfPresent(reader, "leftMargin", data->leftMargin);
    readLengthIfPresent(reader, "rightMargin", data->rightMargin);
    readLengthIfPresent(reader, "topMargin", data->topMargin);
    readLengthIfPresent(reader, "bottomMargin", data->bottomMargin);
    // An id that is not registered, or an item without a definition, gives a null pointer. The id
    // itself stays stored, so write() puts it out again.
    if (readIfPresent(reader, "model", data->modelID))
        data->model = def ? def->itemModels().value(data->modelID) : nullptr;
    if (readIfPresent(reader, "tableView", data->tableViewID))
        data->view = def ? def->itemViews().value(data->tableViewID) : nullptr;
    readIfPresent(reader, "elidedMode", data->elidedMode);
    readIfPresent(reader, "showBorder", data->showBorder);
    readIfPresent(reader, "showHeaderH", data->showHeaderH);
    readIfPresent(reader, "showHeaderV", data->showHeaderV);
    if (reader->isAttrib("hiddenRows"))
        setHiddenRows(reader->attribToString("hiddenRows"));
    if (reader->isAttrib("hiddenCols"))
        setHiddenColumns(reader->attribToString("hiddenCols"));
    // A height of -5 becomes 0, and one above QWIDGETSIZE_MAX is cut down to it.
    if (readIfPresent(reader, "defaultPixelRowHeight", data->defaultPixelRowHeight))
        data->defaultPixelRowHeight = std::clamp(data->defaultPixelRowHeight, 0, largestRowHeight);
    readIfPresent(reader, "forcedAspectRatio", data->forcedAspectRatio);
    if (reader->isAttrib("precision"))
        data->precision = short(reader->attribToInt("precision"));

    // Child elements are consumed and their text dropped, so that the reader ends up at the
    // table's own end tag.
    while (reader->readNextStartElement())
        reader->readElementText();
    return true;
}

bool VedadoTableItem::write(VedadoXMLWriter *writer)
{
    const VedadoTableItemData *data = tableData();
    writer->writeStartElement(tag());
    // The base class adds its attributes to the start tag just opened, as do the lines below.
    // Child elements or text may follow only after the last attribute.
    VedadoItem::write(writer);
    // The id comes from the live data source, so one that was not found or has been destroyed
    // leaves no attribute. The model and the view differ: their stored ids are written even when
    // they led to nothing.
    if (data->dataSource)
        writer->writeAttribute("datasource", data->dataSource->id());
    writer->writeAttribute("model", data->modelID);
    writer->writeAttribute("tableView", data->tableViewID);
    writer->writeReal("tableSpacing", data->tableSpacing);
    writer->writeReal("cellSpacing", data->cellSpacing);
    writer->writeBool("elidedMode", data->elidedMode);
    writer->writeBool("showBorder", data->showBorder);
    writer->writeBool("showHeaderH", data->showHeaderH);
    writer->writeBool("showHeaderV", data->showHeaderV);
    writeIfSet(writer, "hiddenRows", hiddenRowsList());
    writeIfSet(writer, "hiddenCols", hiddenColumnsList());
    // At the default of 25 the attribute is left out, and a new item that reads the result has 25
    // anyway.
    if (data->defaultPixelRowHeight != VedadoTableItemData::DefaultRowHeight)
        writer->writeInt("defaultPixelRowHeight", data->defaultPixelRowHeight);
    writeIfSet(writer, "forcedAspectRatio", data->forcedAspectRatio);
    // All negative precisions mean the same, so none is written: -3 comes back as the default of
    // -1.
    if (data->precision >= 0)
        writer->writeInt("precision", data->precision);
    writer->writeEndElement();
    return true;
}

void VedadoTableItem::setDefaultForEditor()
{
    resize(VedadoGridSupport::defaultSize());
}

/// The table's height is known only once it is painted.
void VedadoTableItem::adjustSize(VedadoOutput *) {}

QAbstractItemModel *VedadoTableItem::model() const
{
    return tableData()->model;
}

QAbstractItemView *VedadoTableItem::view() const
{
    return tableData()->view;
}

QString VedadoTableItem::hiddenRowsList() const
{
    return VedadoUtils::intListToString(tableData()->hiddenRows);
}

void VedadoTableItem::setHiddenRows(const QString &rows)
{
    // Emptied first, so that the new text replaces the old rows and does not add to them.
    tableData()->hiddenRows.clear();
    VedadoUtils::stringToIntList(rows, tableData()->hiddenRows);
}

QString VedadoTableItem::hiddenColumnsList() const
{
    return VedadoUtils::intListToString(tableData()->hiddenColumns);
}

void VedadoTableItem::setHiddenColumns(const QString &columns)
{
    tableData()->hiddenColumns.clear();
    VedadoUtils::stringToIntList(columns, tableData()->hiddenColumns);
}

VedadoDataSource *VedadoTableItem::dataSource() const
{
    return tableData()->dataSource;
}

void VedadoTableItem::setDataSource(VedadoDataSource *source)
{
    tableData()->dataSource = source;
}

// Without a report definition the current source is replaced by null, not kept.
void VedadoTableItem::setDataSourceByID(const QString &id)
{
    setDataSource(reportDef() ? reportDef()->dataSource(id) : nullptr);
}

bool VedadoTableItem::isTableView() const
{
    return qobject_cast<QTableView *>(view());
}

bool VedadoTableItem::isTreeView() const
{
    return qobject_cast<QTreeView *>(view());
}

// Finds the header that knows the columns' widths, order and hidden state: the horizontal one of a
// table, or the single one of a tree. It is null for no view or for another kind, such as a
// QListView, so callers must test it.
QHeaderView *VedadoTableItem::columnHeader() const
{
    if (const auto *table = qobject_cast<QTableView *>(view()))
        return table->horizontalHeader();
    const auto *tree = qobject_cast<QTreeView *>(view());
    return tree ? tree->header() : nullptr;
}

// The column is a logical index, which stays with the model's column when sections are moved. Qt
// gives a hidden section the size 0.
int VedadoTableItem::viewColumnWidth(int column) const
{
    const QHeaderView *header = columnHeader();
    return header ? header->sectionSize(column) : 0;
}

bool VedadoTableItem::viewIsColumnHidden(int column) const
{
    const QHeaderView *header = columnHeader();
    return header && header->isSectionHidden(column);
}

// A table has one flat list of rows, so the parent matters only for a tree, where the same row
// number occurs under several parents.
bool VedadoTableItem::viewIsRowHidden(int row, const QModelIndex &parent) const
{
    if (const auto *table = qobject_cast<QTableView *>(view()))
        return table->isRowHidden(row);
    const auto *tree = qobject_cast<QTreeView *>(view());
    return tree && tree->isRowHidden(row, parent);
}

// A table knows a height for each row. In a tree all rows share the stored setting, whatever the
// index.
int VedadoTableItem::viewRowHeight(const QModelIndex &index) const
{
    if (const auto *table = qobject_cast<QTableView *>(view()))
        return table->rowHeight(index.row());
    return isTreeView() ? tableData()->defaultPixelRowHeight : 0;
}

int VedadoTableItem::viewHorizontalHeaderHeight() const
{
    const QHeaderView *header = columnHeader();
    return header ? header->height() : 0;
}

int VedadoTableItem::viewVerticalHeaderWidth() const
{
    const auto *table = qobject_cast<QTableView *>(view());
    return table ? table->verticalHeader()->width() : 0;
}

// Qt counts a widget as visible only when its parents are shown too, so this is false while the
// view itself is not shown. The item's own switch is isVerticalHeaderVisible().
bool VedadoTableItem::viewVerticalHeaderIsVisible() const
{
    const auto *table = qobject_cast<QTableView *>(view());
    return table && table->verticalHeader()->isVisible();
}

// Maps a place on the screen to the model's column. If column 2 has been moved to the front,
// visual index 0 gives 2. An index outside the header gives -1, as does a missing header.
int VedadoTableItem::logicalColumnIndex(int visualIndex) const
{
    const QHeaderView *header = columnHeader();
    return header ? header->logicalIndex(visualIndex) : -1;
}

// Counts the top level only. A tree's children have to be asked for under their own parents.
int VedadoTableItem::rowCount() const
{
    return model() ? model()->rowCount() : 0;
}

int VedadoTableItem::columnCount() const
{
    return model() ? model()->columnCount() : 0;
}

int VedadoTableItem::calculateSourceTableWidth() const
{
    // The item's setting decides whether the row header counts, not the view's. A tree has no such
    // header and adds 0.
    int width = isVerticalHeaderVisible() ? viewVerticalHeaderWidth() : 0;
    for (int column = 0, count = columnCount(); column < count; ++column) {
        if (!viewIsColumnHidden(column))
            width += viewColumnWidth(column);
    }
    // With a row header of 30 and columns of 100, 80 and 50, the second hidden in the view, the
    // sum is 180. Without a model or a view it would be 0, and the minimum of 1 lets a caller
    // divide by it.
    return std::max(width, 1);
}
