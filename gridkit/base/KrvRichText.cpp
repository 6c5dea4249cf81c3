#include "KrvRichText_p.h"

#include "KrvGridGlobal.h"
#include "KrvGridTexts.h"
#include "KrvPictureReader_p.h"
#include "KrvQtExports_p.h"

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

namespace {

/// Three thousand open elements took Qt's parser half a second for one cell and ten thousand four seconds. Neither
/// an editor nor a hand nests nearly so deep.
constexpr int DeepestElement = 1000;
/// Qt lays text out in fixed-point numbers that overflow at 2^25 pixels, and its layout of a table past them never
/// ends: one cell padded by 30,000,000 pixels is enough. What tables add to a text in spacing, padding, borders and
/// margins stays well below that, with room for the text itself.
constexpr double LargestTableSpacing = 1e7;
/// Each level of tables inside tables doubles the time of the layout; twenty levels never end.
constexpr int DeepestTable = 12;

/// Where Qt's parser puts an element among those that are open before it.
enum class Placement {
    Inside,       // inside the innermost open element
    Childless,    // holds nothing, so it never stays open
    Paragraph,    // beside an open paragraph, which it ends with the inline elements inside it
    ListItem,     // beside a list item just before it
    Cell,         // inside the innermost row; without one Qt makes a table and a row for it
    Row,          // inside the innermost table or table section; without one Qt makes a table for it
    TableSection, // inside the innermost table
    Description,  // inside the innermost term or description list
    Term,         // inside the innermost description list
};

struct ElementRule
{
    const char *tag;
    Placement placement;
};

constexpr ElementRule elementRules[] = {
    {"br", Placement::Childless},
    {"hr", Placement::Childless},
    {"img", Placement::Childless},
    {"meta", Placement::Childless},
    {"p", Placement::Paragraph},
    {"li", Placement::ListItem},
    {"td", Placement::Cell},
    {"th", Placement::Cell},
    {"tr", Placement::Row},
    {"thead", Placement::TableSection},
    {"tbody", Placement::TableSection},
    {"tfoot", Placement::TableSection},
    {"caption", Placement::TableSection},
    {"dd", Placement::Description},
    {"dt", Placement::Term},
};

/// The elements that end the search of a new paragraph for an open one.
constexpr const char *blockTags[] = {"html",  "body",  "div",   "p",  "h1",      "h2",     "h3",
                                     "h4",    "h5",    "h6",    "ul", "ol",      "li",     "dl",
                                     "dt",    "dd",    "table", "tr", "td",      "th",     "thead",
                                     "tbody", "tfoot", "pre",   "hr", "caption", "center", "blockquote"};

bool isTag(QStringView tag, QLatin1String name)
{
    return tag.compare(name, Qt::CaseInsensitive) == 0;
}

template <size_t Count>
bool isAnyOf(QStringView tag, const char *const (&names)[Count])
{
    return std::any_of(std::begin(names), std::end(names),
                       [tag](const char *name) { return isTag(tag, QLatin1String(name)); });
}

Placement placementOf(QStringView tag)
{
    for (const ElementRule &rule : elementRules) {
        if (isTag(tag, QLatin1String(rule.tag)))
            return rule.placement;
    }
    return Placement::Inside;
}

/// The elements that Qt's parser keeps open, followed tag by tag. Where Qt mends broken HTML in ways not followed
/// here, the depth comes out higher than Qt's, never lower.
class OpenElements
{
public:
    int deepest() const { return m_deepest; }

    void enter(QStringView tag)
    {
        switch (placementOf(tag)) {
        case Placement::Childless:
            return;
        case Placement::Inside:
            break;
        case Placement::Paragraph: {
            const int block = innermost([](QStringView open) { return isAnyOf(open, blockTags); });
            if (block >= 0 && isTag(m_open[size_t(block)], QLatin1String("p")))
                keepBelow(block);
            break;
        }
        case Placement::ListItem:
            if (!m_open.empty() && isTag(m_open.back(), QLatin1String("li")))
                m_open.pop_back();
            break;
        case Placement::Cell:
            placeInside([](QStringView open) { return isTag(open, QLatin1String("tr")); }, {u"table", u"tr"});
            break;
        case Placement::Row:
            placeInside(
                [](QStringView open) {
                    return isTag(open, QLatin1String("table")) || isTag(open, QLatin1String("thead"))
                           || isTag(open, QLatin1String("tbody")) || isTag(open, QLatin1String("tfoot"));
                },
                {u"table"});
            break;
        case Placement::TableSection:
            placeInside([](QStringView open) { return isTag(open, QLatin1String("table")); }, {});
            break;
        case Placement::Description:
            placeInside(
                [](QStringView open) { return isTag(open, QLatin1String("dt")) || isTag(open, QLatin1String("dl")); },
                {});
            break;
        case Placement::Term:
            placeInside([](QStringView open) { return isTag(open, QLatin1String("dl")); }, {});
            break;
        }
        open(tag);
    }

