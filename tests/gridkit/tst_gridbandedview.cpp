/*
 * Tests the grid's banded table view, where columns stand under a tree of bands and a record can
 * take several lines. Before each test init() builds a grid over an orders model and shows it, and
 * binding puts the columns into one band; buildNestedBands() makes the larger arrangement that
 * many tests start from. Tests change bands or columns, call relayout(), and then compare header
 * rectangles, saved layout XML, the clipboard or the text of a printed PDF. The program also has a
 * second mode, chosen by a command line option, that writes a layout for the restart test to load.
 */
#include "ActiveWindow.h"
#include "PdfFile.h"
#include "PdfPrinter.h"
#include "Pictures.h"

#include <KrvDBGrid.h>
#include <KrvDBGridBandedTableView.h>
#include <KrvGrid.h>
#include <KrvGridBandedTableColumn.h>
#include <KrvGridBandedTableHeaderGraphic.h>
#include <KrvGridBandedTableView.h>
#include <KrvGridBandedTableViewPrimitive.h>
#include <KrvGridColumnHeaderLayout.h>
#include <KrvGridColumnQuickButtonPrimitive.h>
#include <KrvGridHitInfo.h>
#include <KrvGridModelController.h>
#include <KrvGridRowLayoutItem.h>
#include <KrvGridRowPrimitive.h>
#include <KrvGridRowsLayoutEngine.h>
#include <KrvGridTableBand.h>
#include <KrvGridTableCellPrimitive.h>

#include <KrvGridModelDataBinding.h>

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QPrinter>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlTableModel>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtTest>

using namespace Korvan;

namespace {

/// Orders: who ordered what, where, and a note.
std::unique_ptr<QStandardItemModel> orders(int rows)
{
    // The first three letters differ between the headers, so a cell text such as "Prir7" names its
    // column and row, here Price in row 7, wherever it turns up in a copy or a PDF.
    const QStringList header{"Customer", "City", "Product", "Quantity", "Price", "Note"};
    auto model = std::make_unique<QStandardItemModel>(rows, header.size());
    model->setHorizontalHeaderLabels(header);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < header.size(); ++column)
            model->setData(model->index(row, column), QString("%1r%2").arg(header[column].left(3)).arg(row));
    }
    return model;
}

QString printToPdf(GridViewBase *view, const QString &folder)
{
    // A5 pages at screen resolution are small, so a grid of 40 rows spreads over several of them.
    QPrinter printer(QPrinter::ScreenResolution);
    const QString path = folder + "/banded.pdf";
    // The call with three arguments is another overload, which sets the printer up; the path
    // returned is always the same name in the folder, so a second print there replaces the first.
    printToPdf(printer, path, QPageSize(QPageSize::A5));
    view->print(&printer);
    return path;
}

} // namespace

/// The banded table view: its bands, what it answers for them, its layout storage and its printed header.
class GridBandedViewTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void bindingMakesOneBandWithEveryColumn();
    void removingABandShiftsTheIndexesAfterIt();
    void newBandLevels_data();
    void newBandLevels();
    void newColumnLineMovesTheLinesBelowDown();
    void bandPermissions_data();
    void bandPermissions();
    void bandFontStaysBoldWhenTheFontsChange();
    void bandCaptionIsPaintedInTheBandFont_data();
    void bandCaptionIsPaintedInTheBandFont();
    void bandHeaderNeitherSortsNorHintsWhenOff();
    void bandHeaderOptionNamesTheBandAndItsState();
    void twoLineRowsStandUnderTheirBands();
    void bandsSpreadAndCloseUpOverAHiddenColumn();
    void aBandThatHoldsNoColumnTakesNoRoom();
    void hidingABandTakesItsCellsOutOfTheSelection();
    void hitInfoNamesTheBand();
    void savedLayoutListsBandsThenColumns();
    void layoutSurvivesARestartOfTheProcess();
    void widthsLoadedBeforeTheGridIsShownStayAsSaved();
    void widthsGivenBeforeTheGridIsShownTakeEffect();
    void aColumnHiddenInAnUpdateGivesItsBandNoWidth();
    void badLayoutsDoNotLoad_data();
    void badLayoutsDoNotLoad();
    void aFailedLoadKeepsTheOrderOfColumnsInTheirBands();
    void bandWidthNoBandTakesIsIgnored_data();
    void bandWidthNoBandTakesIsIgnored();
    void linesNoBandHasAreIgnored_data();
    void linesNoBandHasAreIgnored();
    void printsEveryCellAcrossPages();
    void columnWiderThanThePageIsPrintedOnce();
    void sqlGridMakesTheBandedSqlView();

private:
    GridBandedTableColumn *column(int index) const
    {
        // The cast relies on the view type set in init() and on an index that names an existing
        // column.
        return static_cast<GridBandedTableColumn *>(view()->getColumn(index));
    }
    /// Customer and City under "Customer" under "Who"; Product, Quantity and Price under "Order", with Note on a
    /// second line.
    void buildNestedBands();
    // Returns an empty array when saving fails.
    QByteArray saveLayout() const;
    bool loadLayout(const QByteArray &xml) const;
    GridBandedTableView *view() const { return static_cast<GridBandedTableView *>(m_grid->rootView()); }
    GridColumnHeaderLayout *header() const { return view()->layout()->headerLayout(); }
    // To be called after a change and before rectangles or widths are read.
    void relayout();

    // Declared before the grid and so destroyed after it, as the view uses the model without
    // owning it.
    std::unique_ptr<QStandardItemModel> m_model;
    std::unique_ptr<Grid> m_grid;
};

void GridBandedViewTest::init()
{
    m_model = orders(40);
    m_grid = std::make_unique<Grid>();
    m_grid->resize(900, 500);
    // The view type comes before the model, since it decides the class of root view that view()
    // casts to.
    m_grid->setViewType(Grid::BandedTableView);
    QVERIFY(view());
    view()->setModel(m_model.get());
    // The window has to be active for the tests that send keys and move the focus.
    QVERIFY(showActive(*m_grid));
    relayout();
}

void GridBandedViewTest::cleanup()
{
    // The grid goes first, while the model that its view reads is still there.
    m_grid.reset();
    m_model.reset();
}

void GridBandedViewTest::relayout()
{
    // Pending events are handled first, then the grab makes the grid draw itself at once, so the
    // geometry is current on return.
    QCoreApplication::processEvents();
    m_grid->grab();
}

