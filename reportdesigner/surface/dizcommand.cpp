/*
 * Carries out, reverses and discards edits of report items. Insertion and removal pass items
 * between scene and command, and the command that took an item off has to delete it if it never
 * goes back. The geometry commands leave the items on their scene and keep a state before and
 * after the edit. QUndoStack calls redo() once when a command is pushed, so that first call
 * records while later ones replay. When a scene is about to go, refersTo() finds the commands
 * concerned and forget() drops their pointers before they dangle.
 */
#include "dizcommand.h"

#include "dizdocument.h"
#include "dizsectionscene.h"
#include "dizsurfacelog_p.h"
#include "vedadolineitem.h"

#include <QGraphicsScene>

namespace {

// Null for a graphics item that is no report item, and also for a null pointer, so callers need
// one test for both.
VedadoItem *asReportItem(QGraphicsItem *item)
{
    return dynamic_cast<VedadoItem *>(item);
}

/// Puts the item back exactly where its placement says, then saves the state that the next command starts from.
void restore(VedadoItem *item, const VedadoItem::Placement &placement)
{
    item->setPlacement(placement);
    // The next command measures from this state. Take an item moved from 100 to 112 and undone:
    // without the save, a drag to 106 would count as -6 from 112 and not as 6 from 100.
    item->saveSelectState();
}

} // namespace

// Commands on several items pass a null item and keep lists of their own, so m_item says nothing
// about them.
DIZCommand::DIZCommand(VedadoItem *item, DIZSectionScene *scene, QUndoCommand *parent)
    : QUndoCommand(parent), m_scene(scene), m_item(item)
{}

DIZCommand::~DIZCommand() = default;

// A null scene never matches, although a forgotten command holds a null scene too.
bool DIZCommand::refersTo(const DIZSectionScene *scene) const
{
    return scene && m_scene == scene;
}

// Overrides call this last, because the insertion still needs m_item to delete an item it owns.
void DIZCommand::forget()
{
    m_item = nullptr;
    m_scene = nullptr;
    setObsolete(true);
}

void DIZCommand::deleteOrphans(const QList<QGraphicsItem *> &items)
{
    for (QGraphicsItem *item : items) {
        // Deleting an item that is on a scene would make it vanish from the section, so having no
        // scene is the test for ownership.
        if (item && !item->scene())
            delete item;
    }
}

// Inserting

DIZInsertItemCommand::DIZInsertItemCommand(VedadoItem *item, DIZSectionScene *scene, VedadoItem::ObjectType objectType,
                                           int itemTypeId, const QPointF &position, QUndoCommand *parent)
    : DIZCommand(item, scene, parent), m_objectType(objectType), m_itemTypeId(itemTypeId), m_position(position)
{}

DIZInsertItemCommand::~DIZInsertItemCommand()
{
    // An undone insertion holds the only reference to its item. A done one may have had it taken off again, and
    // then the removal holds it.
    if (m_undone)
        delete m_item;
}

void DIZInsertItemCommand::forget()
{
    if (m_undone)
        delete m_item;
    // The destructor tests the same flag; clearing it keeps the item from being deleted twice.
    m_undone = false;
    DIZCommand::forget();
}

void DIZInsertItemCommand::redo()
{
    m_undone = false;
    // Without an item this is the first redo of a drawn one, which is created now. Later redos put
    // the same object back, so the pointers that later commands on the stack hold to it stay good.
    if (!m_item) {
        insertItem();
        return;
    }
    // An item handed to the constructor may be on the scene already; then only the change is
    // reported.
    if (m_scene && !m_item->scene())
        m_scene->addItemForEditor(m_item, m_autoZ);
    if (m_scene)
        m_scene->emitContentChanged();
}

void DIZInsertItemCommand::undo()
{
    // After a refused insertion, or with the item already taken off by another command, there is
    // nothing to undo, and m_undone must not claim the item.
    if (!m_item || !m_item->scene())
        return;
    m_undone = true;
    // removeItem() passes ownership to the caller, which m_undone has just recorded.
    m_item->scene()->removeItem(m_item);
    if (m_scene)
        m_scene->emitContentChanged();
}

// Removing

