#pragma once

#include "KrvGridEditorBase.h"
#include "KrvGridEditorRepository.h"

namespace Korvan {

class PictureComboBox;

/// Pictures behind an icon; edited in a drop-down with Ok and Cancel.
class GridPictureComboBoxEditorRepository : public GridEditorRepository
{
    Q_OBJECT
public:
    GridPictureComboBoxEditorRepository();

    GridEditor *createEditor() override;

    Qt::TransformationMode transformMode() const { return m_transformMode; }
    void setTransformMode(Qt::TransformationMode mode);
    Qt::AspectRatioMode aspectRatioMode() const { return m_aspectRatioMode; }
    void setAspectRatioMode(Qt::AspectRatioMode mode);

private Q_SLOTS:
    void hidePictureEditor();

private:
    Qt::TransformationMode m_transformMode = Qt::FastTransformation;
    Qt::AspectRatioMode m_aspectRatioMode = Qt::KeepAspectRatio;
};

class GridPictureComboBoxEditor : public GridEditorBase
{
    Q_OBJECT
public:
    GridPictureComboBoxEditor() = default;
    ~GridPictureComboBoxEditor() override;

    void updateContext(const QVariant &value) override;
    QWidget *getCellWidget() override;
    void repositoryUpdated() override;
    /// The repository's icon, centred; the picture itself never shows in an idle cell.
    void paintEvent(QPainter &painter, const GridEditorStyleOption &option) override;

protected:
    void createEditModeContext() override;
    void destroyEditModeContext() override;
    void setValueToWidget(const QVariant &value) override;

private Q_SLOTS:
    void pictureChanged();

private:
    GridPictureComboBoxEditorRepository *repository() const;

    Korvan::PictureComboBox *m_comboBox = nullptr;
};

/// The icon of a drop-down cell, centred in its rectangle.
void krv_paint_centred_icon(QPainter &painter, const GridEditorStyleOption &option, const QPixmap &pixmap);

/// A picture of the grid's resources with its magenta pixels made transparent.
QIcon krv_masked_icon(const QString &resource);

} // namespace Korvan
