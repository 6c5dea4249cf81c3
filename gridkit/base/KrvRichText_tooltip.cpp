#include "KrvRichText_p.h"

#include "KrvPictureReader_p.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <QToolTip>
#include <QUrl>

#include <algorithm>
#include <utility>
#include <vector>

namespace Korvan {

namespace {

/// The lines of a long tool tip read beyond those that show: the break of the last line read may depend on the text
/// that follows it.
constexpr int LinesReadBeyond = 3;

/// White space that Qt's label leaves at the end of a wrapped line; no-break spaces are not.
bool dropsAtLineEnd(QChar c)
{
    return c.isSpace() && c != QChar::Nbsp && c != QChar(0x2007) && c != QChar(0x202f);
}

/// The pictures that Qt's label would read by their names, each named as krv_picture_address() gives it; each name is
/// read once.
class NamedPictures
{
public:
    /// What the label is to read in place of the name; the name itself where nothing is to change.
    const QString &address(const QString &name)
    {
        auto known = m_known.constFind(name);
        if (known == m_known.constEnd())
            known = m_known.insert(name, krv_picture_address(name));
        return known.value();
    }

    bool isReplaced(const QString &name) { return address(name) != name; }

    /// Whether Qt's parser gave that name, as it stands in the text; one written with entities it gives otherwise.
    bool isParsed(const QString &name) const { return m_parsed.contains(name); }

    /// Whether a format names such a picture, as an image or as a background.
    bool inFormat(const QTextFormat &format)
    {
        const QString image = format.stringProperty(QTextFormat::ImageName);
        const QString background = format.stringProperty(QTextFormat::BackgroundImageUrl);
        m_parsed << image << background;
        return (!image.isEmpty() && isReplaced(image)) || (!background.isEmpty() && isReplaced(background));
    }

