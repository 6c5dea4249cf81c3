/*
 * Holds the table of the barcode symbologies on offer and the static methods of VedadoBarcodeItem
 * that read it. getAllTypes() lists the numbers, and the two name methods look a number up through
 * nameOf(). The table is constant and the methods keep no state, so no item is needed to call
 * them.
 */
#include "vedadobarcodeitem.h"

namespace {

// The number is what VedadoBarcodeData::barcodeType holds and what write() stores in a report, so
// an entry must keep its number. The names are not stored by write().
struct Symbology
{
    unsigned int number;
    const char *shortName;
    const char *longName;
};

// Ascending order is a rule of this table: getAllTypes() hands out the entries as they stand and
// promises sorted numbers. A number may occur only once, since the lookup stops at the first
// match. Gaps are allowed, as between 4 and 6. A number without an entry can still be read from a
// report; it just has no name here.
constexpr Symbology symbologies[] = {
    {1, "CODE 11", "Code 11"},
    {2, "C25 MATRIX", "Standard Code 2 of 5"},
    {3, "C25 INTER", "Interleaved 2 of 5"},
    {4, "C25 IATA", "Code 2 of 5 IATA"},
    {6, "C25 LOGIC", "Code 2 of 5 Data Logic"},
    {7, "C25 IND", "Code 2 of 5 Industrial"},
    {8, "CODE 39", "Code 3 of 9 (Code 39)"},
    {9, "EXCODE 39", "Extended Code 3 of 9 (Code 39+)"},
    {13, "EAN 8,13,14,X", "EAN"},
    {16, "EAN 128", "GS1-128 (UCC.EAN-128)"},
    {18, "Codabar", "Codabar"},
    {20, "Code 128", "Code 128 (Auto Subset)"},
    {21, "DP Leit", "Deutshe Post Leitcode"},
    {22, "DP Ident", "Deutshe Post Identcode"},
    {23, "Code 16K", "Code 16K"},
    {24, "Code 49 ", "Code 49"},
    {25, "CODE 93", "Code 93"},
    {28, "FLAT", "Flattermarken"},
    {29, "RSS 14", "GS1 DataBar-14"},
    {30, "RSS LTD", "GS1 DataBar Limited"},
    {31, "RSS EXP", "GS1 DataBar Extended"},
    {32, "TELEPEN", "Telepen Alpha"},
    {34, "UPC A", "UPC A"},
    {37, "UPC E", "UPC E"},
    {40, "POSTNET", "PostNet"},
    {47, "MSI PLESSEY", "MSI Plessey"},
    {49, "FIM", "FIM"},
    {50, "LOGMARS", "LOGMARS"},
    {51, "PHARMA", "Pharmacode One-Track"},
    {52, "PZN", "PZN"},
    {53, "PHARMA TWO", "Pharmacode Two-Track"},
    {55, "PDF 417", "PDF417"},
    {56, "PDF 417 TRUNC", "PDF417 Truncated"},
    {57, "MAXICODE", "Maxicode"},
    {58, "QR CODE", "QR Code"},
    {60, "CODE 128B", "Code 128 (Subset B)"},
    {63, "AUS POST", "Australia Post Standard Customer"},
    {66, "AUS REPLY", "Australia Post Reply Paid"},
    {67, "AUS ROUTE", "Australia Post Routing"},
    {68, "AUS REDIRECT", "Australia Post Redirection"},
    {69, "ISBNX", "ISBN (EAN-13 + verification stage)"},
    {70, "RM4 SCC", "Royal Mail 4 State (RM4SCC)"},
    {71, "DATAMATRIX", "Data Matrix"},
    {72, "EAN 14", "EAN-14"},
    {74, "CODABLOCK F", "Codablock-F"},
    {75, "NVE 18", "NVE-18"},
    {76, "JAPAN POST", "Japanese Postal Code"},
    {77, "KOREA POST", "Korea Post"},
    {79, "RSS 14 STACK", "GS1 DataBar-14 Stacked"},
    {80, "RSS 14 STACK OMNI", "GS1 DataBar-14 Stacked Omnidirectional"},
    {81, "RSS EXPSTACK", "GS1 DataBar Expanded Stacked"},
    {82, "PLANET", "PLANET"},
    {84, "MICRO PDF 417", "MicroPDF417"},
    {85, "ONE CODE", "USPS OneCode"},
    {86, "PLESSEY", "Plessey Code"},
    {87, "TELEPEN NUM", "Telepen Numeric"},
    {89, "ITF 14", "ITF-14"},
    {90, "KIX", "Dutch Post KIX Code"},
    {92, "AZTEC", "Aztec Code"},
    {93, "DAFT", "DAFT Code"},
    {97, "MICRO QR", "Micro QR Code"},
    {98, "HIBC_128", "HIBC Code 128"},
    {99, "HIBC_39", "HIBC Code 39"},
    {102, "HIBC_DM", "HIBC Data Matrix"},
    {104, "HIBC_QR", "HIBC QR Code"},
    {106, "HIBC_PDF", "HIBC PDF417"},
    {108, "HIBC_MICPDF", "HIBC MicroPDF417"},
    {110, "HIBC_BLOCKF", "HIBC Codablock-F"},
    {112, "HIBC_AZTEC", "HIBC Aztec Code"},
    {128, "AZRUNE", "Aztec Runes"},
    {129, "CODE32", "Code 32"},
    {130, "EANX_CC", "Composite Symbol + EAN linear"},
    {131, "EAN128_CC", "Composite Symbol + GS1-128 linear"},
    {132, "RSS14_CC", "Composite Symbol + GS1 DataBar-14 linear"},
    {133, "RSS_LTD_CC", "Composite Symbol + GS1 DataBar Limited"},
    {134, "RSS_EXP_CC", "Composite Symbol + GS1 DataBar Extended"},
    {135, "UPCA_CC", "Composite Symbol + UPC A linear"},
    {136, "UPCE_CC", "Composite Symbol + UPC E linear"},
    {137, "RSS14STACK_CC", "Composite Symbol + GS1 DataBar-14 Stacked"},
    {138, "RSS14_OMNI_CC", "Composite Symbol + GS1 DataBar-14 Stacked Omn."},
    {139, "RSS_EXPSTACK_CC", "Composite Symbol + GS1 DataBar Expanded Stacked"},
    {140, "CHANNEL", "Channel Code"},
    {141, "CODEONE", "Code One"},
    {142, "GRIDMATRIX", "Grid Matrix"},
};

// The member pointer picks the column, so one search serves both kinds of name: number 58 gives
// "QR CODE" with shortName and "QR Code" with longName.
QString nameOf(unsigned int number, const char *Symbology::*name)
{
    for (const Symbology &symbology : symbologies) {
        if (symbology.number == number)
            return QLatin1String(symbology.*name);
    }
    // A number such as 5, which has no entry, gives a null string.
    return {};
}

} // namespace

// Appends without clearing, so a caller that wants only these numbers must pass an empty list.
void VedadoBarcodeItem::getAllTypes(QList<unsigned int> &types)
{
    for (const Symbology &symbology : symbologies)
        types.append(symbology.number);
}

QString VedadoBarcodeItem::barcodeName(unsigned int type)
{
    return nameOf(type, &Symbology::shortName);
}

QString VedadoBarcodeItem::barcodeNameOld(unsigned int type)
{
    return nameOf(type, &Symbology::longName);
}
