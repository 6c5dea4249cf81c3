/*
 * Walks a report document and builds its items, leaving the other parts to virtual hooks. read()
 * sets the input, checks the entities of a document type and hands the root element to
 * readReport(), which picks a hook by element name. A subclass's hooks are expected to come back
 * through readSection() and readItems(), which create items by name and pass them to their
 * section. They all share one stream position, so whoever takes an element must leave the stream
 * at its end tag. An error raised anywhere makes the loops here end by themselves.
 */
#include "vedadoxmlreader.h"

#include "checkedxml_p.h"
#include "vedadobarcodeitem.h"
#include "vedadocrosstabitem.h"
#include "vedadoellipseitem.h"
#include "vedadofielditem.h"
#include "vedadographicsviewitem.h"
#include "vedadographitem.h"
#include "vedadoimageitem.h"
#include "vedadolabelitem.h"
#include "vedadolineitem.h"
#include "vedadopageoption.h"
#include "vedadorectitem.h"
#include "vedadosection.h"
#include "vedadotableitem.h"
#include "vedadotextitem.h"
#include "vedadoxmlnames_p.h"

#include <QCoreApplication>

#include <limits>

namespace {

/// The most ampersands, each of which may begin a reference to an entity, that the rest of the document holds, and
/// one for each byte that the reader has taken already.
qint64 mostAmpersands(QIODevice *device, const QString &xml, const QXmlStreamReader &reader)
{
    // Without a device the whole text is at hand, so the count is exact.
    if (!device)
        return xml.count(QLatin1Char('&'));
    // A sequential device cannot tell how much is still to come, so the largest number stands for
    // an unknown count.
    if (device->isSequential())
        return std::numeric_limits<qint64>::max();
    // peek() leaves the position alone, so the stream reader misses nothing. With 8192 bytes taken
    // and 5 ampersands in the rest, the bound is 8197.
    return device->pos() + FileCheck::ampersandsIn(device->peek(device->size() - device->pos()), reader);
}

/// Far more than any report has. Every section is a graphics scene, and Qt takes as long to make or delete one as
/// there are scenes: 40,000 sections took 3 s to delete, 80,000 took 12 s and 160,000 took 52 s.
constexpr int MostSections = 50000;

// Gives the item classes with the same two constructor arguments one function signature, so that
// their creators fit in a table.
template <typename Item>
VedadoItem *create(VedadoDef *def)
{
    return new Item(def, nullptr);
}

// The label's constructor also wants an item type, which create() cannot pass.
VedadoItem *createLabel(VedadoDef *def)
{
    return new VedadoLabelItem(VedadoItem::Label, def, nullptr);
}

// Maps an element name to the function that makes its item. readItems() skips an element whose
// name is not here.
constexpr NameTable<VedadoItem *(*)(VedadoDef *)> itemFactories = {
    {createLabel, "label"},
    {create<VedadoFieldItem>, "field"},
    {create<VedadoTextItem>, "text"},
    {create<VedadoLineItem>, "line"},
    {create<VedadoRectItem>, "rectangle"},
    {create<VedadoEllipseItem>, "ellipse"},
    {create<VedadoImageItem>, "image"},
    {create<VedadoBarcodeItem>, "barcode"},
    {create<VedadoGraphItem>, "graph"},
    {create<VedadoGraphicsViewItem>, "graphicsview"},
    {create<VedadoCrossTabItem>, "crosstab"},
    {create<VedadoTableItem>, "table"},
};

} // namespace

VedadoXMLReader::VedadoXMLReader() : m_rootTag(VedadoXMLNames::rootTag), m_language(QStringLiteral("en")) {}

VedadoXMLReader::~VedadoXMLReader() = default;

// Raising an error makes atEnd() true, so the loop needs no exit of its own for a wrong root or
// version. The version is compared as text: "2.1" passes, while "1.5" and a missing version do
// not.
bool VedadoXMLReader::read(QIODevice *device, const QString &xml)
{
    // The pointers of an earlier run must not count towards this one's limit.
    m_sectionsRead.clear();
    if (device) {
        // This also resets the stream, with any error left from an earlier read.
        setDevice(device);
    } else if (!xml.isNull()) {
        // Drops the old input and error first, as addData() alone would append to them. With
        // neither a device nor a text, the stream keeps the input it has.
        clear();
        addData(xml);
    }

    while (!atEnd()) {
        const TokenType token = readNext();
        // The document type comes before the root element, so the check is done before any content
        // can expand an entity. The lambda puts off counting until the check asks for it.
        if (token == DTD
            && !FileCheck::entitiesWithinBound(*this, [&] { return mostAmpersands(device, xml, *this); })) {
            raiseError(QCoreApplication::translate(
                           "VedadoXMLReader", "The entities of the document type stand for more than %1 characters.")
                           .arg(FileCheck::MostEntityCharacters));
            break;
        }
        if (token != StartElement)
            continue;
        // Stored reports rely on the comparison as text.
        if (name() == m_rootTag && attrib("version") >= QLatin1String("2.0"))
            readReport();
        else
            raiseError(QCoreApplication::translate("VedadoXMLReader", "Uncompatible %1 file version.").arg(m_rootTag));
    }

    // Runs while the list of sections is still filled, so that an override can go through them.
    // The list does not own them and is emptied right after.
    afterRead();
    m_sectionsRead.clear();
    return !hasError();
}

