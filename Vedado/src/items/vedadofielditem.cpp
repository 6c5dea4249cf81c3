/*
 * Implements a field whose printed text comes from an evaluator instead of being fixed. Evaluation
 * fills the field's record, the emptiness test then judges the resulting display value, and the
 * XML methods load and save the formatting settings. The item also takes itself off its report
 * definition's list of fields when it moves to another definition or is destroyed.
 */
#include "vedadofielditem.h"

#include "nametable_p.h"
#include "vedadodef.h"
#include "vedadoevaluator.h"
#include "vedadoxmlattributes_p.h"

using namespace VedadoXMLAttributes;

namespace {

constexpr QRgb defaultBackColor = qRgb(210, 210, 255);

// Both "ds" and "sql" are read as DataSource, so the record does not keep which of them the file
// used.
constexpr NameTable<VedadoItem::SourceType> fieldTypes = {
    {VedadoItem::DataSource, "ds"}, {VedadoItem::DataSource, "sql"},     {VedadoItem::Parameter, "par"},
    {VedadoItem::Variable, "var"},  {VedadoItem::SystemVariable, "sys"}, {VedadoItem::Expression, "exp"},
    {VedadoItem::Template, "tpl"}};

} // namespace

VedadoFieldItem::VedadoFieldItem(VedadoDef *def, QGraphicsItem *parent) : VedadoLabelItem(Field, def, parent)
{
    // Replaces the label's record with the larger one that fieldData() casts to. The setters below
    // must follow, or their values would be lost with the old record.
    setItemData(std::make_unique<VedadoFieldData>(Field, QStringLiteral("field"), def));
    setDataType(VedadoData::Text);
    setSourceType(DataSource);
    setBackColor(defaultBackColor);
}

// Without this the definition's list would keep a pointer to a destroyed item.
VedadoFieldItem::~VedadoFieldItem()
{
    if (VedadoDef *def = reportDef())
        def->m_fieldItems.removeAll(this);
}

void VedadoFieldItem::setReportDef(VedadoDef *def)
{
    // Must run before the base class call, while reportDef() still gives the old definition.
    // Setting the same definition again leaves the list alone.
    if (VedadoDef *previous = reportDef(); previous && previous != def)
        previous->m_fieldItems.removeAll(this);
    VedadoLabelItem::setReportDef(def);
}

// The record holds a QPointer, so this becomes null once the source is destroyed.
VedadoDataSource *VedadoFieldItem::dataSource() const
{
    return fieldData()->dataSource;
}

void VedadoFieldItem::setDataSource(VedadoDataSource *source)
{
    fieldData()->dataSource = source;
}

QList<int> VedadoFieldItem::availableSourceTypes() const
{
    return {DataSource, Parameter, Variable, SystemVariable, Expression, Template};
}

void VedadoFieldItem::updateValue(VedadoOutput *output, VedadoEvaluator *evaluator)
{
    // Evaluated first, so that the base class works with the value of the current record.
    evaluator->evaluateField(this);
    VedadoLabelItem::updateValue(output, evaluator);
}

bool VedadoFieldItem::isEmpty() const
{
    const VedadoFieldData *record = fieldData();
    const bool hasNoText = dataType() == VedadoData::Image || dataType() == VedadoData::Custom;
    // Images and custom values have no text to test and count as empty when their value is
    // invalid. Booleans are not empty by this test, even with an empty display value.
    if (hasNoText ? !value().isValid() : dataType() != VedadoData::Boolean && record->displayValue.isEmpty())
        return true;
    if (!record->hideRepeated)
        return false;

    const bool repeated = record->displayValue == record->lastValue;
    // Changes state in a const method: the values A, A, B give false, true, false. An empty value
    // returns earlier and is not remembered, so in A, empty, A the last A still counts as
    // repeated.
    record->lastValue = record->displayValue;
    return repeated;
}

void VedadoFieldItem::adjustSize() {}

void VedadoFieldItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    paintInDesigner(painter, Qt::red,
                    description().isEmpty() ? text() : QStringLiteral("%1 (%2)").arg(description(), text()));
}

void VedadoFieldItem::readProps(VedadoXMLReader *reader)
{
    VedadoFieldData *record = fieldData();
    record->setDataType(reader->attribToString("type"));
    // An unknown name falls back to DataSource; without the attribute the current source type
    // stays.
    if (reader->isAttrib("ftype"))
        setSourceType(fieldTypes.value(reader->attrib("ftype"), DataSource));
    readIfPresent(reader, "formatting", record->numFormat);
    readIfPresent(reader, "numwidth", record->fieldWidth);
    if (reader->isAttrib("format"))
        record->format = reader->attrib("format").at(0).toLatin1();
    readIfPresent(reader, "precision", record->precision);
    readIfPresent(reader, "dateFormat", record->dateFormat);
    readIfPresent(reader, "localized", record->localized);
    readIfPresent(reader, "blankifzero", record->blankIfZero);
    readIfPresent(reader, "arg", record->arg);
    readIfPresent(reader, "numChars", record->numCharacters);
    readIfPresent(reader, "usedsapproles", record->useAppearanceRoles);
}

void VedadoFieldItem::writeProps(VedadoXMLWriter *writer)
{
    const VedadoFieldData *record = fieldData();
    writer->writeAttribute("type", record->typeName());
    writeIfSet(writer, "ftype", fieldTypes.name(sourceType()));

    // Writes only the settings that belong to the data type. A date format left on a numeric
    // field, or a precision on a field without number formatting, is not saved.
    switch (dataType()) {
    case VedadoData::Numeric:
        if (record->numFormat) {
            writeIfSet(writer, "formatting", true);
            writer->writeInt("numwidth", record->fieldWidth);
            // XML cannot hold a NUL.
            writer->writeAttribute("format", record->format ? QString(QLatin1Char(record->format)) : QString());
            writer->writeInt("precision", record->precision);
            writer->writeAttribute("localized", QLatin1String(record->localized ? "true" : "false"));
        }
        writeIfSet(writer, "blankifzero", record->blankIfZero);
        break;
    case VedadoData::Date:
    case VedadoData::DateTime:
    case VedadoData::Time:
        writer->writeAttribute("dateFormat", record->dateFormat);
        break;
    default:
        break;
    }

    writeIfSet(writer, "arg", record->arg);
    if (record->numCharacters > 0)
        writer->writeInt("numChars", record->numCharacters);
    writeIfSet(writer, "usedsapproles", record->useAppearanceRoles);
}
