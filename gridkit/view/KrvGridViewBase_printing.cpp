#include "KrvGridViewBase.h"

#include "KrvGridColumnHeaderLayout.h"
#include "KrvGridRowLayoutItem.h"
#include "KrvGridRowsLayoutEngine.h"
#include "KrvGridRowsPrimitive.h"
#include "KrvGridSummaryCellPrimitive.h"
#include "KrvGridTableHeaderGraphic.h"
#include "KrvGridTableViewPrimitive.h"
#include "KrvGridViewPrimitiveBase.h"

#include "KrvGrid.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPicture>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>

#include <memory>

// Printing the rows as they look on screen, band after band and page after page across the columns.

namespace Korvan {

namespace {

/// The printable area of the page in pixels of the given resolution.
QRect pageRectOf(const QPrinter *printer, int resolution)
{
    return QRect(QPoint(0, 0), printer->pageLayout().paintRectPixels(resolution).size());
}

/// Where one print run draws. The grid prints in pixels of the screen's resolution, the one a printer in
/// QPrinter::ScreenResolution mode has, and such a printer is drawn on straight. For any other printer each page is
/// drawn into a picture, whose resolution is the screen's, and the picture is drawn on the printer, which scales it to
/// the printer's resolution: the pages break where they would on a printer of the screen's resolution, and texts
/// keep their size against the cells around them.
class PrintSheet
{
public:
    PrintSheet(const GridViewBase *view, QPrinter *printer)
        : m_view(view), m_printer(printer), m_resolution(m_picture.logicalDpiY()), m_previous(current)
    {
        current = this;
        if (m_printerPainter.begin(printer) && scaled())
            m_painter.begin(&m_picture);
    }
    ~PrintSheet()
    {
        end();
        current = m_previous;
    }
    PrintSheet(const PrintSheet &) = delete;
    PrintSheet &operator=(const PrintSheet &) = delete;

    /// The sheet of the print run of `view` under way, if any.
    static PrintSheet *of(const GridViewBase *view)
    {
        for (PrintSheet *sheet = current; sheet; sheet = sheet->m_previous) {
            if (sheet->m_view == view)
                return sheet;
        }
        return nullptr;
    }

    bool isActive() const { return m_printerPainter.isActive(); }
    /// The painter that the grid draws its pages with.
    QPainter &painter() { return scaled() ? m_painter : m_printerPainter; }
    /// The printable area of the page in the grid's pixels.
    QRect pageRect() const { return pageRectOf(m_printer, m_resolution); }

    void newPage()
    {
        flushPage();
        m_printer->newPage();
        if (scaled())
            m_painter.begin(&m_picture);
    }

    void end()
    {
        if (!m_printerPainter.isActive())
            return;
        flushPage();
        m_printerPainter.end();
    }

private:
    bool scaled() const { return m_printer->resolution() != m_resolution; }

    void flushPage()
    {
        if (!m_painter.isActive())
            return;
        m_painter.end();
        m_printerPainter.drawPicture(0, 0, m_picture);
        m_picture = QPicture();
    }

    static inline PrintSheet *current = nullptr;

