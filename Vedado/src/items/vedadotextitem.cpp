/*
 * Builds a rich text document from the text in the report, a file or a URL, and renews its content
 * during a run. read() takes the attributes before the content, because the flags and the style
 * steer how setHtml() fills the document. setHtml() remembers what it worked from, and
 * refreshDocument() uses that to skip needless parsing. A change to the document by other means
 * discards this memory through the contentsChanged signal.
 */
#include "vedadotextitem.h"

#include "checkedfile_p.h"

#include "vedadoevaluator.h"
#include "vedadofile_p.h"
#include "vedadohttpclient.h"
#include "vedadolog.h"
#include "vedadooutput.h"
#include "vedadorichtext_p.h"
#include "vedadotextdocument_p.h"
#include "vedadoutils.h"
#include "vedadoxmlreader.h"
#include "vedadoxmlwriter.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextOption>
#include <QTextStream>

namespace {

// Each is written only when it is on.
constexpr std::pair<const char *, bool VedadoTextData::*> flagAttributes[] = {
    {"sizeFix", &VedadoTextData::sizeFix},
    {"defPosAndSize", &VedadoTextData::defaultPosAndSize},
    {"plain", &VedadoTextData::plainText},
    {"markdown", &VedadoTextData::markdown},
    {"usedsapproles", &VedadoTextData::useDataSourceAppearanceRoles}};

// For these types the element's text is the template itself; for those of storesItemText() it goes
// to text(). Reading and writing share both tests, so they must agree on a type.
bool storesTemplate(VedadoItem::SourceType type)
{
    return type == VedadoItem::Static || type == VedadoItem::Template;
}

bool storesItemText(VedadoItem::SourceType type)
{
    // This relies on the order of the enumeration: a type inserted between the two ends is
    // included.
    return type >= VedadoItem::DataSource && type <= VedadoItem::UrlFromDataSource;
}

/// Replaces each match by what `rewrite` makes of the number that the pattern captures.
template <typename Rewrite>
void rewriteSizes(QString &html, const QRegularExpression &pattern, Rewrite rewrite)
{
    // The captured offsets refer to the unchanged html, so the result grows in a string of its
    // own. In "x font-size:12pt; y" a match from 2 to 17 copies "x ", adds the rewritten size and
    // leaves " y" for the tail.
    QString result;
    int done = 0;
    for (auto matches = pattern.globalMatch(html); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        result += html.midRef(done, match.capturedStart() - done);
        result += rewrite(match.capturedRef(1).toDouble());
        done = match.capturedEnd();
    }
    result += html.midRef(done);
    html = result;
}

} // namespace

VedadoTextItem::VedadoTextItem(VedadoDef *def, QGraphicsItem *parent) : VedadoItem(parent)
{
    setItemData(std::make_unique<VedadoTextData>(Text, QStringLiteral("text"), def));
    // Replaces the plain QTextDocument that the data record creates by default. This has to
    // precede the connection below, which would otherwise end with the old document.
    textData()->document = std::make_unique<VedadoTextDocument>();
    QObject::connect(document(), &QTextDocument::contentsChanged, document(), [this] { m_content.reset(); });
}

VedadoTextItem::~VedadoTextItem()
{
    // The document refers to members of this class, which go before the data record does.
    textData()->document.reset();
}

void VedadoTextItem::setHtml(const QString &html)
{
    QTextDocument *doc = document();
    if (!doc)
        return;

    // The defaults below must be in place before the text is set, since Qt applies the style sheet
    // while it parses the HTML.
    doc->clear();
    if (isUsedDefaultFont()) {
        doc->setDefaultFont(font());
        doc->setDefaultStyleSheet(QStringLiteral("body, a, p { color: %1; }").arg(foreColor().name()));
        doc->setDefaultTextOption(QTextOption(alignment()));
        doc->setDocumentMargin(0);
    }
    if (isPlainText()) {
        doc->setHtml(convertPlainTextToHtml(html));
    } else {
        // An empty result means that the markup is accepted; otherwise the message itself becomes
        // the document's text.
        const QString problem = richTextProblem(html);
        doc->setHtml(problem.isEmpty() ? html : problem);
    }
    // Has to come after the document is filled: clear() and setHtml() emit contentsChanged, which
    // would discard it. The text is kept as it was passed in, before any conversion, so that
    // refreshDocument() can compare it directly.
    m_content = Content{html, isPlainText(), isUsedDefaultFont(), textData()->textStyle};
    setSizeAdjusted(false);
}

