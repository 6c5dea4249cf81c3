/*
 * Draws an encoded zint symbol with a QPainter, as hexagons, dots or bars, and puts the readable
 * text with it. paint() leads through a fixed order: it finds the first bar, measures the rows,
 * scales the painter so that one unit is one module, then draws border, symbol and text. Later
 * steps rely on members set by earlier ones, such as the height, the text line and the column of
 * the add-on, which paintBars() records for paintAddOnText(). The EAN and UPC methods place digits
 * and longer guard bars by module offsets from the first bar.
 */
#include "vedadosymbolpainter_p.h"

#include "vedadozint.h"

#include <QPainter>

#include <zint.h>

namespace {

constexpr int smallFont = 6;
constexpr int largeFont = 8;
constexpr int smallTextHeight = 7;
constexpr int textHeight = 9;
constexpr int digitWidth = 7;
constexpr int guardDescent = 5;
constexpr int addOnDrop = 8;

constexpr int ean13Digits = 13;
constexpr int ean8Digits = 8;
constexpr int upcADigits = 12;
constexpr int upcEDigits = 8;
// Where the digit right of the bars begins.
constexpr int upcARightDigit = 96;
constexpr int upcERightDigit = 51;

/// Whether a text holds that many digits, alone or followed by "+" and an add-on of two or five.
bool hasDigits(const QString &text, int digits)
{
    return text.size() == digits || text.size() == digits + 3 || text.size() == digits + 6;
}

} // namespace

VedadoSymbolPainter::VedadoSymbolPainter(QPainter &painter, const zint_symbol &symbol, const VedadoZint &settings)
    : m_painter(painter), m_symbol(symbol), m_settings(settings), m_color(settings.foreColor()),
      m_text(QString::fromUtf8(reinterpret_cast<const char *>(symbol.text)))
{}

// Modules are packed eight to a byte, lowest bit first: column 10 is bit 2 of byte 1. Positions
// outside the symbol count as light, so callers may ask beyond the edges.
bool VedadoSymbolPainter::isDark(const zint_symbol &symbol, int row, int column)
{
    if (row < 0 || row >= symbol.rows || column < 0 || column >= symbol.width)
        return false;
    return (symbol.encoded_data[row][column / 8] >> (column % 8)) & 1;
}

void VedadoSymbolPainter::paint(const QRectF &rect)
{
    const int lastRow = m_symbol.rows - 1;
    // The last row holds the linear bars, and in a composite symbol they may begin further right.
    // Seven light modules in front give an origin of 7.
    m_origin = isDark(m_symbol, lastRow, 0) ? 0 : runEnd(lastRow, 0);
    // fitInto() needs the origin and the height, so both come before it.
    measureRows();
    fitInto(rect);
    m_painter.setPen(m_color);
    // Set before paintBorder(), which moves the line down by the border's width.
    m_textLine = m_height;

    if (m_settings.symbol() == VedadoZint::MaxiCode) {
        paintHexagons();
    } else {
        paintBorder();
        if (isDotted())
            paintDots();
        else
            paintBars();
    }
    // After the bars, because the add-on's digits need the column that paintBars() finds.
    if (m_symbol.show_hrt && !m_text.isEmpty())
        paintText();
}

/// Rows without a height of their own share what the others leave.
void VedadoSymbolPainter::measureRows()
{
    double fixedHeight = 0;
    int sharingRows = 0;
    for (int row = 0; row < m_symbol.rows; ++row) {
        fixedHeight += m_symbol.row_height[row];
        sharingRows += m_symbol.row_height[row] == 0;
    }
    // Row heights of 0, 0 and 5 in a symbol 45 high leave 40 for two rows, 20 for each. Without
    // sharing rows the sum of the heights counts and not the symbol's own height.
    m_height = sharingRows > 0 ? m_symbol.height : fixedHeight;
    if (sharingRows > 0)
        m_sharedRowHeight = (m_height - fixedHeight) / sharingRows;
}

