/*
 * Paints pictures in their cells, converts them to and from cell values, and edits them in a
 * PictureEditorWidget. The repository keeps three caches that its editors share: decoded pixmaps,
 * scaled pixmaps and picture sizes. For an idle cell, updateContext() fetches the decoded pixmap
 * and paintEvent() asks for the scaled one when the cell's size no longer matches. In edit mode
 * the value goes to the widget instead, and pictureChanged() posts the edited picture in the type
 * of the repository's default edit value.
 */
#include "KrvGridPictureEditor.h"

#include "KrvGridEditorView_p.h"
#include "KrvGridGlobal.h"
#include "KrvGridPaintHelpers.h"
#include "KrvGridTexts.h"
#include "KrvPictureEditorWidget.h"
#include "KrvPictureReader_p.h"

#include <QBitmap>
#include <QBuffer>
#include <QIcon>
#include <QImageReader>
#include <QPainter>
#include <QStyle>

namespace Korvan {

namespace {

/// The picture that a new row of a picture column starts with.
constexpr int emptyPictureSide = 8;
/// How many decoded and scaled pictures a column keeps, in pixels.
constexpr int decodedCacheCost = 64 * 1024 * 1024;
// Sizes are inserted with QCache's default cost of 1, so this is a number of entries, unlike the
// pixel budget of the pixmap caches.
constexpr int sizeCacheCount = 4096;

/// A value as a picture, for measuring and describing.
void qvariant_to_image(const QVariant &value, QImage &image)
{
    image = QImage();
    switch (int(value.userType())) {
    case QMetaType::QImage:
        image = value.value<QImage>();
        break;
    case QMetaType::QPixmap:
    case QMetaType::QIcon:
    case QMetaType::QBitmap: {
        // convert() changes the variant it is called on, even when it fails, so it works on a
        // copy.
        QVariant copy = value;
        if (copy.convert(QMetaType::QImage))
            image = copy.value<QImage>();
        else if (value.userType() == QMetaType::QIcon) {
            const QIcon icon = value.value<QIcon>();
            const QList<QSize> sizes = icon.availableSizes();
            // An icon that does not convert is rendered at the last size it lists; an icon that
            // lists no sizes leaves the image null.
            if (!sizes.isEmpty())
                image = icon.pixmap(sizes.last()).toImage();
        }
        break;
    }
    case QMetaType::QByteArray:
        image = krv_decode_picture(value.toByteArray());
        break;
    default:
        break;
    }
}

/// A key that tells values apart cheaply: the bytes of a byte array, or the cache key of a picture.
QByteArray cacheKey(const QVariant &value)
{
    switch (int(value.userType())) {
    case QMetaType::QByteArray:
        return value.toByteArray();
    case QMetaType::QPixmap:
        return QByteArray("p") + QByteArray::number(value.value<QPixmap>().cacheKey());
    case QMetaType::QImage:
        return QByteArray("i") + QByteArray::number(value.value<QImage>().cacheKey());
    default:
        return QByteArray();
    }
}

} // namespace

QVariant krv_pixmap_to_qvariant(QVariant::Type type, const QPixmap &pixmap)
{
    switch (type) {
    // A null pixmap cannot be saved, so it gives an empty byte array and not a null variant of
    // another type.
    case QVariant::ByteArray: {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        pixmap.save(&buffer, "PNG");
        return bytes;
    }
    case QVariant::Pixmap:
        return pixmap;
    case QVariant::Icon:
        return QIcon(pixmap);
    case QVariant::Image:
        return pixmap.toImage();
    case QVariant::Bitmap:
        return QBitmap(pixmap);
    default: {
        QVariant value(pixmap);
        if (!value.convert(int(type)))
            return QVariant(type);
        return value;
    }
    }
}

GridPictureEditorRepository::GridPictureEditorRepository()
    : m_pixmaps(decodedCacheCost), m_scaledPixmaps(decodedCacheCost), m_sizes(sizeCacheCount)
{
    setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // The memory of a new pixmap is uninitialised, so it is filled before it is encoded.
    QPixmap empty(emptyPictureSide, emptyPictureSide);
    empty.fill(Qt::transparent);
    m_defaultDisplayValue = krv_pixmap_to_qvariant(QVariant::ByteArray, empty);
    m_defaultEditValue = m_defaultDisplayValue;
}

GridEditor *GridPictureEditorRepository::createEditor()
{
    return new GridPictureEditor;
}

QVariant GridPictureEditorRepository::convertToVariant(QVariant::Type type, const QPixmap &pixmap)
{
    return krv_pixmap_to_qvariant(type, pixmap);
}

// Gives 0x0 for a value without a readable picture, which callers test with isEmpty(). For byte
// arrays the result is kept under the bytes themselves, so rows with equal pictures share one
// entry.
QSize GridPictureEditorRepository::pictureSize(const QVariant &value)
{
    // The size of encoded bytes is read from their header, without decoding the picture.
    if (value.userType() == QMetaType::QByteArray) {
        const QByteArray bytes = value.toByteArray();
        if (QSize *known = m_sizes.object(bytes))
            return *known;
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        // Qt's SVG reader reads the pictures that a drawing names as soon as it is asked its size.
        const QByteArray format = reader.format();
        // An invalid size sends SVG, and formats that cannot tell their size from the header, to
        // the full decoding below.
        QSize size = format == "svg" || format == "svgz" ? QSize() : reader.size();
        if (!size.isValid())
            size = krv_read_picture(reader).size();
        // Failures are stored as 0x0 too, so unreadable bytes are not decoded again at the next
        // request.
        if (!size.isValid())
            size = QSize(0, 0);
        // The cache takes ownership of the new object and may evict it later, which is why sizes
        // are handed out by value.
        m_sizes.insert(bytes, new QSize(size));
        return size;
    }
    QImage image;
    qvariant_to_image(value, image);
    return image.isNull() ? QSize(0, 0) : image.size();
}

QString GridPictureEditorRepository::valueToText(const QVariant &value)
{
    const QSize size = pictureSize(value);
    return tr_compatible(KrvGridPictureTextString).arg(size.width()).arg(size.height());
}

bool GridPictureEditorRepository::textToValue(const QString &, QVariant &value)
{
    // Whatever the text, the call succeeds with an invalid value.
    value = QVariant();
    return true;
}

int GridPictureEditorRepository::heightForWidth(int width, const QVariant &value)
{
    const QSize size = pictureSize(value);
    // This also keeps a width of zero out of the division below. A 200x100 picture in a column 50
    // wide needs a height of 100 * (50 / 200) = 25.
    if (size.isEmpty())
        return GridEditorRepository::heightForWidth(width, value);
    return int(size.height() * (double(width) / size.width()));
}

int GridPictureEditorRepository::widthForHeight(int height, const QVariant &value)
{
    const QSize size = pictureSize(value);
    if (size.isEmpty())
        return GridEditorRepository::widthForHeight(height, value);
    return int(size.width() * (double(height) / size.height()));
}

QPixmap GridPictureEditorRepository::cachedPixmap(const QVariant &value)
{
    const QByteArray key = cacheKey(value);
    // Without a key the value is decoded anew on every call.
    if (key.isEmpty()) {
        QPixmap pixmap;
        krv_qvariant_to_pixmap(value, pixmap);
        return pixmap;
    }
    if (QPixmap *known = m_pixmaps.object(key))
        return *known;
    QPixmap pixmap;
    krv_qvariant_to_pixmap(value, pixmap);
    // The cost is the pixel count, and at least 1 so that a null pixmap still counts against the
    // budget.
    const int cost = qMax(1, pixmap.width() * pixmap.height());
    m_pixmaps.insert(key, new QPixmap(pixmap), cost);
    // The local pixmap is returned because insert() deletes an object at once when its cost
    // exceeds the whole budget.
    return pixmap;
}

QPixmap GridPictureEditorRepository::cachedScaledPixmap(const QVariant &value, const QPixmap &pixmap, const QSize &size)
{
    QByteArray key = cacheKey(value);
    // Values without their own key are told apart by the pixmap that was decoded from them.
    if (key.isEmpty())
        key = QByteArray("p") + QByteArray::number(pixmap.cacheKey());
    // The requested size is part of the key, as in "p42@80x60". The modes are not, so their
    // setters must clear this cache.
    key += '@' + QByteArray::number(size.width()) + 'x' + QByteArray::number(size.height());
    if (QPixmap *known = m_scaledPixmaps.object(key))
        return *known;
    // With KeepAspectRatio the result can be smaller than asked: 200x100 scaled into 80x60 gives
    // 80x40.
    const QPixmap scaled = pixmap.scaled(size, m_aspectRatioMode, m_transformMode);
    m_scaledPixmaps.insert(key, new QPixmap(scaled), qMax(1, scaled.width() * scaled.height()));
    return scaled;
}

void GridPictureEditorRepository::setTransformMode(Qt::TransformationMode mode)
{
    m_transformMode = mode;
    m_scaledPixmaps.clear();
    changed();
}

void GridPictureEditorRepository::setAspectRatioMode(Qt::AspectRatioMode mode)
{
    m_aspectRatioMode = mode;
    m_scaledPixmaps.clear();
    changed();
}

void GridPictureEditorRepository::setScaled(bool scaled)
{
    // Scaled pictures stay valid while scaling is switched off, so the cache is kept.
    m_scaled = scaled;
    changed();
}

void GridPictureEditorRepository::setImageEmptyText(const QString &text)
{
    m_imageEmptyText = text;
    changed();
}

void GridPictureEditorRepository::hidePictureEditor()
{
    if (view())
        krv_view_close_editor(view());
}

GridPictureEditor::~GridPictureEditor()
{
    destroyEditModeContext();
}

GridPictureEditorRepository *GridPictureEditor::repository() const
{
    return static_cast<GridPictureEditorRepository *>(editorRepository());
}

QWidget *GridPictureEditor::getCellWidget()
{
    return m_pictureWidget;
}

void GridPictureEditor::createEditModeContext()
{
    m_pictureWidget = new PictureEditorWidget(site() ? site()->parent() : nullptr);
    connect(m_pictureWidget, &PictureEditorWidget::pictureChanged, this, &GridPictureEditor::pictureChanged);
    // Runs once the widget exists, since repositoryUpdated() would otherwise skip the background.
    repositoryUpdated();
}

void GridPictureEditor::destroyEditModeContext()
{
    delete m_pictureWidget;
    m_pictureWidget = nullptr;
}

void GridPictureEditor::setValueToWidget(const QVariant &value)
{
    if (!m_pictureWidget)
        return;
    GridEditorContextUpdate update(this);
    GridWidgetUpdatesDisabled disabled(m_pictureWidget);
    QPixmap pixmap;
    krv_qvariant_to_pixmap(value, pixmap);
    m_pictureWidget->setPixmap(pixmap);
}

void GridPictureEditor::updateContext(const QVariant &value)
{
    GridEditorContextUpdate update(this);
    if (isEditMode())
        setValueToWidget(value);
    else if (repository())
        m_idlePixmap = repository()->cachedPixmap(value);
    // paintEvent() compares just the size of the area, so without this a new value in a cell of
    // the same size would be painted with the old picture.
    m_scaledPixmap = QPixmap();
    GridEditorBase::updateContext(value);
}

void GridPictureEditor::repositoryUpdated()
{
    // Dropped even when no widget exists, so that the next paint asks the repository for a picture
    // made with its current modes.
    m_scaledPixmap = QPixmap();
    if (!m_pictureWidget)
        return;
    GridEditorContextUpdate update(this);
    applyTransparentBackground(m_pictureWidget);
}

void GridPictureEditor::pictureChanged()
{
    const QVariant::Type type = QVariant::Type(repository()->defaultValue(Qt::EditRole).userType());
    editingValueUpdated(krv_pixmap_to_qvariant(type, m_pictureWidget->pixmap()), true);
}

void GridPictureEditor::paintEvent(QPainter &painter, const GridEditorStyleOption &option)
{
    GridPictureEditorRepository *repository = this->repository();
    if (!m_idlePixmap.isNull() && m_idlePixmap.width() > 0 && m_idlePixmap.height() > 0) {
        const QRect area = site() ? site()->geometry() : option.rect;
        // m_scaledFor holds the area and not the pixmap's size, because a picture that keeps its
        // aspect ratio may never fill the area and would be rescaled at every paint.
        if (repository->isScaled() && (m_scaledPixmap.isNull() || m_scaledFor != area.size())) {
            m_scaledPixmap = repository->cachedScaledPixmap(getContextValue(), m_idlePixmap, area.size());
            m_scaledFor = area.size();
        }
        const QPixmap &shown = repository->isScaled() ? m_scaledPixmap : m_idlePixmap;
        // The view's layout direction decides which side a left or right alignment means; the
        // option's direction is the fallback when there is no view widget.
        const QWidget *widget = krv_view_widget(repository->view());
        const Qt::LayoutDirection direction = widget ? widget->layoutDirection() : option.direction;
        painter.drawPixmap(QStyle::alignedRect(direction, repository->alignment(), shown.size(), area), shown);
        return;
    }
    QPalette palette = option.palette;
    // The colour group must be set first, since color() with just a role reads from the current
    // group.
    palette.setCurrentColorGroup(option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive);
    painter.setPen(palette.color(option.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    setPainterFont(painter, option.font);
    krv_draw_text(painter, repository->imageEmptyText(), option.rect, int(repository->alignment()));
}

} // namespace Korvan
