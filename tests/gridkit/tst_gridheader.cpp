/*
 * Runs Qt Test cases against the column headers of a table grid and the parts around them: the
 * quick customization popup, filter popup placement, best fit, shade buttons, window shadows and
 * the zoom indicator. HeaderGrid supplies a small model, a grid whose view counts its finished
 * updates, and a header graphic to which the columns are announced by hand. Layout tests read
 * geometry from that graphic without showing the grid. Tests of hover, clicks and painting add
 * primitives directly to the view layout, show the grid and wait until it is exposed before they
 * send input or grab pixels.
 */
#include "GridFixture.h"
#include "SentInput.h"

#include <KrvGrid.h>
#include <KrvGridColumnHeaderButtons.h>
#include <KrvGridColumnHeaderLayout.h>
#include <KrvGridColumnPrimitive.h>
#include <KrvGridColumnQuickButtonPrimitive.h>
#include <KrvGridColumnsQuickCustomization.h>
#include <KrvGridEmbedControlPrimitives.h>
#include <KrvGridShadeButtonPrimitive.h>
#include <KrvGridTableColumn.h>
#include <KrvGridTableHeaderGraphic.h>
#include <KrvGridTableView.h>
#include <KrvGridTableViewPrimitive.h>
#include <KrvGridThemeManager.h>
#include <KrvGridWinShadowedPrimitive.h>
#include <KrvGridZoomIndicatorGraphic.h>
#include <KrvTextLink.h>

#include <KrvEffects.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

using namespace Korvan;

namespace {

// Names each cell after its column letter and row number, so rowsOf(2, 3) gives A0 B0, A1 B1 and
// A2 B2, and the texts within one table differ.
QList<QVariantList> rowsOf(int columns, int rows)
{
    QList<QVariantList> table;
    for (int row = 0; row < rows; ++row) {
        QVariantList values;
        for (int column = 0; column < columns; ++column)
            values << QString("%1%2").arg(QChar('A' + column)).arg(row);
        table << values;
    }
    return table;
}

/// A table view that counts the updates it completes.
class CountingView : public GridTableView
{
public:
    using GridTableView::GridTableView;
    // The base class runs first, so isUpdating() already tells whether an outer update is still
    // open. Nested begin and end pairs therefore count once, when the outermost one closes.
    void endUpdate() override
    {
        GridTableView::endUpdate();
        if (!isUpdating())
            ++completedUpdates;
    }
    // Building the fixture may complete updates too, so a test sets this to zero just before the
    // action it measures.
    int completedUpdates = 0;
};

class CountingGrid : public Grid
{
public:
    // The cast holds only while the root view is a table view, which is why HeaderGrid sets the
    // view type before it first calls this.
    CountingView *view() const { return static_cast<CountingView *>(rootView()); }

protected:
    GridViewBase *createView(GridViewType type) override
    {
        if (type != TableView)
            return Grid::createView(type);
        auto *view = new CountingView(this);
        // The view is initialized only after its constructor has finished, and before the grid
        // receives it.
        view->initialize();
        return view;
    }
};

/// A grid over lettered columns, with a header graphic of its own that knows every column.
struct HeaderGrid
{
    // Column names are cut from an eight letter string, so at most eight columns can be asked for.
    // The table always gets three rows.
    explicit HeaderGrid(int columns = 5) : table(QString("ABCDEFGH").left(columns), rowsOf(columns, 3))
    {
        grid.resize(600, 300);
        grid.setViewType(Grid::TableView);
        grid.view()->setModel(&table);
        // This graphic is made after the model has filled the view with columns, so the loop below
        // reports each existing column to it.
        header = new GridTableHeaderGraphic(grid.view(), grid.view()->layout()->columnsArea());
        GridColumnHeaderLayout *items = grid.view()->layout()->headerLayout();
        for (int i = 0; i < grid.view()->getColumnCount(); ++i) {
            header->columnCreated(grid.view()->getColumn(i));
            // The layout may already hold an item for the column, and the check keeps a second one
            // from being added.
            if (!items->getItem(grid.view()->getColumn(i)))
                items->addItem(grid.view()->getColumn(i));
        }
        items->updateMetrics();
        items->setAreaSize(QSize(600, 100));
    }

