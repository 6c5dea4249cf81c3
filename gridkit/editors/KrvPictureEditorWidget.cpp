#include "KrvPictureEditorWidget.h"

#include "KrvEditorPopup.h"
#include "KrvGridGlobal.h"
#include "KrvGridTexts.h"
#include "KrvPictureReader_p.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QScrollBar>
#include <QShowEvent>

#include <cerrno>
#include <cstring>

namespace Korvan {

namespace {

constexpr double zoomInFactor = 1.25;
constexpr double zoomOutFactor = 0.8;
constexpr double largestZoom = 3.0;
constexpr double smallestZoom = 0.333;

/// Keeps the print dialog, and each dialog that opens from it in turn, such as the printer's properties, as large as
/// its content while the content grows and shrinks: such a dialog has nothing to show in a bigger window, and a window
/// manager draws no resize handle under one of a fixed size. A file dialog keeps its handle, to browse by.
class PrintDialogFit : public QObject
{
public:
    explicit PrintDialogFit(QDialog *dialog) : QObject(dialog)
    {
        fit(dialog);
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Polish && watched->isWidgetType()) {
            auto *opened = qobject_cast<QDialog *>(watched);
            if (opened && opened->isWindow() && !qobject_cast<QFileDialog *>(opened) && opensFromThePrintDialog(opened))
                fit(opened);
        }
        return false;
    }

private:
    static void fit(QDialog *dialog)
    {
        // The layout may be made only when the dialog is first measured.
        dialog->adjustSize();
        if (QLayout *layout = dialog->layout())
            layout->setSizeConstraint(QLayout::SetFixedSize);
    }

    bool opensFromThePrintDialog(const QWidget *dialog) const
    {
        for (const QWidget *owner = dialog->parentWidget(); owner; owner = owner->parentWidget())
            if (owner == parent())
                return true;
        return false;
    }
};

} // namespace

PictureEditorWidget::PictureEditorWidget(QWidget *parent) : QScrollArea(parent)
{
    create();
}

QAction *PictureEditorWidget::addMenuAction(const char *text, void (PictureEditorWidget::*slot)())
{
    auto *action = new QAction(tr_compatible(text), m_contextMenu);
    connect(action, &QAction::triggered, this, slot);
    m_contextMenu->addAction(action);
    return action;
}

void PictureEditorWidget::create()
{
    setAlignment(Qt::AlignCenter);
    setBackgroundRole(QPalette::Light);
    m_imageLabel = new QLabel(this);
    m_imageLabel->setScaledContents(true);
    m_imageLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_imageLabel->adjustSize();
    setWidget(m_imageLabel);

    m_contextMenu = new QMenu(this);
    m_loadAction = addMenuAction(KrvGridActionLoadString, &PictureEditorWidget::load);
    m_loadAction->setShortcut(QKeySequence::Open);
    m_saveAction = addMenuAction(KrvGridActionSaveString, &PictureEditorWidget::save);
    m_saveAction->setShortcut(QKeySequence::Save);
    m_contextMenu->addSeparator();
    m_copyAction = addMenuAction(KrvGridActionCopyString, &PictureEditorWidget::copy);
    m_copyAction->setShortcut(QKeySequence::Copy);
    m_pasteAction = addMenuAction(KrvGridActionPasteString, &PictureEditorWidget::paste);
    m_pasteAction->setShortcut(QKeySequence::Paste);
    m_zoomInAction = addMenuAction(KrvGridActionZoomInString, &PictureEditorWidget::zoomIn);
    m_zoomInAction->setShortcut(QKeySequence::ZoomIn);
    m_zoomOutAction = addMenuAction(KrvGridActionZoomOutString, &PictureEditorWidget::zoomOut);
    m_zoomOutAction->setShortcut(QKeySequence::ZoomOut);
    m_contextMenu->addSeparator();
    m_adjustSizeAction = addMenuAction(KrvGridActionAdjustSizeString, &PictureEditorWidget::adjustSize);
    m_actualSizeAction = addMenuAction(KrvGridActionActualSizeString, &PictureEditorWidget::actualSize);
    m_contextMenu->addSeparator();
    m_printAction = addMenuAction(KrvGridActionPrintString, &PictureEditorWidget::print);

    for (QAction *action : {m_loadAction, m_saveAction, m_copyAction, m_pasteAction, m_zoomInAction, m_zoomOutAction,
                            m_adjustSizeAction, m_actualSizeAction}) {
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(action);
    }
}

void PictureEditorWidget::setPixmap(const QPixmap &pixmap)
{
    m_imageLabel->setPixmap(pixmap);
    m_imageLabel->adjustSize();
    m_modified = false;
}

QPixmap PictureEditorWidget::pixmap() const
{
    return m_imageLabel->pixmap(Qt::ReturnByValue);
}

void PictureEditorWidget::changePicture(const QPixmap &pixmap)
{
    m_imageLabel->setPixmap(pixmap);
    m_imageLabel->adjustSize();
    m_modified = true;
    emit pictureChanged();
}

void PictureEditorWidget::contextMenuEvent(QContextMenuEvent *event)
{
    m_contextMenu->move(event->globalPos());
    m_contextMenu->show();
}

void PictureEditorWidget::showEvent(QShowEvent *event)
{
    QScrollArea::showEvent(event);
    // Qt keeps, for each widget, the region its opaque children cover, and leaves out their own repaints when the
    // widget itself repaints. It counts only visible children, and it does not count again when the children become
    // visible with their window. A drop-down that scrolls in renders itself while still hidden, which counts the
    // picture as absent; the next repaint of the scroll area's background, while it shows, then paints over the
    // picture. Restating the label's background makes Qt count again, now with the picture visible.
    if (m_imageLabel->autoFillBackground()) {
        m_imageLabel->setAutoFillBackground(false);
        m_imageLabel->setAutoFillBackground(true);
    }
}