/// As setHtml(), but does not parse again what the document already holds.
void VedadoTextItem::refreshDocument(const QString &text)
{
    // Whatever influences setHtml() has to be compared here, or a change to it would leave an
    // outdated document. Even for equal content the size is marked as not adjusted.
    const bool unchanged = m_content && m_content->text == text && m_content->plainText == isPlainText()
                           && m_content->useDefaultFont == isUsedDefaultFont() && m_content->style.font == font()
                           && m_content->style.foreColor == foreColor() && m_content->style.alignment == alignment();
    if (unchanged)
        setSizeAdjusted(false);
    else
        setHtml(text);
}

QString VedadoTextItem::convertPlainTextToHtml(const QString &text) const
{
    QString html = text;
    // The ampersand goes first. Later, it would also escape the ampersands of the entities made
    // for the angle brackets, and the reader would see the entity instead of the bracket.
    html.replace(u'&', QLatin1String("&amp;"));
    html.replace(u'<', QLatin1String("&lt;"));
    html.replace(u'>', QLatin1String("&gt;"));
    html.replace(u'\n', QLatin1String("<br>"));
    return QLatin1String("<p>") + html + QLatin1String("</p>");
}

QString VedadoTextItem::htmlContent() const
{
    const QString content = isTemplate() ? value().toString() : documentTemplate();
    // Empty text stays empty instead of becoming an empty paragraph, so a caller can still tell
    // that there is nothing to write.
    return isPlainText() && !content.isEmpty() ? convertPlainTextToHtml(content) : content;
}

QString VedadoTextItem::toHtml() const
{
    return document() ? document()->toHtml() : QString();
}

bool VedadoTextItem::isEmpty() const
{
    // A template counts as empty only when both places are: updateValue() can store the text as
    // the value, apart from the document.
    if (isTemplate())
        return document() && document()->isEmpty() && value().isNull();
    return documentTemplate().isEmpty();
}

QList<int> VedadoTextItem::availableSourceTypes() const
{
    return {Static, DataSource, Parameter, File, FileFromDataSource, Url};
}

void VedadoTextItem::adjustFontF2(QString &html, VedadoOutput *output)
{
    if (output && output->outputType() != VedadoOutput::Preview)
        return;
    // Matches only sizes with two decimals and leaves the unit in place. With a factor of 1.5,
    // "font-size:12.00pt" becomes "font-size:18pt".
    static const QRegularExpression pattern(QStringLiteral(R"(font-size:([0-9]+)\.[0-9][0-9])"));
    const double factor = (output ? *output->scale() : VedadoScale()).screenFontFactor();
    rewriteSizes(html, pattern, [factor](double size) {
        return QStringLiteral("font-size:%1").arg(VedadoScale::boundedFontSize(size) * factor);
    });
}

void VedadoTextItem::adjustFontF3(QString &html, VedadoOutput *output)
{
    // The unit and the semicolon belong to the match, so both are replaced; a size with decimals
    // does not match.
    static const QRegularExpression pattern(QStringLiteral("font-size:([0-9]{1,3})pt;"));
    const VedadoScale scale = output ? *output->scale() : VedadoScale();
    rewriteSizes(html, pattern,
                 [&scale](double size) { return QStringLiteral("font-size:%1px;").arg(scale.mmToPixel(size)); });
}