void VedadoSymbolPainter::fitInto(const QRectF &rect)
{
    QSizeF size(m_symbol.width, m_height);
    if (m_settings.symbol() == VedadoZint::MaxiCode)
        size = QSizeF(33, 32) * HexagonWidth;
    if (isDotted())
        size += QSizeF(2, 2);
    if (m_settings.borderType() != VedadoZint::NoBorder)
        size.rheight() += 2 * m_settings.borderWidth();
    if (m_settings.borderType() == VedadoZint::Box)
        size.rwidth() += 2 * m_settings.borderWidth();
    if (!m_text.isEmpty())
        size.rheight() += textHeight;
    size.rwidth() += 2 * m_settings.whiteSpace();
    const std::pair<int, int> digits = outerDigitRoom();
    size.rwidth() += digits.first + digits.second;

    // The size is now complete in modules. A symbol of 100 by 50 with text below and nothing
    // around it is 100 by 59; a rectangle of 300 by 118 then gives min(3, 2) = 2, and 50 units
    // stay free on either side.
    const double scale = std::min(rect.width() / size.width(), rect.height() / size.height());
    const QSizeF margin = (rect.size() - size * scale) / 2;
    m_painter.translate(rect.x() + margin.width(), rect.y() + margin.height());
    m_painter.scale(scale, scale);
    m_painter.translate(digits.first, 0);
}

/// The modules that the digits outside the bars of EAN-13, UPC-A and UPC-E need left and right of the symbol and
/// its whitespace. Without them a symbol that fills its rectangle would lose those digits.
std::pair<int, int> VedadoSymbolPainter::outerDigitRoom() const
{
    if (!m_symbol.show_hrt || m_text.isEmpty())
        return {0, 0};
    const int space = m_settings.whiteSpace();
    const auto room = [](int needed) { return std::max(0, needed); };
    switch (family()) {
    case Ean:
        // The digit takes 7 modules, less what whitespace and origin already give: with whitespace
        // 3 and origin 0 another 4 are needed, with whitespace 10 none. EAN-8 has no digits
        // outside.
        return {isEan13() ? room(digitWidth - space - m_origin) : 0, 0};
    case UpcA:
        // The right digit of UPC-A starts at offset 96, one module past the 95 of the bars: 96 + 7
        // - 95 leaves 8 to add when there is no whitespace.
        return {room(digitWidth - space - m_origin),
                room(m_origin + upcARightDigit + digitWidth - m_symbol.width - space)};
    case UpcE:
        return {room(digitWidth - space - m_origin),
                room(m_origin + upcERightDigit + digitWidth - m_symbol.width - space)};
    case Other:
        break;
    }
    return {0, 0};
}

/// Also moves the painter to the first module.
void VedadoSymbolPainter::paintBorder()
{
    const VedadoZint::BorderType type = m_settings.borderType();
    const int space = m_settings.whiteSpace();
    if (type != VedadoZint::Bind && type != VedadoZint::Box) {
        m_painter.translate(space, 0);
        return;
    }

    const int border = m_settings.borderWidth();
    const int side = type == VedadoZint::Box ? border : 0;
    const int fullWidth = m_symbol.width + 2 * (space + side);
    // The lines of a bound Codablock F cover the symbol but not its whitespace.
    const int inset = type == VedadoZint::Bind && m_settings.symbol() == VedadoZint::CodablockF ? space : 0;
    fill(inset, 0, fullWidth - 2 * inset, border);
    fill(inset, m_height + border, fullWidth - 2 * inset, border);
    fill(0, border, side, m_height);
    fill(fullWidth - side, border, side, m_height);
    m_painter.translate(side + space, border);
    // The translation has already skipped the top line, so only the bottom line is added to the
    // text's position.
    m_textLine += border;
}

void VedadoSymbolPainter::paintHexagons()
{
    constexpr double rowPitch = HexagonPitch * 0.868;
    constexpr double w = HexagonWidth;
    const QPolygonF hexagon({{w / 2, 0}, {w, 2.75}, {w, 8.25}, {w / 2, 11}, {0, 8.25}, {0, 2.75}});

    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(m_color);
    for (int row = 0; row < m_symbol.rows; ++row) {
        // Odd rows are shifted by half a pitch, so their hexagons fit between those of the row
        // above.
        const double shift = row % 2 ? HexagonPitch / 2 : 0;
        for (int column = 0; column < m_symbol.width; ++column) {
            if (isDark(m_symbol, row, column))
                m_painter.drawPolygon(hexagon.translated(column * HexagonPitch + shift, row * rowPitch));
        }
    }

    constexpr QPointF centre(14.5 * HexagonPitch, 16.5 * rowPitch);
    constexpr int ringWidth = 9;
    m_painter.setPen(QPen(m_color, ringWidth));
    m_painter.setBrush(Qt::NoBrush);
    for (const int diameter : {2, 5, 8})
        m_painter.drawEllipse(centre, diameter * HexagonPitch / 2, diameter * HexagonPitch / 2);
    m_painter.restore();
}

