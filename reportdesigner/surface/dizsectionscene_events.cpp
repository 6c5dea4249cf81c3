/*
 * Turns mouse, keyboard, menu and drop events on a section into undo commands. With the insertion
 * tool a press starts a rubber shape, moves stretch it and the release makes an item of it;
 * otherwise the base scene drags the items and the release records what has already happened. The
 * press also notes how the items stood, which cancelDrag() restores. Press, hover, double click
 * and context menu ask handleOwnerAt() first, since a selected item's handle may lie under a
 * neighbour. Insertions go through pushInsertion(), which needs a document.
 */
#include "dizsectionscene.h"

#include "dizcommand.h"
#include "dizdatasourcetree.h"
#include "dizdocument.h"
#include "dizmainwindow.h"
#include "dizshapepropertymanager.h"
#include "dizsurfacelog_p.h"
#include "vedadoitem.h"
#include "vedadoscale.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QGraphicsView>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QSet>
#include <QTreeWidget>
#include <QUndoStack>

#include <limits>
#include <memory>

namespace {

// Factor by which Control enlarges a step made with the arrow keys.
constexpr int fastStep = 5;
/// How much of a dropped item's extent the next one overlaps.
constexpr double dropOverlap = 6;

QIcon designerIcon(const char *name)
{
    return QIcon(QStringLiteral(":/designer/images/24x24/") + QLatin1String(name));
}

/// Moves the stored millimetres of an item that has moved by whole pixels by as much, so that moving it back gives
/// them back rather than the millimetres of the pixel it passed through.
void moveMillimetres(VedadoItem *item, const VedadoItem::Placement &before, const QPointF &offset)
{
    // The placement is read after the move, so its pixel position is the new one; only the two
    // metric positions are replaced, counted from those held before the move.
    VedadoItem::Placement placement = item->placement();
    const QPointF shift = VedadoScale().pointToMM(offset);
    placement.metricPosition = before.metricPosition + shift;
    placement.metricPosition2 = before.metricPosition2 + shift;
    item->setPlacement(placement);
}

// The tools whose extent is drawn as a rubber rectangle; the ellipse and the line have shapes of
// their own.
bool isRectangleTool(int tool)
{
    return tool == VedadoItem::Rectangle || tool == VedadoItem::Image || tool == VedadoItem::Graph
           || tool == VedadoItem::GraphicsView;
}

QPen rubberPen()
{
    return QPen(Qt::black, 1, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin);
}

} // namespace

bool DIZSectionScene::isInserting() const
{
    return m_mainWindow && m_mainWindow->currentToolState() == DIZMainWindow::Insertion;
}

int DIZSectionScene::currentTool() const
{
    return m_mainWindow ? static_cast<int>(m_mainWindow->currentTool()) : VedadoItem::NoItem;
}

// Drawing with the insertion tool

void DIZSectionScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // The whole set of held buttons is compared, so left together with right does not count as a
    // drag.
    m_dragging = event->buttons() == Qt::LeftButton;
    if (isInserting()) {
        // Noted while drawing too, so that cancelDrag() can bring back the selection and the
        // modified mark.
        if (m_dragging)
            beginDrag();
        startRubberShape(snapToPoint(event->scenePos()));
        // The base class does not see this press, so drawing over an item neither selects nor
        // grabs it.
        return;
    }
    VedadoItem *owner = handleOwnerAt(event->scenePos());
    if (!owner) {
        QGraphicsScene::mousePressEvent(event);
    } else {
        // Must come before the press: the item learns from the hover which of its handles is
        // meant, and insertItem() later reads that state.
        hoverHandle(owner, event);
        // The scene gives a press to the topmost item, so the owner stands on top while the press finds its grabber.
        const qreal z = owner->zValue();
        owner->setZValue(std::numeric_limits<qreal>::max());
        QGraphicsScene::mousePressEvent(event);
        // The raised value is needed only while the press is delivered. Once the owner has grabbed
        // the mouse it gets the following moves whatever its Z value, so its real place in the
        // stack is restored at once.
        owner->setZValue(z);
    }
    // Done after the base class has handled the press, because that settles the selection and the
    // mouse grabber that beginDrag() reads.
    if (m_dragging)
        beginDrag();
}

