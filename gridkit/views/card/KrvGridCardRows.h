#pragma once

#include "KrvGridRowPrimitive.h"
#include "KrvGridRowsLayoutEngine.h"
#include "KrvGridRowsPrimitive.h"
#include "KrvGridShadeButtonPrimitive.h"

namespace Korvan {

class GridCardColumnPrimitive;
class GridColumnBase;
class GridCardRowsLayoutEngine;
class GridCardView;
class GridCardViewPrimitive;

/// The rows panel of the card view.
class GridCardRowsPrimitive : public GridRowsPrimitiveAbstract
{
public:
    GridCardRowsPrimitive(GridCardView *view, GraphicPrimitive *parent);

    void updateLayout() override;
    int scrollX() const override;
    int scrollY() const override;
    void calculateFixedRows() override;
    GridRowsLayoutEngine *createPrinterLayoutEngine() const override;
};

/// A card slot: the card of a data row with its title, remove button, captions and cells; or a group row, or a
/// group summary row, each a whole line wide.
class GridCardRowLayoutItem : public GridRowLayoutItem
{
public:
    explicit GridCardRowLayoutItem(GridCardRowsLayoutEngine *engine);

    /// Whether the card starts its line.
    bool isFirstItem() const override;
    void columnCreated(const GridColumn *column) override;
    void columnDestroying(const GridColumn *column) override;
    void updateDataRowLayout(bool show) override;
    void updateGroupRowLayout(bool show) override;
    void updateGroupSummaryLayout(bool show) override;

    GridCardView *view() const;
    /// The room that the line's alignment added before the first card's content.
    int alignOffset() const { return m_alignOffset; }
    /// The room left under the card's last line, which the card does not paint.
    int autoRowOffset() const { return m_autoRowOffset; }
    GridCardColumnPrimitive *primitiveForColumn(const GridColumnBase *column) const;

protected:
    void createDataRowGraphic() override;
    void createGroupGraphic() override;
    void createSummaryPanelGraphic() override;

private:
    int m_alignOffset = 0;
    int m_autoRowOffset = 0;
};

/// Flows the rows into lines of cards. A group row or a group summary row takes a line of its own; frozen rows flow
/// with the others. Each finished line is aligned as the options ask, and with auto row height its cards take the
/// height of the tallest.
class GridCardRowsLayoutEngine : public GridRowsLayoutEngine
{
public:
    /// A null rows parent makes an engine that lays out rows for printing.
    GridCardRowsLayoutEngine(GridCardView *view, GraphicPrimitive *rowsParent);

    void beginUpdate(int rowLength, int areaLength, int firstRowOffset, bool force) override;
    void endUpdate() override;
    void editorChanging(const GridColumn *column, bool reset) override;
    void updateCellButtons(const GridColumn *column) override;

    GridCardView *view() const;
    /// Aligns the rows of the current line.
    void alignItems();

protected:
    GridRowLayoutItem *createItem() override;
    bool appendNextGridRowRect(const GridRow &row, bool summary, ItemPosition position, QRect &rect) override;

private:
    QRect m_scrollBand;
    QRect m_topBand;
    QRect m_bottomBand;
    int m_lineStart = -1;
    int m_lineExtent = 0;
};

class GridCardRowRemoveButtonPrimitive;

/// The card of a data row: a shadowed background, a title bar and one caption and value cell per field.
class GridCardDataRowPrimitive : public GridDataRowPrimitive
{
public:
    GridCardDataRowPrimitive(GraphicPrimitive *parent, GridCardRowLayoutItem *item);
    ~GridCardDataRowPrimitive() override;

    GridCardView *view() const;
    GridCardRowRemoveButtonPrimitive *removeButton() const { return m_removeButton; }
    QHash<const GridColumn *, GridCardColumnPrimitive *> &captions() { return m_captions; }
    const QHash<const GridColumn *, GridCardColumnPrimitive *> &captions() const { return m_captions; }
    /// The title bar, inside the card's padding.
    QRect titleRect() const;

    void paintEvent(QPainter &painter) override;
    /// Cards have no row lines.
    void updateBorder() override;
    QPalette initPalette() override;
    QRect paintContentRect(bool forSelection) const override;
    void paintBackground(QPainter &painter, const QRect &rect, const QPalette &palette, bool selected) override;

private:
    GridCardRowLayoutItem *cardItem() const;

    QHash<const GridColumn *, GridCardColumnPrimitive *> m_captions;
    GridCardRowRemoveButtonPrimitive *m_removeButton;
};

class GridCardGroupRowPrimitive : public GridGroupRowPrimitive
{
public:
    GridCardGroupRowPrimitive(GraphicPrimitive *parent, GridCardRowLayoutItem *item);
};

class GridCardSummaryRowPrimitive : public GridSummaryRowPrimitive
{
public:
    GridCardSummaryRowPrimitive(GraphicPrimitive *parent, GridCardRowLayoutItem *item);

    void updateBorder() override;
};

/// The panel that starts a new record: a card of the size of an empty one, in the middle of the panel.
class GridCardNewRowPrimitive : public GridNewRowPrimitive
{
public:
    GridCardNewRowPrimitive(GridCardView *view, GraphicPrimitive *parent);

    QRect getLayoutItemRect() const override;

private:
    GridCardView *m_view;
};

/// The cross in a card's title that removes its record.
class GridCardRowRemoveButtonPrimitive : public GridCloseButtonPrimitive
{
    Q_OBJECT
public:
    GridCardRowRemoveButtonPrimitive(GridCardDataRowPrimitive *parent);

    /// The cross grows and shrinks with the zoom, as the title bar it stands in does.
    QSize sizeHint() override;
    void paintEvent(QPainter &painter) override;
    void doClick(QMouseEvent *event) override;

private:
    GridCardDataRowPrimitive *m_card;
};

} // namespace Korvan
