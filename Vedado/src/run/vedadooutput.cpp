/*
 * Holds what report outputs share: the page options and the scale, one owned painter, and the
 * choice of pages. Most hooks do nothing or return false here, so a concrete output overrides
 * those it needs. The scale links the parts: setPageOption() can set its resolution, and text
 * measuring, font scaling and page rotation read it. A painter has to be given with setPainter()
 * before the font, pen and drawing methods are used, and failures to begin or end it are kept as
 * the last error.
 */
#include "vedadooutput.h"

#include <QFont>
#include <QPainter>
#include <QTransform>
#include <QWidget>

#include <algorithm>

VedadoOutput::VedadoOutput(QObject *parent) : QObject(parent) {}

VedadoOutput::~VedadoOutput()
{
    // Named with its class because a destructor no longer reaches overrides: a derived output that
    // overrides deletePainter() has to do its own part in its own destructor.
    VedadoOutput::deletePainter();
}

void VedadoOutput::discardSheet() {}

void VedadoOutput::firstPageBegins() {}

bool VedadoOutput::renderItem(VedadoItem *, const QRectF &)
{
    return false;
}

bool VedadoOutput::renderSection(VedadoSection *, VedadoEvaluator *)
{
    return false;
}

bool VedadoOutput::sectionStarts(VedadoSection *, VedadoEvaluator *)
{
    return false;
}

bool VedadoOutput::sectionEnds(VedadoSection *, VedadoEvaluator *)
{
    return false;
}

void VedadoOutput::adjustEndlessHeight(double) {}

void VedadoOutput::setOutput(OutputType type)
{
    m_outputType = type;
}

void VedadoOutput::setPageOption(const VedadoPageOption &option)
{
    m_option = option;
    // No device has more, and the sizes that Qt derives from the resolution overflow.
    constexpr int HighestResolution = 32767;
    // The type has to be set before the options, since both previews lie at or below QtPreview and
    // keep their resolution. A negative value changes nothing, and 40000 is cut to 32767.
    if (option.printResolution() >= 0 && m_outputType > QtPreview)
        setResolution(std::min(option.printResolution(), HighestResolution));
}

int VedadoOutput::resolution() const
{
    return static_cast<int>(m_scale.dpi());
}

void VedadoOutput::setResolution(int dpi)
{
    m_scale.setDpi(dpi);
}

QPaintDevice *VedadoOutput::device() const
{
    return nullptr;
}

QSize VedadoOutput::textResolution() const
{
    if (const QPaintDevice *target = device())
        return {target->logicalDpiX(), target->logicalDpiY()};
    return QSizeF(m_scale.dpi(), m_scale.dpi()).toSize();
}

QImage VedadoOutput::measuringDevice(const QSize &dpi)
{
    // An inch is 25.4 mm, so 300 dpi becomes 11811 dots per metre. One pixel is enough, as only
    // the resolution matters.
    constexpr double inchesPerMeter = 1000 / 25.4;
    QImage image(1, 1, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dpi.width() * inchesPerMeter));
    image.setDotsPerMeterY(qRound(dpi.height() * inchesPerMeter));
    return image;
}

void VedadoOutput::adjustFont(QFont &font) const
{
    if (m_outputType == Preview)
        adjustFont(font, m_scale);
}

void VedadoOutput::adjustFont(QFont &font, const VedadoScale &scale)
{
    font.setPointSizeF(font.pointSizeF() * scale.screenFontFactor());
}

void VedadoOutput::setPainter(QPainter *painter)
{
    // Giving the same painter again must not delete it.
    if (painter != m_painter)
        deletePainter();
    m_painter = painter;
}

void VedadoOutput::setPainterFont(const QFont &font)
{
    // QPainter::setFont() fills in the font's list of families, so the painter's font never equals one read from a
    // definition. Setting it anyway makes every text look its font engine up again.
    // Fonts that share their data are equal, and comparing them field by field costs as much as a short text.
    const auto same = [](const QFont &font, const QFont &other) { return font.isCopyOf(other) || font == other; };
    // The first test compares what was asked for, the second what the painter holds now. The
    // second catches a painter that was exchanged or had its font set directly.
    if (same(font, m_givenFont) && same(m_painter->font(), m_painterFont))
        return;
    m_painter->setFont(font);
    m_givenFont = font;
    m_painterFont = m_painter->font();
}

void VedadoOutput::setPainterPen(const QColor &color)
{
    // The painter would build a pen of the colour and compare it with its own each time.
    if (color == m_givenPenColor && m_painter->pen() == m_painterPen)
        return;
    m_painter->setPen(color);
    m_givenPenColor = color;
    m_painterPen = m_painter->pen();
}

QString VedadoOutput::noPageInRangeError()
{
    return tr("None of the report's pages lies in the page range.");
}

