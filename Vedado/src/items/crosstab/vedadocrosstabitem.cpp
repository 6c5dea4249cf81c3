/*
 * Holds the settings of a cross table, moves them to and from XML, and builds the pivot table from
 * a data source. The attribute tables pair XML names with settings, and read() and write() both
 * loop over them, which keeps the two in step. createPivotTable() collects the records into a
 * model and wraps that in a data source of its own; both live in the item data until
 * deletePivotTable() or the next creation replaces them.
 */
#include "vedadocrosstabitem.h"

#include "vedadodef.h"
#include "vedadogridsupport_p.h"
#include "vedadoxmlattributes_p.h"

#include <set>

using namespace VedadoXMLAttributes;

namespace {

using Settings = VedadoCrossTabItemData;

// Pairs an XML name with a pointer to member, so one loop can reach a different field on each turn
// through settings->*member.
template <typename T>
struct Attribute
{
    const char *name;
    T Settings::*member;
};

constexpr Attribute<double> lengthAttributes[] = {
    {"tableSpacing", &Settings::tableSpacing}, {"cellPadding", &Settings::cellPadding},
    {"cellSpacing", &Settings::cellSpacing},   {"leftMargin", &Settings::leftMargin},
    {"rightMargin", &Settings::rightMargin},   {"topMargin", &Settings::topMargin},
    {"bottomMargin", &Settings::bottomMargin}, {"colWidth", &Settings::colWidth},
    {"rowHeight", &Settings::rowHeight},
};

constexpr Attribute<bool> flagAttributes[] = {
    {"showColHeader", &Settings::showColHeader},
    {"showRowHeader", &Settings::showRowHeader},
    {"showBottomSummary", &Settings::showBottomSummary},
    {"showSideSummary", &Settings::showSideSummary},
    {"breakTable", &Settings::breakTable},
};

constexpr Attribute<QString> pivotAttributes[] = {
    {"ptRow", &Settings::ptRow},
    {"ptColumn", &Settings::ptColumn},
    {"ptValue", &Settings::ptValue},
};

// The position is the index into m_regionSizes, so a changed order would store sizes under other
// names. A missing name would leave a null pointer at the end.
constexpr const char *regionAttributes[VedadoCrossTabItem::RegionCount] = {
    "headerColumnWidth", "dataColumnWidth", "totalColumnWidth", "headerRowHeight", "dataRowHeight", "totalRowHeight"};

void readLengths(VedadoXMLReader *reader, Settings *settings)
{
    for (const Attribute<double> &attribute : lengthAttributes)
        readLengthIfPresent(reader, QLatin1String(attribute.name), settings->*attribute.member);
}

// T picks the readIfPresent() overload and Count comes from the table, so flags and strings share
// this loop.
template <typename T, size_t Count>
void readAttributes(VedadoXMLReader *reader, const Attribute<T> (&attributes)[Count], Settings *settings)
{
    for (const Attribute<T> &attribute : attributes)
        readIfPresent(reader, QLatin1String(attribute.name), settings->*attribute.member);
}

// The validity check after first() keeps visit from running on an empty source. Visitors read the
// current record from the source themselves.
template <typename Visit>
void forEachRecord(VedadoDataSource *source, Visit visit)
{
    source->first();
    for (bool hasRecord = source->isValid(); hasRecord; hasRecord = source->next())
        visit();
}

void fillUnsorted(VedadoPivotTableModel &model, VedadoDataSource *source, const Settings &settings)
{
    forEachRecord(source, [&] {
        model.addData(source->value(settings.ptRow), source->value(settings.ptColumn),
                      source->value(settings.ptValue).toDouble());
    });
}

/// The source is read once, since not every kind can go back.
void fillSorted(VedadoPivotTableModel &model, VedadoDataSource *source, const Settings &settings)
{
    // The keys are references into the two sets, so each distinct key is stored once. This works
    // because inserting into a std::set never moves its elements; a vector of keys would leave the
    // references dangling.
    struct Record
    {
        const QString &rowKey;
        const QString &columnKey;
        double value;
    };
    std::set<QString> rowKeys;
    std::set<QString> columnKeys;
    std::vector<Record> records;
    forEachRecord(source, [&] {
        // insert() returns the position of the equal key if there is one already. For the row keys
        // B, A, B the set holds A and B, and the third record refers to the same B as the first.
        records.push_back({*rowKeys.insert(source->value(settings.ptRow).toString()).first,
                           *columnKeys.insert(source->value(settings.ptColumn).toString()).first,
                           source->value(settings.ptValue).toDouble()});
    });

    // All keys are announced in ascending order before any value is added. They compare as text,
    // so "10" comes before "9".
    for (const QString &key : rowKeys)
        model.setHeaderData(0, Qt::Vertical, key);
    for (const QString &key : columnKeys)
        model.setHeaderData(0, Qt::Horizontal, key);
    for (const Record &record : records)
        model.addData(record.rowKey, record.columnKey, record.value);
}

} // namespace