void GridBandedViewTest::bindingMakesOneBandWithEveryColumn()
{
    // Binding a model is enough to get a band; a band without parent and without child bands is
    // root and bottom at once.
    QCOMPARE(view()->bandCount(), 1);
    GridTableBand *band = view()->getBand(0);
    QCOMPARE(band->caption(), QString("Band 1"));
    QCOMPARE(band->columns().size(), m_model->columnCount());
    QVERIFY(band->isRootBand());
    QVERIFY(band->isBottomBand());
}

void GridBandedViewTest::buildNestedBands()
{
    // Band indexes follow the order of creation and stay put when bands are nested: Customer is 0,
    // Who is 1 and Order is 2 in the tests that use this.
    GridTableBand *customer = view()->getBand(0);
    customer->setCaption("Customer");
    GridTableBand *who = view()->addBand("Who");
    GridTableBand *order = view()->addBand("Order");
    // For a band, setBandIndex() names the parent, so this puts Customer under Who. For a column,
    // as below, it names the band it stands in.
    customer->setBandIndex(view()->getBandIndex(who));
    for (int i = 2; i < 6; ++i)
        column(i)->setBandIndex(view()->getBandIndex(order));
    view()->createColumnRow(1, column(5));
    for (GridTableBand *band : view()->bands())
        band->bestFit(BestFitHeader | BestFitVisibleRows);
    relayout();
}

QByteArray GridBandedViewTest::saveLayout() const
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // buffer.data() is read after the save has returned true, so a partly written document is not
    // handed out.
    return m_grid->saveLayoutToDevice(&buffer) ? buffer.data() : QByteArray();
}

bool GridBandedViewTest::loadLayout(const QByteArray &xml) const
{
    QBuffer buffer;
    // The data has to be set before the buffer is opened.
    buffer.setData(xml);
    buffer.open(QIODevice::ReadOnly);
    return m_grid->loadLayoutFromDevice(&buffer);
}

void GridBandedViewTest::removingABandShiftsTheIndexesAfterIt()
{
    GridTableBand *second = view()->addBand("Second");
    GridTableBand *third = view()->addBand("Third");
    // Removing band 0 moves Second from index 1 to 0 and Third from 2 to 1, so an index kept from
    // before now means another band.
    view()->removeBand(0);
    QCOMPARE(view()->bandCount(), 2);
    QCOMPARE(view()->getBandIndex(second), 0);
    QCOMPARE(third->index(), 1);
    // The columns of the removed band always stand in a bottom band: the first that is left.
    QCOMPARE(column(0)->parentBand(), second);
    // An index past the end gives null, and removing one changes nothing.
    QVERIFY(!view()->getBand(2));
    view()->removeBand(7);
    QCOMPARE(view()->bandCount(), 2);
}

void GridBandedViewTest::newBandLevels_data()
{
    QTest::addColumn<int>("position");
    QTest::newRow("above") << int(ColumnMoveLevelAbove);
    QTest::newRow("below") << int(ColumnMoveLevelBelow);
    QTest::newRow("neither") << int(ColumnMoveAfter);
}

void GridBandedViewTest::newBandLevels()
{
    QFETCH(int, position);
    GridTableBand *old = view()->getBand(0);
    GridTableBand *inner = view()->addBand("Inner");
    // With Inner below it, the first band is no longer a bottom band, so the columns pass on to
    // Inner.
    inner->setBandIndex(0);
    GridTableBand *added = view()->addBand("Added");
    // Index 0 is the old band, which is the reference for the position: a level above puts Added
    // between nothing and it, a level below puts Added between it and Inner, and another position
    // puts Added beside it.
    view()->createBandRow(added, 0, ColumnMovePosition(position));
    relayout();
    switch (position) {
    case ColumnMoveLevelAbove:
        QCOMPARE(view()->rootBands(), QList<GridTableBand *>({added}));
        QCOMPARE(added->bands(), QList<GridTableBand *>({old}));
        // Depth counts from 0 at the root: Added is 0, the old band 1 and Inner 2.
        QCOMPARE(inner->depth(), 2);
        break;
    case ColumnMoveLevelBelow:
        QCOMPARE(old->bands(), QList<GridTableBand *>({added}));
        QCOMPARE(added->bands(), QList<GridTableBand *>({inner}));
        QCOMPARE(view()->getTopLevelBand(column(0)), old);
        break;
    default:
        QCOMPARE(view()->rootBands(), QList<GridTableBand *>({old, added}));
        QVERIFY(added->isRootBand());
    }
    // Wherever the bands went, the columns still stand in the bottom band.
    QCOMPARE(inner->columns().size(), m_model->columnCount());
}

void GridBandedViewTest::newColumnLineMovesTheLinesBelowDown()
{
    column(1)->setRowIndex(1);
    column(2)->setRowIndex(1);
    column(3)->setGroupIndex(0);
    view()->createColumnRow(1, column(3));
    QCOMPARE(column(0)->rowIndex(), 0);
    QCOMPARE(column(1)->rowIndex(), 2);
    QCOMPARE(column(2)->rowIndex(), 2);
    QCOMPARE(column(3)->rowIndex(), 1);
    QCOMPARE(column(3)->groupIndex(), -1);
    relayout();
    QCOMPARE(header()->itemRowCount(), 3);
}

void GridBandedViewTest::bandPermissions_data()
{
    QTest::addColumn<bool>("optionEnabled");
    QTest::addColumn<bool>("bandEnabled");
    QTest::addColumn<bool>("allowed");
    // An action is allowed when the view's options and the band both permit it; each of the two
    // can refuse alone.
    QTest::newRow("both") << true << true << true;
    QTest::newRow("band refuses") << true << false << false;
    QTest::newRow("options refuse") << false << true << false;
}

void GridBandedViewTest::bandPermissions()
{
    QFETCH(bool, optionEnabled);
    QFETCH(bool, bandEnabled);
    QFETCH(bool, allowed);
    GridTableBand *band = view()->getBand(0);
    GridTableBand *other = view()->addBand("Other");
    // The second band needs a column to count as visible; the check on the last visible band below
    // depends on there being two until then.
    column(5)->setBandIndex(view()->getBandIndex(other));
    view()->options()->setBandHidingEnabled(optionEnabled);
    view()->options()->setBandMovingEnabled(optionEnabled);
    view()->options()->setBandHorSizingEnabled(optionEnabled);
    band->setHidingEnabled(bandEnabled);
    band->setMovingEnabled(bandEnabled);
    band->setHorSizingEnabled(bandEnabled);
    QCOMPARE(view()->checkRemove(band), allowed);
    QCOMPARE(view()->checkMove(band), allowed);
    QCOMPARE(view()->checkHorSizing(band), allowed);
    // Bands cannot be sized in height whatever the options say, while columns can.
    QVERIFY(!view()->checkVerSizing(band));
    QVERIFY(!view()->isVerticalResizable(band));
    QVERIFY(view()->checkVerSizing(column(0)));

    // The last visible root band stays where it is while the last column may not move.
    view()->options()->setLastColumnMovingEnabled(false);
    // Hiding the other band leaves this one as the last visible root band, so it is refused even
    // in the row where the options and the band allow moving.
    other->setVisible(false);
    QVERIFY(!view()->checkMove(band));
    // A hidden band hides its columns.
    band->setVisible(false);
    QVERIFY(!view()->isColumnVisible(column(0)));
}

