// The cut of the lines that reach past a cell's right edge, where the text does not wrap there.

#include "KrvRichTextParts_p.h"
#include "KrvRichText_p.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFontMetricsF>
#include <QImageReader>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <optional>
#include <vector>

namespace Korvan {

using namespace RichTextParts;

namespace RichTextParts {

bool wrapsAnywhere(QTextOption::WrapMode wrap)
{
    return wrap == QTextOption::WrapAnywhere || wrap == QTextOption::WrapAtWordBoundaryOrAnywhere;
}

} // namespace RichTextParts

namespace {

/// How far past the right edge a line is cut where the text is not wrapped anywhere: beyond it no glyph that was
/// dropped, nor one that the cut shapes otherwise, reaches back into what shows. In lines of the document's font.
constexpr int LinesPastTheEdge = 2;

/// White space that a line may break after; no-break spaces are not.
bool breaksAfter(QChar c)
{
    return c.isSpace() && c != QChar::Nbsp && c != QChar(0x2007) && c != QChar(0x202f);
}

/// The place and the height of one of a paragraph's lines, and where its text starts at its left.
struct LinePlace
{
    qreal x;
    qreal y;
    qreal height;
    qreal ascent;
    qreal descent;
    /// The left end of the text, past what its alignment adds: the line's start, or the end of a right-to-left
    /// paragraph's line, which is what a cut keeps.
    qreal left;

