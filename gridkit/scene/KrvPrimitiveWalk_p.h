#pragma once

#include "KrvGraphicPrimitive.h"

#include <vector>

// What painting, hit testing and event delivery use to walk a tree of primitives.

namespace Korvan {

/// Unlike QRect::intersected(), takes a rectangle of negative size for empty, not for mirrored.
inline QRect overlap(const QRect &a, const QRect &b)
{
    return {QPoint(qMax(a.left(), b.left()), qMax(a.top(), b.top())),
            QPoint(qMin(a.right(), b.right()), qMin(a.bottom(), b.bottom()))};
}

/// Calls `offer` with the primitive and then with each of its ancestors, until it answers true.
template <typename Offer>
bool offerUpwards(GraphicPrimitive *primitive, const Offer &offer)
{
    while (primitive) {
        const GraphicPrimitiveGuard parent(primitive->parentGP());
        if (offer(primitive))
            return true;
        primitive = parent;
    }
    return false;
}

/// Where on the site the children of one primitive lie, and how much of them shows.
class ChildPlacement
{
public:
    /// `site` is the parent's rectangle on the site, and `shown` the part of it that is not clipped away.
    ChildPlacement(const GraphicPrimitive &parent, const QRect &site, const QRect &shown);

    QPoint offsetOf(const GraphicPrimitive &child) const { return m_origin - child.shareOfScroll(m_scroll); }
    const QRect &clipOf(const GraphicPrimitive &child) const { return child.m_masked ? m_maskedClip : m_clip; }

private:
    QPoint m_origin;
    QPoint m_scroll;
    QRect m_clip;
    QRect m_maskedClip;
};

/// The primitives of a subtree that show within a clip. A list is a local variable on the GUI thread: it hands its
/// memory on to the next one, and drops the primitives that are deleted while it exists.
class PaintList
{
public:
    enum Pass {
        Screen,
        LockedScreen, ///< draws nothing, but answers the outstanding update requests
        Print         ///< leaves the update requests outstanding
    };

    /// `offset` moves the root's rectangle into the coordinates of `clip`.
    PaintList(GraphicPrimitive *root, const QPoint &offset, double opacity, const QRect &clip);
    ~PaintList();

    void draw(QPainter &painter, Pass pass);
    void insertInto(QMultiMap<int, KrvPaintData> &map) const;

    static void forget(const GraphicPrimitive *primitive);

private:
    Q_DISABLE_COPY(PaintList)

    class Printing;

    struct Entry
    {
        int z;
        int sequence;
        KrvPaintData data;
    };

    void collect(GraphicPrimitive &primitive, const QPoint &offset, double opacity, const QRect &clip, int z);

    static PaintList *s_innermost;
    static std::vector<Entry> s_spareEntries;

    PaintList *m_outer;
    std::vector<Entry> m_entries;
};

} // namespace Korvan
