/*
 * Converts between the report model's printing enumerations and Qt's by casting the number, which
 * works only while both sides number their entries alike. Only the printer mode is tested for its
 * range.
 */
#include "vedadoprinter.h"

// These two checks pin the page sizes at Custom, number 30, and at the last entry. A size inserted
// before either stops the build, but two swapped names would pass, so the order between them must
// be kept by hand.
static_assert(int(VedadoPrinter::Custom) == int(QPageSize::Custom));
static_assert(int(VedadoPrinter::LastPageSize) == int(QPageSize::LastPageSize));

QPrinter::PrinterMode VedadoPrinter::toQtPrinterMode(PrinterMode mode)
{
    const bool known = mode >= ScreenResolution && mode <= HighResolution;
    // A mode of 7, for example, becomes HighResolution instead of being cast.
    return known ? static_cast<QPrinter::PrinterMode>(mode) : QPrinter::HighResolution;
}

QPrinter::Orientation VedadoPrinter::toQtOrientation(Orientation orientation)
{
    return static_cast<QPrinter::Orientation>(orientation);
}

QPagedPaintDevice::PageSize VedadoPrinter::toQtPaperSize(PageSize size)
{
    return static_cast<QPagedPaintDevice::PageSize>(size);
}

QPrinter::OutputFormat VedadoPrinter::toQtOutputFormat(OutputFormat format)
{
    return static_cast<QPrinter::OutputFormat>(format);
}

QPrinter::ColorMode VedadoPrinter::toQtColorMode(ColorMode mode)
{
    return static_cast<QPrinter::ColorMode>(mode);
}

QPrinter::PrintRange VedadoPrinter::toQtPrintRange(PrintRange range)
{
    return static_cast<QPrinter::PrintRange>(range);
}

QPrinter::Unit VedadoPrinter::toQtUnit(Unit unit)
{
    return static_cast<QPrinter::Unit>(unit);
}

QPrinter::DuplexMode VedadoPrinter::toQtDuplexMode(DuplexMode mode)
{
    return static_cast<QPrinter::DuplexMode>(mode);
}

VedadoPrinter::Orientation VedadoPrinter::toRdxOrientation(QPrinter::Orientation orientation)
{
    return static_cast<Orientation>(orientation);
}

VedadoPrinter::PageSize VedadoPrinter::toRdxPaperSize(QPagedPaintDevice::PageSize size)
{
    return static_cast<PageSize>(size);
}

QPageSize VedadoPrinter::pageSize(PageSize size)
{
    // Custom carries no dimensions, so Qt gives an invalid QPageSize for it.
    return QPageSize(static_cast<QPageSize::PageSizeId>(size));
}
