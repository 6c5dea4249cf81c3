#pragma once

#include "vedadooutput.h"

#include <QImage>

#include <memory>

class QBuffer;
class QSaveFile;
class QSvgGenerator;

/// Writes every page as an SVG file at 96 dpi: "out/sales.svg" gives "out/sales_p1.svg" and so on.
class VedadoSvgOutput : public VedadoOutput
{
    Q_OBJECT
public:
    explicit VedadoSvgOutput(QObject *parent = nullptr);
    ~VedadoSvgOutput() override;

    bool setup() override;
    void cleanup() override;
    void begin() override;
    void end() override;
    void newPage() override;
    void discardSheet() override;
    void adjustEndlessHeight(double heightMM) override;
    /// Stands for the pages when text is measured.
    QPaintDevice *device() const override;

    /// Makes the generator for the file of the current page. There is none if that file cannot be opened.
    void createPageGenerator();
    void deletePageGenerator();

private:
    void finishPage();
    void failWrite();

    std::unique_ptr<QSaveFile> m_file;
    /// The page being painted. Its generator writes through a text stream, which drops the rest of a write that the
    /// device takes only in part, as on a full disk; so the page is made here and written to the file whole.
    std::unique_ptr<QBuffer> m_page;
    std::unique_ptr<QSvgGenerator> m_generator;
    mutable QImage m_measuringDevice;
    int m_pageNumber = 0;
};
