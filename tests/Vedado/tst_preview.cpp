/*
 * Drives the report preview through Qt Test: recording pages, layout, paging, zoom, scrolling,
 * clicks, export, printing and stored settings. Most tests build a report, record it into an
 * output and hand both to a preview window, then act on that window and check its widgets, its
 * signals and the files on disk. Dialogs block the call that opens them, so each answer is
 * registered before the action that needs it is triggered. Real key and mouse input arrives
 * through the event loop, so its effects are polled for rather than compared at once.
 */
#include "Files.h"
#include "PagedReport.h"
#include "PdfFile.h"
#include "RealInput.h"

#include <vedadopreviewoutput.h>
#include <vedadopreviewpage.h>
#include <vedadopreviewwindow.h>
#include <vedadostringlistdatasource.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QtTest>

namespace {

using Container = VedadoPreviewPageContainer;

// Runs the report into a new recorded output. The caller takes the result over: tests either keep
// it in a unique_ptr or pass it to a window. The cast gives null if the report's current output is
// of another type.
VedadoPreviewOutput *record(Vedado &report)
{
    report.runReportToPreview();
    return qobject_cast<VedadoPreviewOutput *>(report.output());
}

/// A window on the recorded pages of a report.
class Preview : public VedadoPreviewWindow
{
public:
    // With settings off the window gets a fixed starting size, so pixel checks don't depend on an
    // earlier session. With settings on the size is left alone, since restoring it is what that
    // test checks.
    explicit Preview(Vedado &report, bool settings = false) : VedadoPreviewWindow("Tests", "Preview", nullptr, settings)
    {
        setReport(&report);
        // Keeps the typed pointer as well as handing it to the window, because shownPages() needs
        // the recorded pages to tell widgets apart. The pointer isn't renewed by reRun(), which
        // destroys the output it replaces, so shownPages() belongs before any such run.
        setOutput(m_output = record(report));
        if (!settings)
            resize(1100, 700);
    }

    // Tests that send real input must wait for activation, as keys go to the active window. The
    // result is to be checked with QVERIFY so that a window that never got the focus ends the test
    // here.
    bool appear()
    {
        show();
        return QTest::qWaitForWindowActive(this);
    }

    Container *container() const { return findChild<Container *>(); }
    QScrollArea *area() const { return findChild<QScrollArea *>(); }
    QScrollBar *bar() const { return area()->verticalScrollBar(); }
    QComboBox *zoomBox() const { return findChild<QComboBox *>(); }
    // Read from the spin box the user sees, so a check on it also covers that the window kept the
    // box in step with the page.
    int page() const { return findChild<QSpinBox *>()->value(); }
    // Renders the viewport at the moment of the call, which also makes the visible pages paint
    // themselves.
    QImage view() const { return area()->viewport()->grab().toImage(); }

    /// The numbers of the pages that the viewport shows, known by their pictures.
    QList<int> shownPages() const
    {
        const QWidget *viewport = area()->viewport();
        QList<int> shown;
        // Looks at every page widget below the window and keeps those that are visible and overlap
        // the viewport. Both conditions matter: a widget can be hidden while its geometry still
        // lies in sight, or be shown but scrolled away.
        for (const VedadoPreviewPage *page : findChildren<VedadoPreviewPage *>()) {
            // The page's corner is mapped into viewport coordinates so that it can be compared
            // with the viewport's own rectangle, whatever the scroll position.
            const QRect place(page->mapTo(viewport, QPoint()), page->size());
            // The number is one-based and found by comparing recordings, so it tells what a widget
            // really paints and not what it is supposed to. Two pages with equal recordings would
            // both get the number of the first, and a recording not in the output would give 0.
            if (page->isVisible() && place.intersects(viewport->rect()))
                shown.append(m_output->pages().indexOf(page->content()) + 1);
        }
        // Child order says nothing about page order, so the numbers are sorted to compare with a
        // plain list.
        std::sort(shown.begin(), shown.end());
        return shown;
    }

private:
    VedadoPreviewOutput *m_output = nullptr;
};

// Takes the frame into account, so a title bar or border that hangs over the edge counts as
// outside. The available geometry leaves out space that the desktop keeps for itself, such as a
// panel.
bool isWithinTheScreen(const QWidget &window)
{
    return window.screen()->availableGeometry().contains(window.frameGeometry());
}

// Gives the row count that exactly fills the given number of portrait pages; one row more begins
// another page, as the tests with RowsPerPage + 1 use.
int rowsFor(int pages)
{
    return pages * PagedReport::RowsPerPage;
}

} // namespace

// Each private slot is a test of its own, and a slot ending in _data fills the table from which
// the slot of the same name is run once per row. No state is kept in the object, so tests don't
// depend on one another through it. The moc output is included at the end because the class is
// declared in a source file.
class PreviewTest : public QObject
{
    Q_OBJECT

private slots:
    void recordsPagesAndClickableTexts()
    {
        PagedReport report(rowsFor(2));
        report.setReportBatch(
            {PagedReport::definition(), PagedReport::definition("<orientation>landscape</orientation>")});
        const std::unique_ptr<VedadoPreviewOutput> output(record(report));
        // The rows fill two portrait pages, while the lower landscape page needs three for them: 2
        // + 3 = 5. That puts the start of the second report at page 3.
        QCOMPARE(output->pages().size(), 5);
        QCOMPARE(output->startPagesOfReports(), QList<int>({1, 3}));
        // Page sizes are asked for by a number that starts at 1, so page 2 is the last portrait
        // page, page 3 the first landscape one, and 0 is out of range and yields the size (-1,
        // -1).
        QCOMPARE(output->pageSizeMM(2), QSizeF(210, 297));
        QCOMPARE(output->pageSizeMM(3), QSizeF(297, 210));
        QCOMPARE(output->pageSizeMM(0), QSizeF(-1, -1));
        // page() in contrast takes an index from 0: with five pages, -1 and 5 are the nearest
        // values outside, and both give an empty recording instead of failing.
        QVERIFY(output->page(-1).isEmpty() && output->page(5).isEmpty());

        // Of the lines, which share their id, the last one counts.
        QCOMPARE(output->clickables(2).keys(), QStringList("line"));
        const QRect line = output->clickables(2).value("line");
        QCOMPARE(line.topLeft(), output->scale()->mmToPoint({10, 270}).toPoint());

        report.setRotationAngle(90);
        const std::unique_ptr<VedadoPreviewOutput> turned(record(report));
        // Turned by 90 degrees, the clickable area must swap width and height with the text, or
        // clicks would be matched against the shape it had before.
        QCOMPARE(turned->clickables(2).value("line").size(), line.size().transposed());
    }

    void recordsNoPageOutsideTheRange()
    {
        PagedReport report;
        report.setReportBatch({PagedReport::definition(), PagedReport::definition(), PagedReport::definition()});
        report.setForceCopies(2);
        // Page numbers run on through the batch and its copies: three reports of one page, each
        // printed twice, give pages 1 to 6, of which the second and the last are kept.
        report.setPageRanges("2,6");
        const std::unique_ptr<VedadoPreviewOutput> output(record(report));
        QCOMPARE(output->pages().size(), 2);
        // The start pages count recorded pages only, so they are 1 and 2 and not 2 and 6, and a
        // report of which nothing was recorded adds no entry.
        QCOMPARE(output->startPagesOfReports(), QList<int>({1, 2}));
    }

