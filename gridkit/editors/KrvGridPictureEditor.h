#pragma once

#include "KrvGridEditorBase.h"
#include "KrvGridEditorRepository.h"

#include <QCache>
#include <QPixmap>

namespace Korvan {

class PictureEditorWidget;

/// A picture as a value of \a type: PNG bytes for a byte array, or the pixmap converted; a null value of the type
/// when it cannot be converted.
QVariant krv_pixmap_to_qvariant(QVariant::Type type, const QPixmap &pixmap);

/// Pictures painted in their cells, scaled to the cell; edited in a PictureEditorWidget.
class GridPictureEditorRepository : public GridEditorRepository
{
    Q_OBJECT
public:
    GridPictureEditorRepository();

    GridEditor *createEditor() override;
    int widthForHeight(int height, const QVariant &value) override;
    int heightForWidth(int width, const QVariant &value) override;
    /// "[Picture WxH]".
    QString valueToText(const QVariant &value) override;
    /// A picture is never made from its text.
    bool textToValue(const QString &text, QVariant &value) override;

    Qt::TransformationMode transformMode() const { return m_transformMode; }
    void setTransformMode(Qt::TransformationMode mode);
    Qt::AspectRatioMode aspectRatioMode() const { return m_aspectRatioMode; }
    void setAspectRatioMode(Qt::AspectRatioMode mode);
    bool isScaled() const { return m_scaled; }
    void setScaled(bool scaled);
    /// Painted when a cell has no picture.
    QString imageEmptyText() const { return m_imageEmptyText; }
    void setImageEmptyText(const QString &text);

    static QVariant convertToVariant(QVariant::Type type, const QPixmap &pixmap);

    /// The picture a value holds, decoded once and kept for the cells that show it again.
    QPixmap cachedPixmap(const QVariant &value);
    /// The picture scaled to a size by the repository's modes, kept as well.
    QPixmap cachedScaledPixmap(const QVariant &value, const QPixmap &pixmap, const QSize &size);

private Q_SLOTS:
    void hidePictureEditor();

private:
    QSize pictureSize(const QVariant &value);

    Qt::TransformationMode m_transformMode = Qt::FastTransformation;
    Qt::AspectRatioMode m_aspectRatioMode = Qt::KeepAspectRatio;
    bool m_scaled = true;
    QString m_imageEmptyText;
    QCache<QByteArray, QPixmap> m_pixmaps;
    QCache<QByteArray, QPixmap> m_scaledPixmaps;
    QCache<QByteArray, QSize> m_sizes;
};

class GridPictureEditor : public GridEditorBase
{
    Q_OBJECT
public:
    GridPictureEditor() = default;
    ~GridPictureEditor() override;

    void updateContext(const QVariant &value) override;
    QWidget *getCellWidget() override;
    void repositoryUpdated() override;
    void paintEvent(QPainter &painter, const GridEditorStyleOption &option) override;

protected:
    void createEditModeContext() override;
    void destroyEditModeContext() override;
    void setValueToWidget(const QVariant &value) override;

private Q_SLOTS:
    void pictureChanged();

private:
    GridPictureEditorRepository *repository() const;

    PictureEditorWidget *m_pictureWidget = nullptr;
    QPixmap m_idlePixmap;
    // The idle picture at the size it was last painted.
    QPixmap m_scaledPixmap;
    QSize m_scaledFor;
};

} // namespace Korvan