void DIZSectionScene::beginDrag()
{
    m_dragSelection = selectedItems();
    m_dragStart.clear();
    // The items a drag can change: the selection, which moves together, and the item whose handle was taken.
    QList<QGraphicsItem *> changing = m_dragSelection;
    // A selected grabber is already in the list; adding it again would note it twice.
    if (QGraphicsItem *grabber = mouseGrabberItem(); grabber && !grabber->isSelected())
        changing.append(grabber);
    for (QGraphicsItem *graphicsItem : qAsConst(changing)) {
        if (auto *item = dynamic_cast<VedadoItem *>(graphicsItem))
            m_dragStart.append({item, item->placement()});
    }
    // Kept so that a cancelled drag does not leave a document marked modified that was unmodified
    // before.
    m_modifiedBeforeDrag = m_document && m_document->isModified();
}

void DIZSectionScene::cancelDrag()
{
    if (!m_dragging)
        return;
    m_dragging = false;
    dropRubberShapes();
    // Without this the item would go on following the pointer until the button is released.
    if (QGraphicsItem *grabber = mouseGrabberItem())
        grabber->ungrabMouse();
    // Only items still on the scene are touched: a key may have removed one during the drag.
    const QList<QGraphicsItem *> present = items();
    const QSet<QGraphicsItem *> onScene(present.cbegin(), present.cend());
    for (const DragStart &start : qAsConst(m_dragStart)) {
        // The membership test must come first: a removed item's pointer is only compared, never
        // followed. Items that did not change are skipped, so they cause no signal.
        if (!onScene.contains(start.item) || start.item->placement() == start.placement)
            continue;
        start.item->setPlacement(start.placement);
        // Tells the property editor and other listeners that the old geometry is back.
        emitItemChanged(start.item);
    }
    m_dragStart.clear();
    // A rubber band selects as it goes; the selection goes back to what the press made it.
    QSet<QGraphicsItem *> pressed;
    for (QGraphicsItem *item : qAsConst(m_dragSelection)) {
        if (onScene.contains(item))
            pressed.insert(item);
    }
    const QList<QGraphicsItem *> selection = selectedItems();
    // Compared as sets, since order does not matter; an unchanged selection is not touched and
    // sends no signals.
    if (QSet<QGraphicsItem *>(selection.cbegin(), selection.cend()) != pressed) {
        // Clearing and reselecting would otherwise run the selection slot at each step; the hold
        // turns them into one run at the end.
        holdSelectionChanges(true);
        clearSelection();
        for (QGraphicsItem *item : qAsConst(pressed))
            item->setSelected(true);
        holdSelectionChanges(false);
    }
    m_dragSelection.clear();
    // This comes last, after the restoring above has sent its change signals, so a mark set along
    // the way is undone as well.
    if (m_document && m_document->isModified() != m_modifiedBeforeDrag)
        m_document->setModified(m_modifiedBeforeDrag);
    update();
}

// Tests the point in the item's own coordinates against every handle rectangle. The loop depends
// on the handle codes running without gaps from TopLeft up to NoHandle.
bool DIZSectionScene::isOnHandle(const VedadoItem *item, const QPointF &scenePos)
{
    const QPointF point = item->mapFromScene(scenePos);
    for (int code = VedadoItem::TopLeft; code < VedadoItem::NoHandle; ++code) {
        if (item->selectionRect(static_cast<VedadoItem::SelectionDirection>(code), item->currentSize()).contains(point))
            return true;
    }
    return false;
}

// The items come topmost first. If an unselected item A covers the handle of a selected item B,
// the result is B; if A is selected too, the result is null and the press goes its usual way.
// Items of other classes, such as rubber shapes, are passed over and do not count as being on top.
VedadoItem *DIZSectionScene::handleOwnerAt(const QPointF &scenePos) const
{
    bool onTop = true;
    const QList<QGraphicsItem *> under = items(scenePos);
    for (QGraphicsItem *candidate : under) {
        auto *item = dynamic_cast<VedadoItem *>(candidate);
        if (!item)
            continue;
        // A selected item on top takes the press itself, by its handle or by its body.
        if (onTop && item->isSelected())
            return nullptr;
        // A locked item is never returned, so its handles cannot be reached through an item above
        // it.
        if (!onTop && item->isSelected() && !item->isLocked() && isOnHandle(item, scenePos))
            return item;
        onTop = false;
    }
    return nullptr;
}

