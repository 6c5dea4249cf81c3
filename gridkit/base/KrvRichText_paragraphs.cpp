// The directions of a paragraph's characters, and the cut of long paragraphs to what a cell shows.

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

namespace {

bool isStrongDirection(QChar::Direction direction)
{
    return direction == QChar::DirL || direction == QChar::DirR || direction == QChar::DirAL;
}

/// Characters that take their direction from the text around them. Numbers are left out, since separators and
/// terminators beside them take theirs.
constexpr QChar::Direction neutralDirections[] = {QChar::DirWS,  QChar::DirON, QChar::DirS,  QChar::DirBN,
                                                  QChar::DirNSM, QChar::DirCS, QChar::DirES, QChar::DirET};

/// Embeddings, overrides and isolates, and their ends.
constexpr QChar::Direction explicitDirections[] = {QChar::DirLRE, QChar::DirLRO, QChar::DirRLE,
                                                   QChar::DirRLO, QChar::DirPDF, QChar::DirLRI,
                                                   QChar::DirRLI, QChar::DirFSI, QChar::DirPDI};

template <size_t Count>
bool isAnyOf(QChar::Direction direction, const QChar::Direction (&directions)[Count])
{
    return std::find(std::begin(directions), std::end(directions), direction) != std::end(directions);
}

bool isNeutralDirection(QChar::Direction direction)
{
    return isAnyOf(direction, neutralDirections);
}

} // namespace

namespace RichTextParts {

bool isExplicitDirection(QChar::Direction direction)
{
    return isAnyOf(direction, explicitDirections);
}

} // namespace RichTextParts

namespace {

/// The direction of the character that ends just before \a end, whose first code unit is then at \a start.
QChar::Direction directionBefore(const QString &text, int end, int &start)
{
    start = end - 1;
    const QChar last = text.at(start);
    if (last.isLowSurrogate() && start > 0 && text.at(start - 1).isHighSurrogate()) {
        --start;
        return QChar::direction(QChar::surrogateToUcs4(text.at(start), last));
    }
    return last.direction();
}

} // namespace

namespace RichTextParts {

ParagraphDirection directionOf(const QTextDocument &document, const QTextBlock &block)
{
    ParagraphDirection direction;
    direction.rightToLeft = block.textDirection() == Qt::RightToLeft;
    direction.given = block.blockFormat().layoutDirection() != Qt::LayoutDirectionAuto
                      || document.defaultTextOption().textDirection() != Qt::LayoutDirectionAuto;
    return direction;
}

/// Whether every character before \a end keeps its direction whatever follows. The characters without a direction
/// of their own at the end take the paragraph's where the last one with a direction before them has it (or the
/// paragraph's direction is given and there is none): between it and whatever follows they take either its direction
/// or the paragraph's, and so does an opening bracket with what it encloses. A paragraph whose direction comes from
/// its text keeps it where that text is kept. Not after a terminator, which takes its direction from a number after
/// it, not after an embedding, an override or an isolate, and not after a bracket, which takes its direction from
/// what its pair encloses.
bool keepsDirectionsBefore(const QString &text, int end, const ParagraphDirection &paragraph)
{
    if (end <= 0 || end > text.size())
        return false;
    for (int at = 0; at < end; ++at) {
        const QChar c = text.at(at);
        if (isExplicitDirection(c.direction()) || c.hasMirrored())
            return false;
    }
    int start = end;
    QChar::Direction last = directionBefore(text, end, start);
    while ((last == QChar::DirNSM || last == QChar::DirBN) && start > 0)
        last = directionBefore(text, start, start);
    if (last == QChar::DirET)
        return false;
    for (int at = end; at > 0; at = start) {
        const QChar::Direction direction = directionBefore(text, at, start);
        if (isNeutralDirection(direction))
            continue;
        if (direction == QChar::DirL)
            return !paragraph.rightToLeft;
        if (direction == QChar::DirR || direction == QChar::DirAL)
            return paragraph.rightToLeft;
        return false;
    }
    return paragraph.given;
}

/// The first boundary between characters as the user sees them at or after \a at.
int graphemeBoundaryFrom(const QString &text, int at)
{
    if (at >= text.size())
        return int(text.size());
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    graphemes.setPosition(at);
    if (graphemes.isAtBoundary())
        return at;
    const int next = int(graphemes.toNextBoundary());
    return next < 0 ? int(text.size()) : next;
}

} // namespace RichTextParts

