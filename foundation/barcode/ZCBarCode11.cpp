/*
 * Draws Code 11 symbols and verifies their two check characters. The data must already end with
 * both, C and then K: IsDatoOK() compares them with what CalculaCheck() finds, while Draw() paints
 * the data as given between two start/stop patterns.
 */
#include "ZCBarCode11.h"

#include "ZCBarCodeAlphabet_p.h"

#include <algorithm>
#include <string_view>

using ZCBarCodeAlphabet::indexIn;

namespace {

constexpr std::string_view alphabet = "0123456789-";
// Indexed by the character's place in the alphabet; a set bit is a wide element.
constexpr int patterns[] = {0b00001, 0b10001, 0b01001, 0b11000, 0b00101, 0b10100,
                            0b01100, 0b00011, 0b10010, 0b10000, 0b00100};

constexpr int StartStopPattern = 0b00110;
constexpr int ElementsPerCharacter = 5;
constexpr int MaxWeightC = 10;
constexpr int MaxWeightK = 9;

} // namespace

ZCBarCode11::ZCBarCode11() : ZCBarCode(BarCodeCode11) {}

bool ZCBarCode11::IsDatoOK()
{
    const QString &text = GetDato();
    const auto holdsCheck = [&text](int position) {
        return text[position] == QLatin1Char(CalculaCheck(text, position));
    };
    // One data character and two check characters at least; testing the length first also keeps
    // the check positions in range.
    return text.size() >= 3
           && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return indexIn(alphabet, c) >= 0; })
           && holdsCheck(text.size() - 2) && holdsCheck(text.size() - 1);
}

void ZCBarCode11::Draw(QPainter *pPainter, const QRect &rect)
{
    const Drawing drawing(this, pPainter, rect);
    DrawPatron(pPainter, StartStopPattern);
    skipModules();
    for (const QChar c : GetDato()) {
        // Leaving early is fine for the painter, which the destructor of drawing restores.
        if (isPastRightEdge())
            return;
        if (const int value = indexIn(alphabet, c); value >= 0)
            DrawPatron(pPainter, patterns[value]);
        skipModules();
    }
    DrawPatron(pPainter, StartStopPattern);
    skipModules();
}

void ZCBarCode11::DrawPatron(QPainter *pPainter, int nPatron)
{
    drawElements(pPainter, nPatron, ElementsPerCharacter, Full);
}

char ZCBarCode11::CalculaCheck(const QString &szDato, int nCount)
{
    const int count = qMin(nCount, szDato.size());
    // The length of the prefix tells which check is meant: all but the last character means K.
    const int maxWeight = count == szDato.size() - 1 ? MaxWeightK : MaxWeightC;

    int sum = 0;
    // For "123-4552", C is 5*1 + 4*2 + 10*3 + 3*4 + 2*5 + 1*6 = 71, and 71 % 11 = 5. K, over seven
    // characters, is 101 % 11 = 2.
    for (int i = 0; i < count; ++i)
        sum = (sum + qMax(0, indexIn(alphabet, szDato[count - 1 - i])) * (i % maxWeight + 1)) % int(alphabet.size());
    return alphabet[size_t(sum)];
}
