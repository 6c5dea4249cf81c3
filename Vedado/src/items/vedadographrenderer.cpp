/*
 * Gives a graph renderer its defaults, so that a subclass must supply only paintItem().
 */
#include "vedadographrenderer.h"

#include "vedadographitem.h"

VedadoGraphRenderer::VedadoGraphRenderer() = default;

VedadoGraphRenderer::~VedadoGraphRenderer() = default;

void VedadoGraphRenderer::paintEditorItem(QPainter *painter, const QRectF &rect, const QString &)
{
    if (m_item)
        m_item->paintEditor(painter, rect);
}

qreal VedadoGraphRenderer::calculateHeightMM(VedadoOutput *) const
{
    return 0;
}

QSizeF VedadoGraphRenderer::calculateSizeMM(VedadoOutput *, const QSizeF &) const
{
    // Negative sides mean no answer, so the item's size search goes on and ends at
    // calculateHeightMM(), whose 0 does count as one.
    return {-1, -1};
}

QSizeF VedadoGraphRenderer::calculateSizeMM(VedadoOutput *, const QSizeF &, const QString &) const
{
    return {-1, -1};
}

QString VedadoGraphRenderer::dataSourceID() const
{
    return QStringLiteral("n/a");
}

bool VedadoGraphRenderer::isValidLocation(int) const
{
    return true;
}
