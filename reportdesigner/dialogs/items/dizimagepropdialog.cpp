/*
 * Loads an image item into a form, keeps a working picture and SVG text beside it, and writes both
 * back on OK. A new source passes through imageChanged, which reads a file at once or starts a
 * download that ends in httpFinished; both then lead to updatePreview or, on failure, to
 * showProblem. The format combo decides which of the two is the master: for SVG the picture is
 * rendered from the text, for other formats the picture stands alone. The item is written in
 * applyChanges, so Cancel has nothing to undo.
 */
#include "dizimagepropdialog.h"

#include "dizdocument.h"
#include "dizformgeometry.h"
#include "dizitemsourcepanel.h"
#include "vedadohttpclient.h"
#include "vedadoimageitem.h"
#include "vedadopicture_p.h"
#include "vedadoutils.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>

#include <optional>

namespace {

// Side in pixels of the square that previews are fitted into, and the size of the pixmap that an
// SVG drawing is rendered to.
constexpr int previewSide = 160;

/// The bytes up to the first zero byte, read as UTF-8.
QString htmlSizeText(const QByteArray &bytes)
{
    // The bytes "50%" followed by a zero byte and more data give end = 3 and the text "50%";
    // without a zero byte indexOf returns -1 and the whole array is used.
    const int end = bytes.indexOf('\0');
    return QString::fromUtf8(end < 0 ? bytes : bytes.left(end));
}

// For these two sources the picture is found through a data column, so applyChanges stores a null
// pixmap instead of the preview.
bool comesFromData(VedadoItem::SourceType type)
{
    return type == VedadoItem::DataSource || type == VedadoItem::FileFromDataSource;
}

} // namespace

DIZImagePropDialog::DIZImagePropDialog(VedadoItem *item, DIZDocument *document)
    : QDialog(document), m_item(static_cast<VedadoImageItem *>(item)), m_document(document)
{
    setupUi(this);
    isPanel->setItem(item);
    isPanel->setDocument(document);
    isPanel->setSourceType(m_item->sourceType());
    isPanel->setSourceTypeEnabled(VedadoItem::InternalDocument, false);
    isPanel->setSourceText(m_item->text());
    connect(isPanel->buttonSelect(), &QPushButton::clicked, this, &DIZImagePropDialog::selectFile);
    connect(isPanel->buttonPreview(), &QPushButton::clicked, this, &DIZImagePropDialog::imageChanged);

    // The picture, the format and the SVG text must all be set before updatePreview runs below,
    // since it chooses its branch by the combo and draws from these members.
    m_image = m_item->image();
    comboFormat->setCurrentIndex(m_item->imageFormat());
    m_svgText = QString::fromUtf8(m_item->svgData());

    switch (m_item->aspectRatioMode()) {
    case Qt::KeepAspectRatio:
        rbKeepAspect->setChecked(true);
        break;
    case Qt::KeepAspectRatioByExpanding:
        rbExpandAspect->setChecked(true);
        break;
    case Qt::IgnoreAspectRatio:
        rbIgnoreAspect->setChecked(true);
        break;
    }
    (m_item->transformMode() == Qt::SmoothTransformation ? rbSmoothTran : rbFastTran)->setChecked(true);

    printWhenPanel->setMode(DIZPrintWhenPanel::ItemMode);
    printWhenPanel->setOptions(item, document);
    comboHAlign->setCurrentIndex(VedadoUtils::horizontalAlignmentToIndex(m_item->alignment()));
    comboVAlign->setCurrentIndex(VedadoUtils::verticalAlignmentToIndex(m_item->alignment()));
    // Read back from the combos, not from the item, so that applyChanges compares like with like
    // even when the item's alignment has no entry of its own.
    m_loadedHAlign = comboHAlign->currentIndex();
    m_loadedVAlign = comboVAlign->currentIndex();
    wHtmlWidth->setText(htmlSizeText(m_item->htmlWidth()));
    wHtmlHeight->setText(htmlSizeText(m_item->htmlHeight()));
    cbPinToRight->setChecked(m_item->pinToRight());

    // The item keeps a drawing that is not drawn only to write it again, and says why.
    if (m_item->imageFormat() == VedadoImageItem::Svg && m_item->svgData().isEmpty())
        m_refusedDrawing = m_item->pictureProblem();
    if (!m_image.isNull())
        lblPreview->setPixmap(m_image);
    updatePreview();
    // For SVG, updatePreview has just filled m_image with a rendering, so this condition can hold
    // only for the other formats; SVG problems are shown by updatePreview itself.
    if (m_image.isNull() && !m_item->pictureProblem().isEmpty())
        showProblem(m_item->pictureProblem());
    // Every image item scales.
    updateEnabled(true);

    auto *geometry = new DIZFormGeometry(this, nullptr, QString());
    // QDialog emits finished after both OK and Cancel, so the window geometry is saved either way.
    connect(this, &QDialog::finished, geometry, &DIZFormGeometry::save);
    geometry->restore();

    m_http = new VedadoHttpClient(this);
    connect(m_http, &VedadoHttpClient::finished, this, &DIZImagePropDialog::httpFinished);
}

