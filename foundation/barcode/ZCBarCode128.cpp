/*
 * Turns a text with a leading set letter and inline escapes into Code 128 symbol values, and
 * paints those values as bars. parse() is the single reader of the text: Draw() and CalculaCheck()
 * both depend on it, so what is drawn and what is summed follow the same rules. Draw() then paints
 * the start symbol, the data, the check symbol and the stop symbol in that order, each through
 * DrawPatron(). Failure travels as -1 from the value lookups through parse() to the callers.
 */
#include "ZCBarCode128.h"

#include "ZCBarCodeAlphabet_p.h"

#include <iterator>
#include <limits>
#include <string_view>

using ZCBarCodeAlphabet::indexIn;

namespace {

// The widths, in modules, of each symbol's three bars and three spaces: one decimal digit for each.
constexpr int symbolWidths[] = {
    212222, 222122, 222221, 121223, 121322, 131222, 122213, 122312, 132212, 221213, // 0
    221312, 231212, 112232, 122132, 122231, 113222, 123122, 123221, 223211, 221132, // 10
    221231, 213212, 223112, 312131, 311222, 321122, 321221, 312212, 322112, 322211, // 20
    212123, 212321, 232121, 111323, 131123, 131321, 112313, 132113, 132311, 211313, // 30
    231113, 231311, 112133, 112331, 132131, 113123, 113321, 133121, 313121, 211331, // 40
    231131, 213113, 213311, 213131, 311123, 311321, 331121, 312113, 312311, 332111, // 50
    314111, 221411, 431111, 111224, 111422, 121124, 121421, 141122, 141221, 112214, // 60
    112412, 122114, 122411, 142112, 142211, 241211, 221114, 413111, 241112, 134111, // 70
    111242, 121142, 121241, 114212, 124112, 124211, 411212, 421112, 421211, 212141, // 80
    214121, 412121, 111143, 111341, 131141, 114113, 114311, 411113, 411311, 113141, // 90
    114131, 311141, 411131, 211412, 211214, 211232, 233111,                         // 100
};

// The start symbols of sets A, B and C are 103, 104 and 105, so a CodeSet is added to this. It
// equals CheckModulus only by coincidence; the two are used independently.
constexpr int StartA = 103;
constexpr int Stop = 106;
constexpr int CheckModulus = 103;
// The stop symbol has a seventh element, a bar that the six-digit rows of the table cannot hold.
// It makes that symbol 11 + 2 = 13 modules wide.
constexpr int FinalBarModules = 2;
constexpr int SymbolModules = 11;
static_assert(std::size(symbolWidths) == Stop + 1);

// Both in the order of ZCBarCode128::Escape; the values are those of sets A, B and C.
constexpr std::string_view escapeCodes = "ABCS1234";
// The row is the escape and the column the current set; -1 marks an escape that the set does not
// have. Switching to B is 100 from A or C, and invalid from B itself.
constexpr int escapeValues[][3] = {{-1, 101, 101},  {100, -1, 100}, {99, 99, -1}, {98, 98, -1},
                                   {102, 102, 102}, {97, 97, -1},   {96, 96, -1}, {101, 100, -1}};
constexpr int EscapeLength = 4;

bool startsWithEscape(QStringView text)
{
    // The letter is not checked here, so an unknown one such as `#{X|` makes the text invalid
    // instead of being read as four data characters. A lone # is ordinary data.
    return text.size() >= EscapeLength && text.startsWith(QLatin1String("#{")) && text[3] == QLatin1Char('|');
}

} // namespace

ZCBarCode128::ZCBarCode128() : ZCBarCode(BarCodeCode128) {}

void ZCBarCode128::Draw(QPainter *pPainter, const QRect &rect)
{
    const Drawing drawing(this, pPainter, rect);
    // The whole text decides whether it is valid, but only the symbols that fit are kept: with the start symbol
    // these already run past the edge.
    const int shown = modulesThatFit() / SymbolModules + 1;
    QList<unsigned char> values;
    const int startSet = parse(GetDato(), values, shown);
    if (startSet < 0)
        return;

    DrawStartChar(pPainter, startSet);
    for (const unsigned char value : qAsConst(values)) {
        if (isPastRightEdge())
            return;
        DrawPatron(pPainter, value);
    }
    // A full list may have been cut short, and a check over part of the data would be wrong.
    // Nothing visible is lost: if 100 modules fit, shown is 10, and the start symbol with ten
    // values takes 121.
    if (values.size() >= shown)
        return;
    DrawPatron(pPainter, CalculaPatronCheck(startSet, values));
    DrawStopChar(pPainter);
}

int ZCBarCode128::CalculaCheck()
{
    QList<unsigned char> values;
    const int startSet = InterpretaDato(GetDato(), GetDato().size(), values);
    return startSet < 0 ? -1 : CalculaPatronCheck(startSet, values);
}

