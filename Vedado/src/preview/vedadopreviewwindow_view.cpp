// Paging, zooming and the view modes of the preview window.

#include "vedadodialogs_p.h"
#include "vedadopreviewpage.h"
#include "vedadopreviewwindow_p.h"

#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QInputDialog>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>

namespace {

// Moves the preview between pages, reports, scales and view modes. Paging requests end in
// loadPagePrivate(), which has the container load the page, scrolls to it and records it; zoom
// requests end in scalePages(). Both share d->currentPage, counted from 1, with sliderMoved(),
// which estimates it from the scroll bar in continuous mode. refreshActions() then brings the
// actions, the status bar and the page box into line, so the actions and boxes must exist before
// any of this runs.
constexpr double zoomStep = 0.1;
// Room kept in sight around a page that continuous mode scrolls to.
constexpr int pageInSightMargin = 50;

} // namespace

void VedadoPreviewWindow::loadPage(int page)
{
    loadPagePrivate(page, Top);
}

// A page outside the document is ignored, which also covers an empty one: with a page count of 0
// even page 1 is refused. \a position matters only outside continuous mode.
void VedadoPreviewWindow::loadPagePrivate(int page, PagePosition position)
{
    if (page < 1 || page > pageCount())
        return;

    d->container->loadPage(page);
    if (showType() != VedadoPreviewPageContainer::Continous) {
        if (position == Top)
            d->scrollArea->scrollToStart();
        else
            d->scrollArea->scrollToBottom();
    } else if (page == 1) {
        // Goes to the very start, so that whatever space lies above the first page shows too.
        d->scrollArea->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
    } else {
        // Page numbers start at 1, the container's rectangles at 0.
        d->scrollArea->ensureContentVisible(d->container->pageRect(page - 1), pageInSightMargin, pageInSightMargin);
    }
    // Set after the scrolling, because sliderMoved() writes an estimate into the same field and
    // the page asked for has to win.
    d->currentPage = page;
    refreshActions();
}

void VedadoPreviewWindow::refreshActions()
{
    const VedadoPreviewWindowPrivate::Actions &a = d->actions;
    // The actions that lead back also ask for an output, as the current page can be above 1 when
    // there is none.
    a.firstPage->setEnabled(d->output && d->currentPage > 1);
    a.previousPage->setEnabled(d->output && d->currentPage > 1);
    a.nextPage->setEnabled(d->currentPage < pageCount());
    a.lastPage->setEnabled(d->currentPage < pageCount());
    a.goToPage->setEnabled(pageCount() > 0);
    a.previousReport->setEnabled(d->output && d->currentReport > 1);
    a.nextReport->setEnabled(d->currentReport < reportCount());

    if (d->hasStatusBar)
        statusBar()->showMessage(tr("Page: %1/%2").arg(d->currentPage).arg(pageCount()));
    if (d->pageBox->value() != d->currentPage) {
        // Without the blocker the new value would reach loadPage(), which scrolls to the top of
        // the page and would pull the view away from under a user who is scrolling.
        const QSignalBlocker blocker(d->pageBox);
        d->pageBox->setValue(d->currentPage);
    }
}

void VedadoPreviewWindow::firstPage(PagePosition position)
{
    loadPagePrivate(1, position);
}

// With no pages this asks for page 0, which loadPagePrivate() refuses.
void VedadoPreviewWindow::lastPage(PagePosition position)
{
    loadPagePrivate(pageCount(), position);
}

void VedadoPreviewWindow::nextPage(PagePosition position)
{
    if (d->currentPage < pageCount())
        loadPagePrivate(d->currentPage + 1, position);
}

void VedadoPreviewWindow::prevPage(PagePosition position)
{
    if (d->currentPage > 1)
        loadPagePrivate(d->currentPage - 1, position);
}

void VedadoPreviewWindow::gotoPage(int page)
{
    if (page > 0 && page <= pageCount())
        loadPagePrivate(page, Top);
}

void VedadoPreviewWindow::gotoPage()
{
    // What QInputDialog::getInt asks, in a window of a fixed size. The window may be closed while it asks, and the
    // dialog destroyed with it.
    const QPointer<QInputDialog> dialog = new QInputDialog(this);
    // The pointer is null if the window took the dialog with it, and deleting null does nothing.
    const auto deleteDialog = qScopeGuard([&dialog] { delete dialog; });
    dialog->setWindowTitle(tr("Go to page"));
    dialog->setLabelText(tr("Page number:"));
    dialog->setIntRange(1, pageCount());
    dialog->setIntValue(1);
    dialog->setIntStep(1);
    fitDialogToContent(dialog);
    // The dialog is tested after exec() returns. If it is gone, the window may be too, and no
    // member is touched.
    if (dialog->exec() == QDialog::Accepted && dialog)
        gotoPage(dialog->intValue());
}

void VedadoPreviewWindow::nrurIvozav()
{
    if (d->currentReport >= reportCount())
        return;
    // Counted up before the page loads, as refreshActions() reads it on the way. Reports count
    // from 1 and the list from 0: with reports starting on pages 1, 5 and 9, going from report 1
    // to 2 reads entry 1, page 5. A missing entry yields 0, which loads nothing.
    ++d->currentReport;
    loadPagePrivate(d->output->startPagesOfReports().value(d->currentReport - 1), Top);
}

void VedadoPreviewWindow::prevReport()
{
    if (!d->output || d->currentReport <= 1)
        return;
    --d->currentReport;
    loadPagePrivate(d->output->startPagesOfReports().value(d->currentReport - 1), Top);
}

