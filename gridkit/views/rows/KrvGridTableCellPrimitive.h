#pragma once

#include "KrvEmbedGraphicPrimitive.h"
#include "KrvGridEditor.h"
#include "KrvGridRow.h"

#include <QList>

class QMouseEvent;

namespace Korvan {

class GridCellButtonInfo;
class GridColumn;
class GridColumnHeaderItem;
class GridRowLayoutItem;
class GridTableCellButtonGraphic;
class GridViewBase;

/// What the data cells and the preview cell share: lazy loading of the value, the fade-in of freshly scrolled rows,
/// the item frame with selection and focus, and the chain of press, release and double click that moves the focus,
/// selects and reports clicks.
class GridTableCellPrimitiveAbstract : public EmbedGraphicPrimitive
{
public:
    /// `column` is null for the preview cell.
    GridTableCellPrimitiveAbstract(GridViewBase *view, GraphicPrimitive *parent, GridRowLayoutItem *item,
                                   const GridColumn *column);

    GridViewBase *view() const { return m_view; }
    const GridColumn *column() const { return m_column; }
    GridRowLayoutItem *rowLayoutItem() const { return m_rowLayoutItem; }
    /// The slot's row; an empty row without a slot.
    GridRow gridRow() const;
    /// Without a column, the controller's focused column.
    int columnIndex() const;
    /// The value is reloaded before the next paint of the content.
    void setDataDirty();
    bool isDataDirty() const { return m_dataDirty; }

    void paintEvent(QPainter &painter) override;
    void mousePressEvent(const QPoint &point, QMouseEvent *event) override;
    void mouseReleaseEvent(const QPoint &point, QMouseEvent *event) override;
    void mouseDoubleClickEvent(const QPoint &point, QMouseEvent *event) override;

    virtual void loadData() = 0;
    virtual void initEditorOption(GridEditorStyleOption &option) const = 0;
    // The embedded primitive's own handling, which offers the event to an embedded widget first.
    virtual void handler_mousePressEvent(const QPoint &point, QMouseEvent *event);
    virtual void handler_mouseDoubleClickEvent(const QPoint &point, QMouseEvent *event);
    virtual void handler_mouseReleaseEvent(const QPoint &point, QMouseEvent *event);
    virtual void doPaintContent(QPainter &painter, GridEditorStyleOption &option) = 0;

protected:
    /// Makes the cell under the event the control's pressed primitive and maps `point` into it.
    void setNewPressedCellPrimitive(QMouseEvent *event, QPoint &point);
    void doPaintItem(QPainter &painter, const GridEditorStyleOption &option);
    /// Steps 3 to 5 of the mouse chain: the press, release or double click reaches the pressed cell.
    void forwardToPressedCell(QMouseEvent *event, QPoint point,
                              void (GridTableCellPrimitiveAbstract::*handler)(const QPoint &, QMouseEvent *));
    bool controlFlag(QMouseEvent *event) const;

    bool m_dataDirty = true;
    bool m_dirtySinceFade = false;
    bool m_justShowed = true;

private:
    GridViewBase *m_view;
    const GridColumn *m_column;
    GridRowLayoutItem *m_rowLayoutItem;
};

/// A data cell of the table, banded and card views, and the site of its column's editor. The editor is made on the
/// first load and kept: idle it paints the value, while editing its widget is embedded in the cell. The cell also
/// carries the column's cell buttons and shows the tooltip of its value.
class GridTableCellPrimitive : public GridTableCellPrimitiveAbstract, public GridEditorSite
{
public:
    GridTableCellPrimitive(GridViewBase *view, GraphicPrimitive *parent, GridRowLayoutItem *item,
                           const GridColumn *column);
    ~GridTableCellPrimitive() override;

    // The editor's site.
    void invalidate(bool all) override;
    GridModelDataBinding *dataBinding() const override;
    QModelIndex modelIndex() const override;
    QWidget *parent() const override;
    QRect geometry() const override;
    bool isEnabled() const override;
    bool isSelected() const override;
    void initOption(GridEditorStyleOption *option) override;
    void showHint(const QString &text) const override;
    void updateCursor(const QCursor &cursor) override;
    void linkActivated(const QString &anchor) override;

    void update(const QRect &rect) override;
    void update() override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mouseMoveEvent(const QPoint &point, QMouseEvent *event) override;
    void mouseOverEvent(const QPoint &point) override;
    void mouseOutEvent() override;
    void keyPressEvent(QKeyEvent *event) override;
    bool checkDragDropEvent(const QPoint &point, GridDragDropObject *object) override;
    GridDragDropObject *createDragDropObject(const QPoint &point) override;
    void toolTipEvent(const QPoint &point, QHelpEvent *event) override;
    void timeoutEvent() override;
    void drawBorder(QPainter &painter) override;

    void loadData() override;
    void initEditorOption(GridEditorStyleOption &option) const override;
    void handler_mousePressEvent(const QPoint &point, QMouseEvent *event) override;
    void handler_mouseDoubleClickEvent(const QPoint &point, QMouseEvent *event) override;
    void handler_mouseReleaseEvent(const QPoint &point, QMouseEvent *event) override;
    void doPaintContent(QPainter &painter, GridEditorStyleOption &option) override;

    /// The editor, made on the first call; null when the view gives the column no repository.
    GridEditor *createEditor();
    void resetEditor();
    GridEditor *editor() const { return m_editor; }
    void createButton(GridCellButtonInfo *info);
    void removeButtons();
    const QList<GridTableCellButtonGraphic *> &buttons() const { return m_buttons; }
    /// Shows, grows and places the buttons, reserves their room and sets the cell's borders.
    void updateButtonLayout();
    /// Gives an embedded widget the font of the cell's style option.
    void updateFont();
    GridColumnHeaderItem *columnLayoutItem() const;
    /// Keeps the painted value and the editor clear of the preview's expand button in the first cell.
    int expandButtonIndent() const { return m_expandButtonIndent; }
    void setExpandButtonIndent(int indent) { m_expandButtonIndent = indent; }

private:
    QPoint editorPoint(const QPoint &point) const;

    int m_expandButtonIndent = 0;
    GridEditor *m_editor = nullptr;
    QList<GridTableCellButtonGraphic *> m_buttons;
};

} // namespace Korvan
