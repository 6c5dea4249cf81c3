#pragma once

#include "vedadoitem.h"
#include "vedadosection.h"

#include <QLineF>
#include <QPointF>
#include <QVector>

#include <memory>

class DIZDocument;
class DIZInsertItemCommand;
class DIZMainWindow;
class QGraphicsEllipseItem;
class QGraphicsLineItem;
class QGraphicsRectItem;
class QKeyEvent;
class VedadoItem;

/// The designer's editable form of one report section: items are drawn with the current tool, moved, resized and
/// removed through undo commands, dropped from the data-source tree, and shown over a dotted grid.
///
/// The scene itself is the section's list of items, so an item on it belongs to the scene and an item taken off it
/// belongs to the undo command that took it.
class DIZSectionScene : public VedadoSection
{
    Q_OBJECT
public:
    DIZSectionScene(DIZMainWindow *mainWindow, DIZDocument *document, QObject *parent = nullptr);
    ~DIZSectionScene() override;

    DIZMainWindow *mainWindow() const { return m_mainWindow; }
    DIZDocument *document() const { return m_document; }
    VedadoItem *firstSelectedItem() const { return m_firstSelectedItem; }
    /// Called by a document that is going before its definition.
    void forgetDocument();

    static void setEditorMode();
    void cleanUndoStack();
    /// The grid points inside the exposed rectangle.
    void paintGrid(QPainter *painter, const QRectF &exposed);
    void paintGrid(QPainter *painter);
    /// Horizontal or vertical, whichever the line is nearer to, from the same start; the end is snapped.
    QLineF adjustLine(const QLineF &line) const;

    void resizeItemCommand(VedadoItem *item);
    void lineItemChangeCommand(VedadoItem *item);
    /// With selection the command covers every selected item; it is kept only when something moved.
    void moveItemCommand(VedadoItem *item, bool selection);
    void removeItemCommand(VedadoItem *item, bool selection);
    void keyboardAction(QKeyEvent *event);
    /// While held, changes of the selection are told to the property editors once, when the hold ends: items
    /// selected one by one would otherwise each have the whole selection read again.
    void holdSelectionChanges(bool hold);
    /// Ends the drag of the mouse under way as if it had not been made: the moved or resized items go back to where
    /// they stood when it began, a shape being drawn with the insertion tool is dropped, and nothing is recorded. The
    /// selection stays as the press left it.
    void cancelDrag();
    /// True from a press of the left button to its release or to cancelDrag().
    bool isDragging() const { return m_dragging; }

    void addItemForEditor(VedadoItem *item, bool autoZ) override;
    /// Does nothing: on the designer's scene the items are not the engine's list.
    void addItemForEngine(VedadoItem *item) override;
    void emitContentChanged() override;
    void emitItemChanged(VedadoItem *item) override;

signals:
    void firstItemSelected(VedadoItem *item);
    void itemRightClicked(VedadoItem *item);
    /// Sent by emitContentChanged() and emitItemChanged().
    void contentChanged();
    void itemChanged(VedadoItem *item);

public slots:
    void slotSelectionChanged();
    void actionManagerChanged(int property);

protected:
    virtual void executeContextMenu(QGraphicsItem *item, const QPointF &position);
    virtual void insertItem(QGraphicsSceneMouseEvent *event);

    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent *event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent *event) override;
    void dropEvent(QGraphicsSceneDragDropEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    void wheelEvent(QGraphicsSceneWheelEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;

private:
    /// Where the context menu acts, in scene coordinates.
    QPointF contextMenuPosition(const QGraphicsSceneContextMenuEvent *event) const;
    void startRubberShape(const QPointF &point);
    void dropRubberShapes();
    /// Pushes an insertion of a new item of that kind at the point, and opens its dialog.
    void insertFromMenu(int objectType, const QPointF &point);
    /// The new item, or null when the section refused it; a refused insertion is warned of and not kept.
    VedadoItem *pushInsertion(std::unique_ptr<DIZInsertItemCommand> command, bool openDialog);
    bool isInserting() const;
    int currentTool() const;
    /// The keys that move, resize or remove the selection, in every section of the document.
    static bool isSurfaceKey(const QKeyEvent *event);
    /// The selected item whose handle lies under the point where another item is on top, or null. Its handles lie
    /// over its neighbours, so there the handle goes first.
    VedadoItem *handleOwnerAt(const QPointF &scenePos) const;
    static bool isOnHandle(const VedadoItem *item, const QPointF &scenePos);
    /// Lets the item find its handle under the pointer and show that handle's cursor.
    void hoverHandle(VedadoItem *owner, QGraphicsSceneMouseEvent *event);

    DIZMainWindow *m_mainWindow;
    DIZDocument *m_document;
    VedadoItem *m_firstSelectedItem = nullptr;
    bool m_selectionHeld = false;
    bool m_selectionChangedWhileHeld = false;
    QGraphicsLineItem *m_rubberLine = nullptr;
    QGraphicsRectItem *m_rubberRect = nullptr;
    QGraphicsEllipseItem *m_rubberEllipse = nullptr;
    /// Where the rubber shape was started; it spans from here to the pointer.
    QPointF m_rubberAnchor;
    /// Notes how the items stood when a drag began, so that cancelDrag() can put them back.
    void beginDrag();

    struct DragStart
    {
        VedadoItem *item;
        VedadoItem::Placement placement;
    };
    bool m_dragging = false;
    QVector<DragStart> m_dragStart;
    QList<QGraphicsItem *> m_dragSelection;
    bool m_modifiedBeforeDrag = false;
    /// Kept between paints, so that drawing the grid allocates nothing.
    QVector<QPointF> m_gridPoints;
};
