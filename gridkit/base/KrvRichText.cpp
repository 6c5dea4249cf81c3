// The checks that a rich text must pass before a document is given it, and the giving of a text to a cell's
// document cut to what shows.

#include "KrvRichTextParts_p.h"
#include "KrvRichText_p.h"

#include "KrvGridGlobal.h"
#include "KrvGridTexts.h"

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

} // namespace

namespace RichTextParts {

/// The padding of a cell on one side: its own, or else its table's.
double paddingOf(const QTextTableCellFormat &cell, QTextFormat::Property side, const QTextTableFormat &table)
{
    return qAbs(cell.hasProperty(side) ? cell.doubleProperty(side) : table.cellPadding());
}

/// Where the HTML opens each row of its table \a table among those that no other table holds, followed by where the
/// table ends: where it is closed, or the end of the text.
std::vector<int> rowStartsIn(const QString &html, int table)
{
    OpenElements elements;
    TagReader reader(html);
    QStringView name;
    bool closing = false;
    int tables = -1;
    bool inTable = false;
    std::vector<int> starts;
    while (reader.next(name, closing)) {
        if (closing)
            elements.leave(name);
        else
            elements.enter(name);
        const int outermost = elements.outermostTable();
        if (outermost >= 0 && !inTable)
            ++tables;
        if (outermost < 0 && inTable && tables == table) {
            starts.push_back(reader.tagStart());
            return starts;
        }
        inTable = outermost >= 0;
        if (!closing && tables == table && elements.isRowOf(outermost))
            starts.push_back(reader.tagStart());
    }
    starts.push_back(int(html.size()));
    return starts;
}

/// A grid document counts the pixels of its pictures again for each text.
void giveHtml(QTextDocument *document, const QString &html)
{
    if (auto *grid = qobject_cast<GridTextDocument *>(document))
        grid->restartPictureCount();
    document->setHtml(html);
}

} // namespace RichTextParts

namespace {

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

bool holdsAFloatingFrame(const QTextFrame &frame)
{
    const QList<QTextFrame *> children = frame.childFrames();
    return std::any_of(children.begin(), children.end(), [](const QTextFrame *child) {
        return child->frameFormat().position() != QTextFrameFormat::InFlow || holdsAFloatingFrame(*child);
    });
}

/// Gives the document what shows of the HTML; true when that is all of it.
bool giveShownHtml(QTextDocument *document, const QString &html, const QSize &shown)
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

} // namespace

bool krv_set_document_html_shown(QTextDocument *document, const QString &html, const QSize &shown)
{
    const bool whole = giveShownHtml(document, html, shown);
    // Laid out only as far as it is drawn, a table after a floating frame is drawn over it where the whole layout
    // places it below.
    if (holdsAFloatingFrame(*document->rootFrame()))
        document->size();
    return whole;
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

} // namespace Korvan
