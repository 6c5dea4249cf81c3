#include "vedadomarkuplanguageoutput.h"

#include "nametable_p.h"
#include "vedadobarcodeitem.h"
#include "vedadodatasource.h"
#include "vedadodirector.h"
#include "vedadoencoding_p.h"
#include "vedadofielditem.h"
#include "vedadoimageitem.h"
#include "vedadolog.h"
#include "vedadomarkup_p.h"
#include "vedadosection.h"
#include "vedadotableitem.h"
#include "vedadotextdocument_p.h"
#include "vedadotextitem.h"
#include "vedadotextspool_p.h"
#include "vedadoutils.h"

#include <QBuffer>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextDocumentWriter>

#include <climits>
#include <optional>
#include <utility>

namespace {

constexpr int stepsPerMM = 10;
constexpr int pieceLength = 32 * 1024;

constexpr NameTable<int> borderStyles = {{Qt::SolidLine, "solid"},       {Qt::DashLine, "dashed"},
                                         {Qt::DotLine, "dotted"},        {Qt::DashDotLine, "dotted"},
                                         {Qt::DashDotDotLine, "dotted"}, {Qt::CustomDashLine, "double"}};

bool getsCell(const VedadoItem *item)
{
    switch (item->objectType()) {
    case VedadoItem::NoItem:
    case VedadoItem::Line:
    case VedadoItem::Rectangle:
    case VedadoItem::Ellipse:
    case VedadoItem::CrossTab:
    case VedadoItem::Chart:
        return false;
    default:
        return true;
    }
}

bool isStyledByRecord(const VedadoItem *item)
{
    if (item->objectType() == VedadoItem::Label)
        return static_cast<const VedadoLabelItem *>(item)->hasCode();
    if (item->objectType() != VedadoItem::Field)
        return false;
    const auto *field = static_cast<const VedadoFieldItem *>(item);
    const VedadoDataSource *source = field->dataSource();
    return field->hasCode() || (field->useDataSourceAppearanceRoles() && source && source->useAppearanceRoles());
}

short gridSteps(double mm)
{
    return static_cast<short>(static_cast<int>(qBound<double>(INT_MIN, mm * stepsPerMM, INT_MAX)));
}

bool writePieces(QTextStream &stream, const VedadoTextSpool &text, int firstPiece)
{
    for (int index = firstPiece; index < text.count(); ++index) {
        const std::optional<QString> piece = text.at(index);
        if (!piece)
            return false;
        stream << withCharacterReferences(*piece, stream.codec());
    }
    stream.flush();
    return stream.status() == QTextStream::Ok;
}

bool writePieces(QIODevice &file, const VedadoTextSpool &text, int firstPiece, const char *codec)
{
    QTextStream stream(&file);
    stream.setCodec(codec);
    return writePieces(stream, text, firstPiece);
}

} // namespace

VedadoMarkupLanguageOutput::VedadoMarkupLanguageOutput(QObject *parent)
    : VedadoOutput(parent), m_documents(std::make_unique<VedadoTextSpool>())
{
    VedadoOutput::setOutput(Null);
    setGeneratingMode(ItemsOnly);
}

VedadoMarkupLanguageOutput::~VedadoMarkupLanguageOutput()
{
    qCDebug(lcVedado, "VedadoMarkupLanguageOutput deleted.");
}

bool VedadoMarkupLanguageOutput::setup()
{
    m_noSectionOpen = true;
    m_rowCounter = 0;
    if (!batchMode() || flagFirst()) {
        m_fileCounter = 0;
        *m_documents = {};
        m_firstPieceOfDocument = 0;
        m_piecesWithMarker.clear();
        m_filesOfRun.clear();
    }
    return true;
}

void VedadoMarkupLanguageOutput::cleanup()
{
    if (!batchMode() || flagLast())
        finishFiles();
}

void VedadoMarkupLanguageOutput::deletePainter()
{
    VedadoOutput::deletePainter();
    finishFiles();
}

/// A run that failed, in writing too, leaves the files as they were.
void VedadoMarkupLanguageOutput::finishFiles()
{
    const bool drop = dropsDocument() || hasError();
    for (const auto &[path, file] : m_filesOfRun) {
        if (!file->isOpen())
            continue;
        if (drop)
            file->cancelWriting();
        else if (!file->flush() || !file->commit())
            setWriteError(path);
    }
    m_filesOfRun.clear();
}

void VedadoMarkupLanguageOutput::newPage() {}

void VedadoMarkupLanguageOutput::begin()
{
    m_cssItems.clear();
    m_contentStream.setString(&m_content);
    m_styleStream.setString(&m_style);
    m_noSectionOpen = true;
    m_startedSections.clear();
    writeHeader();
}

bool VedadoMarkupLanguageOutput::sectionStarts(VedadoSection *section, VedadoEvaluator *)
{
    finishRendering();
    m_startedSections.append(section);
    startRendering(section);
    return true;
}

