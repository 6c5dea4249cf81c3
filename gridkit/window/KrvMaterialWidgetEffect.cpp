#include "KrvMaterialWidgetEffect_p.h"

#include "KrvMaterialWidget.h"
#include "KrvQtExports_p.h"

#include <QBackingStore>
#include <QPaintEngine>
#include <QPainter>

namespace Korvan {
namespace {

constexpr qreal reduction = 0.25;
constexpr qreal blurRadius = 24;

QPoint positionInWindow(const QWidget *widget)
{
    return widget->mapTo(widget->window(), QPoint());
}

} // namespace

MaterialWidgetEffect::MaterialWidgetEffect(MaterialWidget *widget) : QGraphicsEffect(widget), m_widget(widget) {}

void MaterialWidgetEffect::draw(QPainter *painter)
{
    if (!paintsBackingStore(painter)) {
        drawSource(painter);
        return;
    }
    const QPoint offset = positionInWindow(m_widget);
    const QRegion dirty = painter->paintEngine()->systemClip().translated(-offset) & m_widget->rect();
    if (dirty.isEmpty())
        return;

    bool changed = false;
    const QImage &backdrop = m_widget->grabBackstageToBuffer(dirty, changed);
    // The blur spreads a change beyond the area that Qt is painting.
    QRegion extra;
    if (changed || m_blurred.size() != backdrop.size()) {
        blurBackdrop(backdrop);
        extra = QRegion(m_widget->window()->contentsRect().translated(-offset) & m_widget->clipRect()) - dirty;
    }
    const QRegion area = dirty + extra;
    extra.translate(offset);

    QImage composed = m_blurred;
    QPainter composer(&composed);
    composer.translate(-offset);
    m_widget->render(&composer, area.boundingRect().topLeft() + offset, area.boundingRect(), QWidget::DrawChildren);
    if (!extra.isEmpty())
        forceRenderSiblings(m_widget, &composer, extra);
    composer.end();

    m_widget->setBackstageToWindow(composed, area);
    if (!extra.isEmpty())
        m_widget->backingStore()->flush(extra, m_widget->window()->windowHandle());
}

/// False while the widget is rendered somewhere else, and where a pixel of the store is not a pixel of the widget.
bool MaterialWidgetEffect::paintsBackingStore(const QPainter *painter) const
{
    QBackingStore *store = m_widget->backingStore();
    const QPaintDevice *device = painter->device();
    return store && device == store->paintDevice() && device->devType() == QInternal::Image
           && qFuzzyCompare(device->devicePixelRatioF(), 1);
}

void MaterialWidgetEffect::blurBackdrop(const QImage &backdrop)
{
    QImage small = backdrop.scaled((backdrop.size() * reduction).expandedTo({1, 1}));
    qt_blurImage(small, blurRadius, false);
    // The blur fades out towards the edges and the parts that were never painted. In an opaque window that would
    // show as a dark rim.
    if (!m_widget->window()->testAttribute(Qt::WA_TranslucentBackground))
        small = small.convertToFormat(QImage::Format_ARGB32).convertToFormat(QImage::Format_RGB32);

    if (m_blurred.size() != backdrop.size())
        m_blurred = QImage(backdrop.size(), backdrop.format());
    m_blurred.fill(Qt::transparent);
    QPainter painter(&m_blurred);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(m_blurred.rect(), small);
}

void MaterialWidgetEffect::forceRenderSiblings(QWidget *widget, QPainter *painter, const QRegion &region)
{
    for (; !widget->isWindow(); widget = widget->parentWidget()) {
        const QObjectList siblings = widget->parentWidget()->children();
        for (int i = siblings.indexOf(widget) + 1; i < siblings.size(); ++i) {
            auto *sibling = qobject_cast<QWidget *>(siblings.at(i));
            if (!sibling || sibling->isWindow() || sibling->isHidden())
                continue;
            const QPoint position = positionInWindow(sibling);
            const QRegion part = region.translated(-position) & sibling->rect();
            if (!part.isEmpty())
                sibling->render(painter, part.boundingRect().topLeft() + position, part, QWidget::DrawChildren);
        }
    }
}

} // namespace Korvan
