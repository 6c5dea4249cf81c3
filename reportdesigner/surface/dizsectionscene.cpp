/*
 * Keeps one section's selection, grid and undo recording in step with the main window and the
 * document. A selection change hands this scene and its document to the text and shape managers
 * and loads a single item's formatting into the matching one; actionManagerChanged() carries a
 * change the other way, from the managers to the selected items. The command methods push onto the
 * document's undo stack. The document pointer may become null through forgetDocument(), so the
 * methods test it before use.
 */
#include "dizsectionscene.h"

#include "dizcommand.h"
#include "dizdocument.h"
#include "dizmainwindow.h"
#include "dizpropertyeditor.h"
#include "dizpropertymanager.h"
#include "dizsurfacelog_p.h"
#include "vedadoitem.h"

#include <QPainter>
#include <QUndoStack>

#include <cmath>
#include <utility>

namespace {

constexpr QRectF sceneRectangle(0, 0, 1600, 500);

// Depends on the numeric order of the item types: whatever is numbered from Label to Text counts
// as text.
bool isTextKind(int type)
{
    return type >= VedadoItem::Label && type <= VedadoItem::Text;
}

bool isShapeKind(int type)
{
    return type >= VedadoItem::Line && type <= VedadoItem::Ellipse;
}

} // namespace

DIZSectionScene::DIZSectionScene(DIZMainWindow *mainWindow, DIZDocument *document, QObject *parent)
    : VedadoSection(parent), m_mainWindow(mainWindow), m_document(document)
{
    setSceneRect(sceneRectangle);
    connect(this, &QGraphicsScene::selectionChanged, this, &DIZSectionScene::slotSelectionChanged);
    if (m_document)
        connect(this, &DIZSectionScene::firstItemSelected, m_document, &DIZDocument::slotSectionFirstItemSelected);
}

DIZSectionScene::~DIZSectionScene()
{
    // The items go with the scene, so nothing of the document may point at them any longer.
    disconnect(this, &QGraphicsScene::selectionChanged, this, &DIZSectionScene::slotSelectionChanged);
    dropRubberShapes();
    if (m_document)
        m_document->sceneAboutToBeDeleted(this);
}

// Once the pointer is null, the command methods do nothing and the destructor no longer calls the
// document.
void DIZSectionScene::forgetDocument()
{
    if (m_document)
        disconnect(this, nullptr, m_document, nullptr);
    m_document = nullptr;
}

void DIZSectionScene::setEditorMode() {}

// Only writes the commands to the debug log; the stack itself is left unchanged.
void DIZSectionScene::cleanUndoStack()
{
    if (!m_document)
        return;
    const QUndoStack *stack = m_document->undoStack();
    for (int index = 0; index < stack->count(); ++index)
        qCDebug(lcDizSurface, "command %d: %p", index, static_cast<const void *>(stack->command(index)));
}

// Items

void DIZSectionScene::addItemForEditor(VedadoItem *item, bool autoZ)
{
    if (!item)
        return;
    // Without autoZ the item keeps the Z value it came with.
    if (autoZ)
        item->setZValue(nextZValue());
    item->setInDesigner(true);
    // Only an empty id or "0" is replaced; an item that brings another id keeps it.
    if (item->id().isEmpty() || item->id() == QLatin1String("0"))
        item->setID(QStringLiteral("%"));
    addItem(item);
}

void DIZSectionScene::addItemForEngine(VedadoItem *) {}

void DIZSectionScene::emitContentChanged()
{
    if (m_document)
        m_document->setDocumentModified();
    emit contentChanged();
}

void DIZSectionScene::emitItemChanged(VedadoItem *item)
{
    if (m_mainWindow && m_mainWindow->isPropEditor()) {
        if (DIZPropertyEditor *editor = m_mainWindow->propertyEditor()) {
            // While a selection moves together the editor keeps to its first item, as the selection gave it.
            const QList<QGraphicsItem *> selection =
                item && item->isSelected() ? selectedItems() : QList<QGraphicsItem *>();
            // With three items selected and the second one reported, the editor still shows the
            // first. With a single selected item, or an unselected one, first stays null and the
            // reported item is shown.
            auto *first = selection.size() > 1 ? dynamic_cast<VedadoItem *>(selection.first()) : nullptr;
            editor->setItem(first ? first : item);
        }
    }
    emit itemChanged(item);
}

