#include "vedadotextitem.h"

#include "vedadodef.h"
#include "vedadooutput.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>

namespace {

/// Added to the measured height, so that rounding never clips the last line.
constexpr double HeightReserveMM = 0.7;

int lineCount(const QTextBlock &block)
{
    return block.isValid() && block.layout() ? block.layout()->lineCount() : 0;
}

} // namespace

void VedadoTextItem::adjustSize(VedadoOutput *output)
{
    if (isSizeAdjusted())
        return;

    // Without a device the layout's resolution does the scaling, which also reaches the sizes inside the text.
    QFont outputFont = font();
    if (output->device())
        adjustFont(outputFont, output);
    if (document()->defaultFont() != outputFont)
        document()->setDefaultFont(outputFont);
    setLayoutResolution(output->textResolution());

    const VedadoScale *scale = output->scale();
    QSizeF size = scale->mmToSize(metricSize());
    if (pinToRight() && reportDef()) {
        const VedadoPageOption *page = reportDef()->option();
        size.setWidth(scale->mmToRealPixel(page->pageWidthMM() - page->rightMarginMM() - page->leftMarginMM()
                                           - metricPosition().x()));
    }
    setLayoutSize(size);

    setRealSize(scale->sizeToMM(document()->size()) + QSizeF(0, HeightReserveMM));
    setSizeAdjusted(output->outputType() != VedadoOutput::Null);
}

/// The layout needs only the resolution of the device, but holds on to the device, which may end with the page.
/// So it gets one of the item's own that has the same resolution.
void VedadoTextItem::setLayoutResolution(const QSize &dpi)
{
    QAbstractTextDocumentLayout *layout = document()->documentLayout();
    if (const QPaintDevice *device = layout->paintDevice();
        device && dpi == QSize(device->logicalDpiX(), device->logicalDpiY()))
        return;

    m_layoutDevice = VedadoOutput::measuringDevice(dpi);
    layout->setPaintDevice(&m_layoutDevice);
    document()->markContentsDirty(0, document()->characterCount());
}

void VedadoTextItem::setLayoutSize(const QSizeF &size)
{
    // Setting a size lays the whole document out, even when it is the size that it has.
    const QSizeF pageSize(size.width(), isSizeFix() ? size.height() : -1);
    if (document()->pageSize() != pageSize)
        document()->setPageSize(pageSize);
}

double VedadoTextItem::breakTo(double height, VedadoOutput *output)
{
    if (height < 0)
        return -1;
    m_break = {qMax(0, m_break.startBlock), qMax(0, m_break.startLine)};

    // Asking for the size completes a layout that Qt has left for later.
    document()->size();
    const VedadoScale *scale = output->scale();
    double used = scale->pixelToMM(document()->documentMargin());
    int index = m_break.startLine;
    for (QTextBlock block = document()->findBlockByNumber(m_break.startBlock); block.isValid();) {
        if (index >= lineCount(block)) {
            block = block.next();
            index = 0;
            continue;
        }
        const double lineHeight = scale->pixelToMM(block.layout()->lineAt(index).height());
        if (used + lineHeight > height)
            break;
        used += lineHeight;
        m_break.endBlock = block.blockNumber();
        m_break.endLine = index++;
    }

    if (m_break.endBlock >= 0)
        return used;
    m_break = {};
    return -1;
}

bool VedadoTextItem::isBroken() const
{
    return m_break.startBlock >= 0;
}