bool VedadoMarkupLanguageOutput::sectionEnds(VedadoSection *, VedadoEvaluator *)
{
    finishRendering();
    if (!m_startedSections.isEmpty())
        m_startedSections.removeLast();
    return true;
}

void VedadoMarkupLanguageOutput::startRendering(VedadoSection *section)
{
    const QString id = fixedID(section->id());
    if (!m_noSectionOpen && id == m_lastSectionId) {
        ++m_rowCounter;
    } else {
        if (!m_noSectionOpen)
            writeSectionEnd(section);
        writeSectionStart(section);
        m_rowCounter = 0;
    }
    writeRowStart(section);
    m_rowSection = section;
    m_sectionItems.clear();
    m_lastSectionId = id;
    m_noSectionOpen = false;
}

bool VedadoMarkupLanguageOutput::renderItem(VedadoItem *item, const QRectF &rect)
{
    if (!getsCell(item))
        return false;
    // The rest of a section that a page break has interrupted.
    if (!m_rowSection && !m_startedSections.isEmpty())
        startRendering(m_startedSections.constLast());

    item->setPaintRect(rect);
    const short x = gridSteps(item->metricPosition().x());
    const short y = gridSteps(item->metricPosition().y());
    const int key = VedadoUtils::id2D::id(x, y);
    if (x < 0 || y < 0)
        qCDebug(lcVedadoTrace, "negative x or y!");
    if (key < 0)
        qCDebug(lcVedadoTrace, "negative item key!");
    qCDebug(lcVedadoTrace, "Insert item: %s x:%i y:%i itemKey:%i", qUtf8Printable(item->text()), x, y, key);
    m_sectionItems.insert(key, item);
    return true;
}

/// Writes the collected items and closes their last row.
void VedadoMarkupLanguageOutput::finishRendering()
{
    VedadoSection *section = std::exchange(m_rowSection, nullptr);
    if (!section)
        return;

    int row = 0;
    std::optional<short> rowY;
    for (auto entry = m_sectionItems.cbegin(); entry != m_sectionItems.cend(); ++entry) {
        const VedadoUtils::id2D position(entry.key());
        if (position.y() != rowY) {
            if (rowY) {
                ++row;
                writeRowEnd(section);
                writeRowStart(section);
            }
            rowY = position.y();
            const int wholeMM = position.x() / stepsPerMM;
            if (position.x() > 0)
                writeSpace(section, row, scale()->mmToPixel(wholeMM));
        }
        writeItem(entry.value());
    }
    writeRowEnd(section);
    m_sectionItems.clear();
    if (m_content.size() >= pieceLength)
        finishPiece();
}

void VedadoMarkupLanguageOutput::finishPiece()
{
    m_contentStream.flush();
    if (m_content.contains(styleSheetMarker()))
        m_piecesWithMarker.append(m_documents->count());
    m_documents->append(m_content);
    m_content.truncate(0);
}

void VedadoMarkupLanguageOutput::writeItem(VedadoItem *item)
{
    QTextStream cellStyle;
    cellStarts(item, cellStyle);
    switch (item->objectType()) {
    case VedadoItem::Label:
    case VedadoItem::Field:
        writeLabel(static_cast<VedadoLabelItem *>(item), cellStyle);
        break;
    case VedadoItem::Text:
        writeText(static_cast<VedadoTextItem *>(item));
        break;
    case VedadoItem::Image:
        writeImage(static_cast<VedadoImageItem *>(item));
        break;
    case VedadoItem::Barcode:
        writeBarcode(static_cast<VedadoBarcodeItem *>(item));
        break;
    case VedadoItem::Table:
        writeTable(static_cast<VedadoTableItem *>(item));
        break;
    default:
        break;
    }
    cellEnds(item);
}

void VedadoMarkupLanguageOutput::end()
{
    finishRendering();
    if (!m_noSectionOpen)
        writeSectionEnd(nullptr);
    writeFooter();

    for (auto rule = m_cssItems.cbegin(); rule != m_cssItems.cend(); ++rule)
        m_styleStream << rule.key() << '{' << rule.value() << '}' << crlf();
    m_styleStream.flush();
    finishPiece();
    if (runFailed()) {
        m_piecesWithMarker.clear();
        m_style.clear();
        m_firstPieceOfDocument = m_documents->count();
        return;
    }
    placeStyleSheet();
    m_style.clear();

    // A file has one encoding, and readers take it from the first document in it.
    if (m_filesOfRun.count(fileName()) == 0)
        m_encoding = option()->encoding().toLatin1();
    writeFile(fileName(), *m_documents, m_firstPieceOfDocument, m_encoding);
    m_firstPieceOfDocument = m_documents->count();
}

