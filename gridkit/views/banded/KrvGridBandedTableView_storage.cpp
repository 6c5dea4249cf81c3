/*
 * Writes and reads the banded part of a stored layout. A Bands element goes ahead of the base
 * view's data, and a BandedData element follows the base data of each column. Reading walks the
 * stream in the order of writing, so each save method and its load method have to change together.
 * Loading creates no bands: it moves and sizes those the view already has, found by their index in
 * the band list.
 */
#include "KrvGridBandedTableView.h"

#include "KrvGridBandedTableColumn.h"
#include "KrvGridColumnHeaderLayout.h"
#include "KrvGridTableBand.h"
#include "KrvGridTableViewPrimitive.h"

#include <QMultiMap>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>

// The bands in the view's layout storage, and each column's band, line and row span.

namespace Korvan {

namespace {

// The names are written with their prefix, but the load methods compare QXmlStreamReader::name(),
// which is the local name alone: Bands, Band and BandedData.
const QString bandsElement = QStringLiteral("Korvan:Bands");
const QString bandElement = QStringLiteral("Korvan:Band");
const QString bandedDataElement = QStringLiteral("Korvan:BandedData");

/// An integer attribute that is present and converts.
bool intAttribute(const QXmlStreamAttributes &attributes, const QString &name, int &value)
{
    // On a failed conversion value is overwritten with 0, so callers may use it only when the
    // result is true.
    if (!attributes.hasAttribute(name))
        return false;
    bool ok = false;
    value = attributes.value(name).toInt(&ok);
    return ok;
}

} // namespace

bool GridBandedTableView::saveLayoutToXML(QXmlStreamWriter *writer, Grid::SaveOptionFlags flags)
{
    // Bands of equal visual index come out in reverse creation order, as the multi-map keeps them.
    QMultiMap<int, GridTableBand *> ordered;
    for (GridTableBand *band : qAsConst(m_bands))
        ordered.insert(band->visualIndex(), band);
    GridColumnHeaderLayout *header = layout()->headerLayout();
    writer->writeStartElement(bandsElement);
    for (GridTableBand *band : qAsConst(ordered)) {
        writer->writeStartElement(bandElement);
        // The id is the band's own place in the band list, bid that of its parent band, or -1 at
        // the top level.
        writer->writeAttribute(QStringLiteral("id"), QString::number(getBandIndex(band)));
        writer->writeAttribute(QStringLiteral("bid"), QString::number(band->bandIndex()));
        const GridColumnHeaderItem *item = header->getItem(band);
        // Six significant digits are kept, so 123.4567 is stored as 123.457. A band without a
        // header item stores 0.
        writer->writeAttribute(QStringLiteral("width"), QString::number(item ? item->widthF() : 0.0, 'g', 6));
        writer->writeAttribute(QStringLiteral("visual"), QString::number(band->visualIndex()));
        if (!saveColumnBaseLayout(band, writer))
            return false;
        writer->writeEndElement();
    }
    writer->writeEndElement();
    return GridTableView::saveLayoutToXML(writer, flags);
}

bool GridBandedTableView::saveTableColumnLayout(const GridColumn *column, QXmlStreamWriter *writer)
{
    if (!GridTableView::saveTableColumnLayout(column, writer))
        return false;
    const auto *banded = qobject_cast<const GridBandedTableColumn *>(column);
    const QString number = QStringLiteral("%1");
    writer->writeEmptyElement(bandedDataElement);
    // A column that is not a banded one is stored as lying in no band.
    writer->writeAttribute(QStringLiteral("bid"), number.arg(banded ? banded->bandIndex() : -1));
    writer->writeAttribute(QStringLiteral("rindex"), number.arg(getColumnRowIndex(column)));
    writer->writeAttribute(QStringLiteral("rspan"), number.arg(column->rowSpan()));
    return true;
}

bool GridBandedTableView::loadLayoutFromXML(QXmlStreamReader *reader)
{
    // The reader must already stand on the start of Bands.
    if (reader->name() != QLatin1String("Bands"))
        return false;
    GridColumnHeaderLayout *header = layout()->headerLayout();
    while (reader->readNextStartElement()) {
        if (reader->name() != QLatin1String("Band"))
            return false;
        const QXmlStreamAttributes attributes = reader->attributes();
        int id = -1;
        // The id is required and must name a band of this view. The attributes after it are
        // optional: one that is missing or does not convert leaves the band's value alone.
        if (!intAttribute(attributes, QStringLiteral("id"), id) || !getBand(id))
            return false;
        GridTableBand *band = getBand(id);
        int value = 0;
        if (intAttribute(attributes, QStringLiteral("bid"), value))
            band->setBandIndex(value);
        bool ok = false;
        const double width = attributes.value(QStringLiteral("width")).toDouble(&ok);
        GridColumnHeaderItem *item = header->getItem(band);
        // The text "inf" or "nan" converts without an error, hence the test for a finite number on
        // top of ok.
        if (ok && item && std::isfinite(width) && width >= 0)
            item->setWidthF(width);
        if (intAttribute(attributes, QStringLiteral("visual"), value))
            band->setVisualIndex(value);
        if (!loadColumnBaseLayout(band, reader))
            return false;
        reader->skipCurrentElement();
    }
    // The loop ends on the closing tag of Bands but also on a read error, so both are told apart
    // here. The last call steps on to the next start element, where the base view begins to read.
    if (!reader->isEndElement() || reader->name() != QLatin1String("Bands") || reader->hasError()
        || !reader->readNextStartElement())
        return false;
    return GridTableView::loadLayoutFromXML(reader);
}

bool GridBandedTableView::loadTableColumnLayout(GridColumn *column, QXmlStreamReader *reader)
{
    if (!GridTableView::loadTableColumnLayout(column, reader))
        return false;
    // A layout without the banded data of its columns was not saved by a banded view.
    if (!reader->readNextStartElement() || reader->name() != QLatin1String("BandedData"))
        return false;
    const QXmlStreamAttributes attributes = reader->attributes();
    auto *banded = qobject_cast<GridBandedTableColumn *>(column);
    int value = 0;
    if (banded && intAttribute(attributes, QStringLiteral("bid"), value) && value != banded->bandIndex()) {
        // A column that changes band comes last in its new one; its place there is the one just read.
        const int visual = column->visualIndex();
        banded->setBandIndex(value);
        if (column->visualIndex() != visual)
            column->setVisualIndex(visual);
    }
    // A band has a line for each of its columns at the most, and the header walks its lines one by one.
    const int lines = getColumnCount();
    if (banded && intAttribute(attributes, QStringLiteral("rindex"), value) && value >= 0 && value < lines
        && value != banded->rowIndex())
        banded->setRowIndex(value);
    if (intAttribute(attributes, QStringLiteral("rspan"), value) && value >= 1 && value <= lines
        && value != column->rowSpan())
        column->setRowSpan(value);
    reader->skipCurrentElement();
    return true;
}

} // namespace Korvan