    template <typename Format>
    bool replaceIn(Format &format)
    {
        if (!inFormat(format))
            return false;
        for (const int property : {int(QTextFormat::ImageName), int(QTextFormat::BackgroundImageUrl)}) {
            if (format.hasProperty(property))
                format.setProperty(property, address(format.stringProperty(property)));
        }
        return true;
    }

private:
    QHash<QString, QString> m_known;
    QSet<QString> m_parsed;
};

/// The HTML parsed as Qt's tool tip parses it, in the tool tip's font.
void parseToolTip(QTextDocument &document, const QString &html)
{
    document.setDefaultFont(QToolTip::font());
    document.setHtml(html);
}

/// Whether the tool tip names a picture that Qt's label would read by its name, found in what Qt's parser makes of it:
/// pictures may be named with entities, in a style sheet or by a linked one.
bool namesPictureToReplace(const QString &html, NamedPictures &pictures, bool *readStyleSheet = nullptr)
{
    GridTextDocument parsed;
    parseToolTip(parsed, html);
    if (readStyleSheet)
        *readStyleSheet = parsed.readStyleSheet();
    // Every format is looked at, so that each name that the parser gives is known.
    const QVector<QTextFormat> formats = parsed.allFormats();
    bool names = false;
    for (const QTextFormat &format : formats)
        names = pictures.inFormat(format) || names;
    return names;
}

/// The HTML with each src or background attribute, and each background url() inside a tag, that names such a
/// picture naming it as it is to be read; the rest stays as it stands.
QString withPictureAttributesReplaced(const QString &html, NamedPictures &pictures)
{
    static const QRegularExpression tag(QStringLiteral("<[A-Za-z][^>]*>"));
    static const QRegularExpression picture(
        QStringLiteral("\\s(?:src|background)\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]+))"
                       "|background(?:-image)?\\s*:\\s*url\\(\\s*(?:\"([^\"]*)\"|'([^']*)'|([^)\\s]*))\\s*\\)"),
        QRegularExpression::CaseInsensitiveOption);
    QString shown;
    int copied = 0;
    QRegularExpressionMatchIterator tags = tag.globalMatch(html);
    while (tags.hasNext()) {
        const QRegularExpressionMatch element = tags.next();
        const int start = element.capturedStart();
        QRegularExpressionMatchIterator names = picture.globalMatch(element.capturedRef(0));
        while (names.hasNext()) {
            const QRegularExpressionMatch name = names.next();
            const int value = name.lastCapturedIndex();
            QString address = name.captured(value);
            address.replace(QLatin1String("&amp;"), QLatin1String("&"));
            if (!pictures.isParsed(address) || !pictures.isReplaced(address))
                continue;
            shown += html.midRef(copied, start + name.capturedStart(value) - copied);
            shown += pictures.address(address);
            copied = start + name.capturedEnd(value);
        }
    }
    if (copied == 0)
        return html;
    shown += html.midRef(copied);
    return shown;
}

/// Tables and their cells, and other frames, with their backgrounds.
void replaceInFrames(QTextFrame &frame, NamedPictures &pictures)
{
    const QList<QTextFrame *> children = frame.childFrames();
    for (QTextFrame *child : children) {
        QTextFrameFormat format = child->frameFormat();
        if (pictures.replaceIn(format))
            child->setFrameFormat(format);
        if (auto *table = qobject_cast<QTextTable *>(child)) {
            for (int row = 0; row < table->rows(); ++row) {
                for (int column = 0; column < table->columns(); ++column) {
                    QTextTableCell cell = table->cellAt(row, column);
                    QTextCharFormat cellFormat = cell.format();
                    if (cell.row() == row && cell.column() == column && pictures.replaceIn(cellFormat))
                        cell.setFormat(cellFormat);
                }
            }
        }
        replaceInFrames(*child, pictures);
    }
}

/// The parsed tool tip with each picture that Qt's label would read by its name named as it is to read it, written out
/// as HTML again.
QString parsedWithPicturesReplaced(const QString &html, NamedPictures &pictures)
{
    GridTextDocument parsed;
    parseToolTip(parsed, html);
    QTextFrameFormat root = parsed.rootFrame()->frameFormat();
    if (pictures.replaceIn(root))
        parsed.rootFrame()->setFrameFormat(root);
    for (QTextBlock block = parsed.begin(); block.isValid(); block = block.next()) {
        QTextCursor cursor(block);
        QTextBlockFormat blockFormat = block.blockFormat();
        if (pictures.replaceIn(blockFormat))
            cursor.setBlockFormat(blockFormat);
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat format = fragment.charFormat();
            if (!pictures.replaceIn(format))
                continue;
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
    }
    replaceInFrames(*parsed.rootFrame(), pictures);
    return parsed.toHtml();
}

/// What Qt's tool tip label keeps around its text on each side.
int toolTipMargin()
{
    return 1 + QApplication::style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth);
}

bool breaksToolTipLine(QChar c)
{
    return c == QLatin1Char('\n') || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

/// The lines of a plain tool tip, as far as it is read: each one's start and length in the text.
struct ToolTipLines
{
    std::vector<std::pair<int, int>> lines;
    /// Some of the text is not in the lines.
    bool more = false;
};

/// The paragraphs of the text as they stand, the first \a most + 1 at most; \a wide is set when one of them is wider
/// than \a width, which is measured on no more of it than that many pixels can hold.
ToolTipLines toolTipParagraphs(const QString &text, const QFontMetricsF &metrics, int most, qreal width, bool &wide)
{
    ToolTipLines found;
    wide = false;
    for (int start = 0; start <= text.size();) {
        if (int(found.lines.size()) > most) {
            found.more = true;
            break;
        }
        int end = start;
        while (end < text.size() && !breaksToolTipLine(text.at(end)))
            ++end;
        const int measured = std::min(end - start, int(width) + 2);
        if (!wide && metrics.horizontalAdvance(text.mid(start, measured)) > width)
            wide = true;
        found.lines.emplace_back(start, end - start);
        start = end + 1;
    }
    return found;
}

/// The text wrapped as Qt's tool tip label wraps a text with a line wider than the screen, the first \a most + 1
/// lines at most; a word wider than a line is broken where it reaches the edge.
ToolTipLines wrappedToolTipLines(const QString &text, const QFont &font, int most, qreal width)
{
    ToolTipLines found;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Each character takes at least a pixel of a line: a line holds no more than its width + 1 of them.
    const int perLine = int(width) + 1;
    for (int start = 0; start <= text.size();) {
        const int wanted = most + 1 - int(found.lines.size());
        if (wanted <= 0) {
            found.more = true;
            break;
        }
        int end = start;
        while (end < text.size() && !breaksToolTipLine(text.at(end)))
            ++end;
        const int read = int(std::min<qint64>(end - start, qint64(wanted + LinesReadBeyond) * perLine));
        QTextLayout layout(text.mid(start, read), font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid() && wanted > 0; line = layout.createLine()) {
            line.setLineWidth(width);
            found.lines.emplace_back(start + line.textStart(), line.textLength());
            if (int(found.lines.size()) > most)
                break;
        }
        layout.endLayout();
        if (read < end - start) {
            // Only the lines well before the end of what was read break as in the whole paragraph.
            found.more = true;
            break;
        }
        start = end + 1;
    }
    return found;
}

/// Where Qt's tool tip at \a pos may lay out its text: the height of the screen there less the label's margins, and
/// the width within which it wraps rich text, 80 times the width of an x less the margins. Empty without a screen.
QSize toolTipArea(const QPoint &pos)
{
    const QScreen *screen = QGuiApplication::screenAt(pos);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const int margin = toolTipMargin();
    const int width = 80 * QFontMetrics(QToolTip::font()).horizontalAdvance(QLatin1Char('x')) - 2 * margin;
    return {std::max(width, 1), std::max(screen->geometry().height() - 2 * margin - 1, 1)};
}

} // namespace

QString krv_tool_tip_within_screen(const QString &text, const QPoint &pos)
{
    const QScreen *screen = QGuiApplication::screenAt(pos);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen || text.isEmpty())
        return text;
    const QFont font = QToolTip::font();
    const QFontMetricsF metrics(font);
    const int margin = toolTipMargin();
    const QRect area = screen->geometry();
    const qreal lineSpacing = std::max(metrics.lineSpacing(), qreal(1));
    const int most = std::max(1, int((area.height() - 2 * margin - 1) / lineSpacing));
    // Qt's label shows each line on one line unless one is wider than the screen; then it wraps them all within 80
    // average characters, and rich text within 80 times the width of an x.
    bool wide = false;
    const ToolTipLines paragraphs = toolTipParagraphs(text, metrics, most, area.width() - 2 * margin, wide);
    if (!wide && !paragraphs.more)
        return text;
    ToolTipLines shown = paragraphs;
    if (wide) {
        const QFontMetrics whole(font);
        const qreal width = std::max(
            std::min(80 * whole.averageCharWidth(), 80 * whole.horizontalAdvance(QLatin1Char('x'))) - 2 * margin, 1);
        shown = wrappedToolTipLines(text, font, most, width);
        if (!shown.more)
            return text;
    }
    QString cut;
    const int kept = std::min(int(shown.lines.size()), most);
    for (int i = 0; i < kept; ++i) {
        const auto [start, length] = shown.lines[size_t(i)];
        int end = start + length;
        while (end > start && dropsAtLineEnd(text.at(end - 1)))
            --end;
        if (i > 0)
            cut += QLatin1Char('\n');
        cut += QStringView(text).mid(start, end - start);
    }
    return cut + QChar(0x2026);
}