void VedadoPreviewWindow::sliderMoved(int value)
{
    if (showType() != VedadoPreviewPageContainer::Continous || pageCount() == 0)
        return;
    const int maximum = d->scrollArea->verticalScrollBar()->maximum();
    // With 10 pages and a maximum of 1000, value 450 gives 4 + 1 = page 5, and value 1000 gives
    // 11, which the next line bounds to 10. The product is taken in 64 bits, since a long report
    // could overflow an int. A maximum of 0 means that there is nothing to scroll.
    const qint64 page = maximum > 0 ? qint64(value) * pageCount() / maximum + 1 : 1;
    d->currentPage = static_cast<int>(qBound<qint64>(1, page, pageCount()));
    refreshActions();
}

double VedadoPreviewWindow::currentScale() const
{
    return d->container->currentScaleFactor();
}

void VedadoPreviewWindow::setScale(double factor)
{
    zoom(factor);
}

// A factor outside the limits is dropped, not clamped, so the scale stays as it was.
void VedadoPreviewWindow::zoom(double factor)
{
    if (factor >= VedadoPreviewPage::MinimumRate && factor <= VedadoPreviewPage::MaximumRate)
        scalePages(factor);
}

void VedadoPreviewWindow::scalePages(double factor)
{
    // In a long report the same scroll position lies on quite another page at the new scale.
    QScrollBar *bar = d->scrollArea->verticalScrollBar();
    const int page = d->currentPage;
    // Taken before scaling, as a share of the content: 3000 of 10000 is 0.3, which becomes 3600
    // once the content is 12000 high. qMax() avoids a division by zero when there is no content.
    const double scrolled = double(bar->value()) / qMax(1, d->container->contentHeight());
    d->container->scale(factor);
    if (showType() == VedadoPreviewPageContainer::Continous) {
        bar->setValue(qRound(scrolled * d->container->contentHeight()));
        // Puts back the page from before, which the estimate in sliderMoved() may have replaced
        // during the scrolling.
        d->currentPage = page;
        refreshActions();
    }
    updateZoomInfo();
}

void VedadoPreviewWindow::zoomPlus()
{
    scalePages(currentScale() + zoomStep);
}

void VedadoPreviewWindow::zoomMinus()
{
    scalePages(currentScale() - zoomStep);
}

void VedadoPreviewWindow::zoom1()
{
    scalePages(1);
}

void VedadoPreviewWindow::zoomChanged(const QString &text)
{
    bool isNumber = false;
    // Three characters hold the number of each entry in the box: "50 %" gives "50 " and then 50,
    // "100 %" gives 100. Text that is no number changes nothing.
    const double percent = text.left(3).remove(' ').toDouble(&isNumber);
    if (isNumber)
        zoom(percent / 100);
}

void VedadoPreviewWindow::zoomChanged()
{
    zoomChanged(d->zoomBox->currentText());
}

void VedadoPreviewWindow::zoomChanged(int percent)
{
    // Divided by 100.0, as an integer division would turn 150 into 1.
    zoom(percent / 100.0);
}

void VedadoPreviewWindow::updateZoomInfo()
{
    // Rounded because steps of 0.1 are not exact in a double. A scale that is not in the list,
    // such as 210, gives index -1 and leaves the box without a selection.
    d->zoomBox->setCurrentIndex(d->zoomBox->findData(qRound(currentScale() * 100)));
}

VedadoPreviewPageContainer::ShowType VedadoPreviewWindow::showType() const
{
    return d->container->showType();
}

void VedadoPreviewWindow::setCurrentPage(int page, VedadoPreviewPageContainer::ShowType type)
{
    // The type comes first, since loadPage() scrolls according to it. setChecked() does not
    // trigger the action, so viewChange() is not entered again.
    d->container->setShowType(type);
    if (QAction *action = d->viewModes().value(type))
        action->setChecked(true);
    loadPage(page);
}

void VedadoPreviewWindow::setViewSingle()
{
    setCurrentPage(d->currentPage, VedadoPreviewPageContainer::Single);
}

void VedadoPreviewWindow::setViewDouble()
{
    setCurrentPage(d->currentPage, VedadoPreviewPageContainer::Double);
}

void VedadoPreviewWindow::setViewContinous()
{
    setCurrentPage(d->currentPage, VedadoPreviewPageContainer::Continous);
}

void VedadoPreviewWindow::viewChange(QAction *action)
{
    if (action == d->actions.viewSingle)
        setViewSingle();
    else if (action == d->actions.viewDouble)
        setViewDouble();
    else if (action == d->actions.viewContinuous)
        setViewContinous();
}

void VedadoPreviewWindow::adjustSizeToOptimalWidth()
{
    // The window manager's frame comes on top of the size: without it the status bar would lie below the screen.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize frame = frameGeometry().size() - size();
    // The width that the pages and their margins need, and the full height that the screen leaves
    // inside the frame.
    const QSize wanted(d->container->width() + d->container->leftMargin() + d->container->rightMargin(),
                       screen.height() - frame.height());
    resize(wanted.boundedTo(screen.size() - frame));
    // Read after the resize, as it uses the new width. QRect::right() is the last pixel inside,
    // hence the + 1: on a screen 1920 wide from 0, a window of 820 with a frame of 16 may start at
    // 1084 at most.
    const QPoint inside(qBound(screen.left(), pos().x(), screen.right() + 1 - width() - frame.width()), screen.top());
    if (pos() != inside)
        move(inside);
}
