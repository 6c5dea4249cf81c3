#pragma once

#include "vedadocrosstabitemcell.h"

#include <QAbstractItemModel>

#include <array>

/// The model behind the cross-tab dialog's cell widgets: copies of the nine region cells of a cross table, one row
/// to a cell, one column to each edited property, with the values that the widgets show (combo indexes, colour
/// names, one-character texts). It emits no dataChanged, for the mapper that writes into it is its only reader.
class DIZCrossTabCellModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    /// The columns; the four borders repeat the block of BorderTopStyle in the order top, right, bottom, left.
    enum Column : int {
        CellName = 0,
        AlignH = 1,
        AlignV = 2,
        FontFamily = 3,
        FontSize = 4,
        FontBold = 5,
        FontItalic = 6,
        FontUnderline = 7,
        ForeColor = 8,
        FillColor = 9,
        FillStyle = 10,
        BackgroundMode = 11,
        FormatString = 12,
        Unused = 13,
        FieldWidth = 14,
        Format = 15,
        Precision = 16,
        BlankIfZero = 17,
        Localized = 18,
        Formatting = 19,
        FillChar = 20,
        DataType = 21,
        Text = 22,
        BorderTopStyle = 23,
        BorderTopWidth = 24,
        BorderTopColor = 25,
        BorderTopEnabled = 26,
        BorderColumns = 4,
        Rotation = 39,
        ColumnCount = 40
    };

    explicit DIZCrossTabCellModel(QObject *parent = nullptr);

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    /// The same value for the display and the edit role.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    /// False only for a role other than display or edit. An empty format or fill character stores 'f' or a space.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    QString cellName(int row) const;
    /// Indexes 0 to 8.
    void setCell(const VedadoCrossTabItemCell &cell, int index);
    const VedadoCrossTabItemCell &cell(int index) const;

private:
    std::array<VedadoCrossTabItemCell, VedadoCrossTabItemCell::CellTypeCount> m_cells;
};