namespace {

/// A long rich tool tip cut to its lines that the screen can show, ending in an ellipsis; the whole text where it
/// fits or cannot be cut so. Qt's label wraps a tall rich text within 80 times the width of an x and shows the end of
/// one taller than the screen, which for a long text it cannot even make a window for.
QString richToolTipWithinScreen(const QString &html, const QPoint &pos)
{
    const QSize area = toolTipArea(pos);
    const QFont font = QToolTip::font();
    const int lineSpacing = std::max(QFontMetrics(font).lineSpacing(), 1);
    const int width = 80 * QFontMetrics(font).horizontalAdvance(QLatin1Char('x'));
    if (area.isEmpty() || html.size() <= qint64(width + 1) * (area.height() / lineSpacing + LinesReadBeyond))
        return html;
    GridTextDocument document;
    document.setDefaultFont(font);
    krv_set_document_html_shown(&document, html, QSize(width, area.height()));
    document.setTextWidth(width);
    if (document.size().height() <= area.height())
        return html;
    document.setUndoRedoEnabled(false);
    // The ellipsis may take a line of its own.
    for (int above = 2; above < 2 + LinesReadBeyond; ++above) {
        const int at =
            document.documentLayout()->hitTest(QPointF(0, area.height() - above * lineSpacing), Qt::FuzzyHit);
        if (at <= 0)
            break;
        QTextCursor cursor(&document);
        cursor.setPosition(at);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        cursor.insertText(QString(QChar(0x2026)));
        if (document.size().height() <= area.height())
            return document.toHtml();
    }
    return html;
}

} // namespace

QString krv_shown_tool_tip(const QString &text, const QPoint &pos)
{
    if (!Qt::mightBeRichText(text))
        return krv_tool_tip_within_screen(text, pos);
    const QString problem = krv_rich_text_problem(text);
    if (!problem.isEmpty())
        return problem;
    const QString shown = richToolTipWithinScreen(text, pos);
    // A tool tip is laid out in Qt's own label, which reads its pictures by their names without asking the grid. Where
    // the names stand plainly in the tags, only they change; otherwise the parsed text is written out again.
    // Qt's label would read a style sheet that the text links from a file by its name too: the parsed text holds what
    // the grid read of it, and links none.
    NamedPictures pictures;
    bool readStyleSheet = false;
    if (!namesPictureToReplace(shown, pictures, &readStyleSheet) && !readStyleSheet)
        return shown;
    if (!readStyleSheet) {
        const QString replaced = withPictureAttributesReplaced(shown, pictures);
        if (!namesPictureToReplace(replaced, pictures))
            return replaced;
    }
    return parsedWithPicturesReplaced(shown, pictures);
}

} // namespace Korvan