// Recording commands

void DIZSectionScene::resizeItemCommand(VedadoItem *item)
{
    // Called when the item already has its new size, as keyboardAction() does: it resizes first
    // and records afterwards.
    if (!item || !m_document)
        return;
    qCDebug(lcDizSurface, "resizeItemCommand");
    m_document->undoStack()->push(new DIZResizeItemCommand(item, this));
}

void DIZSectionScene::lineItemChangeCommand(VedadoItem *item)
{
    if (!item || !m_document)
        return;
    qCDebug(lcDizSurface, "lineItemChangeCommand");
    m_document->undoStack()->push(new DIZLineItemChangeCommand(item, this));
}

void DIZSectionScene::moveItemCommand(VedadoItem *item, bool selection)
{
    if (!m_document)
        return;
    QList<QGraphicsItem *> items;
    if (selection)
        items = selectedItems();
    else if (item)
        items.append(item);
    if (items.isEmpty())
        return;
    // The command is built before it is known whether it is worth keeping. An invalid one is
    // destroyed with the unique_ptr; a valid one passes into the ownership of the undo stack.
    auto command = std::make_unique<DIZMoveItemCommand>(items, this);
    if (command->isValid())
        m_document->undoStack()->push(command.release());
}

void DIZSectionScene::removeItemCommand(VedadoItem *item, bool selection)
{
    if (!m_document)
        return;
    // The selection goes first: item counts only when no selection is asked for or nothing is
    // selected.
    QList<QGraphicsItem *> items = selection ? selectedItems() : QList<QGraphicsItem *>();
    if (items.isEmpty()) {
        if (!item)
            return;
        items.append(item);
    }
    m_document->undoStack()->push(new DIZRemoveItemCommand(items, this));
}

// Selection

void DIZSectionScene::holdSelectionChanges(bool hold)
{
    // Holds do not nest: a second hold changes nothing, and the first release ends it.
    if (hold == m_selectionHeld)
        return;
    m_selectionHeld = hold;
    // The flag is cleared before the slot runs, and however many changes came in during the hold,
    // the slot runs once. If none came, it does not run.
    if (!hold && std::exchange(m_selectionChangedWhileHeld, false))
        slotSelectionChanged();
}

void DIZSectionScene::slotSelectionChanged()
{
    qCDebug(lcDizSurface, "DIZSectionScene::slotSelectionChanged(%p)", static_cast<void *>(this));
    if (m_selectionHeld) {
        m_selectionChangedWhileHeld = true;
        return;
    }
    if (!m_mainWindow)
        return;
    DIZPropertyManager *textManager = m_mainWindow->propertyManager(QStringLiteral("pmtxt"));
    DIZPropertyManager *shapeManager = m_mainWindow->propertyManager(QStringLiteral("pmshape"));
    // Both managers are pointed at this scene before anything is loaded, so what the user changes
    // next goes to this section's document. This happens for an empty selection too.
    for (DIZPropertyManager *manager : {textManager, shapeManager}) {
        if (manager) {
            manager->setScene(this);
            manager->setDocument(m_document);
        }
    }

    const QList<QGraphicsItem *> selection = selectedItems();
    DIZPropertyEditor *editor = m_mainWindow->isPropEditor() ? m_mainWindow->propertyEditor() : nullptr;
    if (selection.isEmpty()) {
        if (editor)
            editor->setItem(nullptr);
        m_firstSelectedItem = nullptr;
        emit firstItemSelected(nullptr);
        return;
    }

    VedadoItem *first = dynamic_cast<VedadoItem *>(selection.first());
    // With several items selected, the stored first item and the signal stay as they were,
    // although the editor below still gets the first of the selection.
    if (selection.size() == 1) {
        m_firstSelectedItem = first;
        emit firstItemSelected(first);
    }
    if (editor)
        editor->setItem(first);
    // Formatting is loaded into a manager only from a single item; several items leave the
    // managers showing what they had.
    if (selection.size() != 1 || !first)
        return;
    if (isTextKind(first->type()) && textManager)
        textManager->applyChangesToManager(first);
    else if (isShapeKind(first->type()) && shapeManager)
        shapeManager->applyChangesToManager(first);
}