bool VedadoOutput::beginPainter(QPaintDevice *device)
{
    // Without a painter this fails silently; a null device or a failed begin() also sets the
    // error.
    if (!m_painter)
        return false;
    if (device && m_painter->begin(device))
        return true;
    setError(tr("device painter cannot begin"));
    return false;
}

bool VedadoOutput::endPainter()
{
    if (!m_painter)
        return false;
    if (m_painter->end())
        return true;
    setError(tr("device painter cannot end"));
    return false;
}

void VedadoOutput::deletePainter()
{
    if (m_painter && m_painter->isActive())
        endPainter();
    delete m_painter;
    // Cleared so that a second call, such as the one from the destructor, finds nothing to delete.
    m_painter = nullptr;
}

void VedadoOutput::drawPixmap(const QRectF &target, const QPixmap &pixmap)
{
    m_painter->drawPixmap(target, pixmap, pixmap.rect());
}

void VedadoOutput::customizePainter(QPainter *) {}

void VedadoOutput::rotatePainter(QPainter *painter)
{
    if (!hasValidRotationAngle())
        return;

    // The options hold the size as the page lies, so a landscape page is already the wide one.
    const int width = m_scale.mmToPixel(m_option.pageWidthMM());
    const int height = m_scale.mmToPixel(m_option.pageHeightMM());

    // Turning about the origin moves the page to negative coordinates, and the shift brings it
    // back. At 90 degrees a point (x, y) lands on (height - y, x), so the bottom left corner of
    // the page becomes the origin.
    QTransform transform;
    if (m_rotationAngle == 90)
        transform.translate(height, 0);
    else if (m_rotationAngle == 180)
        transform.translate(width, height);
    else
        transform.translate(0, width);
    painter->setTransform(transform.rotate(m_rotationAngle));
}

bool VedadoOutput::hasValidRotationAngle()
{
    // 270 and -90 are the same turn. With any other angle, 0 included, rotatePainter() leaves the
    // painter alone.
    return m_rotationAngle == 90 || m_rotationAngle == 180 || m_rotationAngle == 270 || m_rotationAngle == -90;
}

void VedadoOutput::setPageFromTo(int from, int to)
{
    m_pageRangeFrom = from;
    m_pageRangeTo = to;
}

void VedadoOutput::setPageRanges(const QString &ranges)
{
    if (ranges.isEmpty()) {
        m_pageSpans.clear();
        return;
    }
    for (const QStringRef &part : ranges.splitRef(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QVector<QStringRef> ends = part.split(QLatin1Char('-'));
        // "1,3-5" adds the spans 1 to 1 and 3 to 5 to those already there. Text that is no number
        // reads as 0, so "-5" gives 0 to 5, while "3-" gives 3 to 0 and is dropped like any
        // reversed span.
        const int first = ends.at(0).toInt();
        const int last = ends.size() > 1 ? ends.at(1).toInt() : first;
        if (first <= last)
            m_pageSpans.append({first, last});
    }
}

void VedadoOutput::setPageRangeList(const QList<int> &pages)
{
    m_pageSpans.clear();
    for (int page : pages)
        addToPageRangeList(page);
}

void VedadoOutput::addToPageRangeList(int page)
{
    m_pageSpans.append({page, page});
}

QList<int> VedadoOutput::pageRangeList() const
{
    const int limit = std::max(m_pageRangeTo, DefaultLastPage);
    QList<int> pages;
    for (const PageSpan &span : m_pageSpans) {
        pages.append(span.first);
        // Adds the page after the counter, as the first is already in: 3 to 5 yields 3, then 4 and
        // 5. The limit keeps a span such as 1 to 2000000000 from filling the memory.
        for (int page = span.first; page < std::min(span.last, limit); ++page)
            pages.append(page + 1);
    }
    return pages;
}

bool VedadoOutput::isPageInRange(int page) const
{
    // Page 0 is treated as the first page. The range and the list must both hold the page: with a
    // range of 2 to 4 and the list "1,3", only page 3 passes.
    if (page == 0)
        page = 1;
    const auto holdsPage = [page](const PageSpan &span) { return span.first <= page && page <= span.last; };
    return holdsPage({m_pageRangeFrom, m_pageRangeTo})
           && (m_pageSpans.isEmpty() || std::any_of(m_pageSpans.begin(), m_pageSpans.end(), holdsPage));
}

void VedadoOutput::setCopies(int copies)
{
    m_copies = copies;
}

void VedadoOutput::setFileName(const QString &fileName)
{
    m_fileName = fileName;
}

void VedadoOutput::setParentWidget(QWidget *widget)
{
    m_parentWidget = widget;
}

QWidget *VedadoOutput::parentWidget() const
{
    // Null once the widget has been destroyed, because the pointer is guarded. The cast holds
    // since setParentWidget() stores nothing but widgets.
    return static_cast<QWidget *>(m_parentWidget.data());
}