// Sends a made-up hover move straight to the owner, because an item covered by another would not
// get one from the scene.
void DIZSectionScene::hoverHandle(VedadoItem *owner, QGraphicsSceneMouseEvent *event)
{
    QGraphicsSceneHoverEvent hover(QEvent::GraphicsSceneHoverMove);
    hover.setWidget(event->widget());
    hover.setScenePos(event->scenePos());
    hover.setScreenPos(event->screenPos());
    // Both item positions must be in the owner's coordinates, as it compares them with its own
    // handles.
    hover.setPos(owner->mapFromScene(event->scenePos()));
    hover.setLastScenePos(event->lastScenePos());
    hover.setLastScreenPos(event->lastScreenPos());
    hover.setLastPos(owner->mapFromScene(event->lastScenePos()));
    hover.setModifiers(event->modifiers());
    sendEvent(owner, &hover);
    // The view shows the cursor of the topmost item that has one, which would hide the handle's.
    const QList<QGraphicsItem *> under = items(event->scenePos());
    for (QGraphicsItem *item : under) {
        // The list runs from top to bottom, so only items above the owner lose their cursor; the
        // owner and those below keep theirs.
        if (item == owner)
            break;
        item->unsetCursor();
    }
}

void DIZSectionScene::startRubberShape(const QPointF &point)
{
    // At most one rubber shape exists at a time; a leftover from an earlier press is removed
    // first.
    dropRubberShapes();
    m_rubberAnchor = point;
    const int tool = currentTool();
    // Tools such as Label match no branch and get no rubber shape; they need only the point of the
    // release.
    if (isRectangleTool(tool)) {
        m_rubberRect = new QGraphicsRectItem(QRectF(point, QSizeF(0, 0)));
        m_rubberRect->setPen(rubberPen());
        addItem(m_rubberRect);
    } else if (tool == VedadoItem::Ellipse) {
        m_rubberEllipse = new QGraphicsEllipseItem(QRectF(point, QSizeF(0, 0)));
        m_rubberEllipse->setPen(rubberPen());
        addItem(m_rubberEllipse);
    } else if (tool == VedadoItem::Line) {
        m_rubberLine = new QGraphicsLineItem(QLineF(point, point));
        // The line is previewed with the shape manager's current pen. The main window is known to
        // exist here, since currentTool() gives NoItem without one.
        if (auto *shapes =
                qobject_cast<DIZShapePropertyManager *>(m_mainWindow->propertyManager(QStringLiteral("pmshape"))))
            m_rubberLine->setPen(shapes->pen());
        addItem(m_rubberLine);
    }
}

// Deleting an item also takes it off the scene, and deleting null does nothing. The pointers must
// be reset, because the mouse and key handlers tell from them whether a shape is being drawn.
void DIZSectionScene::dropRubberShapes()
{
    delete m_rubberLine;
    delete m_rubberRect;
    delete m_rubberEllipse;
    m_rubberLine = nullptr;
    m_rubberRect = nullptr;
    m_rubberEllipse = nullptr;
}

void DIZSectionScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (isInserting() && event->buttons() == Qt::LeftButton) {
        const QPointF point = snapToPoint(event->scenePos());
        // The shape spans from the press point to the pointer, whichever way the pointer goes.
        const QRectF rect = QRectF(m_rubberAnchor, point).normalized();
        if (m_rubberRect)
            m_rubberRect->setRect(rect);
        if (m_rubberEllipse)
            m_rubberEllipse->setRect(rect);
        if (m_rubberLine) {
            // The line keeps its own start and gets a free end each time, so letting go of the
            // modifier during the drag frees it again.
            QLineF line(m_rubberLine->line().p1(), point);
            // An exact comparison: Shift and Control held together leave the line free.
            if (event->modifiers() == Qt::ShiftModifier || event->modifiers() == Qt::ControlModifier)
                line = adjustLine(line);
            m_rubberLine->setLine(line);
        }
    }
    QGraphicsScene::mouseMoveEvent(event);
    // Only with no button held and nothing grabbed: another hover during a drag could change the
    // handle that was chosen at the press.
    if (!isInserting() && event->buttons() == Qt::NoButton && !mouseGrabberItem()) {
        if (VedadoItem *owner = handleOwnerAt(event->scenePos()))
            hoverHandle(owner, event);
    }
}

void DIZSectionScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    // At a release, buttons() holds those still down, so what the drag noted is dropped only when
    // the last button goes up.
    if (event->buttons() == Qt::NoButton) {
        m_dragging = false;
        m_dragStart.clear();
        m_dragSelection.clear();
    }
    // Must run before the base class, which ends the mouse grab on release; insertItem() needs the
    // grabber to know which item was dragged.
    insertItem(event);
    QGraphicsScene::mouseReleaseEvent(event);
}

// Ends both kinds of drag: with the insertion tool it makes the new item, with the arrow it
// records the move, resize or line change that the drag has already made.
void DIZSectionScene::insertItem(QGraphicsSceneMouseEvent *event)
{
    const QPointF point = snapToPoint(event->scenePos());
    if (isInserting()) {
        clearSelection();
        const int tool = currentTool();
        // Depends on the type values from Label to GraphicsView lying next to each other; any
        // other tool value inserts nothing.
        if (tool >= VedadoItem::Label && tool <= VedadoItem::GraphicsView && m_document) {
            auto command = std::make_unique<DIZInsertItemCommand>(
                nullptr, this, static_cast<VedadoItem::ObjectType>(tool), m_mainWindow->currentItemTypeID(), point);
            bool push = true;
            if (tool == VedadoItem::Line) {
                // A line whose ends coincide, as after a click without a drag, is not inserted.
                push = m_rubberLine && m_rubberLine->line().p1() != m_rubberLine->line().p2();
                if (m_rubberLine)
                    command->setLine(m_rubberLine->line());
            } else if (isRectangleTool(tool) || tool == VedadoItem::Ellipse) {
                QGraphicsItem *rubber = m_rubberRect ? static_cast<QGraphicsItem *>(m_rubberRect) : m_rubberEllipse;
                // Here it is enough that a shape was started, so a plain click still inserts an
                // item, with an empty rectangle. Without a press first there is no shape, and
                // nothing is pushed.
                push = rubber != nullptr;
                if (m_rubberRect)
                    command->setRect(m_rubberRect->rect());
                else if (m_rubberEllipse)
                    command->setRect(m_rubberEllipse->rect());
            }
            // The command has its geometry by now, and the preview must be gone before the new
            // item and its dialog appear.
            dropRubberShapes();
            // Lines, rectangles and ellipses are inserted without a dialog; the other kinds open
            // theirs at once.
            if (push)
                pushInsertion(std::move(command), tool < VedadoItem::Line || tool > VedadoItem::Ellipse);
        }
        // Covers the paths that made no command, for instance without a document.
        dropRubberShapes();
        // The tool serves for one insertion and then gives way to the arrow.
        m_mainWindow->activate_Arrow();
        return;
    }

    if (event->button() != Qt::LeftButton)
        return;
    qCDebug(lcDizSurface, "DIZSectionScene::mouseReleaseEvent -> Arrow mode and LeftButton");
    // The item that took the press is the one dragged, whatever lies under the pointer now.
    auto *item = dynamic_cast<VedadoItem *>(mouseGrabberItem());
    // Items under the pointer are searched only when nothing was grabbed. If that finds none
    // either, the first selected item is taken.
    for (QGraphicsItem *candidate : item ? QList<QGraphicsItem *>() : items(point)) {
        if ((item = dynamic_cast<VedadoItem *>(candidate)))
            break;
    }
    if (!item) {
        const QList<QGraphicsItem *> selection = selectedItems();
        item = selection.isEmpty() ? nullptr : dynamic_cast<VedadoItem *>(selection.first());
    }
    if (!item)
        return;
    // The handle state left by the last hover tells what the drag did: an end of a line, the body,
    // or a handle that resizes.
    switch (item->selectionHoverState()) {
    case VedadoItem::LineStart:
    case VedadoItem::LineEnd:
        // With Control held, the drag of a line's end is recorded as a move of the selection.
        if (event->modifiers() & Qt::ControlModifier)
            moveItemCommand(item, true);
        else
            lineItemChangeCommand(item);
        break;
    case VedadoItem::NoHandle:
        // A click without a move also comes here; moveItemCommand() drops the command when nothing
        // has moved.
        moveItemCommand(item, true);
        break;
    default:
        resizeItemCommand(item);
        break;
    }
}

