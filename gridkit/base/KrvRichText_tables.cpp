// The cut of a long table to the rows that show, with the widest of the rest in one row below them.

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

/// What a table's column takes from its cells for its width, padding included: the widest of their pieces that
/// cannot be broken, and the widest of their texts on one line, with the paragraphs and the cell that ask for them.
struct ColumnWidths
{
    qreal least = 0;
    qreal natural = 0;
    QTextBlock leastBlock;
    QTextBlock naturalBlock;
    QTextTableCell naturalCell;
};

qreal horizontalPadding(const QTextTable &table, const QTextTableCell &cell)
{
    const QTextTableCellFormat format = cell.format().toTableCellFormat();
    return paddingOf(format, QTextFormat::TableCellLeftPadding, table.format())
           + paddingOf(format, QTextFormat::TableCellRightPadding, table.format());
}

/// Adds what the cell asks of its column; false where that is more than its paragraphs alone tell: other frames,
/// pictures, lists, margins and borders of their own.
bool addCellWidths(const QTextDocument &document, const QTextTable &table, const QTextTableCell &cell,
                   ColumnWidths &widths)
{
    const QTextTableCellFormat format = cell.format().toTableCellFormat();
    if (format.hasProperty(QTextFormat::TableCellLeftBorder) || format.hasProperty(QTextFormat::TableCellRightBorder))
        return false;
    const qreal padding = horizontalPadding(table, cell);
    for (QTextFrame::iterator it = cell.begin(); !it.atEnd(); ++it) {
        const QTextBlock block = it.currentBlock();
        if (it.currentFrame() || !block.isValid() || block.textList())
            return false;
        const QTextBlockFormat blockFormat = block.blockFormat();
        if (blockFormat.leftMargin() != 0 || blockFormat.rightMargin() != 0 || blockFormat.indent() != 0
            || blockFormat.textIndent() != 0 || block.text().contains(QChar::ObjectReplacementCharacter))
            return false;
        const ParagraphWidths paragraph = widthsOf(document, block, block.length() - 1);
        if (paragraph.least + padding > widths.least) {
            widths.least = paragraph.least + padding;
            widths.leastBlock = block;
        }
        if (paragraph.natural + padding > widths.natural) {
            widths.natural = paragraph.natural + padding;
            widths.naturalBlock = block;
            widths.naturalCell = cell;
        }
    }
    return true;
}

/// How many of the rows dropped from a long table are read again whole at most, for what they ask of the columns.
constexpr int MostCopiedRows = 16;

/// What the table's rows from \a kept on ask of each column, where no cell spans the place of the cut; false where
/// they cannot be told so. A dropped row whose cells span columns, whose widths they share out, or hold more than
/// paragraphs alone tell goes into \a copied instead, to be read again whole, where no cell spans rows into or out of
/// it. What the rows before ask is in \a above, measured as their paragraphs alone tell: they may ask for more,
/// never less.
bool widthsBelow(const QTextDocument &document, const QTextTable &table, int kept, std::vector<ColumnWidths> &above,
                 std::vector<ColumnWidths> &below, std::vector<int> &copied)
{
    above.assign(size_t(table.columns()), {});
    below.assign(size_t(table.columns()), {});
    copied.clear();
    std::vector<ColumnWidths> rowWidths;
    for (int row = 0; row < table.rows(); ++row) {
        rowWidths = below;
        bool paragraphsTell = true;
        bool spansRows = false;
        for (int column = 0; column < table.columns(); ++column) {
            const QTextTableCell cell = table.cellAt(row, column);
            if (cell.row() != row || cell.column() != column) {
                if (row >= kept && cell.row() < kept)
                    return false;
                spansRows = spansRows || cell.row() != row;
                continue;
            }
            if (row < kept && row + cell.rowSpan() > kept)
                return false;
            if (row < kept) {
                if (cell.columnSpan() == 1)
                    addCellWidths(document, table, cell, above[size_t(column)]);
                continue;
            }
            spansRows = spansRows || cell.rowSpan() != 1;
            if (cell.columnSpan() != 1 || !addCellWidths(document, table, cell, rowWidths[size_t(column)]))
                paragraphsTell = false;
        }
        if (row < kept)
            continue;
        if (paragraphsTell) {
            below.swap(rowWidths);
            continue;
        }
        if (spansRows || int(copied.size()) == MostCopiedRows)
            return false;
        copied.push_back(row);
    }
    return true;
}

