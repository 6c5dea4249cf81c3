/*
 * Reads and writes the common attributes of report items, evaluates their dynamic geometry and
 * turns the result into a rectangle in output pixels. Nearly all state is in the record behind
 * m_data, which has to be set before most of these methods are called. During a run updateValue()
 * stores the evaluated position and size in that record, and realMetricSize() and itemRect() then
 * combine them with the designed or measured geometry. The report and the engine section hold
 * pointers back to the item, so the destructor takes it out of their lists. Many of the other
 * methods are neutral defaults for derived kinds to override.
 */
#include "vedadoitem.h"

#include "nametable_p.h"
#include "vedadodef.h"
#include "vedadoevaluator.h"
#include "vedadooutput.h"
#include "vedadosection.h"
#include "vedadouserfunction.h"
#include "vedadoxmlattributes_p.h"

using namespace VedadoXMLAttributes;

namespace {

// Both "internal" and "custom" read as InternalDocument, so the two spellings cannot be told apart
// once loaded.
constexpr NameTable<VedadoItem::SourceType> sourceTypes = {
    {VedadoItem::Static, "static"},
    {VedadoItem::DataSource, "datasource"},
    {VedadoItem::File, "file"},
    {VedadoItem::FileFromDataSource, "filefromds"},
    {VedadoItem::Parameter, "param"},
    {VedadoItem::Url, "url"},
    {VedadoItem::UrlFromDataSource, "urlfromds"},
    {VedadoItem::InternalDocument, "internal"},
    {VedadoItem::InternalDocument, "custom"},
    {VedadoItem::Variable, "var"},
    {VedadoItem::SystemVariable, "sysvar"},
    {VedadoItem::Expression, "exp"},
    {VedadoItem::Template, "tpl"},
};

// These names also turn the template flag on. All but the first are found only in older documents.
constexpr NameTable<VedadoItem::SourceType> templateSourceTypes = {
    {VedadoItem::Template, "tpl"},
    {VedadoItem::DataSource, "tdatasource"},
    {VedadoItem::File, "tfile"},
    {VedadoItem::FileFromDataSource, "tfilefromds"},
};

} // namespace

VedadoItem::VedadoItem(QGraphicsItem *parent) : QGraphicsItem(parent)
{
    setAcceptHoverEvents(true);
    setFlags(ItemIsMovable | ItemIsSelectable | ItemSendsGeometryChanges);
}

// An item that never received its data record has nothing to unregister, and engineSection() and
// reportDef() would dereference the null pointer. The record itself is destroyed only after this
// body, so both lookups still work here.
VedadoItem::~VedadoItem()
{
    if (!m_data)
        return;
    if (VedadoSection *section = engineSection())
        section->removeItemForEngine(this);
    if (VedadoDef *def = reportDef())
        def->m_dynamicItems.removeAll(this);
}

VedadoDef *VedadoItem::reportDef() const
{
    return m_data->reportDef;
}

// Leaving a report drops the item from that report's dynamic list. Setting the same report again
// keeps the entry, and passing null removes it. Nothing is added to the new report's list here.
void VedadoItem::setReportDef(VedadoDef *def)
{
    if (VedadoDef *previous = reportDef(); previous && previous != def)
        previous->m_dynamicItems.removeAll(this);
    m_data->reportDef = def;
}

VedadoSection *VedadoItem::engineSection() const
{
    return m_data->engineSection;
}

// Values go into the existing record, so an attribute that is absent leaves the current value in
// place.
bool VedadoItem::read(VedadoXMLReader *reader)
{
    if (reader->isAttrib("id"))
        setID(reader->attribToString("id"));
    readIfPresent(reader, "typeId", m_data->customToolId);
    if (reader->isAttrib("zValue"))
        setZValue(reader->attribToReal("zValue"));
    readIfPresent(reader, "printWhen", m_data->printWhen);
    readIfPresent(reader, "htmlOptions", m_data->htmlOptions);
    readIfPresent(reader, "dynPosX", m_data->dynamicX);
    readIfPresent(reader, "dynPosY", m_data->dynamicY);
    readIfPresent(reader, "dynWidth", m_data->dynamicWidth);
    readIfPresent(reader, "dynHeight", m_data->dynamicHeight);
    readIfPresent(reader, "dynOffset", m_data->dynamicOffset);
    readIfPresent(reader, "pageBreakAfter", m_data->pageBreakAfter);

    const QString resource = reader->attribToString("resource");
    // The template names are tried first. For example, "tfile" gives File with the template flag
    // on, which write() stores as "file" plus a template attribute. A name in neither table keeps
    // the present source type.
    const auto templateSource = templateSourceTypes.find(resource);
    setSourceType(templateSource.value_or(sourceTypes.value(resource, sourceType())));
    if (templateSource)
        setTemplate(true);

    readIfPresent(reader, "description", m_data->description);
    // This has to follow the resource: an explicit attribute then overrides the flag that a
    // template name has just turned on.
    readIfPresent(reader, "template", m_data->isTemplate);
    readIfPresent(reader, "autoHeight", m_data->autoHeight);
    readIfPresent(reader, "zoneID", m_data->zoneId);
    readIfPresent(reader, "canBreak", m_data->canBreak);
    readIfPresent(reader, "pinToLeft", m_data->pinToLeft);
    readIfPresent(reader, "pinToRight", m_data->pinToRight);
    readIfPresent(reader, "funcID", m_data->functionId);
    readIfPresent(reader, "clickable", m_data->clickable);
    if (hasSizeAndPosition()) {
        // The setters bound what the document says; assigning to the record directly would skip
        // that.
        setMetricPosition(reader->readPos());
        setMetricSize(reader->readSize());
    }
    return true;
}

