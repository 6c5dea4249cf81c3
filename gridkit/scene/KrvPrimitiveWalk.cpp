#include "KrvPrimitiveWalk_p.h"

#include "KrvPaintHelpers.h"
#include "KrvScrollableGraphicPrimitive.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace Korvan {
namespace {

/// `data` is read anew after each step, which may have deleted the primitive.
void paintTranslated(QPainter &painter, const KrvPaintData &data)
{
    if (data.opacity != 1.0)
        painter.setOpacity(data.opacity);
    data.primitive->paintEvent(painter);
    if (data.primitive)
        data.primitive->drawBorder(painter);
}

void paintPrimitive(QPainter &painter, const KrvPaintData &data)
{
    painter.translate(data.position);
    paintTranslated(painter, data);
}

void drawPrimitive(QPainter &painter, const KrvPaintData &data)
{
    painter.save();
    painter.setClipRect(data.clip, Qt::IntersectClip);
    paintPrimitive(painter, data);
    painter.restore();
}

/// A transform that only moves by whole units, so that rectangles keep their size and place through it.
bool movesByWholeUnits(const QTransform &transform)
{
    return transform.type() <= QTransform::TxTranslate && transform.dx() == std::trunc(transform.dx())
           && transform.dy() == std::trunc(transform.dy());
}

} // namespace

/// Printing a list. A printer writes its whole state out again at every save() and restore(), at every change of
/// the transform, and at once at every change of the clip. So a primitive shown whole is neither clipped nor painted
/// between save() and restore(); a cut one is moved to its place first and then clipped by a single rectangle, and
/// the page's clip is set back only once the next primitive has been moved to its place, or at the end. A cut
/// primitive and the next one thus write two states, where clipping, moving, setting back and moving again wrote
/// four.
class PaintList::Printing
{
public:
    explicit Printing(QPainter &painter) : m_painter(painter) {}
    ~Printing() { setBack(); }

    void draw(const KrvPaintData &data)
    {
        const bool whole = data.clip.contains(QRect(data.position, data.primitive->rect().size()));
        if (!whole && !knowsClipOfPage()) {
            setBack();
            drawPrimitive(m_painter, data);
            return;
        }
        const KrvPainterStateKeeper state(m_painter);
        m_painter.translate(data.position);
        if (whole) {
            setBack();
        } else {
            // The cut rectangle, in the primitive's own coordinates.
            const QRect shown =
                m_painter.worldTransform().inverted().mapRect(m_page) & data.clip.translated(-data.position);
            m_painter.setClipRect(shown, Qt::ReplaceClip);
            m_pending = true;
        }
        paintTranslated(m_painter, data);
    }

private:
    /// Keeps the page's clip as one rectangle in the page's coordinates, when it is one and the transform moves by
    /// whole units.
    bool knowsClipOfPage()
    {
        if (m_pending)
            return true;
        const QTransform &transform = m_painter.worldTransform();
        if (!m_painter.hasClipping() || !movesByWholeUnits(transform))
            return false;
        const QRectF bounds = m_painter.clipBoundingRect();
        const QRect outer = bounds.toRect();
        if (QRectF(outer) != bounds || m_painter.clipRegion() != QRegion(outer))
            return false;
        m_page = transform.mapRect(outer);
        return true;
    }

    void setBack()
    {
        if (!std::exchange(m_pending, false))
            return;
        const QTransform &transform = m_painter.worldTransform();
        if (movesByWholeUnits(transform)) {
            m_painter.setClipRect(transform.inverted().mapRect(m_page), Qt::ReplaceClip);
            return;
        }
        const QTransform kept = transform;
        m_painter.resetTransform();
        m_painter.setClipRect(m_page, Qt::ReplaceClip);
        m_painter.setWorldTransform(kept);
    }

    QPainter &m_painter;
    QRect m_page;
    bool m_pending = false;
};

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
    if (pass == Print) {
        Printing printing(painter);
        for (const Entry &entry : m_entries) {
            if (entry.data.primitive)
                printing.draw(entry.data);
        }
        return;
    }
    for (const Entry &entry : m_entries) {
        if (entry.data.primitive && pass != LockedScreen)
            drawPrimitive(painter, entry.data);
        if (entry.data.primitive)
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
