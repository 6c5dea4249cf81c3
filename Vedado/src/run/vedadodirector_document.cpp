// Text documents: the sections add up to one rich text, which is then cut into pages.

#include "vedado.h"
#include "vedadodef.h"
#include "vedadodirector.h"
#include "vedadoevaluator.h"
#include "vedadoimageitem.h"
#include "vedadooutput.h"
#include "vedadorichtext_p.h"
#include "vedadosection.h"
#include "vedadosectiondirector.h"
#include "vedadotextdocument_p.h"
#include "vedadotextitem.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTextStream>

namespace {

// Builds one HTML string from the report's sections, loads it into a QTextDocument and paints that
// document page by page. documentReportProcess refuses what it cannot serve, then runs through the
// records while documentReportProcess_Items appends the markup of text and image items to the
// shared string. The content area shrinks by the page header and footer and can take its width
// from a positioned text item. paintDocument comes last, because the page count depends on the
// complete text.
double heightOf(const VedadoSection *section)
{
    return section ? section->height() : 0;
}

QString htmlOf(VedadoTextItem *item, VedadoEvaluator *evaluator, const VedadoOutput *output)
{
    QString text;
    evaluator->evaluateDynamicText(item, &text);
    if (text.isEmpty() && !item->isTemplate()) // A template that comes out empty must not show its tokens.
        text = item->documentTemplate();
    if (item->isPlainText())
        text = item->convertPlainTextToHtml(text);
    if (output->outputType() == VedadoOutput::Preview) {
        // Only an upper-case attribute with a single digit from 2 to 9 matches: BORDER="3" becomes
        // BORDER="0.6", while BORDER="1" and BORDER="12" stay.
        static const QRegularExpression thickBorder(QStringLiteral(R"(BORDER="[2-9]")"));
        text.replace(thickBorder, QStringLiteral(R"(BORDER="0.6")"));
    }
    return text;
}

} // namespace

bool VedadoDirector::documentReportProcess()
{
    if (m_def->details().isEmpty()) {
        setError(tr("The report has no detail section."));
        return false;
    }
    // A printer begins its painter with the first page in the range.
    const QPainter *painter = output()->painter();
    if (!output()->isPainting() || (painter && !painter->device())) {
        setError(tr("The current report does not support this output type."));
        return false;
    }

    m_paintPos = {option().leftMarginMM(), option().topMarginMM()};
    const QPointF corner = m_paintPos + QPointF(0, heightOf(m_def->pageHeader()));
    // With a pure page height of 257 mm, a header of 20 and a footer of 10, the text gets 227 mm
    // per page.
    QSizeF size = option().purePageSize() - QSizeF(0, heightOf(m_def->pageHeader()) + heightOf(m_def->pageFooter()));
    double xOffset = 0;
    bool sizeTaken = false;

    // Some outputs replace their device with every page.
    QImage device = VedadoOutput::measuringDevice(output()->textResolution());
    // The layout keeps a plain pointer to the device, so the device is declared first and
    // destroyed after the document.
    VedadoTextDocument document;
    QString html;
    QTextStream stream(&html);
    const auto add = [&](VedadoSection *section, VedadoDataSource *source) {
        documentReportProcess_Items(section, stream, xOffset, size, sizeTaken, &document, source);
    };

    add(m_def->reportHeader(), nullptr);
    add(m_def->reportFooter(), nullptr);
    for (int index = 0; index < m_def->details().size() && !hasError(); ++index) {
        setCurrentDetailIndex(index);
        if (m_currentDataSource)
            emit dataRowCount(progressRowCount(m_currentDataSource));
        emit sectionProgress(m_currentDetail->id());
        processEvents();
        firstRecord();
        for (bool more = !m_currentDataSource || m_currentDataSource->isValid(); more && !hasError();
             more = nextRecord())
            add(m_currentDetail, m_currentDataSource);
    }

    if (size.isEmpty()) {
        fatalError(tr("The page has no room for the text document."));
        return false;
    }
    // Checked before setHtml, so markup with a reported problem is not loaded into the document.
    if (const QString problem = richTextProblem(html); !problem.isEmpty()) {
        fatalError(problem);
        return false;
    }
    document.setHtml(html);
    document.documentLayout()->setPaintDevice(&device);
    paintDocument(document, QRectF(corner + QPointF(xOffset, 0), size));
    return true;
}

void VedadoDirector::documentReportProcess_Items(VedadoSection *section, QTextStream &html, double &xOffset,
                                                 QSizeF &size, bool &sizeTaken, QTextDocument *,
                                                 VedadoDataSource *source)
{
    // The row is counted before the print check, so a suppressed record still advances the number.
    // Report header and footer come without a source and count nothing.
    if (source) {
        emitRowProgress(source);
        ++m_currentRow;
    }
    if (!VedadoSectionDirector(this, section).checkSectionIsPrinted(section))
        return;

    for (VedadoItem *item : section->engineItems()) {
        if (!m_evaluator->evaluatePrintWhen(item->printWhen()))
            continue;
        if (item->objectType() == VedadoItem::Image) {
            item->updateValue(output(), m_evaluator);
            html << static_cast<VedadoImageItem *>(item)->toHtml();
        }
        if (item->objectType() != VedadoItem::Text)
            continue;

        // The host's document stands in for the rest of the section: items after this one are
        // passed over, even when the host has set no document.
        if (item->sourceType() == VedadoItem::InternalDocument) {
            if (const QTextDocument *hostDocument = m_report->textDocument())
                html << hostDocument->toHtml() << '\n';
            return;
        }
        auto *text = static_cast<VedadoTextItem *>(item);
        // The first text item with a position of its own settles the column for the whole
        // document. With a left margin of 10 mm and an item at x 15 that is 100 wide, the text
        // runs from 25 to 125 mm, and later positions are ignored.
        if (!sizeTaken && !text->isDefaultPosAndSize()) {
            xOffset = text->metricPosition().x();
            size.setWidth(text->metricSize().width());
            sizeTaken = true;
        }
        html << htmlOf(text, m_evaluator, output()) << '\n';
    }
}

void VedadoDirector::paintDocument(QTextDocument &document, const QRectF &contentMM)
{
    const QSizeF pageSize = output()->scale()->mmToSize(contentMM.size());
    const QPointF origin = output()->scale()->mmToPoint(contentMM.topLeft());
    document.setPageSize(pageSize);
    // Set before the first page begins, so the total is known when the first page header is
    // rendered.
    m_pageCount = document.pageCount();

    for (int page = 0; page < m_pageCount; ++page) {
        emit pageProgress(page + 1);
        processEvents();
        pageBegin();
        if (hasError())
            return;
        // Fetched after pageBegin, since beginning a page may replace the output's device.
        QPainter *painter = output()->painter();
        if (painter && m_pageStatus == PageInRange) {
            // The document's pages lie one below another. For page index 2, a height of 800 and an
            // origin at y 60, the slice starts at 1600 and the shift is -1540, which brings it to
            // 60.
            const QPointF slice(0, page * pageSize.height());
            // The shift has to be undone before pageEnd renders the footer.
            painter->save();
            painter->translate(origin - slice);
            document.drawContents(painter, QRectF(slice, pageSize));
            painter->restore();
            output()->setFlagPrintStarted(true);
        }
        pageEnd();
    }
}