/// A paragraph taken out of its document.
struct CopiedParagraph
{
    QTextBlockFormat format;
    QTextCharFormat charFormat;
    QTextDocumentFragment text;
};

CopiedParagraph copyOf(const QTextBlock &block)
{
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    return {block.blockFormat(), block.charFormat(), cursor.selection()};
}

/// The paragraphs of dropped rows that ask the most of one column, for a cell of a row kept in their place.
struct WidestOfColumn
{
    int column = 0;
    QTextCharFormat cellFormat;
    std::vector<CopiedParagraph> paragraphs;
    ColumnWidths widths;
};

/// What the dropped rows ask of each column where it is more than the kept rows ask; false where a cell that holds
/// the widest paragraphs would not ask as much of its column as the paragraphs did in theirs.
bool widestOfColumns(const QTextTable &table, const std::vector<ColumnWidths> &above,
                     const std::vector<ColumnWidths> &below, std::vector<WidestOfColumn> &widest)
{
    widest.clear();
    for (size_t column = 0; column < below.size(); ++column) {
        const ColumnWidths &dropped = below[column];
        if (dropped.least <= above[column].least && dropped.natural <= above[column].natural)
            continue;
        const QTextTableCell leastCell = table.cellAt(dropped.leastBlock.position());
        if (horizontalPadding(table, dropped.naturalCell) != horizontalPadding(table, leastCell))
            return false;
        WidestOfColumn copied{int(column), dropped.naturalCell.format(), {copyOf(dropped.naturalBlock)}, dropped};
        if (dropped.leastBlock != dropped.naturalBlock)
            copied.paragraphs.push_back(copyOf(dropped.leastBlock));
        widest.push_back(std::move(copied));
    }
    return true;
}

/// Adds a row below the table's rows for the widest paragraphs; false where its cells do not ask
/// of their columns what the paragraphs asked.
bool addWidestRow(const QTextDocument &document, QTextTable &table, const std::vector<WidestOfColumn> &widest)
{
    if (widest.empty())
        return true;
    const int added = table.rows();
    table.appendRows(1);
    for (const WidestOfColumn &column : widest) {
        QTextTableCell cell = table.cellAt(added, column.column);
        cell.setFormat(column.cellFormat);
        QTextCursor into = cell.firstCursorPosition();
        for (size_t at = 0; at < column.paragraphs.size(); ++at) {
            const CopiedParagraph &paragraph = column.paragraphs[at];
            if (at == 0) {
                into.setBlockFormat(paragraph.format);
                into.setBlockCharFormat(paragraph.charFormat);
            } else {
                into.insertBlock(paragraph.format, paragraph.charFormat);
            }
            into.insertFragment(paragraph.text);
        }
        ColumnWidths copied;
        if (!addCellWidths(document, table, table.cellAt(added, column.column), copied)
            || copied.least != column.widths.least || copied.natural != column.widths.natural)
            return false;
    }
    return true;
}

bool sameBlock(const QTextBlock &one, const QTextBlock &other)
{
    return one.text() == other.text() && one.blockFormat() == other.blockFormat()
           && one.charFormat() == other.charFormat() && one.textFormats() == other.textFormats();
}

bool sameFrame(const QTextFrame &one, const QTextFrame &other);

