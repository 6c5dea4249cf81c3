#pragma once

#include "vedadoitem.h"

#include <QModelIndex>

class QAbstractItemModel;
class QAbstractItemView;
class QFontMetricsF;
class QHeaderView;
class VedadoDataSource;

/// A table's settings. The accessors of VedadoTableItem describe them.
class VedadoTableItemData : public VedadoItemData
{
public:
    static constexpr int DefaultRowHeight = 25;

    using VedadoItemData::VedadoItemData;

    QPointer<VedadoDataSource> dataSource;
    QString modelID;
    QString tableViewID;
    QPointer<QAbstractItemModel> model;
    QPointer<QAbstractItemView> view;

    double tableSpacing = 0;
    double cellPadding = 0;
    double cellSpacing = 0;
    double leftMargin = 0;
    double rightMargin = 0;
    double topMargin = 0;
    double bottomMargin = 0;
    int defaultPixelRowHeight = DefaultRowHeight; ///< The height of a tree's rows, in the view's pixels.

    bool showHeaderH = true;
    bool showHeaderV = true;
    bool elidedMode = false;
    bool showBorder = true;
    bool forcedAspectRatio = false;
    short precision = -1;
    QList<int> hiddenRows;
    QList<int> hiddenColumns;
};

/// Prints a whole item model as a grid with the geometry of a QTableView or QTreeView that shows it.
/// It breaks its own pages, and repeats the column header on each.
///
/// The host registers the model and the view with the definition before that is read.
class VedadoTableItem : public VedadoItem
{
public:
    enum RowType { HeaderRow = 0, DataRow = 1 };
    enum CellType { CornerCell = 0, ColumnHeaderCell = 1, RowHeaderCell = 2, DataCell = 3 };
    /// What paintCellImage() has drawn.
    enum CellImage { NoImage = 0, PixmapImage = 1, IconImage = 2 };

    explicit VedadoTableItem(VedadoDef *def, QGraphicsItem *parent = nullptr);

    VedadoTableItemData *tableData() { return static_cast<VedadoTableItemData *>(itemData()); }
    const VedadoTableItemData *tableData() const { return static_cast<const VedadoTableItemData *>(itemData()); }

    bool read(VedadoXMLReader *reader) override;
    bool write(VedadoXMLWriter *writer) override;
    void setDefaultForEditor() override;
    using VedadoItem::adjustSize;
    void adjustSize(VedadoOutput *output) override;
    void paint(VedadoOutput *output, const QPointF &origin) override;
    void dummyPaint(VedadoOutput *output, const QPointF &origin) override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    /// The ids are looked up by read() alone.
    QString modelID() const { return tableData()->modelID; }
    void setModelID(const QString &id) { tableData()->modelID = id; }
    QString tableViewID() const { return tableData()->tableViewID; }
    void setTableViewID(const QString &id) { tableData()->tableViewID = id; }
    QAbstractItemModel *model() const;
    QAbstractItemView *view() const;

    /// The distance between a cell's border and its content, in the view's pixels.
    double cellSpacing() const { return tableData()->cellSpacing; }
    void setCellSpacing(double pixels) { tableData()->cellSpacing = pixels; }
    bool isHorizontalHeaderVisible() const { return tableData()->showHeaderH; }
    void setHorizontalHeaderVisible(bool visible) { tableData()->showHeaderH = visible; }
    bool isVerticalHeaderVisible() const { return tableData()->showHeaderV; }
    void setVerticalHeaderVisible(bool visible) { tableData()->showHeaderV = visible; }
    bool isElidedMode() const { return tableData()->elidedMode; }
    void setElidedMode(bool on) { tableData()->elidedMode = on; }
    bool showBorderAndBG() const { return tableData()->showBorder; }
    void setshowBorderAndBG(bool on) { tableData()->showBorder = on; }
    /// Whether a narrow table is stretched to the item's width. A wide one always shrinks to it.
    bool isForcedAspectRatio() const { return tableData()->forcedAspectRatio; }
    void setForcedAspectRatio(bool on) { tableData()->forcedAspectRatio = on; }
    /// The decimals of floating-point cells; when negative they keep their own text.
    short precision() const { return tableData()->precision; }
    void setPrecision(short decimals) { tableData()->precision = decimals; }

