/*
 * Shows a three-row, one-column table at several zoom factors and measures the pixels of a grabbed
 * picture to see whether a cell's content fits its row. Each test fills the model first, sets the
 * editor kind, width and zoom in one update block, shows the grid and waits until the layout has a
 * cell in row 1. The cell's rectangle then bounds a pixel scan, whose result is compared with a
 * style metric, a font metric or the source picture. The model and grid are built anew for each
 * data row, so no zoom or editor carries over.
 */
#include <KrvGrid.h>
#include <KrvGridCheckBox.h>
#include <KrvGridColumn.h>
#include <KrvGridMemoEditor.h>
#include <KrvGridProgressBar.h>
#include <KrvGridRowLayoutItem.h>
#include <KrvGridRowPrimitive.h>
#include <KrvGridRowsLayoutEngine.h>
#include <KrvGridTableCellPrimitive.h>
#include <KrvGridTableView.h>
#include <KrvGridTableViewPrimitive.h>
#include <KrvGridViewOptions.h>

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QtTest>

#include <memory>

using namespace Korvan;

/// What the cells of a table draw at the zooms a user picks: each value whole inside its own row.
class GridZoomCellsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void checkBoxGrowsWithTheZoomWithinItsRow_data();
    void checkBoxGrowsWithTheZoomWithinItsRow();
    void textBesideATallPictureShows_data();
    void textBesideATallPictureShows();
    void progressLabelStandsOnItsFill_data();
    void progressLabelStandsOnItsFill();
    void editorShowsItsTextWhole_data();
    void editorShowsItsTextWhole();

private:
    /// Shows the model's one column with editors of the kind, at the zoom.
    void showColumn(GridEditor::Type type, double zoom);
    // The unchecked cast holds because init() gives the grid the table view type before a test
    // asks for the view.
    GridTableView *view() const { return static_cast<GridTableView *>(m_grid->rootView()); }
    // Null until the layout has made the row and its cell, so tests poll it before they use the
    // result.
    GridTableCellPrimitive *cell(int rowIndex, int column) const;
    /// The cell's rectangle in the grid.
    QRect cellRect(int rowIndex, int column) const;

    // Declared ahead of the grid so that it is destroyed after it: the view is handed a bare
    // pointer to this model.
    std::unique_ptr<QStandardItemModel> m_model;
    std::unique_ptr<Grid> m_grid;
};

void GridZoomCellsTest::init()
{
    m_model = std::make_unique<QStandardItemModel>(3, 1);
    m_grid = std::make_unique<Grid>();
    m_grid->resize(900, 900);
    m_grid->setViewType(Grid::TableView);
}

// The grid goes first, while the model its view points to is still alive.
void GridZoomCellsTest::cleanup()
{
    m_grid.reset();
    m_model.reset();
}

// Walks the layout's linked list of row items from the first one and looks the cell up by its
// column pointer. The tests ask again after each layout rather than keep the result.
GridTableCellPrimitive *GridZoomCellsTest::cell(int rowIndex, int column) const
{
    GridRowsLayoutEngine *engine = view()->layout()->rowsLayoutEngine();
    for (GridRowLayoutItem *item = engine->firstRowLayoutItem(); item; item = item->nextRowLayoutItem()) {
        // The list can hold items other than data rows, so the type is compared along with the
        // index. The primitive is tested because the next line dereferences it.
        if (item->type() == GridRowLayoutItem::DataRowItem && item->rowIndex() == rowIndex && item->dataRowGP())
            return item->dataRowGP()->dataCells().value(static_cast<GridColumn *>(view()->getColumn(column)));
    }
    return nullptr;
}

// The origin is mapped from the cell's own viewport to the grid and the size is taken as it is. A
// cell that is not there yet gives a null rectangle, which is why callers wait for one that is not
// empty.
QRect GridZoomCellsTest::cellRect(int rowIndex, int column) const
{
    const GraphicPrimitive *found = cell(rowIndex, column);
    return found ? QRect(found->mapViewportToSite(QPoint()), found->rect().size()) : QRect();
}

