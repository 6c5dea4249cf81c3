/*
 * Turns the source of an image item into a pixmap or an SVG drawing, then paints, writes and
 * exports it. load() drops the old picture, notes the source it is about to use and passes on to a
 * loader for that kind of source, which stores its result through setImage() or setSvgData().
 * During a run updateValue() hands items that are not static to evaluateDynamicImage(), which
 * fetches the column value first and loads when isLoaded() finds the source changed. Painting
 * works from the data record and keeps a scaled copy and an SVG renderer between calls.
 */
#include "vedadoimageitem.h"

#include "nametable_p.h"
#include "vedadodef.h"
#include "vedadoevaluator.h"
#include "vedadohttpclient.h"
#include "vedadooutput.h"
#include "vedadopicture_p.h"
#include "vedadoraster_p.h"
#include "vedadoutils.h"
#include "vedadoxmlreader.h"
#include "vedadoxmlwriter.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgRenderer>

namespace {

constexpr NameTable<Qt::AspectRatioMode> aspectRatioModes = {
    {Qt::IgnoreAspectRatio, "ignore"}, {Qt::KeepAspectRatio, "keep"}, {Qt::KeepAspectRatioByExpanding, "expand"}};

constexpr NameTable<VedadoImageItem::ImageFormat> imageFormats = {
    {VedadoImageItem::Native, "0"},   {VedadoImageItem::Base64, "1"},   {VedadoImageItem::Svg, "2"},
    {VedadoImageItem::Native, "bin"}, {VedadoImageItem::Base64, "b64"}, {VedadoImageItem::Svg, "svg"}};

QPixmap decodedBase64(const QString &text, QString *problem, const HeldPixels *holder)
{
    return decodedPicture(QByteArray::fromBase64(text.toLatin1()), problem, holder);
}

bool readsColumn(VedadoItem::SourceType type)
{
    // These types hold a column name in text() and the column's content in value(), so read() does
    // not load them: there is no record yet.
    return type == VedadoItem::DataSource || type == VedadoItem::FileFromDataSource
           || type == VedadoItem::UrlFromDataSource;
}

Qt::Alignment readImageAlignment(const VedadoXMLReader *reader)
{
    const auto has = [reader](const char *name) { return reader->isAttrib(QLatin1String(name)); };
    if (!has("htmlAlign") || has("alignment") || has("alignmentH") || has("alignmentV"))
        return reader->readAlignment();
    return VedadoUtils::indexToHorizontalAlignment(reader->attribToInt(QStringLiteral("htmlAlign")));
}

QByteArray htmlAttribute(const char *name, const QByteArray &value)
{
    return value.isEmpty() ? QByteArray() : QByteArray(name) + "=\"" + value + '"';
}

} // namespace

VedadoImageItem::VedadoImageItem(VedadoDef *def, QGraphicsItem *parent)
    : VedadoItem(parent), m_heldPixels(std::make_unique<HeldPixels>())
{
    setItemData(std::make_unique<VedadoImageData>(Image, QStringLiteral("image"), def));
}

VedadoImageItem::~VedadoImageItem() = default;

void VedadoImageItem::setAspectRatioMode(Qt::AspectRatioMode mode)
{
    imageData()->aspectRatioMode = mode;
    setAutoHeight(mode == Qt::KeepAspectRatioByExpanding);
}

QList<int> VedadoImageItem::availableSourceTypes() const
{
    return {Static, DataSource, FileFromDataSource, File, UrlFromDataSource, Url, Parameter};
}

bool VedadoImageItem::load(VedadoEvaluator *evaluator)
{
    clearCachedImage();
    // Taken before loading, since loadValue() may decode or clear value(). evaluateDynamicImage()
    // later puts the raw column value back and compares it with this copy.
    m_loadedSource = currentSource();

    switch (sourceType()) {
    case Static:
        loadStatic();
        break;
    case DataSource:
        loadValue();
        break;
    case File: {
        QString name = text();
        if (evaluator && name.contains(u'$'))
            evaluator->evaluate(name);
        return loadFile(name);
    }
    case FileFromDataSource: {
        // A name that comes from the data may hold tokens, but it runs no script.
        QString name = value().toString();
        if (evaluator && name.contains(u'$')) {
            for (const SourceType type : {DataSource, Parameter, Variable, FieldDisplayValue})
                evaluator->evaluate(name, type);
        }
        return loadFile(name);
    }
    case Parameter:
        loadParameter(m_loadedSource);
        break;
    case Url:
        loadUrl(text());
        break;
    case UrlFromDataSource:
        loadUrl(value().toString());
        break;
    default:
        break;
    }
    return true;
}

