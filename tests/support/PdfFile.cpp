/*
 * Answers questions about a PDF by running poppler's command line tools on the stored path and
 * parsing what they print. Nothing is kept between calls, so each one runs its tool again and sees
 * the file as it is then. Sizes and word boxes are read in points and returned in millimetres.
 */
#include "PdfFile.h"

#include "Tools.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

constexpr double millimetresPerPoint = 25.4 / 72;

QStringList onlyPage(int page)
{
    // Without these options pdftotext goes through all pages.
    if (page == 0)
        return {};
    return {"-f", QString::number(page), "-l", QString::number(page)};
}

} // namespace

int PdfFile::pageCount() const
{
    const QString info = runTool("pdfinfo", {m_path}).output;
    // Without a match the captured text is empty, and toInt() makes 0 of it.
    return QRegularExpression(R"(\nPages: +(\d+))").match(info).captured(1).toInt();
}

QSizeF PdfFile::pageSize(int page) const
{
    const QString info = toolOutput("pdfinfo", onlyPage(page) << m_path);
    const QRegularExpressionMatch size = QRegularExpression(R"(size: +([\d.]+) x ([\d.]+) pts)").match(info);
    return QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble()) * millimetresPerPoint;
}

QString PdfFile::text(int page) const
{
    return toolOutput("pdftotext", onlyPage(page) << "-layout" << m_path << "-");
}

QVector<PdfFile::Word> PdfFile::words() const
{
    QVector<Word> words;
    int page = 0;
    QXmlStreamReader xml(toolOutput("pdftotext", {"-bbox", m_path, "-"}));
    const auto length = [&xml](const char *name) {
        return xml.attributes().value(name).toDouble() * millimetresPerPoint;
    };
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == "page") {
            ++page;
        } else if (xml.name() == "word") {
            // The box comes first, since readElementText() moves the reader to the end tag, where
            // these attributes are gone.
            const QRectF box(QPointF(length("xMin"), length("yMin")), QPointF(length("xMax"), length("yMax")));
            words.append({xml.readElementText(), page, box});
        }
    }
    return words;
}

PdfFile::Word PdfFile::word(const QString &text) const
{
    for (const Word &word : words()) {
        if (word.text == text)
            return word;
    }
    return {};
}

QImage PdfFile::picture(int page, int dpi) const
{
    return QImage::fromData(toolOutput("pdftoppm", onlyPage(page) << "-r" << QString::number(dpi) << m_path));
}