    bool operator==(const LinePlace &other) const
    {
        return x == other.x && y == other.y && height == other.height && ascent == other.ascent
               && descent == other.descent && left == other.left;
    }
};

Qt::Alignment alignmentOf(const QTextDocument &document, const QTextBlock &block)
{
    const QTextBlockFormat format = block.blockFormat();
    return format.hasProperty(QTextFormat::BlockAlignment) ? format.alignment()
                                                           : document.defaultTextOption().alignment();
}

/// Whether the line is one of a justified paragraph wider than its room. Qt widens such a line to its text and so
/// spreads it nowhere, but works out how to spread it again at each question about a place in it, in time that grows
/// with the square of its length.
bool isWideJustified(const QTextDocument &document, const QTextBlock &block, const QTextLine &line)
{
    return (alignmentOf(document, block) & Qt::AlignJustify) && line.naturalTextWidth() >= line.width();
}

std::vector<LinePlace> linePlaces(const QTextDocument &document, const QTextBlock &block)
{
    std::vector<LinePlace> places;
    const QTextLayout *layout = block.layout();
    const bool rightToLeft = block.textDirection() == Qt::RightToLeft;
    for (int i = 0; layout && i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        const qreal left = isWideJustified(document, block, line)
                               ? line.x()
                               : line.cursorToX(rightToLeft ? line.textStart() + line.textLength() : line.textStart());
        places.push_back({line.x(), line.y(), line.height(), line.ascent(), line.descent(), left});
    }
    return places;
}

/// How many characters of a wide justified line are laid out alone, at first, to find a place near its start.
constexpr int FirstMeasuredLength = 256;
/// How many characters the place found must lie before the end of what was laid out, which the end shapes otherwise.
constexpr int MeasuredBeyond = 8;

/// Lays out \a length characters of the paragraph from \a start alone, in one line too wide to break, in the
/// paragraph's formats and the direction given, from the layout's left.
void layOutAlone(const QTextDocument &document, const QTextBlock &block, int start, int length,
                 Qt::LayoutDirection direction, QTextLayout &layout)
{
    QTextOption option = document.defaultTextOption();
    option.setTextDirection(direction);
    option.setWrapMode(QTextOption::NoWrap);
    option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    layout.setText(block.text().mid(start, length));
    layout.setFont(document.defaultFont());
    layout.setTextOption(option);
    QVector<QTextLayout::FormatRange> formats;
    for (QTextLayout::FormatRange range : block.textFormats()) {
        const int from = std::max(range.start - start, 0);
        const int to = std::min(range.start + range.length - start, length);
        if (from >= to)
            continue;
        range.start = from;
        range.length = to - from;
        formats.push_back(range);
    }
    layout.setFormats(formats);
    layout.beginLayout();
    QTextLine only = layout.createLine();
    only.setLineWidth(MeasuringLineWidth);
    layout.endLayout();
}

/// The place at \a x from the layout's left in a wide line of a justified paragraph, or -1. The line's characters at
/// its left are laid out alone, as they lie there, each time four times as many, until they reach past \a x: its
/// first ones in a left-to-right paragraph, its last ones in a right-to-left one, where none of them takes a direction
/// from further away.
int cursorInWideJustifiedLine(const QTextDocument &document, const QTextBlock &block, const QTextLine &line, qreal x)
{
    const int start = line.textStart();
    const int lineLength = line.textLength();
    const bool rightToLeft = block.textDirection() == Qt::RightToLeft;
    for (int length = FirstMeasuredLength;; length *= 4) {
        length = std::min(length, lineLength);
        const int from = rightToLeft ? start + lineLength - length : start;
        if (QStringView(block.text()).mid(from, length).contains(QChar::ObjectReplacementCharacter))
            return -1;
        QTextLayout layout;
        layOutAlone(document, block, from, length, block.textDirection(), layout);
        const int at = layout.lineAt(0).xToCursor(x - line.x(), QTextLine::CursorOnCharacter);
        // Away from the end of what was laid out, which is shaped otherwise there.
        const bool inside = rightToLeft ? at > MeasuredBeyond : at < length - MeasuredBeyond;
        if (inside || length == lineLength)
            return from + at;
    }
}

/// Whether a line of the paragraph that is wider than its room starts at the room's left edge, whatever it holds.
/// A table's column is as wide as its widest line rounded up to a whole pixel, and a line aligned otherwise moves,
/// or is spread, by what that rounding adds.
bool alignsWideLinesAtLeft(const QTextDocument &document, const QTextBlock &block)
{
    if (directionOf(document, block).rightToLeft)
        return false;
    const Qt::Alignment horizontal = alignmentOf(document, block) & (Qt::AlignHorizontal_Mask | Qt::AlignAbsolute);
    return horizontal == 0 || horizontal == Qt::AlignLeft || horizontal == (Qt::AlignLeft | Qt::AlignAbsolute);
}

/// The part of a pixel that rounding \a width up to a whole pixel adds.
qreal roundingUp(qreal width)
{
    return std::ceil(width) - width;
}

/// How many places a cut looks at for one whose line keeps the rounding of its width.
constexpr int MostCutsTried = 256;

/// Where a line of a left-to-right paragraph may end at or after \a from and before \a end with its glyphs where
/// they were: where the characters before keep their directions, so that no run of the other direction reaches past
/// the end, else after the next character of the paragraph's direction. Else \a end.
int afterLeftToRight(const QString &text, int from, int end, const ParagraphDirection &direction)
{
    const int boundary = graphemeBoundaryFrom(text, from);
    if (boundary < end && keepsDirectionsBefore(text, boundary, direction))
        return boundary;
    for (int at = from; at < end; ++at) {
        if (text.at(at).direction() != QChar::DirL)
            continue;
        const int cut = graphemeBoundaryFrom(text, at + 1);
        return cut < end && keepsDirectionsBefore(text, cut, direction) ? cut : end;
    }
    return end;
}

/// What a cut line drops, from the paragraph's start.
struct LineCut
{
    int from;
    int to;
};

bool isRightToLeft(QChar c)
{
    return c.direction() == QChar::DirR || c.direction() == QChar::DirAL;
}

/// What a right-to-left paragraph holds that gives its characters directions from further away than the characters
/// of a strong direction nearest to them.
enum class FarDirections {
    None,     // each character's direction depends only on the characters of a strong direction nearest to it
    Brackets, // a pair of brackets takes its direction from what it encloses
    Explicit, // embeddings, overrides and isolates set the direction of what they enclose
};

FarDirections farDirectionsIn(const QString &text)
{
    FarDirections found = FarDirections::None;
    for (QChar c : text) {
        if (isExplicitDirection(c.direction()))
            return FarDirections::Explicit;
        if (c.hasMirrored())
            found = FarDirections::Brackets;
    }
    return found;
}

/// The last place from \a from to \a at where dropping what lies between them leaves the directions of the
/// characters after it as they were, where \a between allows, or -1. What is dropped holds no embedding, override or
/// isolate, and its brackets pair among themselves, so that the brackets around it still pair and still enclose a
/// right-to-left character. Where the paragraph holds embeddings elsewhere, the brackets around it may enclose it at
/// a left-to-right level, where a left-to-right character inside them decides, so it may hold none.
template <typename Between>
int lastClosedRunEnd(const QString &text, int from, int at, FarDirections paragraph, Between between)
{
    if (paragraph == FarDirections::None)
        return at;
    std::vector<QChar> closers;
    int last = -1;
    for (int end = from; end < at; ++end) {
        const QChar c = text.at(end);
        const QChar::Direction direction = c.direction();
        if (isExplicitDirection(direction) || (paragraph == FarDirections::Explicit && direction == QChar::DirL))
            return last;
        if (c.category() == QChar::Punctuation_Open) {
            closers.push_back(c.mirroredChar());
        } else if (c.category() == QChar::Punctuation_Close) {
            if (closers.empty() || closers.back() != c)
                return last;
            closers.pop_back();
        }
        if (closers.empty() && between(end + 1))
            last = end + 1;
    }
    return last;
}

/// What the line of a right-to-left paragraph holds past \a edge, from its start, where dropping it leaves what
/// shows as it was. The line's start is at its right; dropped is what lies between its start and a place past the
/// edge between two characters of the paragraph's direction, which the line begins with as well. The characters
/// that follow then see a character of that direction before them as they did, and all of them lie left of it.
std::optional<LineCut> rightToLeftCut(const QString &text, const QTextLine &line, qreal edge, bool keepRounding,
                                      FarDirections far)
{
    const int from = line.textStart();
    if (from > 0 && !isRightToLeft(text.at(from)))
        return std::nullopt;
    const auto between = [&text](int at) {
        return isRightToLeft(text.at(at - 1)) && at < text.size() && isRightToLeft(text.at(at));
    };
    int at = line.xToCursor(edge, QTextLine::CursorOnCharacter);
    while (at > from && !between(at))
        --at;
    // Brackets and embeddings keep the directions of what follows only where what is dropped closes all it opens,
    // which a place found for the rounding of the width need not.
    if (far != FarDirections::None && keepRounding)
        return std::nullopt;
    at = lastClosedRunEnd(text, from, at, far, between);
    // What is left then keeps the rounding of its width where what is dropped is as wide as whole pixels.
    const qreal start = line.cursorToX(from);
    for (int tried = 0; keepRounding && at > from; --at) {
        if (!between(at))
            continue;
        if (roundingUp(start - line.cursorToX(at)) == 0)
            break;
        if (++tried == MostCutsTried)
            return std::nullopt;
    }
    if (at <= from || line.cursorToX(at) < edge
        || QStringView(text).mid(from, at - from).contains(QChar::ObjectReplacementCharacter))
        return std::nullopt;
    return LineCut{from, at};
}

/// What rightToLeftCut drops of a wide line of a justified right-to-left paragraph, found without asking Qt, which
/// works out how to spread such a line at each question about a place in it, where no character takes its direction
/// from further away than the characters of a strong direction nearest to it, and outside a table.
std::optional<LineCut> wideJustifiedRightToLeftCut(const QTextDocument &document, const QTextBlock &block,
                                                   const QTextLine &line, qreal edge, bool keepRounding,
                                                   FarDirections far)
{
    const QString text = block.text();
    const int from = line.textStart();
    if (keepRounding || far != FarDirections::None || (from > 0 && !isRightToLeft(text.at(from))))
        return std::nullopt;
    // A character before, to the right of the edge, since the line's characters lie from its right in their order.
    int at = cursorInWideJustifiedLine(document, block, line, edge) - 1;
    while (at > from && !(isRightToLeft(text.at(at - 1)) && at < text.size() && isRightToLeft(text.at(at))))
        --at;
    if (at <= from || QStringView(text).mid(from, at - from).contains(QChar::ObjectReplacementCharacter))
        return std::nullopt;
    return LineCut{from, at};
}

/// Where a line of a left-to-right paragraph that ends at \a end may end from \a at on with its width rounded up by
/// as much as before, so that its alignment moves it nowhere: after a character of the paragraph's direction, which
/// keeps the directions before it as \a at does. Else \a end.
int keepingTheRounding(const QString &text, const QTextLine &line, int at, int end)
{
    const qreal start = line.cursorToX(line.textStart());
    const qreal rounding = roundingUp(line.naturalTextWidth());
    // The characters as the user sees them, from a place between two of them; the last of the window may go on.
    const int window = std::min(end - at, MostCutsTried * 4);
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text.constData() + at, window);
    for (int cut = 0, tried = 0; cut >= 0 && cut < window && tried < MostCutsTried;
         cut = int(graphemes.toNextBoundary())) {
        const QChar c = text.at(at + cut);
        if (isExplicitDirection(c.direction()) || c.hasMirrored())
            return end;
        if (cut > 0 && text.at(at + cut - 1).direction() != QChar::DirL)
            continue;
        if (roundingUp(line.cursorToX(at + cut) - start) == rounding)
            return at + cut;
        ++tried;
    }
    return end;
}

/// The text that each line of the paragraph holds past \a edge, where dropping it leaves the line's start and what
/// shows of it as it was: before the white space that the line breaks at, after a character that keeps its
/// direction, and holding no picture or other object. A right-to-left line loses its start instead.
std::vector<LineCut> cutsPastEdge(const QTextDocument &document, const QTextBlock &block, qreal edge, qreal bottom,
                                  bool inTable)
{
    std::vector<LineCut> cuts;
    const QTextLayout *layout = block.layout();
    if (!layout)
        return cuts;
    const QString text = block.text();
    const ParagraphDirection direction = directionOf(document, block);
    const FarDirections far = direction.rightToLeft ? farDirectionsIn(text) : FarDirections::None;
    // Wrapped at words, a table's column takes its width from the widest word, rounded otherwise.
    const bool keepRounding = inTable && !alignsWideLinesAtLeft(document, block);
    if (keepRounding && document.defaultTextOption().wrapMode() != QTextOption::NoWrap
        && !block.blockFormat().nonBreakableLines())
        return cuts;
    // Where the document has placed the paragraph's layout, in a table's cell too, as blockBoundingRect lays it out.
    const QPointF placed = document.documentLayout()->blockBoundingRect(block).topLeft();
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        if (placed.y() + line.y() > bottom)
            break;
        const qreal start = placed.x() + line.x();
        if (start + line.naturalTextWidth() <= edge)
            continue;
        if (direction.rightToLeft) {
            const std::optional<LineCut> cut =
                isWideJustified(document, block, line)
                    ? wideJustifiedRightToLeftCut(document, block, line, edge - placed.x(), keepRounding, far)
                    : rightToLeftCut(text, line, edge - placed.x(), keepRounding, far);
            if (cut)
                cuts.push_back(*cut);
            continue;
        }
        int end = line.textStart() + line.textLength();
        while (end > line.textStart() && breaksAfter(text.at(end - 1)))
            --end;
        const int from = isWideJustified(document, block, line)
                             ? cursorInWideJustifiedLine(document, block, line, edge - placed.x())
                             : line.xToCursor(edge - placed.x(), QTextLine::CursorOnCharacter);
        if (from <= line.textStart() || from >= end)
            continue;
        int at = afterLeftToRight(text, from, end, direction);
        if (keepRounding && at < end)
            at = keepingTheRounding(text, line, at, end);
        if (at >= end || QStringView(text).mid(at, end - at).contains(QChar::ObjectReplacementCharacter))
            continue;
        cuts.push_back({at, end});
    }
    return cuts;
}

} // namespace