namespace {

/// Where a paragraph's text may end after \a from with its first lines drawn as before: on a boundary between
/// characters as the user sees them, and where the characters kept have the direction they have in the whole text:
/// else past the next character of a strong direction, since the direction of the neutral characters before it
/// depends on it.
int cutAfter(const QString &text, int from, const ParagraphDirection &paragraph)
{
    const int boundary = graphemeBoundaryFrom(text, from);
    if (boundary < text.size() && keepsDirectionsBefore(text, boundary, paragraph))
        return boundary;
    int at = from;
    while (at < text.size() && !isStrongDirection(text.at(at).direction()))
        ++at;
    if (at >= text.size())
        return int(text.size());
    return graphemeBoundaryFrom(text, at + 1);
}

bool isParagraphBreak(QChar c, bool html)
{
    return c == QChar::ParagraphSeparator || (!html && (c == QLatin1Char('\n') || c == QLatin1Char('\r')));
}

/// Whether the paragraph's first character of a strong direction, as the document finds it, is right to left.
bool startsRightToLeft(QStringView paragraph)
{
    for (int at = 0; at < paragraph.size(); ++at) {
        uint code = paragraph.at(at).unicode();
        if (QChar::isHighSurrogate(code) && at + 1 < paragraph.size() && paragraph.at(at + 1).isLowSurrogate())
            code = QChar::surrogateToUcs4(char16_t(code), paragraph.at(++at).unicode());
        const QChar::Direction direction = QChar::direction(code);
        if (direction == QChar::DirL)
            return false;
        if (direction == QChar::DirR || direction == QChar::DirAL)
            return true;
    }
    return false;
}

} // namespace

namespace RichTextParts {

/// Where a text given to a document without markup may end at or after \a at with what is kept drawn as before: as
/// cutAfter has it for the paragraph that holds the cut, whose direction comes from its text.
int keptWithItsDirections(const QString &text, int at, bool html)
{
    int start = at;
    while (start > 0 && !isParagraphBreak(text.at(start - 1), html))
        --start;
    int end = at;
    while (end < text.size() && !isParagraphBreak(text.at(end), html))
        ++end;
    const QString paragraph = text.mid(start, end - start);
    ParagraphDirection direction;
    direction.rightToLeft = startsRightToLeft(paragraph);
    return start + cutAfter(paragraph, at - start, direction);
}

/// Whether a cut paragraph's kept lines reach past the top \a height pixels by LinesBeyondShown.
bool keepsEnough(QTextDocument *document, const QTextBlock &block, int height)
{
    // Lays the document out up to this paragraph, which is cut or short, as is all before it. A table is laid out
    // whole before its cells' paragraphs have their places.
    QAbstractTextDocumentLayout *documentLayout = document->documentLayout();
    if (const QTextTable *table = QTextCursor(block).currentTable())
        documentLayout->blockBoundingRect(document->findBlock(table->lastPosition() + 1));
    const QRectF placed = documentLayout->blockBoundingRect(block);
    const QTextLayout *layout = block.layout();
    const int lines = layout ? layout->lineCount() : 0;
    if (lines <= LinesBeyondShown)
        return false;
    return placed.top() + layout->lineAt(lines - 1 - LinesBeyondShown).y() >= height;
}

/// The widths of the first \a length characters of the paragraph, measured as the document measures a cell's
/// paragraphs: laid out once in lines too wide to break.
ParagraphWidths widthsOf(const QTextDocument &document, const QTextBlock &block, int length)
{
    QTextLayout layout(block.text().left(length), document.defaultFont());
    QTextOption option = document.defaultTextOption();
    option.setTextDirection(block.textDirection());
    layout.setTextOption(option);
    QVector<QTextLayout::FormatRange> formats = block.textFormats();
    for (auto range = formats.begin(); range != formats.end();) {
        if (range->start >= length) {
            range = formats.erase(range);
            continue;
        }
        range->length = std::min(range->length, length - range->start);
        ++range;
    }
    layout.setFormats(formats);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(MeasuringLineWidth);
    layout.endLayout();
    return {layout.minimumWidth(), layout.maximumWidth()};
}

} // namespace RichTextParts

