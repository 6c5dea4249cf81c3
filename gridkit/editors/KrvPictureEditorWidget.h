#pragma once

#include <QPointer>
#include <QScrollArea>

class QLabel;
class QMenu;

namespace Korvan {

class EditorPopup;

/// Shows a picture in a scaled label and offers, through its context menu and shortcuts, load, save, copy, paste,
/// zoom and print.
class PictureEditorWidget : public QScrollArea
{
    Q_OBJECT
public:
    explicit PictureEditorWidget(QWidget *parent = nullptr);

    /// Shows the picture and clears the modified flag, without signalling.
    void setPixmap(const QPixmap &pixmap);
    /// Null before the first picture.
    QPixmap pixmap() const;
    bool isModified() const { return m_modified; }
    void setModified(bool modified) { m_modified = modified; }
    double scaleFactor() const { return m_scaleFactor; }

    /// Reports a failed write; empty after a successful one.
    QString lastError() const { return m_lastError; }

    QAction *loadAction() const { return m_loadAction; }
    QAction *saveAction() const { return m_saveAction; }
    QAction *copyAction() const { return m_copyAction; }
    QAction *pasteAction() const { return m_pasteAction; }
    QAction *zoomInAction() const { return m_zoomInAction; }
    QAction *zoomOutAction() const { return m_zoomOutAction; }
    QAction *adjustSizeAction() const { return m_adjustSizeAction; }
    QAction *actualSizeAction() const { return m_actualSizeAction; }
    QAction *printAction() const { return m_printAction; }

    /// Reads a picture file; false, with nothing changed, for a file that holds none.
    bool loadImage(const QString &fileName);
    /// Writes the picture in a format; false, with the reason in lastError(), when it could not.
    bool saveImage(const QString &fileName, const QString &format);

Q_SIGNALS:
    void pictureChanged();

public Q_SLOTS:
    void load();
    void save();
    void copy();
    void paste();
    void zoomIn();
    void zoomOut();
    void adjustSize();
    void actualSize();
    void print();

protected:
    virtual void create();
    void contextMenuEvent(QContextMenuEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void changePicture(const QPixmap &pixmap);
    void zoomImage(double factor);
    QAction *addMenuAction(const char *text, void (PictureEditorWidget::*slot)());

    QLabel *m_imageLabel = nullptr;
    QAction *m_loadAction = nullptr;
    QAction *m_saveAction = nullptr;
    QAction *m_copyAction = nullptr;
    QAction *m_pasteAction = nullptr;
    QAction *m_zoomInAction = nullptr;
    QAction *m_zoomOutAction = nullptr;
    QAction *m_adjustSizeAction = nullptr;
    QAction *m_actualSizeAction = nullptr;
    QAction *m_printAction = nullptr;
    QMenu *m_contextMenu = nullptr;
    double m_scaleFactor = 1.0;
    bool m_modified = false;
    QString m_lastError;
};

} // namespace Korvan

/// Keeps the editor popup around a picture widget open while one of the widget's modal dialogs is on screen.
class PictureEditorWidgetAutoDisableHide
{
public:
    explicit PictureEditorWidgetAutoDisableHide(Korvan::PictureEditorWidget *widget);
    virtual ~PictureEditorWidgetAutoDisableHide();

private:
    Q_DISABLE_COPY(PictureEditorWidgetAutoDisableHide)
    QPointer<Korvan::EditorPopup> m_popup;
};
