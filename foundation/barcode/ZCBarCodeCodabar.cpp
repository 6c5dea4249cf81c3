/*
 * Draws Codabar by looking up each character of the data in a table of letter patterns, which are
 * packed into bits just before drawing. Start and stop characters take the same path as the
 * digits.
 */
#include "ZCBarCodeCodabar.h"

#include <iterator>
#include <string_view>

namespace {

constexpr std::string_view alphabet = "0123456789-$:/.+ABCD";

// In the order of `alphabet`. The eighth letter is the narrow space that ends the character.
constexpr const char *patterns[] = {
    "nnnnnwwn", "nnnnwwnn", "nnnwnnwn", "wwnnnnnn", "nnwnnwnn", // 0-4
    "wnnnnwnn", "nwnnnnwn", "nwnnwnnn", "nwwnnnnn", "wnnwnnnn", // 5-9
    "nnnwwnnn", "nnwwnnnn", "wnnnwnwn", "wnwnnnwn", "wnwnwnnn", // - $ : / .
    "nnwnwnwn", "nnwwnwnn", "nwnwnnwn", "nnnwnwwn", "nnnwwwnn", // + A B C D
};
static_assert(std::size(patterns) == alphabet.size());

constexpr int ElementsPerCharacter = 8;

int wideElements(std::string_view pattern)
{
    // The first letter ends up as the highest bit: "nnnnnwwn" gives binary 00000110.
    int bits = 0;
    for (const char element : pattern)
        bits = bits << 1 | int(element == 'w');
    return bits;
}

} // namespace

ZCBarCodeCodabar::ZCBarCodeCodabar() : ZCBarCode(BarCodeCodabar) {}

void ZCBarCodeCodabar::Draw(QPainter *pPainter, const QRect &rect)
{
    const Drawing drawing(this, pPainter, rect);
    const QString &text = GetDato();
    for (int i = 0; i < text.size() && !isPastRightEdge(); ++i) {
        if (i > 0)
            skipModules();
        // A character without a pattern, such as a lower-case 'a', draws no elements.
        if (const char *pattern = RetrievePattern(text[i].toLatin1()))
            drawElements(pPainter, wideElements(pattern), ElementsPerCharacter, Short);
    }
}

const char *ZCBarCodeCodabar::RetrievePattern(char c)
{
    const size_t symbol = alphabet.find(c);
    return symbol == std::string_view::npos ? nullptr : patterns[symbol];
}
