#pragma once

#include <QCursor>
#include <QMultiMap>
#include <QPen>
#include <QRect>
#include <QVariant>
#include <QVector>

class QContextMenuEvent;
class QEvent;
class QFocusEvent;
class QHelpEvent;
class QInputMethodEvent;
class QKeyEvent;
class QMouseEvent;
class QPainter;
class QPanGesture;
class QPinchGesture;
class QWheelEvent;

namespace Korvan {

class GraphicControl;
class GraphicPrimitive;
class GridDragDropObject;

/// Where and how one primitive is to be painted.
struct KrvPaintData
{
    GraphicPrimitive *primitive = nullptr;
    double opacity = 1.0; ///< its own times that of its ancestors
    QPoint position;      ///< of its outer top-left corner, in site coordinates
    QRect clip;           ///< in site coordinates
};

/// A further clip, in its owner's content coordinates, for the children that have been added to it.
class GridGraphicMask
{
public:
    explicit GridGraphicMask(GraphicPrimitive *owner) : m_owner(owner) {}

    const QRect &rect() const { return m_rect; }
    void setRect(const QRect &rect) { m_rect = rect; }

    void addGP(GraphicPrimitive *child) const;
    void removeGP(GraphicPrimitive *child) const;
    bool isGPMasked(const GraphicPrimitive *child) const;
    void clear() const;

private:
    GraphicPrimitive *m_owner;
    QRect m_rect;
};

/// A local variable that becomes null when its primitive is deleted, as any event handler may do.
class GraphicPrimitiveGuard
{
public:
    explicit GraphicPrimitiveGuard(GraphicPrimitive *primitive);
    ~GraphicPrimitiveGuard();

    operator GraphicPrimitive *() const { return m_primitive; }
    GraphicPrimitive *operator->() const { return m_primitive; }

private:
    Q_DISABLE_COPY(GraphicPrimitiveGuard)
    friend class GraphicPrimitive;

    GraphicPrimitive *m_primitive;
    GraphicPrimitiveGuard *m_next = nullptr;
};

/// A light painted element, one of a tree that a GraphicControl shows and operates. A parent owns its children,
/// and the control must outlive them all. A primitive may be deleted from within its own event handlers.
///
/// There are four coordinate systems:
/// - site: those of the control;
/// - content: from the corner inside the borders. A primitive's rectangle is in its parent's;
/// - painting: from the outer top-left corner;
/// - viewport: painting coordinates plus the primitive's own scroll offset. Event handlers get their points in these.
///
/// Of the setters only those of the geometry have an effect at once. None asks for a repaint.
class GraphicPrimitive
{
public:
    GraphicPrimitive(GraphicControl *control, GraphicPrimitive *parent);
    explicit GraphicPrimitive(GraphicPrimitive *parent);
    virtual ~GraphicPrimitive();

    GraphicControl *control() const { return m_control; }
    GraphicPrimitive *parentGP() const { return m_parent; }
    /// The new parent must be on the same control.
    void setParentGP(GraphicPrimitive *parent);
    const QVector<GraphicPrimitive *> &childrenGP() const { return m_children; }
    void deleteChildren();

    /// What kind of primitive this is, for whoever looks at the result of a hit test.
    int id() const { return m_id; }
    void setId(int id) { m_id = id; }

    const QRect &rect() const { return m_rect; }
    int left() const { return m_rect.left(); }
    int top() const { return m_rect.top(); }
    int width() const { return m_rect.width(); }
    int height() const { return m_rect.height(); }
    void setRect(const QRect &rect);
    /// These two move the primitive and keep its size.
    void setLeft(int left);
    void setTop(int top);
    void setWidth(int width);
    void setHeight(int height);
    /// The area inside the borders, in painting coordinates.
    QRect boundedRect() const;
    virtual QRect viewRect() const;
    virtual QSize sizeHint();
    virtual void updateLayout();
    void layoutChanged() { m_layoutChanged = true; }
    bool isLayoutChanged() const { return m_layoutChanged; }

    virtual int borderLeft() const;
    virtual int borderRight() const;
    virtual int borderTop() const;
    virtual int borderBottom() const;
    void setBorderLeft(int width) { m_borderLeft = width; }
    void setBorderRight(int width) { m_borderRight = width; }
    void setBorderTop(int width) { m_borderTop = width; }
    void setBorderBottom(int width) { m_borderBottom = width; }
    void setBorder(int left, int right, int top, int bottom);
    void setBorder(int width) { setBorder(width, width, width, width); }
    virtual const QPen &borderPen() const;
    void setBorderPen(const QPen &pen) { m_borderPen = pen; }
    QColor borderColor() const { return m_borderPen.color(); }
    void setBorderColor(const QColor &color) { m_borderPen.setColor(color); }
    QBrush borderBrush() const { return m_borderPen.brush(); }
    void setBorderBrush(const QBrush &brush) { m_borderPen.setBrush(brush); }