void DIZSectionScene::actionManagerChanged(int property)
{
    if (!m_mainWindow)
        return;
    DIZPropertyManager *textManager = m_mainWindow->propertyManager(QStringLiteral("pmtxt"));
    DIZPropertyManager *shapeManager = m_mainWindow->propertyManager(QStringLiteral("pmshape"));
    const QList<QGraphicsItem *> selection = selectedItems();
    // Each item goes to the manager of its own kind, so a mixed selection can take one change code
    // through both. Items of neither kind are left alone.
    for (QGraphicsItem *graphicsItem : selection) {
        auto *item = dynamic_cast<VedadoItem *>(graphicsItem);
        if (!item)
            continue;
        if (isTextKind(item->type()) && textManager)
            textManager->applyChangesToItem(item, property);
        else if (isShapeKind(item->type()) && shapeManager)
            shapeManager->applyChangesToItem(item, property);
    }
}

// Grid

void DIZSectionScene::drawBackground(QPainter *painter, const QRectF &rect)
{
    QGraphicsScene::drawBackground(painter, rect);
    paintGrid(painter, rect);
}

void DIZSectionScene::paintGrid(QPainter *painter)
{
    paintGrid(painter, sceneRect());
}

void DIZSectionScene::paintGrid(QPainter *painter, const QRectF &exposed)
{
    // A step of zero would break the divisions below and keep the loops from ending.
    if (!showGrid() || gridX() <= 0 || gridY() <= 0)
        return;
    const QRectF scene = sceneRect();
    const QRectF area = exposed.intersected(QRectF(0, 0, scene.width(), scene.height()));
    if (area.isEmpty())
        return;
    // Only the points inside the exposed rectangle: a full section has tens of thousands of them.
    const double stepX = gridX();
    const double stepY = gridY();
    // The far edges are left out: with a width of 1600 and a step of 10, the last column is at
    // 1590, because the limit lies just under 1600.
    const double right = std::min(area.right(), std::nextafter(scene.width(), 0.0));
    const double bottom = std::min(area.bottom(), std::nextafter(scene.height(), 0.0));
    // Rounding up to a multiple of the step keeps the points aligned to the scene's origin
    // whichever part is repainted: a left edge of 23 with a step of 10 starts at 30.
    const double firstX = std::ceil(area.left() / stepX) * stepX;
    QVector<QPointF> &points = m_gridPoints;
    points.resize(0);
    for (double y = std::ceil(area.top() / stepY) * stepY; y <= bottom; y += stepY) {
        for (double x = firstX; x <= right; x += stepX)
            points.append(QPointF(x, y));
    }
    painter->save();
    painter->setPen(Qt::gray);
    painter->drawPoints(points.constData(), points.size());
    painter->restore();
}

QLineF DIZSectionScene::adjustLine(const QLineF &line) const
{
    // Folding the angle into half a turn treats opposite directions alike. A line from (0, 0) to
    // (30, 10) has an angle of about 342 degrees, which folds to 162; that is above 135, so the
    // line becomes horizontal and ends at (30, 0) before snapping. Exactly 45 counts as
    // horizontal, exactly 135 as vertical.
    double angle = std::fmod(line.angle(), 180.0);
    if (angle < 0)
        angle += 180;
    const bool horizontal = angle <= 45 || angle > 135;
    const QPointF end = horizontal ? QPointF(line.x2(), line.y1()) : QPointF(line.x1(), line.y2());
    return {line.p1(), snapToPoint(end)};
}
