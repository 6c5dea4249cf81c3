/*
 * Declares printing enumerations that mirror Qt's number for number, with static functions that
 * translate between the two sets. The class has no state, and a conversion is a plain cast except
 * for the printer mode. The order of the entries is therefore part of the contract: reordering
 * them changes what reaches Qt.
 */
#pragma once

#include <QPageSize>
#include <QPrinter>

/// The printing enumerations of the report model and its outputs. They are numbered as Qt's.
class VedadoPrinter
{
public:
    // The fixed int base lets this type hold any int, so toQtPrinterMode() can test a number
    // outside the range.
    enum PrinterMode : int { ScreenResolution, PrinterResolution, HighResolution };
    enum Orientation : int { Portrait, Landscape };
    enum OutputFormat : int { NativeFormat, PdfFormat };
    enum ColorMode : int { GrayScale, Color };
    enum PrintRange : int { AllPages, Selection, PageRange, CurrentPage };
    // Numbered from Millimeter as 0 to DevicePixel as 6, as in QPrinter::Unit.
    enum Unit : int { Millimeter, Point, Inch, Pica, Didot, Cicero, DevicePixel };
    enum DuplexMode : int { DuplexNone, DuplexAuto, DuplexLongSide, DuplexShortSide };

    // clang-format off
    enum PageSize : int {
        // The order is Qt's, not alphabetical or by size: A4 is 0, B5 is 1 and A0 is 5. Sorting
        // the list would select other papers.
        A4, B5, Letter, Legal, Executive, A0, A1, A2, A3, A5, A6, A7, A8, A9, B0, B1, B10, B2, B3, B4, B6, B7, B8, B9,
        C5E, Comm10E, DLE, Folio, Ledger, Tabloid, Custom, A10, A3Extra, A4Extra, A4Plus, A4Small, A5Extra, B5Extra,
        JisB0, JisB1, JisB2, JisB3, JisB4, JisB5, JisB6, JisB7, JisB8, JisB9, JisB10, AnsiC, AnsiD, AnsiE, LegalExtra,
        LetterExtra, LetterPlus, LetterSmall, TabloidExtra, ArchA, ArchB, ArchC, ArchD, ArchE, Imperial7x9,
        Imperial8x10, Imperial9x11, Imperial9x12, Imperial10x11, Imperial10x13, Imperial10x14, Imperial12x11,
        Imperial15x11, ExecutiveStandard, Note, Quarto, Statement, SuperA, SuperB, Postcard, DoublePostcard, Prc16K,
        Prc32K, Prc32KBig, FanFoldUS, FanFoldGerman, FanFoldGermanLegal, EnvelopeB4, EnvelopeB5, EnvelopeB6,
        EnvelopeC0, EnvelopeC1, EnvelopeC2, EnvelopeC3, EnvelopeC4, EnvelopeC6, EnvelopeC65, EnvelopeC7, Envelope9,
        Envelope11, Envelope12, Envelope14, EnvelopeMonarch, EnvelopePersonal, EnvelopeChou3, EnvelopeChou4,
        EnvelopeInvite, EnvelopeItalian, EnvelopeKaku2, EnvelopeKaku3, EnvelopePrc1, EnvelopePrc2, EnvelopePrc3,
        EnvelopePrc4, EnvelopePrc5, EnvelopePrc6, EnvelopePrc7, EnvelopePrc8, EnvelopePrc9, EnvelopePrc10,
        EnvelopeYou4,
        // An alias, not a further size. It has to name the last entry, since the build compares it
        // with Qt's own last page size.
        LastPageSize = EnvelopeYou4
    };
    // clang-format on

    /// A value outside the enumeration means high resolution.
    static QPrinter::PrinterMode toQtPrinterMode(PrinterMode mode);
    // Unlike toQtPrinterMode(), the conversions from here to toQtDuplexMode() have no fallback, so
    // the caller must pass a declared value.
    static QPrinter::Orientation toQtOrientation(Orientation orientation);
    static QPagedPaintDevice::PageSize toQtPaperSize(PageSize size);
    static QPrinter::OutputFormat toQtOutputFormat(OutputFormat format);
    static QPrinter::ColorMode toQtColorMode(ColorMode mode);
    static QPrinter::PrintRange toQtPrintRange(PrintRange range);
    static QPrinter::Unit toQtUnit(Unit unit);
    static QPrinter::DuplexMode toQtDuplexMode(DuplexMode mode);

    // The way back from Qt is the same cast, so Landscape, 1 on both sides, survives a round trip.
    static Orientation toRdxOrientation(QPrinter::Orientation orientation);
    static PageSize toRdxPaperSize(QPagedPaintDevice::PageSize size);

    static QPageSize pageSize(PageSize size);
};
