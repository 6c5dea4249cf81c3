/*
 * Draws Interleaved 2 of 5, where each group of ten elements holds two digits, one in its bars and
 * one in its spaces. Draw() brings the data to an even length before it reads it in pairs.
 */
#include "ZCBarCodeInterleaved25.h"

namespace {

constexpr int ElementsPerDigit = 5;
constexpr int patterns[10] = {0b00110, 0b10001, 0b01001, 0b11000, 0b00101, 0b10100, 0b01100, 0b00011, 0b10010, 0b01010};

constexpr int StartPattern = 0b0000;
constexpr int StartElements = 4;
constexpr int StopPattern = 0b100;
constexpr int StopElements = 3;

/// The ten elements of a pair of digits: the first digit gives the bars and the second the spaces.
int interleave(int barDigit, int spaceDigit)
{
    int pattern = 0;
    // Bar and space bits alternate, bar first: 1 (10001) with 2 (01001) gives 1001000011.
    for (int bit = ElementsPerDigit - 1; bit >= 0; --bit)
        pattern = pattern << 2 | (patterns[barDigit] >> bit & 1) << 1 | (patterns[spaceDigit] >> bit & 1);
    return pattern;
}

} // namespace

ZCBarCodeInterleaved25::ZCBarCodeInterleaved25() : ZCBarCode(BarCodeInterleaved25) {}

bool ZCBarCodeInterleaved25::IsDatoOK()
{
    return !GetDato().isEmpty() && hasOnlyDigits();
}

void ZCBarCodeInterleaved25::Draw(QPainter *pPainter, const QRect &rect)
{
    // Anything else could give a digitValue() of -1, an index outside the pattern table.
    if (!hasOnlyDigits())
        return;
    // The loop below reads digits[i + 1], so the length must be even: "7" is stored as "07".
    if (GetDato().size() % 2 != 0)
        SetDato(QLatin1Char('0') + GetDato());

    const Drawing drawing(this, pPainter, rect);
    const QString &digits = GetDato();
    drawElements(pPainter, StartPattern, StartElements, Full);
    for (int i = 0; i < digits.size() && !isPastRightEdge(); i += 2)
        drawElements(pPainter, interleave(digits[i].digitValue(), digits[i + 1].digitValue()), 2 * ElementsPerDigit,
                     Full);
    drawElements(pPainter, StopPattern, StopElements, Full);
}