bool VedadoItem::write(VedadoXMLWriter *writer)
{
    // The replacement changes the item itself, not just the output, and what gets written is
    // whatever id() returns afterwards.
    if (id().isEmpty() || id() == "0")
        setID("%");
    writer->writeAttribute("id", id());
    if (m_data->customToolId > 0)
        writer->writeInt("typeId", m_data->customToolId);
    writer->writeReal("zValue", zValue());
    if (hasSizeAndPosition()) {
        writer->writePos(m_data->position);
        writer->writeSize(m_data->size);
    }
    writeIfSet(writer, "description", m_data->description);
    writeIfSet(writer, "printWhen", m_data->printWhen);
    writeIfSet(writer, "zoneID", m_data->zoneId);
    writeIfSet(writer, "htmlOptions", m_data->htmlOptions);
    writeIfSet(writer, "dynPosX", m_data->dynamicX);
    writeIfSet(writer, "dynPosY", m_data->dynamicY);
    writeIfSet(writer, "dynWidth", m_data->dynamicWidth);
    writeIfSet(writer, "dynHeight", m_data->dynamicHeight);
    writeIfSet(writer, "dynOffset", m_data->dynamicOffset);
    writeIfSet(writer, "pageBreakAfter", m_data->pageBreakAfter);
    // Static is expressed by leaving the attribute out. Since read() then keeps the source type it
    // finds, this round trip relies on the item being Static before it is read.
    if (sourceType() != Static)
        writeIfSet(writer, "resource", sourceTypes.name(sourceType()));
    writeIfSet(writer, "template", m_data->isTemplate);
    writeIfSet(writer, "autoHeight", m_data->autoHeight);
    writeIfSet(writer, "canBreak", m_data->canBreak);
    writeIfSet(writer, "pinToLeft", m_data->pinToLeft);
    writeIfSet(writer, "pinToRight", m_data->pinToRight);
    writeIfSet(writer, "funcID", m_data->functionId);
    writeIfSet(writer, "clickable", m_data->clickable);
    return true;
}

bool VedadoItem::hasSizeAndPosition() const
{
    return true;
}

QString VedadoItem::text() const
{
    return m_data->text;
}

void VedadoItem::setText(const QString &text, const QString &)
{
    m_data->text = text;
}

QList<int> VedadoItem::availableSourceTypes() const
{
    return {Static};
}

// The template flag is enough whatever the source is. Without it only the four sources listed
// count, so a plain File, Url, Variable or Expression gives false.
bool VedadoItem::isDynamic() const
{
    const SourceType source = sourceType();
    return isTemplate() || source == DataSource || source == FileFromDataSource || source == Parameter
           || source == UrlFromDataSource;
}

bool VedadoItem::isEmpty() const
{
    return false;
}

bool VedadoItem::pinToLeft() const
{
    return m_data->pinToLeft;
}

void VedadoItem::setPinToLeft(bool on)
{
    m_data->pinToLeft = on;
}

bool VedadoItem::pinToRight() const
{
    return m_data->pinToRight;
}

void VedadoItem::setPinToRight(bool on)
{
    m_data->pinToRight = on;
}

bool VedadoItem::isAbleToBreak() const
{
    return m_data->canBreak;
}

void VedadoItem::setAbleToBreak(bool on)
{
    m_data->canBreak = on;
}

bool VedadoItem::isValidLocation(int) const
{
    return true;
}