VedadoItem *DIZSectionScene::pushInsertion(std::unique_ptr<DIZInsertItemCommand> command, bool openDialog)
{
    // A plain pointer is kept for the checks below, since the stack owns the command after the
    // push.
    DIZInsertItemCommand *insertion = command.get();
    // QUndoStack::push() runs the first redo, which makes the item.
    m_document->undoStack()->push(command.release());
    VedadoItem *item = insertion->item();
    if (!insertion->isValid() || !item) {
        // Copied before undo(), which deletes the obsolete command and the message with it.
        const QString message = insertion->errorMessage();
        // A refused insertion is not kept: an obsolete command leaves the stack when it is undone.
        insertion->setObsolete(true);
        m_document->undoStack()->undo();
        if (!message.isEmpty())
            QMessageBox::warning(m_mainWindow, tr("Insert error"), message);
        return nullptr;
    }
    // Reached only by a successful insertion, so the dialog always has an item to show.
    if (openDialog)
        m_document->itemEdit(item);
    m_document->setDocumentModified();
    return item;
}

void DIZSectionScene::insertFromMenu(int objectType, const QPointF &point)
{
    // pushInsertion() uses the document unchecked, so the test belongs here.
    if (!m_document)
        return;
    pushInsertion(std::make_unique<DIZInsertItemCommand>(nullptr, this, static_cast<VedadoItem::ObjectType>(objectType),
                                                         0, point),
                  true);
}

// Keyboard

void DIZSectionScene::keyPressEvent(QKeyEvent *event)
{
    // A key the surface has no use for is left unaccepted, so that it reaches the view's parents: Escape closes
    // the dialog the designer runs in, and the view does not scroll under keys that move the selection.
    event->setAccepted(isSurfaceKey(event));
    // While a line is being drawn the keys serve it alone: Shift straightens it at once, without
    // waiting for the next mouse move, and other keys do not reach the selection.
    if (m_rubberLine) {
        if (event->key() == Qt::Key_Shift) {
            m_rubberLine->setLine(adjustLine(m_rubberLine->line()));
            event->accept();
        }
        return;
    }
    const QList<QGraphicsItem *> selection = selectedItems();
    // Return and Enter open the dialog only for a single selected item; otherwise they pass on to
    // the document.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && selection.size() == 1) {
        event->accept();
        if (m_document)
            m_document->itemEdit(dynamic_cast<VedadoItem *>(selection.first()));
        return;
    }
    // The key goes to the document and not straight to this scene, because a selection may span
    // several sections.
    if (m_document)
        m_document->keyboardAction(event);
}

bool DIZSectionScene::isSurfaceKey(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return true;
    case Qt::Key_Delete:
        // Delete with Shift is refused here just as keyboardAction() ignores it, since Shift
        // stands for resizing there.
        return !(event->modifiers() & Qt::ShiftModifier);
    default:
        return false;
    }
}

void DIZSectionScene::keyReleaseEvent(QKeyEvent *event)
{
    QGraphicsScene::keyReleaseEvent(event);
}