void GridBandedViewTest::bandFontStaysBoldWhenTheFontsChange()
{
    QFont font;
    font.setPointSize(12);
    // The font passed has normal weight; the options keep its size but make it bold.
    view()->options()->setBandFont(font);
    QFont gridFont = m_grid->font();
    gridFont.setItalic(true);
    // A change of the grid's font must not replace the band font's own size or weight. Column
    // headers take no part in the boldness.
    m_grid->setFont(gridFont);
    const QFont band = view()->options()->bandFont();
    QCOMPARE(band.pointSize(), 12);
    QCOMPARE(band.weight(), int(QFont::Bold));
    QCOMPARE(view()->getColumnFont(view()->getBand(0)).weight(), int(QFont::Bold));
    QVERIFY(view()->getColumnFont(column(0)).weight() != int(QFont::Bold));
}

void GridBandedViewTest::bandCaptionIsPaintedInTheBandFont_data()
{
    QTest::addColumn<int>("pointSize");
    // 0 leaves the grid's font as it is; any larger size is set on the grid, and the band font has
    // to follow.
    QTest::newRow("grid font") << 0;
    QTest::newRow("12 pt") << 12;
}

void GridBandedViewTest::bandCaptionIsPaintedInTheBandFont()
{
    QFETCH(int, pointSize);
    if (pointSize > 0) {
        QFont font = m_grid->font();
        font.setPointSize(pointSize);
        m_grid->setFont(font);
    }
    const QString caption("Invoices and their customers");
    GridTableBand *band = view()->getBand(0);
    band->setCaption(caption);
    // The band is made as wide as its caption needs, as an elided caption would spoil the
    // measurement.
    band->bestFit(BestFitHeader);
    relayout();
    const QFont bandFont = view()->getColumnFont(band);
    QCOMPARE(bandFont.weight(), int(QFont::Bold));
    // Differs from the band font in weight alone, so the two widths below differ by the boldness
    // and nothing else.
    QFont regular = bandFont;
    regular.setWeight(QFont::Normal);
    const int boldWidth = QFontMetrics(bandFont).horizontalAdvance(caption);
    const int regularWidth = QFontMetrics(regular).horizontalAdvance(caption);
    // The caption has to be long enough for the two widths to be told apart in pixels; otherwise
    // the comparison at the end would prove nothing.
    QVERIFY(boldWidth - regularWidth > 8);

    GridTableBandPrimitive *header = band->columnGP();
    QVERIFY(header);
    // The header's rectangle is moved to the grid's coordinates, since the picture is of the whole
    // grid.
    const QRect onGrid(header->mapViewportToSite(QPoint()), header->rect().size());
    const QImage shot = m_grid->grab().toImage();
    saveShot(shot, QString("banded-caption-%1").arg(pointSize));
    // Two pixels are cut off on each side to leave the header's frame out, and pixels darker than
    // a lightness of 110 count as text.
    const QRect ink =
        boundsOf(shot.copy(onGrid.adjusted(2, 2, -2, -2)), [](QRgb pixel) { return QColor(pixel).lightness() < 110; });
    QVERIFY(!ink.isNull());
    // The painted caption is as wide as the bold text, not as the regular one.
    QVERIFY2(qAbs(ink.width() - boldWidth) < qAbs(ink.width() - regularWidth),
             qPrintable(QString("%1 painted, %2 bold, %3 regular").arg(ink.width()).arg(boldWidth).arg(regularWidth)));
}

void GridBandedViewTest::bandHeaderNeitherSortsNorHintsWhenOff()
{
    GridTableBand *band = view()->getBand(0);
    band->setToolTip("All the columns");
    QCOMPARE(band->getToolTipText(), QString("All the columns"));
    // Switching the hints off hides the band's text without clearing it.
    view()->options()->setBandHeaderHints(false);
    QVERIFY(band->getToolTipText().isEmpty());

    const QRect header = band->columnGP()->rect();
    // mapToSite() takes a point relative to the header, hence the centre less the top left corner.
    // The click would sort if this were a column header.
    QTest::mouseClick(m_grid.get(), Qt::LeftButton, {},
                      band->columnGP()->mapToSite(header.center() - header.topLeft()));
    relayout();
    for (int i = 0; i < view()->getColumnCount(); ++i)
        QCOMPARE(column(i)->sortOrder(), SortNone);
}

void GridBandedViewTest::bandHeaderOptionNamesTheBandAndItsState()
{
    GridTableBand *band = view()->getBand(0);
    QPixmap picture(8, 8);
    picture.fill(Qt::red);
    band->setIcon(QIcon(picture));
    band->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A column under the band is sorted so that the check for no sort indicator on the band means
    // something.
    column(0)->setSortOrder(SortAscending);
    relayout();

    QStyleOptionHeader option;
    band->initStyleOption(option);
    QCOMPARE(option.text, QString("Band 1"));
    // The section is the band's index, and as the sole band it is first and last at once.
    QCOMPARE(option.section, 0);
    QCOMPARE(option.position, QStyleOptionHeader::OnlyOneSection);
    QCOMPARE(option.textAlignment, Qt::AlignLeft | Qt::AlignVCenter);
    QVERIFY(!option.icon.isNull());
    QCOMPARE(option.sortIndicator, QStyleOptionHeader::None);
    QCOMPARE(option.rect.size(), band->columnGP()->boundedRect().size());
    QVERIFY(option.state.testFlag(QStyle::State_Enabled));
    QVERIFY(!option.state.testFlag(QStyle::State_Horizontal));

    m_grid->setEnabled(false);
    // The same option is filled a second time, so State_Enabled from the first call has to be
    // cleared and not merely left unset.
    band->initStyleOption(option);
    QVERIFY(option.state.testFlag(QStyle::State_Active));
    QVERIFY(!option.state.testFlag(QStyle::State_Enabled));
}