void VedadoImageItem::clearCachedImage()
{
    m_loadedSource.clear();
    if (sourceType() != Static) {
        setImage({});
        setSvgData({});
        m_pictureProblem.clear();
    }
}

void VedadoImageItem::setImage(const QPixmap &image)
{
    imageData()->image = image;
    // Widened before the multiplication: 50000 by 50000 pixels make 2,500,000,000, more than an
    // int holds. A null picture has no sides and counts as 0.
    m_heldPixels->replace(qint64(image.width()) * image.height());
    // A drawing is written from its source, whatever picture the item is given.
    if (!image.isNull() && imageFormat() != Svg) {
        m_undecodedSource.clear();
        m_pictureProblem.clear();
    }
}

void VedadoImageItem::setSvgData(const QByteArray &source)
{
    // An empty source only drops the drawing and leaves the problem and the kept text as they
    // were, so clearCachedImage() has to clear the problem itself.
    const QString problem = source.isEmpty() ? QString() : drawingProblem(source);
    imageData()->svgData = problem.isEmpty() ? source : QByteArray();
    if (!problem.isEmpty()) {
        m_undecodedSource = QString::fromUtf8(source);
        m_pictureProblem = problem;
    } else if (!source.isEmpty()) {
        m_undecodedSource.clear();
        m_pictureProblem.clear();
    }
}

/// What the picture depends on, or an invalid value where that takes an evaluator to tell.
QVariant VedadoImageItem::currentSource() const
{
    if (sourceType() == Parameter)
        return reportDef() ? reportDef()->parameter(text()) : QVariant();
    // A file name with tokens gives an invalid value here, so isLoaded() stays false and each
    // update evaluates the name again. A plain name is loaded once and reused.
    if (sourceType() == Url || (sourceType() == File && !text().contains(u'$')))
        return text();
    return readsColumn(sourceType()) ? value() : QVariant();
}

void VedadoImageItem::loadStatic()
{
    const QString source = text();
    // The first load moves the text out, so empty text is normal on later ones and must leave the
    // picture alone.
    if (source.isEmpty())
        return;
    if (imageFormat() == Svg)
        setSvgData(source.toUtf8());
    else if (const QPixmap picture = decodedBase64(source, &m_pictureProblem, m_heldPixels.get()); !picture.isNull())
        setImage(picture);
    else
        m_undecodedSource = source;
    setText({});
}

void VedadoImageItem::loadValue()
{
    if (imageFormat() == Svg) {
        setSvgData(value().toByteArray());
        valueRef().clear();
        return;
    }
    // Storing the decoded bytes back lets a Base64 column that arrives as a string take the byte
    // array branch below. Other types must convert to a pixmap, or the picture is null.
    if (imageFormat() == Base64)
        setValue(QByteArray::fromBase64(value().toByteArray()));
    setImage(value().type() == QVariant::ByteArray
                 ? decodedPicture(value().toByteArray(), &m_pictureProblem, m_heldPixels.get())
                 : value().value<QPixmap>());
}

bool VedadoImageItem::loadFile(const QString &name)
{
    if (imageFormat() == Native) {
        setImage(pictureFromFile(VedadoUtils::evaluatedFileName(name), &m_pictureProblem, m_heldPixels.get()));
        return !image().isNull();
    }

    QString content;
    if (!VedadoUtils::fileToString(name, content))
        return false;
    if (imageFormat() == Svg) {
        setSvgData(content.toUtf8());
        return true;
    }
    setImage(decodedBase64(content, &m_pictureProblem, m_heldPixels.get()));
    return !image().isNull();
}