// Expects the stream on the root's start tag and returns at its end tag or on an error. A hook
// that left its element half read would have the children taken for parts of the report.
void VedadoXMLReader::readReport()
{
    using Hook = void (VedadoXMLReader::*)();
    // A call through a pointer to a virtual member still reaches the override of the subclass. The
    // type Hook also selects the readParameters() that takes no arguments.
    static constexpr NameTable<Hook> hooks = {{&VedadoXMLReader::readDataSources, "datasources"},
                                              {&VedadoXMLReader::readParameters, "parameters"},
                                              {&VedadoXMLReader::readVariables, "variables"},
                                              {&VedadoXMLReader::readScripts, "scripts"},
                                              {&VedadoXMLReader::readPageHeader, "pageheader"},
                                              {&VedadoXMLReader::readPageFooter, "pagefooter"},
                                              {&VedadoXMLReader::readReportHeader, "reportheader"},
                                              {&VedadoXMLReader::readReportFooter, "reportfooter"},
                                              {&VedadoXMLReader::readDetails, "details"},
                                              {&VedadoXMLReader::readHtmlText, "htmltext"},
                                              {&VedadoXMLReader::readPage, "page"}};

    if (m_option) {
        m_option->resetDocumentOptions(); // The document may have no "options" element.
        m_option->setReportName(attribToString("name"));
        m_option->setReportType(attribToString("type"));
    }
    while (readNextStartElement()) {
        // Kept out of the table because readOptions() returns a bool and so does not fit Hook.
        if (name() == "options")
            readOptions();
        else
            (this->*hooks.value(name(), &VedadoXMLReader::readUnknownElement))();
    }
}

bool VedadoXMLReader::readOptions()
{
    // Without page options to fill, the element still has to be consumed.
    if (!m_option) {
        readUnknownElement();
        return false;
    }
    m_option->read(this);
    return !hasError();
}

void VedadoXMLReader::readSection(VedadoSection *section)
{
    // The name must be taken before read() moves the stream on to other elements.
    section->setTag(name().toString());
    section->read(this);
    m_sectionsRead.append(section);
    // The section is counted after it was read, so the 50,001st is the one that raises the error.
    if (m_sectionsRead.size() > MostSections) {
        raiseError(
            QCoreApplication::translate("VedadoXMLReader", "The report has more than %1 sections.").arg(MostSections));
    }
}

// For one item element the order is: create, readField() for fields only, beforeReadItem(), read,
// afterReadItem(), add, afterAddItem(). Nothing here returns early on an error, so even a
// half-read item reaches its section, and the next readNextStartElement() then ends the loop.
void VedadoXMLReader::readItems(VedadoSection *section)
{
    while (readNextStartElement()) {
        const auto factory = itemFactories.find(name());
        if (!factory) {
            readUnknownElement();
            continue;
        }
        VedadoItem *item = (*factory)(m_def);
        // The check of the type is what makes the static_cast valid.
        if (item->objectType() == VedadoItem::Field)
            readField(static_cast<VedadoFieldItem *>(item));
        beforeReadItem(item);
        item->read(this);
        afterReadItem(item);
        addItem(item, section);
        afterAddItem(item);
    }
}

void VedadoXMLReader::addItem(VedadoItem *item, VedadoSection *section)
{
    section->addItemForEditor(item, true);
    section->addItemForEngine(item);
}

void VedadoXMLReader::readHtmlText()
{
    readUnknownElement();
}

void VedadoXMLReader::readPage()
{
    readUnknownElement();
}

void VedadoXMLReader::readDataSources()
{
    readUnknownElement();
}

// readReport() does not call the hooks for a single source, variable or script. That is left to an
// override of the matching plural hook.
void VedadoXMLReader::readDataSource()
{
    readUnknownElement();
}

void VedadoXMLReader::readVariables()
{
    readUnknownElement();
}

void VedadoXMLReader::readVariable()
{
    readUnknownElement();
}

void VedadoXMLReader::readScripts()
{
    readUnknownElement();
}

void VedadoXMLReader::readScript()
{
    readUnknownElement();
}

// Overloads the readParameters() that fills a hash. A subclass that declares only one of the two
// hides the other by name.
void VedadoXMLReader::readParameters()
{
    readUnknownElement();
}

void VedadoXMLReader::readPageHeader()
{
    readUnknownElement();
}

void VedadoXMLReader::readPageFooter()
{
    readUnknownElement();
}

void VedadoXMLReader::readReportHeader()
{
    readUnknownElement();
}

void VedadoXMLReader::readReportFooter()
{
    readUnknownElement();
}

void VedadoXMLReader::readDetails()
{
    readUnknownElement();
}

// readFont() calls this for an element without "fontName". Left empty, it keeps the font that the
// caller passed in.
void VedadoXMLReader::setDefaultFont(QFont &) {}

void VedadoXMLReader::setDefaultPen(QPen &) {}

void VedadoXMLReader::setDefaultBrush(QBrush &) {}

void VedadoXMLReader::readField(VedadoFieldItem *) {}

void VedadoXMLReader::beforeReadItem(VedadoItem *) {}

void VedadoXMLReader::afterReadItem(VedadoItem *) {}

void VedadoXMLReader::afterAddItem(VedadoItem *) {}

void VedadoXMLReader::afterRead() {}