    /// Closes the innermost open element of that name and all inside it; a tag that closes nothing is ignored.
    void leave(QStringView tag)
    {
        const int at = innermost([tag](QStringView open) { return open.compare(tag, Qt::CaseInsensitive) == 0; });
        if (at >= 0)
            keepBelow(at);
    }

    /// Where the outermost open table is among the open elements, or -1.
    int outermostTable() const
    {
        for (size_t at = 0; at < m_open.size(); ++at) {
            if (isTag(m_open[at], QLatin1String("table")))
                return int(at);
        }
        return -1;
    }

    /// Whether the innermost open element is a row of the table open at \a table, directly or in one of its sections.
    bool isRowOf(int table) const
    {
        if (table < 0 || m_open.empty() || !isTag(m_open.back(), QLatin1String("tr")))
            return false;
        for (size_t at = size_t(table) + 1; at + 1 < m_open.size(); ++at) {
            const QStringView open = m_open[at];
            if (!isTag(open, QLatin1String("thead")) && !isTag(open, QLatin1String("tbody"))
                && !isTag(open, QLatin1String("tfoot")))
                return false;
        }
        return true;
    }

private:
    void open(QStringView tag)
    {
        m_open.push_back(tag);
        m_deepest = std::max(m_deepest, int(m_open.size()));
    }

    /// The index of the innermost open element that matches, or -1.
    template <typename Matches>
    int innermost(Matches matches) const
    {
        for (int at = int(m_open.size()) - 1; at >= 0; --at) {
            if (matches(m_open[size_t(at)]))
                return at;
        }
        return -1;
    }

    void keepBelow(int index) { m_open.resize(size_t(index)); }

    /// Closes what is open inside the innermost element that can hold the new one; where none is open, opens the
    /// elements that Qt's parser makes in its place.
    template <typename CanHold>
    void placeInside(CanHold canHold, std::initializer_list<QStringView> made)
    {
        const int holder = innermost(canHold);
        if (holder >= 0) {
            keepBelow(holder + 1);
            return;
        }
        for (QStringView tag : made)
            open(tag);
    }

    std::vector<QStringView> m_open;
    int m_deepest = 0;
};

/// Reads the tags of an HTML text in order, as Qt's parser tells them from text, comments and declarations.
class TagReader
{
public:
    explicit TagReader(QStringView html) : m_html(html) {}

    /// The next tag, false at the end of the text.
    bool next(QStringView &name, bool &closing)
    {
        while ((m_at = int(m_html.indexOf(u'<', m_at))) >= 0) {
            m_tagStart = m_at;
            if (m_html.mid(m_at, 4) == QLatin1String("<!--")) {
                const int end = int(m_html.indexOf(QLatin1String("-->"), m_at + 4));
                m_at = end < 0 ? int(m_html.size()) : end + 3;
                continue;
            }
            const QChar after = m_at + 1 < m_html.size() ? m_html[m_at + 1] : QChar();
            if (after == u'!') {
                m_at = endOfTag(m_at + 2);
                continue;
            }
            closing = after == u'/';
            const int start = m_at + (closing ? 2 : 1);
            int end = start;
            while (end < m_html.size()
                   && (m_html[end].isLetterOrNumber() || m_html[end] == u'-' || m_html[end] == u':'))
                ++end;
            if (end == start || !m_html[start].isLetter()) {
                ++m_at;
                continue;
            }
            name = m_html.mid(start, end - start);
            m_at = endOfTag(end);
            return true;
        }
        m_at = int(m_html.size());
        return false;
    }

    /// Where the last tag read starts.
    int tagStart() const { return m_tagStart; }

private:
    /// Past the '>' that ends the tag; a quoted attribute value may hold one.
    int endOfTag(int from) const
    {
        QChar quote;
        for (int at = from; at < m_html.size(); ++at) {
            const QChar c = m_html[at];
            if (quote.isNull() && c == u'>')
                return at + 1;
            if (c == quote)
                quote = QChar();
            else if (quote.isNull() && (c == u'"' || c == u'\''))
                quote = c;
        }
        return int(m_html.size());
    }