void GridBandedViewTest::twoLineRowsStandUnderTheirBands()
{
    // Taken while the record still has one line, to compare with the two lines after the bands are
    // built.
    const int oneLine = view()->layout()->calculateGridRowLength(view()->getRow(0), false);
    buildNestedBands();
    GridTableBand *who = view()->getBand(1);
    GridTableBand *order = view()->getBand(2);
    const QRect whoRect = who->columnGP()->rect();
    const QRect customerRect = view()->getBand(0)->columnGP()->rect();
    const QRect orderRect = order->columnGP()->rect();
    const QRect product = column(2)->columnGP()->rect();
    const QRect note = column(5)->columnGP()->rect();
    // Nested bands stack; a bottom band of a shallower tree reaches down to the columns.
    QVERIFY(customerRect.top() > whoRect.bottom());
    QCOMPARE(orderRect.top(), whoRect.top());
    QCOMPARE(orderRect.bottom(), customerRect.bottom());
    QVERIFY(product.top() > orderRect.bottom());
    // Note stands directly under Product and, being alone on its line, is as wide as the whole
    // Order band.
    QCOMPARE(note.top(), product.bottom() + 1);
    QCOMPARE(note.left(), orderRect.left());
    QCOMPARE(note.width(), orderRect.width());
    QCOMPARE(product.left(), orderRect.left());
    // A record takes two lines of cells.
    const int twoLines = view()->layout()->calculateGridRowLength(view()->getRow(0), false);
    // More than one and a half times the old height shows a second line without fixing its exact
    // height, which fonts and borders affect.
    QVERIFY2(twoLines > oneLine * 3 / 2, qPrintable(QString("%1 %2").arg(oneLine).arg(twoLines)));
    // The corner buttons share one width and stack: bands above, columns below.
    GridBandedTableHeaderGraphic *graphic = view()->columnHeader();
    QCOMPARE(graphic->quickBandButton()->width(), graphic->quickButton()->width());
    QCOMPARE(graphic->quickButton()->rect().top(), graphic->quickBandButton()->rect().bottom() + 1);
    // The lower corner button spans both column lines, each as high as the Product header.
    QCOMPARE(graphic->quickButton()->rect().bottom(), product.top() + 2 * product.height() - 1);
    saveShot(m_grid->grab().toImage(), "gridbandedview-bands");
}

void GridBandedViewTest::bandsSpreadAndCloseUpOverAHiddenColumn()
{
    buildNestedBands();
    // The width has to be filled automatically for the bands to close up again after a column is
    // hidden.
    view()->options()->setColumnAutoWidth(true);
    relayout();
    GridTableBand *who = view()->getBand(1);
    GridTableBand *order = view()->getBand(2);
    const int area = header()->areaSize().width();
    // The top bands fill the area side by side; each spans its columns.
    const auto span = [&](GridTableBand *band) { return band->columnGP()->rect(); };
    // Distances are measured from the left edge of Who, wherever on the grid the headers begin. As
    // right() is the last pixel inside, the width is right + 1 - origin.
    const int origin = span(who).left();
    QCOMPARE(span(order).left(), span(who).right() + 1);
    QCOMPARE(span(order).right() + 1 - origin, area);
    QCOMPARE(column(0)->columnGP()->rect().left(), span(who).left());
    // Price is the last column on the band's first line, so it ends where the band does.
    QCOMPARE(column(4)->columnGP()->rect().right(), span(order).right());

    // Quantity stands between Product and Price, so hiding it opens a gap inside the band and not
    // at its edge.
    column(3)->setVisible(false);
    relayout();
    // The band closes over the gap and the area is filled again.
    QCOMPARE(span(who).left(), origin);
    QCOMPARE(span(order).right() + 1 - origin, header()->areaSize().width());
    QCOMPARE(column(4)->columnGP()->rect().left(), column(2)->columnGP()->rect().right() + 1);
    QCOMPARE(column(4)->columnGP()->rect().right(), span(order).right());
    QCOMPARE(column(2)->columnGP()->rect().left(), span(order).left());
    // The cells follow their headers.
    GridRowLayoutItem *first = view()->layout()->rowsLayoutEngine()->firstRowLayoutItem();
    QVERIFY(first && first->dataRowGP());
    GraphicPrimitive *cell = first->dataRowGP()->dataCells().value(column(4));
    QVERIFY(cell);
    QCOMPARE(cell->width(), column(4)->columnGP()->width());
    // Header and cell may lie in different coordinate systems, so both are mapped to the grid
    // before they are compared.
    QCOMPARE(cell->mapToSite(QPoint()).x(), column(4)->columnGP()->mapToSite(QPoint()).x());
}

void GridBandedViewTest::aBandThatHoldsNoColumnTakesNoRoom()
{
    // Every column leaves the band made at binding for two new bands.
    GridTableBand *first = view()->getBand(0);
    // The place the first band gives up, which Who has to take.
    const int origin = first->columnGP()->rect().left();
    GridTableBand *who = view()->addBand("Who");
    GridTableBand *what = view()->addBand("What");
    for (int c = 0; c < m_model->columnCount(); ++c)
        column(c)->setBandIndex(view()->getBandIndex(c < 3 ? who : what));
    // The new bands are sized to their contents, as they were made before they had any columns.
    who->bestFit(BestFitHeader | BestFitVisibleRows);
    what->bestFit(BestFitHeader | BestFitVisibleRows);
    relayout();
    QVERIFY(first->columns().isEmpty());
    QVERIFY(!view()->isColumnVisible(first));
    // The band's primitive still exists and can be asked, but it is not shown.
    QVERIFY(!first->columnGP()->visibility());
    QCOMPARE(who->columnGP()->rect().left(), origin);
    QCOMPARE(what->columnGP()->rect().left(), who->columnGP()->rect().right() + 1);
    GridRowLayoutItem *row = view()->layout()->rowsLayoutEngine()->firstRowLayoutItem();
    QVERIFY(row && row->dataRowGP());
    GraphicPrimitive *cell = row->dataRowGP()->dataCells().value(column(0));
    QVERIFY(cell);
    QCOMPARE(cell->mapToSite(QPoint()).x(), who->columnGP()->mapToSite(QPoint()).x());

    QTemporaryDir folder;
    // The print has to leave the empty band out as well, while the other captions and the cells of
    // the first and last column are there.
    const PdfFile pdf(printToPdf(view(), folder.path()));
    const QString text = pdf.text();
    QVERIFY2(!text.contains("Band 1"), qPrintable(text.left(200)));
    for (const char *printed : {"Who", "What", "Cusr0", "Notr0"})
        QVERIFY2(text.contains(printed), printed);

    // A column that comes back brings its band back.
    column(0)->setBandIndex(0);
    // Customer is back in band 0, so the band has a column to show and takes its room again.
    relayout();
    QVERIFY(view()->isColumnVisible(first));
    QVERIFY(first->columnGP()->visibility());
}

