#pragma once

#include "ui_dizimagepropdialog.h"

#include <QDialog>
#include <QPixmap>

class DIZDocument;
class VedadoHttpClient;
class VedadoImageItem;
class VedadoItem;

/// The property dialog of an image: its source, the form in which the definition stores it (binary, Base64 or
/// SVG), alignment, HTML size, scaling and the common item options, with a preview of the image that the user
/// picks from a file or downloads from a URL. OK stores the previewed picture in the item (none for an image from
/// the data) and marks the document modified; Cancel leaves the item as it was. A file, download or decoding that
/// fails keeps the picture that was there before.
class DIZImagePropDialog : public QDialog, public Ui::DIZImagePropDialogUI
{
    Q_OBJECT
public:
    /// The item must be an image; the document's widget becomes the parent.
    DIZImagePropDialog(VedadoItem *item, DIZDocument *document);

    void applyChanges();
    void discardChanges();
    /// The picture that OK stores.
    QPixmap previewImage() const { return m_image; }
    QString svgText() const { return m_svgText; }
    VedadoHttpClient *httpClient() const { return m_http; }

public slots:
    void accept() override;
    void reject() override;

protected slots:
    void updateEnabled(bool enabled);
    void updatePreview();
    /// Loads the source into the preview: a file, a download or an SVG text.
    void imageChanged();
    void selectFile();
    void httpFinished();

private:
    bool isSvg() const;
    void showProblem(const QString &problem);

    VedadoImageItem *m_item;
    DIZDocument *m_document;
    QPixmap m_image;
    QString m_svgText;
    /// Why the item's own drawing, which it does not hand out, is not drawn; empty once another is read.
    QString m_refusedDrawing;
    VedadoHttpClient *m_http = nullptr;
    /// The alignment combos' indices as opened: an alignment that they cannot show stays unless one is changed.
    int m_loadedHAlign = 0;
    int m_loadedVAlign = 0;
};
