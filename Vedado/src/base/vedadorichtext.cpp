#include "vedadorichtext_p.h"

#include "vedadotextdocument_p.h"

#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

constexpr int DeepestTable = 12;
/// Qt's time over a document grows with the square of its depth: three thousand open elements took ten seconds, ten
/// thousand would take two minutes. Neither an editor nor a hand nests nearly so deep, and a text document whose
/// records each leave an element open passes the bound only with more records than it could lay out in a second.
constexpr int DeepestElement = 1000;
/// Qt lays text out in fixed-point numbers that overflow at 2^25 pixels, and its layout of a table that passes them
/// never ends: one cell padded by 30,000,000 pixels, or 400 rows padded by 100,000, is enough. What tables add to a
/// text in spacing, padding, borders and margins stays well below that, with room for the text itself.
constexpr double LargestTableSpacing = 1e7;

bool isNamed(QStringView tag, const char *name)
{
    return tag.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

bool isSameName(QStringView tag, QStringView other)
{
    return tag.compare(other, Qt::CaseInsensitive) == 0;
}

template <size_t Count>
bool isOneOf(QStringView tag, const char *const (&names)[Count])
{
    return std::any_of(std::begin(names), std::end(names), [tag](const char *name) { return isNamed(tag, name); });
}

/// The depth of the elements that Qt's parser keeps open, counted as it reads them: the elements that take no
/// children stay out, and those that close their like, as a paragraph or a cell, close it here too. Where Qt repairs
/// HTML in ways that are not followed here, the count comes out higher than Qt's.
class NestingCounter
{
public:
    int deepest() const { return m_deepest; }

    void open(QStringView tag)
    {
        static const char *const childless[] = {"br", "hr", "img", "meta"};
        static const char *const blocks[] = {"html",  "body",  "div",        "p",   "h1", "h2",      "h3",
                                             "h4",    "h5",    "h6",         "ul",  "ol", "li",      "dl",
                                             "dt",    "dd",    "table",      "tr",  "td", "th",      "thead",
                                             "tbody", "tfoot", "blockquote", "pre", "hr", "caption", "center"};
        static const char *const rowParents[] = {"table", "thead", "tbody", "tfoot"};
        static const char *const tableParts[] = {"thead", "tbody", "tfoot", "caption"};
        if (isOneOf(tag, childless))
            return;
        if (isNamed(tag, "p")) {
            // A paragraph ends the inline elements of an open paragraph, and that paragraph.
            const auto block =
                std::find_if(m_open.rbegin(), m_open.rend(), [](QStringView open) { return isOneOf(open, blocks); });
            if (block != m_open.rend() && isNamed(*block, "p"))
                m_open.erase(std::prev(block.base()), m_open.end());
        } else if (isNamed(tag, "li") && !m_open.empty() && isNamed(m_open.back(), "li")) {
            m_open.pop_back();
        } else if (isNamed(tag, "td") && !isOpen(u"tr")) {
            // Qt puts a cell without a row into a table and a row of its own, where the next cells find the row.
            push(u"table");
            push(u"tr");
        } else if (isNamed(tag, "td") || isNamed(tag, "th")) {
            closeUpTo([](QStringView open) { return isNamed(open, "tr"); });
        } else if (isNamed(tag, "tr") && !isOpen(u"table")) {
            push(u"table");
        } else if (isNamed(tag, "tr")) {
            closeUpTo([](QStringView open) { return isOneOf(open, rowParents); });
        } else if (isOneOf(tag, tableParts)) {
            closeUpTo([](QStringView open) { return isNamed(open, "table"); });
        } else if (isNamed(tag, "dd")) {
            closeUpTo([](QStringView open) { return isNamed(open, "dt") || isNamed(open, "dl"); });
        } else if (isNamed(tag, "dt")) {
            closeUpTo([](QStringView open) { return isNamed(open, "dl"); });
        }
        push(tag);
    }

    /// A closing tag without an open element of its name changes nothing.
    void close(QStringView tag)
    {
        const auto match =
            std::find_if(m_open.rbegin(), m_open.rend(), [tag](QStringView open) { return isSameName(open, tag); });
        if (match != m_open.rend())
            m_open.erase(std::prev(match.base()), m_open.end());
    }

private:
    void push(QStringView tag)
    {
        m_open.push_back(tag);
        m_deepest = std::max(m_deepest, int(m_open.size()));
    }

    bool isOpen(QStringView tag) const
    {
        return std::any_of(m_open.begin(), m_open.end(), [tag](QStringView open) { return isSameName(open, tag); });
    }

    /// Closes the elements above the innermost one that can hold the new element, if one is open.
    template <typename CanHold>
    void closeUpTo(CanHold canHold)
    {
        const auto holder = std::find_if(m_open.rbegin(), m_open.rend(), canHold);
        if (holder != m_open.rend())
            m_open.erase(holder.base(), m_open.end());
    }

    std::vector<QStringView> m_open;
    int m_deepest = 0;
};

/// Where the tag that begins at `from` ends, past its closing '>'; quoted attribute values may hold a '>'.
int endOfTag(QStringView html, int from)
{
    QChar quote;
    for (int at = from; at < html.size(); ++at) {
        const QChar c = html[at];
        if (!quote.isNull())
            quote = c == quote ? QChar() : quote;
        else if (c == u'"' || c == u'\'')
            quote = c;
        else if (c == u'>')
            return at + 1;
    }
    return int(html.size());
}

QStringView tagName(QStringView html, int from)
{
    int end = from;
    while (end < html.size() && (html[end].isLetterOrNumber() || html[end] == u'-' || html[end] == u':'))
        ++end;
    return html.mid(from, end - from);
}

/// Stops at the first element deeper than `depth`, so that the time stays in proportion to the text.
bool nestsDeeperThan(QStringView html, int depth)
{
    NestingCounter counter;
    for (int at = int(html.indexOf(u'<')); at >= 0 && at < html.size() && counter.deepest() <= depth;
         at = int(html.indexOf(u'<', at))) {
        if (html.mid(at).startsWith(QLatin1String("<!--"))) {
            const int end = int(html.indexOf(QLatin1String("-->"), at + 4));
            at = end < 0 ? int(html.size()) : end + 3;
            continue;
        }
        const bool closing = at + 1 < html.size() && html[at + 1] == u'/';
        const QStringView name = tagName(html, at + (closing ? 2 : 1));
        if (name.isEmpty() || !name[0].isLetter()) {
            // Not a tag, or a declaration.
            at = at + 1 < html.size() && html[at + 1] == u'!' ? endOfTag(html, at) : at + 1;
            continue;
        }
        if (closing)
            counter.close(name);
        else
            counter.open(name);
        at = endOfTag(html, at + int(name.size()));
    }
    return counter.deepest() > depth;
}

/// A cell's padding on one side, which is the table's unless the cell sets its own.
double cellPadding(const QTextTableCellFormat &cell, int property, const QTextTableFormat &table)
{
    return qAbs(cell.hasProperty(property) ? cell.doubleProperty(property) : table.cellPadding());
}

/// The most that the table's spacing, padding, borders and margins add to the text's height and to its width.
QSizeF tableSpacing(const QTextTable *table)
{
    const QTextTableFormat format = table->format();
    const int rows = table->rows();
    const int columns = table->columns();
    std::vector<double> rowPadding(size_t(rows), 0.0);
    std::vector<double> columnPadding(size_t(columns), 0.0);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const QTextTableCellFormat cell = table->cellAt(row, column).format().toTableCellFormat();
            rowPadding[size_t(row)] =
                std::max(rowPadding[size_t(row)], cellPadding(cell, QTextFormat::TableCellTopPadding, format)
                                                      + cellPadding(cell, QTextFormat::TableCellBottomPadding, format));
            columnPadding[size_t(column)] = std::max(
                columnPadding[size_t(column)], cellPadding(cell, QTextFormat::TableCellLeftPadding, format)
                                                   + cellPadding(cell, QTextFormat::TableCellRightPadding, format));
        }
    }
    const double between = qAbs(format.cellSpacing()) + 2 * qAbs(format.border());
    // A frame's padding is one value for every side.
    const double frame = 2 * qAbs(format.padding());
    const double down = qAbs(format.topMargin()) + qAbs(format.bottomMargin()) + frame + (rows + 1) * between
                        + std::accumulate(rowPadding.begin(), rowPadding.end(), 0.0);
    const double across = qAbs(format.leftMargin()) + qAbs(format.rightMargin()) + frame + (columns + 1) * between
                          + std::accumulate(columnPadding.begin(), columnPadding.end(), 0.0);
    return {down, across};
}