DIZRemoveItemCommand::DIZRemoveItemCommand(const QList<QGraphicsItem *> &items, DIZSectionScene *scene,
                                           QUndoCommand *parent)
    : DIZCommand(nullptr, scene, parent), m_items(items)
{}

DIZRemoveItemCommand::~DIZRemoveItemCommand()
{
    deleteOrphans(m_removed);
}

void DIZRemoveItemCommand::forget()
{
    deleteOrphans(m_removed);
    m_removed.clear();
    m_items.clear();
    DIZCommand::forget();
}

void DIZRemoveItemCommand::redo()
{
    // Built anew at each redo, while m_items stays whole: of three items with the second locked,
    // only the first and third are listed.
    m_removed.clear();
    for (QGraphicsItem *item : qAsConst(m_items)) {
        VedadoItem *reportItem = asReportItem(item);
        // A graphics item that is no report item has no lock and is taken off like the others.
        if (!item || (reportItem && reportItem->isLocked()) || !item->scene())
            continue;
        item->scene()->removeItem(item);
        m_removed.append(item);
    }
    if (m_scene)
        m_scene->emitContentChanged();
}

void DIZRemoveItemCommand::undo()
{
    for (QGraphicsItem *item : qAsConst(m_removed)) {
        if (m_scene && !item->scene())
            m_scene->addItem(item);
    }
    // The scene owns the items again and may delete them, so the destructor must not find their
    // pointers here.
    m_removed.clear();
    if (m_scene)
        m_scene->emitContentChanged();
}

// Moving

DIZMoveItemCommand::DIZMoveItemCommand(const QList<QGraphicsItem *> &items, DIZSectionScene *scene,
                                       QUndoCommand *parent)
    : DIZCommand(nullptr, scene, parent), m_items(items)
{
    // The first item that moved gives the offset: a locked item stays behind while the others move.
    for (QGraphicsItem *item : qAsConst(m_items)) {
        if (VedadoItem *reportItem = asReportItem(item)) {
            // Saved at (10, 20) and now at (22, 20) gives (12, 0). An item that stayed gives (0,
            // 0), and the search goes on.
            m_offset = reportItem->scenePos() - reportItem->selectPos();
            if (!m_offset.isNull())
                break;
        }
    }
    qCDebug(lcDizSurface, "DIZMoveItemCommand: offset=%f,%f", m_offset.x(), m_offset.y());
}

bool DIZMoveItemCommand::isValid() const
{
    // False when no report item in the list has left its saved position.
    return !m_offset.isNull();
}

void DIZMoveItemCommand::forget()
{
    // A move never takes items off their scene, so the pointers are dropped and nothing is
    // deleted.
    m_items.clear();
    m_moves.clear();
    DIZCommand::forget();
}

void DIZMoveItemCommand::moveBy(const QPointF &delta)
{
    for (QGraphicsItem *item : qAsConst(m_items)) {
        VedadoItem *reportItem = asReportItem(item);
        if (!reportItem)
            continue;
        // On the first redo the drag has already moved the items. Adding the offset again would
        // take one dragged from 10 to 22 on to 34.
        if (!m_firstRedo)
            reportItem->setExactPos(item->scenePos() + delta);
        reportItem->saveSelectState();
    }
    m_firstRedo = false;
}

void DIZMoveItemCommand::redo()
{
    if (m_firstRedo) {
        // The first redo records where everything was and is, so that undo and redo place the items exactly.
        for (QGraphicsItem *item : qAsConst(m_items)) {
            // Each item goes back to where it was: snapped to the grid, items move by different offsets.
            if (VedadoItem *reportItem = asReportItem(item))
                m_moves.append({reportItem, reportItem->selectPlacement(), reportItem->placement()});
        }
        // Must follow the loop above: it saves the new state, after which selectPlacement() no
        // longer gives the place before the move.
        moveBy(m_offset);
        if (m_scene)
            m_scene->emitContentChanged();
        return;
    }
    for (const Move &move : qAsConst(m_moves))
        restore(move.item, move.after);
    if (m_scene) {
        m_scene->emitContentChanged();
        m_scene->slotSelectionChanged();
    }
}