    // Records the same drawing twice, once through the output's own drawPixmap() and once straight
    // through its painter, and expects equal recordings. Whatever the output does for repeated
    // pictures must therefore leave no trace in what is recorded.
    void recordsRepeatedPicturesAsQtWould()
    {
        QPixmap logo(300, 200);
        logo.fill(Qt::blue);
        const QPixmap dot = logo.copy(0, 0, 2, 1);
        const auto pagesOf = [&](auto draw) {
            VedadoPreviewOutput output;
            output.begin();
            // Two different pixmaps alternate, with a line between them and a new opacity in each
            // row, so the comparison covers a picture that comes back after other drawing and
            // under a changed painter state. In row 0 the second target is 5 * 0 = 0 wide, which
            // covers an empty target too.
            for (int row = 0; row < 6; ++row) {
                output.painter()->setOpacity(1.0 / (row + 1));
                draw(output, QRectF(0.5, 20 * row, 30, 20), logo);
                output.painter()->drawLine(0, 0, row, 9);
                draw(output, QRectF(40, 20 * row, 5 * row, 5), dot);
                // Splits the six rows into two pages of three. The pixmaps used on the first page
                // return on the second, which has to stand on its own as a recording.
                if (row == 2)
                    output.newPage();
            }
            output.end();
            return output.pages();
        };
        const auto byPainter = [](VedadoOutput &output, const QRectF &target, const QPixmap &pixmap) {
            output.painter()->drawPixmap(target, pixmap, pixmap.rect());
        };
        // mem_fn makes the member function callable with the output as first argument, so both
        // ways of drawing fit the same generic lambda.
        QCOMPARE(pagesOf(std::mem_fn(&VedadoOutput::drawPixmap)), pagesOf(byPainter));
    }

    void recordsAFontOnlyWhenItChanges()
    {
        // As a definition gives it: without the list of families that the painter adds.
        QFont plain("DejaVu Sans");
        plain.setPointSize(9);
        QFont bold = plain;
        bold.setBold(true);
        const QVector<QFont> fonts = {plain, plain, bold, bold, bold, plain};
        constexpr int otherItemsRow = 4; // Where something else sets a font of its own first.
        // Records six rows of text, with the way of setting the font passed in, so that both runs
        // differ in nothing else.
        const auto pagesOf = [&](auto setFont) {
            VedadoPreviewOutput output;
            output.begin();
            for (int row = 0; row < fonts.size(); ++row) {
                // Changes the font behind the output's back. A comparison with the font last
                // passed to setPainterFont() alone would find row 4 unchanged, since rows 3 and 4
                // are both bold, and the text would come out in the other item's font.
                if (row == otherItemsRow)
                    output.painter()->setFont(QFont("DejaVu Serif", 12));
                setFont(output, row);
                output.painter()->drawText(QPointF(0, 10 * row), "Text");
            }
            output.end();
            return output.pages();
        };
        const auto byOutput = [&fonts](VedadoOutput &output, int row) { output.setPainterFont(fonts[row]); };
        // The reference: sets the font by hand only where it must be set. For the six rows that is
        // row 0 as the first, row 2 for plain to bold, row 4 after the other item, and row 5 for
        // bold to plain, so four settings in all.
        const auto onChange = [&fonts](VedadoOutput &output, int row) {
            if (row == 0 || row == otherItemsRow || fonts[row] != fonts[row - 1])
                output.painter()->setFont(fonts[row]);
        };
        QCOMPARE(pagesOf(byOutput), pagesOf(onChange));
    }

    void showsAnEndlessReportWholeAndTheNextOneInPages()
    {
        PagedReport report(rowsFor(2));
        report.setReportBatch({PagedReport::definition("<endless>true</endless>"), PagedReport::definition()});
        const std::unique_ptr<VedadoPreviewOutput> output(record(report));
        // The endless report puts all its rows on a single page that grows in height and keeps the
        // width of 210 mm. The next report of the batch must return to 297 mm and break into two
        // pages, which makes three in total.
        QCOMPARE(output->pageSizeMM(1), QSizeF(210, 540));
        QCOMPARE(output->pages().size(), 3);
        QCOMPARE(output->pageSizeMM(3), QSizeF(210, 297));
    }

    void laysOutThePages()
    {
        PagedReport report(rowsFor(3));
        Preview window(report);
        Container *container = window.container();
        // The size in pixels of one A4 page widget at a scale of 1. The checks below are built on
        // it: a margin of 10 at the left and 20 at the top, and a container that is 20 wider and
        // 40 higher than the page.
        const QSize size(997, 1408);
        QCOMPARE(container->page(0)->geometry(), QRect({10, 20}, size));
        QCOMPARE(container->size(), size + QSize(20, 40));
        // In single page mode only one page widget is in use. The argument of the container's
        // page() is a place on the screen, not a page number, as the next steps show.
        QVERIFY(!container->page(1));

        window.actionViewDoubleMode()->trigger();
        // Side by side, the second page starts at 10 + 997 + 10 = 1017. The container is twice
        // 1017 = 2034 wide and keeps its height of 1408 + 40 = 1448.
        QCOMPARE(container->page(1)->pos(), QPoint(1017, 20));
        QCOMPARE(container->size(), QSize(2034, 1448));
        window.lastPage();
        // With three pages shown in pairs, the last one stands alone: place 0 shows the page with
        // index 2, and the widget at place 1 stays but is hidden.
        QCOMPARE(container->page(0)->content(), static_cast<VedadoPreviewOutput *>(report.output())->page(2));
        QVERIFY(container->page(1)->isHidden());

        window.setScale(0.5);
        window.actionViewContinousMode()->trigger();
        QCOMPARE(container->numPagesOnScreen(), 3);
        // At half scale a page is 707 high and the next one follows after 10 more, so pages are
        // 717 apart. The third starts at 20 + 2 * 717 = 1454, and the container is 40 + 3 * 717 =
        // 2191 high.
        QCOMPARE(container->page(2)->geometry(), QRect(10, 20 + 2 * 717, 501, 707));
        QCOMPARE(container->size(), QSize(521, 40 + 3 * 717));
        // Page 3 was current before the change of scale and mode, and must still be after both.
        QCOMPARE(window.page(), 3);
    }

    void turnsPagesByKeys()
    {
        PagedReport report(rowsFor(3));
        Preview window(report);
        QVERIFY(window.appear());
        QVERIFY(!window.actionPreviousPage()->isEnabled());
        QVERIFY(!window.menuBar()->isVisible());

        RealInput::key("ctrl+Right");
        QTRY_COMPARE(window.statusBar()->currentMessage(), "Page: 2/3");
        // The view stands at the top of page 2, so paging up has nothing left to scroll and turns
        // to page 1. It lands at that page's bottom, as when reading backwards; paging down from
        // there turns to page 2 again and lands at its top.
        RealInput::key("Prior");
        QTRY_COMPARE(window.page(), 1);
        QCOMPARE(window.bar()->value(), window.bar()->maximum());
        RealInput::key("Next");
        QTRY_COMPARE(window.page(), 2);
        QCOMPARE(window.bar()->value(), 0);
        RealInput::key("ctrl+End");
        QTRY_COMPARE(window.findChild<QSpinBox *>()->text(), "Page: 3/3");
        QVERIFY(!window.actionNextPage()->isEnabled());

        RealInput::key("ctrl+a");
        // The optimal width: one page with its margins takes 997 + 20 = 1017, and the window adds
        // 20 to that.
        QTRY_COMPARE(window.width(), 1037);
        QTRY_VERIFY(isWithinTheScreen(window));
        whenModal<QInputDialog>([](QInputDialog *dialog) {
            dialog->setIntValue(2);
            dialog->accept();
        });
        window.actionGoToPage()->trigger();
        QCOMPARE(window.page(), 2);
    }