void VedadoImageItem::loadParameter(const QVariant &parameter)
{
    // In the native format a string is a file name and a pixmap is the picture itself. Any other
    // type leaves the item empty, as load() has just cleared it.
    if (imageFormat() == Svg)
        setSvgData(parameter.toString().toUtf8());
    else if (imageFormat() == Base64)
        setImage(decodedBase64(parameter.toString(), &m_pictureProblem, m_heldPixels.get()));
    else if (parameter.type() == QVariant::String)
        setImage(pictureFromFile(parameter.toString(), &m_pictureProblem, m_heldPixels.get()));
    else if (parameter.type() == QVariant::Pixmap)
        setImage(parameter.value<QPixmap>());
}

void VedadoImageItem::loadUrl(const QString &url)
{
    if (url.isEmpty())
        return;
    VedadoHttpClient client;
    client.waitForDownloadContent(url);
    // The raster attempt has to come first. Any problem it leaves for an SVG source is cleared
    // when setSvgData() accepts the drawing; in the other order it would stay, and the designer
    // would show it instead of a picture.
    setImage(decodedPicture(client.content(), &m_pictureProblem, m_heldPixels.get()));
    if (imageFormat() == Svg)
        setSvgData(client.content());
}

QByteArray VedadoImageItem::toBase64() const
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // Whatever format a static picture was read in, write() therefore puts it out as PNG. A null
    // pixmap saves nothing and gives empty text.
    imageData()->image.save(&buffer, "PNG");
    return buffer.data().toBase64();
}

QByteArray VedadoImageItem::toHtml() const
{
    if (image().isNull())
        return QStringLiteral("<!-- Invalid image. Item ID: %1 -->").arg(id()).toUtf8();

    constexpr const char *alignments[] = {"left", "center", "right"};
    QByteArray html = R"(<div style="margin-top: 10px; margin-bottom: 10px;" align="{IMG_ALIGN}">)"
                      R"(<img src="data:image/png;base64,{IMG_BASE64}" {IMG_WIDTH} {IMG_HEIGHT}/></div>)";
    html.replace("{IMG_ALIGN}", alignments[VedadoUtils::horizontalAlignmentToIndex(alignment())]);
    html.replace("{IMG_WIDTH}", htmlAttribute("width", htmlWidth()));
    html.replace("{IMG_HEIGHT}", htmlAttribute("height", htmlHeight()));
    // Filled in last, so the other replacements search the short template and not the picture
    // data.
    html.replace("{IMG_BASE64}", toBase64());
    return html;
}

bool VedadoImageItem::read(VedadoXMLReader *reader)
{
    VedadoItem::read(reader);
    VedadoImageData *data = imageData();
    data->aspectRatioMode = aspectRatioModes.value(reader->attrib(QStringLiteral("aspectRatio")), aspectRatioMode());
    if (reader->isAttrib(QStringLiteral("transformMode"))) {
        const bool smooth = reader->attrib(QStringLiteral("transformMode")) == QLatin1String("smooth");
        setTransformMode(smooth ? Qt::SmoothTransformation : Qt::FastTransformation);
    }
    setImageFormat(imageFormats.value(reader->attrib(QStringLiteral("format")), imageFormat()));
    if (reader->isAttrib(QStringLiteral("htmlWidth")))
        setHtmlWidth(reader->attrib(QStringLiteral("htmlWidth")).toLatin1());
    if (reader->isAttrib(QStringLiteral("htmlHeight")))
        setHtmlHeight(reader->attrib(QStringLiteral("htmlHeight")).toLatin1());
    setAlignment(readImageAlignment(reader));

    // The attributes have to be read before the element's text, which moves the reader on. Loading
    // comes last because it needs the format, the source type and the text together.
    setText(reader->readElementText());
    if (!readsColumn(sourceType()))
        load(nullptr);
    return true;
}

