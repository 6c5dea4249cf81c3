/*
 * Prints the current content of a QGraphicsView that the host has registered with the report
 * definition. For an output the widget is resized to the item's box, rendered, and then given back
 * its own size and scroll position. The designer renders it at the size it has, or draws a
 * placeholder when no view is found.
 */
#include "vedadographicsviewitem.h"

#include "vedadodef.h"
#include "vedadolog.h"
#include "vedadooutput.h"
#include "vedadoxmlreader.h"
#include "vedadoxmlwriter.h"

#include <QCoreApplication>
#include <QGraphicsView>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>

namespace {

// Resizes the view so that its viewport has followed by the time this returns, which rendering
// straight afterwards depends on.
void resizeView(QGraphicsView *view, const QSize &size)
{
    // Both old sizes are taken before the resize, because the events sent below have to carry
    // them.
    const QSize oldSize = view->size();
    const QSize oldViewportSize = view->viewport()->size();
    view->resize(size);

    // Qt holds resize events back from hidden widgets, and the viewport would keep the size it had.
    if (!view->isVisible()) {
        QResizeEvent viewEvent(view->size(), oldSize);
        QCoreApplication::sendEvent(view, &viewEvent);
        // The viewport's new size is read only now, since handling the first event is what lays
        // the viewport out.
        QResizeEvent viewportEvent(view->viewport()->size(), oldViewportSize);
        QCoreApplication::sendEvent(view->viewport(), &viewportEvent);
    }
    // Scroll bars come and go through a queued call.
    QCoreApplication::sendPostedEvents(view, QEvent::MetaCall);
}

void renderAtSize(QGraphicsView *view, QPainter *painter, const QRectF &rect)
{
    const QSize ownSize = view->size();
    const QPoint scrolled(view->horizontalScrollBar()->value(), view->verticalScrollBar()->value());
    // Rounds to whole pixels: a box of 300.4 by 200.6 gives a view of 300 by 201.
    resizeView(view, rect.size().toSize());
    // The null source rectangle means the whole viewport.
    view->render(painter, rect, QRect(), Qt::KeepAspectRatio);
    resizeView(view, ownSize);
    // Restored after the size, because the scroll ranges depend on it and setValue() clamps to the
    // current range.
    view->horizontalScrollBar()->setValue(scrolled.x());
    view->verticalScrollBar()->setValue(scrolled.y());
}

} // namespace

VedadoGraphicsViewItem::VedadoGraphicsViewItem(VedadoDef *def, QGraphicsItem *parent) : VedadoItem(parent)
{
    // Must come first: viewData() casts whatever record is set.
    setItemData(std::make_unique<VedadoGraphicsViewItemPrivate>(GraphicsView, QStringLiteral("graphicsview"), def));
    viewData()->item = this;
}

QGraphicsView *VedadoGraphicsViewItem::graphicsView() const
{
    QGraphicsView *view = reportDef() && !classID().isEmpty() ? reportDef()->graphicsView(classID()) : nullptr;
    qCDebug(lcVedadoTrace, "graphicsView(): %p", static_cast<void *>(view));
    return view;
}

bool VedadoGraphicsViewItem::isDynamic() const
{
    return false;
}

bool VedadoGraphicsViewItem::read(VedadoXMLReader *reader)
{
    VedadoItem::read(reader);
    // Attributes have to be read before readElementText(), which moves the reader past the start
    // tag.
    if (reader->isAttrib(QStringLiteral("classID")))
        setClassID(reader->attribToString(QStringLiteral("classID")));
    reader->readElementText();
    return true;
}

bool VedadoGraphicsViewItem::write(VedadoXMLWriter *writer)
{
    writer->writeStartElement(tag());
    VedadoItem::write(writer);
    writer->writeAttribute(QStringLiteral("classID"), classID());
    writer->writeEndElement();
    return true;
}

void VedadoGraphicsViewItem::paint(VedadoOutput *output, const QPointF &origin)
{
    const QRectF rect = itemRect(output, origin);
    QPainter *painter = output->isPainting() ? output->painter() : nullptr;
    // The view is looked up only when there is a painter, so other passes do not resize the host's
    // widget. The box is reported below in either case.
    if (QGraphicsView *view = painter ? graphicsView() : nullptr)
        renderAtSize(view, painter, rect);
    output->renderItem(this, rect);
}

void VedadoGraphicsViewItem::setDefaultForEditor()
{
    resize({30, 30});
}

void VedadoGraphicsViewItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QRectF rect(QPointF(), currentSize());
    // Scales the view's present content into the box without resizing the widget, so the detail
    // shown can differ from the printed result.
    if (QGraphicsView *view = graphicsView())
        view->render(painter, rect, QRect(), Qt::KeepAspectRatio);
    else
        paintEditor(painter, rect);
    paintSelection(painter);
}

void VedadoGraphicsViewItem::paintEditor(QPainter *painter, const QRectF &rect)
{
    painter->setPen(Qt::gray);
    painter->setBrush(Qt::CrossPattern);
    painter->drawRect(rect);
    painter->setPen(Qt::black);
    painter->setFont(QFont(QStringLiteral("Arial"), 8));
    painter->drawText(rect, Qt::AlignCenter | Qt::TextWordWrap,
                      QObject::tr("QGraphicsView Content [%1]").arg(classID()));
}