    /// As text the numbers are separated by commas. In a tree a row number counts under every parent.
    QString hiddenRowsList() const;
    void setHiddenRows(const QList<int> &rows) { tableData()->hiddenRows = rows; }
    void setHiddenRows(const QString &rows);
    QString hiddenColumnsList() const;
    void setHiddenColumns(const QList<int> &columns) { tableData()->hiddenColumns = columns; }
    void setHiddenColumns(const QString &columns);

    // These are only stored.
    VedadoDataSource *dataSource() const;
    void setDataSource(VedadoDataSource *source);
    void setDataSourceByID(const QString &id);
    double tableSpacingMM() const { return tableData()->tableSpacing; }
    void setTableSpacingMM(double mm) { tableData()->tableSpacing = mm; }
    double cellPaddingMM() const { return tableData()->cellPadding; }
    void setCellPaddingMM(double mm) { tableData()->cellPadding = mm; }
    double leftMarginMM() const { return tableData()->leftMargin; }
    void setLeftMarginMM(double mm) { tableData()->leftMargin = mm; }
    double rightMarginMM() const { return tableData()->rightMargin; }
    void setRightMarginMM(double mm) { tableData()->rightMargin = mm; }
    double topMarginMM() const { return tableData()->topMargin; }
    void setTopMarginMM(double mm) { tableData()->topMargin = mm; }
    double bottomMarginMM() const { return tableData()->bottomMargin; }
    void setBottomMarginMM(double mm) { tableData()->bottomMargin = mm; }

    // The view's geometry, in its own pixels

    bool isTableView() const;
    bool isTreeView() const;
    int viewColumnWidth(int column) const;
    bool viewIsColumnHidden(int column) const;
    bool viewIsRowHidden(int row, const QModelIndex &parent) const;
    int viewRowHeight(const QModelIndex &index) const;
    int viewHorizontalHeaderHeight() const;
    int viewVerticalHeaderWidth() const;
    bool viewVerticalHeaderIsVisible() const;
    int logicalColumnIndex(int visualIndex) const;
    int rowCount() const;
    int columnCount() const;
    /// At least 1. Columns that only the item hides still count.
    int calculateSourceTableWidth() const;

    // The page's geometry, in the pixels of the output last painted on

    double rowHeightPixel(RowType type, const QModelIndex &index) const;
    /// A negative column is the row header.
    double columnWidthPixel(int column) const;
    double spaceToBottom(VedadoOutput *output, const QRectF &rect) const;

protected:
    /// These move `pos` down by what they paint.
    void paintTableRows(VedadoOutput *output, QPointF &pos);
    void paintTreeRows(VedadoOutput *output, QPointF &pos, const QModelIndex &parent, int level);
    void paintRow(VedadoOutput *output, QPointF &pos, RowType type, const QModelIndexList &indexes, int level);

    /// `section` is the row of a row header cell.
    void paintCell(VedadoOutput *output, const QRectF &rect, CellType type, const QModelIndex &index, int section,
                   int column, int level);
    CellImage paintCellImage(VedadoOutput *output, const QRectF &rect, const QVariant &decoration);
    void paintHtmlLinkText(QPainter *painter, const QString &text, const QRectF &rect, int alignment,
                           const QString &link, const QFont &font);
    void paintElitedText(QPainter *painter, const QString &text, const QRectF &rect, int alignment);
    void paintSimpleText(QPainter *painter, const QString &text, const QRectF &rect, int alignment,
                         QFontMetricsF *metrics);

    /// Splits a model's packed indentation: the lowest eight bits are the level, and the flag tells of any above them.
    static void indentation(int value, int &level, bool &flag);
    /// Row headers are not indented, so there is no mark to draw.
    void paintIndentationImage(VedadoOutput *, const QRectF &, int) {}

private:
    QHeaderView *columnHeader() const;
    QModelIndexList rowIndexes(int row, const QModelIndex &parent) const;
    void chooseScale(const VedadoOutput *output);
    void paintRowCells(VedadoOutput *output, QPointF &pos, RowType type, const QModelIndexList &indexes, int level);
    QVariant cellValue(CellType type, const QModelIndex &index, int section, int role) const;
    QString cellText(CellType type, const QVariant &value) const;
    QFont cellFont(const QVariant &value, double availableHeight) const;

    QRectF m_tableRect;
    double m_scale = 1; ///< Output pixels for each of the view's.
    int m_treeIndentation = 0;
    bool m_hasPaintedRow = false; ///< In the current paint.
};