/// Whether two runs of a frame's or a cell's paragraphs and frames hold the same, in the same formats.
bool sameContent(QTextFrame::iterator mine, QTextFrame::iterator theirs)
{
    for (; !mine.atEnd() && !theirs.atEnd(); ++mine, ++theirs) {
        const QTextFrame *myFrame = mine.currentFrame();
        const QTextFrame *theirFrame = theirs.currentFrame();
        if (myFrame || theirFrame) {
            if (!myFrame || !theirFrame || !sameFrame(*myFrame, *theirFrame))
                return false;
        } else if (!sameBlock(mine.currentBlock(), theirs.currentBlock())) {
            return false;
        }
    }
    return mine.atEnd() && theirs.atEnd();
}

bool sameCell(const QTextTableCell &one, const QTextTableCell &other)
{
    return one.rowSpan() == other.rowSpan() && one.columnSpan() == other.columnSpan() && one.format() == other.format()
           && sameContent(one.begin(), other.begin());
}

/// Whether two frames, tables among them, hold the same in the same formats, up to the first \a rows rows of a table.
bool sameFrameUpTo(const QTextFrame &one, const QTextFrame &other, int rows)
{
    if (one.frameFormat() != other.frameFormat())
        return false;
    const auto *myTable = qobject_cast<const QTextTable *>(&one);
    const auto *theirTable = qobject_cast<const QTextTable *>(&other);
    if (!myTable || !theirTable)
        return !myTable && !theirTable && sameContent(one.begin(), other.begin());
    if (theirTable->rows() < rows || myTable->columns() != theirTable->columns())
        return false;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < myTable->columns(); ++column) {
            const QTextTableCell cell = myTable->cellAt(row, column);
            if (cell.row() == row && cell.column() == column && !sameCell(cell, theirTable->cellAt(row, column)))
                return false;
        }
    }
    return true;
}

bool sameFrame(const QTextFrame &one, const QTextFrame &other)
{
    const auto *table = qobject_cast<const QTextTable *>(&one);
    const auto *theirs = qobject_cast<const QTextTable *>(&other);
    if (table && theirs && table->rows() != theirs->rows())
        return false;
    return sameFrameUpTo(one, other, table ? table->rows() : 0);
}

/// Whether \a cut holds what \a whole holds up to the first \a rows rows of its table \a table, in the same formats:
/// the paragraphs, tables and other frames before it too, none of which floats.
bool keepsTheStart(const QTextDocument &whole, const QTextTable &table, const QTextDocument &cut, int rows)
{
    if (whole.rootFrame()->frameFormat() != cut.rootFrame()->frameFormat())
        return false;
    // Qt places a table beside a floating frame or below it as all of the table's rows ask; a floating picture is
    // such a frame too, inside its paragraph.
    for (const QTextFrame *child : whole.rootFrame()->childFrames()) {
        if (child == &table)
            break;
        if (child->frameFormat().position() != QTextFrameFormat::InFlow)
            return false;
    }
    QTextFrame::iterator mine = whole.rootFrame()->begin();
    QTextFrame::iterator theirs = cut.rootFrame()->begin();
    for (; !mine.atEnd() && !theirs.atEnd(); ++mine, ++theirs) {
        const QTextFrame *myFrame = mine.currentFrame();
        const QTextFrame *theirFrame = theirs.currentFrame();
        if (myFrame == &table)
            return theirFrame && sameFrameUpTo(table, *theirFrame, rows);
        if (myFrame || theirFrame) {
            if (!myFrame || !theirFrame || !sameFrame(*myFrame, *theirFrame))
                return false;
        } else if (!sameBlock(mine.currentBlock(), theirs.currentBlock())) {
            return false;
        }
    }
    return false;
}

/// The document's table \a index among those of its root frame.
QTextTable *tableAt(const QTextDocument &document, int index)
{
    for (QTextFrame *child : document.rootFrame()->childFrames()) {
        if (auto *table = qobject_cast<QTextTable *>(child); table && index-- == 0)
            return table;
    }
    return nullptr;
}

