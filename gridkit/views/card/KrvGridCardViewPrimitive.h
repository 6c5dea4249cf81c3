#pragma once

#include "KrvGridViewPrimitiveBase.h"

#include <QSet>

class QBrush;
class QPixmap;

namespace Korvan {

class GridCardView;

/// The layout primitive of the card view. It measures the cards, counts how many share a line, maps the scroll
/// position to whole lines, and keeps the cards' shadowed backgrounds in the application's pixmap cache.
class GridCardViewPrimitive : public GridViewPrimitiveBase
{
    Q_OBJECT
public:
    explicit GridCardViewPrimitive(GraphicControl *control);
    ~GridCardViewPrimitive() override;

    GridCardView *view() const;

    void updateLayout() override;
    void init(GridViewBase *view) override;
    void columnCreated(GridColumnBase *column) override;
    void columnChanged(GridColumnBase *column) override;
    void columnEditorChanged(GridColumnBase *column, GridColumnEditor *editor) override;
    void columnVisibleChanged(GridColumnBase *column, bool visible) override;
    void columnSizeChanged(GridColumnBase *column) override;
    int getViewWidth() const override;
    int getViewHeight() const override;
    int getQuickButtonIndent() const override;
    int leftFixedIndent() const override;
    int rightFixedIndent() const override;
    bool compareColumnOrder(GridColumn *a, GridColumn *b) override;
    void calculateGridRowAutoHeight(const GridRow &row, unsigned short *lines) const override;
    int calculateLineCountInRow() const override;
    GridDragDropObject *createDragDropColumnObject(GridColumnBase *column, const QPoint &point,
                                                   GraphicPrimitive *source) override;
    int calculateGridRowLength(const GridRow &row, bool summaries) const override;
    int calculateGridSummaryRowLength(const GridRow &row) const override;
    int calculateNewRowLength() override;
    QSize calculateColumnBestSizeHint(const GridColumnBase *column, BestFitMode flags) override;
    int alignGridRowIndex(int index, int *count = nullptr) const override;
    bool alternatingRowColors(const GridRow &row) const override;
    GridRowsPrimitiveAbstract *createRowsGraphic(GraphicPrimitive *parent) override;
    GridFooterSummaryPrimitive *createFooterSummaryPanel(GraphicPrimitive *parent) override;
    bool checkColumnsScrollBar(int &min, int &max, int &page, int &step) override;
    /// Cards scroll a line at a time (one row while grouped), and page by no more than the lines that show whole.
    bool checkRowsScrollBar(int &min, int &max, int &page, int &step) override;

    /// The width of a card's value column: the options' cell width, at least 70.
    int itemCellWidth() const;
    /// The value column as it is laid out and painted: itemCellWidth() at the view's zoom, as the captions beside it
    /// and the font in it are.
    int zoomedItemCellWidth() const;
    /// How many cards share a line, between the options' minimum and maximum and never less than one.
    int getItemsPerLine() const;
    /// Forgets the measured row heights when the number of cards on a line has changed.
    void checkItemsPerLine();
    int calculateGridDataRowWidth(const GridRow &row) const;
    int calculateGridDataRowHeight(const GridRow &row) const;
    /// The card's extent along a line.
    int calculateGridRowSize(const GridRow &row) const;

    /// The shadowed background of a card of the rectangle's size in the brush, under the current margin.
    bool getItemBackgroundPixmap(const QRect &rect, const QBrush &brush, QPixmap &pixmap) const;
    void addItemBackgroundPixmap(const QRect &rect, const QBrush &brush, const QPixmap &pixmap);
    /// Removes the backgrounds that this view has cached, and no other picture of the application.
    void clearItemBackgroundPixmapCache();

private:
    QString backgroundKey(const QRect &rect, const QBrush &brush) const;

    int m_lastItemsPerLine = 0;
    QSet<QString> m_backgroundKeys;
};

} // namespace Korvan
