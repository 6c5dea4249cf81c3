#pragma once

#include "KrvCustomComboBox.h"

#include <QPixmap>

#include <memory>

namespace Korvan {

class PictureEditorWidget;

/// A drop-down field whose popup holds a PictureEditorWidget. The field paints only its icon.
class PictureComboBox : public CustomComboBox
{
    Q_OBJECT
public:
    explicit PictureComboBox(QWidget *parent = nullptr);
    ~PictureComboBox() override;

    void setPixmap(const QPixmap &pixmap);
    QPixmap pixmap() const;
    PictureEditorWidget *pictureWidget() const;

    void showPopup() override;
    void hidePopup() override;
    QWidget *editorWidget() override;
    void undoModified() override;

protected:
    void createPopup() override;
    void saveDefaultState() override;

protected Q_SLOTS:
    void pictureChanged();

private:
    QPointer<PictureEditorWidget> m_pictureWidget;
    // Owned here until the popup is built, then by the popup.
    std::unique_ptr<PictureEditorWidget> m_unparentedWidget;
    QPixmap m_savedPixmap;
};

class PictureEditorPopup : public CustomComboBoxPopup
{
    Q_OBJECT
public:
    explicit PictureEditorPopup(CustomComboBox *box);
};

} // namespace Korvan
