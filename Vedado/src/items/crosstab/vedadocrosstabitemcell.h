#pragma once

#include "vedadodata.h"

#include <QBrush>
#include <QFont>
#include <QPen>

#include <array>

class QPaintDevice;
class QPainter;
class VedadoOutput;
class VedadoXMLReader;
class VedadoXMLWriter;

/// The style and the format of one of a cross-tab's nine regions.
class VedadoCrossTabItemCell
{
public:
    /// Row by row: the header row, the data rows and the bottom summary row.
    enum CellType : int {
        CornerHeader = 0,
        ColumnHeader = 1,
        SideSummaryHeader = 2,
        RowHeader = 3,
        Data = 4,
        SideSummaryData = 5,
        BottomSummaryHeader = 6,
        BottomSummaryData = 7,
        CrossSummaryData = 8
    };
    static constexpr int CellTypeCount = 9;

    enum BorderPos : int { Top = 0, Right = 1, Bottom = 2, Left = 3 };

    struct Border
    {
        QPen pen{Qt::black};
        bool enabled = false;
        double width = 0.1; ///< In millimetres.
    };

    /// The rectangle and the padding are in the output's pixels.
    void paint(VedadoOutput *output, const QRectF &rect, double padding) const;
    void paintBorder(BorderPos position, VedadoOutput *output, const QRectF &rect) const;
    void rotateText(QPainter *painter, const QRectF &rect) const;
    QSizeF sizeHint(const QRectF &rect, QPaintDevice *device) const;

    Border &border(BorderPos position) { return borders[position]; }
    const Border &border(BorderPos position) const { return borders[position]; }

    /// Reads all of the "cell" element but its "ct", by which the item has chosen the cell.
    bool read(VedadoXMLReader *reader);
    bool write(VedadoXMLWriter *writer) const;
    bool readBorder(VedadoXMLReader *reader);
    bool writeBorder(BorderPos position, VedadoXMLWriter *writer) const;

    CellType cellType = Data;
    QVariant value = 0; ///< What the next paint() shows.
    /// What the corner and the summary headers show. Elsewhere "NB" has negative numbers shown as "N.B.", and "." has
    /// true shown as a dot.
    QString text;

    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QFont font;
    QColor textColor = Qt::black;
    bool wordbreak = false;
    double rotation = 0; ///< In degrees.
    int bgMode = Qt::TransparentMode;
    QBrush brush; ///< Fills the cell in Qt::OpaqueMode.
    std::array<Border, 4> borders;

    VedadoData::DataType dataType = VedadoData::Text;
    QString formatString; ///< A date's format, or a template with "%1".
    bool blankIfZero = false;
    /// Whether the next five apply to numbers.
    bool formatting = false;
    bool localized = false;
    int fieldWidth = 0;
    char format = 'f';
    int precision = -1;
    QChar fillChar = QLatin1Char(' ');

private:
    QString shownText() const;
    int textFlags() const;
    void paintText(VedadoOutput *output, const QRectF &rect, double padding) const;
    void paintDot(VedadoOutput *output, const QRectF &rect) const;
    void writeNumberFormat(VedadoXMLWriter *writer) const;
};