    void asksInWindowsOfTheirSize()
    {
        // A window manager draws a resize handle under a window that can be resized, and none under one of one size.
        const auto isFixed = [](QWidget *dialog) {
            // Compares the limits set on the native window, since those are what a window manager
            // acts on. Equal minimum and maximum mean one size, and that size must also be the one
            // the dialog asks for, so that no content is cut off.
            const QWindow *window = dialog->windowHandle();
            return window->minimumSize() == window->maximumSize() && window->minimumSize() == dialog->sizeHint();
        };
        PagedReport report(rowsFor(3));
        Preview window(report);
        QVERIFY(window.appear());

        bool asked = false;
        whenModal<QInputDialog>([&](QInputDialog *dialog) {
            asked = isFixed(dialog);
            dialog->setIntValue(3);
            dialog->accept();
        });
        window.actionGoToPage()->trigger();
        QVERIFY(asked);
        QCOMPARE(window.page(), 3);

        // The print dialog keeps to its content also when it shows its options.
        for (const bool replay : {true, false}) {
            // Internal printing decides how a print is made: when on, the recorded pages are
            // replayed to the printer, when off, the report is run again. Both ways bring up a
            // print dialog, so both are checked.
            window.setInternalPrinting(replay);
            // Default sizes are invalid, with a height of -1, and are replaced only if the dialog
            // is found to be fixed at that moment. The checks after the loop body thus fail for a
            // dialog of variable size as well as for one that doesn't grow.
            QSize folded;
            QSize unfolded;
            // The inner dialog is opened in the replay round only, so the other round starts with
            // the answer already true.
            bool innerFixed = !replay;
            whenModal<QPrintDialog>([&](QPrintDialog *dialog) {
                if (isFixed(dialog))
                    folded = dialog->size();
                const auto buttons = dialog->findChildren<QPushButton *>();
                const auto options = std::find_if(buttons.begin(), buttons.end(), [](QPushButton *button) {
                    return button->text().startsWith(QPrintDialog::tr("&Options"));
                });
                QVERIFY(options != buttons.end());
                if (replay) {
                    // So do the printer's properties that it opens.
                    const auto properties = std::find_if(buttons.begin(), buttons.end(), [](QPushButton *button) {
                        return button->text() == QPrintDialog::tr("P&roperties");
                    });
                    QVERIFY(properties != buttons.end());
                    // Registered before the click, because the click doesn't return until the
                    // inner dialog is closed. The print dialog is itself a modal QDialog, hence
                    // the test that the inner one is a different window.
                    whenModal<QDialog>([&](QDialog *inner) {
                        if (inner != dialog && isFixed(inner))
                            innerFixed = true;
                        inner->reject();
                    });
                    (*properties)->click();
                }
                (*options)->click();
                // Unfolding changes the size through the layout and the window system, so the new
                // size is waited for before the dialog is checked again.
                QTRY_VERIFY(dialog->size() != folded);
                if (isFixed(dialog))
                    unfolded = dialog->size();
                dialog->reject();
            });
            window.actionPrint()->trigger();
            QVERIFY2(folded.isValid(), replay ? "replayed" : "run");
            QVERIFY(unfolded.height() > folded.height());
            QVERIFY(innerFixed);
        }
    }

    void adjustsItsSizeWithinTheScreen()
    {
        PagedReport report;
        Preview window(report);
        QVERIFY(window.appear());
        // Low on the screen, where a window of the screen's height would reach below it.
        window.move(60, 200);
        QTRY_COMPARE(window.pos(), QPoint(60, 200));
        window.adjustSizeToOptimalWidth();
        // The frame is larger than the window only once the window manager's decoration is known.
        // Checking the screen limits before that could pass without counting the title bar.
        QTRY_VERIFY(window.frameGeometry().height() > window.height());
        QTRY_VERIFY(isWithinTheScreen(window));

        // Pages wider than the screen give a window as wide as the screen.
        window.setScale(3);
        window.adjustSizeToOptimalWidth();
        QTRY_VERIFY(isWithinTheScreen(window));
        // At a scale of 3 a page is about 2981 pixels wide, so on a narrower screen the width has
        // to stop at the edge, frame included.
        QVERIFY(window.frameGeometry().width() == window.screen()->availableGeometry().width());
    }

    void movesBetweenTheReportsOfABatch()
    {
        PagedReport report(rowsFor(2));
        const QString landscape = PagedReport::definition("<orientation>landscape</orientation>");
        report.setReportBatch({PagedReport::definition(), landscape, PagedReport::definition()});
        Preview window(report);
        // Moves on to the first page of the next report. The reports take 2, 3 and 2 pages and so
        // start at 1, 3 and 6; on the last one the action is disabled.
        window.actionNrurIvozav()->trigger();
        QCOMPARE(window.page(), 3);
        // The landscape page has the portrait page's sides swapped: 1408 + 20 = 1428 wide and 997
        // + 40 = 1037 high.
        QCOMPARE(window.container()->size(), QSize(1428, 1037));
        window.actionNrurIvozav()->trigger();
        QCOMPARE(window.page(), 6);
        QVERIFY(!window.actionNrurIvozav()->isEnabled());
        window.actionPreviousReport()->trigger();
        QCOMPARE(window.page(), 3);

        // A guarded pointer turns null when its object is destroyed, which shows below that
        // running again doesn't leave the replaced output behind.
        const QPointer<VedadoOutput> former = report.output();
        report.clearBatch();
        window.setScale(2);
        window.reRun();
        QVERIFY(!former);
        // With the batch cleared, the report alone gives two pages, and the scale of 2 set before
        // is back at 100 % after the new run.
        QCOMPARE(window.pageCount(), 2);
        QCOMPARE(window.zoomBox()->currentText(), "100 %");
        QVERIFY(!window.actionPreviousReport()->isEnabled());

        // A window without an output is a valid state: it shows no pages and offers no way to turn
        // them.
        window.setOutput(nullptr);
        QCOMPARE(window.container()->numPagesOnScreen(), 0);
        QVERIFY(!window.actionNextPage()->isEnabled());
    }

    void zooms()
    {
        PagedReport report;
        Preview window(report);
        QVERIFY(window.appear());
        QCOMPARE(window.zoomBox()->count(), 23);
        // The page has a red area that is 472 pixels wide at 100 % and half that, 236, at 50 %.
        // Measuring the picture shows that the zoom reached the painting and not just the combo
        // box; one pixel is allowed for rounding.
        QVERIFY(qAbs(boundsOf(window.view(), isRed).width() - 472) <= 1);

        RealInput::key("plus");
        QTRY_COMPARE(window.zoomBox()->currentText(), "110 %");
        window.zoomChanged(QStringLiteral("50 %"));
        // Values beyond either end of the range are ignored and not moved to the nearest limit, so
        // the zoom stays at the 50 % set before.
        window.setScale(8);
        window.setScale(0.05);
        QCOMPARE(window.zoomBox()->currentText(), "50 %");
        QVERIFY(qAbs(boundsOf(window.view(), isRed).width() - 236) <= 1);

        window.zoomChanged(200);
        window.zoomPlus();
        // One step above 200 % is not an entry of the list, so the box has no current index,
        // though the zoom itself is valid.
        QCOMPARE(window.zoomBox()->currentIndex(), -1);
        window.setScale(7);
        // 7 is the largest scale, and a further step leaves it as it is.
        window.zoomPlus();
        QCOMPARE(window.currentScale(), 7.0);

        // Too large to be kept as a picture, and repainted in part only.
        const QImage part = window.container()->page(0)->grab(QRect(300, 300, 100, 100)).toImage();
        // At this scale the red area begins 329 pixels into the page. The grabbed square starts at
        // 300, so red fills it from 29 to its end: 29 + 71 = 100. A part painted at a wrong offset
        // would move that corner.
        QCOMPARE(boundsOf(part, isRed), QRect(29, 29, 71, 71));
    }