    const GridViewBase *m_view;
    QPrinter *m_printer;
    QPicture m_picture;
    int m_resolution;
    PrintSheet *m_previous;
    QPainter m_printerPainter;
    QPainter m_painter;
};

/// The printable area of the page in the coordinates that `view` prints in.
QRect pageRectOf(const GridViewBase *view, const QPrinter *printer)
{
    const PrintSheet *sheet = PrintSheet::of(view);
    return sheet ? sheet->pageRect() : pageRectOf(printer, printer->resolution());
}

void startPage(const GridViewBase *view, QPrinter *printer)
{
    if (PrintSheet *sheet = PrintSheet::of(view))
        sheet->newPage();
    else
        printer->newPage();
}

/// The size that a preview of one page of `printer` takes on the screen of `widget`: the page, within two thirds of
/// the screen, as Qt bounds a preview that has pages.
QSize previewPageSize(const QPrinter &printer, const QWidget *widget)
{
    const QSize page = printer.pageLayout().fullRectPixels(printer.resolution()).size();
    const QScreen *screen = widget ? widget->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return page;
    return page.boundedTo(screen->availableGeometry().size() * 2 / 3);
}

/// The length of the rows that the page holds whole, when a last row is cut at its end and at least one row comes
/// before it; 0 otherwise, as a row longer than the page stays cut. A group's summary rows belong to the row they
/// follow, which starts the next band with them: when they are cut, that row is left for the next page too.
int wholeRowsLength(const GridRowsLayoutEngine *engine, int pageLength)
{
    const bool vertical = !engine->view()->layout() || engine->view()->layout()->orientation() == Qt::Vertical;
    int whole = 0;
    int rowStart = 0;
    for (const GridRowLayoutItem *item : engine->printer_rows()) {
        if (!item->isFirstItem())
            continue;
        const bool summary = item->type() == GridRowLayoutItem::GroupSummaryRowItem;
        if (!summary)
            rowStart = whole;
        const int length = vertical ? item->rect().height() : item->rect().width();
        if (whole + length > pageLength)
            return summary ? rowStart : whole;
        whole += length;
    }
    return 0;
}

/// Lays the header out over every column for one print run. On screen a column pinned to the far side stands at the
/// end of the area, over the columns that scroll under it; on paper each column has its own room after the others,
/// where the printed header puts its caption.
class PrintedHeader
{
public:
    explicit PrintedHeader(GridViewPrimitiveBase *layout)
        : m_layout(layout), m_header(layout ? layout->headerLayout() : nullptr)
    {
        if (!m_header || m_header->indentAtEnd() == 0)
            return;
        // A header that is not vertical puts its columns side by side, along its width.
        const bool sideBySide = !m_header->vertical();
        QSize area = m_header->areaSize();
        int &extent = sideBySide ? area.rwidth() : area.rheight();
        const int view = sideBySide ? m_header->viewSize().width() : m_header->viewSize().height();
        if (view <= extent)
            return;
        m_screenArea = m_header->areaSize();
        extent = view;
        // Columns that fill the area are spread over the wider one; their widths come back with the area.
        m_header->saveState();
        setArea(area);
        m_widened = true;
    }
    ~PrintedHeader()
    {
        if (!m_widened)
            return;
        m_header->restoreState();
        setArea(m_screenArea);
    }
    PrintedHeader(const PrintedHeader &) = delete;
    PrintedHeader &operator=(const PrintedHeader &) = delete;

    /// Whether the rows and sums on screen are to be laid out again, once the header is back.
    bool widened() const { return m_widened; }

private:
    /// The header's captions move with their columns, as a view that prints them where they stand needs.
    void setArea(const QSize &area)
    {
        m_header->setAreaSize(area);
        if (auto *table = dynamic_cast<GridTableViewPrimitive *>(m_layout); table && table->columnHeader())
            table->columnHeader()->updateColumnsLayout();
    }