    QStringView m_html;
    int m_at = 0;
    int m_tagStart = 0;
};

/// Stops at the first element deeper than the bound, so that the time stays in proportion to the text.
bool nestsTooDeep(QStringView html)
{
    OpenElements elements;
    TagReader reader(html);
    QStringView name;
    bool closing = false;
    while (elements.deepest() <= DeepestElement && reader.next(name, closing)) {
        if (closing)
            elements.leave(name);
        else
            elements.enter(name);
    }
    return elements.deepest() > DeepestElement;
}

/// The padding of a cell on one side: its own, or else its table's.
double paddingOf(const QTextTableCellFormat &cell, QTextFormat::Property side, const QTextTableFormat &table)
{
    return qAbs(cell.hasProperty(side) ? cell.doubleProperty(side) : table.cellPadding());
}

struct TablesCost
{
    double down = 0;
    double across = 0;
    int deepest = 0;
};

/// Adds what the table's spacing, padding, borders and margins take down and across: the largest padding of each
/// row and of each column, and a spacing and two borders between and around them.
void addSpacing(const QTextTable &table, TablesCost &cost)
{
    const QTextTableFormat format = table.format();
    std::vector<double> columnPadding(size_t(table.columns()), 0.0);
    double rowsPadding = 0;
    for (int row = 0; row < table.rows(); ++row) {
        double rowPadding = 0;
        for (int column = 0; column < table.columns(); ++column) {
            const QTextTableCellFormat cell = table.cellAt(row, column).format().toTableCellFormat();
            rowPadding = std::max(rowPadding, paddingOf(cell, QTextFormat::TableCellTopPadding, format)
                                                  + paddingOf(cell, QTextFormat::TableCellBottomPadding, format));
            double &across = columnPadding[size_t(column)];
            across = std::max(across, paddingOf(cell, QTextFormat::TableCellLeftPadding, format)
                                          + paddingOf(cell, QTextFormat::TableCellRightPadding, format));
        }
        rowsPadding += rowPadding;
    }
    double columnsPadding = 0;
    for (double padding : columnPadding)
        columnsPadding += padding;
    const double gap = qAbs(format.cellSpacing()) + 2 * qAbs(format.border());
    // The frame's padding is one figure for all four sides.
    const double framePadding = 2 * qAbs(format.padding());
    cost.down +=
        qAbs(format.topMargin()) + qAbs(format.bottomMargin()) + framePadding + (table.rows() + 1) * gap + rowsPadding;
    cost.across += qAbs(format.leftMargin()) + qAbs(format.rightMargin()) + framePadding + (table.columns() + 1) * gap
                   + columnsPadding;
}

/// Tables one inside another count as fully as tables one after another.
void addTables(const QTextFrame &frame, int depth, TablesCost &cost)
{
    const auto *table = qobject_cast<const QTextTable *>(&frame);
    if (table) {
        ++depth;
        cost.deepest = std::max(cost.deepest, depth);
        addSpacing(*table, cost);
    }
    const QList<QTextFrame *> children = frame.childFrames();
    for (const QTextFrame *child : children)
        addTables(*child, depth, cost);
}

/// The lines of a cut paragraph kept below what shows: the line that holds the cut and the one before it may break
/// otherwise than in the whole paragraph.
constexpr int LinesBeyondShown = 3;
/// How much more of each paragraph a second cut keeps, where the first kept too little of text in small fonts.
constexpr int SecondCutFactor = 8;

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

bool isExplicitDirection(QChar::Direction direction)
{
    return isAnyOf(direction, explicitDirections);
}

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

/// The direction that a paragraph's layout is given.
struct ParagraphDirection
{
    bool rightToLeft = false;
    /// Set by the paragraph or the document rather than found in the text.
    bool given = false;
};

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

/// A line wide enough for any text the grid is given, within Qt's fixed-point numbers.
constexpr qreal MeasuringLineWidth = 1e7;

/// What a table takes from a paragraph for the width of its column: the widest piece that its wrapping cannot
/// break, and the width of its text on one line.
struct ParagraphWidths
{
    qreal least = 0;
    qreal natural = 0;
};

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

/// Whether the cell's place and the table's columns stay as they are when the text of one of its paragraphs after
/// \a at is dropped. The columns take their widths from each cell's widest piece that cannot be broken, which the
/// kept text must hold, and from the width of its text on one line, which the table cannot reach while the kept
/// text is wider than the table can be. Cells that span rows or columns share those widths otherwise. The row
/// grows with the text, so every other cell of the row must stand at its top.
bool cellKeepsItsPlace(const QTextDocument &document, const QTextTable &table, const QTextTableCell &cell,
                       const QTextBlock &block, int at, qreal documentWidth)
{
    if (cell.rowSpan() != 1 || cell.columnSpan() != 1)
        return false;
    for (int column = 0; column < table.columns(); ++column) {
        const QTextTableCell beside = table.cellAt(cell.row(), column);
        if (column != cell.column() && !alignsAtTop(beside))
            return false;
    }
    // A picture or another object in what is dropped has a width of its own.
    if (QStringView(block.text()).mid(at).contains(QChar::ObjectReplacementCharacter))
        return false;
    const ParagraphWidths kept = widthsOf(document, block, at);
    if (kept.natural < widestTable(table, documentWidth))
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

/// Cuts the long paragraphs of the table's cells that keep their place, in a document \a width wide.
void cutCells(QTextDocument *document, QTextTable &table, qsizetype units, qreal width, std::vector<QTextBlock> &cut)
{
    for (int row = 0; row < table.rows(); ++row) {
        for (int column = 0; column < table.columns(); ++column) {
            const QTextTableCell cell = table.cellAt(row, column);
            if (cell.row() != row || cell.column() != column)
                continue;
            for (QTextFrame::iterator it = cell.begin(); !it.atEnd(); ++it) {
                const QTextBlock block = it.currentBlock();
                const auto keepsPlace = [&](int at) {
                    return cellKeepsItsPlace(*document, table, cell, block, at, width);
                };
                if (cutParagraph(document, block, units, keepsPlace))
                    cut.push_back(block);
            }
        }
    }
}

/// Cuts each long paragraph of the root frame, and of the cells of its tables where the table keeps its columns, to
/// \a units characters and a few more, and gives the paragraphs cut. Other frames, and tables inside cells, are
/// kept whole.
std::vector<QTextBlock> cutParagraphs(QTextDocument *document, qsizetype units, qreal width)
{
    QTextFrame *root = document->rootFrame();
    std::vector<QTextBlock> cut;
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    for (QTextFrame::iterator it = root->begin(); !it.atEnd(); ++it) {
        if (auto *table = qobject_cast<QTextTable *>(it.currentFrame())) {
            cutCells(document, *table, units, width, cut);
            continue;
        }
        const QTextBlock block = it.currentBlock();
        if (cutParagraph(document, block, units, [](int) { return true; }))
            cut.push_back(block);
    }
    document->setUndoRedoEnabled(undo);
    return cut;
}

/// How far past the right edge a line is cut where the text is not wrapped anywhere: beyond it no glyph that was
/// dropped, nor one that the cut shapes otherwise, reaches back into what shows. In lines of the document's font.
constexpr int LinesPastTheEdge = 2;

bool wrapsAnywhere(QTextOption::WrapMode wrap)
{
    return wrap == QTextOption::WrapAnywhere || wrap == QTextOption::WrapAtWordBoundaryOrAnywhere;
}

/// Whether the paragraph's lines that are wider than the document start at its left edge, whatever their ends hold.
/// Qt widens such a line to its text, so that its alignment moves it nowhere, but spreads a justified one.
bool placesWideLinesAtLeft(const QTextDocument &document, const QTextBlock &block)
{
    const QTextBlockFormat format = block.blockFormat();
    const Qt::Alignment given =
        format.hasProperty(QTextFormat::BlockAlignment) ? format.alignment() : document.defaultTextOption().alignment();
    return !(given & Qt::AlignJustify);
}

/// Whether the paragraph's lines start at its left edge whatever their length. A table's column may be wider than
/// the widest line in it by a fraction of a pixel, which moves a line that is aligned otherwise.
bool startsLinesAtLeft(const QTextDocument &document, const QTextBlock &block)
{
    if (directionOf(document, block).rightToLeft)
        return false;
    const QTextBlockFormat format = block.blockFormat();
    const Qt::Alignment given =
        format.hasProperty(QTextFormat::BlockAlignment) ? format.alignment() : document.defaultTextOption().alignment();
    const Qt::Alignment horizontal = given & (Qt::AlignHorizontal_Mask | Qt::AlignAbsolute);
    return horizontal == 0 || horizontal == Qt::AlignLeft || horizontal == (Qt::AlignLeft | Qt::AlignAbsolute);
}

/// White space that a line may break after; no-break spaces are not.
bool breaksAfter(QChar c)
{
    return c.isSpace() && c != QChar::Nbsp && c != QChar(0x2007) && c != QChar(0x202f);
}

/// The place and the height of one of a paragraph's lines.
struct LinePlace
{
    qreal x;
    qreal y;
    qreal height;
    qreal ascent;
    qreal descent;

    bool operator==(const LinePlace &other) const
    {
        return x == other.x && y == other.y && height == other.height && ascent == other.ascent
               && descent == other.descent;
    }
};

std::vector<LinePlace> linePlaces(const QTextBlock &block)
{
    std::vector<LinePlace> places;
    const QTextLayout *layout = block.layout();
    for (int i = 0; layout && i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        places.push_back({line.x(), line.y(), line.height(), line.ascent(), line.descent()});
    }
    return places;
}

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

/// Whether the lines of a right-to-left paragraph may lose their start: where it holds no embedding, override,
/// isolate or bracket, each character's direction depends only on the characters of a strong direction nearest to it.
bool mayCutRightToLeft(const QString &text)
{
    return std::none_of(text.begin(), text.end(),
                        [](QChar c) { return isExplicitDirection(c.direction()) || c.hasMirrored(); });
}

/// What the line of a right-to-left paragraph holds past \a edge, from its start, where dropping it leaves what
/// shows as it was. The line's start is at its right; dropped is what lies between its start and a place past the
/// edge between two characters of the paragraph's direction, which the line begins with as well. The characters
/// that follow then see a character of that direction before them as they did, and all of them lie left of it.
std::optional<LineCut> rightToLeftCut(const QString &text, const QTextLine &line, qreal edge)
{
    const int from = line.textStart();
    if (from > 0 && !isRightToLeft(text.at(from)))
        return std::nullopt;
    int at = line.xToCursor(edge, QTextLine::CursorOnCharacter);
    while (at > from && !(isRightToLeft(text.at(at - 1)) && at < text.size() && isRightToLeft(text.at(at))))
        --at;
    if (at <= from || line.cursorToX(at) < edge
        || QStringView(text).mid(from, at - from).contains(QChar::ObjectReplacementCharacter))
        return std::nullopt;
    return LineCut{from, at};
}

/// The text that each line of the paragraph holds past \a edge, where dropping it leaves the line's start and what
/// shows of it as it was: before the white space that the line breaks at, after a character that keeps its
/// direction, and holding no picture or other object. A right-to-left line loses its start instead.
std::vector<LineCut> cutsPastEdge(const QTextDocument &document, const QTextBlock &block, qreal edge, qreal bottom)
{
    std::vector<LineCut> cuts;
    const QTextLayout *layout = block.layout();
    if (!layout)
        return cuts;
    const QString text = block.text();
    const ParagraphDirection direction = directionOf(document, block);
    if (direction.rightToLeft && !mayCutRightToLeft(text))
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
            if (const std::optional<LineCut> cut = rightToLeftCut(text, line, edge - placed.x()))
                cuts.push_back(*cut);
            continue;
        }
        int end = line.textStart() + line.textLength();
        while (end > line.textStart() && breaksAfter(text.at(end - 1)))
            --end;
        const int from = line.xToCursor(edge - placed.x(), QTextLine::CursorOnCharacter);
        if (from <= line.textStart() || from >= end)
            continue;
        const int at = afterLeftToRight(text, from, end, direction);
        if (at >= end || QStringView(text).mid(at, end - at).contains(QChar::ObjectReplacementCharacter))
            continue;
        cuts.push_back({at, end});
    }
    return cuts;
}