void DIZSectionScene::keyboardAction(QKeyEvent *event)
{
    const QList<QGraphicsItem *> selection = selectedItems();
    if (selection.isEmpty())
        return;
    // With snapping on a grid of 10, an arrow key moves by 10 and with Control by 50; without
    // snapping the steps are 1 and 5. Each axis follows its own snap setting.
    const int factor = event->modifiers() & Qt::ControlModifier ? fastStep : 1;
    const double dx = factor * (snapX() ? gridX() : 1);
    const double dy = factor * (snapY() ? gridY() : 1);

    // Shift turns the arrow keys from moving to resizing: Right and Down enlarge, Left and Up
    // shrink.
    if (event->modifiers() & Qt::ShiftModifier) {
        QSizeF change;
        switch (event->key()) {
        case Qt::Key_Left:
            change = QSizeF(-dx, 0);
            break;
        case Qt::Key_Right:
            change = QSizeF(dx, 0);
            break;
        case Qt::Key_Up:
            change = QSizeF(0, -dy);
            break;
        case Qt::Key_Down:
            change = QSizeF(0, dy);
            break;
        default:
            return;
        }
        for (QGraphicsItem *graphicsItem : selection) {
            // A locked item keeps its size, as it does under its handles.
            auto *item = dynamic_cast<VedadoItem *>(graphicsItem);
            if (item && !item->isLocked()) {
                item->resize(item->currentSize() + change);
                // The size is set first and recorded afterwards, with one command pushed for each
                // item, while a move below is recorded once for the whole selection.
                resizeItemCommand(item);
                emitItemChanged(item);
            }
        }
        if (m_document)
            m_document->setDocumentModified();
        return;
    }

    QPointF offset;
    switch (event->key()) {
    case Qt::Key_Delete:
        // The null item is never used, because the selection is known not to be empty.
        removeItemCommand(nullptr, true);
        if (m_document)
            m_document->setDocumentModified();
        return;
    case Qt::Key_Left:
        offset = QPointF(-dx, 0);
        break;
    case Qt::Key_Right:
        offset = QPointF(dx, 0);
        break;
    case Qt::Key_Up:
        offset = QPointF(0, -dy);
        break;
    case Qt::Key_Down:
        offset = QPointF(0, dy);
        break;
    default:
        return;
    }
    for (QGraphicsItem *graphicsItem : selection) {
        auto *item = dynamic_cast<VedadoItem *>(graphicsItem);
        if (!item) {
            // An item of another class has no stored millimetres, so shifting its position is all
            // there is to do.
            graphicsItem->setPos(graphicsItem->pos() + offset);
            continue;
        }
        // The millimetres that give the pixels the item stands on now.
        item->updateForSave();
        const VedadoItem::Placement before = item->placement();
        item->setPos(item->pos() + offset);
        // An item that the grid pulled elsewhere takes the millimetres of where it stands.
        if (item->pos() - before.position == offset) {
            // Reached only when the item moved by exactly the offset. An item at 13 that is sent
            // 10 to the right but pulled to 20 has moved 7, so its millimetres are not shifted by
            // the step.
            moveMillimetres(item, before, offset);
            emitItemChanged(item);
        }
    }
    // Recorded after all items have moved, so a single undo step takes the whole selection back.
    moveItemCommand(nullptr, true);
}

// Dialogs and the context menu

void DIZSectionScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    if (!m_document)
        return;
    // A handle that sticks out under a neighbour opens its owner's dialog, not the neighbour's.
    if (VedadoItem *owner = handleOwnerAt(event->scenePos())) {
        m_document->itemEdit(owner);
        return;
    }
    // The topmost report item wins; a double click that hits none opens the section's dialog.
    for (QGraphicsItem *candidate : items(event->scenePos())) {
        if (auto *item = dynamic_cast<VedadoItem *>(candidate)) {
            m_document->itemEdit(item);
            return;
        }
    }
    m_document->sectionPropDialog(this);
}

