/*
 * Lets renderers registered with the report definition draw the content of an item. A renderer is
 * looked up and bound to the item before it measures or paints. Its input is either a graph text
 * or a set of parameters, whose expressions are evaluated for the output but kept aside, so that
 * they can be evaluated again and saved unchanged. Without a renderer the designer shows a sample
 * bar chart.
 */
#include "vedadographitem.h"

#include "vedadodef.h"
#include "vedadoevaluator.h"
#include "vedadographrenderer.h"
#include "vedadolog.h"
#include "vedadooutput.h"
#include "vedadoxmlreader.h"
#include "vedadoxmlwriter.h"

#include <QPainter>

VedadoGraphItem::VedadoGraphItem(VedadoDef *def, QGraphicsItem *parent) : VedadoItem(parent)
{
    setItemData(std::make_unique<VedadoGraphData>(Graph, QStringLiteral("graph"), def));
}

VedadoGraphRenderer *VedadoGraphItem::renderer() const
{
    VedadoGraphRenderer *found = nullptr;
    if (const VedadoDef *def = reportDef()) {
        // The numeric tool id goes first, as a decimal string: id 12 looks for the key "12". The
        // class ID is tried only if that finds nothing.
        found = def->itemRenderers().value(QString::number(customToolId()));
        if (!found && !classID().isEmpty())
            found = def->itemRenderers().value(classID());
    }
    qCDebug(lcVedadoTrace, "renderer(): %p", static_cast<void *>(found));
    return found;
}

// Several items can find the same renderer, so it has to be bound again before each use; otherwise
// it would still refer to the item that used it last. The definition is not null here, since
// renderer() finds nothing without one.
VedadoGraphRenderer *VedadoGraphItem::boundRenderer()
{
    VedadoGraphRenderer *found = renderer();
    if (found) {
        found->setItem(this);
        found->setDataSource(reportDef()->dataSource(found->dataSourceID()));
    }
    return found;
}

bool VedadoGraphItem::isDynamic() const
{
    return VedadoItem::isDynamic() || isParameterMode();
}

bool VedadoGraphItem::isValidLocation(int sectionType) const
{
    // Binding hands the renderer a non-const item, hence the cast. Without a renderer every
    // section type is accepted.
    const VedadoGraphRenderer *found = const_cast<VedadoGraphItem *>(this)->boundRenderer();
    return !found || found->isValidLocation(sectionType);
}

bool VedadoGraphItem::read(VedadoXMLReader *reader)
{
    VedadoItem::read(reader);
    if (reader->isAttrib(QStringLiteral("classID")))
        setClassID(reader->attribToString(QStringLiteral("classID")));

    // The base class has to read the source type first, because it decides how the content is
    // taken. Each branch also consumes the element, the last one by skipping it, so the reader is
    // ready for what follows.
    if (reader->attribToBool(QStringLiteral("hasParameters")))
        reader->readParameters(parametersRef());
    else if (sourceType() == Static)
        setGraphText(reader->readElementText());
    else if (sourceType() == DataSource || sourceType() == File)
        setText(reader->readElementText());
    else
        reader->skipCurrentElement();
    return true;
}

bool VedadoGraphItem::write(VedadoXMLWriter *writer)
{
    writer->writeStartElement(tag());
    VedadoItem::write(writer);
    writer->writeAttribute(QStringLiteral("classID"), classID());

    if (isParameterMode()) {
        writer->writeAttribute(QStringLiteral("hasParameters"), QStringLiteral("true"));
        // Saves the expressions and not their results, so writing after a run does not freeze the
        // values of the last record.
        writer->writeParameters(designedParameters());
    } else if (sourceType() == Static) {
        writer->writeCharacters(graphText());
    } else if (sourceType() == DataSource || sourceType() == File) {
        writer->writeCharacters(text());
    }
    writer->writeEndElement();
    return true;
}

/// The parameters with their expressions back in place, except where the host has set another value since.
QHash<QString, QVariant> VedadoGraphItem::designedParameters() const
{
    QHash<QString, QVariant> designed = parameters();
    for (auto evaluated = m_evaluatedParameters.begin(); evaluated != m_evaluatedParameters.end(); ++evaluated) {
        const auto current = designed.find(evaluated.key());
        // If "$name" was evaluated to "North" and the parameter still holds "North", the
        // expression returns. If the host has since set "South", that stays. The type test keeps a
        // number 5 from passing for the text "5", and a parameter removed meanwhile is not brought
        // back.
        if (current != designed.end() && current->type() == QVariant::String && current->toString() == evaluated->value)
            *current = evaluated->expression;
    }
    return designed;
}