/// Qt's sign of a picture that it cannot show.
QImage missingPicture()
{
    static const QImage sign(QStringLiteral(":/qt-project.org/styles/commonstyle/images/file-16.png"));
    return sign.isNull() ? QImage(1, 1, QImage::Format_ARGB32_Premultiplied) : sign;
}

} // namespace

QSize krv_picture_claimed_size(const QUrl &name)
{
    if (name.scheme().compare(QLatin1String("data"), Qt::CaseInsensitive) == 0) {
        QString type;
        QByteArray payload;
        if (!qDecodeDataUrl(name, type, payload))
            return {};
        QBuffer buffer(&payload);
        buffer.open(QIODevice::ReadOnly);
        return QImageReader(&buffer).size();
    }
    QUrl file = name;
    if (file.isRelative())
        file.setScheme(QStringLiteral("file"));
    const QString path = file.toLocalFile();
    return path.isEmpty() ? QSize() : QImageReader(path).size();
}

QString krv_missing_picture_name()
{
    return QStringLiteral("qrc:/qt-project.org/styles/commonstyle/images/file-16.png");
}

namespace {

/// A grid document counts the pixels of its pictures again for each text.
void giveHtml(QTextDocument *document, const QString &html)
{
    if (auto *grid = qobject_cast<GridTextDocument *>(document))
        grid->restartPictureCount();
    document->setHtml(html);
}

QString nestingProblem(const QString &html)
{
    if (html.count(QLatin1Char('<')) > DeepestElement && nestsTooDeep(html))
        return tr_compatible(KrvGridTextNestedTooDeepString).arg(DeepestElement);
    return {};
}

bool mayHoldTables(const QString &html)
{
    return html.contains(QLatin1String("table"), Qt::CaseInsensitive);
}

QString tablesProblem(const QTextDocument &parsed)
{
    TablesCost cost;
    addTables(*parsed.rootFrame(), 0, cost);
    if (cost.down > LargestTableSpacing || cost.across > LargestTableSpacing)
        return tr_compatible(KrvGridTextTablesSpacedTooFarString).arg(LargestTableSpacing, 0, 'f', 0);
    if (cost.deepest > DeepestTable)
        return tr_compatible(KrvGridTextTablesNestedTooDeepString).arg(DeepestTable);
    return {};
}

} // namespace

