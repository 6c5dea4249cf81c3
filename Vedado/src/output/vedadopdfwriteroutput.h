#pragma once

#include "vedado.h"
#include "vedadooutput.h"

#include <memory>

class QIODevice;
class QPdfWriter;

/// Writes a PDF document to a file or a device, without the printing system.
/// A run is one document, with all its reports and forced copies.
class VedadoPdfWriterOutput : public VedadoOutput
{
    Q_OBJECT
public:
    explicit VedadoPdfWriterOutput(const QString &fileName, QObject *parent = nullptr);
    /// The device must be open for writing, and stays the caller's.
    explicit VedadoPdfWriterOutput(QIODevice *device, QObject *parent = nullptr);
    ~VedadoPdfWriterOutput() override;

    /// The resolution that setup() applies, whatever the report's own is.
    void setDpi(int dpi) { m_dpi = dpi; }
    int dpi() const { return m_dpi; }
    void setPdfVersion(Vedado::PdfVersion version) { m_pdfVersion = version; }
    void setCreator(const QString &creator) { m_creator = creator; }

    bool setup() override;
    void cleanup() override;
    void begin() override;
    void end() override;
    void newPage() override;
    void adjustEndlessHeight(double heightMM) override;
    /// Completes the document.
    void deletePainter() override;
    int resolution() const override;
    /// A document keeps the resolution that it began with.
    void setResolution(int dpi) override;
    QPaintDevice *device() const override;

private:
    class Sink;

    std::unique_ptr<Sink> m_sink;
    std::unique_ptr<QPdfWriter> m_writer;
    int m_dpi = 120;
    Vedado::PdfVersion m_pdfVersion = Vedado::PdfVersion_1_4;
    QString m_creator;
};