    bool visibility() const { return m_visible; }
    void setVisibility(bool visible);
    /// Whether this primitive and all its ancestors are visible.
    bool visibleOnScreen() const;
    double opacity() const { return m_opacity; }
    void setOpacity(double opacity) { m_opacity = opacity; }
    /// The index that was set if it is positive, else one more than the parent's. Among overlapping primitives of
    /// one index the earliest in the tree is painted on top, while the latest is hit.
    int zIndex() const;
    void setZIndex(int zIndex) { m_zIndex = zIndex; }
    /// A transparent primitive is painted but never hit. Its children are.
    bool transparent() const { return m_transparent; }
    void setTransparent(bool transparent) { m_transparent = transparent; }
    bool childrenDrawable() const { return m_childrenDrawable; }
    void setChildrenDrawable(bool drawable) { m_childrenDrawable = drawable; }
    GridGraphicMask *mask() { return &m_mask; }
    const GridGraphicMask *mask() const { return &m_mask; }
    /// The wish is kept, but this platform has no such window material.
    void setAirSupported(bool supported) { m_airSupported = supported; }
    bool airSupported() const { return false; }

    virtual QCursor cursor() const;
    virtual bool hasCursor() const;
    /// The arrow stands for no cursor of its own.
    void setCursor(const QCursor &cursor);

    /// True for a ScrollableGraphicPrimitive, and for nothing else.
    virtual bool scrollable() const;
    virtual bool embeded() const;

    bool isMouseOver() const;
    bool isMouseOverRecursive() const;
    bool isPressed() const { return m_pressed; }
    /// Whether the current press is the second of a double click.
    bool isDoubleClicked() const { return m_doubleClicked; }
    /// Whether a drag that started on this primitive is under way.
    bool isDragging() const;
    /// Whether a release completes a left click on this primitive or a descendant. The release that ends a double
    /// click counts only with `doubleClick`.
    bool checkClickEvent(QMouseEvent *event, bool doubleClick = false);
    /// Stays true while the control itself is without the focus.
    bool hasFocus() const;
    void setFocus();

    /// Between the parent's content coordinates, less this primitive's own scroll offset, and the site.
    QRect translateToSiteRect(const QRect &rect) const;
    QRect translateFromSiteRect(const QRect &rect) const;
    /// From and to content coordinates.
    QPoint mapToSite(const QPoint &point) const;
    QPoint mapFromSite(const QPoint &point) const;
    QPoint mapToGlobal(const QPoint &point) const;
    QPoint mapFromGlobal(const QPoint &point) const;
    QPoint mapViewportToSite(const QPoint &point) const;
    QPoint mapViewportFromSite(const QPoint &point) const;
    QPoint mapViewportToGlobal(const QPoint &point) const;
    QPoint mapViewportFromGlobal(const QPoint &point) const;

    /// Schedules a repaint of a rectangle in content coordinates.
    virtual void update(const QRect &rect);
    /// Does nothing while the previous request is outstanding.
    virtual void update();
    bool isUpdating() const { return m_updatePending; }
    virtual void repaint(const QRect &rect);
    virtual void repaint();

    /// Adds what is to be painted of this subtree to `map`, whose keys are z indexes. The origin is the site position
    /// of the parent's content, the scroll offset is the parent's, and the clip is in site coordinates.
    void paint(int originX, int originY, int scrollX, int scrollY, double opacity, const QRect &clip,
               QMultiMap<int, KrvPaintData> &map);
    /// The topmost primitive of this subtree at a site point whose z index is at least `bestZ`, which then takes that
    /// index. The other arguments are those of paint().
    GraphicPrimitive *hitTest(const QPoint &point, int originX, int originY, int scrollX, int scrollY,
                              const QRect &clip, int &bestZ);
    /// Paints this subtree with its top-left corner at the painter's origin.
    void print(QPainter &painter);

    virtual void paintEvent(QPainter &painter);
    virtual void drawBorder(QPainter &painter);
    static void drawBorderPrimitive(QPainter &painter, QPen pen, const QRect &rect, const QRect &clip, int left,
                                    int right, int top, int bottom);
    /// The rectangle has changed, be it only in position.
    virtual void resizeEvent(const QRect &rect);