namespace {

/// A paragraph whose lines past the edge are dropped, with its place and its lines' places before.
struct Cut
{
    QTextBlock block;
    std::vector<LineCut> lines;
    std::vector<LinePlace> places;
    QRectF rect;
};

/// A paragraph of a table's rows that show, with its place and its lines' places before the cut.
struct PlacedBlock
{
    QTextBlock block;
    QRectF rect;
    std::vector<LinePlace> places;
};

/// Whether the paragraph draws nothing wherever it lies: empty, without a background or a list's mark.
bool drawsNothing(const QTextBlock &block)
{
    return block.length() <= 1 && !block.textList() && block.blockFormat().background().style() == Qt::NoBrush;
}

/// Finds the lines past \a edge of the paragraphs of the table's rows that show, and of the tables inside them, and
/// notes where all of their paragraphs lie; false where a cell that shows holds a frame other than a table.
bool findCellLinesPastTheEdge(const QTextDocument &document, const QTextTable &table, qreal edge, qreal bottom,
                              std::vector<Cut> &found, std::vector<PlacedBlock> &blocks)
{
    QAbstractTextDocumentLayout *documentLayout = document.documentLayout();
    for (int row = 0; row < table.rows(); ++row) {
        bool shows = false;
        for (int column = 0; column < table.columns(); ++column) {
            const QTextTableCell cell = table.cellAt(row, column);
            if (cell.row() != row || cell.column() != column)
                continue;
            for (QTextFrame::iterator it = cell.begin(); !it.atEnd(); ++it) {
                if (const auto *inner = qobject_cast<const QTextTable *>(it.currentFrame())) {
                    if (!findCellLinesPastTheEdge(document, *inner, edge, bottom, found, blocks))
                        return false;
                    continue;
                }
                if (it.currentFrame())
                    return false;
                const QTextBlock block = it.currentBlock();
                const QRectF rect = documentLayout->blockBoundingRect(block);
                if (!drawsNothing(block))
                    blocks.push_back({block, rect, linePlaces(document, block)});
                if (rect.top() > bottom)
                    continue;
                shows = true;
                std::vector<LineCut> lines = cutsPastEdge(document, block, edge, bottom, true);
                if (!lines.empty())
                    found.push_back({block, std::move(lines), linePlaces(document, block), rect});
            }
        }
        if (!shows)
            break;
    }
    return true;
}

/// Finds the lines past \a edge of the table's paragraphs that show, and notes where all of their paragraphs lie. A
/// table whose cells that show hold frames other than tables is kept whole.
void cutCellLinesPastTheEdge(const QTextDocument &document, const QTextTable &table, qreal edge, qreal bottom,
                             std::vector<Cut> &cuts, std::vector<PlacedBlock> &placed)
{
    std::vector<Cut> found;
    std::vector<PlacedBlock> blocks;
    if (!findCellLinesPastTheEdge(document, table, edge, bottom, found, blocks) || found.empty())
        return;
    std::move(found.begin(), found.end(), std::back_inserter(cuts));
    std::move(blocks.begin(), blocks.end(), std::back_inserter(placed));
}

} // namespace

