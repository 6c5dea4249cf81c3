#pragma once

#include "vedadooutput.h"

#include <QImage>

/// Saves every page as an image file as soon as it ends: "out/sales.png" gives "out/sales_p1.png" and so on, in the
/// format that the suffix names. An endless report becomes the one file "out/sales.png", cut to the height it used.
/// Without a file name the pages are kept in memory instead.
class VedadoImageOutput : public VedadoOutput
{
    Q_OBJECT
public:
    explicit VedadoImageOutput(QObject *parent = nullptr);
    ~VedadoImageOutput() override;

    void setFormat(QImage::Format format) { m_format = format; }
    QImage::Format format() const { return m_format; }
    /// The height in pixels beyond which an endless report is cut off.
    void setMaximumHeight(int height) { m_maximumHeight = height; }
    int maximumHeight() const { return m_maximumHeight; }
    /// Only stored: the suffix of the file name decides the format of the files.
    void setImageFormat(const char *name) { m_imageFormat = QString::fromLatin1(name); }
    QString imageFormat() const { return m_imageFormat; }

    /// The finished page with that index, counted from 0. One that was saved is read back from its file.
    QImage page(int index) const;
    /// The image of an endless report; null for others.
    QImage successiveResult() const { return m_successiveResult; }

    bool setup() override;
    void cleanup() override;
    void begin() override;
    void end() override;
    void newPage() override;
    void discardSheet() override;
    /// Stands for the pages when text is measured.
    QPaintDevice *device() const override;

private:
    struct Page
    {
        QString fileName;
        QImage image;
    };

    void finishPage();
    QImage croppedCanvas();
    bool save(const QImage &image, const QString &name);

    QString m_imageFormat = QStringLiteral("JPG");
    QImage::Format m_format = QImage::Format_RGB32;
    int m_maximumHeight = 20000;
    QImage m_canvas;
    mutable QImage m_measuringDevice;
    QVector<Page> m_pages;
    QImage m_successiveResult;
    bool m_saveFailed = false;
};