    virtual void mouseMoveEvent(const QPoint &point, QMouseEvent *event);
    virtual void mousePressEvent(const QPoint &point, QMouseEvent *event);
    /// A release that the control had to make up has Qt::NoButton.
    virtual void mouseReleaseEvent(const QPoint &point, QMouseEvent *event);
    virtual void mouseDoubleClickEvent(const QPoint &point, QMouseEvent *event);
    virtual void mouseOverEvent(const QPoint &point);
    virtual void mouseOutEvent();
    /// Passes the request on to the parent, with the point as it is.
    virtual void showContextMenuEvent(const QPoint &point, QContextMenuEvent *event);
    virtual void toolTipEvent(const QPoint &point, QHelpEvent *event);

    // These go on to the parent unless they are accepted, or answered with true.
    virtual void wheelEvent(const QPoint &point, QWheelEvent *event);
    virtual void keyPressEvent(QKeyEvent *event);
    virtual void keyReleaseEvent(QKeyEvent *event);
    virtual bool panTriggered(QPanGesture *gesture);
    virtual bool pinchTriggered(QPinchGesture *gesture);

    virtual void focusInEvent(QFocusEvent *event);
    virtual void focusOutEvent(QFocusEvent *event);
    virtual void shortcutOverrideEvent(QKeyEvent *event);
    /// The cursor rectangle is the primitive's own rectangle in the control, where a keyboard menu opens.
    virtual QVariant inputMethodQuery(Qt::InputMethodQuery query) const;
    virtual void inputMethodEvent(QInputMethodEvent *event);
    /// For the pressed primitive, when a modal window opens or closes.
    virtual void windowBlockedEvent(QEvent *event);
    virtual void windowUnBlockedEvent(QEvent *event);
    /// See Effects::timeout().
    virtual void timeoutEvent();

    /// Asked when the left button goes down. The control owns the result.
    virtual GridDragDropObject *createDragDropObject(const QPoint &point);
    /// Whether the object may be dropped here.
    virtual bool checkDragDropEvent(const QPoint &point, GridDragDropObject *object);
    virtual void acceptDragDropEvent(const QPoint &point, GridDragDropObject *object);
    /// For the source of a drag that had started, however it ends.
    virtual void endDragDropEvent();

protected:
    void init(GraphicControl *control, GraphicPrimitive *parent);
    /// Whether a point of this primitive, in the coordinates its mouse events get, is its own even where a child
    /// lies over it. The hit test then passes the point to none of the children.
    virtual bool keepsPointFromChildren(const QPoint &point);

private:
    Q_DISABLE_COPY(GraphicPrimitive)
    friend class ChildPlacement;
    friend class GraphicControl;
    friend class GraphicPrimitiveGuard;
    friend class GridGraphicMask;
    friend class PaintList;
    friend class ScrollableGraphicPrimitive;

    void removeChild(GraphicPrimitive *child);
    QPoint borderOffset() const { return {borderLeft(), borderTop()}; }
    QPoint scrollOffset() const;
    /// What is left of the parent's scroll offset for a primitive that may be fixed.
    QPoint shareOfScroll(const QPoint &scroll) const { return {m_fixedX ? 0 : scroll.x(), m_fixedY ? 0 : scroll.y()}; }
    /// The site position of the origin of the coordinates that rect() is in.
    QPoint siteOffset() const;
    int zIndexUnder(int parentZ) const { return m_zIndex > 0 ? m_zIndex : parentZ + 1; }
    GraphicPrimitive *findAt(const QPoint &point, const QPoint &offset, const QRect &clip, int z, int &bestZ);

    GraphicControl *m_control = nullptr;
    GraphicPrimitive *m_parent = nullptr;
    QVector<GraphicPrimitive *> m_children;
    GraphicPrimitiveGuard *m_guards = nullptr;
    QRect m_rect;
    QPen m_borderPen;
    QCursor m_cursor;
    GridGraphicMask m_mask{this};
    double m_opacity = 1.0;
    int m_id = 0;
    int m_zIndex = 0;
    int m_borderLeft = 0;
    int m_borderRight = 0;
    int m_borderTop = 0;
    int m_borderBottom = 0;
    bool m_visible = true;
    bool m_pressed = false;
    bool m_doubleClicked = false;
    bool m_transparent = false;
    bool m_layoutChanged = false;
    bool m_fixedX = false;
    bool m_fixedY = false;
    bool m_masked = false;
    bool m_childrenDrawable = true;
    bool m_updatePending = false;
    bool m_airSupported = false;
    bool m_hasCursor = false;
};

} // namespace Korvan