bool krv_cut_lines_past_the_edge(QTextDocument *document, const QSize &shown, const std::function<void()> &giveWhole)
{
    document->setTextWidth(shown.width());
    QAbstractTextDocumentLayout *documentLayout = document->documentLayout();
    const qreal lineSpacing = std::max(QFontMetricsF(document->defaultFont()).lineSpacing(), qreal(1));
    const qreal edge = shown.width() + LinesPastTheEdge * lineSpacing;
    const qreal bottom = std::max(shown.height(), 0);
    std::vector<Cut> cuts;
    std::vector<PlacedBlock> inTables;
    QTextFrame *root = document->rootFrame();
    for (QTextFrame::iterator it = root->begin(); !it.atEnd(); ++it) {
        if (const auto *table = qobject_cast<const QTextTable *>(it.currentFrame())) {
            cutCellLinesPastTheEdge(*document, *table, edge, bottom, cuts, inTables);
            continue;
        }
        const QTextBlock block = it.currentBlock();
        if (!block.isValid())
            continue;
        const QRectF rect = documentLayout->blockBoundingRect(block);
        if (rect.top() > bottom)
            break;
        std::vector<LineCut> lines = cutsPastEdge(*document, block, edge, bottom, false);
        if (!lines.empty())
            cuts.push_back({block, std::move(lines), linePlaces(*document, block), rect});
    }
    if (cuts.empty())
        return false;

    const qreal height = document->size().height();
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document);
    // In one edit, a cursor does not ask a line for its place at each move, which takes long in a wide justified one.
    cursor.beginEditBlock();
    // From the end, so that what is dropped leaves the places of the cuts before it.
    for (auto cut = cuts.rbegin(); cut != cuts.rend(); ++cut) {
        for (auto line = cut->lines.rbegin(); line != cut->lines.rend(); ++line) {
            cursor.setPosition(cut->block.position() + line->from);
            cursor.setPosition(cut->block.position() + line->to, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        }
    }
    cursor.endEditBlock();
    document->setUndoRedoEnabled(undo);
    // A cut cell's column may narrow, but what lies before the edge stays where it was, and what lay past it stays
    // past it.
    const bool kept =
        document->size().height() == height
        && std::all_of(cuts.begin(), cuts.end(),
                       [document, documentLayout](const Cut &cut) {
                           const QRectF rect = documentLayout->blockBoundingRect(cut.block);
                           return rect.top() == cut.rect.top() && rect.height() == cut.rect.height()
                                  && linePlaces(*document, cut.block) == cut.places;
                       })
        && std::all_of(inTables.begin(), inTables.end(), [document, documentLayout, edge](const PlacedBlock &placed) {
               // A cut cell's column may narrow, which moves the lines of its other paragraphs that are not aligned
               // at their left, and the columns right of it.
               const QRectF rect = documentLayout->blockBoundingRect(placed.block);
               if (placed.rect.left() >= edge)
                   return rect.left() >= edge && rect.top() == placed.rect.top()
                          && rect.height() == placed.rect.height();
               return rect.left() == placed.rect.left() && rect.top() == placed.rect.top()
                      && rect.height() == placed.rect.height() && linePlaces(*document, placed.block) == placed.places;
           });
    if (kept)
        return true;
    giveWhole();
    document->setTextWidth(shown.width());
    return false;
}

} // namespace Korvan
