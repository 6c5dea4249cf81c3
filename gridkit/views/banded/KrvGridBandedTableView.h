#pragma once

#include "KrvGridBandedTableViewOptions.h"
#include "KrvGridColumnHelperWidgets.h"
#include "KrvGridFieldChooserProvider.h"
#include "KrvGridTableView.h"

namespace Korvan {

class GridBandedTableColumn;
class GridBandedTableHeaderGraphic;
class GridTableBand;

/// The group index of a column that is not grouped.
inline constexpr int KrvGridColumnIndexInvalid = -1;

/// A table view whose column headers stand under bands. Bands nest into a tree, and the columns of a bottom band
/// may stand on several lines, so that one record shows as several lines of cells under one band.
///
/// The view keeps every band in the order of creation; a band's index is its place in that list, so indexes stay
/// as they are while bands move in the tree. The tree itself and the lines of the columns live in the view's column
/// header layout, and every change to them runs inside beginUpdate()/endUpdate().
class GridBandedTableView : public GridTableView
{
    Q_OBJECT
public:
    /// Constructs and initialises the view; the grid owns it.
    static GridBandedTableView *create(Grid *grid);
    explicit GridBandedTableView(Grid *grid);
    ~GridBandedTableView() override;

    GridBandedTableViewOptions *options() const;
    GridBandedTableHeaderGraphic *columnHeader() const;
    GridBandedTableColumn *addColumn(int modelColumn, const QString &caption = QString());
    GridBandedTableColumn *addColumn(const QString &name, const QString &caption);
    /// One column per model column; those that stand in no band go into the first band, which is made as "Band 1"
    /// when there is none.
    void addColumns() override;

    GridTableBand *addBand(const QString &caption);
    int bandCount() const { return m_bands.size(); }
    const QList<GridTableBand *> &bands() const { return m_bands; }
    /// Null for an index outside the list.
    GridTableBand *getBand(int index) const;
    /// -1 for a band that is not in the list.
    int getBandIndex(const GridTableBand *band) const;
    /// The bands after it move down by one index. Other indexes do nothing.
    void removeBand(int index);
    void removeBands();
    /// The bands at the top of the tree, in header order.
    QList<GridTableBand *> rootBands() const;
    /// The outermost band above a column or band, the band itself for a root band, null outside any band.
    GridTableBand *getTopLevelBand(const GridColumnBase *column) const;
    /// Puts a new band into the tree next to the band with the index: a new level below it (its child bands move
    /// under the new band) or a new level above it. Other positions do nothing.
    void createBandRow(GridTableBand *band, int bandIndex, ColumnMovePosition position);
    /// Opens a new line in the column's band: the columns on that line and below move one line down, and the
    /// column, ungrouped, takes the line. A column outside any band is left alone.
    void createColumnRow(int row, GridBandedTableColumn *column);
    int getColumnRowIndex(const GridColumn *column) const override;
    void setColumnRowIndex(GridBandedTableColumn *column, int row);

    GridColumn *createColumn(int modelColumn, const QString &caption) override;
    void initialize() override;
    void finalize() override;
    GridViewOptions *createOptions() override;
    GridViewPrimitiveBase *createLayout() override;

    int getColumnIndex(const GridColumnBase *column) const override;
    QFont getColumnFont(const GridColumnBase *column) override;
    QPen getColumnPen(const GridColumnBase *column) override;
    int getColumnHeight(const GridColumnBase *column) override;
    bool checkRemove(const GridColumnBase *column) const override;
    bool checkMove(const GridColumnBase *column) const override;
    bool checkHorSizing(const GridColumnBase *column) const override;
    virtual bool checkVerSizing(const GridColumnBase *column) const;
    bool isVerticalResizable(const GridColumnBase *column) const override;
    bool isHorizontalResizable(const GridColumnBase *column) const override;
    GridColumnBase *getPreviousResizeColumn(const GridColumnBase *column) const override;
    void setColumnVisible(GridColumnBase *column, bool visible) override;
    /// The pin of the column's top-level band; columns and bands pin with their whole tree.
    ItemPosition getColumnFixedPosition(const GridColumnBase *column) const override;
    void setColumnFixedPosition(GridColumnBase *column, ItemPosition position) override;
    bool hasVisibleParent(const GridColumnBase *column) const override;
    bool hasGroupingIndent(const GridColumnBase *column) const override;

    /// The bands go before the columns; "id" names the place of a band in the band list.
    bool saveLayoutToXML(QXmlStreamWriter *writer, Grid::SaveOptionFlags flags) override;
    /// Loading does not create bands: the application creates them before it loads a layout.
    bool loadLayoutFromXML(QXmlStreamReader *reader) override;
    bool saveTableColumnLayout(const GridColumn *column, QXmlStreamWriter *writer) override;
    bool loadTableColumnLayout(GridColumn *column, QXmlStreamReader *reader) override;

    /// Prints the corner buttons, then the bands and the lines of their columns, up to the first column that does
    /// not fit on the page; `column` receives the column where the next page starts.
    bool printHeader(QPainter &painter, int &length, int &column) override;
    /// Prints one band and what lies under it, from `start` when it is given; false at a page break, with `start`
    /// set to the column where the next page starts.
    bool printBandHeader(QPainter &painter, int &length, int pageLength, GridTableBand *band,
                         GridBandedTableColumn *&start);

private:
    bool printBottomBand(QPainter &painter, int &length, int pageLength, GridTableBand *band,
                         GridBandedTableColumn *&start);
    /// Prints a header primitive at its place on the page.
    void printAtPlace(QPainter &painter, GraphicPrimitive *primitive) const;

    QList<GridTableBand *> m_bands;
    /// While a header page prints: the header coordinates along the columns where the page starts and ends.
    int m_printStart = 0;
    int m_printEnd = 0;
};

} // namespace Korvan

/// The bands of a banded view, for the field chooser and the band drop-down.
class GridFieldChooserBandColumnProvider : public Korvan::GridFieldChooserProvider
{
public:
    explicit GridFieldChooserBandColumnProvider(Korvan::GridBandedTableView *view);

    QString title() const override;
    QString description() const override;
    QList<Korvan::GridColumnBase *> fields() const override;
    /// False for bands.
    virtual bool isHiddenColumnsEnabled() const;

private:
    Korvan::GridBandedTableView *m_bandedView;
};