void VedadoSymbolPainter::paintDots()
{
    const double radius = m_symbol.dot_size / 2;
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.setPen(QPen(m_color, 0));
    m_painter.setBrush(m_color);
    for (int row = 0; row < m_symbol.rows; ++row) {
        for (int column = 0; column < m_symbol.width; ++column) {
            if (isDark(m_symbol, row, column))
                m_painter.drawEllipse(QPointF(column + 1, row + 1), radius, radius);
        }
    }
}

void VedadoSymbolPainter::paintBars()
{
    double y = 0;
    for (int row = 0; row < m_symbol.rows; ++row) {
        const double height = rowHeight(row);
        const int limit = row == m_symbol.rows - 1 ? addOnLimit() : m_symbol.width;
        // A run of dark modules is filled as one rectangle; module by module, scaling could leave
        // fine gaps between them.
        for (int column = 0, end = 0; column < m_symbol.width; column = end) {
            end = runEnd(row, column);
            if (!isDark(m_symbol, row, column))
                continue;
            if (column <= limit) {
                fill(column, y, end - column, height);
                continue;
            }
            // Add-on bars begin 8 modules lower, which leaves room for their digits, and end 5
            // below the others, level with the guards: in a row 50 high they run from 8 to 55.
            fill(column, y + addOnDrop, end - column, height - addOnDrop + guardDescent);
            if (m_addOnColumn < 0) {
                m_addOnColumn = column;
                m_addOnTextLine = y;
            }
        }
        // The line lies across the boundary to the row above, so the first row gets none, and y
        // must still be this row's top.
        if (row > 0)
            paintSeparator(y);
        y += height;
    }
}

void VedadoSymbolPainter::paintSeparator(double y)
{
    switch (m_settings.symbol()) {
    case VedadoZint::Code16K:
    case VedadoZint::Code49:
        fill(0, y - 1, m_symbol.width, 2);
        break;
    case VedadoZint::CodablockF:
        // Between the start and the stop character.
        fill(11, y - 1, m_symbol.width - 25, 2);
        break;
    }
}

void VedadoSymbolPainter::paintText()
{
    switch (family()) {
    case Ean:
        paintEanText();
        break;
    case UpcA:
        paintUpcAText();
        break;
    case UpcE:
        paintUpcEText();
        break;
    case Other:
        setPixelSize(smallFont);
        m_painter.drawText(QRectF(0, m_textLine, m_symbol.width, smallTextHeight), Qt::AlignCenter, m_text);
        break;
    }
}

void VedadoSymbolPainter::paintEanText()
{
    setPixelSize(largeFont);
    if (isEan13()) {
        // Start, middle and end guards. The halves between them are 43 modules wide, 3 to 46 and
        // 49 to 92, and hold six digits each; the first digit goes left of the bars.
        // "1234567890128" becomes "1", "234567" and "890128".
        paintGuards({0, 2, 46, 48, 92, 94});
        paintDigits(0, 1, -digitWidth, digitWidth);
        paintDigits(1, 6, 3, 43);
        paintDigits(7, 6, 49, 43);
        paintAddOnText(ean13Digits);
    } else if (hasDigits(m_text, ean8Digits)) {
        paintGuards({0, 2, 32, 34, 64, 66});
        paintDigits(0, 4, 3, 29);
        paintDigits(4, 4, 35, 29);
        paintAddOnText(ean8Digits);
    } else {
        m_painter.drawText(QRectF(0, m_textLine, m_symbol.width, textHeight), Qt::AlignCenter, m_text);
    }
}

void VedadoSymbolPainter::paintUpcAText()
{
    // UPC-A lengthens the bars of its first and last digit as well as the guards. Their pattern
    // depends on the digit, so the runs are read from the symbol and not placed by offset.
    paintLongRuns(m_origin, m_origin + 10);
    paintLongRuns(m_origin + 85, m_origin + 95);
    paintGuards({46, 48});
    paintOuterDigits(upcADigits - 1, upcARightDigit);
    // paintOuterDigits() leaves the small font set, and the digits and the add-on below need the
    // large one.
    setPixelSize(largeFont);
    paintDigits(1, 5, 11, 35);
    paintDigits(6, 5, 49, 35);
    paintAddOnText(upcADigits);
}

void VedadoSymbolPainter::paintUpcEText()
{
    paintGuards({0, 2, 46, 48, 50});
    paintOuterDigits(upcEDigits - 1, upcERightDigit);
    setPixelSize(largeFont);
    paintDigits(1, 6, 3, 43);
    paintAddOnText(upcEDigits);
}

