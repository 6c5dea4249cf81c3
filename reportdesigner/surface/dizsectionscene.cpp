#include "dizsectionscene.h"

#include "dizcommand.h"

DIZSectionScene::DIZSectionScene(DIZMainWindow *mainWindow, DIZDocument *document, QObject *parent)
    : VedadoSection(parent), m_mainWindow(mainWindow), m_document(document)
{}
DIZSectionScene::~DIZSectionScene() = default;
void DIZSectionScene::forgetDocument() {}
void DIZSectionScene::setEditorMode() {}
void DIZSectionScene::cleanUndoStack() {}
void DIZSectionScene::paintGrid(QPainter *, const QRectF &) {}
void DIZSectionScene::paintGrid(QPainter *) {}
QLineF DIZSectionScene::adjustLine(const QLineF &line) const
{
    return line;
}
void DIZSectionScene::resizeItemCommand(VedadoItem *) {}
void DIZSectionScene::lineItemChangeCommand(VedadoItem *) {}
void DIZSectionScene::moveItemCommand(VedadoItem *, bool) {}
void DIZSectionScene::removeItemCommand(VedadoItem *, bool) {}
void DIZSectionScene::keyboardAction(QKeyEvent *) {}
void DIZSectionScene::addItemForEditor(VedadoItem *, bool) {}
void DIZSectionScene::addItemForEngine(VedadoItem *) {}
void DIZSectionScene::emitContentChanged() {}
void DIZSectionScene::emitItemChanged(VedadoItem *) {}
void DIZSectionScene::slotSelectionChanged() {}
void DIZSectionScene::actionManagerChanged(int) {}
void DIZSectionScene::executeContextMenu(QGraphicsItem *, const QPointF &) {}
void DIZSectionScene::insertItem(QGraphicsSceneMouseEvent *) {}
void DIZSectionScene::contextMenuEvent(QGraphicsSceneContextMenuEvent *) {}
void DIZSectionScene::dragEnterEvent(QGraphicsSceneDragDropEvent *) {}
void DIZSectionScene::dragMoveEvent(QGraphicsSceneDragDropEvent *) {}
void DIZSectionScene::dropEvent(QGraphicsSceneDragDropEvent *) {}
void DIZSectionScene::keyPressEvent(QKeyEvent *) {}
void DIZSectionScene::keyReleaseEvent(QKeyEvent *) {}
void DIZSectionScene::mousePressEvent(QGraphicsSceneMouseEvent *) {}
void DIZSectionScene::mouseMoveEvent(QGraphicsSceneMouseEvent *) {}
void DIZSectionScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *) {}
void DIZSectionScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *) {}
void DIZSectionScene::wheelEvent(QGraphicsSceneWheelEvent *) {}
void DIZSectionScene::drawBackground(QPainter *, const QRectF &) {}
