/*
 * Joins a drop-down field to the picture editor in its popup. The editor exists from construction
 * on, so a picture can be set and read before the popup is built. A change made in it marks the
 * field as modified, and hidePopup() then emits dataChanged().
 */
#include "KrvPictureComboBox.h"

#include "KrvPictureEditorWidget.h"

namespace Korvan {

namespace {

constexpr QSize popupSize(290, 170);

} // namespace

PictureComboBox::PictureComboBox(QWidget *parent)
    : CustomComboBox(parent), m_unparentedWidget(new PictureEditorWidget(nullptr))
{
    m_pictureWidget = m_unparentedWidget.get();
    connect(m_pictureWidget, &PictureEditorWidget::pictureChanged, this, &PictureComboBox::pictureChanged);
}

PictureComboBox::~PictureComboBox() = default;

PictureEditorWidget *PictureComboBox::pictureWidget() const
{
    return m_pictureWidget;
}

void PictureComboBox::setPixmap(const QPixmap &pixmap)
{
    m_pictureWidget->setPixmap(pixmap);
    setModified(false);
}

QPixmap PictureComboBox::pixmap() const
{
    return m_pictureWidget->pixmap();
}

void PictureComboBox::showPopup()
{
    CustomComboBox::showPopup();
    m_pictureWidget->setFocus(Qt::OtherFocusReason);
}

void PictureComboBox::hidePopup()
{
    if (isModified())
        emit dataChanged();
}

QWidget *PictureComboBox::editorWidget()
{
    return m_pictureWidget;
}

void PictureComboBox::undoModified()
{
    m_pictureWidget->setPixmap(m_savedPixmap);
    // Restoring the picture does not reset the zoom factor, so this sets it back to 1.0.
    m_pictureWidget->actualSize();
}

void PictureComboBox::saveDefaultState()
{
    m_savedPixmap = m_pictureWidget->pixmap();
}

void PictureComboBox::createPopup()
{
    // The widget can be handed over only once, since release() empties the owning pointer.
    // m_pictureWidget still points to it afterwards.
    if (popup())
        return;
    auto *popup = new PictureEditorPopup(this);
    installPopup(popup, m_unparentedWidget.release(), popupSize);
}

void PictureComboBox::pictureChanged()
{
    setModified(true);
}

PictureEditorPopup::PictureEditorPopup(CustomComboBox *box) : CustomComboBoxPopup(box, true, true, true) {}

} // namespace Korvan
