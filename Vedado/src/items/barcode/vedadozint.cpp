/*
 * Turns the barcode settings into a zint symbol and hands it to VedadoSymbolPainter for drawing.
 * Encoding is lazy: changed settings clear m_encoded, and width(), height() and render() call
 * encode() before they use the symbol. saveFile() builds a symbol of its own in the same place and
 * leaves it marked as not encoded, so the next drawing encodes afresh.
 */
#include "vedadozint.h"

#include "vedadosymbolpainter_p.h"

#include <QFile>
#include <QPainter>

#include <zint.h>

namespace {

constexpr int maxBorderWidth = 16;
constexpr int maxPrimaryLength = 99;
constexpr int maxiCodeRows = 33;
constexpr int messagePointSize = 14;

// The array's size is deduced, so longer text is cut to Size - 1 characters and the result is
// still terminated.
template <size_t Size>
void copyText(char (&target)[Size], const QByteArray &text)
{
    qstrncpy(target, text.constData(), Size);
}

// Drops the leading # of the colour's name, so #ff8000 becomes ff8000. Alpha is lost.
QByteArray hexDigits(const QColor &color)
{
    return color.name().right(6).toLatin1();
}

const unsigned char *bytesOf(const QByteArray &data)
{
    return reinterpret_cast<const unsigned char *>(data.constData());
}

} // namespace

void VedadoZint::SymbolDeleter::operator()(zint_symbol *symbol) const
{
    ZBarcode_Delete(symbol);
}

VedadoZint::VedadoZint() : m_inputMode(UNICODE_MODE | ESCAPE_MODE) {}

VedadoZint::~VedadoZint() = default;

void VedadoZint::setBorderWidth(int modules)
{
    change(m_borderWidth, modules >= 0 && modules <= maxBorderWidth ? modules : 0);
}

int VedadoZint::height()
{
    encode();
    // Encoding must come first, as it may alter the border type and width used here. Bind and Box
    // both add rows above and below: 50 rows with a border of 2 give 54.
    return int(m_symbol->height + (m_borderType == NoBorder ? 0 : borderExtent()));
}

int VedadoZint::width()
{
    encode();
    return int(m_symbol->width + (m_borderType == Box ? borderExtent() : 0));
}

double VedadoZint::borderExtent() const
{
    // Counts both sides: a width of 2 gives 4 modules, or about 42 for MaxiCode, whose unit is the
    // hexagon pitch.
    return 2 * m_borderWidth * (m_symbology == MaxiCode ? VedadoSymbolPainter::HexagonPitch : 1);
}

void VedadoZint::createSymbol()
{
    m_encoded = false;
    m_message.clear();
    m_symbol.reset(ZBarcode_Create());
    m_symbol->output_options = m_borderType;
    m_symbol->symbology = m_symbology;
    m_symbol->height = float(m_height);
    m_symbol->whitespace_width = m_whiteSpace;
    m_symbol->border_width = m_borderWidth;
    m_symbol->input_mode = m_inputMode;
    m_symbol->option_1 = m_securityLevel;
    m_symbol->option_2 = m_option2;
    // For PDF417 this option is the number of rows, which is left to zint.
    m_symbol->option_3 = m_symbology == Pdf417 ? 0 : m_option3;
    m_symbol->dot_size = m_dotSize;
    m_symbol->show_hrt = !m_hideText;
    copyText(m_symbol->primary, m_primaryMessage.left(maxPrimaryLength).toLatin1());
}

void VedadoZint::encode()
{
    if (m_encoded)
        return;
    createSymbol();
    const QByteArray data = m_text.toUtf8();
    m_result = ZBarcode_Encode(m_symbol.get(), bytesOf(data), data.size());
    m_message = QString::fromUtf8(m_symbol->errtxt);
    if (m_symbology == MaxiCode)
        m_symbol->height = maxiCodeRows;

    // The options are flags, so a combined value matches none of the three and leaves the stored
    // border type as it was.
    const int options = m_symbol->output_options;
    if (options == NoBorder || options == Bind || options == Box)
        m_borderType = BorderType(options);
    m_borderWidth = m_symbol->border_width;
    m_whiteSpace = m_symbol->whitespace_width;
    // Set after a failure too, so faulty input is not encoded again until a setting changes.
    m_encoded = true;
}

bool VedadoZint::module_set(int row, int column) const
{
    return m_symbol && VedadoSymbolPainter::isDark(*m_symbol, row, column);
}

void VedadoZint::render(QPainter &painter, const QRectF &rect, AspectRatioMode)
{
    encode();
    if (m_result >= ZINT_ERROR) {
        painter.setFont(QFont(QStringLiteral("Arial"), messagePointSize));
        painter.drawText(rect, Qt::AlignCenter | Qt::TextWordWrap, m_message);
        return;
    }

    // The painter is saved because paint() leaves it transformed and the clip is narrowed here.
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.setBackground(m_backColor);
    painter.fillRect(rect, m_backColor);
    VedadoSymbolPainter(painter, *m_symbol, *this).paint(rect);
    painter.restore();
}

bool VedadoZint::saveFile(const QString &fileName)
{
    createSymbol();
    m_symbol->scale = m_scale;
    copyText(m_symbol->outfile, QFile::encodeName(fileName));
    copyText(m_symbol->fgcolour, hexDigits(m_foreColor));
    copyText(m_symbol->bgcolour, hexDigits(m_backColor));

    const QByteArray data = m_text.toUtf8();
    m_result = ZBarcode_Encode_and_Print(m_symbol.get(), bytesOf(data), data.size(), 0);
    if (m_result < ZINT_ERROR)
        return true;
    m_message = QString::fromUtf8(m_symbol->errtxt);
    return false;
}