VedadoCrossTabItem::VedadoCrossTabItem(VedadoDef *def, QGraphicsItem *parent) : VedadoItem(parent)
{
    setItemData(std::make_unique<VedadoCrossTabItemData>(CrossTab, QStringLiteral("crosstab"), def));
    // Each cell's type equals its index, the number by which readCell() finds it.
    for (int type = 0; type < VedadoCrossTabItemCell::CellTypeCount; ++type)
        cell(type).cellType = VedadoCrossTabItemCell::CellType(type);
    // Negative means that no size is set; writeRegionSizes() leaves such entries out.
    m_regionSizes.fill(-1);
}

void VedadoCrossTabItem::setDefaultForEditor()
{
    resize(VedadoGridSupport::defaultSize());
}

/// The table's height is known only once it is painted.
void VedadoCrossTabItem::adjustSize(VedadoOutput *) {}

void VedadoCrossTabItem::setDataSourceByID(const QString &id)
{
    setDataSource(reportDef() ? reportDef()->dataSource(id) : nullptr);
}

int VedadoCrossTabItem::dataSourceRowCount() const
{
    // Returns -1 without an open source, which tells that case from an open source with 0 rows.
    return dataSource() && dataSource()->isOpened() ? dataSource()->rowCount() : -1;
}

int VedadoCrossTabItem::dataSourceColumnCount() const
{
    return dataSource() && dataSource()->isOpened() ? dataSource()->columnCount() : -1;
}

QString VedadoCrossTabItem::hiddenDataSourceColumns() const
{
    return m_hiddenColumns.join(QLatin1Char(','));
}

void VedadoCrossTabItem::setHiddenDataSourceColumns(const QString &names)
{
    // Empty parts are dropped but spaces are kept: "a,,b" gives a and b, while "a, b" gives a
    // second name that starts with a space.
    m_hiddenColumns = names.split(QLatin1Char(','), Qt::SkipEmptyParts);
}

bool VedadoCrossTabItem::isHiddenDataColumn(int column) const
{
    const QString name = dataSource() ? dataSource()->columnName(column) : QString();
    // The column that supplies the titles counts as hidden as well. The test for an empty name
    // keeps an unnamed column from matching an unset columnTitleSource.
    return !name.isEmpty() && (m_hiddenColumns.contains(name) || name == crossTabData()->columnTitleSource);
}

bool VedadoCrossTabItem::createPivotTable(VedadoDataSource *source)
{
    VedadoCrossTabItemData *data = crossTabData();
    if (!data->isPivot || data->ptRow.isEmpty() || data->ptColumn.isEmpty() || data->ptValue.isEmpty())
        return false;

    // On a repeated call this destroys the old data source before the next line destroys the model
    // it points to.
    data->pivotDataSource = std::make_unique<VedadoItemModelDataSource>();
    data->pivotModel = std::make_unique<VedadoPivotTableModel>();
    data->pivotModel->setAggregation(data->ptAgg);
    if (data->ptSort)
        fillSorted(*data->pivotModel, source, *data);
    else
        fillUnsorted(*data->pivotModel, source, *data);
    // The data source gets a plain pointer while pivotModel keeps ownership. By now the model is
    // filled, so the source opens on complete data.
    data->pivotDataSource->setItemModel(data->pivotModel.get());
    data->pivotDataSource->open();
    return true;
}

bool VedadoCrossTabItem::deletePivotTable()
{
    VedadoCrossTabItemData *data = crossTabData();
    if (!data->isPivot)
        return false;
    // The data source goes first because it refers to the model.
    data->pivotDataSource.reset();
    data->pivotModel.reset();
    return true;
}