void GridBandedViewTest::hidingABandTakesItsCellsOutOfTheSelection()
{
    // With the first row's cells selected, "Order" is hidden: its columns stay shown themselves, yet the user sees
    // none of them, so a copy writes the "Who" columns alone.
    buildNestedBands();
    view()->optionsref()->setSelectionPolicy(GridViewOptions::MultiCellSelection);
    GridTableBand *order = view()->getBand(2);
    QCOMPARE(order->caption(), QString("Order"));
    GridModelController *controller = view()->modelController();
    const auto selected = [&](int row, int column) {
        return controller->isCellSelected(GridCell(controller, row, column));
    };
    view()->setCellFocus(0, 0, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0));
    // The range covers rows 0 to 1 and columns 0 to 5, so the copy further down has two lines.
    view()->selectRange(0, 1, 0, 5, Clear | Select);
    relayout();
    QVERIFY(selected(0, 3) && selected(1, 3));

    order->setVisible(false);
    relayout();
    // The column's own flag stays on; whether the user sees it depends on its band too, which is
    // what the view's isColumnVisible() answers.
    QVERIFY(column(3)->isVisible() && !view()->isColumnVisible(column(3)));
    for (int i = 2; i < 6; ++i)
        QVERIFY2(!selected(0, i) && !selected(1, i), qPrintable(QString::number(i)));
    // The cells of the other band stay selected, and the focus on column 0 is not disturbed.
    QVERIFY(selected(0, 0) && selected(1, 1));
    QCOMPARE(view()->focusedColumnIndex(), 0);
    // As the copy key does.
    view()->action(GridViewBase::CopyAction)->trigger();
    // Cells are parted by tabs and rows by a line break, with none after the last row.
    QCOMPARE(QApplication::clipboard()->text(), QString("Cusr0\tCitr0\nCusr1\tCitr1"));

    // Shown again, the band's cells are selected by the next select all.
    order->setVisible(true);
    relayout();
    QTest::keyClick(m_grid.get(), Qt::Key_A, Qt::ControlModifier);
    view()->action(GridViewBase::CopyAction)->trigger();
    // One text for each of the six columns shows that the band's four are selected again.
    QCOMPARE(QApplication::clipboard()->text().split('\n').first().split('\t').size(), 6);

    // A focused cell under a hidden band gives the focus to the first shown column.
    view()->setCellFocus(2, 3, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0));
    QCOMPARE(view()->focusedColumnIndex(), 3);
    order->setVisible(false);
    relayout();
    // The focus moves sideways within row 2, from column 3 to column 0, and does not change its
    // row.
    QCOMPARE(view()->focusedRowIndex(), 2);
    QCOMPARE(view()->focusedColumnIndex(), 0);
}

void GridBandedViewTest::hitInfoNamesTheBand()
{
    buildNestedBands();
    GridTableBandPrimitive *order = view()->getBand(2)->columnGP();
    // The centre of the header, mapped to the grid's coordinates, which hitInfo() takes.
    const QPoint point = order->mapToSite(QPoint(order->width() / 2, order->height() / 2));
    const GridHitInfo info = m_grid->hitInfo(point);
    QCOMPARE(info.info(), GridHitInfo::BandHeader);
    // For a band header the column index of the hit info carries the band's index.
    QCOMPARE(info.columnIndex(), 2);
}

void GridBandedViewTest::savedLayoutListsBandsThenColumns()
{
    buildNestedBands();
    // Order goes before Who, so the order of the saved list differs from that of the indexes and
    // the test can tell them apart.
    view()->getBand(2)->setVisualIndex(0);
    QXmlStreamReader xml(saveLayout());
    QStringList bands;
    QStringList elements;
    while (!xml.atEnd()) {
        // End tags, text and the start of the document are passed over, so the list holds element
        // names in the order in which they open.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        elements << xml.name().toString();
        if (xml.name() == QLatin1String("Band")) {
            const QXmlStreamAttributes a = xml.attributes();
            // Written as index, parent index and visual index: "2/-1/0" is Order, a root band, in
            // first place.
            bands << QString("%1/%2/%3").arg(a.value("id")).arg(a.value("bid")).arg(a.value("visual"));
            QVERIFY(a.value("width").toDouble() > 0);
            QVERIFY(a.hasAttribute("visible"));
        }
        // The list already ends with BandedData here, so the name before it is the second from the
        // end.
        if (xml.name() == QLatin1String("BandedData"))
            QCOMPARE(elements.at(elements.size() - 2), QString("TabularData"));
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // By visual index: Order and Customer first in their lists, then Who.
    QCOMPARE(bands, QStringList({"2/-1/0", "0/1/0", "1/-1/1"}));
    // Element 0 is the root, then comes Bands at 1, the three bands at 2 to 4 and Columns at 5.
    QCOMPARE(elements.indexOf("Bands"), 1);
    QCOMPARE(elements.indexOf("Columns"), 5);
    QCOMPARE(elements.count("BandedData"), m_model->columnCount());
}

namespace {

/// What another run of this program does before the test reads its file: the bands built and then dragged about.
bool saveMovedLayout(const QString &path)
{
    // Declared before the grid, so it outlives the view that reads it.
    std::unique_ptr<QStandardItemModel> model = orders(10);
    Grid grid;
    grid.resize(900, 500);
    grid.setViewType(Grid::BandedTableView);
    auto *view = static_cast<GridBandedTableView *>(grid.rootView());
    view->setModel(model.get());
    view->getBand(0)->setCaption("Customer");
    view->addBand("Who");
    view->addBand("Order");
    // Literal indexes do here, because the bands are made in a fixed order: 0 is Customer, 1 is
    // Who and 2 is Order.
    view->getBand(0)->setBandIndex(1);
    auto column = [&](int i) { return static_cast<GridBandedTableColumn *>(view->getColumn(i)); };
    for (int i = 2; i < 6; ++i)
        column(i)->setBandIndex(2);
    view->createColumnRow(1, column(5));
    // The moves: the order band goes first, the price to the note's line, the city before the customer.
    view->getBand(2)->setVisualIndex(0);
    view->createColumnRow(1, column(4));
    column(1)->setVisualIndex(0);
    view->getBand(2)->setWidth(333);
    // Draws the grid once so that the layout is worked out before it is saved; the grid is never
    // shown in this run.
    grid.grab();
    return grid.saveLayoutToFile(path);
}

} // namespace

void GridBandedViewTest::layoutSurvivesARestartOfTheProcess()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("layout.xml");
    QProcess other;
    // Runs this same program with the option that main() answers by calling saveMovedLayout(), so
    // nothing but the file passes between the two.
    other.start(QCoreApplication::applicationFilePath(), {"--save-moved-layout", path});
    QVERIFY(other.waitForFinished(60000));
    QCOMPARE(other.exitCode(), 0);

    // The application makes the bands; the layout puts them in place.
    view()->addBand("Who");
    view()->addBand("Order");
    QVERIFY(m_grid->loadLayoutFromFile(path));
    relayout();
    GridTableBand *customer = view()->getBand(0);
    GridTableBand *who = view()->getBand(1);
    GridTableBand *order = view()->getBand(2);
    QCOMPARE(view()->rootBands(), QList<GridTableBand *>({order, who}));
    QCOMPARE(customer->parentBand(), who);
    // City was moved in front of Customer, so column 1 comes before column 0.
    QCOMPARE(customer->columns(), QList<GridColumn *>({column(1), column(0)}));
    QCOMPARE(order->width(), 333);
    // The lines follow from the second insertion in the other run: price on 1, note on 2.
    QCOMPARE(column(4)->rowIndex(), 1);
    QCOMPARE(column(5)->rowIndex(), 2);
    QCOMPARE(column(3)->bandIndex(), 2);
    QVERIFY(order->columnGP()->rect().left() < who->columnGP()->rect().left());
}

