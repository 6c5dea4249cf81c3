#include "KrvPrimitiveWalk_p.h"

#include "KrvPaintHelpers.h"
#include "KrvScrollableGraphicPrimitive.h"

#include <QPainter>

#include <algorithm>
#include <utility>

namespace Korvan {
namespace {

void paintPrimitive(QPainter &painter, const KrvPaintData &data)
{
    painter.translate(data.position);
    if (data.opacity != 1.0)
        painter.setOpacity(data.opacity);
    data.primitive->paintEvent(painter);
    if (data.primitive)
        data.primitive->drawBorder(painter);
}

/// `data` is read anew after each step, which may have deleted the primitive. On paper a primitive shown whole is
/// neither clipped nor painted between save() and restore(): a printer writes its whole state out again at each
/// of them, and the clip at every change of pen or brush, which would cost more than the cell itself.
void drawPrimitive(QPainter &painter, const KrvPaintData &data, bool print)
{
    if (print && data.clip.contains(QRect(data.position, data.primitive->rect().size()))) {
        const KrvPainterStateKeeper state(painter);
        paintPrimitive(painter, data);
        return;
    }
    if (print && painter.hasClipping()) {
        // On paper restore() writes every clip out again, and then the state once more for each; a clip that is a
        // rectangle is simply set again.
        const QRectF bounds = painter.clipBoundingRect();
        const QRect outer = bounds.toRect();
        if (QRectF(outer) == bounds && painter.clipRegion() == QRegion(outer)) {
            const KrvPainterStateKeeper state(painter);
            const QTransform transform = painter.worldTransform();
            painter.setClipRect(data.clip, Qt::IntersectClip);
            paintPrimitive(painter, data);
            painter.setWorldTransform(transform);
            painter.setClipRect(outer, Qt::ReplaceClip);
            return;
        }
    }
    painter.save();
    painter.setClipRect(data.clip, Qt::IntersectClip);
    paintPrimitive(painter, data);
    painter.restore();
}

} // namespace

ChildPlacement::ChildPlacement(const GraphicPrimitive &parent, const QRect &site, const QRect &shown)
    : m_scroll(parent.scrollOffset())
{
    QRect content = parent.boundedRect().translated(site.topLeft());
    if (parent.scrollable())
        content -= static_cast<const ScrollableGraphicPrimitive &>(parent).coveredByBars();
    m_origin = content.topLeft();
    m_clip = overlap(shown, content);
    m_maskedClip = overlap(m_clip, parent.mask()->rect().translated(m_origin));
}

PaintList *PaintList::s_innermost = nullptr;
std::vector<PaintList::Entry> PaintList::s_spareEntries;

PaintList::PaintList(GraphicPrimitive *root, const QPoint &offset, double opacity, const QRect &clip)
    : m_outer(std::exchange(s_innermost, this))
{
    m_entries.swap(s_spareEntries);
    collect(*root, offset, opacity, clip, root->zIndex());
}

PaintList::~PaintList()
{
    s_innermost = m_outer;
    m_entries.clear();
    if (m_entries.capacity() > s_spareEntries.capacity())
        m_entries.swap(s_spareEntries);
}

void PaintList::collect(GraphicPrimitive &primitive, const QPoint &offset, double opacity, const QRect &clip, int z)
{
    const QRect site = primitive.rect().translated(offset);
    const QRect shown = overlap(clip, site);
    if (!primitive.visibility() || shown.isEmpty())
        return;

    opacity *= primitive.opacity();
    m_entries.push_back({z, static_cast<int>(m_entries.size()), {&primitive, opacity, site.topLeft(), shown}});
    if (!primitive.childrenDrawable() || primitive.childrenGP().isEmpty())
        return;
    const ChildPlacement placement(primitive, site, shown);
    for (GraphicPrimitive *child : primitive.childrenGP())
        collect(*child, placement.offsetOf(*child), opacity, placement.clipOf(*child), child->zIndexUnder(z));
}

void PaintList::draw(QPainter &painter, Pass pass)
{
    // The order of a QMultiMap: of equal keys, the one inserted last comes first.
    std::sort(m_entries.begin(), m_entries.end(),
              [](const Entry &a, const Entry &b) { return a.z != b.z ? a.z < b.z : a.sequence > b.sequence; });
    for (const Entry &entry : m_entries) {
        if (entry.data.primitive && pass != LockedScreen)
            drawPrimitive(painter, entry.data, pass == Print);
        if (entry.data.primitive && pass != Print)
            entry.data.primitive->m_updatePending = false;
    }
}

void PaintList::insertInto(QMultiMap<int, KrvPaintData> &map) const
{
    for (const Entry &entry : m_entries)
        map.insert(entry.z, entry.data);
}

void PaintList::forget(const GraphicPrimitive *primitive)
{
    for (PaintList *list = s_innermost; list; list = list->m_outer) {
        for (Entry &entry : list->m_entries) {
            if (entry.data.primitive == primitive)
                entry.data.primitive = nullptr;
        }
    }
}

} // namespace Korvan