void PictureEditorWidget::zoomImage(double factor)
{
    const QPixmap shown = pixmap();
    if (shown.isNull())
        return;
    m_scaleFactor = factor;
    m_imageLabel->resize(qRound(shown.width() * factor), qRound(shown.height() * factor));
    m_zoomInAction->setEnabled(m_scaleFactor < largestZoom);
    m_zoomOutAction->setEnabled(m_scaleFactor > smallestZoom);
}

void PictureEditorWidget::zoomIn()
{
    zoomImage(m_scaleFactor * zoomInFactor);
}

void PictureEditorWidget::zoomOut()
{
    zoomImage(m_scaleFactor * zoomOutFactor);
}

void PictureEditorWidget::actualSize()
{
    zoomImage(1.0);
}

void PictureEditorWidget::adjustSize()
{
    const QPixmap shown = pixmap();
    if (shown.isNull() || shown.width() == 0 || shown.height() == 0)
        return;
    const QRect room = contentsRect();
    zoomImage(qMin(double(room.width()) / shown.width(), double(room.height()) / shown.height()));
}

bool PictureEditorWidget::loadImage(const QString &fileName)
{
    // A pipe or a device chosen in the dialog would be waited for or read without end.
    QFile file;
    if (!krv_open_picture_file(file, fileName))
        return false;
    QImageReader reader(&file);
    reader.setAutoTransform(true);
    const QImage image = krv_read_picture(reader);
    if (image.isNull())
        return false;
    changePicture(QPixmap::fromImage(image));
    return true;
}

void PictureEditorWidget::load()
{
    PictureEditorWidgetAutoDisableHide guard(this);
    const QString name =
        QFileDialog::getOpenFileName(parentWidget(), tr_compatible(KrvGridOpenFileString), QDir::currentPath());
    if (!name.isEmpty())
        loadImage(name);
}

bool PictureEditorWidget::saveImage(const QString &fileName, const QString &format)
{
    m_lastError.clear();
    const QPixmap shown = pixmap();
    if (shown.isNull())
        return true;
    // Encoded in memory first: an image writer does not notice a short write to its device.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format.toLatin1());
    if (!writer.write(shown.toImage())) {
        m_lastError = writer.errorString();
        return false;
    }
    // Unbuffered, so that a short write shows in what write() returns.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        m_lastError = file.errorString();
        return false;
    }
    errno = 0;
    if (file.write(bytes) != bytes.size()) {
        m_lastError = errno ? QString::fromLocal8Bit(std::strerror(errno)) : file.errorString();
        return false;
    }
    if (!file.commit()) {
        m_lastError = file.errorString();
        return false;
    }
    return true;
}

void PictureEditorWidget::save()
{
    PictureEditorWidgetAutoDisableHide guard(this);
    QStringList formats;
    for (const QByteArray &format : QImageWriter::supportedImageFormats())
        formats << QString::fromLatin1(format).toUpper();
    formats.removeDuplicates();

    QString filter;
    // The dialog confirms only the chosen name; the final name below gets its own question.
    const QString chosen =
        QFileDialog::getSaveFileName(this, tr_compatible(KrvGridSaveAsString), QDir::currentPath() + "/image",
                                     formats.join(";;"), &filter, QFileDialog::DontConfirmOverwrite);
    if (chosen.isEmpty())
        return;
    const QFileInfo info(chosen);
    const QString finalName = info.absolutePath() + '/' + info.baseName() + '.' + filter;
    if (QFileInfo::exists(finalName)
        && QMessageBox::question(this, tr_compatible(KrvGridSaveAsString),
                                 tr_compatible(KrvGridFileExistsString).arg(QDir::toNativeSeparators(finalName)),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
               != QMessageBox::Yes)
        return;
    if (!saveImage(finalName, filter))
        QMessageBox::warning(
            this, tr_compatible(KrvGridSaveAsString),
            tr_compatible(KrvGridCantSavePictureString).arg(QDir::toNativeSeparators(finalName), m_lastError));
}

void PictureEditorWidget::copy()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    const QPixmap shown = pixmap();
    if (clipboard && !shown.isNull())
        clipboard->setPixmap(shown, QClipboard::Clipboard);
}

void PictureEditorWidget::paste()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    const QMimeData *data = clipboard ? clipboard->mimeData() : nullptr;
    if (!data || !data->hasImage())
        return;
    const QPixmap pixmap = qvariant_cast<QPixmap>(data->imageData());
    if (!pixmap.isNull())
        changePicture(pixmap);
}

void PictureEditorWidget::print()
{
    PictureEditorWidgetAutoDisableHide guard(this);
    const QPixmap shown = pixmap();
    if (shown.isNull())
        return;
    QPrinter printer(QPrinter::ScreenResolution);
    QPrintDialog dialog(&printer, this);
    new PrintDialogFit(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QPainter painter(&printer);
    const QRect viewport = painter.viewport();
    const QSize size = shown.size().scaled(viewport.size(), Qt::KeepAspectRatio);
    painter.setViewport(viewport.x(), viewport.y(), size.width(), size.height());
    painter.setWindow(shown.rect());
    painter.drawPixmap(0, 0, shown);
}

} // namespace Korvan

PictureEditorWidgetAutoDisableHide::PictureEditorWidgetAutoDisableHide(Korvan::PictureEditorWidget *widget)
    : m_popup(qobject_cast<Korvan::EditorPopup *>(widget->parentWidget()))
{
    if (m_popup)
        m_popup->setAutoHiding(true);
}

PictureEditorWidgetAutoDisableHide::~PictureEditorWidgetAutoDisableHide()
{
    if (m_popup)
        m_popup->setAutoHiding(false);
}