namespace {

/// The width that the table may take at most, in a document of that width.
qreal widestTable(const QTextTable &table, qreal documentWidth)
{
    const QTextLength width = table.format().width();
    qreal widest = documentWidth;
    if (width.type() == QTextLength::FixedLength)
        widest = std::max(widest, width.rawValue());
    else if (width.type() == QTextLength::PercentageLength)
        widest = std::max(widest, width.rawValue() * documentWidth / 100);
    return widest;
}

bool alignsAtTop(const QTextTableCell &cell)
{
    const QTextCharFormat::VerticalAlignment alignment = cell.format().verticalAlignment();
    return alignment == QTextCharFormat::AlignNormal || alignment == QTextCharFormat::AlignTop;
}

/// A cell that holds a paragraph, directly or in the tables inside it, and its table.
struct HoldingCell
{
    const QTextTable *table;
    QTextTableCell cell;
};

/// Whether the places of the cells that hold the paragraph, from the root frame's table in, and their tables'
/// columns stay as they are when the paragraph's text after \a at is dropped. The columns take their widths from
/// each cell's widest piece that cannot be broken, which the kept text must hold, and from the width of its text on
/// one line, which no table that holds it can reach while the kept text is wider than \a widest, the most that the
/// innermost table may take. A table inside a cell asks of the cell's column what its own columns ask. Cells that
/// span rows or columns share those widths otherwise. The rows grow with the text, so every other cell of each row
/// must stand at its top.
bool cellKeepsItsPlace(const QTextDocument &document, const std::vector<HoldingCell> &holders, const QTextBlock &block,
                       int at, qreal widest)
{
    for (const HoldingCell &holder : holders) {
        const QTextTableCell &cell = holder.cell;
        if (cell.rowSpan() != 1 || cell.columnSpan() != 1)
            return false;
        for (int column = 0; column < holder.table->columns(); ++column) {
            const QTextTableCell beside = holder.table->cellAt(cell.row(), column);
            if (column != cell.column() && !alignsAtTop(beside))
                return false;
        }
    }
    // A picture or another object in what is dropped has a width of its own.
    if (QStringView(block.text()).mid(at).contains(QChar::ObjectReplacementCharacter))
        return false;
    const ParagraphWidths kept = widthsOf(document, block, at);
    if (kept.natural < widest)
        return false;
    return kept.least == widthsOf(document, block, block.length() - 1).least;
}

/// Whether the paragraph's text from \a at holds a picture that floats, which the document places beside the
/// paragraph's first lines.
bool floatsFrom(const QTextDocument &document, const QTextBlock &block, int at)
{
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (fragment.position() + fragment.length() <= block.position() + at || !fragment.charFormat().isImageFormat())
            continue;
        const auto *frame = qobject_cast<const QTextFrame *>(document.objectForFormat(fragment.charFormat()));
        if (frame && frame->frameFormat().position() != QTextFrameFormat::InFlow)
            return true;
    }
    return false;
}

/// Cuts the paragraph to \a units characters and a few more where that keeps the text's directions and no picture
/// floats in what is dropped; false when it is kept whole.
bool cutParagraph(QTextDocument *document, const QTextBlock &block, qsizetype units,
                  const std::function<bool(int)> &mayCutAt)
{
    if (!block.isValid() || block.length() <= units || block.blockFormat().nonBreakableLines())
        return false;
    const QString text = block.text();
    const int at = cutAfter(text, int(units), directionOf(*document, block));
    if (at >= text.size() || floatsFrom(*document, block, at) || !mayCutAt(at))
        return false;
    QTextCursor cursor(document);
    cursor.setPosition(block.position() + at);
    cursor.setPosition(block.position() + int(text.size()), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    return true;
}

/// Cuts the long paragraphs of the table's cells, and of the tables inside them, that keep their place, where the
/// table that holds this one may take \a widest at most; \a holders are the cells that hold the table.
void cutCells(QTextDocument *document, QTextTable &table, qsizetype units, qreal widest,
              std::vector<HoldingCell> &holders, std::vector<QTextBlock> &cut)
{
    const qreal tableWidest = widestTable(table, widest);
    for (int row = 0; row < table.rows(); ++row) {
        for (int column = 0; column < table.columns(); ++column) {
            const QTextTableCell cell = table.cellAt(row, column);
            if (cell.row() != row || cell.column() != column)
                continue;
            holders.push_back({&table, cell});
            for (QTextFrame::iterator it = cell.begin(); !it.atEnd(); ++it) {
                if (auto *inner = qobject_cast<QTextTable *>(it.currentFrame())) {
                    cutCells(document, *inner, units, tableWidest, holders, cut);
                    continue;
                }
                const QTextBlock block = it.currentBlock();
                const auto keepsPlace = [&](int at) {
                    return cellKeepsItsPlace(*document, holders, block, at, tableWidest);
                };
                if (cutParagraph(document, block, units, keepsPlace))
                    cut.push_back(block);
            }
            holders.pop_back();
        }
    }
}

} // namespace

namespace RichTextParts {

/// Cuts each long paragraph of the root frame, and of the cells of its tables where the table keeps its columns, to
/// \a units characters and a few more, and gives the paragraphs cut. Other frames are kept whole.
std::vector<QTextBlock> cutParagraphs(QTextDocument *document, qsizetype units, qreal width)
{
    QTextFrame *root = document->rootFrame();
    std::vector<QTextBlock> cut;
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    for (QTextFrame::iterator it = root->begin(); !it.atEnd(); ++it) {
        if (auto *table = qobject_cast<QTextTable *>(it.currentFrame())) {
            std::vector<HoldingCell> holders;
            cutCells(document, *table, units, width, holders, cut);
            continue;
        }
        const QTextBlock block = it.currentBlock();
        if (cutParagraph(document, block, units, [](int) { return true; }))
            cut.push_back(block);
    }
    document->setUndoRedoEnabled(undo);
    return cut;
}

} // namespace RichTextParts

} // namespace Korvan
