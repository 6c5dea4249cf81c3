/*
 * Reads and writes a label as XML: style and flags as attributes, then the content as plain
 * characters or as child elements. read() expects children when the attributes announce
 * parameters, texts by language or code, and write() sets those same attributes, so the two must
 * change together. The text of an item with parameters travels as the "value" child, which goes
 * into the parameters first and is copied into the texts by readValue().
 */
#include "vedadolabelitem.h"

#include "vedadopageoption.h"
#include "vedadoxmlattributes_p.h"

using namespace VedadoXMLAttributes;

namespace {

/// The element that holds the text of an item with parameters, and the parameter that it is read into.
constexpr char valueName[] = "value";

// Child elements inside the text are skipped; Qt's default behaviour would raise a reading error.
QString elementText(VedadoXMLReader *reader)
{
    return reader->readElementText(QXmlStreamReader::SkipChildElements);
}

} // namespace

bool VedadoLabelItem::read(VedadoXMLReader *reader)
{
    VedadoItem::read(reader);
    readStyle(reader);
    readIfPresent(reader, "hideRepeated", labelData()->hideRepeated);
    readIfPresent(reader, "tr", labelData()->multiLanguage);
    if (reader->isAttrib("fillchar"))
        setFillChar(reader->attrib("fillchar").at(0));
    readProps(reader);

    // Emptied first, because the test before readValue() takes a filled table to mean that texts
    // were read by language.
    translations().clear();
    const bool hasParameters = reader->attribToBool("hasParameters");
    if (hasParameters || isMultiLanguage() || reader->attribToBool("cf"))
        readSubElements(reader);
    else
        setText(elementText(reader));
    // Beside texts by language, the value only repeats one of them.
    if (hasParameters && translations().isEmpty())
        readValue(reader);

    saveTextStyle();
    return true;
}

void VedadoLabelItem::readStyle(VedadoXMLReader *reader)
{
    VedadoLabelData *record = labelData();
    VedadoTextStyle &style = record->textStyle;
    reader->readFont(style.font);
    style.alignment = reader->readAlignment();
    readIfPresent(reader, "rotation", record->rotation);
    readIfPresent(reader, "wordbreak", record->wordWrap);
    readIfPresent(reader, "wrapanywhere", record->wrapAnywhere);
    reader->readColor("forecolor", style.foreColor);
    reader->readColor("backcolor", style.backColor);
    // A mode other than "tr" means filled, such as the "fb" that writeStyle() writes; a missing
    // one leaves the mode alone.
    if (QString mode; readIfPresent(reader, "bgMode", mode))
        style.backgroundMode = mode == "tr" ? VedadoTextStyle::Transparent : VedadoTextStyle::Filled;
    readIfPresent(reader, "bgDesign", style.designerBackground);
}

void VedadoLabelItem::readProps(VedadoXMLReader *) {}

void VedadoLabelItem::readSubElements(VedadoXMLReader *reader)
{
    // Each branch has to consume its element to the end, or the loop would step into that
    // element's children instead of its next sibling.
    while (reader->readNextStartElement()) {
        const QString name = reader->name().toString();
        if (name == "tr") {
            // A text without a language attribute gets the no-language key, for which
            // writeSubElements() in turn leaves the attribute out.
            QString language = VedadoPageOption::noLanguage();
            readIfPresent(reader, "lang", language);
            setText(elementText(reader), language);
        } else if (name == "cf") {
            setCode(elementText(reader));
        } else if (name == "par" || name == "parameter") {
            reader->readParameter(parametersRef());
        } else if (name == valueName) {
            parametersRef().insert(valueName, elementText(reader));
        } else {
            reader->readUnknownElement();
        }
    }
}

void VedadoLabelItem::readValue(VedadoXMLReader *)
{
    if (parametersRef().contains(valueName))
        setText(parameter(valueName).toString(), VedadoPageOption::noLanguage());
}

bool VedadoLabelItem::write(VedadoXMLWriter *writer)
{
    writer->writeStartElement(tag());
    VedadoItem::write(writer);
    writeStyle(writer);
    writeIfSet(writer, "hideRepeated", hideRepeated());
    // A space is the default filler, so a blank one is not written.
    if (!fillChar().isNull() && !fillChar().isSpace())
        writer->writeAttribute("fillchar", fillChar());
    // Decided anew from the table at each write. The no-language key alone gives the plain form;
    // that key plus "de" gives the form by language, even when "de" is an empty entry made by
    // text(). An empty table counts as multi-language too.
    setMultiLanguage(translations().size() != 1 || !translations().contains(VedadoPageOption::noLanguage()));
    if (isMultiLanguage())
        writer->writeBool("tr", true);
    if (hasCode())
        writer->writeBool("cf", true);
    writeProps(writer);

    if (hasParameter()) {
        writeIfSet(writer, "hasParameters", true);
        // The text gets its own child from writeValue(), so a value kept from reading is taken out
        // of this copy; otherwise it would be written twice.
        QHash<QString, QVariant> named = parameters();
        named.remove(valueName);
        writer->writeParameters(named);
        writeValue(writer);
    }
    // With parameters, one text and no code, writeValue() has already written the content, so no
    // characters follow.
    if (isMultiLanguage() || hasCode())
        writeSubElements(writer);
    else if (!hasParameter())
        writer->writeCharacters(plainContent());
    writer->writeEndElement();
    return true;
}

void VedadoLabelItem::writeStyle(VedadoXMLWriter *writer) const
{
    const VedadoTextStyle &style = textStyle();
    writer->writeFont(style.font);
    writer->writeAlignment(style.alignment);
    writeIfSet(writer, "rotation", textRotation());
    writeIfSet(writer, "wordbreak", wordWrap());
    writeIfSet(writer, "wrapanywhere", wrapAnywhere());
    if (style.foreColor != Qt::black)
        writer->writeAttribute("forecolor", style.foreColor.name());
    // Transparent is expressed by leaving bgMode out. The back colour is written when either the
    // print or the designer fills with it.
    const bool filled = style.backgroundMode == VedadoTextStyle::Filled;
    if (filled)
        writer->writeAttribute("bgMode", "fb");
    if (filled || style.designerBackground)
        writer->writeAttribute("backcolor", style.backColor.name());
    writeIfSet(writer, "bgDesign", style.designerBackground);
}

void VedadoLabelItem::writeProps(VedadoXMLWriter *) {}

void VedadoLabelItem::writeSubElements(VedadoXMLWriter *writer)
{
    // Sorted, so that saving an unchanged report gives the same file.
    QStringList languages = translations().keys();
    languages.sort();
    for (const QString &language : qAsConst(languages)) {
        const QString translation = translations().value(language);
        // text() enters an empty string for a language it looks up in vain; such entries are not
        // stored.
        if (translation.isEmpty())
            continue;
        writer->writeStartElement("tr");
        if (language != VedadoPageOption::noLanguage())
            writer->writeAttribute("lang", language);
        writer->writeCharacters(translation);
        writer->writeEndElement();
    }
    if (hasCode())
        writer->writeTextElement("cf", code());
}

void VedadoLabelItem::writeValue(VedadoXMLWriter *writer)
{
    writer->writeTextElement(valueName, plainContent());
}

/// The only text of a label that has one, even while another language is current.
QString VedadoLabelItem::plainContent() const
{
    return isMultiLanguage() ? text() : translations().value(VedadoPageOption::noLanguage());
}