bool VedadoTextItem::read(VedadoXMLReader *reader)
{
    VedadoItem::read(reader);
    VedadoTextData *data = textData();
    if (reader->isAttrib(QStringLiteral("useFont")))
        data->useDefaultFont = reader->attribToBool(QStringLiteral("useFont"));
    reader->readFont(data->textStyle.font);
    for (const auto &[name, flag] : flagAttributes) {
        if (reader->isAttrib(QLatin1String(name)))
            data->*flag = reader->attribToBool(QLatin1String(name));
    }
    reader->readColor(QStringLiteral("forecolor"), data->textStyle.foreColor);
    // Depends on the "plain" flag from the loop above. Rich text carries its alignment in its own
    // markup.
    if (isPlainText())
        setAlignment(reader->readAlignment());

    // Comes after the attributes, since reading the content moves past them and may already fill
    // the document.
    readContent(reader);
    // restoreDefaultTextStyle() returns to this copy, so it is taken once the whole style has been
    // read.
    data->defaultTextStyle = data->textStyle;
    return true;
}

void VedadoTextItem::readContent(VedadoXMLReader *reader)
{
    // Exactly one branch runs, and each consumes the element, which leaves the reader at its end.
    if (storesTemplate(sourceType()))
        loadTemplate(reader->readElementText());
    else if (storesItemText(sourceType()))
        setText(reader->readElementText());
    else
        reader->skipCurrentElement();

    if (sourceType() == File) {
        loadFile();
    } else if (sourceType() == Url) {
        VedadoHttpClient client;
        // Reading the report waits here until the download ends. The content is taken as UTF-8.
        client.waitForDownloadContent(text());
        loadTemplate(QString::fromUtf8(client.content()));
    }
}

void VedadoTextItem::loadTemplate(const QString &text)
{
    setDocumentTemplate(text);
    setHtml(text);
}

void VedadoTextItem::loadFile()
{
    const QString name = VedadoUtils::evaluatedFileName(text());
    QFile file;
    if (!QFile::exists(name)) {
        // A missing file is only logged; the template and the document stay as they were.
        qCWarning(lcVedado, "TextItem: File not found: %s", qPrintable(name));
    } else if (openFileToRead(file, name, QIODevice::Text)) {
        // The file may grow while it is read, past the size it had when it was opened; then it is not read either.
        if (const std::optional<QByteArray> bytes = FileCheck::readWhole(file, MostTextFileBytes))
            loadTemplate(QTextStream(*bytes).readAll());
    }
}

bool VedadoTextItem::write(VedadoXMLWriter *writer)
{
    writer->writeStartElement(tag());
    VedadoItem::write(writer);
    // Written in both states because it is on by default, so leaving it out could not mean off.
    // The flags in the loop below start as off and can be omitted.
    writer->writeAttribute(QStringLiteral("useFont"), QLatin1String(isUsedDefaultFont() ? "true" : "false"));
    writer->writeFont(font());
    writer->writeAttribute(QStringLiteral("forecolor"), foreColor().name());
    for (const auto &[name, flag] : flagAttributes) {
        if (textData()->*flag)
            writer->writeAttribute(QLatin1String(name), QStringLiteral("true"));
    }
    if (isPlainText())
        writer->writeAlignment(alignment());

    if (storesTemplate(sourceType()))
        writer->writeCharacters(documentTemplate());
    else if (storesItemText(sourceType()))
        writer->writeCharacters(text());
    writer->writeEndElement();
    return true;
}

void VedadoTextItem::readProps(VedadoXMLReader *) {}

void VedadoTextItem::writeProps(VedadoXMLWriter *) {}

void VedadoTextItem::updateValue(VedadoOutput *output, VedadoEvaluator *evaluator)
{
    // A section that did not fit is laid out again on the next page, where the lines picked before no longer count.
    if (m_break.startBlock == 0 && m_break.startLine == 0)
        m_break = {};

    if (output && output->generatingMode() == VedadoOutput::ItemsOnly) {
        QString text;
        evaluator->evaluateDynamicText(this, &text);
        // Empty text is stored as a null value, which is what isEmpty() tests for.
        setValue(text.isEmpty() ? QVariant() : text);
    } else {
        evaluator->evaluateDynamicText(this, nullptr);
    }
    // Runs after the evaluation, so the base class finds the value already set in the mode that
    // stores it.
    VedadoItem::updateValue(output, evaluator);
}