void VedadoGraphItem::evaluateParameters(VedadoEvaluator *evaluator)
{
    // Starts from the expressions, not from the last results: "North" contains no $ and would stay
    // for all later records. The copy must be made before the clear, which drops the stored
    // expressions, and it also lets the loop change the live parameters.
    const QHash<QString, QVariant> designed = designedParameters();
    m_evaluatedParameters.clear();
    for (auto entry = designed.begin(); entry != designed.end(); ++entry) {
        if (entry->type() != QVariant::String || !entry->toString().contains(u'$'))
            continue;
        QString value = entry->toString();
        // Replaces the text in place, so the expression is taken from the entry again below.
        evaluator->evaluate(value);
        m_evaluatedParameters.insert(entry.key(), {entry->toString(), value});
        parametersRef().insert(entry.key(), value);
    }
}

void VedadoGraphItem::updateValue(VedadoOutput *output, VedadoEvaluator *evaluator)
{
    // Parameters take precedence over the source type. Static and file graphs return without
    // calling the base class.
    if (isParameterMode())
        evaluateParameters(evaluator);
    else if (sourceType() == Static || sourceType() == File)
        return;
    else
        evaluator->evaluateDynamicGraph(this);
    VedadoItem::updateValue(output, evaluator);
}

// Asks the renderer for a size with the graph text, then without it, and at last only for a height
// at the present width. A size is valid when neither side is negative, so 0 by 0 is accepted and
// ends the search.
void VedadoGraphItem::adjustSize(VedadoOutput *output)
{
    const VedadoGraphRenderer *found = isAutoHeight() && !isSizeAdjusted() ? boundRenderer() : nullptr;
    if (!found)
        return;

    QSizeF size = found->calculateSizeMM(output, metricSize(), graphText());
    if (!size.isValid())
        size = found->calculateSizeMM(output, metricSize());
    if (!size.isValid())
        size = {metricSize().width(), found->calculateHeightMM(output)};
    setRealSize(size);
    // A Null output does not mark the size as final, so a later call with another output measures
    // again.
    setSizeAdjusted(output->outputType() != VedadoOutput::Null);
}

void VedadoGraphItem::paint(VedadoOutput *output, const QPointF &origin)
{
    const QRectF rect = itemRect(output, origin);
    QPainter *painter = output->isPainting() ? output->painter() : nullptr;
    // Binds the renderer only when there is something to paint on; the rectangle is reported
    // either way.
    if (VedadoGraphRenderer *found = painter ? boundRenderer() : nullptr)
        found->paintItem(painter, output, rect, graphText());
    output->renderItem(this, rect);
}

void VedadoGraphItem::setDefaultForEditor()
{
    resize({30, 30});
}

void VedadoGraphItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QRectF rect(QPointF(), currentSize());
    if (VedadoGraphRenderer *found = boundRenderer())
        found->paintEditorItem(painter, rect, text());
    else
        paintEditor(painter, rect);
    paintSelection(painter);
}

// Expects a rectangle that starts at the origin, as the designer's paint passes it, because the
// bars are placed from x = 0 and y = 0.
void VedadoGraphItem::paintEditor(QPainter *painter, const QRectF &rect)
{
    struct Bar
    {
        QRgb color;
        double share;
    };
    constexpr Bar tall = {0xaaaaff, 0.8};
    constexpr Bar medium = {0xffaaaa, 0.6};
    constexpr Bar low = {0xaaffaa, 0.4};
    constexpr Bar bars[] = {tall, medium, low, tall, low, medium, tall, medium, low, tall};

    // A width of 304 gives ten bars of 30, which leaves 4 units free on the right.
    const int barWidth = qRound(rect.width() / std::size(bars));
    const int baseLine = qRound(rect.height());
    int x = 0;
    for (const Bar &bar : bars) {
        const int height = qRound(bar.share * rect.height());
        // Measured up from the bottom: at height 200 a tall bar is 160 high and starts at y = 40.
        // QColor ignores the alpha of a QRgb, so these colours without one are opaque.
        painter->fillRect(x, baseLine - height, barWidth, height, QColor(bar.color));
        x += barWidth;
    }

    painter->setPen(Qt::black);
    // Without this a brush still set on the painter would fill the frame and cover the bars.
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(rect);
    painter->setFont(QFont(QStringLiteral("Arial"), 8));
    painter->drawText(rect, Qt::AlignCenter | Qt::TextWordWrap, QObject::tr("CUSTOM DRAWING (%1)").arg(text()));
}

bool VedadoEvaluator::evaluateDynamicGraph(VedadoItem *item)
{
    // Starts out invalid, so a look-up that stores nothing clears the item's value and graph text
    // instead of leaving those of the record before.
    QVariant value;
    getDataSourceValue(item->text(), value);
    item->setValue(value);
    // The object type is tested before the cast, because the parameter can be any kind of item.
    if (item->objectType() == VedadoItem::Graph && item->sourceType() == VedadoItem::DataSource)
        static_cast<VedadoGraphItem *>(item)->setGraphText(value.toString());
    return true;
}