void VedadoMarkupLanguageOutput::placeStyleSheet()
{
    if (m_styleSheetFile.isEmpty()) {
        replaceMarkers(m_style);
        return;
    }

    const QFileInfo document(fileName());
    if (m_styleSheetFile == QLatin1String("@")) {
        // A relative name gets the document's folder put before it below.
        m_styleSheetFile = document.isAbsolute() ? siblingFile(".css") : "./" + document.baseName() + ".css";
    }
    const bool absolute = QFileInfo(m_styleSheetFile).isAbsolute();
    const QString link = QLatin1String(absolute ? "file:///" : "") + VedadoMarkup::urlPath(m_styleSheetFile);
    replaceMarkers(styleSheetReference(link));
    VedadoTextSpool styleSheet;
    styleSheet.append(m_style);
    writeFile(absolute ? m_styleSheetFile : document.path() + u'/' + m_styleSheetFile, styleSheet, 0, "UTF-8");
}

void VedadoMarkupLanguageOutput::replaceMarkers(const QString &text)
{
    for (const int index : std::exchange(m_piecesWithMarker, {})) {
        if (std::optional<QString> piece = m_documents->at(index))
            m_documents->replace(index, piece->replace(styleSheetMarker(), text));
        else
            setWriteError(fileName());
    }
}

QString VedadoMarkupLanguageOutput::siblingFile(const char *extension) const
{
    const QFileInfo document(fileName());
    return document.path() + u'/' + document.baseName() + QLatin1String(extension);
}

/// The first document of a run begins the file, and the further ones add to it. It replaces the old one at the end.
void VedadoMarkupLanguageOutput::writeFile(const QString &path, const VedadoTextSpool &text, int firstPiece,
                                           const QByteArray &codec)
{
    std::unique_ptr<QSaveFile> &file = m_filesOfRun[path];
    if (!file) {
        file = std::make_unique<QSaveFile>(path);
        file->setDirectWriteFallback(true);
        file->open(QIODevice::WriteOnly | QIODevice::Text);
    }
    if (!file->isOpen() || !writePieces(*file, text, firstPiece, codec.constData()))
        setWriteError(path);
}

void VedadoMarkupLanguageOutput::setWriteError(const QString &path)
{
    if (!hasError())
        setError(tr("Cannot write file %1").arg(path));
}

void VedadoMarkupLanguageOutput::writeDocumentFormats()
{
    QString html;
    QTextStream stream(&html);
    const bool isWhole = writePieces(stream, *m_documents, 0);
    // Pictures and style sheets that the text names are read only from the regular files that were opened.
    VedadoTextDocument document;
    document.setHtml(html + m_content);
    for (const auto &[format, extension] : {std::pair("odf", ".odt"), std::pair("plaintext", ".txt")}) {
        const QString path = siblingFile(extension);
        // The writer closes its device when it is done, which a QSaveFile must not be.
        QBuffer written;
        QSaveFile file(path);
        const bool whole = isWhole && QTextDocumentWriter(&written, format).write(&document)
                           && file.open(QIODevice::WriteOnly) && file.write(written.data()) == written.size()
                           && file.flush() && file.commit();
        if (!whole)
            setWriteError(path);
    }
}

void VedadoMarkupLanguageOutput::initStyleStream(QTextStream &stream, const QString &selector)
{
    // The values of a QHash stay where they are while it grows.
    if (!m_cssItems.contains(selector))
        stream.setString(&m_cssItems[selector]);
}

void VedadoMarkupLanguageOutput::addCSSItem(const QString &selector, const QString &declarations)
{
    m_cssItems.insert(selector, declarations);
}

QString VedadoMarkupLanguageOutput::parseTextContent(const QString &text) const
{
    return text.toHtmlEscaped();
}

QString VedadoMarkupLanguageOutput::fixedID(const QString &id) const
{
    return QString(id).replace(u' ', u'_');
}

QString VedadoMarkupLanguageOutput::penStyleName(int penStyle) const
{
    return borderStyles.name(penStyle);
}

QString VedadoMarkupLanguageOutput::itemClassId(VedadoItem *item) const
{
    const VedadoSection *section = item->engineSection();
    QString name = QLatin1String("%1_item_%2").arg(fixedID(section ? section->id() : QString()), fixedID(item->id()));
    if (isStyledByRecord(item) && item->director())
        name += QLatin1String("_row") + QString::number(item->director()->currentRow());
    return name;
}

QString VedadoMarkupLanguageOutput::styleSheetReference(const QString &) const
{
    return {};
}

void VedadoMarkupLanguageOutput::writeSpace(VedadoSection *, int, int) {}

void VedadoMarkupLanguageOutput::writeLabel(VedadoLabelItem *, QTextStream &) {}

void VedadoMarkupLanguageOutput::writeLine(VedadoLineItem *) {}

void VedadoMarkupLanguageOutput::writeRectangle(VedadoRectItem *) {}

void VedadoMarkupLanguageOutput::writeImage(VedadoImageItem *) {}

void VedadoMarkupLanguageOutput::writeText(VedadoTextItem *) {}

void VedadoMarkupLanguageOutput::writeBarcode(VedadoBarcodeItem *) {}

void VedadoMarkupLanguageOutput::writeChart(VedadoChartItem *) {}

void VedadoMarkupLanguageOutput::writeTable(VedadoTableItem *) {}