    CountingView *view() const { return grid.view(); }
    GridColumnBase *column(int index) const { return view()->getColumn(index); }
    GridColumnsQuickCustomization *popup() const { return header->quickButton()->popup(); }
    GridColumnCheckBox *box(int index) const
    {
        // The index counts widgets in the bar, which matches the column order as long as no column
        // has been removed. The result is null when the widget is not a column check box.
        return qobject_cast<GridColumnCheckBox *>(popup()->bar()->getWidget(index));
    }
    // Index 0 is the link that selects all and index 1 the one that unselects all. An index past
    // the end gives null.
    TextLinkButton *link(int index) const { return popup()->findChildren<TextLinkButton *>().value(index); }
    QList<bool> shown() const
    {
        QList<bool> visible;
        for (int i = 0; i < view()->getColumnCount(); ++i)
            visible << column(i)->isVisible();
        return visible;
    }

    // Declared before the grid so that it is built first and destroyed last; the view never
    // outlives the model it was given.
    Table table;
    CountingGrid grid;
    GridTableHeaderGraphic *header = nullptr;
};

} // namespace

// Qt Test calls the private slots in the order of their declaration, and pairs a slot ending in
// _data with the test of the same name. Apart from the filter popup placement, which needs no
// grid, each test builds its own HeaderGrid, so no test depends on what another left behind.
class tst_GridHeader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eachColumnGetsAHeaderAndABox();
    void boxesFollowTheColumns();
    void showingAllSkipsLockedColumnsInOneUpdate();
    void popupLinksReadAsLinks();
    void popupIsAsWideAsItsCaptions();
    void filterPopupStaysOnTheScreen_data();
    void filterPopupStaysOnTheScreen();
    void headersAreColumnHeaders();
    void bestFitZoomsValuesOnce();
    void bestFitMeasuresTextsPastThoseItRemembers();
    void hoverCrossFadesTheBackground();
    void clicksSortOrFollowLinks();
    void cellButtonsScaleWithTheZoom();
    void shadeButtonsMeasureTheirCaption();
    void shadeButtonsClickOnRelease();
    void shadowFollowsItsWindow();
    void zoomIndicatorSizesItsText();
};

void tst_GridHeader::eachColumnGetsAHeaderAndABox()
{
    HeaderGrid grid;
    QCOMPARE(grid.popup()->bar()->getWidgetCount(), 5);
    QCOMPARE(grid.box(2)->text(), QString("C"));
    QVERIFY(grid.header->getPrimitiveByColumn(grid.column(2)));

    // The pointer is kept because it serves as the key for the lookups below, which must find
    // neither a box nor a header once the column is announced as leaving.
    GridColumnBase *leaving = grid.column(2);
    grid.header->columnDestroying(leaving);
    QCOMPARE(grid.popup()->bar()->getWidgetCount(), 4);
    QCOMPARE(grid.popup()->bar()->findBox(leaving), nullptr);
    QCOMPARE(grid.header->getPrimitiveByColumn(leaving), nullptr);
}

// Checks both directions: changes made on the columns reach the boxes through updateLayout(), and
// clicks on the boxes change the columns.
void tst_GridHeader::boxesFollowTheColumns()
{
    HeaderGrid grid;
    grid.column(1)->setVisible(false);
    grid.column(3)->setHidingEnabled(false);
    grid.column(4)->setCaption("Renamed");
    grid.popup()->updateLayout();
    QVERIFY(!grid.box(1)->isChecked());
    QVERIFY(grid.box(0)->isChecked());
    QVERIFY(!grid.box(3)->isEnabled());
    QCOMPARE(grid.box(4)->text(), QString("Renamed"));

    grid.box(0)->click();
    QVERIFY(!grid.column(0)->isVisible());
    // No updateLayout() comes between the click and this check, so the box has to show the new
    // state by itself.
    QVERIFY(!grid.box(0)->isChecked());
    grid.box(1)->click();
    QVERIFY(grid.column(1)->isVisible());
}