void ZCBarCode128::DrawPatron(QPainter *pPainter, int nValue)
{
    if (nValue < 0 || nValue > Stop)
        return;
    // Peels off one bar and space pair per round: 212222 gives 21, 22 and 22, so the first bar is
    // 2 modules wide and its space 1.
    for (const int place : {10000, 100, 1}) {
        const int barAndSpace = symbolWidths[nValue] / place % 100;
        drawBars(pPainter, barAndSpace / 10, Short);
        skipModules(barAndSpace % 10);
    }
}

void ZCBarCode128::DrawStartChar(QPainter *pPainter, int nSet)
{
    if (nSet >= SetA && nSet <= SetC)
        DrawPatron(pPainter, StartA + nSet);
}

void ZCBarCode128::DrawStopChar(QPainter *pPainter)
{
    DrawPatron(pPainter, Stop);
    drawBars(pPainter, FinalBarModules, Short);
}

int ZCBarCode128::InterpretaDato(const QString &szDato, int nCount, QList<unsigned char> &values)
{
    // A negative count becomes 0, which reads as an empty and so invalid text; a count past the
    // end means the whole text.
    return parse(QStringView(szDato).left(qBound(0, nCount, szDato.size())), values, std::numeric_limits<int>::max());
}

int ZCBarCode128::parse(QStringView text, QList<unsigned char> &values, int mostKept)
{
    const int startSet = text.isEmpty() ? -1 : indexIn("ABC", text.front().toUpper());
    if (startSet < 0)
        return -1;
    text = text.mid(1);

    QList<unsigned char> parsed;
    int set = startSet;
    bool shifted = false;
    while (!text.isEmpty()) {
        // A shift swaps A and B for the next symbol only. It cannot arise in set C, where the
        // Shift escape has no value.
        const int readingSet = !shifted ? set : set == SetA ? SetB : SetA;
        int escape = -1;
        int value = -1;
        if (startsWithEscape(text)) {
            escape = indexIn(escapeCodes, text[2]);
            value = CalculaPatronEspecial(readingSet, escape);
            text = text.mid(EscapeLength);
        } else {
            value = takeData(text, readingSet);
        }
        if (value < 0)
            return -1;
        // Reading goes on after the limit is reached, so that an invalid character further on
        // still rejects the text.
        if (parsed.size() < mostKept)
            parsed.append(uchar(value));

        // The three switches have the numbers of the sets that they lead to.
        if (!shifted && escape >= SwitchToA && escape <= SwitchToC)
            set = escape;
        shifted = escape == Shift;
    }
    // Handed over only once the whole text has proved valid, which leaves the caller's list
    // untouched on failure.
    values += parsed;
    return startSet;
}

int ZCBarCode128::takeData(QStringView &text, int set)
{
    // The text must not be empty, as data[0] is read below. An odd digit at the end of a set C run
    // yields a single character here and is rejected.
    const QStringView data = text.left(qMin<qsizetype>(set == SetC ? 2 : 1, text.size()));
    text = text.mid(data.size());
    // Without the row test, a character such as U+0141 would be encoded by its low byte, 0x41, as
    // an A.
    if (set != SetC)
        return data[0].row() == 0 ? CalculaPatronChar(set, data[0].cell()) : -1;
    if (data.size() < 2 || !isDigit(data[0]) || !isDigit(data[1]))
        return -1;
    return 10 * data[0].digitValue() + data[1].digitValue();
}

int ZCBarCode128::CalculaPatronChar(int nSet, unsigned char c)
{
    constexpr int FirstControlValue = 64;
    constexpr int Delete = 127;
    // Set A places the control codes after the printable characters: 'A' is 65 - 32 = 33, and a
    // tab is 9 + 64 = 73.
    if (nSet == SetA && c <= '_')
        return c < ' ' ? c + FirstControlValue : c - ' ';
    if (nSet == SetB && c >= ' ' && c <= Delete)
        return c - ' ';
    return -1;
}

int ZCBarCode128::CalculaPatronEspecial(int nSet, int nEscape)
{
    const bool known = nSet >= SetA && nSet <= SetC && nEscape >= SwitchToA && nEscape <= Fnc4;
    return known ? escapeValues[nEscape][nSet] : -1;
}

int ZCBarCode128::CalculaPatronCheck(int nStartSet, QList<unsigned char> &values)
{
    // The start symbol and the first value both have weight 1. For "B#{C|12" the sum is 104 + 1 *
    // 99 + 2 * 12 = 227, and the check is 227 % 103 = 21. The weights grow with the length, so a
    // text of many thousands of symbols could overflow an int.
    qint64 sum = StartA + nStartSet;
    for (int i = 0; i < values.size(); ++i)
        sum += qint64(i + 1) * values.at(i);
    return int(sum % CheckModulus);
}