QString krv_rich_text_problem(const QString &html)
{
    const QString nesting = nestingProblem(html);
    if (!nesting.isEmpty() || !mayHoldTables(html))
        return nesting;
    // A document that is never asked for its layout only parses, but its parser reads background pictures.
    GridTextDocument parsed;
    parsed.setHtml(html);
    return tablesProblem(parsed);
}

void krv_set_document_plain_text(QTextDocument *document, const QString &text)
{
    if (auto *grid = qobject_cast<GridTextDocument *>(document))
        grid->restartPictureCount();
    document->setPlainText(text);
}

bool krv_set_document_html(QTextDocument *document, const QString &html)
{
    QString problem = nestingProblem(html);
    if (problem.isEmpty() && !mayHoldTables(html)) {
        giveHtml(document, html);
        return true;
    }
    if (!problem.isEmpty()) {
        krv_set_document_plain_text(document, problem);
        return false;
    }
    // Read once, without a page, so that tables that Qt cannot lay out are found before they are laid out.
    const QSizeF page = document->pageSize();
    document->setPageSize(QSizeF(0, 0));
    giveHtml(document, html);
    problem = tablesProblem(*document);
    if (!problem.isEmpty())
        krv_set_document_plain_text(document, problem);
    document->setPageSize(page);
    return problem.isEmpty();
}

