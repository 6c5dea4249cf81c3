/*
 * Draws the designer's grid placeholder and does the page arithmetic for items that break their
 * own pages. Callers work in output pixels while the director keeps its paint position in
 * millimetres, so breakPage() and continueAt() convert through the output's scale. An item without
 * a director gets no page break, and its position is handed to nobody.
 */
#include "vedadogridsupport_p.h"

#include "vedadodef.h"
#include "vedadodirector.h"
#include "vedadoitem.h"
#include "vedadooutput.h"
#include "vedadosection.h"

#include <QPainter>

namespace VedadoGridSupport {

QSizeF defaultSize()
{
    return {220, 100};
}

void paintPlaceholder(QPainter *painter, const QSizeF &size, const QPen &pen, const QString &caption)
{
    constexpr int columnWidth = 60;
    constexpr int rowHeight = 20;
    const QRectF rect(QPointF(), size);
    painter->setPen(pen);
    painter->drawRect(rect);
    // The frame already draws the outer edges. With the default 220 by 100, the inner lines fall
    // at x 60, 120 and 180.
    for (int x = columnWidth; x < size.width(); x += columnWidth)
        painter->drawLine(QLineF(x, 0, x, size.height()));
    for (int y = rowHeight; y < size.height(); y += rowHeight)
        painter->drawLine(QLineF(0, y, size.width(), y));
    painter->drawText(rect.adjusted(1, 0, 0, 0), Qt::AlignCenter, caption);
}

bool isLaidOut(const VedadoOutput *output)
{
    return output->isPainting() || output->outputType() == VedadoOutput::Null;
}

bool isOnOutputPage(const VedadoItem &item, const VedadoOutput *output)
{
    const VedadoDirector *director = item.director();
    return output->isPainting() && output->painter()
           && (!director || director->currentPageStatus() == VedadoDirector::PageInRange);
}

bool isRunStopped(const VedadoItem &item)
{
    return item.director() && item.director()->isStopped();
}

double spaceBelow(const VedadoItem &item, const VedadoOutput *output, double y)
{
    const VedadoDef *def = item.reportDef();
    const double footerHeight = def->pageFooter() ? def->pageFooter()->height() : 0;
    // A 297 mm page with a 10 mm margin and a 15 mm footer ends at 272 mm; the result is negative
    // once y lies below that.
    const double bottom = def->option()->pageHeightMM() - def->option()->bottomMarginMM() - footerHeight;
    return output->scale()->mmToPixel(bottom) - y;
}

bool breakPage(const VedadoItem &item, const VedadoOutput *output, double &y)
{
    VedadoDirector *director = item.director();
    if (!director || director->currentProcessState() == VedadoDirector::InPageFooter)
        return false;
    // Comparing the global page number before and after the call tells whether the director really
    // began a page.
    const int page = director->globalPageNum();
    director->pageBreak(false, false);
    if (director->globalPageNum() == page)
        return false;
    y = output->scale()->mmToPoint(director->paintPosMM()).y();
    return true;
}

void markPageUsed(const VedadoItem &item)
{
    if (item.director())
        item.director()->setPageIsBlank(false);
}

void continueAt(const VedadoItem &item, const VedadoOutput *output, double y)
{
    if (item.director())
        item.director()->setPaintPosY(output->scale()->pixelToMM(y));
}

} // namespace VedadoGridSupport
