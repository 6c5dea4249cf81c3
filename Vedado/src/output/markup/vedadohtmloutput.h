#pragma once

#include "vedadomarkuplanguageoutput.h"

#include <QCache>
#include <QImage>

class QPixmap;

/// Writes a report as an XHTML document: a table for each block, and a CSS rule for each item with its width,
/// alignment, colours and font.
///
/// Values, ids and names are escaped. Rich text and the HTML options of the page, sections and items are markup
/// already, and go in as they are.
class VedadoHtmlOutput : public VedadoMarkupLanguageOutput
{
    Q_OBJECT
public:
    enum ImageMode : int {
        InlineImage = 0, ///< PNG data inside the document.
        ImageFile = 1    ///< Numbered PNG files in the folder "<document>_files".
    };

    explicit VedadoHtmlOutput(QObject *parent = nullptr);
    ~VedadoHtmlOutput() override;

    void setImageMode(ImageMode mode) { m_imageMode = mode; }
    ImageMode imageMode() const { return m_imageMode; }

    /// The img element in UTF-8, without width and height for an invalid size. With ImageFile it writes the next file.
    QByteArray imageToHtml(const QPixmap &pixmap, const QSize &size, ImageMode mode);
    /// Turns a whole HTML document into a fragment for embedding.
    virtual void cleanHtml(QString &html);
    QString styleSheetReference(const QString &link) const override;

protected:
    void writeHeader() override;
    void writeFooter() override;
    void writeSectionStart(VedadoSection *section) override;
    void writeSectionEnd(VedadoSection *section) override;
    void writeRowStart(VedadoSection *section) override;
    void writeRowEnd(VedadoSection *section) override;
    void writeSpace(VedadoSection *section, int row, int width) override;
    void cellStarts(VedadoItem *item, QTextStream &cellStyle) override;
    void cellEnds(VedadoItem *item) override;

    void writeLabel(VedadoLabelItem *item, QTextStream &cellStyle) override;
    void writeText(VedadoTextItem *item) override;
    void writeImage(VedadoImageItem *item) override;
    void writeBarcode(VedadoBarcodeItem *item) override;
    void writeTable(VedadoTableItem *item) override;

    void writeTitle();
    void writeSectionComment(const VedadoSection *section);
    /// The content of the item, and the end of the div that the caller has opened for it.
    void finishTextBlock(const VedadoTextItem *item);
    static bool isBold(const QFont &font);

private:
    struct EncodedImage
    {
        QImage image;
        QByteArray png;
    };

    void writePageStyle();
    void writeTableStart(const VedadoSection *section);
    void writeLabelStyle(const VedadoLabelItem *item, QTextStream &style) const;
    void writeTextStyle(const VedadoTextItem *item, QTextStream &style) const;
    void writeTableHeader(const VedadoTableItem *item, const QVector<int> &columns);
    void writeTableCell(const QModelIndex &index);
    QByteArray toPng(const QImage &image);
    QString writeImageFile(const QByteArray &png);

    ImageMode m_imageMode = InlineImage;
    /// By a hash of the pixels, so that a picture on every row is encoded once.
    QCache<uint, EncodedImage> m_encodedImages;
    /// Those hashes by QImage::cacheKey().
    QCache<qint64, uint> m_imageHashes;
};
