#include "vedadosvgoutput.h"

#include "vedadopaging_p.h"

#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace {

constexpr int svgDpi = 96;

} // namespace

VedadoSvgOutput::VedadoSvgOutput(QObject *parent)
    : VedadoOutput(parent), m_measuringDevice(VedadoPaging::imageWithResolution({1, 1}, QImage::Format_RGB32, svgDpi))
{
    VedadoOutput::setOutput(Svg);
}

VedadoSvgOutput::~VedadoSvgOutput()
{
    VedadoOutput::deletePainter();
}

QPaintDevice *VedadoSvgOutput::device() const
{
    return &m_measuringDevice;
}

bool VedadoSvgOutput::setup()
{
    if (!batchMode() || flagFirst())
        m_pageNumber = 0;
    scale()->setDpi(svgDpi);
    return true;
}

void VedadoSvgOutput::cleanup() {}

void VedadoSvgOutput::adjustEndlessHeight(double heightMM)
{
    option()->setPageHeightMM(heightMM);
}

void VedadoSvgOutput::begin()
{
    setPainter(new QPainter);
    newPage();
}

void VedadoSvgOutput::newPage()
{
    finishPage();
    ++m_pageNumber;
    createPageGenerator();
    if (!beginPainter(m_generator.get()))
        return;

    rotatePainter(painter());
    customizePainter(painter());
    painter()->setPen(QPen(Qt::black, 1));
    painter()->setBrush(Qt::white);
    painter()->drawRect(QRectF(QPointF(), scale()->mmToSize(option()->pageSizeMM())));
}

void VedadoSvgOutput::discardSheet()
{
    deletePageGenerator();
    --m_pageNumber;
}

void VedadoSvgOutput::end()
{
    // The page that a failed run was painting is not whole.
    if (runFailed())
        deletePageGenerator();
    finishPage();
    deletePainter();
    VedadoPaging::checkEndlessPage(*this);
}

void VedadoSvgOutput::finishPage()
{
    if (VedadoPaging::isActive(*this) && endPainter() && !VedadoPaging::commit(*m_file))
        setError(VedadoPaging::writeError(m_file->fileName(), m_file->errorString()));
    deletePageGenerator();
}

void VedadoSvgOutput::createPageGenerator()
{
    deletePageGenerator();
    m_file = std::make_unique<QSaveFile>(VedadoPaging::pageFileName(fileName(), m_pageNumber, QStringLiteral("svg")));
    if (fileName().isEmpty() || !m_file->open(QIODevice::WriteOnly))
        return;

    const QSize size = VedadoPaging::sheetSize(*this);
    const QString name = option()->reportName().toHtmlEscaped(); // The generator writes both texts as they stand.
    m_generator = std::make_unique<QSvgGenerator>();
    m_generator->setResolution(svgDpi);
    m_generator->setSize(size);
    m_generator->setViewBox(QRect(QPoint(), size));
    m_generator->setTitle(name);
    m_generator->setDescription(name + ' ' + tr("page %1").arg(m_pageNumber));
    m_generator->setOutputDevice(m_file.get());
}

void VedadoSvgOutput::deletePageGenerator()
{
    if (VedadoPaging::isActive(*this))
        endPainter();
    m_generator.reset();
    m_file.reset();
}