void DIZMoveItemCommand::undo()
{
    for (const Move &move : qAsConst(m_moves))
        restore(move.item, move.before);
    if (m_scene) {
        m_scene->emitContentChanged();
        m_scene->slotSelectionChanged();
    }
}

// Resizing

DIZResizeItemCommand::DIZResizeItemCommand(VedadoItem *item, DIZSectionScene *scene, QUndoCommand *parent)
    : DIZCommand(item, scene, parent)
{
    // The size change then keeps its initial (-1, -1), which is never applied because the other
    // methods return early without an item.
    if (!item)
        return;
    m_sizeChange = item->currentSize() - item->selectSize();
    // Dragging the left handle 10 outwards on an item at x 50 makes the width change 10 and this
    // change -10, so the right edge stays in place.
    m_positionChange = item->scenePos() - item->selectPos();
    qCDebug(lcDizSurface, "DIZResizeItemCommand: NewSize: %f,%f OldSize: %f,%f Change: %f,%f",
            item->currentSize().width(), item->currentSize().height(), item->selectSize().width(),
            item->selectSize().height(), m_sizeChange.width(), m_sizeChange.height());
}

void DIZResizeItemCommand::resizeBy(const QSizeF &sizeDelta, const QPointF &positionDelta)
{
    if (!m_item)
        return;
    if (!m_firstRedo) {
        m_item->setExactPos(m_item->scenePos() + positionDelta);
        m_item->resize(m_item->currentSize() + sizeDelta);
    }
    m_item->saveSelectState();
    m_firstRedo = false;
}

void DIZResizeItemCommand::redo()
{
    if (!m_item)
        return;
    if (m_firstRedo) {
        // Both placements are taken before resizeBy() saves the new state over the old one.
        m_before = m_item->selectPlacement();
        m_after = m_item->placement();
        resizeBy(m_sizeChange, m_positionChange);
        if (m_scene)
            m_scene->emitContentChanged();
        return;
    }
    restore(m_item, m_after);
    if (m_scene) {
        m_scene->emitContentChanged();
        m_scene->slotSelectionChanged();
    }
}

void DIZResizeItemCommand::undo()
{
    if (!m_item)
        return;
    // The first redo has filled m_before by now, since the undo stack runs it on pushing the
    // command.
    restore(m_item, m_before);
    if (m_scene) {
        m_scene->emitContentChanged();
        m_scene->slotSelectionChanged();
    }
}

// Aligning

DIZAlignItemCommand::DIZAlignItemCommand(DIZSectionScene *scene, QUndoCommand *parent)
    : DIZCommand(nullptr, scene, parent)
{}

void DIZAlignItemCommand::addItem(VedadoItem *item, const QPointF &oldPos, const QPointF &newPos)
{
    // One entry per item: adding an item again replaces its earlier pair. The same item may also
    // have an entry among the sizes.
    m_positions.insert(item, {oldPos, newPos});
    rememberScene(item);
}

void DIZAlignItemCommand::addItem(VedadoItem *item, const QSizeF &oldSize, const QSizeF &newSize)
{
    m_sizes.insert(item, {oldSize, newSize});
    rememberScene(item);
}

void DIZAlignItemCommand::rememberScene(VedadoItem *item)
{
    // Aligned items can lie in different sections, so each scene is noted once, in the order met.
    // An item on no scene adds none, as the cast gives null.
    if (auto *scene = qobject_cast<DIZSectionScene *>(item->scene()); scene && !m_scenes.contains(scene))
        m_scenes.append(scene);
}

void DIZAlignItemCommand::align(AlignMode mode)
{
    switch (mode) {
    case ApplyPositions:
    case RestorePositions:
        for (auto entry = m_positions.cbegin(); entry != m_positions.cend(); ++entry)
            entry.key()->setExactPos(mode == ApplyPositions ? entry->newPos : entry->oldPos);
        break;
    case ApplySizes:
    case RestoreSizes:
        for (auto entry = m_sizes.cbegin(); entry != m_sizes.cend(); ++entry)
            entry.key()->resize(mode == ApplySizes ? entry->newSize : entry->oldSize);
        break;
    }
}