void tst_GridHeader::showingAllSkipsLockedColumnsInOneUpdate()
{
    HeaderGrid grid;
    // Column 1 is locked while hidden and column 3 while visible, so each link meets one locked
    // column that it would otherwise change.
    grid.column(1)->setVisible(false);
    grid.column(1)->setHidingEnabled(false);
    grid.column(3)->setHidingEnabled(false);
    grid.popup()->updateLayout();

    grid.view()->completedUpdates = 0;
    grid.link(0)->click();
    // Every unlocked column was visible already, so selecting all changes nothing here; column 1
    // stays hidden because it is locked. One update is still completed.
    QCOMPARE(grid.shown(), (QList<bool>{true, false, true, true, true}));
    QCOMPARE(grid.view()->completedUpdates, 1);
    QVERIFY(!grid.box(1)->isChecked());

    grid.view()->completedUpdates = 0;
    grid.link(1)->click();
    QCOMPARE(grid.shown(), (QList<bool>{false, false, false, true, false}));
    // Columns 0, 2 and 4 are hidden by this click, yet the view finishes a single update, so the
    // changes must be made inside one begin and end pair.
    QCOMPARE(grid.view()->completedUpdates, 1);
    QVERIFY(grid.box(3)->isChecked());
    QVERIFY(!grid.box(4)->isChecked());
}

void tst_GridHeader::popupLinksReadAsLinks()
{
    HeaderGrid grid;
    QCOMPARE(grid.link(0)->text(), QString("(Select All)"));
    QCOMPARE(grid.link(1)->text(), QString("(Unselect All)"));
    // Qt::Popup consists of several bits, one of them shared with other window types. Comparing
    // the masked flags with the whole value requires all of them, where a plain test for non-zero
    // would accept an ordinary window.
    QCOMPARE(grid.popup()->windowFlags() & Qt::Popup, Qt::Popup);
    QCOMPARE(grid.popup()->parentWidget(), &grid.grid);
}

void tst_GridHeader::filterPopupStaysOnTheScreen_data()
{
    // The names and types declared here must match those that the test fetches.
    QTest::addColumn<QPoint>("anchor");
    QTest::addColumn<int>("height");
    QTest::addColumn<QRect>("placed");

    // A screen of 1000 x 800 with a frame of 2, and a popup 200 wide.
    QTest::newRow("centred below") << QPoint(500, 100) << 300 << QRect(400, 100, 200, 300);
    // The anchor is the top centre of the popup. Centring on 950 would start it at 850, but the
    // last place that keeps the frame free is 1000 - 2 - 200 = 798.
    QTest::newRow("shifted left at the right edge") << QPoint(950, 100) << 300 << QRect(798, 100, 200, 300);
    QTest::newRow("kept off the left edge") << QPoint(20, 100) << 300 << QRect(2, 100, 200, 300);
    // Below, the popup would end at 700 + 300 = 1000, past the screen. Above, it starts at 700 -
    // 300 - 2 = 398, which leaves the width of the frame between it and the anchor.
    QTest::newRow("above when there is no room below") << QPoint(500, 700) << 300 << QRect(400, 398, 200, 300);
    // 700 fits neither below nor above an anchor at 400, but it does fit the screen, so the popup
    // starts at the frame and covers the anchor.
    QTest::newRow("at the top when neither way has room") << QPoint(500, 400) << 700 << QRect(400, 2, 200, 700);
    // With 900 on a screen of 800 the bottom edge wins: the top goes to 800 - 900 = -100, and no
    // frame is kept.
    QTest::newRow("ending at the bottom when taller than the screen")
        << QPoint(500, 400) << 900 << QRect(400, -100, 200, 900);
}

void tst_GridHeader::filterPopupStaysOnTheScreen()
{
    QFETCH(QPoint, anchor);
    QFETCH(int, height);
    QFETCH(QRect, placed);
    // The placement is a static function of anchor, size, screen and frame, so the real screen of
    // the machine has no influence on the result.
    QCOMPARE(GridTableColumnFilterButton::popupGeometry(anchor, QSize(200, height), QRect(0, 0, 1000, 800), 2), placed);
}

