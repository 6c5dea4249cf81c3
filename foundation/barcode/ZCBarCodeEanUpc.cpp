/*
 * Computes the check digit and draws the bars for EAN-13, EAN-8 and UPC-A. The subclasses supply
 * only the digit count and, for EAN-13, a first digit that is expressed through the parity of the
 * left half; drawSymbol() does the rest. Characters are read through charAt(), so short data never
 * causes a read past its end.
 */
#include "ZCBarCodeEanUpc.h"

namespace {

constexpr int DigitModules = 7;

// Indexed by CodeSet. Set R is the complement of L, and G is R read backwards: for 0 they are
// 0001101, 1110010 and 0100111.
constexpr int digitPatterns[3][10] = {
    {0b0001101, 0b0011001, 0b0010011, 0b0111101, 0b0100011, 0b0110001, 0b0101111, 0b0111011, 0b0110111, 0b0001011},
    {0b0100111, 0b0110011, 0b0011011, 0b0100001, 0b0011101, 0b0111001, 0b0000101, 0b0010001, 0b0001001, 0b0010111},
    {0b1110010, 0b1100110, 0b1101100, 0b1000010, 0b1011100, 0b1001110, 0b1010000, 0b1000100, 0b1001000, 0b1110100},
};

// EAN-13 carries its first digit in the choice between sets L and G for the next six.
constexpr int ean13Parities[10] = {0b000000, 0b001011, 0b001101, 0b001110, 0b010011,
                                   0b011001, 0b011100, 0b010101, 0b010110, 0b011010};

constexpr int EdgeGuard = 0b101;
constexpr int EdgeGuardModules = 3;
constexpr int CentreGuard = 0b01010;
constexpr int CentreGuardModules = 5;

} // namespace

bool ZCBarCodeEanUpc::IsDatoOK()
{
    return ZCBarCode::IsDatoOK() && hasOnlyDigits() && charAt(digitCount() - 1) == CalculaCheck(false);
}

char ZCBarCodeEanUpc::CalculaCheck(bool bCheckLength)
{
    const int count = digitCount() - 1;
    if (bCheckLength && GetDato().size() < count)
        return ' ';

    int sum = 0;
    for (int i = 0; i < count; ++i) {
        // Weights run from the right, so the digit beside the check digit has weight 3 at every
        // symbol length. For 9638507 the sum is 86 and the check digit 4.
        const char digit = charAt(count - 1 - i);
        if (isDigit(QLatin1Char(digit)))
            sum += (digit - '0') * (i % 2 == 0 ? 3 : 1);
    }
    // The outer remainder turns 10 into 0 when the sum is already a multiple of ten.
    return char('0' + (10 - sum % 10) % 10);
}

void ZCBarCodeEanUpc::DrawDigit(QPainter *pPainter, char digit, int nSet)
{
    const bool known = nSet >= SetL && nSet <= SetR && isDigit(QLatin1Char(digit));
    drawModules(pPainter, known ? digitPatterns[nSet][digit - '0'] : 0, DigitModules, Short);
}

void ZCBarCodeEanUpc::drawSymbol(QPainter *painter, const QRect &rect, int first, int parity)
{
    const Drawing drawing(this, painter, rect);
    // Six digits a side for EAN-13, whose first digit is left out, and for UPC-A; four for EAN-8.
    const int half = (digitCount() - first) / 2;

    drawModules(painter, EdgeGuard, EdgeGuardModules, Full);
    // The leftmost digit takes the highest parity bit. A leading 1 in EAN-13 has parity 001011,
    // which gives the sets L, L, G, L, G, G.
    for (int i = 0; i < half; ++i)
        DrawDigit(painter, charAt(first + i), (parity >> (half - 1 - i) & 1) ? SetG : SetL);
    drawModules(painter, CentreGuard, CentreGuardModules, Full);
    for (int i = 0; i < half; ++i)
        DrawDigit(painter, charAt(first + half + i), SetR);
    drawModules(painter, EdgeGuard, EdgeGuardModules, Full);
}

char ZCBarCodeEanUpc::charAt(int position) const
{
    return position >= 0 && position < GetDato().size() ? GetDato().at(position).toLatin1() : '\0';
}

ZCBarCodeEan13::ZCBarCodeEan13() : ZCBarCodeEanUpc(BarCodeEan13, 13) {}

void ZCBarCodeEan13::Draw(QPainter *pPainter, const QRect &rect)
{
    const char first = charAt(0);
    // The test keeps the table index within 0 to 9; without a leading digit, the left half uses
    // set L throughout.
    drawSymbol(pPainter, rect, 1, isDigit(QLatin1Char(first)) ? ean13Parities[first - '0'] : 0);
}

ZCBarCodeEan8::ZCBarCodeEan8() : ZCBarCodeEanUpc(BarCodeEan8, 8) {}

void ZCBarCodeEan8::Draw(QPainter *pPainter, const QRect &rect)
{
    drawSymbol(pPainter, rect);
}

ZCBarCodeUPC::ZCBarCodeUPC() : ZCBarCodeEanUpc(BarCodeUPC, 12) {}

void ZCBarCodeUPC::Draw(QPainter *pPainter, const QRect &rect)
{
    drawSymbol(pPainter, rect);
}
