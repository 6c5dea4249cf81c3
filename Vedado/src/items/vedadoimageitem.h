#pragma once

#include "vedadoitem.h"

#include <QByteArray>
#include <QPixmap>

class HeldPixels;
class QSvgRenderer;

/// The data record of an image. The accessors of VedadoImageItem describe the fields.
class VedadoImageData : public VedadoItemData
{
public:
    using VedadoItemData::VedadoItemData;

    Qt::AspectRatioMode aspectRatioMode = Qt::KeepAspectRatio;
    Qt::TransformationMode transformMode = Qt::FastTransformation;
    int imageFormat = 0; ///< A VedadoImageItem::ImageFormat.
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    QByteArray htmlWidth;
    QByteArray htmlHeight;
    QByteArray svgData;
    QPixmap image;
};

/// A raster picture or an SVG drawing from the report itself, a column, a file, a parameter or a URL.
class VedadoImageItem : public VedadoItem
{
public:
    /// How the source holds the picture: as the bytes of an image file, as those in Base64, or as SVG text.
    enum ImageFormat : int { Native = 0, Base64 = 1, Svg = 2 };

    explicit VedadoImageItem(VedadoDef *def, QGraphicsItem *parent = nullptr);
    ~VedadoImageItem() override;

    VedadoImageData *imageData() { return static_cast<VedadoImageData *>(itemData()); }
    const VedadoImageData *imageData() const { return static_cast<const VedadoImageData *>(itemData()); }

    QPixmap image() const { return imageData()->image; }
    /// A picture that is not null takes the place of one that could not be shown.
    void setImage(const QPixmap &image);
    QByteArray svgData() const { return imageData()->svgData; }
    /// A drawing that is not to be drawn (drawingProblem()) is kept only to be written again, and the problem is the
    /// picture's.
    void setSvgData(const QByteArray &source);
    ImageFormat imageFormat() const { return static_cast<ImageFormat>(imageData()->imageFormat); }
    void setImageFormat(ImageFormat format) { imageData()->imageFormat = format; }
    Qt::AspectRatioMode aspectRatioMode() const { return imageData()->aspectRatioMode; }
    /// Also turns automatic height on for Qt::KeepAspectRatioByExpanding, and off otherwise.
    void setAspectRatioMode(Qt::AspectRatioMode mode);
    Qt::TransformationMode transformMode() const { return imageData()->transformMode; }
    void setTransformMode(Qt::TransformationMode mode) { imageData()->transformMode = mode; }
    /// Places a raster picture that is smaller than the item.
    Qt::Alignment alignment() const { return imageData()->alignment; }
    void setAlignment(Qt::Alignment alignment) { imageData()->alignment = alignment; }
    /// The width and height attributes of toHtml().
    QByteArray htmlWidth() const { return imageData()->htmlWidth; }
    void setHtmlWidth(const QByteArray &width) { imageData()->htmlWidth = width; }
    QByteArray htmlHeight() const { return imageData()->htmlHeight; }
    void setHtmlHeight(const QByteArray &height) { imageData()->htmlHeight = height; }

    /// Loads the picture from the item's source; false when that is a file that cannot be loaded.
    /// The evaluator, which may be null, resolves tokens in a file name. A static picture moves out of text().
    bool load(VedadoEvaluator *evaluator);
    /// Why the last load gave no raster picture, when it is known: one too large to decode. Empty otherwise.
    QString pictureProblem() const { return m_pictureProblem; }
    /// Drops the picture, so that the next update loads it again. A static picture has no other copy and stays.
    void clearCachedImage();

    /// The picture as PNG in Base64.
    QByteArray toBase64() const;
    /// An HTML fragment that holds the picture itself.
    QByteArray toHtml() const;
    QPointF imageTargetPoint(const QRectF &rect, const QSizeF &size) const;

    QList<int> availableSourceTypes() const override;
    bool read(VedadoXMLReader *reader) override;
    bool write(VedadoXMLWriter *writer) override;

    void updateValue(VedadoOutput *output, VedadoEvaluator *evaluator) override;
    void updateContent() override;
    void paint(VedadoOutput *output, const QPointF &origin) override;

    void setDefaultForEditor() override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    friend class VedadoEvaluator;

    void loadStatic();
    void loadValue();
    bool loadFile(const QString &name);
    void loadParameter(const QVariant &parameter);
    void loadUrl(const QString &url);
    QVariant currentSource() const;
    bool isLoaded() const;

    QRectF targetRect(const QRectF &rect) const;
    void drawImage(VedadoOutput *output, const QRectF &target);
    void drawSvg(QPainter *painter, const QPointF &topLeft, const QSizeF &space);

    /// currentSource() at the last load; invalid before it.
    QVariant m_loadedSource;
    QString m_pictureProblem;
    /// The definition's Base64 text of a static picture that could not be decoded, or the drawing that is not drawn,
    /// written back as it was read.
    QString m_undecodedSource;
    std::unique_ptr<QSvgRenderer> m_svgRenderer;
    QByteArray m_renderedSvgData;
    QPixmap m_scaledImage;
    qint64 m_scaledImageKey = 0;
    /// Those of the picture in the data record.
    std::unique_ptr<HeldPixels> m_heldPixels;
};
