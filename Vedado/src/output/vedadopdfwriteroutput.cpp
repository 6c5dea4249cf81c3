/*
 * Paints a run's reports and copies as one PDF through a QPdfWriter, whose bytes pass through a
 * sink to a file or the caller's device. setup() gives the writer its page, version and
 * resolution, begin() opens the target unless a painter already exists, and end() or cleanup()
 * closes the document after the last report. Write failures do not stop the painting: they become
 * the output's error in deletePainter().
 */
#include "vedadopdfwriteroutput.h"

#include "vedadopaging_p.h"

#include <QPdfWriter>
#include <QSaveFile>

/// Stands between the writer and its target, because the writer ignores write errors.
class VedadoPdfWriterOutput::Sink : public QIODevice
{
public:
    explicit Sink(QIODevice *device) : m_device(device) { QIODevice::open(WriteOnly | Unbuffered); }

    /// Without a file name the document goes to the device.
    bool beginDocument(const QString &fileName)
    {
        m_failed = false;
        m_file.reset();
        if (!m_device && !fileName.isEmpty()) {
            m_file = std::make_unique<QSaveFile>(fileName);
            m_file->setDirectWriteFallback(true);
            m_file->open(WriteOnly);
        }
        // Judges the open() above too: a QSaveFile that failed to open is not writable, and a
        // deleted device has become null in its QPointer.
        return target() && target()->isWritable();
    }

    /// Why beginDocument() failed, when it failed to make the file.
    QString openError() const
    {
        return m_file ? VedadoPaging::writeError(m_file->fileName(), m_file->errorString()) : QString();
    }

    /// The error, if there was one. A dropped document leaves the file as it was; a device keeps what it got.
    QString endDocument(bool drop)
    {
        if (const std::unique_ptr<QSaveFile> file = std::move(m_file)) {
            if (drop) {
                file->cancelWriting();
                return {};
            }
            return VedadoPaging::commit(*file) ? QString()
                                               : VedadoPaging::writeError(file->fileName(), file->errorString());
        }
        // A caller's file may still hold buffered bytes, whose errors show only on flushing.
        auto *file = qobject_cast<QFileDevice *>(m_device);
        if (m_failed || (file && !file->flush()))
            return VedadoPdfWriterOutput::tr("Cannot write the PDF document to its device");
        return {};
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }

    qint64 writeData(const char *data, qint64 size) override
    {
        // After a failure nothing more is sent, yet the writer is told that all went well: if the
        // target takes 1000 of 4096 bytes, m_failed is set and 4096 returned.
        m_failed = m_failed || !target() || target()->write(data, size) != size;
        return size;
    }

private:
    QIODevice *target() const { return m_file ? m_file.get() : m_device.data(); }

    QPointer<QIODevice> m_device;
    std::unique_ptr<QSaveFile> m_file;
    bool m_failed = false;
};

VedadoPdfWriterOutput::VedadoPdfWriterOutput(const QString &fileName, QObject *parent)
    : VedadoPdfWriterOutput(static_cast<QIODevice *>(nullptr), parent)
{
    VedadoOutput::setFileName(fileName);
    m_creator = QStringLiteral("Vedado");
}

// The writer keeps a plain pointer to the sink, so m_sink must stay declared before m_writer, to
// be built first and destroyed last.
VedadoPdfWriterOutput::VedadoPdfWriterOutput(QIODevice *device, QObject *parent)
    : VedadoOutput(parent), m_sink(std::make_unique<Sink>(device)), m_writer(std::make_unique<QPdfWriter>(m_sink.get()))
{
    VedadoOutput::setOutput(PdfWriter);
}

VedadoPdfWriterOutput::~VedadoPdfWriterOutput()
{
    VedadoPdfWriterOutput::deletePainter();
}

QPaintDevice *VedadoPdfWriterOutput::device() const
{
    return m_writer.get();
}

int VedadoPdfWriterOutput::resolution() const
{
    return m_writer->resolution();
}

void VedadoPdfWriterOutput::setResolution(int dpi)
{
    if (VedadoPaging::isActive(*this))
        return;
    m_writer->setResolution(dpi); // Ignores what is not above 0.
    // Reads the value back, so that after a refused dpi of 0 the scale still matches the writer.
    scale()->setDpi(m_writer->resolution());
}

bool VedadoPdfWriterOutput::setup()
{
    m_writer->setCreator(m_creator);
    m_writer->setPageLayout(VedadoPaging::pageLayout(*this));
    if (const auto version = VedadoPaging::toQtPdfVersion(m_pdfVersion))
        m_writer->setPdfVersion(*version);
    setResolution(m_dpi);
    // The layout set above is unrotated, so a repeated setup() does not swap the page back.
    if (VedadoPaging::isTurned(*this))
        VedadoPaging::swapOrientation(*m_writer);
    return true;
}

void VedadoPdfWriterOutput::adjustEndlessHeight(double heightMM)
{
    VedadoPaging::fitEndlessPage(*this, *m_writer, heightMM);
}

void VedadoPdfWriterOutput::begin()
{
    // With a painter from an earlier report or copy, beginDocument() must not run, as it would
    // drop the file being written.
    const bool writable = painter() || m_sink->beginDocument(fileName());
    VedadoPaging::beginPass(*this, writable ? device() : nullptr);
    // The painter would only say that it cannot begin.
    if (const QString error = writable ? QString() : m_sink->openError(); !error.isEmpty())
        setError(error);
}

void VedadoPdfWriterOutput::newPage()
{
    if (!m_writer->newPage() && !hasError())
        setError(tr("Device painter cannot create new page"));
}

void VedadoPdfWriterOutput::end()
{
    VedadoPaging::checkEndlessPage(*this);
    if (flagLastCopy() && VedadoPaging::isLastReport(*this))
        deletePainter();
}

void VedadoPdfWriterOutput::cleanup()
{
    // A run that failed has not come to its last copy.
    if (VedadoPaging::isLastReport(*this))
        deletePainter();
}

void VedadoPdfWriterOutput::deletePainter()
{
    // Asked before the base call ends the painting, which makes the writer send the rest of the
    // PDF; only then can the sink close. A repeated call finds nothing active and leaves the sink
    // alone.
    const bool wasWriting = VedadoPaging::isActive(*this);
    VedadoOutput::deletePainter();
    if (const QString error = wasWriting ? m_sink->endDocument(dropsDocument()) : QString(); !error.isEmpty())
        setError(error);
}