/// The first table of the document's root frame that has more rows than \a rows, and its place among the tables
/// there.
QTextTable *longTable(const QTextDocument &document, int rows, int &index)
{
    index = 0;
    for (QTextFrame *child : document.rootFrame()->childFrames()) {
        auto *table = qobject_cast<QTextTable *>(child);
        if (!table)
            continue;
        if (table->rows() > rows)
            return table;
        ++index;
    }
    return nullptr;
}

/// The text up to the first rows kept of the document's table \a index and the rows dropped that are read again
/// whole, \a kept in all, read again, with a row below them for the widest paragraphs of the other rows dropped;
/// false where it does not hold what the document holds there.
bool giveTableStart(QTextDocument *document, const QString &above, int index, const QSize &kept,
                    const std::vector<WidestOfColumn> &widest)
{
    document->setPageSize(QSizeF(0, 0));
    giveHtml(document, above);
    QTextTable *table = tableAt(*document, index);
    if (!table || table->rows() != kept.height() || table->columns() != kept.width())
        return false;
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    const bool added = addWidestRow(*document, *table, widest);
    document->setUndoRedoEnabled(undo);
    return added;
}

} // namespace

namespace RichTextParts {

/// Cuts the document given \a html to the rows of its first long table in the root frame that show in the top
/// \a height pixels at \a width and a few beyond, dropping what follows; false where it stays whole. A table lays out
/// all of its rows, each time it is laid out, to find its columns' widths, so thousands of rows take seconds where a
/// few show. The text up to the rows kept is read again, with the few dropped rows whose cells span columns or hold
/// more than paragraphs, and a row below them gets the paragraphs of the other dropped rows that ask the most of each
/// column, so that the columns keep their widths.
bool cutLongTableRows(QTextDocument *document, const QString &html, const QSize &shown)
{
    const qreal lineSpacing = std::max(QFontMetricsF(document->defaultFont()).lineSpacing(), qreal(1));
    const int height = std::max(shown.height(), 0);
    const int rows = int(std::ceil(height / lineSpacing)) + LinesBeyondShown;
    for (int kept : {rows, rows * SecondCutFactor}) {
        int index = 0;
        const QTextTable *table = longTable(*document, kept, index);
        std::vector<ColumnWidths> above;
        std::vector<ColumnWidths> below;
        std::vector<WidestOfColumn> widest;
        std::vector<int> copied;
        if (!table || !widthsBelow(*document, *table, kept, above, below, copied)
            || !widestOfColumns(*table, above, below, widest))
            return false;
        const std::vector<int> starts = rowStartsIn(html, index);
        if (int(starts.size()) != table->rows() + 1)
            return false;
        QString start = html.left(starts[size_t(kept)]);
        for (int row : copied)
            start += QStringView(html).mid(starts[size_t(row)], starts[size_t(row) + 1] - starts[size_t(row)]);
        GridTextDocument cut;
        cut.setDefaultFont(document->defaultFont());
        cut.setDefaultTextOption(document->defaultTextOption());
        cut.setDefaultStyleSheet(document->defaultStyleSheet());
        cut.setDocumentMargin(document->documentMargin());
        const QSize cells(table->columns(), kept + int(copied.size()));
        if (!giveTableStart(&cut, start, index, cells, widest) || !keepsTheStart(*document, *table, cut, kept))
            return false;
        cut.setTextWidth(shown.width());
        const QTextTable *cutTable = tableAt(cut, index);
        const QTextBlock last = cut.findBlock(cutTable->cellAt(kept - 1, 0).firstPosition());
        if (cut.documentLayout()->blockBoundingRect(last).top() < height)
            continue;
        if (giveTableStart(document, start, index, cells, widest))
            return true;
        document->setPageSize(QSizeF(0, 0));
        giveHtml(document, html);
        return false;
    }
    return false;
}

} // namespace RichTextParts
} // namespace Korvan
