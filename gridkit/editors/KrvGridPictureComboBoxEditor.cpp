/*
 * Shows a centred icon in idle cells and puts a drop-down PictureComboBox in the cell while it is
 * edited. The repository holds the icon, the defaults and the modes and creates the editors; an
 * editor owns its combo box from createEditModeContext() until destroyEditModeContext(). Values go
 * into the combo box as pixmaps through setValueToWidget() and come back through pictureChanged(),
 * converted to the type of the repository's default edit value.
 */
#include "KrvGridPictureComboBoxEditor.h"

#include "KrvEditorResources_p.h"
#include "KrvGridEditorView_p.h"
#include "KrvGridPaintHelpers.h"
#include "KrvGridPictureEditor.h"
#include "KrvPictureComboBox.h"

#include <QPainter>

namespace Korvan {

void krv_paint_centred_icon(QPainter &painter, const GridEditorStyleOption &option, const QPixmap &pixmap)
{
    if (pixmap.isNull())
        return;
    // Alignment works in logical pixels: a 32x32 pixmap with a device pixel ratio of 2 takes up
    // 16x16 in the cell.
    const QSize size = pixmap.size() / pixmap.devicePixelRatioF();
    painter.drawPixmap(QStyle::alignedRect(option.direction, Qt::AlignCenter, size, option.rect), pixmap);
}

QIcon krv_masked_icon(const QString &resource)
{
    return krv_masked_picture_icon(resource);
}

GridPictureComboBoxEditorRepository::GridPictureComboBoxEditorRepository()
{
    setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    setIcon(krv_masked_icon(QStringLiteral(":/res/Grid/combobox_image_icon.png")));
    // A null pixmap yields no PNG bytes, but the variant still has the byte array type, and
    // pictureChanged() takes the type of what it posts from the default edit value.
    m_defaultDisplayValue = krv_pixmap_to_qvariant(QVariant::ByteArray, QPixmap());
    m_defaultEditValue = m_defaultDisplayValue;
}

GridEditor *GridPictureComboBoxEditorRepository::createEditor()
{
    return new GridPictureComboBoxEditor;
}

void GridPictureComboBoxEditorRepository::setTransformMode(Qt::TransformationMode mode)
{
    m_transformMode = mode;
    changed();
}

void GridPictureComboBoxEditorRepository::setAspectRatioMode(Qt::AspectRatioMode mode)
{
    m_aspectRatioMode = mode;
    changed();
}

void GridPictureComboBoxEditorRepository::hidePictureEditor()
{
    if (view())
        krv_view_close_editor(view());
}

GridPictureComboBoxEditor::~GridPictureComboBoxEditor()
{
    // A virtual call in a destructor stays in this class, so this deletes the combo box if editing
    // was not ended before.
    destroyEditModeContext();
}

GridPictureComboBoxEditorRepository *GridPictureComboBoxEditor::repository() const
{
    return static_cast<GridPictureComboBoxEditorRepository *>(editorRepository());
}

QWidget *GridPictureComboBoxEditor::getCellWidget()
{
    return m_comboBox;
}

void GridPictureComboBoxEditor::createEditModeContext()
{
    m_comboBox = new Korvan::PictureComboBox(site() ? site()->parent() : nullptr);
    m_comboBox->setPopupButtons(EditorPopup::OkButton | EditorPopup::CancelButton);
    connect(m_comboBox, &CustomComboBox::dataChanged, this, &GridPictureComboBoxEditor::pictureChanged);
    // Must come after m_comboBox is assigned, because repositoryUpdated() returns early without a
    // combo box and the icon would not be set.
    repositoryUpdated();
}

void GridPictureComboBoxEditor::destroyEditModeContext()
{
    delete m_comboBox;
    m_comboBox = nullptr;
}

void GridPictureComboBoxEditor::setValueToWidget(const QVariant &value)
{
    if (!m_comboBox)
        return;
    GridEditorContextUpdate update(this);
    GridWidgetUpdatesDisabled disabled(m_comboBox);
    QPixmap pixmap;
    krv_qvariant_to_pixmap(value, pixmap);
    m_comboBox->setPixmap(pixmap);
}

void GridPictureComboBoxEditor::updateContext(const QVariant &value)
{
    GridEditorContextUpdate update(this);
    if (isEditMode())
        setValueToWidget(value);
    GridEditorBase::updateContext(value);
}

void GridPictureComboBoxEditor::repositoryUpdated()
{
    if (!m_comboBox)
        return;
    GridEditorContextUpdate update(this);
    m_comboBox->setIcon(repository()->icon());
    applyTransparentBackground(m_comboBox);
}

void GridPictureComboBoxEditor::pictureChanged()
{
    const QVariant::Type type = QVariant::Type(repository()->defaultValue(Qt::EditRole).userType());
    // With a byte array default, the picture is posted as PNG bytes.
    editingValueUpdated(krv_pixmap_to_qvariant(type, m_comboBox->pixmap()), true);
}

void GridPictureComboBoxEditor::paintEvent(QPainter &painter, const GridEditorStyleOption &option)
{
    krv_paint_centred_icon(painter, option, centredIconPixmap(option, repository()->icon()));
}

} // namespace Korvan