void VedadoItem::updateValue(VedadoOutput *output, VedadoEvaluator *evaluator)
{
    const auto refresh = [this, evaluator](const QString &expression, double &value) {
        QString result;
        if (evaluateProperty(evaluator, expression, result))
            value = VedadoScale::boundedLength(result.toDouble());
    };
    if (hasDynamicPosition()) {
        refresh(m_data->dynamicX, m_data->dynamicPosition.rx());
        refresh(m_data->dynamicY, m_data->dynamicPosition.ry());
    }
    if (hasDynamicSize()) {
        refresh(m_data->dynamicWidth, m_data->dynamicSize.rwidth());
        refresh(m_data->dynamicHeight, m_data->dynamicSize.rheight());
    }

    // The user function runs last, so it sees the geometry evaluated above and its own changes to
    // the item are not overwritten here. A null output is passed on to it as it is.
    if (m_data->functionId.isEmpty() || !reportDef())
        return;
    if (VedadoUserFunction *function = reportDef()->userFunction(m_data->functionId))
        function->updateValue(this, output, evaluator);
}

void VedadoItem::updateContent() {}

void VedadoItem::printWhenTrueAction(VedadoEvaluator *) {}

// Evaluation happens in place on a copy of the expression. An empty expression leaves the result
// untouched, but a failing one has already overwritten it, so callers must check the return value
// before using it.
bool VedadoItem::evaluateProperty(VedadoEvaluator *evaluator, const QString &expression, QString &result)
{
    if (expression.isEmpty())
        return false;
    result = expression;
    return evaluator->evaluate(result);
}

void VedadoItem::adjustSize(VedadoOutput *) {}

void VedadoItem::adjustFont(QFont &font, VedadoOutput *output) const
{
    if (output)
        output->adjustFont(font);
}

// Automatic height or a pin selects the measured size, so adjustSize() must have run by then for
// such items. A dynamic size of 60 x 0 over a base of 40 x 10 gives 60 x 10, as a dimension that
// is not positive falls back to the base. As an offset the same values give 100 x 10.
QSizeF VedadoItem::realMetricSize() const
{
    const QSizeF base = isAutoHeight() || pinToLeft() || pinToRight() ? m_data->realSize : m_data->size;
    if (!hasDynamicSize())
        return base;

    const QSizeF dynamic = m_data->dynamicSize;
    if (isDynamicOffset())
        return base + dynamic;
    return {dynamic.width() > 0 ? dynamic.width() : base.width(),
            dynamic.height() > 0 ? dynamic.height() : base.height()};
}

// With a designed position of (10, 20) and a dynamic one of (5, 5), the item stands at (15, 25)
// when the values are offsets and at (5, 5) otherwise. The origin is added in both cases, before
// the conversion to pixels.
QRectF VedadoItem::itemRect(VedadoOutput *output, const QPointF &origin)
{
    QPointF position = m_data->position;
    if (hasDynamicPosition())
        position = isDynamicOffset() ? position + m_data->dynamicPosition : m_data->dynamicPosition;

    const VedadoScale *scale = output->scale();
    QRectF rect(scale->mmToPoint(position + origin), scale->mmToSize(realMetricSize()));
    // A size that was never measured, or that a negative offset has used up, falls back to the
    // designed one. The left and top edges stay where they are.
    if (rect.width() <= 0)
        rect.setWidth(scale->mmToRealPixel(m_data->size.width()));
    if (rect.height() <= 0)
        rect.setHeight(scale->mmToRealPixel(m_data->size.height()));

    // Pins come after the size because setLeft() and setRight() move one edge and keep the other.
    // On a page 210 mm wide with a right margin of 10 mm, a right pin puts that edge at 200 mm.
    // Without a report there are no page options, and both pins are ignored.
    if (const VedadoDef *def = reportDef()) {
        if (pinToLeft())
            rect.setLeft(scale->mmToRealPixel(origin.x()));
        if (pinToRight())
            rect.setRight(scale->mmToRealPixel(def->option()->pageWidthMM() - def->option()->rightMarginMM()));
    }
    return rect;
}

void VedadoItem::dummyPaint(VedadoOutput *, const QPointF &) {}

double VedadoItem::breakTo(double, VedadoOutput *)
{
    return 0;
}

bool VedadoItem::isBroken() const
{
    return false;
}

QSizeF VedadoItem::sectionMetricSize() const
{
    return m_data->sectionSize;
}

QSizeF VedadoItem::zoneMetricSize() const
{
    return m_data->zoneSize;
}

// A position of (50, 30) with a zone offset of (40, 20) becomes (10, 10). Calls must be paired: a
// second one before disableOffsetPosition() would save the shifted position as the original.
void VedadoItem::enableOffsetPosition()
{
    m_positionBeforeOffset = m_data->position;
    m_data->position -= m_data->zoneOffset;
}

// The zone offset must be the one that was subtracted. If the item was moved in between, the
// comparison below fails and the move is kept.
void VedadoItem::disableOffsetPosition()
{
    m_data->position += m_data->zoneOffset;
    // The comparison is fuzzy: this takes out the rounding error of subtracting and adding.
    if (m_data->position == m_positionBeforeOffset)
        m_data->position = m_positionBeforeOffset;
}
