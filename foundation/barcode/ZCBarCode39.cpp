/*
 * Draws Code 39 symbols, looking up each character's position in an alphabet and using it as the
 * index of a pattern of wide and narrow elements. The extended class adds one step before that: it
 * replaces the stored data with its spelling in the basic alphabet, then lets the base class draw
 * the result.
 */
#include "ZCBarCode39.h"

#include <iterator>
#include <string_view>

namespace {

constexpr std::string_view alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";

// In the order of `alphabet`. 'A' is symbol 10, 0x109 or 100001001 in binary, so its first, sixth
// and ninth elements are wide.
constexpr int patterns[] = {
    0x034, 0x121, 0x061, 0x160, 0x031, 0x130, 0x070, 0x025, 0x124, 0x064, // 0-9
    0x109, 0x049, 0x148, 0x019, 0x118, 0x058, 0x00D, 0x10C, 0x04C, 0x01C, // A-J
    0x103, 0x043, 0x142, 0x013, 0x112, 0x052, 0x007, 0x106, 0x046, 0x016, // K-T
    0x181, 0x0C1, 0x1C0, 0x091, 0x190, 0x0D0,                             // U-Z
    0x085, 0x184, 0x0C4, 0x0A8, 0x0A2, 0x08A, 0x02A,                      // the signs
};
static_assert(std::size(patterns) == alphabet.size());

constexpr int StartStopPattern = 0x094;
constexpr int ElementsPerCharacter = 9;

/// A run of ASCII codes that is written as a shift character and consecutive letters.
struct ShiftedRange
{
    char16_t first;
    char16_t last;
    char shift;
    char firstLetter;
};

// The ranges do not overlap. 'c' becomes "+C", and '$' becomes "/D" although it has a symbol of
// its own, so that it cannot be taken for a shift. Space, digits, capitals and codes above 127 are
// in no range and are copied as they are.
constexpr ShiftedRange shiftedRanges[] = {
    {0, 0, '%', 'U'},     {1, 26, '$', 'A'},    {27, 31, '%', 'A'},   {'!', '/', '/', 'A'},
    {':', ':', '/', 'Z'}, {';', '?', '%', 'F'}, {'@', '@', '%', 'V'}, {'[', '_', '%', 'K'},
    {'`', '`', '%', 'W'}, {'a', 'z', '+', 'A'}, {'{', 127, '%', 'P'},
};

/// Writes the character in the basic alphabet at `out`, and returns where the next one goes.
QChar *writeInBasicAlphabet(QChar *out, QChar c)
{
    for (const ShiftedRange &range : shiftedRanges) {
        if (c.unicode() >= range.first && c.unicode() <= range.last) {
            *out++ = QLatin1Char(range.shift);
            *out++ = QLatin1Char(char(range.firstLetter + c.unicode() - range.first));
            return out;
        }
    }
    *out++ = c;
    return out;
}

} // namespace

ZCBarCode39::ZCBarCode39() : ZCBarCode39(BarCodeCode39) {}

ZCBarCode39::ZCBarCode39(EMITipoBarCode kind) : ZCBarCode(kind) {}

bool ZCBarCode39::IsDatoOK()
{
    return !GetDato().isEmpty();
}

void ZCBarCode39::Draw(QPainter *pPainter, const QRect &rect)
{
    const Drawing drawing(this, pPainter, rect);
    DrawPatron(pPainter, StartStopPattern);
    skipModules();
    for (const QChar c : GetDato()) {
        // Leaving here also omits the stop pattern, which would lie beyond the edge.
        if (isPastRightEdge())
            return;
        DrawChar(pPainter, c.toLatin1());
        skipModules();
    }
    DrawPatron(pPainter, StartStopPattern);
    skipModules();
}

int ZCBarCode39::AsciiToCode39(char c)
{
    // Only a to z are folded: 'a' and 'A' both give 10.
    const size_t symbol = alphabet.find(c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c);
    return symbol == std::string_view::npos ? -1 : int(symbol);
}

void ZCBarCode39::DrawPatron(QPainter *pPainter, int nPatron)
{
    drawElements(pPainter, nPatron, ElementsPerCharacter, Full);
}

void ZCBarCode39::DrawChar(QPainter *pPainter, char c)
{
    const int symbol = AsciiToCode39(c);
    if (symbol >= 0)
        DrawPatron(pPainter, patterns[symbol]);
}

ZCBarCode39Ext::ZCBarCode39Ext() : ZCBarCode39(BarCodeCode39Ext) {}

void ZCBarCode39Ext::Draw(QPainter *pPainter, const QRect &rect)
{
    // The base class reads the stored data, so the rewritten text has to be in place before it
    // draws.
    CovertirDatoExt();
    ZCBarCode39::Draw(pPainter, rect);
}

void ZCBarCode39Ext::CovertirDatoExt()
{
    // Written in place: appending a character at a time takes twice as long over a long value.
    const QString &data = GetDato();
    // Each character writes one or two, so twice the length is always enough. The unused tail is
    // uninitialized and must be cut off: "Ab" gets room for four, writes "A+B" and is truncated to
    // three.
    QString converted(2 * data.size(), Qt::Uninitialized);
    QChar *end = converted.data();
    for (const QChar c : data)
        end = writeInBasicAlphabet(end, c);
    converted.truncate(int(end - converted.constData()));
    SetDato(converted);
}
