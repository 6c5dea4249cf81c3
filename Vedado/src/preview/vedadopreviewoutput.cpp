/*
 * Records each page as a QPicture and keeps its bytes in m_pages, with the size at the same index
 * of m_pageSizes. openPicture() appends an empty entry to both lists, and endPage() fills in the
 * last one when the painter is done. Pixmaps go through the recorder, which puts their data into
 * the bytes after the picture is saved. Clickable items are stored apart, by page number.
 */
#include "vedadopreviewoutput.h"

#include "vedadoitem.h"
#include "vedadolog.h"
#include "vedadopaging_p.h"
#include "vedadopixmaprecorder_p.h"
#include "vedadopreviewpage.h"

#include <QPainter>
#include <QPicture>

VedadoPreviewOutput::VedadoPreviewOutput(QObject *parent)
    : VedadoOutput(parent), m_pixmaps(std::make_unique<VedadoPixmapRecorder>())
{
    VedadoOutput::setOutput(Preview);
}

VedadoPreviewOutput::~VedadoPreviewOutput()
{
    VedadoOutput::deletePainter();
    qCDebug(lcVedado, "VedadoPreviewOutput deleted.");
}

void VedadoPreviewOutput::deletePages()
{
    m_pages.clear();
    m_pageSizes.clear();
    m_startPages.clear();
    // Back to 0, so that the first report of the next run has its start page noted again.
    m_lastNotedReport = 0;
}

bool VedadoPreviewOutput::setup()
{
    return true;
}

void VedadoPreviewOutput::cleanup() {}

void VedadoPreviewOutput::adjustEndlessHeight(double heightMM)
{
    option()->setPageHeightMM(heightMM);
}

void VedadoPreviewOutput::begin()
{
    setPainter(new QPainter);
    // The new page is in the list already, so the list's size is its number counted from 1: after
    // a report of three pages the next one starts at 4. A second begin() of the same report adds
    // no start page.
    if (openPicture() && m_lastNotedReport < reportNum()) {
        m_startPages.append(m_pages.size());
        m_lastNotedReport = reportNum();
    }
}

void VedadoPreviewOutput::newPage()
{
    endPage();
    beginPage();
}

void VedadoPreviewOutput::discardSheet()
{
    if (!m_picture || m_pages.isEmpty())
        return;
    endPage();
    // When the dropped page was the first of its report, the note is taken back too, so that the
    // next begin() can make it again.
    if (m_startPages.removeOne(m_pages.size()))
        m_lastNotedReport = reportNum() - 1;
    m_pages.removeLast();
    m_pageSizes.removeLast();
}

// Content that ends at 310 mm on an endless page of 297 mm, with a bottom margin of 10 mm, makes
// the page 320 mm high. This needs m_picture, so it comes before endPage().
void VedadoPreviewOutput::end()
{
    // A picture has no edges, so an endless page can still grow. Not a turned one: it was placed by its height.
    if (hasValidRotationAngle())
        VedadoPaging::checkEndlessPage(*this);
    else if (isEndless() && m_picture && !m_pageSizes.isEmpty() && finalPosMM().y() > m_pageSizes.last().height())
        m_pageSizes.last().setHeight(finalPosMM().y() + option()->bottomMarginMM());
    endPage();
    deletePainter();
}

// When the opened page reaches the end of the range, that end moves on by one: opening page 5 of a
// range up to 5 makes it 6.
void VedadoPreviewOutput::beginPage()
{
    // The run would stop at the last page of the range.
    if (openPicture() && m_pages.size() >= pageRangeTo())
        setPageTo(m_pages.size() + 1);
}

bool VedadoPreviewOutput::openPicture()
{
    if (m_picture)
        endPage();
    m_picture = std::make_unique<QPicture>();
    m_pages.append(QByteArray());
    m_pageSizes.append(VedadoPaging::sheetSizeMM(*this));
    if (!beginPainter(m_picture.get()))
        return false;
    rotatePainter(painter());
    // renderItem() needs it to turn the rectangles of items as the painter turns the drawing.
    m_rotation = painter()->transform();
    return true;
}

void VedadoPreviewOutput::endPage()
{
    if (VedadoPaging::isActive(*this))
        endPainter();
    if (!m_picture)
        return;

    QByteArray bytes;
    // The painter has ended by now, so the picture is whole. complete() must follow for this same
    // picture, as the recorder holds positions within its bytes.
    VedadoPreviewPage::savePicture(*m_picture, bytes);
    m_pixmaps->complete(bytes);
    m_picture.reset();
    if (!m_pages.isEmpty())
        m_pages.last() = bytes;
}

void VedadoPreviewOutput::drawPixmap(const QRectF &target, const QPixmap &pixmap)
{
    if (m_picture)
        m_pixmaps->draw(*painter(), *m_picture, target, pixmap);
}

bool VedadoPreviewOutput::renderItem(VedadoItem *item, const QRectF &rect)
{
    const bool isText = item->objectType() == VedadoItem::Label || item->objectType() == VedadoItem::Field;
    if (!isText || !item->isClickable())
        return false;

    // Each edge is rounded by itself, so areas that touch on the page touch in pixels too.
    const QRectF area = m_rotation.mapRect(rect);
    // The last pixel of a QRect belongs to it, hence the subtraction: an area from 10.4 to 20.6
    // covers the pixels 10 to 20, and its neighbour starts at 21.
    clickables(m_pages.size())
        .insert(item->id(), QRect(area.topLeft().toPoint(), area.bottomRight().toPoint() - QPoint(1, 1)));
    return true;
}