void GridBandedViewTest::widthsLoadedBeforeTheGridIsShownStayAsSaved()
{
    // As a user leaves a wide grid whose columns fill it: two bands, and a narrow column among wide ones.
    m_grid->resize(1500, 500);
    // With automatic width a load could easily share the room out afresh and lose the saved
    // proportions, which is what this test guards against.
    view()->options()->setColumnAutoWidth(true);
    GridTableBand *order = view()->addBand("Order");
    for (int i = 3; i < 6; ++i)
        column(i)->setBandIndex(view()->getBandIndex(order));
    relayout();
    // Half of the 1500 pixels for the first band; each change is laid out before the next, as it
    // shifts the widths of its neighbours.
    view()->getBand(0)->setWidth(750);
    relayout();
    column(3)->setWidth(45);
    relayout();
    QVector<int> saved;
    for (int i = 0; i < m_model->columnCount(); ++i)
        saved << column(i)->width();
    // Makes sure that the widths are truly uneven, since a grid that evened them out would pass
    // otherwise.
    QVERIFY(saved[3] < saved[4] / 2);
    const QByteArray xml = saveLayout();

    // The next run builds the grid and loads the layout before the grid has been shown or placed anywhere.
    Grid fresh;
    fresh.setViewType(Grid::BandedTableView);
    auto *restored = static_cast<GridBandedTableView *>(fresh.rootView());
    restored->setModel(m_model.get());
    restored->addBand("Order");
    // The option is set before the load, while the new grid still has its default size and not the
    // one that the widths were saved for.
    restored->options()->setColumnAutoWidth(true);
    QBuffer buffer;
    buffer.setData(xml);
    buffer.open(QIODevice::ReadOnly);
    QVERIFY(fresh.loadLayoutFromDevice(&buffer));
    // The size of the first grid arrives after the layout, and the saved widths have to come
    // through this resize.
    fresh.resize(m_grid->size());
    QVERIFY(showActive(fresh));
    fresh.grab();
    QVector<int> shown;
    for (int i = 0; i < m_model->columnCount(); ++i)
        shown << restored->getColumn(i)->width();
    // One pixel either way is allowed for rounding when the room is shared out.
    for (int i = 0; i < saved.size(); ++i)
        QVERIFY2(qAbs(shown[i] - saved[i]) <= 1,
                 qPrintable(QString("column %1: %2 instead of %3").arg(i).arg(shown[i]).arg(saved[i])));
}

namespace {

/// Columns made one by one in the band "Order" of a grid not yet shown, each given its width as it joins, in an
/// update that the caller ends.
GridBandedTableView *bandedColumnsOfWidths(Grid &grid, QAbstractItemModel *model, const QVector<int> &widths)
{
    grid.resize(900, 500);
    grid.setViewType(Grid::BandedTableView);
    auto *banded = static_cast<GridBandedTableView *>(grid.rootView());
    // The matching endUpdate() is the caller's, so that it can change columns further within the
    // same update.
    banded->beginUpdate();
    // Has to be off before the model is set, or binding would make the columns by itself.
    banded->optionsref()->setAutoCreateColumns(false);
    banded->setModel(model);
    const int order = banded->getBandIndex(banded->addBand("Order"));
    for (int i = 0; i < widths.size(); ++i) {
        GridBandedTableColumn *added = banded->addColumn(i, model->headerData(i, Qt::Horizontal).toString());
        added->setBandIndex(order);
        // The width is given after the column has joined the band, so the band takes it into its
        // own width.
        added->setWidth(widths[i]);
    }
    return banded;
}

QVector<int> shownWidths(GridViewBase *view, int count)
{
    QVector<int> widths;
    // Reads each column's own width, hidden ones included, so the positions in the result are
    // column indexes.
    for (int i = 0; i < count; ++i)
        widths << view->getColumn(i)->width();
    return widths;
}

} // namespace

void GridBandedViewTest::widthsGivenBeforeTheGridIsShownTakeEffect()
{
    // As a program builds its grid: all in one update and before the grid is shown.
    const QVector<int> widths{200, 60, 120, 90};
    Grid fresh;
    GridBandedTableView *banded = bandedColumnsOfWidths(fresh, m_model.get(), widths);
    // The update ends before the grid is shown; the widths have to wait until there is a layout.
    banded->endUpdate();
    QVERIFY(showActive(fresh));
    fresh.grab();
    QCOMPARE(shownWidths(banded, widths.size()), widths);
    // The band is as wide as its columns together: 200 + 60 + 120 + 90 = 470.
    QCOMPARE(static_cast<GridBandedTableColumn *>(banded->getColumn(0))->parentBand()->width(), 470);
}