namespace {

/// The bounds of what is drawn darker than the cell's own background inside `area`.
QRect inkIn(const QImage &image, const QRect &area)
{
    // The sample is taken one pixel in from the corner, so that a line along the edge is not
    // mistaken for the ground. That pixel has to be bare for the result to mean anything.
    const QColor background = image.pixelColor(area.left() + 1, area.top() + 1);
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // The difference counts in both directions. On a ground of grey 255 a pixel of 230 is
            // still ground and one of 229 is ink, which leaves out faint smoothing. Uniting with a
            // null rectangle gives the other one, so the first ink pixel starts the bounds.
            if (qAbs(qGray(image.pixel(x, y)) - qGray(background.rgb())) > 25)
                ink |= QRect(x, y, 1, 1);
        }
    }
    // Stays null when nothing stood out, and callers test for that before they compare sizes.
    return ink;
}

QString describe(const QRect &rect)
{
    return QString("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

} // namespace

void GridZoomCellsTest::checkBoxGrowsWithTheZoomWithinItsRow_data()
{
    QTest::addColumn<double>("zoom");
    for (const double zoom : {0.5, 1.0, 1.5, 2.0, 3.0})
        QTest::addRow("%g", zoom) << zoom;
}

void GridZoomCellsTest::checkBoxGrowsWithTheZoomWithinItsRow()
{
    QFETCH(double, zoom);
    // Only the middle row is checked. It is the one measured, as it has a neighbour both above and
    // below to run into.
    for (int row = 0; row < m_model->rowCount(); ++row)
        m_model->setData(m_model->index(row, 0), row == 1);
    view()->beginUpdate();
    view()->setModel(m_model.get());
    auto *column = static_cast<GridColumn *>(view()->getColumn(0));
    column->setEditorType(GridEditor::CheckBox);
    column->setWidth(120);
    view()->optionsref()->setZoomFactor(zoom);
    view()->endUpdate();
    m_grid->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_grid.get()));
    // The layout may come after the window is exposed, so this retries until the cell holds a
    // check box. The static_cast below relies on it.
    QTRY_VERIFY(cell(1, 0) && qobject_cast<GridCheckBox *>(cell(1, 0)->widget()));

    const auto *box = static_cast<GridCheckBox *>(cell(1, 0)->widget());
    // Taken as the height at zoom 1; the expected height multiplies it by the zoom.
    const int side = box->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, box);
    const QRect area = cellRect(1, 0);
    // The cell's rectangle indexes this image directly, which needs one image pixel for each grid
    // pixel.
    const QImage image = m_grid->grab().toImage();
    // The outermost pixel on each side is left out so that grid lines do not count as ink.
    const QRect ink = inkIn(image, area.adjusted(1, 1, -1, -1));
    QVERIFY2(!ink.isEmpty(), qPrintable(describe(area)));
    // The box stands whole inside its cell, clear of the lines to the rows above and below.
    QVERIFY2(area.adjusted(0, 1, 0, -1).contains(ink), qPrintable(describe(ink) + " in " + describe(area)));
    // Both comparisons are strict: in a cell 20 px high with its top at 0, the ink may span 2 to
    // 17 at most.
    QVERIFY2(ink.top() > area.top() + 1 && ink.bottom() < area.bottom() - 1,
             qPrintable(describe(ink) + " in " + describe(area)));
    // It grows with the zoom, as far as its row lets it.
    const int expected = qMin(qRound(side * zoom), area.height() - 2);
    // An indicator of 16 px at zoom 2 is expected 32 px high, but only 18 in a row of 20. There
    // the clearance above allows 16, which the tolerance of 2 just admits.
    QVERIFY2(qAbs(ink.height() - expected) <= 2,
             qPrintable(QString("%1 px high, %2 expected").arg(ink.height()).arg(expected)));
    QVERIFY2(qAbs(ink.width() - ink.height()) <= 1, qPrintable(describe(ink)));
}

void GridZoomCellsTest::textBesideATallPictureShows_data()
{
    QTest::addColumn<double>("zoom");
    for (const double zoom : {0.5, 1.0, 2.0})
        QTest::addRow("%g", zoom) << zoom;
}

