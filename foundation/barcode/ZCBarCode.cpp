/*
 * Picks the encoder for a symbology and turns patterns into bars on a QPainter. A subclass such as
 * ZCBarCode11 opens its Draw() with a Drawing object, which converts the module width to pixels,
 * sets the pen and restores the painter at the end. The bar and space helpers then move one shared
 * cursor, m_x, to the right, and DrawBar() paints nothing once the next bar would cross the right
 * edge. One table, indexed by kind, serves both Crear() and GetDescripcionTipo().
 */
#include "ZCBarCode.h"

#include "ZCBarCode11.h"
#include "ZCBarCode128.h"
#include "ZCBarCode39.h"
#include "ZCBarCodeCodabar.h"
#include "ZCBarCodeEanUpc.h"
#include "ZCBarCodeInterleaved25.h"

#include <QObject>
#include <QPainter>

#include <algorithm>
#include <iterator>

namespace {

// Gives the creation of each encoder one signature, so that the table can hold function pointers.
template <typename Encoder>
std::unique_ptr<ZCBarCode> make()
{
    return std::make_unique<Encoder>();
}

struct Symbology
{
    const char *name;
    std::unique_ptr<ZCBarCode> (*create)();
};

// In the order of EMITipoBarCode.
constexpr Symbology symbologies[] = {
    {QT_TRANSLATE_NOOP("QObject", "Ean13"), make<ZCBarCodeEan13>},
    {QT_TRANSLATE_NOOP("QObject", "Ean8"), make<ZCBarCodeEan8>},
    {QT_TRANSLATE_NOOP("QObject", "UPC"), make<ZCBarCodeUPC>},
    {QT_TRANSLATE_NOOP("QObject", "Code39"), make<ZCBarCode39>},
    {QT_TRANSLATE_NOOP("QObject", "Code39ext"), make<ZCBarCode39Ext>},
    {QT_TRANSLATE_NOOP("QObject", "Interleaved25"), make<ZCBarCodeInterleaved25>},
    {QT_TRANSLATE_NOOP("QObject", "Codabar"), make<ZCBarCodeCodabar>},
    {QT_TRANSLATE_NOOP("QObject", "Code128"), make<ZCBarCode128>},
    {QT_TRANSLATE_NOOP("QObject", "Code11"), make<ZCBarCode11>},
};

bool isKnown(int kind)
{
    return kind >= 0 && kind < int(std::size(symbologies));
}

constexpr int MilsPerInch = 1000;
constexpr int MaxZoom = 2133;       // the widest module that 8 bits hold
constexpr int ShortBarDivisor = 21; // a short bar lacks 1/21 inch, about 1.2 mm

} // namespace

ZCBarCode::ZCBarCode(int kind, quint8 digitCount) : m_kind(kind), m_digitCount(digitCount) {}

ZCBarCode::~ZCBarCode() = default;

std::unique_ptr<ZCBarCode> ZCBarCode::Crear(EMITipoBarCode kind)
{
    return isKnown(kind) ? symbologies[kind].create() : nullptr;
}

QString ZCBarCode::GetDescripcionTipo(int nTipo)
{
    // The names are marked for translation in the QObject context, so they must be looked up
    // there.
    return isKnown(nTipo) ? QObject::tr(symbologies[nTipo].name) : QString();
}

void ZCBarCode::Zoom(int nPercent)
{
    // 150 percent gives 150 * 12 / 100 = 18 mils; MaxZoom gives 255, the top of a quint8.
    m_moduleMils = quint8(qBound(0, nPercent, MaxZoom) * DefaultModuleMils / 100);
}

bool ZCBarCode::IsDatoOK()
{
    return m_digitCount == 0 || m_data.size() == m_digitCount;
}

void ZCBarCode::AjustaResolucion(QPainter *pPainter, const QRect &rect)
{
    const QPaintDevice *device = pPainter->device();
    // Rounded to the nearest pixel and at least 1: 12 mils at 300 dpi are (3600 + 500) / 1000 = 4
    // pixels.
    m_barWidth = qMax(1, (m_moduleMils * device->logicalDpiX() + MilsPerInch / 2) / MilsPerInch);
    m_fullHeight = rect.bottom() - rect.top();
    m_shortHeight = m_fullHeight - device->logicalDpiY() / ShortBarDivisor;
    m_x = rect.left();
    m_top = rect.top();
    m_rect = rect;
}

void ZCBarCode::SetLapiz(QPainter *pPainter)
{
    pPainter->setPen(QPen(m_color, m_barWidth));
}

void ZCBarCode::DrawBar(QPainter *pPainter, bool bFull)
{
    if (isPastRightEdge())
        return;
    pPainter->drawLine(m_x, m_top, m_x, m_top + (bFull ? m_fullHeight : m_shortHeight));
    m_x += m_barWidth;
}

bool ZCBarCode::hasOnlyDigits() const
{
    // Also true for empty data.
    return std::all_of(m_data.cbegin(), m_data.cend(), isDigit);
}

void ZCBarCode::drawBars(QPainter *painter, int modules, BarHeight height)
{
    for (int i = 0; i < modules; ++i)
        DrawBar(painter, height == Full);
}

void ZCBarCode::drawModules(QPainter *painter, int pattern, int count, BarHeight height)
{
    // With a count of 3, the pattern 0b101 draws bar, space, bar.
    for (int bit = count - 1; bit >= 0; --bit) {
        if (pattern >> bit & 1)
            drawBars(painter, 1, height);
        else
            skipModules();
    }
}

void ZCBarCode::drawElements(QPainter *painter, int pattern, int count, BarHeight height)
{
    // 0b00110 with a count of 5 gives narrow bar, narrow space, wide bar, wide space, narrow bar:
    // 1 + 1 + 3 + 3 + 1 = 9 modules.
    for (int element = 0; element < count; ++element) {
        const int modules = (pattern >> (count - 1 - element) & 1) ? WideModules : 1;
        if (element % 2 == 0)
            drawBars(painter, modules, height);
        else
            skipModules(modules);
    }
}

ZCBarCode::Drawing::Drawing(ZCBarCode *encoder, QPainter *painter, const QRect &rect) : m_painter(painter)
{
    // Comes before SetLapiz(), whose pen is as wide as the module computed here. save() must also
    // precede the pen, so that the destructor brings back the caller's.
    encoder->AjustaResolucion(painter, rect);
    painter->save();
    encoder->SetLapiz(painter);
}

ZCBarCode::Drawing::~Drawing()
{
    m_painter->restore();
}
