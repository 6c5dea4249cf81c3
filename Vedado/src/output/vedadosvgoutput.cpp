/*
 * Paints each page as SVG into memory and writes it to a numbered file once the page is finished.
 * begin() and newPage() both close the former page with finishPage(), then let
 * createPageGenerator() make the file, buffer and generator that the painter works on. A page
 * reaches its file name only through the commit in finishPage(). deletePageGenerator() alone drops
 * it, which discardSheet() and the end of a failed run rely on.
 */
#include "vedadosvgoutput.h"

#include "vedadopaging_p.h"

#include <QBuffer>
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
    // The painter must go before the members, among them the generator that it may still be
    // painting on.
    VedadoOutput::deletePainter();
}

QPaintDevice *VedadoSvgOutput::device() const
{
    return &m_measuringDevice;
}

bool VedadoSvgOutput::setup()
{
    // In a batch the numbers run on from report to report: two reports of three pages give the
    // pages 1 to 6.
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
    // A missing generator with a file name set means that the file could not be opened. m_file
    // still exists then, and failWrite() takes the reason from it.
    if (!m_generator && !fileName().isEmpty()) {
        failWrite(); // Says why, where the painter would only say that it cannot begin.
        return;
    }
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
    // Without a commit the QSaveFile leaves nothing under the page's name, so the number can be
    // given to the next page.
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
    // The order matters: the generator completes its text only when painting ends, then the buffer
    // is written, then the file is committed. A failure has to be noted before m_file is deleted
    // below.
    if (VedadoPaging::isActive(*this) && endPainter()
        && !(VedadoPaging::writeWhole(*m_file, m_page->data()) && VedadoPaging::commit(*m_file)))
        failWrite();
    deletePageGenerator();
}

void VedadoSvgOutput::failWrite()
{
    // The first page that failed tells the reason; the later ones mostly fail alike.
    if (!hasError())
        setError(VedadoPaging::writeError(m_file->fileName(), m_file->errorString()));
}

void VedadoSvgOutput::createPageGenerator()
{
    deletePageGenerator();
    m_file = std::make_unique<QSaveFile>(VedadoPaging::pageFileName(fileName(), m_pageNumber, QStringLiteral("svg")));
    // Unbuffered, so that a failed write of the page leaves its reason.
    if (fileName().isEmpty() || !m_file->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return;

    const QSize size = VedadoPaging::sheetSize(*this);
    const QString name = option()->reportName().toHtmlEscaped(); // The generator writes both texts as they stand.
    m_generator = std::make_unique<QSvgGenerator>();
    m_generator->setResolution(svgDpi);
    m_generator->setSize(size);
    m_generator->setViewBox(QRect(QPoint(), size));
    m_generator->setTitle(name);
    m_generator->setDescription(name + ' ' + tr("page %1").arg(m_pageNumber));
    m_page = std::make_unique<QBuffer>();
    m_generator->setOutputDevice(m_page.get());
}

void VedadoSvgOutput::deletePageGenerator()
{
    // Painting ends while the generator and its buffer still exist, and the generator goes before
    // the buffer that it writes to.
    if (VedadoPaging::isActive(*this))
        endPainter();
    m_generator.reset();
    m_page.reset();
    m_file.reset();
}