void tst_GridHeader::popupIsAsWideAsItsCaptions()
{
    HeaderGrid grid;
    grid.popup()->updateLayout();
    const int narrow = grid.popup()->width();
    grid.column(4)->setCaption("A caption much longer than a letter");
    grid.popup()->updateLayout();
    GridColumnCheckBox *box = grid.box(4);
    QCOMPARE(box->text(), QString("A caption much longer than a letter"));
    QVERIFY(grid.popup()->width() > narrow);
    QVERIFY(box->width() >= box->sizeHint().width());
    // The x just past the right edge of the box is mapped into the popup, which shows that the box
    // is not merely wide enough but also lies wholly inside, with its offset counted.
    QVERIFY(box->mapTo(grid.popup(), QPoint(box->width(), 0)).x() < grid.popup()->width());
}

void tst_GridHeader::headersAreColumnHeaders()
{
    HeaderGrid grid;
    GridTableColumnPrimitive *header = grid.header->getPrimitiveByColumn(grid.column(0));
    QCOMPARE(header->id(), 4);
    QCOMPARE(header->column(), grid.column(0));
    QVERIFY(!header->isMenuButtonVisible());
    grid.column(0)->setMenuButtonVisible(true);
    static_cast<GridColumn *>(grid.column(0))->setCheckable(true);
    // These queries answer from the column's settings at once, while the button and box primitives
    // are only looked at after the header has a rectangle and updateLayout() has run.
    QVERIFY(header->isMenuButtonVisible());
    QVERIFY(header->isCheckBoxVisible());
    QVERIFY(header->isFilterButtonVisible());
    header->setRect(QRect(0, 0, 120, 24));
    header->updateLayout();
    QVERIFY(header->menuButton());
    QVERIFY(header->checkBox());
    QCOMPARE(header->filterButton()->id(), 6);
    // The filter funnel sits at the right, the menu button at the top left.
    QVERIFY(header->filterButton()->rect().right() < 120);
    QVERIFY(header->filterButton()->rect().left() > header->checkBox()->rect().right());
    // The added 1 lets the last pixel column of the menu button coincide with the first of the
    // check box, but go no further.
    QVERIFY(header->menuButton()->rect().right() < header->checkBox()->rect().left() + 1);
    grid.column(0)->setMenuButtonVisible(false);
    header->updateLayout();
    // The layout gives up a button that is no longer wanted, so callers must expect null here and
    // not keep the old pointer.
    QCOMPARE(header->menuButton(), nullptr);
}

void tst_GridHeader::bestFitZoomsValuesOnce()
{
    HeaderGrid grid(2);
    // Written straight into the model's rows; the fit has to read the values when it is asked.
    grid.table.rows[1][0] = QString("a rather longer value than the others");
    GridTableColumnPrimitive *header = grid.header->getPrimitiveByColumn(grid.column(0));
    const QSize headerOnly = header->calculateColumnBestSizeHint(BestFitHeader);
    const int plain = header->calculateColumnBestSizeHint(BestFitAllRows).width();
    QVERIFY(plain > headerOnly.width());
    // With both flags the wider part decides. The long value is wider than the header, so adding
    // the header changes nothing.
    QCOMPARE(header->calculateColumnBestSizeHint(BestFitHeader | BestFitAllRows).width(), plain);
    // Height is taken from the header even when only the rows are measured.
    QCOMPARE(header->calculateColumnBestSizeHint(BestFitAllRows).height(), headerOnly.height());

    grid.view()->optionsref()->setZoomFactor(2.0);
    // Glyph widths do not grow exactly with the font size, so the check allows a band: a plain
    // width of 200 must become more than 320 and less than 480, far from the 800 of a zoom applied
    // twice.
    const int zoomed = header->calculateColumnBestSizeHint(BestFitAllRows).width();
    // The values are measured in the zoomed font already: twice as wide, not four times.
    QVERIFY2(zoomed > 1.6 * plain && zoomed < 2.4 * plain, qPrintable(QString("%1 %2").arg(plain).arg(zoomed)));

    static_cast<GridColumn *>(grid.column(0))
        ->addButton(GridColumn::ClearButton, RightPosition, GridColumn::ShowAlways, QIcon(), QString(), 10);
    // The button was added with a width of 10, which the zoom factor of 2 turns into 20.
    QCOMPARE(header->calculateColumnBestSizeHint(BestFitAllRows).width(), zoomed + 20);
}