    void aClickReportsTheElementOfThePageInSight()
    {
        PagedReport report(PagedReport::RowsPerPage + 1);
        Preview window(report);
        QSignalSpy clicked(&window, &VedadoPreviewWindow::elementClicked);
        QVERIFY(window.appear());
        window.setScale(2);
        window.nextPage();

        const VedadoPreviewPage *page = window.container()->page(0);
        // A point on the only line of the second page, at 20 by 32 mm, doubled to match the scale
        // of 2.
        const QPoint onLine = VedadoScale().mmToPoint(QPointF(20, 32) * 2).toPoint();
        // Half of that is where the line would lie at a scale of 1. Nothing may be reported there,
        // or the clickable areas would not be following the zoom.
        RealInput::moveTo(page, onLine / 2);
        RealInput::click();
        RealInput::moveTo(page, onLine);
        // The hand cursor shows that the page has received the move. The earlier click was sent
        // before that move, so a count of 0 at this point does speak for it.
        QTRY_COMPARE(page->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(clicked.size(), 0);
        RealInput::click();
        QTRY_COMPARE(clicked.size(), 1);
        QCOMPARE(clicked.at(0).at(0).toString(), "line");

        // On the first page the area lies elsewhere.
        window.prevPage();
        QTest::mouseClick(window.container()->page(0), Qt::LeftButton, {}, onLine);
        QCOMPARE(clicked.size(), 1);
    }

    void scrollsThroughThousandsOfPages()
    {
        // The large bottom margin leaves room for one row on a page, which turns 2000 rows into
        // 2000 pages.
        PagedReport report(2000, "<bottommargin>255</bottommargin>");
        Preview window(report);
        QCOMPARE(window.pageCount(), 2000);
        QVERIFY(window.appear());
        window.setViewContinous();

        // Three quarters of the way is past 1500 of the 2000 pages, and the few extra pixels land
        // inside the one after, page 1501. The same page has to be current after the change of
        // scale, although its pixel position is then another.
        window.bar()->setValue(window.bar()->maximum() / 4 * 3 + 10);
        QCOMPARE(window.page(), 1501);
        window.setScale(0.2);
        QCOMPARE(window.page(), 1501);
        window.gotoPage(1999);

        const QList<VedadoPreviewPage *> widgets = window.findChildren<VedadoPreviewPage *>();
        // Page widgets exist only around the visible part. One for each of the 2000 pages would
        // make long reports slow and heavy.
        QVERIFY(widgets.size() < 10);
        // The container counts from 0, so page 1999 is at index 1998. It must have a widget and
        // that widget must be wholly visible and painted.
        const VedadoPreviewPage *page = window.container()->page(1998);
        QVERIFY(widgets.contains(const_cast<VedadoPreviewPage *>(page)));
        QVERIFY(page->visibleRegion().boundingRect().contains(page->rect()));
        QVERIFY(!boundsOf(window.view(), isRed).isEmpty());
    }

    void showsTheFarPagesThatItNames()
    {
        // At the largest zoom these pages stand taller together than a widget can be.
        PagedReport report(2000, "<bottommargin>255</bottommargin>");
        Preview window(report);
        QVERIFY(window.appear());
        window.setViewContinous();
        window.setScale(7);
        // A page is about 9830 pixels high at a scale of 7, so the last one starts near 19.7
        // million, while a widget can be at most 16777215 high. Page positions therefore can't be
        // plain widget coordinates here, which is what the rest of the test works against.
        QVERIFY(window.container()->pageRect(1999).top() > QWIDGETSIZE_MAX);

        RealInput::key("End");
        QTRY_COMPARE(window.page(), 2000);
        QCOMPARE(window.shownPages(), QList<int>{2000});
        // A resize changes the scroll range, and the view must stay on the last page through it.
        window.resize(900, 600);
        QTRY_COMPARE(window.size(), QSize(900, 600));
        QCOMPARE(window.page(), 2000);
        QCOMPARE(window.shownPages(), QList<int>{2000});
        // One step up moves by less than this tall page, so the bar leaves its maximum but the
        // same page remains in sight.
        RealInput::key("Prior");
        QTRY_VERIFY(window.bar()->value() < window.bar()->maximum());
        QCOMPARE(window.shownPages(), QList<int>{2000});

        window.gotoPage(1800);
        QCOMPARE(window.page(), 1800);
        QCOMPARE(window.shownPages(), QList<int>{1800});
        // Taller than the viewport, the page shows its middle.
        const QWidget *viewport = window.area()->viewport();
        const VedadoPreviewPage *page = window.container()->page(1799);
        // The page's centre is compared with the centre of the viewport, with one pixel for the
        // rounding of the two halves.
        QVERIFY(qAbs(page->mapTo(viewport, page->rect().center()).y() - viewport->height() / 2) <= 1);
        // Going down to 0.5 and back to 7 crosses the widget size limit in both directions, and
        // page 1800 has to be in sight each time.
        window.setScale(0.5);
        QCOMPARE(window.page(), 1800);
        QVERIFY(window.shownPages().contains(1800));
        window.setScale(7);
        QVERIFY(window.shownPages().contains(1800));

        // The slider, dragged from the top to the end of its groove.
        RealInput::key("Home");
        QTRY_COMPARE(window.page(), 1);
        QCOMPARE(window.shownPages(), QList<int>{1});
        const QScrollBar *bar = window.bar();
        // Pressing just below a square of the bar's width takes hold of the slider at its topmost
        // position. The drag ends 40 pixels below the bar, so the slider surely reaches its end.
        RealInput::moveTo(bar, {bar->width() / 2, bar->width() + 3});
        RealInput::press();
        RealInput::glideTo(bar->mapToGlobal(QPoint(bar->width() / 2, bar->height() + 40)));
        RealInput::release();
        QTRY_COMPARE(window.page(), 2000);
        QCOMPARE(bar->value(), bar->maximum());
        QCOMPARE(window.shownPages(), QList<int>{2000});
    }

    void showsTheLastPageThatFitsInTheLargestInt()
    {
        // Pages 100 m long, of which some 650 fit in the largest int at the largest zoom.
        PagedReport report(1400, "<pagesize width='100' height='100000'>CUSTOM</pagesize>"
                                 "<bottommargin>99950</bottommargin>");
        Preview window(report);
        // Two rows fit on each page, so 1400 rows give 700 pages. At a scale of 7 one page is some
        // 3.3 million pixels high, and 700 of them come to about 2.3 billion, more than the
        // 2147483647 an int can hold.
        QCOMPARE(window.pageCount(), 700);
        QVERIFY(window.appear());
        window.setViewContinous();
        window.setScale(7);
        RealInput::key("End");
        QTRY_COMPARE(window.bar()->value(), window.bar()->maximum());
        QVERIFY(window.findChildren<VedadoPreviewPage *>().size() < 5);
        const QList<int> shown = window.shownPages();
        QCOMPARE(shown.size(), 1);
        // The end of the scroll range shows a page near number 650 and not page 700: positions
        // stop at the last page that fits, instead of overflowing into negative ones.
        QVERIFY(shown.first() > 600 && shown.first() < 700);
    }

    void aPageComingIntoSightShowsItsOwnLines()
    {
        // The second page, with one line, paints into the memory of the first, which is full of them.
        PagedReport report(PagedReport::RowsPerPage + 1);
        Preview window(report);
        QVERIFY(window.appear());
        window.setViewContinous();
        window.setScale(0.5);
        // Counts the text lines on the single page widget from its picture. The ink reaches from
        // the first line to the last, and lines stand 10 mm apart, halved by the scale, so height
        // divided by that distance is one less than the number of lines. If there isn't exactly
        // one widget the result is -1, which matches neither expected count.
        const auto linesOfPage = [&window] {
            const QList<VedadoPreviewPage *> pages = window.findChildren<VedadoPreviewPage *>();
            const QImage picture = pages.value(0)->grab().toImage();
            // Inside the page's grey outline, where only the lines are dark.
            const QRect ink = boundsOf(picture.copy(picture.rect().adjusted(4, 4, -10, -10)), isInk);
            return pages.size() == 1 ? double(ink.height()) / VedadoScale().mmToPixel(10 * 0.5) + 1 : -1.0;
        };
        QVERIFY(!boundsOf(window.view(), isInk).isEmpty());
        QCOMPARE(qRound(linesOfPage()), PagedReport::RowsPerPage);

        window.bar()->setValue(window.bar()->maximum());
        // Grabbing the view makes the page that scrolled in paint itself before its lines are
        // counted. Lines left over from the first page would raise the count above 1.
        window.view();
        QCOMPARE(qRound(linesOfPage()), 1);
    }

    void exportsByRunningTheReportAgain()
    {
        PagedReport report(rowsFor(2));
        Preview window(report);
        QVERIFY(window.appear());
        QSignalSpy pdfDone(&window, &VedadoPreviewWindow::runPdfDone);
        QSignalSpy svgDone(&window, &VedadoPreviewWindow::runSvgDone);
        QSignalSpy xlsDone(&window, &VedadoPreviewWindow::runXlsDone);
        window.setDefaultOutputDir(QDir::tempPath());
        window.setDefaultOutputFileName("inv_{DT}");

        QString proposal;
        // The first round only reads the file name that the dialog proposes. The {DT} part must
        // have been replaced by text ending in four digits, and since no file was chosen the
        // default folder stays as it was.
        chooseFile({}, &proposal);
        window.actionPdf()->trigger();
        QVERIFY(QRegularExpression("/inv_.*\\d{4}\\.pdf$").match(proposal).hasMatch());
        QCOMPARE(window.defaultOutputDir(), QDir::tempPath());

        // Tries to close the window as soon as the run starts. The window has to refuse, as the
        // export is still using it, and the checks below find it visible with its PDF done. The
        // connection is cut afterwards so that later runs are not disturbed.
        const auto closing = connect(&report, &Vedado::reportStarts, &window, &QWidget::close);
        chooseFile(report.path("out.pdf"));
        window.actionPdf()->trigger();
        disconnect(closing);
        QVERIFY(window.isVisible() && window.donePDF());
        QCOMPARE(PdfFile(report.path("out.pdf")).pageCount(), 2);
        // After a successful choice the default folder follows the chosen file.
        QCOMPARE(window.defaultOutputDir() + "/out.pdf", report.path("out.pdf"));

        chooseFile(report.path("out.svg"));
        window.actionSvg()->trigger();
        chooseFile(report.path("out.xls"));
        window.activateXls();
        QVERIFY(window.doneSVG() && window.doneXLS());
        // SVG holds one page per file, so out.svg becomes out_p1.svg and out_p2.svg, and no file
        // bears the chosen name itself.
        QCOMPARE(report.files(), QStringList({"out.pdf", "out.xls", "out_p1.svg", "out_p2.svg"}));

        // Cancels at the first page reported. The connection stays for the rest of the test, so
        // any run added after this line would be cancelled too.
        connect(&report, qOverload<int>(&Vedado::pageProgress), &report, &Vedado::cancel);
        chooseFile(report.path("cancelled.pdf"));
        QString message;
        whenModal<QMessageBox>([&](QMessageBox *box) {
            message = box->text();
            box->accept();
        });
        window.actionPdf()->trigger();
        QVERIFY(!window.donePDF());
        QCOMPARE(message, "Report process cancelled."); // Else it would look as if the file had been written.
        QVERIFY(!QFile::exists(report.path("cancelled.pdf")));
        // Each signal was sent once, for the export that succeeded; the cancelled PDF added none.
        // The preview still has its two pages and the busy cursor is gone, so a cancelled export
        // leaves the window usable.
        QCOMPARE(QList<int>({pdfDone.size(), svgDone.size(), xlsDone.size()}), QList<int>({1, 1, 1}));
        QCOMPARE(window.pageCount(), 2);
        QVERIFY(!QApplication::overrideCursor());
    }

    void cancelsAnExportFromItsProgressDialog_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::newRow("pdf") << "pdf";
        QTest::newRow("svg") << "svg";
    }