    GridViewPrimitiveBase *m_layout;
    GridColumnHeaderLayout *m_header;
    QSize m_screenArea;
    bool m_widened = false;
};

} // namespace

void GridViewBase::printAreaRequested(QPrinter *printer)
{
    print(printer);
}

void GridViewBase::printPreview()
{
    QPrinter printer(QPrinter::ScreenResolution);
    const bool horizontal = m_layout && m_layout->orientation() == Qt::Horizontal;
    printer.setPageOrientation(horizontal ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPrintPreviewDialog dialog(&printer);
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, &GridViewBase::printAreaRequested);
    // The dialog takes its size from the pages it shows; without rows there is none, and it would open as a bare
    // tool bar.
    dialog.resize(dialog.sizeHint().expandedTo(previewPageSize(printer, m_grid)));
    dialog.exec();
}

// A view's header is asked twice for each page of the first band, with the same room and column: first on a painter
// whose drawing is not kept, to learn where the page ends across, then to print.
bool GridViewBase::printHeader(QPainter &, int &, int &)
{
    return false;
}

void GridViewBase::print_gp(QPainter &painter, GraphicPrimitive *primitive)
{
    painter.save();
    painter.translate(QPointF(primitive->rect().topLeft()));
    primitive->print(painter);
    painter.restore();
}

void GridViewBase::print(QPrinter *printer)
{
    if (!printer || !m_layout || !m_layout->rowsPanel() || getRowCount() == 0)
        return;
    Grid *widget = grid();
    widget->setAttribute(Qt::WA_WState_InPaintEvent, true);
    const int oldScrollX = m_layout->scrollX();
    const int oldScrollY = m_layout->scrollY();
    m_layout->setScrollX(0);
    m_layout->setScrollY(0);

    PrintSheet sheet(this, printer);
    bool widened = false;
    if (sheet.isActive()) {
        // Laid out again for the screen before the view scrolls back.
        const PrintedHeader header(m_layout);
        widened = header.widened();
        QPainter &painter = sheet.painter();
        QList<PrinterColumnLayoutItem> offsets;
        const std::unique_ptr<GridRowsLayoutEngine> engine(m_layout->rowsPanel()->createPrinterLayoutEngine());
        const bool vertical = m_layout->orientation() == Qt::Vertical;
        const QRect page = sheet.pageRect();
        int viewWidth = m_layout->getViewWidth();
        int viewHeight = m_layout->getViewHeight();
        const int rowCount = getRowCount();
        bool firstBand = true;
        for (int row = 0; row < rowCount;) {
            const int pageLength = vertical ? page.height() - viewHeight : page.width() - viewWidth;
            if (!firstBand)
                sheet.newPage();
            engine->setRowMask(vertical ? QRect(0, 0, viewWidth, page.height() - viewHeight)
                                        : QRect(0, 0, page.width() - viewWidth, viewHeight));
            m_printRowLength = vertical ? viewWidth : viewHeight;
            engine->beginUpdate(m_printRowLength, pageLength, 0, true);
            engine->printer_setRowsPageSize(vertical ? viewWidth : pageLength, vertical ? pageLength : viewHeight);
            const int bandStart = row;
            while (row < rowCount && engine->appendGridRow(getRow(row)))
                ++row;
            engine->endUpdate();
            bool lastRows = row >= rowCount;
            bool rowsFit = true;
            bool summaryPrinted = false;
            printPage(engine.get(), pageLength, painter, printer, firstBand, lastRows, offsets, rowsFit,
                      summaryPrinted);
            if (!rowsFit && row > bandStart) {
                // The last row was cut at the bottom and starts the next band whole, unless it was the band's only
                // row: longer than a page, it would start every band again, so it stays cut and printing goes on.
                const int back = m_layout->alignGridRowIndex(row - 1);
                if (back > bandStart) {
                    row = back;
                    lastRows = false;
                }
            } else if (row == bandStart) {
                // A row that no page can take at all is passed over.
                ++row;
                lastRows = row >= rowCount;
            }
            if (firstBand) {
                if (vertical)
                    viewHeight = 0;
                else
                    viewWidth = 0;
            }
            firstBand = false;
            if (lastRows && !summaryPrinted) {
                sheet.newPage();
                printPage(nullptr, pageLength, painter, printer, false, true, offsets, rowsFit, summaryPrinted);
            }
        }
        sheet.end();
    }
    widget->setAttribute(Qt::WA_WState_InPaintEvent, false);
    m_layout->setScrollX(oldScrollX);
    m_layout->setScrollY(oldScrollY);
    // The footer's sums were placed under the printed columns.
    if (widened)
        requestUpdateLayout();
}

void GridViewBase::printPage(GridRowsLayoutEngine *engine, int pageLength, QPainter &painter, QPrinter *printer,
                             bool printHeader, bool lastRows, QList<PrinterColumnLayoutItem> &offsets, bool &rowsFit,
                             bool &summaryPrinted)
{
    rowsFit = true;
    summaryPrinted = false;
    const bool vertical = m_layout->orientation() == Qt::Vertical;
    const QRect page = pageRectOf(this, printer);
    const int pageAcross = vertical ? page.width() : page.height();
    int offset = 0;
    int pageIndex = 0;
    int headerCursor = -1;
    for (;;) {
        painter.save();
        painter.setClipRect(QRect(0, 0, page.width(), page.height()), Qt::ReplaceClip);
        bool addedOffset = false;
        if (printHeader) {
            // Where the page ends across is known only once the header has been laid over it: it is first drawn
            // where nothing is kept, so that its cut column and the band over it are clipped as the rows are.
            int room = pageAcross;
            int cursor = headerCursor;
            QPicture measured;
            QPainter measuring(&measured);
            // A header that printed nothing or did not move its cursor on would print the same page for ever; it
            // is taken as ended.
            if (!this->printHeader(measuring, room, cursor) && room < pageAcross && cursor != headerCursor) {
                offsets.append({offset + pageAcross - room});
                addedOffset = true;
            }
        }
        // A column that the page cannot hold whole starts the next page across, so that its cut part is not drawn.
        const int across =
            addedOffset || pageIndex < offsets.size() ? offsets.at(pageIndex).offset - offset : pageAcross;
        painter.setClipRect(vertical ? QRect(0, 0, across, page.height()) : QRect(0, 0, page.width(), across),
                            Qt::IntersectClip);
        if (printHeader) {
            int room = pageAcross;
            this->printHeader(painter, room, headerCursor);
        }
        painter.translate(vertical ? -offset : 0, vertical ? 0 : -offset);
        int printedLength = 0;
        if (engine) {
            // A last row that the page cannot hold whole starts the next band, so that its cut part is not drawn.
            if (const int whole = wholeRowsLength(engine, pageLength); whole > 0) {
                painter.setClipRect(vertical ? QRect(offset, 0, pageAcross, whole)
                                             : QRect(0, offset, whole, pageAcross),
                                    Qt::IntersectClip);
            }
            engine->render(&painter, printedLength);
            if (printedLength > pageLength)
                rowsFit = false;
        }
        bool lastPage = true;
        if (addedOffset || pageIndex < offsets.size()) {
            offset = offsets.at(pageIndex).offset;
            ++pageIndex;
            lastPage = false;
        }
        if (lastRows && rowsFit)
            summaryPrinted = printFooterSummary(painter, m_printRowLength, pageLength, printedLength);
        painter.restore();
        if (lastPage)
            return;
        startPage(this, printer);
    }
}

bool GridViewBase::printFooterSummary(QPainter &painter, int rowLength, int pageLength, int &printedLength)
{
    GraphicPrimitive *area = m_layout->bottomRowsArea();
    GraphicPrimitive *panel = m_layout->summaryPanel();
    if (!area || !area->visibility() || !panel)
        return true;
    const bool vertical = m_layout->orientation() == Qt::Vertical;
    painter.translate(vertical ? 0 : printedLength, vertical ? printedLength : 0);
    printedLength += vertical ? panel->height() : panel->width();
    if (printedLength > pageLength)
        return false;
    const QRect oldRect = panel->rect();
    const QRect oldMask = panel->mask()->rect();
    const QRect rect(0, 0, vertical ? rowLength : panel->width(), vertical ? panel->height() : rowLength);
    panel->setRect(rect);
    panel->mask()->setRect(rect);
    // Printed straight into the page, clipped to the panel, so that its text stays text in the printed file.
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    panel->print(painter);
    painter.restore();
    panel->setRect(oldRect);
    panel->mask()->setRect(oldMask);
    return true;
}

} // namespace Korvan