void tst_GridHeader::bestFitMeasuresTextsPastThoseItRemembers()
{
    // More distinct texts than a fit remembers, with the widest last, once new and once met before.
    constexpr int distinct = 70000;
    const QString wide("a rather longer value than the others");
    QVariantList values;
    for (int row = 0; row < distinct; ++row)
        values << QString::number(row);
    HeaderGrid grid(1);
    grid.table.reset("A", column(values + QVariantList{wide}));
    GridTableColumnPrimitive *header = grid.header->getPrimitiveByColumn(grid.column(0));
    // Here the wide text comes up for the first time after 70000 others, and must be measured
    // although there is no room left to remember it.
    const int last = header->calculateColumnBestSizeHint(BestFitAllRows).width();
    grid.table.reset("A", column(QVariantList{wide} + values));
    QCOMPARE(header->calculateColumnBestSizeHint(BestFitAllRows).width(), last);
    // The wide text now stands at both ends, so its second appearance follows far more texts than
    // are remembered.
    grid.table.reset("A", column(QVariantList{wide} + values + QVariantList{wide}));
    QCOMPARE(header->calculateColumnBestSizeHint(BestFitAllRows).width(), last);
    // The counter check: without the wide text the fit is narrower, so the equal widths above
    // really come from that text.
    grid.table.reset("A", column(values));
    QVERIFY(header->calculateColumnBestSizeHint(BestFitAllRows).width() < last);
}

void tst_GridHeader::hoverCrossFadesTheBackground()
{
    HeaderGrid grid;
    // A second header, placed on the view layout itself instead of the columns area. It gets its
    // stacking order, rectangle and mask by hand, and the test uses it in place of the fixture's
    // own.
    auto *header = new GridTableHeaderGraphic(grid.view(), grid.view()->layout());
    for (int i = 0; i < grid.view()->getColumnCount(); ++i)
        header->columnCreated(grid.column(i));
    header->setZIndex(500);
    header->setRect(QRect(0, 0, 600, 30));
    // The scrolling headers are clipped to the span that the view layout gives them.
    header->mask()->setRect(QRect(0, 0, 600, 30));
    header->updateQuickButtonLayout();
    header->updateLayout();
    grid.grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid.grid));

    GridTableColumnPrimitive *column = header->getPrimitiveByColumn(grid.column(1));
    QVERIFY(column->visibility() && column->width() > 0);
    Effects *effects = grid.grid.effects();
    // grab() paints at once. This first painting records the look at rest, and must not start a
    // fade.
    grid.grid.grab();
    QVERIFY(!effects->findEffect(column));
    SentInput::dragTo(&grid.grid, column->mapViewportToSite(QPoint(column->width() / 2, column->height() / 2)),
                      Qt::NoButton);
    QTRY_VERIFY(column->isMouseOver());
    // The fade begins when the header is painted in its new state and not when the pointer
    // arrives, so a painting has to come before the effect is looked up.
    grid.grid.grab();
    QVERIFY(effects->findEffect(column));
    QTRY_VERIFY(!effects->findEffect(column));

    // A grid that is switched off shows its new look at once.
    SentInput::dragTo(&grid.grid, QPoint(590, 250), Qt::NoButton);
    QTRY_VERIFY(!column->isMouseOver());
    grid.grid.grab();
    // Leaving the header starts a fade as well, and it is still running when the grid is disabled
    // below.
    QVERIFY(effects->findEffect(column));
    grid.grid.setEnabled(false);
    grid.grid.grab();
    QVERIFY(!effects->findEffect(column));
}