namespace {

/// Where the HTML opens row \a row of its table \a table among those that no other table holds, or -1.
int rowStartIn(const QString &html, int table, int row)
{
    OpenElements elements;
    TagReader reader(html);
    QStringView name;
    bool closing = false;
    int tables = -1;
    int rows = 0;
    bool inTable = false;
    while (reader.next(name, closing)) {
        if (closing)
            elements.leave(name);
        else
            elements.enter(name);
        const int outermost = elements.outermostTable();
        if (outermost >= 0 && !inTable) {
            ++tables;
            rows = 0;
        }
        inTable = outermost >= 0;
        if (closing || tables != table || !elements.isRowOf(outermost))
            continue;
        if (rows == row)
            return reader.tagStart();
        ++rows;
    }
    return -1;
}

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

/// What the table's rows from \a kept on ask of each column, where no cell spans the place of the cut and no dropped
/// cell spans columns, whose widths it would share out otherwise; false where they cannot be told so. What the rows
/// before ask is in \a above, measured as their paragraphs alone tell: they may ask for more, never less.
bool widthsBelow(const QTextDocument &document, const QTextTable &table, int kept, std::vector<ColumnWidths> &above,
                 std::vector<ColumnWidths> &below)
{
    above.assign(size_t(table.columns()), {});
    below.assign(size_t(table.columns()), {});
    for (int row = 0; row < table.rows(); ++row) {
        for (int column = 0; column < table.columns(); ++column) {
            const QTextTableCell cell = table.cellAt(row, column);
            if (cell.row() != row || cell.column() != column) {
                if (row >= kept && cell.row() < kept)
                    return false;
                continue;
            }
            if (row < kept && row + cell.rowSpan() > kept)
                return false;
            if (row < kept) {
                if (cell.columnSpan() == 1)
                    addCellWidths(document, table, cell, above[size_t(column)]);
                continue;
            }
            if (cell.columnSpan() != 1 || !addCellWidths(document, table, cell, below[size_t(column)]))
                return false;
        }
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

/// Adds a row below the first \a kept rows of the table for the widest paragraphs; false where its cells do not ask
/// of their columns what the paragraphs asked.
bool addWidestRow(const QTextDocument &document, QTextTable &table, int kept, const std::vector<WidestOfColumn> &widest)
{
    if (widest.empty())
        return true;
    table.appendRows(1);
    for (const WidestOfColumn &column : widest) {
        QTextTableCell cell = table.cellAt(kept, column.column);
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
        if (!addCellWidths(document, table, table.cellAt(kept, column.column), copied)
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

bool sameCell(const QTextTableCell &one, const QTextTableCell &other)
{
    if (one.rowSpan() != other.rowSpan() || one.columnSpan() != other.columnSpan() || one.format() != other.format())
        return false;
    QTextFrame::iterator mine = one.begin();
    QTextFrame::iterator theirs = other.begin();
    for (; !mine.atEnd() && !theirs.atEnd(); ++mine, ++theirs) {
        if (mine.currentFrame() || theirs.currentFrame() || !sameBlock(mine.currentBlock(), theirs.currentBlock()))
            return false;
    }
    return mine.atEnd() && theirs.atEnd();
}

/// Whether \a cut holds what \a whole holds up to the first \a rows rows of its table \a table, in the same formats.
bool keepsTheStart(const QTextDocument &whole, const QTextTable &table, const QTextDocument &cut, int tableIndex,
                   int rows)
{
    if (whole.rootFrame()->frameFormat() != cut.rootFrame()->frameFormat())
        return false;
    QTextFrame::iterator mine = whole.rootFrame()->begin();
    QTextFrame::iterator theirs = cut.rootFrame()->begin();
    int tables = 0;
    for (; !mine.atEnd() && !theirs.atEnd(); ++mine, ++theirs) {
        auto *wholeTable = qobject_cast<QTextTable *>(mine.currentFrame());
        auto *cutTable = qobject_cast<QTextTable *>(theirs.currentFrame());
        if (wholeTable != &table) {
            if (mine.currentFrame() || theirs.currentFrame() || !sameBlock(mine.currentBlock(), theirs.currentBlock()))
                return false;
            continue;
        }
        if (!cutTable || tables != tableIndex || cutTable->rows() < rows || cutTable->columns() != table.columns()
            || cutTable->format() != table.format())
            return false;
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < table.columns(); ++column) {
                const QTextTableCell cell = table.cellAt(row, column);
                if (cell.row() == row && cell.column() == column && !sameCell(cell, cutTable->cellAt(row, column)))
                    return false;
            }
        }
        return true;
    }
    return false;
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

/// The text up to the first \a kept rows of the document's table \a index, read again, with a row below them for
/// the widest paragraphs of the rows dropped; false where it does not hold what the document holds there.
bool giveTableStart(QTextDocument *document, const QString &above, int index, const QSize &kept,
                    const std::vector<WidestOfColumn> &widest)
{
    document->setPageSize(QSizeF(0, 0));
    giveHtml(document, above);
    auto *table = qobject_cast<QTextTable *>(document->rootFrame()->childFrames().value(index));
    if (!table || table->rows() != kept.height() || table->columns() != kept.width())
        return false;
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    const bool added = addWidestRow(*document, *table, kept.height(), widest);
    document->setUndoRedoEnabled(undo);
    return added;
}

/// Cuts the document given \a html to the rows of its first long table in the root frame that show in the top
/// \a height pixels at \a width and a few beyond, dropping what follows; false where it stays whole. A table lays out
/// all of its rows, each time it is laid out, to find its columns' widths, so thousands of rows take seconds where a
/// few show. The text up to the rows kept is read again, and a row below them gets the paragraphs of the dropped
/// rows that ask the most of each column, so that the columns keep their widths.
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
        if (!table || !widthsBelow(*document, *table, kept, above, below)
            || !widestOfColumns(*table, above, below, widest))
            return false;
        const int end = rowStartIn(html, index, kept);
        if (end < 0)
            return false;
        GridTextDocument cut;
        cut.setDefaultFont(document->defaultFont());
        cut.setDefaultTextOption(document->defaultTextOption());
        cut.setDefaultStyleSheet(document->defaultStyleSheet());
        cut.setDocumentMargin(document->documentMargin());
        const QSize cells(table->columns(), kept);
        if (!giveTableStart(&cut, html.left(end), index, cells, widest)
            || !keepsTheStart(*document, *table, cut, index, kept))
            return false;
        cut.setTextWidth(shown.width());
        auto *cutTable = qobject_cast<QTextTable *>(cut.rootFrame()->childFrames().value(index));
        const QTextBlock last = cut.findBlock(cutTable->cellAt(kept - 1, 0).firstPosition());
        if (cut.documentLayout()->blockBoundingRect(last).top() < height)
            continue;
        if (giveTableStart(document, html.left(end), index, cells, widest))
            return true;
        document->setPageSize(QSizeF(0, 0));
        giveHtml(document, html);
        return false;
    }
    return false;
}

} // namespace

bool krv_set_document_html_shown(QTextDocument *document, const QString &html, const QSize &shown)
{
    // Without a page the document is not laid out while it is given its text and cut.
    const QSizeF noPage(0, 0);
    document->setPageSize(noPage);
    const bool refused = !krv_set_document_html(document, html);
    const qsizetype perLine = qsizetype(std::max(shown.width(), 0)) + 1;
    const QTextOption::WrapMode wrap = document->defaultTextOption().wrapMode();
    if (refused || document->characterCount() <= perLine * LinesBeyondShown) {
        document->setTextWidth(shown.width());
        return true;
    }
    // What a long table keeps of its rows may hold long paragraphs of its own.
    bool rowsCut = cutLongTableRows(document, html, shown);
    if (!wrapsAnywhere(wrap)) {
        bool wholeGiven = false;
        const bool linesCut = krv_cut_lines_past_the_edge(document, shown, [document, &html, &wholeGiven] {
            document->setPageSize(QSizeF(0, 0));
            giveHtml(document, html);
            wholeGiven = true;
        });
        return wholeGiven || (!linesCut && !rowsCut);
    }
    // As for plain text, a line holds at most its width + 1 characters in the default font; smaller fonts take the
    // second, longer cut.
    const qreal lineSpacing = std::max(QFontMetricsF(document->defaultFont()).lineSpacing(), qreal(1));
    const int height = std::max(shown.height(), 0);
    const qsizetype units = (qsizetype(std::ceil(height / lineSpacing)) + LinesBeyondShown) * perLine;
    for (qsizetype kept : {units, units * SecondCutFactor}) {
        const std::vector<QTextBlock> cut = cutParagraphs(document, kept, shown.width());
        document->setTextWidth(shown.width());
        if (cut.empty())
            return !rowsCut;
        if (std::all_of(cut.begin(), cut.end(),
                        [document, height](const QTextBlock &block) { return keepsEnough(document, block, height); }))
            return false;
        document->setPageSize(noPage);
        giveHtml(document, html);
        rowsCut = false;
    }
    document->setTextWidth(shown.width());
    return true;
}

namespace {

/// A paragraph whose lines past the edge are dropped, with its place and its lines' places before.
struct Cut
{
    QTextBlock block;
    std::vector<LineCut> lines;
    std::vector<LinePlace> places;
    QRectF rect;
};

struct PlacedBlock
{
    QTextBlock block;
    QRectF rect;
};

/// Finds the lines past \a edge of the paragraphs of the table's rows that show, and notes where all of their
/// paragraphs lie. A table whose cells that show hold frames of their own is kept whole.
void cutCellLinesPastTheEdge(const QTextDocument &document, const QTextTable &table, qreal edge, qreal bottom,
                             std::vector<Cut> &cuts, std::vector<PlacedBlock> &placed)
{
    QAbstractTextDocumentLayout *documentLayout = document.documentLayout();
    std::vector<Cut> found;
    std::vector<PlacedBlock> blocks;
    for (int row = 0; row < table.rows(); ++row) {
        bool shows = false;
        for (int column = 0; column < table.columns(); ++column) {
            const QTextTableCell cell = table.cellAt(row, column);
            if (cell.row() != row || cell.column() != column)
                continue;
            for (QTextFrame::iterator it = cell.begin(); !it.atEnd(); ++it) {
                if (it.currentFrame())
                    return;
                const QTextBlock block = it.currentBlock();
                const QRectF rect = documentLayout->blockBoundingRect(block);
                blocks.push_back({block, rect});
                if (rect.top() > bottom)
                    continue;
                shows = true;
                if (!startsLinesAtLeft(document, block))
                    continue;
                std::vector<LineCut> lines = cutsPastEdge(document, block, edge, bottom);
                if (!lines.empty())
                    found.push_back({block, std::move(lines), linePlaces(block), rect});
            }
        }
        if (!shows)
            break;
    }
    if (found.empty())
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
        if (!placesWideLinesAtLeft(*document, block))
            continue;
        std::vector<LineCut> lines = cutsPastEdge(*document, block, edge, bottom);
        if (!lines.empty())
            cuts.push_back({block, std::move(lines), linePlaces(block), rect});
    }
    if (cuts.empty())
        return false;

    const qreal height = document->size().height();
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document);
    // From the end, so that what is dropped leaves the places of the cuts before it.
    for (auto cut = cuts.rbegin(); cut != cuts.rend(); ++cut) {
        for (auto line = cut->lines.rbegin(); line != cut->lines.rend(); ++line) {
            cursor.setPosition(cut->block.position() + line->from);
            cursor.setPosition(cut->block.position() + line->to, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        }
    }
    document->setUndoRedoEnabled(undo);
    // A cut cell's column may narrow, but what lies before the edge stays where it was, and what lay past it stays
    // past it.
    const bool kept =
        document->size().height() == height
        && std::all_of(cuts.begin(), cuts.end(),
                       [documentLayout](const Cut &cut) {
                           const QRectF rect = documentLayout->blockBoundingRect(cut.block);
                           return rect.top() == cut.rect.top() && rect.height() == cut.rect.height()
                                  && linePlaces(cut.block) == cut.places;
                       })
        && std::all_of(inTables.begin(), inTables.end(), [documentLayout, edge](const PlacedBlock &placed) {
               const QRectF rect = documentLayout->blockBoundingRect(placed.block);
               const bool keepsItsSide =
                   placed.rect.left() < edge ? rect.left() == placed.rect.left() : rect.left() >= edge;
               return keepsItsSide && rect.top() == placed.rect.top() && rect.height() == placed.rect.height();
           });
    if (kept)
        return true;
    giveWhole();
    document->setTextWidth(shown.width());
    return false;
}

int krv_wrapped_text_shown_length(const QString &text, const QSize &size, const QFont &font, bool html)
{
    // A wrapped line is never wider than its rectangle. Each character in it takes at least a pixel, but for the rare
    // zero-width ones; a run of white space takes at least one, hangs whole at the end of a line or collapses to one
    // space in HTML; each line break of plain text takes a line. So a line holds at most width + 1 of these units.
    const qsizetype perLine = qsizetype(std::max(size.width(), 0)) + 1;
    const int beyond = 3;
    if (text.size() <= perLine * beyond)
        return int(text.size());
    if (html && (text.contains(QLatin1Char('<')) || text.contains(QLatin1Char('&'))))
        return int(text.size());
    const qreal lineSpacing = std::max(QFontMetricsF(font).lineSpacing(), qreal(1));
    const qsizetype lines = qsizetype(std::ceil(std::max(size.height(), 0) / lineSpacing)) + beyond;
    const qsizetype units = lines * perLine;
    qsizetype counted = 0;
    bool inSpace = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const bool breaks =
            !html && (c == QLatin1Char('\n') || c == QChar::ParagraphSeparator || c == QChar::LineSeparator);
        const bool space = !breaks && c.isSpace();
        if (breaks || !space || !inSpace)
            ++counted;
        inSpace = space;
        if (counted > units)
            return keptWithItsDirections(text, int(i), html);
    }
    return int(text.size());
}

namespace {

/// The pixels of the pictures that all the grid's documents hold decoded.
qint64 &decodedPixelsInAll()
{
    static qint64 pixels = 0;
    return pixels;
}

} // namespace

GridTextDocument::~GridTextDocument()
{
    restartPictureCount();
}

void GridTextDocument::restartPictureCount()
{
    decodedPixelsInAll() -= m_decodedPixels;
    m_decoded.clear();
    m_decodedPixels = 0;
}

QVariant GridTextDocument::loadResource(int type, const QUrl &name)
{
    if (type != ImageResource || m_decoded.contains(name))
        return QTextDocument::loadResource(type, name);
    // Qt's own reading decodes the picture as well, so the header is read before it. Qt keeps what it reads until
    // the document is given another text; each name is counted once.
    const QSize claimed = krv_picture_claimed_size(name);
    const qint64 pixels = claimed.isValid() ? qint64(claimed.width()) * claimed.height() : 0;
    if (krv_picture_too_large(claimed) || decodedPixelsInAll() + pixels > KrvMostDecodedPixels) {
        // Without a picture in its place Qt would read a file of that name itself. The document keeps the sign as
        // the resource of that name, so the name is looked at once.
        const QImage sign = missingPicture();
        addResource(type, name, sign);
        return sign;
    }
    m_decoded.insert(name);
    m_decodedPixels += pixels;
    decodedPixelsInAll() += pixels;
    return QTextDocument::loadResource(type, name);
}

} // namespace Korvan