/// Adds up the tables' spacing, so that nested tables count as fully as tables one below the other.
bool tablesSpacedTooFar(const QTextDocument &document)
{
    QSizeF total;
    std::vector<QTextFrame *> frames = {document.rootFrame()};
    while (!frames.empty()) {
        const QTextFrame *frame = frames.back();
        frames.pop_back();
        if (const auto *table = qobject_cast<const QTextTable *>(frame))
            total += tableSpacing(table);
        const QList<QTextFrame *> children = frame->childFrames();
        frames.insert(frames.end(), children.begin(), children.end());
    }
    return total.width() > LargestTableSpacing || total.height() > LargestTableSpacing;
}

} // namespace

QString richTextProblem(const QString &html)
{
    if (html.count(QLatin1Char('<')) > DeepestElement && nestsDeeperThan(html, DeepestElement))
        return QObject::tr("The text has elements nested more than %1 deep.").arg(DeepestElement);
    const int tables = html.count(QLatin1String("table"), Qt::CaseInsensitive);
    if (tables == 0)
        return {};

    // A document that nobody has asked for its layout only parses, but the parser reads the pictures of backgrounds.
    VedadoTextDocument document;
    document.setHtml(html);
    if (tablesSpacedTooFar(document)) {
        return QObject::tr("The text has tables whose spacing adds up to more than %1 pixels.")
            .arg(LargestTableSpacing, 0, 'f', 0);
    }
    if (tables <= DeepestTable)
        return {};
    QList<QTextFrame *> level = document.rootFrame()->childFrames();
    for (int depth = 1; depth <= DeepestTable; ++depth) {
        QList<QTextFrame *> inner;
        for (const QTextFrame *frame : qAsConst(level))
            inner += frame->childFrames();
        level = inner;
    }
    return level.isEmpty() ? QString() : QObject::tr("The text has tables nested more than %1 deep.").arg(DeepestTable);
}
