#include "vedadowidgetrenderer.h"

#include "vedadooutput.h"

#include <QPainter>

namespace {

/// Output pixels for each pixel of the widget. A whole number keeps its lines even.
int resolutionFactor(const VedadoOutput *output)
{
    return qMax(1, output->resolution() / VedadoScale::desktopDpi());
}

} // namespace

void VedadoWidgetRenderer::paintItem(QPainter *painter, VedadoOutput *output, const QRectF &rect, const QString &)
{
    if (!m_widget || !output->isPainting())
        return;

    const int factor = resolutionFactor(output);
    const QSize ownSize = m_widget->size();
    m_widget->resize(QSizeF(ownSize).scaled(rect.size() / factor, m_scaleMode).toSize());

    painter->save();
    painter->scale(factor, factor);
    m_widget->render(painter, QPoint(qRound(rect.x()) / factor, qRound(rect.y()) / factor), QRegion(),
                     QWidget::DrawChildren);
    painter->restore();

    m_widget->resize(ownSize);
}

qreal VedadoWidgetRenderer::calculateHeightMM(VedadoOutput *output) const
{
    return m_widget ? output->scale()->pixelToMM(m_widget->height() * resolutionFactor(output)) : 0;
}

QSizeF VedadoWidgetRenderer::calculateSizeMM(VedadoOutput *output, const QSizeF &sizeMM) const
{
    // The counting pass must find the size that is then printed.
    if (!output->isPainting() && output->outputType() != VedadoOutput::Null)
        return {-1, -1};
    const VedadoScale *scale = output->scale();
    const QSizeF ownSize = m_widget ? QSizeF(m_widget->size()) : m_baseSize;
    return scale->sizeToMM(ownSize.scaled(scale->mmToSize(sizeMM), m_scaleMode));
}
