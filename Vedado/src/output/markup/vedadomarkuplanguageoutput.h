#pragma once

#include "vedadooutput.h"

#include <QHash>
#include <QMultiMap>
#include <QTextStream>

#include <map>
#include <memory>

class QSaveFile;
class VedadoBarcodeItem;
class VedadoChartItem;
class VedadoImageItem;
class VedadoLabelItem;
class VedadoLineItem;
class VedadoRectItem;
class VedadoTableItem;
class VedadoTextItem;
class VedadoTextSpool;

/// The base of outputs that write a document of blocks, rows and cells in place of painting pages.
///
/// Consecutive renderings of a section form one block. Items whose tops agree to a tenth of a millimetre share a row,
/// from left to right. Lines, rectangles, ellipses and cross-tabs are left out. A run replaces the file; each further
/// copy or report of a batch adds its document to it.
class VedadoMarkupLanguageOutput : public VedadoOutput
{
    Q_OBJECT
public:
    enum SpreadStrategy : int { TablePerSection = 0, TablePerRow = 1 };

    explicit VedadoMarkupLanguageOutput(QObject *parent = nullptr);
    ~VedadoMarkupLanguageOutput() override;

    void setStrategy(SpreadStrategy strategy) { m_strategy = strategy; }
    SpreadStrategy strategy() const { return m_strategy; }
    /// Empty puts the CSS into the document. A relative name counts from the document's folder, and "@" becomes the
    /// document's own name with the extension ".css" when it is first used.
    void setStyleSheetFile(const QString &fileName) { m_styleSheetFile = fileName; }
    QString styleSheetFile() const { return m_styleSheetFile; }

    bool setup() override;
    /// After the last report the files replace the old ones, unless the run failed.
    void cleanup() override;
    /// Ends the files of a batch that stopped between two reports.
    void deletePainter() override;
    void begin() override;
    void end() override;
    void newPage() override;
    bool renderItem(VedadoItem *item, const QRectF &rect) override;
    bool sectionStarts(VedadoSection *section, VedadoEvaluator *evaluator) override;
    bool sectionEnds(VedadoSection *section, VedadoEvaluator *evaluator) override;

    /// Writes the document again, beside the output file, as OpenDocument text (.odt) and as plain text (.txt).
    virtual void writeDocumentFormats();

    /// The text made safe for markup.
    virtual QString parseTextContent(const QString &text) const;
    /// The id with underscores for its spaces. It is not escaped.
    virtual QString fixedID(const QString &id) const;
    /// The CSS border style for a Qt::PenStyle.
    virtual QString penStyleName(int penStyle) const;
    /// The class of the item's cell. An item that its code or its data source styles has one for each record.
    virtual QString itemClassId(VedadoItem *item) const;
    /// The markup that links the document to a style sheet.
    virtual QString styleSheetReference(const QString &link) const;

protected:
    virtual void writeHeader() = 0;
    virtual void writeFooter() = 0;
    virtual void writeSectionStart(VedadoSection *section) = 0;
    /// The section is the one that follows the block, or null.
    virtual void writeSectionEnd(VedadoSection *section) = 0;
    virtual void writeRowStart(VedadoSection *section) = 0;
    virtual void writeRowEnd(VedadoSection *section) = 0;
    /// The cell before a row's first item. Rows count within one rendering of the section; the width is in pixels.
    virtual void writeSpace(VedadoSection *section, int row, int width);

    /// Writes one cell. Its style stream starts unattached and passes from cellStarts() to writeLabel().
    void writeItem(VedadoItem *item);
    virtual void cellStarts(VedadoItem *item, QTextStream &cellStyle) = 0;
    virtual void cellEnds(VedadoItem *item) = 0;

    /// The content of a cell. Here they all write nothing.
    virtual void writeLabel(VedadoLabelItem *item, QTextStream &cellStyle);
    virtual void writeLine(VedadoLineItem *item);
    virtual void writeRectangle(VedadoRectItem *item);
    virtual void writeImage(VedadoImageItem *item);
    virtual void writeText(VedadoTextItem *item);
    virtual void writeBarcode(VedadoBarcodeItem *item);
    virtual void writeChart(VedadoChartItem *item);
    virtual void writeTable(VedadoTableItem *item);

    QTextStream *contentStream() { return &m_contentStream; }
    QTextStream *styleStream() { return &m_styleStream; }
    QString crlf() const { return QStringLiteral("\n"); }
    /// Stands in the document where the CSS, or the link to it, is to go.
    QString styleSheetMarker() const { return QStringLiteral("<!-- ##CSS## -->"); }
    /// How often the open block's section was rendered before.
    int rowCounter() const { return m_rowCounter; }
    /// The number of image files that the run has written.
    int &fileCounter() { return m_fileCounter; }

    /// Attaches the stream to the declarations of a new rule. When the selector has a rule already, the stream stays
    /// unattached: its string() is null.
    void initStyleStream(QTextStream &stream, const QString &selector);
    /// Adds the rule or replaces its declarations.
    void addCSSItem(const QString &selector, const QString &declarations);

    /// Makes a file that could not be written the output's error, unless there is one already.
    void setWriteError(const QString &path);

private:
    void startRendering(VedadoSection *section);
    void finishRendering();
    void finishPiece();
    void placeStyleSheet();
    void replaceMarkers(const QString &text);
    QString siblingFile(const char *extension) const;
    void writeFile(const QString &path, const VedadoTextSpool &text, int firstPiece, const QByteArray &codec);
    void finishFiles();

    SpreadStrategy m_strategy = TablePerSection;
    QString m_styleSheetFile;

    QString m_lastSectionId;
    bool m_noSectionOpen = true;
    int m_rowCounter = 0;
    int m_fileCounter = 0;

    /// More than one when an item breaks the page: the page's footer and header come in the middle of its section.
    QVector<VedadoSection *> m_startedSections;
    /// The section whose row is open and whose items are being collected.
    VedadoSection *m_rowSection = nullptr;
    QMultiMap<int, VedadoItem *> m_sectionItems;

    QHash<QString, QString> m_cssItems;
    /// The documents of the run, cut between rows. None can be written before its end, when its CSS is known.
    std::unique_ptr<VedadoTextSpool> m_documents;
    int m_firstPieceOfDocument = 0;
    QVector<int> m_piecesWithMarker;
    /// What follows the last piece.
    QString m_content;
    QString m_style;
    QTextStream m_contentStream;
    QTextStream m_styleStream;

    /// The files of the run, by path, until they replace the old ones.
    std::map<QString, std::unique_ptr<QSaveFile>> m_filesOfRun;
    QByteArray m_encoding;
};