    void cancelsAnExportFromItsProgressDialog()
    {
        QFETCH(QString, suffix);
        PagedReport report(rowsFor(50));
        Preview window(report);
        QVERIFY(window.appear());
        QProgressDialog progress(&window);
        window.initProgress(&progress);
        QCOMPARE(progress.labelText(), "Printing report...");
        int cancelledAt = 0;
        int pageAtCancel = 0;
        // Remembers the page last reported before the cancel. Reports that come after it are left
        // out, so the number tells which page was under way.
        connect(&report, qOverload<int>(&Vedado::pageProgress), &progress, [&](int page) {
            if (!cancelledAt)
                pageAtCancel = page;
        });
        connect(&report, qOverload<int>(&Vedado::dataRowProgress), &progress, [&](int row) {
            // Cancels by a click on the dialog's button while the report is in the middle of its
            // rows. The second condition keeps it to one click, should the same row be reported
            // again.
            if (row == rowsFor(2) && !cancelledAt) {
                cancelledAt = row;
                QTest::mouseClick(progress.findChild<QPushButton *>(), Qt::LeftButton);
            }
        });

        QString message;
        whenModal<QMessageBox>([&message](QMessageBox *box) {
            message = box->text();
            box->accept();
        });
        chooseFile(report.path("out." + suffix));
        (suffix == "pdf" ? window.actionPdf() : window.actionSvg())->trigger();
        QCOMPARE(cancelledAt, rowsFor(2));
        QVERIFY(!message.isEmpty());
        QCOMPARE(message, report.lastErrorMsg());
        QVERIFY(progress.wasCanceled());
        QVERIFY(!window.donePDF() && !window.doneSVG());
        QVERIFY(window.isEnabled() && progress.isEnabled());
        // The pages written before the cancel stay, each in a file of its own; the one under way is not whole and
        // is not written, and no page is begun after it.
        QStringList written;
        // If page 3 was under way at the cancel, p1 and p2 are expected. For PDF the loop doesn't
        // run and the list stays empty, because a PDF that was cut short is not kept at all.
        for (int page = 1; suffix == "svg" && page < pageAtCancel; ++page)
            written.append(QString("out_p%1.svg").arg(page));
        QVERIFY(pageAtCancel >= 2);
        QCOMPARE(report.files(), written);
    }