bool VedadoImageItem::write(VedadoXMLWriter *writer)
{
    writer->writeStartElement(tag());
    VedadoItem::write(writer);
    if (const QString mode = aspectRatioModes.name(aspectRatioMode()); !mode.isEmpty())
        writer->writeAttribute(QStringLiteral("aspectRatio"), mode);
    if (transformMode() == Qt::SmoothTransformation)
        writer->writeAttribute(QStringLiteral("transformMode"), QStringLiteral("smooth"));
    writer->writeInt(QStringLiteral("format"), imageFormat());
    writer->writeAlignment(alignment());
    if (!htmlWidth().isEmpty())
        writer->writeAttribute(QStringLiteral("htmlWidth"), QString::fromLatin1(htmlWidth()));
    if (!htmlHeight().isEmpty())
        writer->writeAttribute(QStringLiteral("htmlHeight"), QString::fromLatin1(htmlHeight()));

    // A static source that gave nothing to show is written back as it was read, so saving a report
    // does not lose it. For the other types the text is a name or an address, and the comparison
    // with UrlFromDataSource relies on the order of the SourceType values.
    const bool undecoded = imageFormat() == Svg ? svgData().isEmpty() : image().isNull();
    if (sourceType() == Static && undecoded && !m_undecodedSource.isEmpty())
        writer->writeCharacters(m_undecodedSource);
    else if (sourceType() == Static)
        writer->writeCharacters(QString::fromUtf8(imageFormat() == Svg ? svgData() : toBase64()));
    else if (sourceType() <= UrlFromDataSource)
        writer->writeCharacters(text());
    writer->writeEndElement();
    return true;
}

void VedadoImageItem::updateValue(VedadoOutput *output, VedadoEvaluator *evaluator)
{
    VedadoItem::updateValue(output, evaluator);
    // read() has normally loaded a static picture already. A static SVG has a null raster and so
    // calls load() on each update, which finds the text empty and returns. A file whose plain name
    // is unchanged is not read again.
    if (sourceType() == Static) {
        if (image().isNull())
            load(evaluator);
    } else if (sourceType() != File || !isLoaded()) {
        evaluator->evaluateDynamicImage(this);
    }
}

bool VedadoImageItem::isLoaded() const
{
    // Two invalid variants compare equal, so without the validity test an item that was never
    // loaded would pass as loaded. Only the sources are compared, not whether the load gave a
    // picture.
    return m_loadedSource.isValid() && m_loadedSource == currentSource();
}

void VedadoImageItem::updateContent()
{
    load(nullptr);
}

QPointF VedadoImageItem::imageTargetPoint(const QRectF &rect, const QSizeF &size) const
{
    const auto shift = [this](double spare, Qt::AlignmentFlag middle, Qt::AlignmentFlag end) {
        // A picture 60 wide in a rectangle 100 wide leaves 40 spare: it shifts by 20 when centred
        // and by 40 at the right. One that is too large starts at the left or top edge.
        if (spare <= 0)
            return 0.0;
        if (alignment().testFlag(middle))
            return spare / 2;
        return alignment().testFlag(end) ? spare : 0.0;
    };
    return {rect.x() + shift(rect.width() - size.width(), Qt::AlignHCenter, Qt::AlignRight),
            rect.y() + shift(rect.height() - size.height(), Qt::AlignVCenter, Qt::AlignBottom)};
}

QRectF VedadoImageItem::targetRect(const QRectF &rect) const
{
    // In a 100 by 100 rectangle, a 400 by 200 picture becomes 100 by 50 when kept, 200 by 100 when
    // expanded and 100 by 100 when the ratio is ignored.
    const QSizeF size = QSizeF(imageData()->image.size()).scaled(rect.size(), aspectRatioMode());
    return {imageTargetPoint(rect, size), size};
}

void VedadoImageItem::paint(VedadoOutput *output, const QPointF &origin)
{
    const VedadoScale *scale = output->scale();
    QRectF target = targetRect(itemRect(output, origin));
    if (pinToRight() && reportDef()) {
        const VedadoPageOption *page = reportDef()->option();
        target.moveRight(scale->mmToRealPixel(page->pageWidthMM() - page->rightMarginMM()));
    }

    // An output that is not painting, or has no painter, skips the drawing and goes straight to
    // renderItem().
    if (QPainter *painter = output->isPainting() ? output->painter() : nullptr) {
        if (imageFormat() == Svg)
            drawSvg(painter, scale->mmToPoint(origin + metricPosition()), scale->mmToSize(metricSize()));
        else if (image().isNull())
            return;
        else
            drawImage(output, target);
    }
    output->renderItem(this, target);
}

