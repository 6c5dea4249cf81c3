#pragma once

#include <QColor>
#include <QString>

#include <initializer_list>
#include <utility>

class QPainter;
class QRectF;
class VedadoZint;
struct zint_symbol;

/// Draws an encoded symbol: its border, modules and text. Once the symbol is fitted all lengths are modules.
class VedadoSymbolPainter
{
public:
    static constexpr double HexagonWidth = 9.526319416288235;
    static constexpr double HexagonPitch = HexagonWidth + 1;

    VedadoSymbolPainter(QPainter &painter, const zint_symbol &symbol, const VedadoZint &settings);

    /// Leaves the painter transformed.
    void paint(const QRectF &rect);

    static bool isDark(const zint_symbol &symbol, int row, int column);

private:
    enum Family { Other, Ean, UpcA, UpcE };

    void measureRows();
    void fitInto(const QRectF &rect);
    std::pair<int, int> outerDigitRoom() const;
    void paintBorder();
    void paintHexagons();
    void paintDots();
    void paintBars();
    void paintSeparator(double y);

    void paintText();
    void paintEanText();
    void paintUpcAText();
    void paintUpcEText();
    void paintAddOnText(int mainLength);
    void paintOuterDigits(int lastIndex, int lastOffset);
    void paintDigits(int first, int count, int offset, int width);
    void paintGuards(std::initializer_list<int> offsets);
    void paintLongRuns(int from, int until);
    void setPixelSize(int size);

    Family family() const;
    bool isEan13() const;
    bool isDotted() const;
    int addOnLimit() const;
    double rowHeight(int row) const;
    /// The column after the run of equal modules that starts at `column`.
    int runEnd(int row, int column) const;
    void fill(double x, double y, double width, double height);

    QPainter &m_painter;
    const zint_symbol &m_symbol;
    const VedadoZint &m_settings;
    const QColor m_color;
    const QString m_text;
    double m_height = 0;
    double m_sharedRowHeight = 0;
    double m_textLine = 0;
    /// The first dark module of the last row, from which the digits are placed.
    int m_origin = 0;
    int m_addOnColumn = -1;
    double m_addOnTextLine = 0;
};