// Attributes are read before the loop over the children, since moving to a child element leaves
// the start tag behind. Settings whose attribute is absent mostly keep their present value.
bool VedadoCrossTabItem::read(VedadoXMLReader *reader)
{
    VedadoItem::read(reader);
    VedadoCrossTabItemData *data = crossTabData();
    if (reader->isAttrib("datasource"))
        setDataSourceByID(reader->attribToString("datasource"));
    readLengths(reader, data);
    // A width or height of zero, whether read or left over, is replaced by the default.
    if (data->colWidth == 0)
        data->colWidth = Settings::DefaultColumnWidth;
    if (data->rowHeight == 0)
        data->rowHeight = Settings::DefaultRowHeight;
    readAttributes(reader, flagAttributes, data);
    readIfPresent(reader, "columnTitleSource", data->columnTitleSource);
    if (reader->isAttrib("hiddenColumns"))
        setHiddenDataSourceColumns(reader->attribToString("hiddenColumns"));
    readIfPresent(reader, "isPivot", data->isPivot);
    readIfPresent(reader, "ptSort", data->ptSort);
    if (reader->isAttrib("ptAgg"))
        data->ptAgg = short(reader->attribToInt("ptAgg"));
    readAttributes(reader, pivotAttributes, data);
    readRegionSizes(reader);

    // Each turn has to consume its whole element, or the loop would go on inside it; unknown
    // elements are therefore skipped explicitly.
    while (reader->readNextStartElement()) {
        if (reader->name() == QLatin1String("cell"))
            readCell(reader);
        else
            reader->readUnknownElement();
    }
    return true;
}

void VedadoCrossTabItem::readCell(VedadoXMLReader *reader)
{
    const int type = reader->attribToInt("ct");
    // The number comes from the file and serves as an index, so an element with a type out of
    // range is skipped and no cell changes.
    if (type < 0 || type >= VedadoCrossTabItemCell::CellTypeCount) {
        reader->readUnknownElement();
        return;
    }
    cell(type).cellType = VedadoCrossTabItemCell::CellType(type);
    cell(type).read(reader);
}

void VedadoCrossTabItem::readRegionSizes(VedadoXMLReader *reader)
{
    for (size_t region = 0; region < RegionCount; ++region)
        readLengthIfPresent(reader, QLatin1String(regionAttributes[region]), m_regionSizes[region]);
}

// All attributes have to be written before the cells, because the first child element closes the
// start tag.
bool VedadoCrossTabItem::write(VedadoXMLWriter *writer)
{
    const VedadoCrossTabItemData *data = crossTabData();
    writer->writeStartElement(tag());
    VedadoItem::write(writer);
    if (dataSource())
        writer->writeAttribute("datasource", dataSource()->id());
    for (const auto &attribute : lengthAttributes)
        writer->writeReal(QLatin1String(attribute.name), data->*attribute.member);
    for (const auto &attribute : flagAttributes)
        writer->writeBool(QLatin1String(attribute.name), data->*attribute.member);
    writeIfSet(writer, "columnTitleSource", data->columnTitleSource);
    writeIfSet(writer, "hiddenColumns", hiddenDataSourceColumns());
    writer->writeBool("isPivot", data->isPivot);
    writer->writeInt("ptAgg", data->ptAgg);
    // Written when set; an absent attribute leaves ptSort unchanged on reading.
    if (data->ptSort)
        writer->writeBool("ptSort", true);
    for (const auto &attribute : pivotAttributes)
        writeIfSet(writer, QLatin1String(attribute.name), data->*attribute.member);
    writeRegionSizes(writer);
    for (const VedadoCrossTabItemCell &style : m_cells)
        style.write(writer);
    writer->writeEndElement();
    return true;
}

void VedadoCrossTabItem::writeRegionSizes(VedadoXMLWriter *writer) const
{
    for (size_t region = 0; region < RegionCount; ++region) {
        // Sizes of -1 and 0 are omitted. With -1 in the first place and 30 in the second,
        // headerColumnWidth is left out and dataColumnWidth is written, so a new item that reads
        // this keeps -1 for the first.
        if (m_regionSizes[region] > 0)
            writer->writeReal(QLatin1String(regionAttributes[region]), m_regionSizes[region]);
    }
}