void VedadoImageItem::drawImage(VedadoOutput *output, const QRectF &target)
{
    const QPixmap &picture = imageData()->image;
    // When affordableRaster() gives a size other than the rounded target, no scaled copy is made
    // and the output fits the picture into the target itself, as in fast mode.
    if (transformMode() != Qt::SmoothTransformation || affordableRaster(target.size()) != roundedSize(target.size())) {
        output->drawPixmap(target, picture);
        return;
    }

    const QSize size = picture.size().scaled(roundedSize(target.size()), aspectRatioMode());
    // The cache key changes with the pixmap's content, so a logo repeated at one size is scaled
    // once, while a new picture or size makes a new copy.
    if (m_scaledImageKey != picture.cacheKey() || m_scaledImage.size() != size) {
        m_scaledImage = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_scaledImage.setDevicePixelRatio(1);
        m_scaledImageKey = picture.cacheKey();
    }
    output->drawPixmap(QRectF(target.topLeft(), size), m_scaledImage);
}

void VedadoImageItem::drawSvg(QPainter *painter, const QPointF &topLeft, const QSizeF &space)
{
    if (svgData().isEmpty())
        return;
    if (m_renderedSvgData != svgData()) {
        // Noted before the loading, so a drawing that the renderer cannot use is not parsed again
        // on each paint.
        m_renderedSvgData = svgData();
        m_svgRenderer = std::make_unique<QSvgRenderer>();
        // The renderer is kept, and an animated drawing would keep its timer running.
        m_svgRenderer->setFramesPerSecond(0);
        // Qt's reader would read the pictures that the drawing names by their names, after the check.
        m_svgRenderer->load(checkedDrawing(m_renderedSvgData).value_or(QByteArray()));
    }
    // A refused drawing reached the renderer as empty bytes, which leaves it invalid. The drawing
    // starts at topLeft whatever the alignment: 200 by 100 in a 60 by 60 space fills 60 by 30.
    if (m_svgRenderer->isValid())
        m_svgRenderer->render(painter,
                              QRectF(topLeft, QSizeF(m_svgRenderer->defaultSize()).scaled(space, aspectRatioMode())));
}

void VedadoImageItem::setDefaultForEditor()
{
    resize({60, 60});
}

void VedadoImageItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QRectF rect(QPointF(), currentSize());
    painter->save();
    // The extra pixel keeps the right and bottom border lines visible, and intersecting preserves
    // a clip that the caller has set.
    painter->setClipRect(boundingRect().adjusted(0, 0, 1, 1), Qt::IntersectClip);
    painter->setRenderHints(QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);

    // A drawing that is not drawn says why, as a picture too large to show does.
    const bool refusedDrawing = imageFormat() == Svg && !m_pictureProblem.isEmpty();
    // Drawings from other sources do not take this branch. With a null raster they get the hatched
    // box, which names the source through text().
    if (imageFormat() == Svg && (sourceType() == Static || sourceType() == File) && !refusedDrawing) {
        drawSvg(painter, rect.topLeft(), rect.size());
    } else if (image().isNull() || refusedDrawing) {
        painter->setPen(Qt::black);
        painter->setBrush(QBrush(Qt::gray, Qt::BDiagPattern));
        painter->drawRect(rect);
        painter->setFont(QFont(QStringLiteral("Arial"), 8));
        // A picture too large to show says why, in place of the name of its source.
        const int flags = m_pictureProblem.isEmpty() ? Qt::AlignCenter : Qt::AlignCenter | Qt::TextWordWrap;
        painter->drawText(rect, flags,
                          QStringLiteral("IMAGE (%1)").arg(m_pictureProblem.isEmpty() ? text() : m_pictureProblem));
    } else {
        painter->drawPixmap(targetRect(rect), image(), image().rect());
    }
    // Restored first, so the selection is drawn without the clip, pen and font set above.
    painter->restore();
    paintSelection(painter);
}

bool VedadoEvaluator::evaluateDynamicImage(VedadoItem *item)
{
    if (item->objectType() != VedadoItem::Image)
        return false;
    auto *imageItem = static_cast<VedadoImageItem *>(item);

    // A lookup that gives nothing must not leave the picture of the previous record.
    if (readsColumn(item->sourceType())) {
        QVariant value;
        getDataSourceValue(item->text(), value);
        item->setValue(value);
    }
    // Consecutive records with the same column value keep the loaded picture. False comes from
    // load() when a file fails, and above for an item that is no image.
    return imageItem->isLoaded() || imageItem->load(this);
}