// Relies on the combo's entries standing in the order of VedadoImageItem::ImageFormat; loading and
// storing the format convert between index and enumerator in the same way.
bool DIZImagePropDialog::isSvg() const
{
    return comboFormat->currentIndex() == VedadoImageItem::Svg;
}

void DIZImagePropDialog::updateEnabled(bool enabled)
{
    gbAspect->setEnabled(enabled);
    gbTrans->setEnabled(enabled);
}

void DIZImagePropDialog::updatePreview()
{
    if (!isSvg()) {
        // Only the label gets the reduced copy; m_image keeps its full size, as it is what OK
        // stores. A null picture leaves the label as it is.
        if (!m_image.isNull())
            lblPreview->setPixmap(
                m_image.scaled(previewSide, previewSide, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        return;
    }
    // The square is filled first because a drawing that is not square covers only part of it, and
    // an uninitialised pixmap has undefined content.
    QPixmap rendering(previewSide, previewSide);
    rendering.fill(palette().color(backgroundRole()));
    // Qt reads the pictures that a drawing names while it loads it, by their names: it is given the drawing with the
    // pictures read from the files checked, and none that the report would not draw, as a picture in a pipe.
    const QByteArray svg = m_svgText.toUtf8();
    // The item's own reason counts only while there is no text to draw. With neither text nor
    // reason the renderer gets an empty array, is not valid, and the square stays blank.
    QString problem = svg.isEmpty() ? m_refusedDrawing : QString();
    std::optional<QByteArray> checked;
    if (!svg.isEmpty())
        checked = checkedDrawing(svg, {}, &problem);
    if (problem.isEmpty()) {
        QSvgRenderer renderer(checked.value_or(QByteArray()));
        if (renderer.isValid()) {
            QPainter painter(&rendering);
            // A drawing of 400 by 200 becomes 160 by 80 and is painted from the top left corner,
            // which keeps its proportions.
            const QSize size = renderer.defaultSize().scaled(previewSide, previewSide, Qt::KeepAspectRatio);
            renderer.render(&painter, QRectF(QPointF(), size));
        }
    }
    // From here on the rendering is also the picture that applyChanges stores, next to the SVG
    // text.
    m_image = rendering;
    if (problem.isEmpty())
        lblPreview->setPixmap(m_image);
    else
        showProblem(problem);
}

void DIZImagePropDialog::imageChanged()
{
    if (isSvg()) {
        QString text;
        // If the file cannot be read, the former text and the reason for a refused drawing both
        // stay, and updatePreview shows the former state again.
        if (VedadoUtils::fileToStringAll(isPanel->sourceText(), text)) {
            m_svgText = text;
            m_refusedDrawing.clear();
        }
    } else if (isPanel->sourceType() == VedadoItem::Url) {
        // The result is taken up in httpFinished; the updatePreview at the end of this method
        // shows the picture held so far.
        m_http->downloadContent(isPanel->sourceText());
    } else {
        QString problem;
        const QPixmap loaded = pictureFromFile(VedadoUtils::evaluatedFileName(isPanel->sourceText()), &problem);
        if (!problem.isEmpty()) {
            // Returns at once, because updatePreview would put the old picture over the message.
            showProblem(problem);
            return;
        }
        if (!loaded.isNull())
            m_image = loaded;
    }
    updatePreview();
}

/// In place of the preview, which keeps the picture shown before.
void DIZImagePropDialog::showProblem(const QString &problem)
{
    // Messages can be wider than the preview, hence the wrapping. A QLabel holds either text or a
    // pixmap, so the next setPixmap removes the message; m_image is not touched here.
    lblPreview->setWordWrap(true);
    lblPreview->setText(problem);
}

void DIZImagePropDialog::selectFile()
{
    // A relative source is resolved against the current directory, so that the file dialog opens
    // at the present file.
    const QString start = QFileInfo(isPanel->sourceText()).absoluteFilePath();
    const QString fileName =
        isSvg() ? QFileDialog::getOpenFileName(this, tr("Select SVG file"), start, tr("SVG files (*.svg *.SVG)"))
                : QFileDialog::getOpenFileName(
                    this, tr("Select image file"), start,
                    tr("Images (*.png *.jpg *.jpeg *.gif *.xpm *.bmp *.pbm *.ppm *.tiff *.svg)"));
    // The file dialog returns an empty name when the user cancels; source and preview then stay.
    if (fileName.isEmpty())
        return;
    isPanel->setSourceText(fileName);
    imageChanged();
}

void DIZImagePropDialog::httpFinished()
{
    QString problem;
    // A decoded picture replaces the current one, a problem is shown in its place, and a null
    // picture without a problem changes nothing.
    if (const QPixmap downloaded = decodedPicture(m_http->content(), &problem); !downloaded.isNull()) {
        m_image = downloaded;
        updatePreview();
    } else if (!problem.isEmpty()) {
        showProblem(problem);
    }
}

void DIZImagePropDialog::applyChanges()
{
    const VedadoItem::SourceType type = isPanel->sourceType();
    m_item->setSourceType(type);
    // The type comes from the panel, not from the item as loaded: switching a static image to a
    // data source drops its stored picture.
    m_item->setImage(comesFromData(type) ? QPixmap() : m_image);
    m_item->setText(isPanel->sourceText(), QString());
    m_item->setImageFormat(VedadoImageItem::ImageFormat(comboFormat->currentIndex()));

    // In both groups of buttons, having none checked leaves the item's mode as it was.
    if (rbIgnoreAspect->isChecked())
        m_item->setAspectRatioMode(Qt::IgnoreAspectRatio);
    else if (rbKeepAspect->isChecked())
        m_item->setAspectRatioMode(Qt::KeepAspectRatio);
    else if (rbExpandAspect->isChecked())
        m_item->setAspectRatioMode(Qt::KeepAspectRatioByExpanding);
    if (rbFastTran->isChecked())
        m_item->setTransformMode(Qt::FastTransformation);
    else if (rbSmoothTran->isChecked())
        m_item->setTransformMode(Qt::SmoothTransformation);

    printWhenPanel->getOptions(m_item);
    // Both directions are written together, so changing one combo also stores what the other one
    // shows.
    if (comboHAlign->currentIndex() != m_loadedHAlign || comboVAlign->currentIndex() != m_loadedVAlign)
        m_item->setAlignment(VedadoUtils::indexToVerticalAlignment(comboVAlign->currentIndex())
                             | VedadoUtils::indexToHorizontalAlignment(comboHAlign->currentIndex()));
    m_item->setHtmlWidth(wHtmlWidth->text().toLatin1());
    m_item->setHtmlHeight(wHtmlHeight->text().toLatin1());
    m_item->setPinToRight(cbPinToRight->isChecked());
    // Other formats do not write the text, so the item's SVG data is left alone by them.
    if (isSvg())
        m_item->setSvgData(m_svgText.toUtf8());

    // Repainting and resizing come after the setters, so that they work with the complete new
    // state.
    m_item->update();
    m_item->adjustSize();
    m_document->setDocumentModified();
}

void DIZImagePropDialog::discardChanges() {}

void DIZImagePropDialog::accept()
{
    applyChanges();
    QDialog::accept();
}

void DIZImagePropDialog::reject()
{
    discardChanges();
    QDialog::reject();
}
