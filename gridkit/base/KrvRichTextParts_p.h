#pragma once

// What the pieces of the grid's rich-text handling share: the tag reader, the directions of a paragraph, and the
// cuts of long paragraphs that the long tables and the cut lines build on.

#include <QSize>
#include <QString>
#include <QStringView>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFormat>
#include <QTextOption>

#include <vector>

class QTextTable;

namespace Korvan {
namespace RichTextParts {

/// The lines of a cut paragraph kept below what shows: the line that holds the cut and the one before it may break
/// otherwise than in the whole paragraph.
constexpr int LinesBeyondShown = 3;
/// How much more of each paragraph a second cut keeps, where the first kept too little of text in small fonts.
constexpr int SecondCutFactor = 8;
/// A line wide enough for any text the grid is given, within Qt's fixed-point numbers.
constexpr qreal MeasuringLineWidth = 1e7;

/// The direction that a paragraph's layout is given.
struct ParagraphDirection
{
    bool rightToLeft = false;
    /// Set by the paragraph or the document rather than found in the text.
    bool given = false;
};

/// What a table takes from a paragraph for the width of its column: the widest piece that its wrapping cannot
/// break, and the width of its text on one line.
struct ParagraphWidths
{
    qreal least = 0;
    qreal natural = 0;
};

/// Where the HTML opens each row of its table \a table among those that no other table holds, followed by where the
/// table ends: where it is closed, or the end of the text.
std::vector<int> rowStartsIn(const QString &html, int table);
/// The padding of a cell on one side: its own, or else its table's.
double paddingOf(const QTextTableCellFormat &cell, QTextFormat::Property side, const QTextTableFormat &table);
/// Gives the document the HTML; a grid document counts the pixels of its pictures again for each text.
void giveHtml(QTextDocument *document, const QString &html);

bool isExplicitDirection(QChar::Direction direction);
ParagraphDirection directionOf(const QTextDocument &document, const QTextBlock &block);
/// Whether every character before \a end keeps its direction whatever follows.
bool keepsDirectionsBefore(const QString &text, int end, const ParagraphDirection &paragraph);
/// The first boundary between characters as the user sees them at or after \a at.
int graphemeBoundaryFrom(const QString &text, int at);
/// Where a text given to a document without markup may end at or after \a at with what is kept drawn as before.
int keptWithItsDirections(const QString &text, int at, bool html);
/// Whether a cut paragraph's kept lines reach past the top \a height pixels by LinesBeyondShown.
bool keepsEnough(QTextDocument *document, const QTextBlock &block, int height);
/// The widths of the first \a length characters of the paragraph, measured as the document measures a cell's.
ParagraphWidths widthsOf(const QTextDocument &document, const QTextBlock &block, int length);
/// Cuts each long paragraph of the root frame, and of the cells of its tables where the table keeps its columns, to
/// \a units characters and a few more, and gives the paragraphs cut.
std::vector<QTextBlock> cutParagraphs(QTextDocument *document, qsizetype units, qreal width);

/// Whether a paragraph of that wrap mode breaks its lines anywhere at all.
bool wrapsAnywhere(QTextOption::WrapMode wrap);

/// Lays out of the first long table of the root frame only the rows that show and a few more, with the widest of
/// the rest in one row below them; false when the table is kept whole.
bool cutLongTableRows(QTextDocument *document, const QString &html, const QSize &shown);

} // namespace RichTextParts
} // namespace Korvan
