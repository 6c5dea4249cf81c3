/*
 * Runs the cursor and the lifetime of one mouse gesture. beginEvent() installs an override cursor,
 * moveEvent() swaps it as a target comes or goes, and endEvent() or abandon() takes it off.
 * Deletion waits until finish() has run and no Use is left; whichever happens last calls
 * deleteLater().
 */
#include "KrvGridDragDropObject.h"

#include "KrvGraphicControl.h"

#include <QGuiApplication>

#include <utility>

namespace Korvan {

GridDragDropObject::Use::Use(GridDragDropObject *object) : m_object(object)
{
    ++object->m_uses;
}

GridDragDropObject::Use::~Use()
{
    if (--m_object->m_uses == 0 && m_object->m_finished)
        m_object->deleteLater();
}

GridDragDropObject::GridDragDropObject(GraphicPrimitive *source) : m_source(source) {}

void GridDragDropObject::updateCursor(bool change)
{
    const QCursor &shown = isAccepted() ? m_acceptedCursor : m_cursor;
    // Qt stacks override cursors. Changing replaces the top one, so a single restore is enough
    // after however many moves.
    if (change) {
        QGuiApplication::changeOverrideCursor(shown);
    } else {
        QGuiApplication::setOverrideCursor(shown);
        m_cursorInstalled = true;
    }
}

void GridDragDropObject::beginEvent()
{
    updateCursor(false);
}

void GridDragDropObject::moveEvent(const QPoint &)
{
    updateCursor(true);
}

void GridDragDropObject::acceptEvent() {}

void GridDragDropObject::endEvent()
{
    QGuiApplication::restoreOverrideCursor();
    m_cursorInstalled = false;
}

void GridDragDropObject::paintEvent(QPainter &) {}

bool GridDragDropObject::isAccepted() const
{
    return m_target != nullptr;
}

void GridDragDropObject::forget(const GraphicPrimitive *primitive)
{
    if (m_source == primitive)
        m_source = nullptr;
    if (m_target == primitive)
        m_target = nullptr;
}

void GridDragDropObject::finish()
{
    // From here on nobody tells the object when they are deleted.
    m_source = m_target = nullptr;
    m_finished = true;
    if (m_uses == 0)
        deleteLater();
}

void GridDragDropObject::abandon()
{
    // A gesture that never began has no cursor on the stack, and restoring anyway would remove
    // somebody else's.
    if (std::exchange(m_cursorInstalled, false))
        QGuiApplication::restoreOverrideCursor();
    finish();
}

GridNativeDragObject::GridNativeDragObject(GraphicControl *control, GraphicPrimitive *source)
    : GridDragDropObject(source), m_control(control)
{}

GraphicControl *GridNativeDragObject::control() const
{
    return m_control;
}

void GridNativeDragObject::stopDragDrop()
{
    // The QPointer is null once the control has been deleted, perhaps while the platform drag was
    // running.
    if (m_control)
        m_control->deleteDragDropObject();
}

} // namespace Korvan
