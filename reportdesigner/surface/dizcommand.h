#pragma once

#include "vedadoitem.h"

#include <QCoreApplication>
#include <QHash>
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QUndoCommand>

class DIZSectionScene;

/// The base of the designer's undo commands on the items of one section.
///
/// Move, resize and line commands record a change that has already been made: they compare the item with the state
/// it saved after the previous command, and their first redo only saves the new state. Undo and redo place items
/// exactly, past the grid, so that they return to the very geometry they had.
///
/// An item that a command has taken off its scene belongs to the command and is deleted with it.
class DIZCommand : public QUndoCommand
{
    Q_DECLARE_TR_FUNCTIONS(DIZCommand)
public:
    DIZCommand(VedadoItem *item, DIZSectionScene *scene, QUndoCommand *parent = nullptr);
    ~DIZCommand() override;

    DIZSectionScene *scene() const { return m_scene; }
    VedadoItem *item() const { return m_item; }
    bool isValid() const { return m_valid; }
    QString errorMessage() const { return m_errorMessage; }

    /// Whether the command refers to an item of the scene, which is about to go.
    virtual bool refersTo(const DIZSectionScene *scene) const;
    /// Lets go of the scene and its items, deleting those that the command holds; the command then does nothing and
    /// leaves the undo stack at its next undo or redo.
    virtual void forget();

protected:
    /// Deletes those of the items that are on no scene, and so are held by this command alone.
    static void deleteOrphans(const QList<QGraphicsItem *> &items);

    DIZSectionScene *m_scene;
    VedadoItem *m_item;
    bool m_valid = true;
    QString m_errorMessage;
};

/// Inserts a new item drawn with a tool, or an item that the copy reader has read.
class DIZInsertItemCommand : public DIZCommand
{
    Q_DECLARE_TR_FUNCTIONS(DIZInsertItemCommand)
public:
    DIZInsertItemCommand(VedadoItem *item, DIZSectionScene *scene, VedadoItem::ObjectType objectType, int itemTypeId,
                         const QPointF &position, QUndoCommand *parent = nullptr);
    ~DIZInsertItemCommand() override;

    void undo() override;
    void redo() override;

    void setLine(const QLineF &line) { m_line = line; }
    void setRect(const QRectF &rect) { m_rect = rect; }
    void setAutoZ(bool autoZ) { m_autoZ = autoZ; }
    /// Creates and shapes the item; leaves the command not valid when the section does not accept it.
    void insertItem();
    void forget() override;

private:
    VedadoItem::ObjectType m_objectType;
    int m_itemTypeId;
    QPointF m_position;
    bool m_autoZ = true;
    QLineF m_line;
    QRectF m_rect;
    /// Undone, and so the owner of the item.
    bool m_undone = false;
};

/// Takes items off the scene; locked items stay.
class DIZRemoveItemCommand : public DIZCommand
{
public:
    DIZRemoveItemCommand(const QList<QGraphicsItem *> &items, DIZSectionScene *scene, QUndoCommand *parent = nullptr);
    ~DIZRemoveItemCommand() override;

    void undo() override;
    void redo() override;
    void forget() override;

private:
    QList<QGraphicsItem *> m_items;
    /// Those that the last redo took off; undo puts back only these.
    QList<QGraphicsItem *> m_removed;
};

/// Moves items by the offset of the first of them since its saved state.
class DIZMoveItemCommand : public DIZCommand
{
public:
    DIZMoveItemCommand(const QList<QGraphicsItem *> &items, DIZSectionScene *scene, QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

    void moveBy(const QPointF &delta);
    /// True when the offset is not (0, 0).
    bool isValid() const;
    void forget() override;

private:
    /// Exact geometry, so that repeated undo and redo never drift.
    struct Move
    {
        VedadoItem *item;
        VedadoItem::Placement before;
        VedadoItem::Placement after;
    };

    bool m_firstRedo = true;
    QPointF m_offset;
    QList<QGraphicsItem *> m_items;
    QList<Move> m_moves;
};

/// Resizes one item, and moves it when a left or top handle was dragged.
class DIZResizeItemCommand : public DIZCommand
{
public:
    DIZResizeItemCommand(VedadoItem *item, DIZSectionScene *scene, QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

    void resizeBy(const QSizeF &sizeDelta, const QPointF &positionDelta);

private:
    bool m_firstRedo = true;
    QPointF m_positionChange;
    QSizeF m_sizeChange{-1, -1};
    VedadoItem::Placement m_before;
    VedadoItem::Placement m_after;
};

/// Absolute positions and sizes of several items, computed by the document's alignment.
class DIZAlignItemCommand : public DIZCommand
{
public:
    enum AlignMode : int { ApplyPositions = 0, RestorePositions = 1, ApplySizes = 2, RestoreSizes = 3 };

    struct AlignPos
    {
        QPointF oldPos;
        QPointF newPos;
    };
    struct AlignSize
    {
        QSizeF oldSize;
        QSizeF newSize;
    };

    explicit DIZAlignItemCommand(DIZSectionScene *scene, QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

    void addItem(VedadoItem *item, const QPointF &oldPos, const QPointF &newPos);
    void addItem(VedadoItem *item, const QSizeF &oldSize, const QSizeF &newSize);
    void align(AlignMode mode);
    bool refersTo(const DIZSectionScene *scene) const override;
    void forget() override;

private:
    void rememberScene(VedadoItem *item);
    void saveStates();
    void emitChanged();

    QHash<VedadoItem *, AlignPos> m_positions;
    QHash<VedadoItem *, AlignSize> m_sizes;
    /// The whole geometry before and after the first redo; later undos and redos restore it exactly.
    QHash<VedadoItem *, VedadoItem::Placement> m_before;
    QHash<VedadoItem *, VedadoItem::Placement> m_after;
    QList<DIZSectionScene *> m_scenes;
};

/// Moves the end points of a line.
class DIZLineItemChangeCommand : public DIZCommand
{
public:
    DIZLineItemChangeCommand(VedadoItem *item, DIZSectionScene *scene, QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

    void setLine(const QLineF &line);

private:
    bool m_firstRedo = true;
    QLineF m_newLine;
    QLineF m_oldLine;
};