void tst_GridHeader::clicksSortOrFollowLinks()
{
    HeaderGrid grid;
    auto *header = new GridTableHeaderGraphic(grid.view(), grid.view()->layout());
    for (int i = 0; i < grid.view()->getColumnCount(); ++i)
        header->columnCreated(grid.column(i));
    header->setZIndex(500);
    header->setRect(QRect(0, 0, 600, 30));
    header->mask()->setRect(QRect(0, 0, 600, 30));
    header->updateQuickButtonLayout();
    header->updateLayout();
    grid.grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid.grid));

    auto *plain = static_cast<GridColumn *>(grid.column(0));
    GridTableColumnPrimitive *first = header->getPrimitiveByColumn(plain);
    const QPoint onFirst = first->mapViewportToSite(QPoint(20, 10));
    SentInput::dragTo(&grid.grid, onFirst, Qt::NoButton);
    QTest::mouseClick(&grid.grid, Qt::LeftButton, Qt::NoModifier, onFirst);
    QCOMPARE(plain->sortOrder(), SortAscending);

    auto *linked = static_cast<GridColumn *>(grid.column(1));
    linked->setHtmlCaption("<a href='more'>More</a>");
    GridTableColumnPrimitive *second = header->getPrimitiveByColumn(linked);
    second->updateHTMLDocument();
    // The new caption is laid out and painted before its rectangle is read to aim the click.
    grid.grid.grab();
    const QRect text = second->textRect();
    QVERIFY(!text.isEmpty());
    // Captions stand at the right, as the column aligns them.
    const QPoint onLink = second->mapViewportToSite(QPoint(text.right() - 6, text.center().y()));
    QString anchor;
    bool handledBySelf = true;
    // Both locals are captured by reference: the handler reports the anchor it got, and changing
    // handledBySelf later changes its answer without a new connection.
    connect(grid.view(), &GridViewBase::columnLinkActivated, [&](ColumnLinkEventArgs *args) {
        anchor = args->anchor();
        args->setHandled(handledBySelf);
    });
    // Waiting longer than the double click interval keeps the next click from being paired with
    // the previous one.
    QTest::qWait(QApplication::doubleClickInterval() + 20);
    SentInput::dragTo(&grid.grid, onLink, Qt::NoButton);
    QCOMPARE(second->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(&grid.grid, Qt::LeftButton, Qt::NoModifier, onLink);
    QCOMPARE(anchor, QString("more"));
    // A link that the handler marks as handled uses up the click, so the column is not sorted.
    QCOMPARE(linked->sortOrder(), SortNone);

    handledBySelf = false;
    QTest::qWait(QApplication::doubleClickInterval() + 20);
    // A press on a header prepares a column drag, whose end brings the hover up to date with the pointer.
    SentInput::dragTo(&grid.grid, onLink, Qt::NoButton);
    QTest::mouseClick(&grid.grid, Qt::LeftButton, Qt::NoModifier, onLink);
    // Left unhandled, the same click on the link falls through to sorting.
    QCOMPARE(linked->sortOrder(), SortAscending);
}

void tst_GridHeader::cellButtonsScaleWithTheZoom()
{
    HeaderGrid grid;
    auto *column = static_cast<GridColumn *>(grid.column(0));
    GridCellButtonInfo fixed;
    fixed.column = column;
    fixed.width = 20;
    grid.view()->optionsref()->setZoomFactor(1.5);
    // A fixed width follows the zoom: 20 * 1.5 = 30.
    QCOMPARE(fixed.getButtonWidth(), 30);

    grid.view()->optionsref()->setZoomFactor(1.0);
    GridCellButtonInfo automatic = fixed;
    // A width of -1 asks for an automatic one, which starts from a square and grows with the text.
    automatic.width = -1;
    const int square = automatic.getButtonWidth();
    QVERIFY(square > 0);
    automatic.text = "More";
    QCOMPARE(automatic.getButtonWidth(),
             square + QFontMetrics(grid.grid.font()).size(Qt::TextSingleLine, "More").width() + 3);
    // An explicit cell button width in the options replaces the automatic square for a button
    // without text.
    grid.view()->optionsref()->setCellButtonWidth(12);
    automatic.text.clear();
    QCOMPARE(automatic.getButtonWidth(), 12);
}