void GridBandedViewTest::aColumnHiddenInAnUpdateGivesItsBandNoWidth()
{
    // The band holds its columns' widths; a column hidden and then sized within the same update takes none of the
    // band's width, and the columns after it share what the band has left.
    Grid fresh;
    GridBandedTableView *banded = bandedColumnsOfWidths(fresh, m_model.get(), {200, 60, 120, 90});
    // The column is hidden first and sized after, so its 300 must not be added to the band or
    // taken from its neighbours.
    banded->getColumn(1)->setVisible(false);
    banded->getColumn(1)->setWidth(300);
    banded->endUpdate();
    QVERIFY(showActive(fresh));
    fresh.grab();
    // The band keeps the 470 it had collected before the column was hidden.
    QCOMPARE(static_cast<GridBandedTableColumn *>(banded->getColumn(0))->parentBand()->width(), 470);
    QCOMPARE(banded->getColumn(0)->width(), 200);
    QCOMPARE(banded->getColumn(1)->width(), 300);
    // The band's 470 less the 200 of column 0 leaves 270 for columns 2 and 3, which had asked for
    // 210; they share the 60 that was freed.
    QCOMPARE(banded->getColumn(2)->width() + banded->getColumn(3)->width(), 270);
}

void GridBandedViewTest::badLayoutsDoNotLoad_data()
{
    // Either text to be replaced in the saved layout or the name of an element to be taken out.
    QTest::addColumn<QString>("change");
    QTest::newRow("unknown band") << "id=\"2\"";
    QTest::newRow("no banded data") << "BandedData";
    QTest::newRow("no bands") << "Bands";
}

void GridBandedViewTest::badLayoutsDoNotLoad()
{
    QFETCH(QString, change);
    buildNestedBands();
    QString xml = QString::fromUtf8(saveLayout());
    // The Bands section spans more than one element and possibly several lines, so its pattern
    // lets the dot match line breaks. In the remaining case the searched text also occurs inside
    // bid="2", so a band's id and the columns' references to it both turn into 5.
    if (change == "BandedData")
        xml.remove(QRegularExpression("<Korvan:BandedData[^>]*/>"));
    else if (change == "Bands")
        xml.remove(
            QRegularExpression("<Korvan:Bands>.*</Korvan:Bands>", QRegularExpression::DotMatchesEverythingOption));
    else
        xml.replace(change, "id=\"5\"");
    // Band 2 goes after the layout was saved, so the document also describes a band more than the
    // grid has.
    view()->removeBand(2);
    const QRect before = column(0)->columnGP()->rect();
    QVERIFY(!loadLayout(xml.toUtf8()));
    relayout();
    // A refused layout has to leave the bands and the geometry as they were.
    QCOMPARE(view()->bandCount(), 2);
    QCOMPARE(column(0)->columnGP()->rect(), before);
}

void GridBandedViewTest::aFailedLoadKeepsTheOrderOfColumnsInTheirBands()
{
    GridTableBand *order = view()->addBand("Order");
    // Columns 2 and 3 go to the new band, while column 1 stays in the first; the document below
    // would move and reorder them.
    for (int i = 2; i < 4; ++i)
        column(i)->setBandIndex(view()->getBandIndex(order));
    relayout();
    // The complete saved layout serves as the state to compare with, so a change in any attribute
    // it holds would show.
    const QByteArray before = saveLayout();
    // The first column names a band that is not there, and the document ends without its options.
    const QByteArray xml = "<?xml version=\"1.0\"?><Korvan:GridStorage xmlns:Korvan=\"http://korvan.grid/storage\" "
                           "type=\"layout\" version=\"2.2\"><Korvan:Bands/><Korvan:Columns>"
                           "<Korvan:Column id=\"2\"><Korvan:TabularData/><Korvan:BandedData bid=\"2147483647\"/>"
                           "</Korvan:Column><Korvan:Column id=\"1\"><Korvan:TabularData/>"
                           "<Korvan:BandedData bid=\"1\"/></Korvan:Column></Korvan:Columns></Korvan:GridStorage>";
    // The load fails part of the way through, so what it had read by then must not stick.
    QVERIFY(!loadLayout(xml));
    QCOMPARE(saveLayout(), before);
    QCOMPARE(column(2)->bandIndex(), view()->getBandIndex(order));
}

void GridBandedViewTest::bandWidthNoBandTakesIsIgnored_data()
{
    QTest::addColumn<QString>("width");
    QTest::newRow("past every maximum") << "20000";
    // A number that is valid XML text and a valid double, but that cannot be converted to int.
    QTest::newRow("past what an int holds") << "1e300";
}

void GridBandedViewTest::bandWidthNoBandTakesIsIgnored()
{
    QFETCH(QString, width);
    buildNestedBands();
    GridTableBand *order = view()->getBand(2);
    // A width that was set on purpose, so that keeping it can be told from falling back to a
    // default.
    order->setWidth(333);
    relayout();
    const QByteArray saved = saveLayout();
    const QRect band = order->columnGP()->rect();
    const QRect price = column(4)->columnGP()->rect();
    QCOMPARE(order->width(), 333);

    QString xml = QString::fromUtf8(saved);
    // The group takes everything from the band's tag up to the opening quote of its width, and the
    // rest of the match is the old number, so the replacement changes that value alone.
    const QRegularExpression orderWidth("(<Korvan:Band id=\"2\"[^>]* width=\")[^\"]*");
    QVERIFY(xml.contains(orderWidth));
    // The pattern has a single group, so \1 followed by the digits of the width still means group
    // 1.
    xml.replace(orderWidth, "\\1" + width);
    // The load succeeds: a width out of range is passed over and does not make the whole layout
    // fail.
    QVERIFY(loadLayout(xml.toUtf8()));
    relayout();
    QCOMPARE(order->width(), 333);
    QCOMPARE(order->columnGP()->rect(), band);
    QCOMPARE(column(4)->columnGP()->rect(), price);
    // Saving again gives the same document as before the change, so the rejected width left no
    // trace.
    QCOMPARE(saveLayout(), saved);
}

void GridBandedViewTest::linesNoBandHasAreIgnored_data()
{
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<QString>("value");
    // Six columns can take six lines at the most, 0 to 5, so 6 is the first line that cannot
    // exist.
    QTest::newRow("line past every column") << "rindex"
                                            << "6";
    QTest::newRow("line past what an int holds") << "rindex"
                                                 << "2147483647";
    QTest::newRow("negative line") << "rindex"
                                   << "-1";
    // By the same count, a span of 7 lines is one more than six columns can make.
    QTest::newRow("span past every column") << "rspan"
                                            << "7";
    QTest::newRow("span past what a height holds") << "rspan"
                                                   << "2147483647";
    // A column takes at least one line, so 0 is out of range too.
    QTest::newRow("no span") << "rspan"
                             << "0";
}

