/*
 * Paints each page on an image of its own, m_canvas, and saves or keeps that image when the page
 * ends. newPage() and end() both pass through finishPage(), which does nothing while no painter is
 * active, so begin() can use newPage() for the first page too. An endless report is painted on one
 * tall canvas, which is cropped and turned at its end.
 */
#include "vedadoimageoutput.h"

#include "vedadopaging_p.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>

VedadoImageOutput::VedadoImageOutput(QObject *parent) : VedadoOutput(parent)
{
    VedadoOutput::setOutput(Image);
}

VedadoImageOutput::~VedadoImageOutput()
{
    // The painter may still be painting on m_canvas, so it goes first; members are destroyed after
    // this body.
    VedadoOutput::deletePainter();
}

QImage VedadoImageOutput::page(int index) const
{
    const Page page = m_pages.value(index);
    return page.fileName.isEmpty() ? page.image : QImage(page.fileName).convertToFormat(m_format);
}

QPaintDevice *VedadoImageOutput::device() const
{
    return m_measuringDevice.isNull() ? nullptr : &m_measuringDevice;
}

bool VedadoImageOutput::setup()
{
    if (!batchMode() || flagFirst()) {
        m_pages.clear();
        m_successiveResult = {};
        m_saveFailed = false;
    }
    m_measuringDevice = VedadoPaging::imageWithResolution({1, 1}, QImage::Format_RGB32, scale()->dpi());
    return true;
}

void VedadoImageOutput::cleanup() {}

void VedadoImageOutput::begin()
{
    setPainter(new QPainter);
    newPage();
}

void VedadoImageOutput::newPage()
{
    finishPage();

    // An endless page is turned when it is done, since only then is its length known.
    const QSize size = isEndless() ? QSize(scale()->mmToPixel(option()->pageWidthMM()), m_maximumHeight)
                                   : VedadoPaging::sheetSize(*this);
    m_canvas = VedadoPaging::imageWithResolution(size, m_format, scale()->dpi());
    if (!beginPainter(&m_canvas))
        return;
    painter()->fillRect(m_canvas.rect(), Qt::white);
    painter()->setRenderHint(QPainter::SmoothPixmapTransform);
    if (!isEndless())
        rotatePainter(painter());
    customizePainter(painter());
}

void VedadoImageOutput::discardSheet()
{
    deletePainter();
    m_canvas = {};
}

void VedadoImageOutput::end()
{
    // The page that a failed run was painting is not whole.
    if (runFailed())
        discardSheet();
    finishPage();
    deletePainter();
}

void VedadoImageOutput::finishPage()
{
    if (!VedadoPaging::isActive(*this))
        return;
    endPainter();

    const QImage image = isEndless() ? croppedCanvas() : m_canvas;
    m_canvas = {};
    // Further endless reports or copies of the run are numbered like pages, so that they do not replace the first.
    const bool isResult = isEndless() && m_successiveResult.isNull();
    if (isResult)
        m_successiveResult = image;

    if (fileName().isEmpty()) {
        m_pages.append({QString(), image});
        return;
    }
    // With "out/sales.png", a second endless report finds one page in m_pages and becomes
    // "out/sales_p2.png".
    const QString name =
        isResult ? fileName()
                 : VedadoPaging::pageFileName(fileName(), m_pages.size() + 1, QFileInfo(fileName()).suffix());
    // After one failure no later page of the run is saved, but each still takes its place in
    // m_pages.
    m_saveFailed = m_saveFailed || !save(image, name);
    m_pages.append({m_saveFailed ? QString() : name, QImage()});
}

QImage VedadoImageOutput::croppedCanvas()
{
    // On a canvas 20000 pixels high, a used height of 25000 is cut to 20000, and one of 0 becomes
    // 1, as an image needs a row.
    const int height = scale()->mmToPixel(finalPosMM().y() + option()->bottomMarginMM());
    const QImage image = m_canvas.copy(0, 0, m_canvas.width(), qBound(1, height, m_canvas.height()));
    return hasValidRotationAngle() ? image.transformed(QTransform().rotate(rotationAngle())) : image;
}

bool VedadoImageOutput::save(const QImage &image, const QString &name)
{
    // Qt lists its formats in lower case, so "JPG" has to become "jpg" to be found.
    const QByteArray format = QFileInfo(name).suffix().toLower().toLatin1();
    if (!QImageWriter::supportedImageFormats().contains(format)) {
        setError(VedadoPaging::writeError(name, tr("Its suffix names no image format.")));
        return false;
    }

    QSaveFile file(name);
    // The steps stop at the first failure. Without a commit QSaveFile drops the new file, and the
    // target stays as it was.
    if (file.open(QIODevice::WriteOnly) && QImageWriter(&file, format).write(image) && VedadoPaging::commit(file))
        return true;
    setError(VedadoPaging::writeError(name, file.errorString()));
    return false;
}