void tst_GridHeader::shadeButtonsMeasureTheirCaption()
{
    HeaderGrid grid;
    auto *button = new GridShadeButtonPrimitive(grid.view()->layout()->headerArea());
    button->setText("Columns");
    const QSize captionOnly = button->sizeHint();
    button->setIcon(QIcon(QPixmap(16, 16)));
    // An icon adds a square as high as the caption plus 6 to the width and leaves the height
    // alone: a caption of 60 x 20 would become 86 x 20.
    QCOMPARE(button->sizeHint(), QSize(captionOnly.width() + captionOnly.height() + 6, captionOnly.height()));

    auto *close = new GridCloseButtonPrimitive(grid.view()->layout()->headerArea());
    QCOMPARE(close->sizeHint(), QSize(13, 13));

    QSignalSpy clicked(button, &GridShadeButtonPrimitive::clicked);
    button->doClick(nullptr);
    QCOMPARE(clicked.count(), 1);
    const QPalette palette = button->getButtonPalette();
    QCOMPARE(palette.color(QPalette::Disabled, QPalette::Mid),
             Grid::themeManager()->shadePalette().color(QPalette::Mid));
    // Made on the stack after the grid, so it is destroyed first, while the header area it was
    // given still exists.
    GridPushButtonPrimitive push(grid.view()->layout()->headerArea());
    QCOMPARE(push.getButtonPalette().color(QPalette::Inactive, QPalette::Text), QColor(Qt::white));
}

namespace {

// A minimal window with a white background. The shadow test reads only geometry, stacking and
// visibility from it.
class Window : public GridWinShadowedPrimitive
{
public:
    using GridWinShadowedPrimitive::GridWinShadowedPrimitive;
    void paintBackground(QPainter &painter) override { painter.fillRect(QRect(QPoint(), size), Qt::white); }
    QSize size;
};

} // namespace

void tst_GridHeader::shadeButtonsClickOnRelease()
{
    HeaderGrid grid;
    auto *button = new GridShadeButtonPrimitive(grid.view()->layout());
    button->setText("Go");
    button->setZIndex(600);
    button->setRect(QRect(20, 200, 90, 26));
    grid.grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid.grid));
    QSignalSpy clicked(button, &GridShadeButtonPrimitive::clicked);
    const QPoint on = button->mapViewportToSite(QPoint(40, 13));
    // The button covers x 20 to 109 and y 200 to 225, so this point lies well outside it.
    const QPoint off(400, 250);

    SentInput::dragTo(&grid.grid, on, Qt::NoButton);
    QVERIFY(button->isMouseOver());
    QTest::mouseClick(&grid.grid, Qt::LeftButton, Qt::NoModifier, on);
    QCOMPARE(clicked.count(), 1);

    QTest::qWait(QApplication::doubleClickInterval() + 20);
    QTest::mousePress(&grid.grid, Qt::LeftButton, Qt::NoModifier, on);
    SentInput::dragTo(&grid.grid, off, Qt::LeftButton);
    QTest::mouseRelease(&grid.grid, Qt::LeftButton, Qt::NoModifier, off);
    // The press was on the button but the release was not, so the count stays where it was.
    QCOMPARE(clicked.count(), 1);

    QTest::qWait(QApplication::doubleClickInterval() + 20);
    SentInput::dragTo(&grid.grid, on, Qt::NoButton);
    // The second press of a double click arrives as a double click; each release clicks.
    QTest::mouseClick(&grid.grid, Qt::LeftButton, Qt::NoModifier, on);
    QMouseEvent second(QEvent::MouseButtonDblClick, on, grid.grid.mapToGlobal(on), Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
    // sendEvent() delivers synchronously, so the event may live on the stack.
    QCoreApplication::sendEvent(&grid.grid, &second);
    QTest::mouseRelease(&grid.grid, Qt::LeftButton, Qt::NoModifier, on);
    // One click from the start of the test and one for each of the two releases here.
    QCOMPARE(clicked.count(), 3);

    // At rest an auto-raised button shows only its caption.
    SentInput::dragTo(&grid.grid, off, Qt::NoButton);
    // The grabs in this test are compared at the same point near the left edge, half way down the
    // button, so that a difference shows a change of background.
    const QColor resting = grid.grid.grab().toImage().pixelColor(button->mapViewportToSite(QPoint(8, 13)));
    button->setAutoRaise(true);
    const QColor raised = grid.grid.grab().toImage().pixelColor(button->mapViewportToSite(QPoint(8, 13)));
    QVERIFY(resting != raised);
    SentInput::dragTo(&grid.grid, on, Qt::NoButton);
    QTest::qWait(QApplication::doubleClickInterval() + 20);
    QTest::mousePress(&grid.grid, Qt::LeftButton, Qt::NoModifier, on);
    // Grabbed between press and release, because the pressed look lasts only while the button is
    // held down.
    const QColor pressed = grid.grid.grab().toImage().pixelColor(button->mapViewportToSite(QPoint(8, 13)));
    QTest::mouseRelease(&grid.grid, Qt::LeftButton, Qt::NoModifier, on);
    QVERIFY(pressed != raised);
}

