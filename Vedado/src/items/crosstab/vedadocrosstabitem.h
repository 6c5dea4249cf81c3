#pragma once

#include "vedadocrosstabitemcell.h"
#include "vedadoitem.h"
#include "vedadoitemmodeldatasource.h"
#include "vedadopivottablemodel.h"

#include <QStringList>

#include <optional>

/// A cross-tab's settings. Lengths are millimetres.
class VedadoCrossTabItemData : public VedadoItemData
{
public:
    static constexpr double DefaultColumnWidth = 24;
    static constexpr double DefaultRowHeight = 7;

    using VedadoItemData::VedadoItemData;

    QPointer<VedadoDataSource> datasource;
    double tableSpacing = 0; ///< Between two bands.
    double cellPadding = 0;  ///< Left and right of a cell's text.
    double cellSpacing = 0;  ///< Between two cells.
    double leftMargin = 0;   ///< The four margins are only stored.
    double rightMargin = 0;
    double topMargin = 0;
    double bottomMargin = 0;
    double colWidth = DefaultColumnWidth; ///< For regions without a size of their own.
    double rowHeight = DefaultRowHeight;
    bool showColHeader = true;
    bool showRowHeader = true;
    bool showBottomSummary = true;
    bool showSideSummary = true;
    /// When off a band moves to the next page as a whole, and rows that fit on no page are dropped.
    bool breakTable = true;
    QString columnTitleSource; ///< The source column whose values head the table's columns.

    bool isPivot = false;
    bool ptSort = false; ///< Orders the keys as texts instead of by their first appearance.
    short ptAgg = VedadoPivotTableModel::Summary;
    QString ptRow; ///< Its keys go across the top.
    QString ptColumn;
    QString ptValue;

    // These exist only while the item paints.
    std::unique_ptr<VedadoPivotTableModel> pivotModel;
    std::unique_ptr<VedadoItemModelDataSource> pivotDataSource;
};

/// A cell's place in the table: -1 in the headers, and the number of rows or columns in the summaries.
struct VedadoCrossTabIndex
{
    int row = -1;    ///< The source's column.
    int column = -1; ///< The source's record.
};

/// Shows a whole data source, or a pivot of it, transposed: each record is a column of the table.
/// What is too wide for the page continues in a band below, and what is too tall on the next page.
class VedadoCrossTabItem : public VedadoItem
{
public:
    enum TableRegion { HeaderColumn = 0, DataColumn = 1, TotalColumn = 2, HeaderRow = 3, DataRow = 4, TotalRow = 5 };
    static constexpr int RegionCount = 6;

    enum CellChangeDirection { MoveDown = 1, MoveRight = 2, MoveRightToTop = 3, NextLine = 4 };

    explicit VedadoCrossTabItem(VedadoDef *def, QGraphicsItem *parent = nullptr);

    VedadoCrossTabItemData *crossTabData() { return static_cast<VedadoCrossTabItemData *>(itemData()); }
    const VedadoCrossTabItemData *crossTabData() const
    {
        return static_cast<const VedadoCrossTabItemData *>(itemData());
    }

    bool read(VedadoXMLReader *reader) override;
    bool write(VedadoXMLWriter *writer) override;
    void setDefaultForEditor() override;
    using VedadoItem::adjustSize;
    void adjustSize(VedadoOutput *output) override;
    void paint(VedadoOutput *output, const QPointF &origin) override;
    void dummyPaint(VedadoOutput *output, const QPointF &origin) override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    VedadoDataSource *dataSource() const { return crossTabData()->datasource; }
    void setDataSource(VedadoDataSource *source) { crossTabData()->datasource = source; }
    void setDataSourceByID(const QString &id);
    /// -1 without an open source.
    int dataSourceRowCount() const;
    int dataSourceColumnCount() const;

    /// The index is a VedadoCrossTabItemCell::CellType.
    VedadoCrossTabItemCell &cell(int index) { return m_cells[size_t(index)]; }
    void setCell(const VedadoCrossTabItemCell &cell, int index) { m_cells[size_t(index)] = cell; }
    /// The width or height of a TableRegion in millimetres. It counts only when it is above 0.
    double regionSize(int region) const { return m_regionSizes[size_t(region)]; }
    void setRegionSize(double mm, int region) { m_regionSizes[size_t(region)] = mm; }

    /// Column names, separated by commas.
    QString hiddenDataSourceColumns() const;
    void setHiddenDataSourceColumns(const QString &names);
    /// The column that gives the titles is hidden too.
    bool isHiddenDataColumn(int column) const;

    /// False when the item is not set to pivot, or one of the three columns is not named.
    bool createPivotTable(VedadoDataSource *source);
    bool deletePivotTable();

    // For subclasses that measure, sketch or store more. The item itself has no use for them.
    QRectF outputRect(VedadoOutput *) const { return {}; }
    void adjustHeight(VedadoOutput *) {}
    void paintScheme(QPainter *) {}
    bool writeCell(VedadoXMLWriter *) { return true; }

protected:
    // Rectangles are in the output's pixels. `cellRect` moves on from cell to cell, every row starts at the left edge
    // of `origin`, and a band starts with the record after that of `start`.
    void paintTableHeaderRow(VedadoOutput *output, QRectF &cellRect, const QRectF &origin,
                             const VedadoCrossTabIndex &start);
    void paintTableDataRow(VedadoOutput *output, QRectF &cellRect, const QRectF &origin,
                           const VedadoCrossTabIndex &start);
    void paintTableFooterRow(VedadoOutput *output, QRectF &cellRect, const QRectF &origin,
                             const VedadoCrossTabIndex &start);
    /// False when the cell has no room.
    bool paintCell(VedadoOutput *output, VedadoCrossTabItemCell::CellType type, const QVariant &value, QRectF &cellRect,
                   const QRectF &origin, const VedadoCrossTabIndex &index);
    void setCellSize(VedadoOutput *output, TableRegion rowRegion, TableRegion columnRegion, QRectF &rect) const;
    void nextCell(VedadoOutput *output, QRectF &rect, const QRectF &origin, CellChangeDirection direction) const;
    void prepareDataSource(int &sourceRow, const VedadoCrossTabIndex &start);
    double spaceToBottom(VedadoOutput *output, const QRectF &rect) const;
    double spaceToRight(VedadoOutput *output, const QRectF &rect) const;

    void readCell(VedadoXMLReader *reader);
    void readRegionSizes(VedadoXMLReader *reader);
    void writeRegionSizes(VedadoXMLWriter *writer) const;

private:
    /// The state of one paint().
    struct Pass
    {
        QVector<double> columnTotals; ///< For each record.
        QVector<double> rowTotals;    ///< For each source column.
        QVector<int> shownColumns;
        VedadoCrossTabIndex lastIndex;
        double cellSpacingPx = 0;
        std::optional<double> bottom; ///< Of the last painted row.
        bool sourceEnd = false;
        bool finished = false;
    };

    bool beginPass(VedadoOutput *output);
    void paintBands(VedadoOutput *output, const QRectF &origin);
    double regionPixels(VedadoOutput *output, TableRegion region) const;
    double bandHeight(VedadoOutput *output) const;
    template <typename ValueOf>
    bool paintGridRow(VedadoOutput *output, QRectF &cellRect, const QRectF &origin, const VedadoCrossTabIndex &start,
                      TableRegion region, int row, ValueOf valueOf);

    std::array<VedadoCrossTabItemCell, VedadoCrossTabItemCell::CellTypeCount> m_cells;
    std::array<double, RegionCount> m_regionSizes;
    QStringList m_hiddenColumns;
    Pass m_pass;
};