void DIZSectionScene::contextMenuEvent(QGraphicsSceneContextMenuEvent *event)
{
    const QPointF position = contextMenuPosition(event);
    QGraphicsItem *item = handleOwnerAt(position);
    // When a handle's owner was found, the loop runs over an empty list and the owner stays.
    for (QGraphicsItem *candidate : item ? QList<QGraphicsItem *>() : items(position)) {
        if (dynamic_cast<VedadoItem *>(candidate)) {
            item = candidate;
            break;
        }
    }
    // The item is looked up at the true position; only the point handed on is snapped, so that an
    // insertion from the menu lands on the grid.
    executeContextMenu(item, snapToPoint(position));
}

QPointF DIZSectionScene::contextMenuPosition(const QGraphicsSceneContextMenuEvent *event) const
{
    // The menu comes up at the pointer, so a menu asked for by the keyboard acts where the pointer is, as a click's
    // does, and not at the view's corner that the keyboard event names.
    if (event->reason() != QGraphicsSceneContextMenuEvent::Keyboard || !event->widget())
        return event->scenePos();
    // The event names the viewport as its widget, and the view is the viewport's parent.
    auto *view = qobject_cast<QGraphicsView *>(event->widget()->parentWidget());
    if (!view)
        return event->scenePos();
    const QPoint local = view->viewport()->mapFromGlobal(QCursor::pos());
    // A pointer outside the viewport names no place in the section, so the event's own position is
    // used then.
    return view->viewport()->rect().contains(local) ? view->mapToScene(local) : event->scenePos();
}

void DIZSectionScene::executeContextMenu(QGraphicsItem *graphicsItem, const QPointF &position)
{
    // The actions below use both pointers unchecked, so neither may be null once the menu is
    // built.
    if (!m_document || !m_mainWindow)
        return;
    auto *item = dynamic_cast<VedadoItem *>(graphicsItem);
    // The menu lives on the stack and exec() blocks until it closes, so the actions run while item
    // and position are still at hand.
    QMenu menu;
    if (item) {
        menu.addAction(tr("Item properties..."), this, [this, item] { m_document->itemEdit(item); });
        menu.addAction(designerIcon("copy.png"), tr("Copy"), m_mainWindow, &DIZMainWindow::copy);
        menu.addAction(designerIcon("cut.png"), tr("Cut"), m_mainWindow, &DIZMainWindow::cut);
        // Removes the whole selection; the clicked item is used only when nothing is selected.
        menu.addAction(tr("Delete item"), this, [this, item] { removeItemCommand(item, true); });
        if (item->isLocked())
            menu.addAction(designerIcon("unlock.png"), tr("Unlock item"), this, [item] { item->setLocked(false); });
        else
            menu.addAction(designerIcon("lock.png"), tr("Lock item"), this, [item] { item->setLocked(true); });
        menu.addSeparator();
        menu.addAction(designerIcon("front.png"), tr("Bring to front"), this, [this, item] {
            // bringToFront() is given no item, so the clicked one is selected first. Other
            // selected items stay selected and take part.
            item->setSelected(true);
            m_document->bringToFront();
        });
        menu.addAction(designerIcon("back.png"), tr("Move to back"), this, [this, item] {
            // Selected first for the same reason as above: moveToBack() takes no item either.
            item->setSelected(true);
            m_document->moveToBack();
        });
        menu.addSeparator();
    }
    menu.addAction(tr("Section properties..."), this, [this] { m_document->sectionPropDialog(this); });
    // type() is the section's own kind here, not that of the clicked item.
    if (type() == Detail) {
        menu.addAction(designerIcon("detailsgroups.png"), tr("Detail and groups..."), this,
                       [this] { m_mainWindow->detailsDialog(m_document, this); });
    }
    if (type() == GroupHeader || type() == GroupFooter) {
        menu.addAction(tr("Group settings..."), this, [this] { m_mainWindow->groupSettings(m_document, this); });
    }
    menu.addSeparator();
    // Paste and the insertions are offered only where no report item was hit.
    if (!item) {
        menu.addSeparator();
        menu.addAction(designerIcon("paste.png"), tr("Paste"), m_mainWindow, &DIZMainWindow::paste);
        menu.addSeparator();
        struct Insertion
        {
            const char *icon;
            const char *text;
            VedadoItem::ObjectType type;
        };
        // The table is built once, so it holds the untranslated texts, marked for translation;
        // tr() looks them up each time the menu opens.
        static const Insertion insertions[] = {
            {"datafield.png", QT_TR_NOOP("Insert Field"), VedadoItem::Field},
            {"plaintext.png", QT_TR_NOOP("Insert Label"), VedadoItem::Label},
            {"htmltext.png", QT_TR_NOOP("Insert Text"), VedadoItem::Text},
            {"barcode.png", QT_TR_NOOP("Insert Barcode"), VedadoItem::Barcode},
        };
        for (const Insertion &insertion : insertions) {
            const VedadoItem::ObjectType objectType = insertion.type;
            menu.addAction(designerIcon(insertion.icon), tr(insertion.text), this,
                           [this, objectType, position] { insertFromMenu(objectType, position); });
        }
    }
    menu.exec(QCursor::pos());
}