void tst_GridHeader::shadowFollowsItsWindow()
{
    HeaderGrid grid;
    auto *window = new Window(grid.view()->layout());
    window->setZIndex(50);
    window->setRect(QRect(100, 80, 60, 40));
    GridShadowPrimitive *shadow = window->shadow();
    // The shadow is a sibling of its window and not a child, which lets it extend past the window
    // and lie beneath it.
    QCOMPARE(shadow->parentGP(), window->parentGP());
    // The shadow reaches 50 pixels beyond each side: x 100 - 50, y 80 - 50, width 60 + 100, height
    // 40 + 100.
    QCOMPARE(shadow->rect(), QRect(50, 30, 160, 140));
    QCOMPARE(shadow->zIndex(), 49);
    QVERIFY(shadow->transparent());
    window->setWinVisible(false);
    QVERIFY(!window->visibility());
    QVERIFY(!shadow->visibility());
    window->setWinVisible(true);
    QVERIFY(shadow->visibility());
}

void tst_GridHeader::zoomIndicatorSizesItsText()
{
    HeaderGrid grid;
    GraphicPrimitive *layout = grid.view()->layout();
    auto *indicator = new GridZoomIndicatorGraphic(layout, grid.view());
    QCOMPARE(indicator->zIndex(), 1000);
    // Resizing the layout alone updates the font, before start() is called. The three sizes agree
    // with a quarter of the height held between 10 and 100: 30 falls below the range, 1000 goes
    // above it, and 300 gives 75.
    layout->setRect(QRect(0, 0, 30, 30));
    QCOMPARE(indicator->font().pixelSize(), 10);
    QCOMPARE(indicator->font().weight(), int(QFont::Bold));
    layout->setRect(QRect(0, 0, 2000, 1000));
    QCOMPARE(indicator->font().pixelSize(), 100);
    layout->setRect(QRect(0, 0, 600, 300));
    QCOMPARE(indicator->font().pixelSize(), 75);
    indicator->start();
    QVERIFY(indicator->visibility());
    // As tall as the text's ink, and as wide as the text takes when laid out from the left edge.
    const QFontMetrics metrics(indicator->font());
    const QRect ink = metrics.boundingRect("000%");
    // Ink may start right of the origin or end before the advance does, so the larger of the two
    // extents keeps the text from being cut off.
    const int width = qMax(ink.x() + ink.width(), metrics.horizontalAdvance("000%"));
    QCOMPARE(indicator->rect().size(), QSize(width, ink.height()));
    // An even width has no middle pixel and QRect rounds down: 200 wide from 200 to 399 has its
    // centre at 299, while 201 wide from 200 to 400 has it at 300.
    QCOMPARE(indicator->rect().center().x(), 300 - (width % 2 ? 0 : 1));
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(tst_GridHeader)
#include "tst_gridheader.moc"