    void takesNoOtherRunWhileTheReportRuns_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("written");
        QTest::newRow("svg") << "svg" << QStringList({"out_p1.svg", "out_p2.svg", "out_p3.svg", "out_p4.svg"});
        QTest::newRow("print") << "print" << QStringList("out.pdf");
    }

    void takesNoOtherRunWhileTheReportRuns()
    {
        QFETCH(QString, action);
        QFETCH(QStringList, written);
        PagedReport report(rowsFor(4));
        // Lets the event loop turn during the run, so clicks and close requests reach the window
        // while its report is still being produced.
        report.setProcessEvents(true); // As the designer runs its reports.
        Preview window(report);
        if (action == "svg")
            window.actionPrint()->setEnabled(false); // As a host may have it.
        QVERIFY(window.appear());

        bool askedForAFile = false;
        QTimer answer;
        // Should the click below open a file dialog after all, this notes it and dismisses it.
        // Without that the modal dialog would hold up the test for good.
        answer.callOnTimeout([&] {
            if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
                askedForAFile = true;
                dialog->reject();
            }
        });
        connect(&report, qOverload<int>(&Vedado::pageProgress), &window, [&](int page) {
            // Page 2 of 4 is in the middle of the run, with pages still to come that a second run
            // or a closed window would spoil.
            if (page != 2)
                return;
            answer.start(10);
            QTest::mouseClick(window.toolBarFile()->widgetForAction(window.actionPdf()), Qt::LeftButton);
            // Leaves the timer, at 10 ms a round, several chances to find a dialog before the
            // window is asked to close.
            QTest::qWait(50);
            answer.stop();
            window.close();
        });
        if (action == "svg") {
            chooseFile(report.path("out.svg"));
            window.actionSvg()->trigger();
        } else {
            whenModal<QPrintDialog>([&](QPrintDialog *dialog) {
                dialog->printer()->setOutputFileName(report.path("out.pdf"));
                // The qualified call goes round the print dialog's own override and ends the
                // dialog as plain QDialog does. The printer then keeps the file name set here and
                // isn't given the values shown in the dialog's fields.
                dialog->QDialog::done(QDialog::Accepted);
            });
            window.actionPrint()->trigger();
        }
        QVERIFY(!askedForAFile);
        QVERIFY(window.isVisible());
        QCOMPARE(report.files(), written);
        QVERIFY(window.actionPdf()->isEnabled() && window.actionClose()->isEnabled());
        // The actions are disabled for the run and afterwards go back to what they were. The print
        // action that the host had disabled must not come back enabled.
        QCOMPARE(window.actionPrint()->isEnabled(), action == "print");
    }

    void escapeClosesTheZoomListAndNotTheWindow()
    {
        PagedReport report(rowsFor(2));
        Preview window(report);
        QVERIFY(window.appear());
        RealInput::moveTo(window.zoomBox(), window.zoomBox()->rect().center());
        RealInput::click();
        QTRY_VERIFY(window.zoomBox()->view()->isVisible());

        RealInput::key("Escape");
        QTRY_VERIFY(!window.zoomBox()->view()->isVisible());
        // Gives a close that is still on its way the time to arrive; checked at once, the window
        // could be visible and vanish a moment later.
        QTest::qWait(100);
        QVERIFY(window.isVisible());
        QCOMPARE(window.zoomBox()->currentText(), "100 %");

        RealInput::key("Escape"); // With no list open it closes the window, as its Close action says.
        QTRY_VERIFY(!window.isVisible());
    }

    void saysWhyAnExportFailed_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("replay");
        QTest::addColumn<QString>("written");
        QTest::newRow("pdf") << "pdf" << false << "out.pdf";
        QTest::newRow("pdf replayed") << "pdf" << true << "out.pdf";
        QTest::newRow("svg") << "svg" << false << "out_p1.svg";
        QTest::newRow("xls") << "xls" << false << "out.xls";
    }

    void saysWhyAnExportFailed()
    {
        QFETCH(QString, suffix);
        QFETCH(bool, replay);
        QFETCH(QString, written);
        PagedReport report(rowsFor(2));
        // An older file stands where the export will write. It must outlive the failed attempt
        // unchanged, with nothing half-written beside it.
        const QString old = writeFile(report.path(written), "old");
        Preview window(report);
        window.setInternalPrinting(replay);
        QVERIFY(window.appear());
        const QMap<QString, QAction *> actions = {
            {"pdf", window.actionPdf()}, {"svg", window.actionSvg()}, {"xls", window.actionXls()}};
        QSignalSpy pdfDone(&window, &VedadoPreviewWindow::runPdfDone);

        QString message;
        bool windowTookInput = false;
        QTimer answer;
        // Answers two kinds of message box with one timer. A box whose parent is the window
        // carries the error, so its text is kept; a box with a Yes button is the question about
        // replacing and gets a yes; others are simply accepted.
        answer.callOnTimeout([&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (box && box->parentWidget() == &window) {
                message = box->text();
                // By the time the error is shown the window must take input again, so it can't
                // still be in the disabled state of a run.
                windowTookInput = window.isEnabled();
            }
            // The file dialog asks whether to replace the old file.
            if (QAbstractButton *yes = box ? box->button(QMessageBox::Yes) : nullptr)
                yes->click();
            else if (box)
                box->accept();
        });
        answer.start(10);
        chooseFile(report.path("out." + suffix));
        {
            // The disk counts as full only inside this block, so that the files can be read
            // normally for the checks that follow.
            const FullDisk full(100);
            actions[suffix]->trigger();
        }
        // Only the start is compared, as the name that follows differs: out.pdf for one,
        // out_p1.svg for another.
        QVERIFY(message.startsWith("Cannot write file " + report.path("out")));
        QVERIFY(windowTookInput);
        QVERIFY(!window.donePDF() && !window.doneSVG() && !window.doneXLS());
        QCOMPARE(pdfDone.size(), 0);
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(readFile(old), "old");
        QCOMPARE(report.files(), QStringList(written));
    }

    void runsAgainWithTheDataSourcesOfTheHost()
    {
        PagedReport report;
        // The guarded pointer is there to notice a deletion. The source was supplied by the host
        // and has to survive every run the window starts, since the host goes on using it.
        const QPointer<VedadoStringListDataSource> source = new VedadoStringListDataSource;
        source->setID("rows");
        source->setUseApiOnly(true);
        source->setStringList(ReportXml::numberedRows(rowsFor(2)));
        report.addDataSource(source);
        report.setReportDefXml(PagedReport::definition().replace("type='list'", "type='list' enabled='true'"));
        Preview window(report);
        QCOMPARE(window.pageCount(), 2);

        chooseFile(report.path("out.pdf"));
        window.activatePdf();
        QVERIFY(source);
        QCOMPARE(PdfFile(report.path("out.pdf")).pageCount(), 2);

        // The window runs the report with the source as it is now: three pages of rows in place of
        // two after reRun(), without the source being added again.
        source->setStringList(ReportXml::numberedRows(rowsFor(3)));
        window.reRun();
        QCOMPARE(window.pageCount(), 3);
    }

    void printsTheChosenPagesAndSaysSo_data()
    {
        QTest::addColumn<bool>("replay");
        QTest::newRow("run") << false;
        QTest::newRow("replay") << true;
    }

    void printsTheChosenPagesAndSaysSo()
    {
        QFETCH(bool, replay);
        PagedReport report(rowsFor(4));
        QPointer<VedadoPreviewWindow> shown;
        int signalled = 0;
        // runReportToShowPreviewDonePrint() opens the window itself and returns only when it is
        // closed, so everything done in the window has to be set up beforehand.
        whenModal<VedadoPreviewWindow>([&](VedadoPreviewWindow *window) {
            shown = window;
            connect(window, &VedadoPreviewWindow::runPrinterDone, [&] { ++signalled; });
            window->setInternalPrinting(replay);
            whenModal<QPrintDialog>([&](QPrintDialog *dialog) {
                dialog->printer()->setOutputFileName(report.path("job.pdf"));
                dialog->printer()->setPrintRange(QPrinter::PageRange);
                dialog->printer()->setFromTo(2, 3);
                dialog->QDialog::done(QDialog::Accepted);
            });
            window->actionPrint()->trigger();
            // The second print is turned down in its dialog. It must neither undo the result of
            // the first one nor send another signal.
            whenModal<QPrintDialog>([](QPrintDialog *dialog) { dialog->reject(); });
            window->actionPrint()->trigger();
            window->actionClose()->trigger();
        });
        // True because a print was completed while the window was open. The window itself is gone
        // once the call returns.
        QVERIFY(report.runReportToShowPreviewDonePrint());
        QVERIFY(!shown);
        // The signal belongs to a print made by running the report; a replay of the recorded pages
        // doesn't send it.
        QCOMPARE(signalled, replay ? 0 : 1);
        const PdfFile job(report.path("job.pdf"));
        QCOMPARE(job.pageCount(), 2);
        // Pages 2 and 3 were chosen, so row26, which lies on the report's second page, is found on
        // page 1 of the job.
        QCOMPARE(job.word("row26").page, 1);

        report.setReportDefXml("no report");
        // A definition that can't be read gives false, and with no answer registered for a window,
        // none may open.
        QVERIFY(!report.runReportToShowPreviewDonePrint());
    }

    void printsTheCopiesAndOrderAskedForToAFile_data()
    {
        QTest::addColumn<bool>("replay");
        QTest::addColumn<bool>("collate");
        QTest::addColumn<bool>("reverse");
        QTest::addColumn<int>("from");
        QTest::addColumn<QVector<int>>("sheets");
        // The last column lists, sheet by sheet, which report page is expected. Two copies of
        // three pages give 1 2 3 1 2 3 when collated and 1 1 2 2 3 3 when not; last page first
        // reverses the order within that.
        QTest::newRow("collated") << true << true << false << 1 << QVector<int>{1, 2, 3, 1, 2, 3};
        QTest::newRow("not collated") << true << false << false << 1 << QVector<int>{1, 1, 2, 2, 3, 3};
        QTest::newRow("collated, last page first") << true << true << true << 1 << QVector<int>{3, 2, 1, 3, 2, 1};
        QTest::newRow("not collated, last page first") << true << false << true << 1 << QVector<int>{3, 3, 2, 2, 1, 1};
        // Run again, a page is not held to be printed again: the copies come whole, first page first.
        QTest::newRow("run again, collated") << false << true << false << 1 << QVector<int>{1, 2, 3, 1, 2, 3};
        QTest::newRow("run again, not collated") << false << false << false << 1 << QVector<int>{1, 2, 3, 1, 2, 3};
        QTest::newRow("run again, last page first") << false << true << true << 1 << QVector<int>{1, 2, 3, 1, 2, 3};
        QTest::newRow("run again, a range") << false << true << false << 2 << QVector<int>{2, 3, 2, 3};
    }

    void printsTheCopiesAndOrderAskedForToAFile()
    {
        QFETCH(bool, replay);
        QFETCH(bool, collate);
        QFETCH(bool, reverse);
        QFETCH(int, from);
        QFETCH(QVector<int>, sheets);
        PagedReport report(rowsFor(3));
        Preview window(report);
        window.setInternalPrinting(replay);
        QVERIFY(window.appear());
        // Prints once with the given settings. A first page of 1 leaves the range unset, so the
        // whole report is printed; a higher one sets a range up to page 3.
        const auto print = [&](const QString &file, int copies, bool lastFirst, int first) {
            whenModal<QPrintDialog>([&](QPrintDialog *dialog) {
                QPrinter *printer = dialog->printer();
                printer->setOutputFileName(file);
                printer->setCopyCount(copies);
                printer->setCollateCopies(collate);
                printer->setPageOrder(lastFirst ? QPrinter::LastPageFirst : QPrinter::FirstPageFirst);
                if (first > 1) {
                    printer->setPrintRange(QPrinter::PageRange);
                    printer->setFromTo(first, 3);
                }
                dialog->QDialog::done(QDialog::Accepted);
            });
            window.actionPrint()->trigger();
        };
        // A plain print of one copy serves as reference: its three pages are the texts against
        // which each sheet of the second job is compared.
        print(report.path("pages.pdf"), 1, false, 1);
        print(report.path("job.pdf"), 2, reverse, from);
        QVERIFY(window.donePrint());

        // Qt writes a PDF file itself and leaves the copies and their order to whoever sends it the pages.
        const PdfFile pages(report.path("pages.pdf"));
        const PdfFile job(report.path("job.pdf"));
        QCOMPARE(pages.pageCount(), 3);
        QCOMPARE(job.pageCount(), sheets.size());
        // Sheets are compared by their text, each with the reference page that the table names.
        // For "run again, a range", sheet 3 must read like page 2.
        for (int sheet = 0; sheet < sheets.size(); ++sheet)
            QVERIFY2(job.text(sheet + 1) == pages.text(sheets.at(sheet)), qPrintable(QString::number(sheet + 1)));
    }

    void printsWholePagesOnTheSheetChosen_data()
    {
        QTest::addColumn<QPageSize::PageSizeId>("paper");
        QTest::addColumn<QPageLayout::Orientation>("orientation");
        QTest::addColumn<bool>("replay");
        for (const bool replay : {true, false}) {
            const char *path = replay ? "replayed" : "run again";
            QTest::addRow("turned, %s", path) << QPageSize::A4 << QPageLayout::Landscape << replay;
            QTest::addRow("smaller, %s", path) << QPageSize::A5 << QPageLayout::Portrait << replay;
            QTest::addRow("larger, %s", path) << QPageSize::A3 << QPageLayout::Portrait << replay;
        }
    }

    void printsWholePagesOnTheSheetChosen()
    {
        QFETCH(QPageSize::PageSizeId, paper);
        QFETCH(QPageLayout::Orientation, orientation);
        QFETCH(bool, replay);
        PagedReport report(rowsFor(2));
        Preview window(report);
        window.setInternalPrinting(replay);
        QVERIFY(window.appear());
        // Prints to the given file, either on the sheet the report brings along or on one picked
        // through the properties dialog.
        const auto print = [&](const QString &file, bool chooseSheet) {
            whenModal<QPrintDialog>([&](QPrintDialog *dialog) {
                QPrinter *printer = dialog->printer();
                printer->setOutputFileName(file);
                if (chooseSheet) {
                    // As the user chooses it, in the printer's properties.
                    const auto buttons = dialog->findChildren<QPushButton *>();
                    const auto properties = std::find_if(buttons.begin(), buttons.end(), [](QPushButton *button) {
                        return button->text() == QPrintDialog::tr("P&roperties");
                    });
                    QVERIFY(properties != buttons.end());
                    QTimer sheetChooser;
                    // The click on the properties button blocks until the inner dialog closes, so
                    // the choosing is done from a timer that fires meanwhile. Rounds in which the
                    // print dialog is still the active one are skipped, and the timer stops itself
                    // before it starts choosing.
                    sheetChooser.callOnTimeout([&] {
                        auto *inner = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                        if (!inner || inner == dialog)
                            return;
                        sheetChooser.stop();
                        // The boxes have no names to go by, so the paper is set in whichever of
                        // them lists it. The orientation is found by the button's text, without
                        // the mnemonic mark.
                        for (QComboBox *box : inner->findChildren<QComboBox *>()) {
                            const int index = box->findText(QPageSize::name(paper));
                            if (index >= 0)
                                box->setCurrentIndex(index);
                        }
                        for (QRadioButton *button : inner->findChildren<QRadioButton *>()) {
                            if (button->text().remove('&')
                                == (orientation == QPageLayout::Landscape ? "Landscape" : "Portrait"))
                                button->click();
                        }
                        inner->accept();
                    });
                    sheetChooser.start(10);
                    (*properties)->click();
                    // The dialog gives the printer the properties' sheet when it is accepted as the user does.
                    for (QLineEdit *edit : dialog->findChildren<QLineEdit *>()) {
                        if (edit->text().endsWith(".pdf"))
                            edit->setText(file);
                    }
                    dialog->accept();
                    // The dialog has been accepted already and must not be ended a second time
                    // below.
                    return;
                }
                dialog->QDialog::done(QDialog::Accepted);
            });
            window.actionPrint()->trigger();
        };
        print(report.path("pages.pdf"), false);
        print(report.path("job.pdf"), true);

        const PdfFile pages(report.path("pages.pdf"));
        const PdfFile job(report.path("job.pdf"));
        // Replayed, the recorded pages are shrunk onto the sheet; run again, the report is laid out on it.
        if (replay)
            QCOMPARE(job.pageCount(), 2);
        const QSizeF sheet = job.pageSize();
        // The size of a paper is given upright, so for landscape its sides are swapped: A4 is then
        // 297 by 210 mm. The comparison allows 1 mm for rounding.
        QSizeF chosen = QPageSize(paper).size(QPageSize::Millimeter);
        if (orientation == QPageLayout::Landscape)
            chosen.transpose();
        QVERIFY2(qAbs(sheet.width() - chosen.width()) < 1 && qAbs(sheet.height() - chosen.height()) < 1,
                 qPrintable(QString("%1 x %2 mm").arg(sheet.width()).arg(sheet.height())));
        QStringList printed;
        for (const PdfFile::Word &word : job.words()) {
            // Each word has to lie wholly on the sheet, which is what fails when a page is cut off
            // instead of shrunk or laid out anew.
            QVERIFY2(QRectF(QPointF(), sheet).contains(word.box), qPrintable(word.text));
            printed.append(word.text);
        }
        QStringList recorded;
        for (const PdfFile::Word &word : pages.words())
            recorded.append(word.text);
        // A replay keeps the words in their recorded order. After a new run the page breaks
        // differ, so only the sets of words can be compared, with duplicates counted.
        if (!replay) {
            // Every row is printed, once; the pages fall where the sheet's height gives them.
            printed.sort();
            recorded.sort();
        }
        QCOMPARE(printed, recorded);
        if (!replay)
            return;
        // A sheet with room for the page has it in its true size.
        if (paper == QPageSize::A3)
            QVERIFY(qAbs(job.word("row1").box.width() - pages.word("row1").box.width()) < 0.05);
    }

    void tellsWhyAPrintFailed_data()
    {
        QTest::addColumn<bool>("replay");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("message");
        const QString noPage = VedadoOutput::noPageInRangeError();
        // The report has two pages and the range is 5 to 9, so no page is left to print. In the
        // last row the range does hold pages, and the missing folder is what stops the print.
        QTest::newRow("run, no page in range") << false << "job.pdf" << 5 << noPage;
        QTest::newRow("replay, no page in range") << true << "job.pdf" << 5 << noPage;
        QTest::newRow("replay, no folder") << true << "none/job.pdf" << 1 << "Cannot write file {file}";
    }

    void tellsWhyAPrintFailed()
    {
        QFETCH(bool, replay);
        QFETCH(QString, file);
        QFETCH(int, from);
        QFETCH(QString, message);
        PagedReport report(rowsFor(2));
        file = report.path(file);
        writeFile(report.path("job.pdf"), "old");
        int signalled = 0;
        QString told;
        whenModal<VedadoPreviewWindow>([&](VedadoPreviewWindow *window) {
            connect(window, &VedadoPreviewWindow::runPrinterDone, [&] { ++signalled; });
            window->setInternalPrinting(replay);
            whenModal<QPrintDialog>([&](QPrintDialog *dialog) {
                dialog->printer()->setOutputFileName(file);
                dialog->printer()->setPrintRange(QPrinter::PageRange);
                dialog->printer()->setFromTo(from, 9);
                dialog->QDialog::done(QDialog::Accepted);
                // The message box comes up only after the print dialog has been answered, so its
                // answer is registered here, at the end of that dialog's own.
                whenModal<QMessageBox>([&](QMessageBox *box) {
                    told = box->text();
                    box->accept();
                });
            });
            window->actionPrint()->trigger();
            window->actionClose()->trigger();
        });
        QVERIFY(!report.runReportToShowPreviewDonePrint());
        // The placeholder in the expected text stands for the full path, which is known only once
        // the report has its folder. Texts without it are compared as they are.
        QCOMPARE(told, message.replace("{file}", file));
        QCOMPARE(signalled, 0);
        // The file that was there before must be neither emptied nor replaced, even though the
        // printer had been given its name.
        QCOMPARE(readFile(report.path("job.pdf")), "old");
        QCOMPARE(report.files(), QStringList("job.pdf"));
    }

    void keepsItsSettings()
    {
        PagedReport report(rowsFor(2));
        {
            // Lives in a block of its own, so this window is closed and destroyed before a second
            // one reads the settings.
            Preview window(report, true);
            QVERIFY(window.appear());
            QTRY_VERIFY(window.isMaximized() && window.width() > 1200);
            // The window comes up maximized and has to be back to normal before it can be given
            // the size that is to be remembered.
            window.showNormal();
            QTRY_VERIFY(window.width() < 1200);
            window.resize(900, 600);
            QTRY_COMPARE(window.windowHandle()->size(), QSize(900, 600));
            window.setViewContinous();
            window.setScale(0.7);
            window.setDefaultOutputDir("/exports");
            window.toolBarView()->hide();
            RealInput::key("Escape");
            QTRY_VERIFY(!window.isVisible());
        }
        // Read from the stored settings directly: continuous mode is kept as the number 2, so
        // renumbering the modes would change the meaning of settings already stored.
        QCOMPARE(QSettings("Tests", "Preview").value("preview/viewmode").toInt(), 2);

        Preview window(report, true);
        QVERIFY(window.appear());
        // No size, mode, zoom or folder is set on this second window, so each value checked can
        // only come from what the first one stored.
        QCOMPARE(window.size(), QSize(900, 600));
        QVERIFY(window.actionViewContinousMode()->isChecked());
        QCOMPARE(window.container()->numPagesOnScreen(), 2);
        QCOMPARE(window.zoomBox()->currentText(), "70 %");
        QCOMPARE(window.defaultOutputDir(), "/exports");
        QVERIFY(window.toolBarView()->isHidden());
    }
};

// Supplies main(), which creates the QApplication that the widgets need and runs the test slots
// one after another.
QTEST_MAIN(PreviewTest)
#include "tst_preview.moc"