void GridBandedViewTest::linesNoBandHasAreIgnored()
{
    QFETCH(QString, attribute);
    QFETCH(QString, value);
    buildNestedBands();
    relayout();
    const QByteArray saved = saveLayout();
    const QRect price = column(4)->columnGP()->rect();
    const QRect note = column(5)->columnGP()->rect();

    QString xml = QString::fromUtf8(saved);
    // The lazy .*? stops at the first BandedData after the start of column 4, which is its own; a
    // greedy one would run on to the last column's.
    const QRegularExpression priceData("(<Korvan:Column id=\"4\".*?<Korvan:BandedData[^>]* " + attribute + "=\")[^\"]*",
                                       QRegularExpression::DotMatchesEverythingOption);
    QVERIFY(xml.contains(priceData));
    xml.replace(priceData, "\\1" + value);
    // As with band widths, the value is ignored and the load itself succeeds.
    QVERIFY(loadLayout(xml.toUtf8()));
    relayout();
    // Note is checked along with Price because a wrong line or span of one column would shift the
    // other.
    QCOMPARE(column(4)->columnGP()->rect(), price);
    QCOMPARE(column(5)->columnGP()->rect(), note);
    QCOMPARE(saveLayout(), saved);
}

void GridBandedViewTest::printsEveryCellAcrossPages()
{
    buildNestedBands();
    // 450 and 600 make the view wider than one page, so that Order is cut by a page edge.
    view()->getBand(0)->setWidth(450);
    view()->getBand(2)->setWidth(600);
    relayout();
    QVERIFY(view()->layout()->getViewWidth() > 700);
    QTemporaryDir folder;
    const PdfFile pdf(printToPdf(view(), folder.path()));
    // Two pages across times two down is the least that this width and 40 rows can give.
    QVERIFY2(pdf.pageCount() >= 4, qPrintable(QString::number(pdf.pageCount())));
    const QString text = pdf.text();
    QStringList missing;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        for (int c = 0; c < m_model->columnCount(); ++c) {
            // Word boundaries are needed in the search, as "Cusr1" would otherwise be found inside
            // "Cusr10".
            const QString cell = m_model->index(row, c).data().toString();
            if (!text.contains(QRegularExpression("\\b" + cell + "\\b")))
                missing << cell;
        }
    }
    // Names at most the first ten missing cells, to keep the message readable.
    QVERIFY2(missing.isEmpty(), qPrintable(missing.mid(0, 10).join(' ')));
    // The page that goes on inside the order band repeats its caption over the price.
    int pricePage = 0;
    for (int page = 2; page <= pdf.pageCount() && !pricePage; ++page)
        pricePage = pdf.text(page).contains(QRegularExpression("\\bPrir0\\b")) ? page : 0;
    // 0 means that no page after the first holds the first price. The search starts at page 2,
    // since the point is a column that was carried over.
    QVERIFY(pricePage > 1);
    QVERIFY2(pdf.text(pricePage).contains("Order"), qPrintable(pdf.text(pricePage).left(200)));
    for (const char *caption : {"Customer", "City", "Product", "Quantity", "Price", "Note"})
        QVERIFY2(text.contains(caption), caption);
}

void GridBandedViewTest::columnWiderThanThePageIsPrintedOnce()
{
    GridTableBand *band = view()->getBand(0);
    // The maximum is raised before the width, for the band and for the column, so that such widths
    // are accepted.
    band->setMaxWidth(5000);
    band->setWidth(2600);
    column(1)->setMaxWidth(3000);
    column(1)->setWidth(2000);
    relayout();
    // Checks that the widths took effect: the city must be wider than a page, and the customer
    // beside it must still have room.
    QVERIFY(column(1)->width() > 1500);
    QVERIFY(column(0)->width() > 50);
    QTemporaryDir folder;
    const PdfFile pdf(printToPdf(view(), folder.path()));
    // Two pages across: the customer with the cut city, then the rest of the band, whose caption comes again.
    QCOMPARE(pdf.pageCount() % 2, 0);
    QVERIFY2(pdf.pageCount() <= 6, qPrintable(QString::number(pdf.pageCount())));
    // Page 2 lies to the right of page 1 and not below it: it has no customers but shows the
    // band's caption again and columns starting with P.
    QVERIFY(pdf.text(1).contains("Cusr3"));
    QVERIFY(!pdf.text(2).contains("Cusr"));
    QVERIFY(pdf.text(2).contains("Band 1"));
    QVERIFY(pdf.text(2).contains(QRegularExpression("\\bP")));
}

void GridBandedViewTest::sqlGridMakesTheBandedSqlView()
{
    QTemporaryDir folder;
    {
        // The inner block makes the database handle, the query and the grid go away before the
        // connection is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "banded");
        db.setDatabaseName(folder.filePath("orders.db"));
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec("create table orders (id integer primary key autoincrement, item text)"));
        QVERIFY(query.exec("insert into orders (item) values ('pen'), ('ink')"));
        DBGrid grid;
        grid.setViewType(Grid::BandedTableView);
        // qobject_cast checks the class at run time, as the SQL grid has to make its own kind of
        // banded view.
        auto *view = qobject_cast<DBGridBandedTableView *>(grid.rootView());
        QVERIFY(view);
        view->setDatabase(db);
        view->setTableName("orders");
        QVERIFY(view->connect());
        QCOMPARE(view->getRowCount(), 2);
        QCOMPARE(view->bandCount(), 1);
        QCOMPARE(view->getBand(0)->columns().size(), 2);
        // The key is numbered by the database, and its column's binding has to know that.
        QVERIFY(static_cast<GridColumn *>(view->getColumn(0))->dataBinding()->isAutoValue());
        // Connecting to a table that is not there returns false, and the reason can be read from
        // the model.
        view->setTableName("missing");
        QVERIFY(!view->connect());
        QVERIFY(view->model()->lastError().type() != QSqlError::NoError);
    }
    // Qt requires that no object still uses a connection when it is removed, hence its place after
    // the block.
    QSqlDatabase::removeDatabase("banded");
}

int main(int argc, char **argv)
{
    // Needed in both modes, since the layout writer builds a real grid too.
    QApplication app(argc, argv);
    // Exactly one argument after the option is expected, the path to write to. The exit code tells
    // the restart test whether the file was saved; any other command line goes to the test runner.
    if (argc == 3 && qstrcmp(argv[1], "--save-moved-layout") == 0)
        return saveMovedLayout(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    GridBandedViewTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_gridbandedview.moc"
