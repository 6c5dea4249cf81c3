#pragma once

#include "KrvEffects.h"
#include "KrvGraphicPrimitive.h"
#include "KrvGridColumn.h"
#include "KrvGridColumnHelperWidgets.h"

#include <QPixmap>
#include <QStyleOptionHeader>

#include <memory>

class QTextDocument;

namespace Korvan {

class Grid;
class GridCheckBoxPrimitive;
class GridColumn;
class GridColumnBase;
class GridColumnEditorPrimitive;
class GridTableColumnFilterButton;
class GridTableColumnMenuButton;
class GridTableView;
class GridViewBase;

/// The painting frame of everything that looks like a column header. The background is drawn into a picture, and
/// a change of hover, press, check or sort cross-fades from the previous picture; the content goes on top, unfaded.
class GridColumnPrimitiveBase : public GraphicPrimitive
{
public:
    explicit GridColumnPrimitiveBase(GraphicPrimitive *parent);

    void paintEvent(QPainter &painter) override;

    virtual void initStyleOption(QStyleOptionHeader &option) = 0;
    /// Draws the style's header section.
    virtual void doPaintColumnHeader(QPainter &painter, QStyleOptionHeader &option);
    virtual void doPaintContent(QPainter &painter, QStyleOptionHeader &option) = 0;

protected:
    /// What the background picture depends on besides the option; a change of it repaints the picture.
    virtual QColor backgroundDecoration() const { return Qt::transparent; }

private:
    void startFadingIfDue(const QStyleOptionHeader &previous, const QStyleOptionHeader &option);
    const QPixmap &backgroundPicture(QPainter &painter, QStyleOptionHeader &option);

    EffectSettings m_effectSettings;
    /// The background as last drawn, and what it was drawn from.
    QPixmap m_picture;
    QStyleOptionHeader m_pictureOption;
    QColor m_pictureDecoration;
    bool m_pictureValid = false;
};

/// The header of one column: caption or rich-text caption with links, sort mark, and up to four inner primitives:
/// a menu button, a check box, an in-header editor and a filter button. A click sorts, through the column.
class GridColumnPrimitive : public GridColumnPrimitiveBase
{
public:
    GridColumnPrimitive(GraphicPrimitive *parent, GridColumnBase *column);
    ~GridColumnPrimitive() override;

    GridColumnBase *column() const { return m_column; }
    GridViewBase *view() const;

    virtual GridColumnEditorPrimitive *editorGraphic() const { return m_editorGraphic; }
    void createEditorGraphic();
    void deleteEditorGraphic();
    void createFilterButton();
    void createMenuButton();
    void createCheckBoxButton();
    GridTableColumnFilterButton *filterButton() const { return m_filterButton; }
    GridTableColumnMenuButton *menuButton() const { return m_menuButton; }
    GridCheckBoxPrimitive *checkBox() const { return m_checkBox; }

    static bool checkFilterButtonVisible(const GridColumnBase *column);
    static bool checkMenuButtonVisible(const GridColumnBase *column);

    /// Follows the column's rich-text caption.
    void updateHTMLDocument();
    QTextDocument *captionDocument() const { return m_document.get(); }
    /// Where the caption was drawn at the last paint, while there is a rich-text caption.
    const QRect &textRect() const { return m_textRect; }
    QPoint translateMouseToTextDocument(const QPoint &point) const;
    /// The column's font at the view's zoom.
    QFont getFont() const;

    /// Paints the section: the style's header for a header primitive, a glass tab without one.
    static void paint_column_header_background(Grid *grid, GridColumnPrimitive *primitive, QPainter *painter,
                                               const QStyleOptionHeader &option, const QColor &decoration);
    /// Paints sort mark and caption, or the editor, into the section less the indents. `primitive` may be null.
    static void paint_column_header_contents(Grid *grid, GridColumnPrimitive *primitive, QPainter *painter,
                                             const QStyleOptionHeader &option, Qt::TextElideMode elideMode,
                                             bool paintEditor, int leftIndent, int rightIndent, double zoomFactor);

    virtual void doClick(QMouseEvent *event);
    virtual ColumnMovePosition getMovePositionByPoint(const QPoint &point, bool edgeZones) const;
    virtual bool isCheckBoxVisible() const;
    virtual bool isMenuButtonVisible() const;
    virtual bool isFilterButtonVisible() const;

    void initStyleOption(QStyleOptionHeader &option) override;
    void doPaintColumnHeader(QPainter &painter, QStyleOptionHeader &option) override;
    void doPaintContent(QPainter &painter, QStyleOptionHeader &option) override;

    void updateLayout() override;
    QSize sizeHint() override;
    void mouseMoveEvent(const QPoint &point, QMouseEvent *event) override;
    void mousePressEvent(const QPoint &point, QMouseEvent *event) override;
    void mouseReleaseEvent(const QPoint &point, QMouseEvent *event) override;
    void mouseDoubleClickEvent(const QPoint &point, QMouseEvent *event) override;
    void mouseOverEvent(const QPoint &point) override;
    void mouseOutEvent() override;
    bool checkDragDropEvent(const QPoint &point, GridDragDropObject *object) override;
    void toolTipEvent(const QPoint &point, QHelpEvent *event) override;
    GridDragDropObject *createDragDropObject(const QPoint &point) override;

protected:
    QColor backgroundDecoration() const override;
    /// The link under a point of the header, if any.
    QString anchorAt(const QPoint &point) const;
    /// The cursor outside the resize zones: a pointing hand over a link.
    void updateLinkCursor(const QPoint &point);
    double zoomFactor() const;

private:
    GridColumnEditorPrimitive *m_editorGraphic = nullptr;
    GridTableColumnFilterButton *m_filterButton = nullptr;
    GridTableColumnMenuButton *m_menuButton = nullptr;
    GridCheckBoxPrimitive *m_checkBox = nullptr;
    GridColumnBase *m_column;
    std::unique_ptr<QTextDocument> m_document;
    QRect m_textRect;
};

/// The header of a column of a table or banded view: resizing at its edges, best fit and pinning.
class GridTableColumnPrimitive : public GridColumnPrimitive
{
public:
    GridTableColumnPrimitive(GraphicPrimitive *parent, GridColumnBase *column);

    GridTableView *view() const;

    /// Tells the scroll machinery whether the header is pinned.
    void updateFixed();
    QSize calculateColumnBestSizeHint(BestFitMode flags);
    /// The column that a drag at the point resizes, and in which direction.
    bool getResizeDragDropParams(const QPoint &point, GridColumnBase *&column, Qt::Orientation &orientation);

    bool isCheckBoxVisible() const override;
    bool isMenuButtonVisible() const override;
    bool isFilterButtonVisible() const override;
    void mouseMoveEvent(const QPoint &point, QMouseEvent *event) override;
    /// On an edge that resizes a column, fits that column to its header and the rows on screen.
    void mouseDoubleClickEvent(const QPoint &point, QMouseEvent *event) override;
    void mouseOverEvent(const QPoint &point) override;
    GridDragDropObject *createDragDropObject(const QPoint &point) override;

protected:
    /// A resizing edge takes the pointer before the buttons and the editor that reach into it.
    bool keepsPointFromChildren(const QPoint &point) override;

private:
    /// The widest display value of the column over the rows that the flags name; below 1 for none.
    int widestCellValue(BestFitMode flags) const;
};

} // namespace Korvan