void VedadoTextItem::partialPaint(VedadoOutput *output, QPointF &pos, bool dummy)
{
    const double margin = document()->documentMargin();
    const QPointF origin = pos;
    double painted = margin;
    pos.ry() += margin;

    QPainter *painter = dummy ? nullptr : output->painter();
    BreakPosition next;
    QTextBlock block = document()->findBlockByNumber(m_break.startBlock);
    for (int number = m_break.startBlock; number <= m_break.endBlock && block.isValid();
         ++number, block = block.next()) {
        const int count = lineCount(block);
        const int last = number == m_break.endBlock ? qMin(m_break.endLine, count - 1) : count - 1;
        const bool isLastBlock = !block.next().isValid();
        for (int index = number == m_break.startBlock ? m_break.startLine : 0; index <= last; ++index) {
            const QTextLine line = block.layout()->lineAt(index);
            if (painter)
                line.draw(painter, pos + QPointF(margin, -line.y()));
            pos.ry() += isLastBlock && index == count - 1 ? margin : line.height();
            painted += line.height();
        }
        if (last < count - 1)
            next = {number, last + 1};
        else
            next = isLastBlock ? BreakPosition() : BreakPosition{number + 1, 0};
    }

    m_break = next;
    setBreakRect({origin, QSizeF(document()->size().width(), painted)});
}

void VedadoTextItem::paint(VedadoOutput *output, const QPointF &origin)
{
    const QRectF rect = itemRect(output, origin);
    QPointF pos = rect.topLeft();
    if (QPainter *painter = output->isPainting() ? output->painter() : nullptr) {
        painter->setPen(foreColor());
        if (isUsedDefaultFont()) {
            QFont outputFont = font();
            adjustFont(outputFont, output);
            painter->setFont(outputFont);
        }
        if (isBroken())
            partialPaint(output, pos, false);
        else
            drawDocument(painter, rect);
    } else if (isBroken()) {
        // The counting pass paints nothing, but has to reach the end of the text all the same.
        partialPaint(output, pos, true);
    }
    output->renderItem(this, rect);
}

void VedadoTextItem::dummyPaint(VedadoOutput *output, const QPointF &origin)
{
    if (!isBroken())
        return;
    QPointF pos = output->scale()->mmToPoint(origin + metricPosition());
    partialPaint(output, pos, true);
}

void VedadoTextItem::drawDocument(QPainter *painter, const QRectF &rect) const
{
    // Text outside a paragraph escapes the style sheet, and would take its colour from the desktop's palette.
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, isUsedDefaultFont() ? foreColor() : QColor(Qt::black));
    context.clip = QRectF(QPointF(), rect.size());

    painter->save();
    painter->translate(rect.topLeft());
    painter->setClipRect(context.clip, Qt::IntersectClip);
    document()->documentLayout()->draw(painter, context);
    painter->restore();
}

void VedadoTextItem::setDefaultForEditor()
{
    resize({120, 19});
}

void VedadoTextItem::adjustSize()
{
    document()->adjustSize();
    resize(document()->size());
}

void VedadoTextItem::resize(const QSizeF &size)
{
    setLayoutSize(size);
    VedadoItem::resize(size);
}

QString VedadoTextItem::caption() const
{
    switch (sourceType()) {
    case Static:
        return QStringLiteral("Html text");
    case DataSource:
        return QObject::tr("Text data column (%1)").arg(text());
    case File:
        return QObject::tr("File (%1)").arg(text());
    case FileFromDataSource:
        return QObject::tr("File name column (%1)").arg(text());
    case Parameter:
        return QObject::tr("Parameter (%1)").arg(text());
    case Url:
        return QObject::tr("URL (%1)").arg(text());
    case UrlFromDataSource:
        return QObject::tr("URL column (%1)").arg(text());
    case InternalDocument:
        return QObject::tr("Custom QTextDocument from report->document()");
    default:
        return {};
    }
}

void VedadoTextItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const VedadoScale scale;
    const QRectF rect(QPointF(), currentSize());
    painter->setPen(QPen(Qt::darkGray, 1, Qt::DotLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(rect);

    QFont screenFont = font();
    VedadoOutput::adjustFont(screenFont, scale);
    painter->setFont(screenFont);
    painter->setPen(foreColor());
    if (document()->isEmpty()) {
        painter->drawText(rect, int(alignment()) | Qt::TextWrapAnywhere, caption());
    } else {
        setLayoutSize(scale.mmToSize(metricSize()));
        drawDocument(painter, rect);
    }
    paintSelection(painter);
}