/// A picture taller than its row shows whole at the row's height, and the words beside it show with it.
void GridZoomCellsTest::textBesideATallPictureShows()
{
    QFETCH(double, zoom);
    // Lives to the end of the test, so the picture file exists while the grid loads and paints it.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file = folder.filePath("tall.png");
    // The shape is one to ten, which the check on proportions counts on: its slack of 10 px in
    // height stands for one pixel of rounding in width. The plain green tells the picture from the
    // words.
    QImage tall(20, 200, QImage::Format_RGB32);
    tall.fill(Qt::green);
    QVERIFY(tall.save(file));
    for (int row = 0; row < m_model->rowCount(); ++row)
        m_model->setData(m_model->index(row, 0), QString("<img src=\"%1\"> WWWW").arg(file));
    view()->beginUpdate();
    view()->setModel(m_model.get());
    auto *column = static_cast<GridColumn *>(view()->getColumn(0));
    column->setEditorType(GridEditor::Memo);
    // The cast is valid only after the editor type was set to Memo. HTML is switched on so that
    // the image tag in the value is read as markup.
    static_cast<GridMemoEditorRepository *>(column->editorRepository())->setHTML(true);
    column->setWidth(200);
    view()->optionsref()->setZoomFactor(zoom);
    view()->endUpdate();
    m_grid->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_grid.get()));
    QTRY_VERIFY(!cellRect(1, 0).isEmpty());

    const QRect area = cellRect(1, 0).adjusted(1, 1, -1, -1);
    // A precondition: in a row of 200 px or more the picture would not have to shrink and the test
    // would show nothing.
    QVERIFY(area.height() < tall.height());
    const QImage image = m_grid->grab().toImage();
    QRect picture;
    QRect text;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            // Green has a qGray of 255 * 16 / 32, cut to 127, and blending it with white only
            // raises that. The picture's soft edges therefore stay above the limit of 110 and are
            // not taken for words.
            if (colour == QColor(Qt::green))
                picture |= QRect(x, y, 1, 1);
            else if (qGray(colour.rgb()) < 110)
                text |= QRect(x, y, 1, 1);
        }
    }
    QVERIFY2(!text.isEmpty(), qPrintable(describe(area)));
    QVERIFY(!picture.isEmpty());
    // The leftmost dark pixel must lie beyond the last green column, so words painted over the
    // picture fail.
    QVERIFY2(text.left() > picture.right(), qPrintable(describe(text) + " beside " + describe(picture)));
    // The picture keeps its proportions.
    QVERIFY2(qAbs(picture.height() - 10 * picture.width()) <= 10, qPrintable(describe(picture)));
}

// The caller fills the model beforehand and afterwards waits for the cell it needs. A QVERIFY that
// fails in here returns from this helper only, with the failure recorded, and the caller runs on.
void GridZoomCellsTest::showColumn(GridEditor::Type type, double zoom)
{
    view()->beginUpdate();
    view()->setModel(m_model.get());
    auto *column = static_cast<GridColumn *>(view()->getColumn(0));
    column->setEditorType(type);
    column->setWidth(160);
    view()->optionsref()->setZoomFactor(zoom);
    view()->endUpdate();
    m_grid->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_grid.get()));
}

void GridZoomCellsTest::progressLabelStandsOnItsFill_data()
{
    QTest::addColumn<double>("zoom");
    for (const double zoom : {0.25, 0.5, 1.0, 2.0})
        QTest::addRow("%g", zoom) << zoom;
}

/// The label writes its digits over the fill in the highlighted colour, so the fill stands behind them whole: a thin
/// line of fill would leave them white on white.
void GridZoomCellsTest::progressLabelStandsOnItsFill()
{
    QFETCH(double, zoom);
    for (int row = 0; row < m_model->rowCount(); ++row)
        m_model->setData(m_model->index(row, 0), 80);
    showColumn(GridEditor::Progress, zoom);
    QTRY_VERIFY(cell(1, 0) && qobject_cast<GridProgressBar *>(cell(1, 0)->widget()));
    const auto *bar = static_cast<GridProgressBar *>(cell(1, 0)->widget());
    // The digits are the reason for the height asked of the fill, so the label has to be switched
    // on.
    QVERIFY(bar->isTextVisible());

    const QRect area = cellRect(1, 0).adjusted(1, 1, -1, -1);
    const QImage image = m_grid->grab().toImage();
    // The fill is the one coloured thing in the cell: the bar's frame, its ground and the digits are grey.
    QRect fill;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // Saturation runs from 0 to 255 and is 0 for any grey. The limit of 80 also drops
            // pale, smoothed edges of the fill.
            if (image.pixelColor(x, y).hsvSaturation() > 80)
                fill |= QRect(x, y, 1, 1);
        }
    }
    // The height of a capital stands for that of the digits. With 9 px, a fill of 8 px fails, and
    // so does a cell without fill, whose null rectangle is 0 high.
    const int digits = QFontMetrics(bar->font()).capHeight();
    QVERIFY2(fill.height() >= digits,
             qPrintable(QString("fill %1 for digits %2 px high").arg(describe(fill)).arg(digits)));
    QVERIFY2(area.contains(fill), qPrintable(describe(fill) + " in " + describe(area)));
}