void DIZAlignItemCommand::saveStates()
{
    for (auto entry = m_positions.cbegin(); entry != m_positions.cend(); ++entry)
        entry.key()->saveSelectState();
    for (auto entry = m_sizes.cbegin(); entry != m_sizes.cend(); ++entry)
        entry.key()->saveSelectState();
}

void DIZAlignItemCommand::redo()
{
    // An empty m_after marks the first redo, the only one that applies the computed positions and
    // sizes; later ones replay the recorded placements.
    if (m_after.isEmpty()) {
        // Before the first alignment each item's exact geometry is kept, sizes in millimetres included.
        for (VedadoItem *item : m_positions.keys() + m_sizes.keys())
            m_before.insert(item, item->placement());
        // Waits until every placement is recorded, or some would already contain the alignment.
        align(ApplyPositions);
        align(ApplySizes);
        // Read back from the items and not built from the requested values, so that a later redo
        // repeats what the items really took on.
        for (auto entry = m_before.cbegin(); entry != m_before.cend(); ++entry)
            m_after.insert(entry.key(), entry.key()->placement());
    } else {
        for (auto entry = m_after.cbegin(); entry != m_after.cend(); ++entry)
            entry.key()->setPlacement(entry.value());
    }
    saveStates();
    emitChanged();
}

void DIZAlignItemCommand::undo()
{
    // Nothing has been recorded before the first redo, so the old values given to addItem() serve
    // instead.
    if (m_before.isEmpty()) {
        align(RestorePositions);
        align(RestoreSizes);
    } else {
        for (auto entry = m_before.cbegin(); entry != m_before.cend(); ++entry)
            entry.key()->setPlacement(entry.value());
    }
    saveStates();
    emitChanged();
}

void DIZAlignItemCommand::emitChanged()
{
    DIZSectionScene *shown = nullptr;
    for (DIZSectionScene *scene : qAsConst(m_scenes)) {
        scene->emitContentChanged();
        // The first scene stands in until the document's current one turns up. With scenes A, B
        // and C and B current, A is chosen, then B, and C does not displace it.
        if (!shown || (scene->document() && scene->document()->currentScene() == scene))
            shown = scene;
    }
    // Sizes change without a word to the geometry editor, so the current scene gives it its selection anew.
    if (shown)
        shown->slotSelectionChanged();
}

// Covers all the sections at once: when one of them goes, the command gives up its items in the
// others too.
void DIZAlignItemCommand::forget()
{
    m_positions.clear();
    m_sizes.clear();
    m_before.clear();
    m_after.clear();
    m_scenes.clear();
    DIZCommand::forget();
}

bool DIZAlignItemCommand::refersTo(const DIZSectionScene *scene) const
{
    // The base knows only the scene given to the constructor. The cast merely satisfies
    // contains(), which compares pointers.
    return DIZCommand::refersTo(scene) || m_scenes.contains(const_cast<DIZSectionScene *>(scene));
}

// Moving the end points of a line

DIZLineItemChangeCommand::DIZLineItemChangeCommand(VedadoItem *item, DIZSectionScene *scene, QUndoCommand *parent)
    : DIZCommand(item, scene, parent)
{
    // The test makes the static_cast valid. For any other item both lines stay null and setLine()
    // changes no geometry.
    if (item && item->objectType() == VedadoItem::Line) {
        const auto *line = static_cast<VedadoLineItem *>(item);
        m_oldLine = line->selectLine();
        m_newLine = line->line();
    }
}

void DIZLineItemChangeCommand::setLine(const QLineF &line)
{
    if (!m_item)
        return;
    if (!m_firstRedo && m_item->objectType() == VedadoItem::Line)
        static_cast<VedadoLineItem *>(m_item)->setLine(line);
    m_item->saveSelectState();
    m_firstRedo = false;
}

void DIZLineItemChangeCommand::redo()
{
    // Copied first because setLine() clears the flag.
    const bool firstRedo = m_firstRedo;
    setLine(m_newLine);
    if (!m_scene)
        return;
    m_scene->emitContentChanged();
    if (!firstRedo)
        m_scene->slotSelectionChanged();
}

void DIZLineItemChangeCommand::undo()
{
    setLine(m_oldLine);
    if (m_scene) {
        m_scene->emitContentChanged();
        m_scene->slotSelectionChanged();
    }
}