// Drops from the data-source tree

void DIZSectionScene::dragEnterEvent(QGraphicsSceneDragDropEvent *event)
{
    // Any tree widget is let in at this stage; dropEvent() later accepts only the data-source
    // tree.
    if (qobject_cast<QTreeWidget *>(event->source())) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
}

void DIZSectionScene::dragMoveEvent(QGraphicsSceneDragDropEvent *event)
{
    // The base class goes first, since it refuses the move when no item under the pointer takes
    // it; the lines below accept it again.
    QGraphicsScene::dragMoveEvent(event);
    if (qobject_cast<QTreeWidget *>(event->source())) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
}

void DIZSectionScene::dropEvent(QGraphicsSceneDragDropEvent *event)
{
    QGraphicsScene::dropEvent(event);
    auto *tree = qobject_cast<DIZDataSourceTree *>(event->source());
    if (!tree || !m_document)
        return;
    // Qt drops at the release of any button; with the left one still held, another button ended the drag, which
    // cancels it.
    if (event->buttons() & Qt::LeftButton) {
        event->setDropAction(Qt::IgnoreAction);
        event->ignore();
        return;
    }
    // Only Alt by itself puts the items side by side; otherwise they are stacked downwards.
    const bool sideBySide = event->modifiers() == Qt::AltModifier;
    clearSelection();
    QPointF point = event->scenePos();
    VedadoItem *previous = nullptr;
    const QList<QTreeWidgetItem *> entries = tree->selectedItems();
    for (QTreeWidgetItem *entry : entries) {
        const DIZTreeItemInfo info = tree->parseItem(entry, this);
        // An entry that parses to object type 0 stands for nothing that can be inserted.
        if (info.objectType == 0)
            continue;
        VedadoItem *item = pushInsertion(
            std::make_unique<DIZInsertItemCommand>(nullptr, this, static_cast<VedadoItem::ObjectType>(info.objectType),
                                                   info.objectType, snapToPoint(point)),
            false);
        // A refused entry leaves point and previous untouched, so the next one takes its place
        // without a gap.
        if (!item)
            continue;
        item->setSourceType(static_cast<VedadoItem::SourceType>(info.sourceType));
        item->setText(info.text, QString());
        // The description is set only when the title says something the text does not.
        if (info.title != info.text)
            item->setDescription(info.title);
        item->setCustomToolId(info.customToolId);
        item->setFunctionId(m_mainWindow->userFunctionIdByCustomToolId(info.customToolId));
        // The first item stays at the drop point and each later one is offset from the one before.
        // Dropped at y = 100, with a first item 40 high, the second goes to 100 + 40 - 6 = 134.
        if (previous) {
            const QRectF bounds = previous->boundingRect();
            if (sideBySide)
                point.rx() += bounds.width() - dropOverlap;
            else
                point.ry() += bounds.height() - dropOverlap;
        }
        // The insertion used the point before it was advanced, so the final position is set here.
        item->setExactPos(point);
        // Saved after the final position is set, so the state kept is that of the item where it
        // now stands.
        item->saveSelectState();
        previous = item;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void DIZSectionScene::wheelEvent(QGraphicsSceneWheelEvent *event)
{
    // An ignored wheel event goes back to the view, which scrolls, instead of to the items.
    event->ignore();
}