/// Above the add-on's bars, wherever zint has put them.
void VedadoSymbolPainter::paintAddOnText(int mainLength)
{
    if (m_addOnColumn < 0 || !hasDigits(m_text, mainLength))
        return;
    // The one extra character skipped is the "+": "1234567890128+12" gives "12".
    const QString digits = m_text.mid(mainLength + 1);
    const int width = digits.size() == 2 ? 20 : 47;
    m_painter.drawText(QRectF(m_addOnColumn, m_addOnTextLine, width, textHeight), Qt::AlignCenter, digits);
}

void VedadoSymbolPainter::paintOuterDigits(int lastIndex, int lastOffset)
{
    setPixelSize(smallFont);
    // The smaller box is lowered by 9 - 7 = 2, so that it ends level with the large digits.
    const QRectF box(m_origin, m_textLine + textHeight - smallTextHeight, digitWidth, smallTextHeight);
    m_painter.drawText(box.translated(-digitWidth, 0), Qt::AlignCenter, m_text.left(1));
    m_painter.drawText(box.translated(lastOffset, 0), Qt::AlignCenter, m_text.mid(lastIndex, 1));
}

void VedadoSymbolPainter::paintDigits(int first, int count, int offset, int width)
{
    const QRectF box(m_origin + offset, m_textLine, width, textHeight);
    m_painter.drawText(box, Qt::AlignCenter, m_text.mid(first, count));
}

void VedadoSymbolPainter::paintGuards(std::initializer_list<int> offsets)
{
    for (const int offset : offsets)
        fill(m_origin + offset, m_height, 1, guardDescent);
}

/// Lengthens every other run of the last row, starting with the one at `from`.
void VedadoSymbolPainter::paintLongRuns(int from, int until)
{
    bool drawn = true;
    for (int column = from; column < std::min(until, m_symbol.width); drawn = !drawn) {
        const int end = runEnd(m_symbol.rows - 1, column);
        if (drawn)
            fill(column, m_height, end - column, guardDescent);
        column = end;
    }
}

void VedadoSymbolPainter::setPixelSize(int size)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(size);
    // Glyphs fitted to six pixels would keep their distortions when the painter enlarges them.
    font.setHintingPreference(QFont::PreferNoHinting);
    m_painter.setFont(font);
}

VedadoSymbolPainter::Family VedadoSymbolPainter::family() const
{
    switch (m_settings.symbol()) {
    case VedadoZint::Ean:
    case VedadoZint::Isbn:
    case VedadoZint::EanComposite:
        return Ean;
    case VedadoZint::UpcA:
    case VedadoZint::UpcAComposite:
        return UpcA;
    case VedadoZint::UpcE:
    case VedadoZint::UpcEComposite:
        return UpcE;
    default:
        return Other;
    }
}

bool VedadoSymbolPainter::isEan13() const
{
    // The symbology does not tell EAN-13 from EAN-8, so the text's length decides.
    return hasDigits(m_text, ean13Digits);
}

bool VedadoSymbolPainter::isDotted() const
{
    return m_symbol.output_options & BARCODE_DOTTY_MODE;
}

/// Bars that start beyond this column belong to an add-on.
int VedadoSymbolPainter::addOnLimit() const
{
    switch (family()) {
    case Ean:
        // EAN-13 has 95 modules and EAN-8 has 67, so a bar that starts after 96 or 68 can only be
        // the add-on's.
        return m_origin + (isEan13() ? 96 : 68);
    case UpcA:
        return m_origin + 96;
    case UpcE:
        return m_origin + 51;
    case Other:
        break;
    }
    return m_symbol.width;
}

double VedadoSymbolPainter::rowHeight(int row) const
{
    return m_symbol.row_height[row] == 0 ? m_sharedRowHeight : m_symbol.row_height[row];
}

int VedadoSymbolPainter::runEnd(int row, int column) const
{
    const bool dark = isDark(m_symbol, row, column);
    // Without the bound a light run at the edge would never end, since isDark() calls everything
    // beyond it light.
    while (column < m_symbol.width && isDark(m_symbol, row, column) == dark)
        ++column;
    return column;
}

void VedadoSymbolPainter::fill(double x, double y, double width, double height)
{
    // Callers may pass a size of zero, as paintBorder() does for the sides of a Bind border.
    if (width > 0 && height > 0)
        m_painter.fillRect(QRectF(x, y, width, height), m_color);
}