void GridZoomCellsTest::editorShowsItsTextWhole_data()
{
    // The kind travels as an int and is cast back in the test, so the enum need not be known to
    // the meta-type system.
    QTest::addColumn<int>("type");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<double>("zoom");
    const struct
    {
        GridEditor::Type type;
        const char *name;
        QVariant value;
    } kinds[] = {{GridEditor::Numeric, "number", 1234},
                 {GridEditor::Date, "date", QDate(2024, 3, 18)},
                 {GridEditor::DateTime, "date and time", QDateTime(QDate(2024, 3, 18), QTime(9, 30))},
                 {GridEditor::Time, "time", QTime(9, 30)},
                 {GridEditor::String, "text", QString("Text 1234")}};
    for (const auto &kind : kinds) {
        // Five kinds at four zooms make twenty rows, named like "date at 0.25".
        for (const double zoom : {0.25, 0.5, 1.0, 3.0})
            QTest::addRow("%s at %g", kind.name, zoom) << int(kind.type) << kind.value << zoom;
    }
}

/// An editor opened in a low row shows the foot of its digits.
void GridZoomCellsTest::editorShowsItsTextWhole()
{
    QFETCH(int, type);
    QFETCH(QVariant, value);
    QFETCH(double, zoom);
    for (int row = 0; row < m_model->rowCount(); ++row)
        m_model->setData(m_model->index(row, 0), value);
    showColumn(GridEditor::Type(type), zoom);
    QTRY_VERIFY(!cellRect(1, 0).isEmpty());
    // The focus is set with no activation flag. The Enter key sent to the grid is what is to open
    // the editor, and the wait after it ends once the cell has a widget.
    QVERIFY(view()->setCellFocus(1, 0, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0)));
    QTest::keyClick(m_grid.get(), Qt::Key_Enter);
    QTRY_VERIFY(cell(1, 0)->widget());
    QWidget *editor = cell(1, 0)->widget();
    // The editor may be a line edit itself or hold one further down, as spin boxes do.
    auto *field = qobject_cast<QLineEdit *>(editor);
    if (!field)
        field = editor->findChild<QLineEdit *>();
    QVERIFY(field);
    QVERIFY(!field->text().isEmpty());

    // The text is the darkest of what the field draws; its ink stands as high as the font draws it.
    const QImage image = editor->grab().toImage();
    // A child's geometry is in its parent's coordinates, so it suits the editor's picture when the
    // field is a direct child. Cutting it to the picture's logical size keeps the scan inside the
    // image, and any part of the field beyond the editor counts as not drawn.
    const QRect inField = (field == editor ? field->rect() : field->geometry())
                          & QRect(QPoint(), image.size() / image.devicePixelRatio());
    QRect ink;
    for (int y = inField.top(); y <= inField.bottom(); ++y) {
        for (int x = inField.left(); x <= inField.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
        }
    }
    // This is the height of the glyphs' ink, not of the line. For text 12 px high, 11 drawn rows
    // pass and 10 fail, so a cut-off foot shows up.
    const QRect text = QFontMetrics(field->font()).tightBoundingRect(field->text());
    QVERIFY2(!ink.isEmpty(), qPrintable(describe(inField)));
    QVERIFY2(ink.height() >= text.height() - 1, qPrintable(QString("text drawn %1 high of %2, in a field %3")
                                                               .arg(ink.height())
                                                               .arg(text.height())
                                                               .arg(describe(inField))));
}

// Supplies main() with an application object. The moc file is included because the Q_OBJECT class
// is declared in this source file and not in a header.
QTEST_MAIN(GridZoomCellsTest)
#include "tst_gridzoomcells.moc"
