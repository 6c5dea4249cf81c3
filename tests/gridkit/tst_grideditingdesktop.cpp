#include "ActiveWindow.h"
#include "Pictures.h"
#include "RealInput.h"

#include <KrvEditorPopup.h>
#include <KrvGrid.h>
#include <KrvGridColumn.h>
#include <KrvGridComboBoxEditor.h>
#include <KrvGridDateTimeEditor.h>
#include <KrvGridDelegateAdapterEditor.h>
#include <KrvGridModelDataBinding.h>
#include <KrvGridProgressBar.h>
#include <KrvGridRowLayoutItem.h>
#include <KrvGridRowPrimitive.h>
#include <KrvGridRowsLayoutEngine.h>
#include <KrvGridRowsPrimitive.h>
#include <KrvGridScaling.h>
#include <KrvGridTableCellPrimitive.h>
#include <KrvGridTableView.h>
#include <KrvGridTableViewPrimitive.h>
#include <KrvGridViewOptions.h>
#include <KrvPictureComboBox.h>
#include <KrvPictureEditorWidget.h>

#include <QtTest>
#include <QtWidgets>

using namespace Korvan;

namespace {

/// How an edit is ended.
enum Commit { ByEnter, ByTab, ByClickElsewhere, ByEscape };

/// The first row of every column kind, the edit made in it and the value it leaves. An edit is keys by their X
/// names; a word after "=" is typed, "+popup" waits for a drop-down to open and "-popup" for it to close. A kind
/// without an edit is only there to be reached.
struct Kind
{
    const char *name;
    QVariant value;
    GridEditor::Type editor;
    const char *edit;
    QVariant stored;
};

const Kind kinds[] = {
    {"text", QString("tea"), GridEditor::String, "ctrl+a =coffee", QString("coffee")},
    {"integer", 12, GridEditor::Auto, "ctrl+a =345", 345},
    {"real", 1.5, GridEditor::Numeric, "ctrl+a =2.25", 2.25},
    // A date or time edit takes typed digits from its second section on, as Qt's own does.
    {"date", QDate(2024, 3, 1), GridEditor::Date, "ctrl+a =2024-07-09", QDate(2024, 7, 9)},
    {"time", QTime(8, 30), GridEditor::Time, "ctrl+a =08:45", QTime(8, 45)},
    {"memo", QString("one"), GridEditor::Memo, "ctrl+a =two", QString("two")},
};

QImage redPicture()
{
    return filled(QSize(16, 16), Qt::red, QImage::Format_RGB32);
}
/// What the picture edits paste.
QImage bluePicture()
{
    return filled(QSize(20, 20), Qt::blue, QImage::Format_RGB32);
}

/// A picture is kept as a PNG file, as a database keeps one.
QVariant modelValue(const QVariant &value)
{
    return value.userType() == QMetaType::QImage ? QVariant(pngOf(value.value<QImage>())) : value;
}

/// The kinds that edit through a widget of the host's, a picture, a drop-down, or a bar that stays in the cell. The
/// lookup's keys are those of `cities`.
const Kind otherKinds[] = {
    {"delegate", QString("tea"), GridEditor::DelegateAdapter, "ctrl+a =coffee", QString("coffee")},
    {"picture", redPicture(), GridEditor::Picture, "ctrl+v", bluePicture()},
    {"picture list", redPicture(), GridEditor::PictureComboBox, "F4 +popup ctrl+v Return -popup", bluePicture()},
    {"blob", QByteArray("one"), GridEditor::Blob, "F4 +popup ctrl+a =two ctrl+Return -popup", QByteArray("two")},
    {"lookup", 20, GridEditor::Table, "F4 +popup Down Return -popup", 30},
    {"progress", 40, GridEditor::Progress, "Up Up", 42},
    {"note", QString("tea"), GridEditor::String, nullptr, {}},
};

/// The column kinds shown together.
struct KindSet
{
    const Kind *kinds;
    int count;
};
const KindSet kindSets[] = {{kinds, int(std::size(kinds))}, {otherKinds, int(std::size(otherKinds))}};

/// Pictures compare by what they show, whatever form the model keeps them in.
bool isValue(const QVariant &value, const QVariant &expected)
{
    if (expected.userType() != QMetaType::QImage)
        return value == expected;
    const QImage picture = value.userType() == QMetaType::QByteArray ? QImage::fromData(value.toByteArray())
                                                                     : value.value<QPixmap>().toImage();
    const QImage wanted = expected.value<QImage>();
    return picture.size() == wanted.size() && picture.pixelColor(picture.rect().center()) == wanted.pixelColor(0, 0);
}

} // namespace

/// Every editor kind in a table, edited as a user does: a double click, the keys, and one of the three ways to end the
/// edit, each through the X server's own pointer and keyboard.
class GridEditingDesktopTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void editEndsAndReachesTheModel_data();
    void editEndsAndReachesTheModel();
    void memoTypesItsTabs();
    void copiedTextPastesBackAsTheSameValues();
    void pickedFromTheListEndsByTheKeys_data();
    void pickedFromTheListEndsByTheKeys();
    void altDownOpensTheListOfAnOpenComboBox();
    void comboBoxListStaysOnTheScreen();
    void calendarOpensByTheKeys_data();
    void calendarOpensByTheKeys();
    void idleWidgetsShowTheZoomedFont();
    void pictureEditorTakesItsOwnShortcuts();
    void newRowIsTypedWhereItWasClicked();
    void pictureDropDownShowsItsPictureAgain();
    void dropDownButtonsShowTheKeyboardFocus_data();
    void dropDownButtonsShowTheKeyboardFocus();

private:
    GridTableView *view() const { return static_cast<GridTableView *>(m_grid->rootView()); }
    GridViewBase *anyView() const { return m_grid->rootView(); }
    /// Shows every kind of a set in a view of the type, at the zoom, its rows laid out in the orientation.
    void showKinds(Grid::GridViewType type, double zoom, const KindSet &set,
                   Qt::Orientation orientation = Qt::Vertical);
    /// Makes the kind's edit in the editor that is open.
    void edit(const Kind &kind);
    QRect cellRect(int rowIndex, int column) const;
    /// Shows a grid of two rows holding `picture`, in a column of the editor `type`.
    void showPictures(QStandardItemModel &model, const QVariant &picture, GridEditor::Type type);

    std::unique_ptr<QStandardItemModel> m_model;
    std::unique_ptr<QStandardItemModel> m_cities;
    QStyledItemDelegate m_delegate;
    std::unique_ptr<Grid> m_grid;
};

void GridEditingDesktopTest::init()
{
    m_cities = std::make_unique<QStandardItemModel>(3, 2);
    m_cities->setHorizontalHeaderLabels({"id", "name"});
    const char *const names[] = {"Lima", "Quito", "Cusco"};
    for (int row = 0; row < 3; ++row) {
        m_cities->setData(m_cities->index(row, 0), 10 * (row + 1));
        m_cities->setData(m_cities->index(row, 1), names[row]);
    }
    showKinds(Grid::TableView, 1.0, kindSets[0]);
}

void GridEditingDesktopTest::showKinds(Grid::GridViewType type, double zoom, const KindSet &set,
                                       Qt::Orientation orientation)
{
    m_grid.reset();
    m_model = std::make_unique<QStandardItemModel>(3, set.count);
    for (int column = 0; column < set.count; ++column) {
        for (int row = 0; row < 3; ++row)
            m_model->setData(m_model->index(row, column), modelValue(set.kinds[column].value), Qt::EditRole);
    }
    m_grid = std::make_unique<Grid>();
    m_grid->resize(type == Grid::CardView ? 1200 : 1100, type == Grid::CardView ? 800 : 300);
    m_grid->setViewType(type);
    anyView()->setModel(m_model.get());
    // Turning the rows fits the columns to their captions, so the widths below come after it.
    anyView()->optionsref()->setViewOrientation(orientation);
    QCOMPARE(anyView()->optionsref()->viewOrientation(), orientation);
    anyView()->beginUpdate();
    for (int column = 0; column < set.count; ++column) {
        const Kind &kind = set.kinds[column];
        auto *gridColumn = static_cast<GridColumn *>(anyView()->getColumn(column));
        gridColumn->setEditorType(kind.editor);
        // Widths are kept unzoomed: every column stays on the screen at any zoom.
        gridColumn->setWidth(qRound(140 / zoom));
        if (auto *dates = qobject_cast<GridDateTimeEditorRepository *>(gridColumn->editorRepository()))
            dates->setDisplayFormat(kind.editor == GridEditor::Date ? "yyyy-MM-dd" : "HH:mm");
        if (auto *adapter = qobject_cast<GridDelegateAdapterEditorRepository *>(gridColumn->editorRepository()))
            adapter->setDelegate(&m_delegate);
        if (kind.editor == GridEditor::Table) {
            GridModelDataBinding *binding = gridColumn->dataBinding();
            binding->setRelationModel(m_cities.get());
            binding->setForeignKey(0);
            binding->setRoleMapping(Qt::DisplayRole, 1, Qt::DisplayRole);
        }
    }
    anyView()->optionsref()->setZoomFactor(zoom);
    anyView()->endUpdate();
    QVERIFY(showActive(*m_grid));
}

void GridEditingDesktopTest::cleanup()
{
    m_grid.reset();
    m_model.reset();
    m_cities.reset();
}

void GridEditingDesktopTest::showPictures(QStandardItemModel &model, const QVariant &picture, GridEditor::Type type)
{
    for (int row = 0; row < model.rowCount(); ++row)
        model.setData(model.index(row, 0), picture);
    view()->setModel(&model);
    auto *pictures = static_cast<GridColumn *>(view()->getColumn(0));
    pictures->setEditorType(type);
    pictures->setWidth(140);
    QTRY_VERIFY(!cellRect(1, 0).isEmpty());
}

QRect GridEditingDesktopTest::cellRect(int rowIndex, int column) const
{
    // Cards link only the first of each line; the pool holds them all.
    GridRowsLayoutEngine *engine = anyView()->layout()->rowsLayoutEngine();
    for (int i = 0; i < engine->getVirtualRowsCount(); ++i) {
        GridRowLayoutItem *item = engine->getVirtualRowByIndex(i);
        if (item->type() != GridRowLayoutItem::DataRowItem || item->rowIndex() != rowIndex || !item->dataRowGP())
            continue;
        const GraphicPrimitive *cell =
            item->dataRowGP()->dataCells().value(static_cast<GridColumn *>(anyView()->getColumn(column)));
        if (cell)
            return QRect(cell->mapViewportToSite(QPoint()), cell->rect().size());
    }
    return {};
}

void GridEditingDesktopTest::editEndsAndReachesTheModel_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("commit");
    const struct
    {
        const char *name;
        Grid::GridViewType type;
        double zoom;
        Qt::Orientation orientation;
    } views[] = {{"table", Grid::TableView, 1.0, Qt::Vertical},
                 {"bands at 2", Grid::BandedTableView, 2.0, Qt::Vertical},
                 {"cards at 2", Grid::CardView, 2.0, Qt::Vertical},
                 {"sideways", Grid::TableView, 1.0, Qt::Horizontal}};
    for (const auto &shown : views) {
        for (int set = 0; set < int(std::size(kindSets)); ++set) {
            for (int column = 0; column < kindSets[set].count; ++column) {
                const Kind &kind = kindSets[set].kinds[column];
                if (!kind.edit)
                    continue;
                const auto row = [&](const char *end, Commit commit) {
                    QTest::addRow("%s: %s by %s", shown.name, kind.name, end)
                        << int(shown.type) << shown.zoom << int(shown.orientation) << set << column << int(commit);
                };
                row("enter", ByEnter);
                // A memo types its tabs, unless its repository lets Tab change the focus.
                if (kind.editor != GridEditor::Memo)
                    row("tab", ByTab);
                row("a click elsewhere", ByClickElsewhere);
                row("escape", ByEscape);
            }
        }
    }
}

void GridEditingDesktopTest::editEndsAndReachesTheModel()
{
    QFETCH(int, view);
    QFETCH(double, zoom);
    QFETCH(int, orientation);
    QFETCH(int, set);
    QFETCH(int, column);
    QFETCH(int, commit);
    const KindSet &shown = kindSets[set];
    if (view != Grid::TableView || zoom != 1.0 || set != 0 || orientation != Qt::Vertical)
        showKinds(Grid::GridViewType(view), zoom, shown, Qt::Orientation(orientation));
    const Kind &kind = shown.kinds[column];
    auto *clip = new QMimeData;
    clip->setImageData(bluePicture());
    QApplication::clipboard()->setMimeData(clip);
    const QRect cell = cellRect(1, column);
    QVERIFY(!cell.isEmpty());
    RealInput::moveTo(m_grid.get(), cell.center());
    RealInput::doubleClick();
    QTRY_VERIFY(anyView()->isEditing());
    edit(kind);
    if (QTest::currentTestFailed())
        return;
    // A memo takes Enter as a line break and ends its edit by Ctrl+Enter.
    switch (commit) {
    case ByEnter:
        RealInput::key(kind.editor == GridEditor::Memo ? "ctrl+Return" : "Return");
        break;
    case ByTab:
        RealInput::key("Tab");
        break;
    case ByClickElsewhere:
        RealInput::moveTo(m_grid.get(), cellRect(0, (column + 1) % shown.count).center());
        RealInput::click();
        break;
    case ByEscape:
        RealInput::key("Escape");
        break;
    }
    // Tab and a click open the editor of a date or time cell they reach, as its activation policy says.
    if (commit == ByEnter || commit == ByEscape)
        QTRY_VERIFY(!anyView()->isEditing());
    const QVariant stored = commit == ByEscape ? kind.value : kind.stored;
    QTRY_VERIFY2(isValue(m_model->index(1, column).data(Qt::EditRole), stored),
                 qPrintable(m_model->index(1, column).data(Qt::EditRole).toString()));
    // A picture cell shows the picture that it holds, at the side its column's values take.
    if (kind.editor == GridEditor::Picture) {
        const QRect shownCell = cellRect(1, column);
        QTRY_COMPARE(m_grid->grab().toImage().pixelColor(shownCell.right() - 6, shownCell.center().y()),
                     stored.value<QImage>().pixelColor(0, 0));
    }
    // The others rows keep their values.
    QVERIFY(isValue(m_model->index(0, column).data(Qt::EditRole), kind.value));
    QVERIFY(isValue(m_model->index(2, column).data(Qt::EditRole), kind.value));
    // The focus stays on the cell, unless Tab or the click took it on.
    int focusedRow = 1;
    int focusedColumn = column;
    if (commit == ByTab) {
        focusedColumn = column + 1;
    } else if (commit == ByClickElsewhere) {
        focusedRow = 0;
        focusedColumn = (column + 1) % shown.count;
    }
    QTRY_COMPARE(anyView()->focusedColumnIndex(), focusedColumn);
    QCOMPARE(anyView()->focusedRowIndex(), focusedRow);
}

void GridEditingDesktopTest::edit(const Kind &kind)
{
    for (const QString &step : QString(kind.edit).split(' ')) {
        if (step == "+popup")
            QTRY_VERIFY(QApplication::activePopupWidget());
        else if (step == "-popup")
            QTRY_VERIFY(!QApplication::activePopupWidget());
        else if (step.startsWith('='))
            RealInput::type(step.mid(1));
        else
            RealInput::key(step);
    }
}

/// Tab in a memo is a character of its text: the edit stays open in its cell, and the value it ends with holds it.
void GridEditingDesktopTest::memoTypesItsTabs()
{
    const int memo = int(std::size(kinds)) - 1;
    QCOMPARE(kinds[memo].editor, GridEditor::Memo);
    RealInput::moveTo(m_grid.get(), cellRect(1, memo).center());
    RealInput::doubleClick();
    QTRY_VERIFY(view()->isEditing());
    RealInput::key("ctrl+a");
    RealInput::type("two");
    RealInput::key("Tab");
    RealInput::type("three");
    QTest::qWait(100);
    QVERIFY(view()->isEditing());
    QCOMPARE(view()->focusedColumnIndex(), memo);
    QCOMPARE(m_model->index(1, memo).data(Qt::EditRole), kinds[memo].value);
    RealInput::key("ctrl+Return");
    QTRY_COMPARE(m_model->index(1, memo).data(Qt::EditRole), QVariant(QString("two\tthree")));
}

void GridEditingDesktopTest::copiedTextPastesBackAsTheSameValues()
{
    // Only the text of a copy, as another program hands it back: each cell is read as its edit reads it. The click
    // lands beside the focused cell, as a click on that one opens its editor, which would take the copy.
    const QRect cell = cellRect(0, 1);
    RealInput::moveTo(m_grid.get(), cell.center());
    RealInput::click();
    QTRY_COMPARE(view()->focusedRowIndex(), 0);
    view()->selectRow(0, Clear | Select);
    RealInput::key("ctrl+c");
    QTRY_VERIFY(QApplication::clipboard()->text().contains("2024-03-01"));
    const QString text = QApplication::clipboard()->text();
    QApplication::clipboard()->setText(text);
    RealInput::key("ctrl+v");
    QTRY_COMPARE(m_model->rowCount(), 4);
    for (int column = 0; column < int(std::size(kinds)); ++column) {
        const QVariant pasted = m_model->index(1, column).data(Qt::EditRole);
        QCOMPARE(pasted, kinds[column].value);
        QCOMPARE(pasted.userType(), kinds[column].value.userType());
    }
}

void GridEditingDesktopTest::pickedFromTheListEndsByTheKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("enter") << "Return";
    QTest::newRow("tab") << "Tab";
}

void GridEditingDesktopTest::pickedFromTheListEndsByTheKeys()
{
    // The list of a combo box takes the keyboard while it is open; once it has closed, the keys are the grid's again.
    QFETCH(QString, key);
    const QStringList fruit{"apple", "banana", "cherry"};
    QStandardItemModel model(2, 2);
    for (int row = 0; row < 2; ++row) {
        model.setData(model.index(row, 0), fruit.first());
        model.setData(model.index(row, 0), fruit, KrvGridComboBoxItemsRole);
        model.setData(model.index(row, 1), "note");
    }
    view()->setModel(&model);
    static_cast<GridColumn *>(view()->getColumn(0))->setEditorType(GridEditor::ComboBox);
    QTRY_VERIFY(!cellRect(1, 0).isEmpty());
    const QRect cell = cellRect(1, 0);
    RealInput::moveTo(m_grid.get(), cell.center());
    RealInput::doubleClick();
    QTRY_VERIFY(view()->isEditing());
    // The arrow at the cell's end opens the list.
    RealInput::moveTo(m_grid.get(), QPoint(cell.right() - 6, cell.center().y()));
    RealInput::click();
    QTRY_VERIFY(QApplication::activePopupWidget());
    RealInput::key("Down");
    RealInput::key("Down");
    RealInput::key("Return");
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QVERIFY(view()->isEditing());
    RealInput::key(key);
    QTRY_VERIFY(!view()->isEditing());
    QCOMPARE(model.index(1, 0).data().toString(), QString("cherry"));
    QCOMPARE(model.index(0, 0).data().toString(), QString("apple"));
    if (key == "Tab")
        QCOMPARE(view()->focusedColumnIndex(), 1);
}

void GridEditingDesktopTest::altDownOpensTheListOfAnOpenComboBox()
{
    // Qt's combo box opens its list on Alt+Down and leaves the key accepted, as it comes from the window system: the
    // grid does not take it as well to move the focus down, which would close the editor and the list with it.
    QStandardItemModel model(3, 1);
    for (int row = 0; row < 3; ++row) {
        model.setData(model.index(row, 0), "apple");
        model.setData(model.index(row, 0), QStringList{"apple", "banana"}, KrvGridComboBoxItemsRole);
    }
    view()->setModel(&model);
    static_cast<GridColumn *>(view()->getColumn(0))->setEditorType(GridEditor::ComboBox);
    QTRY_VERIFY(!cellRect(1, 0).isEmpty());
    RealInput::moveTo(m_grid.get(), cellRect(1, 0).center());
    RealInput::click();
    QTRY_COMPARE(view()->focusedRowIndex(), 1);
    RealInput::key("Return");
    QTRY_VERIFY(view()->isEditing());
    RealInput::key("alt+Down");
    QTRY_VERIFY(QApplication::activePopupWidget());
    QVERIFY(view()->isEditing());
    QCOMPARE(view()->focusedRowIndex(), 1);
    RealInput::key("Down");
    RealInput::key("Return");
    QTRY_VERIFY(!QApplication::activePopupWidget());
    RealInput::key("Return");
    QTRY_VERIFY(!view()->isEditing());
    QCOMPARE(model.index(1, 0).data().toString(), QString("banana"));
    QCOMPARE(view()->focusedRowIndex(), 1);
}

void GridEditingDesktopTest::comboBoxListStaysOnTheScreen()
{
    // A cell's combo box lies in a hidden window of its own, which Qt's combo box takes for one off the screen: it
    // let its list run past the screen's bottom, under a grid at the screen's foot, with its last items out of reach.
    QStringList items;
    for (int item = 0; item < 40; ++item)
        items << QString("item %1").arg(item);
    QStandardItemModel model(3, 1);
    for (int row = 0; row < 3; ++row) {
        model.setData(model.index(row, 0), items.at(row));
        model.setData(model.index(row, 0), items, KrvGridComboBoxItemsRole);
    }
    view()->setModel(&model);
    static_cast<GridColumn *>(view()->getColumn(0))->setEditorType(GridEditor::ComboBox);
    const QRect screen = m_grid->screen()->availableGeometry();
    m_grid->resize(400, 160);
    m_grid->move(screen.left() + 100, screen.bottom() - 200);
    QTRY_VERIFY(m_grid->frameGeometry().bottom() > screen.bottom() - 60);
    QTRY_VERIFY(!cellRect(2, 0).isEmpty());
    RealInput::moveTo(m_grid.get(), cellRect(2, 0).center());
    RealInput::doubleClick();
    QTRY_VERIFY(view()->isEditing());
    RealInput::key("F4");
    QTRY_VERIFY(QApplication::activePopupWidget());
    QWidget *list = QApplication::activePopupWidget();
    auto *shown = list->findChild<QAbstractItemView *>();
    QVERIFY(shown);
    QTRY_VERIFY2(
        screen.contains(list->geometry()),
        qPrintable(QString("%1,%2 %3x%4").arg(list->x()).arg(list->y()).arg(list->width()).arg(list->height())));
    // The current item shows, and the last one can be reached.
    QVERIFY(shown->viewport()->rect().intersects(shown->visualRect(shown->currentIndex())));
    RealInput::key("End");
    RealInput::key("Return");
    QTRY_VERIFY(!QApplication::activePopupWidget());
    RealInput::key("Return");
    QTRY_VERIFY(!view()->isEditing());
    QCOMPARE(model.index(2, 0).data().toString(), items.last());
}

void GridEditingDesktopTest::calendarOpensByTheKeys_data()
{
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("close");
    QTest::addColumn<QString>("leave");
    QTest::addColumn<QDate>("stored");
    QTest::addColumn<int>("leftTo");
    const int date = 3;
    // Tab and Shift+Tab walk the sections of a date first, as Qt's own editor does, and leave it from the last and the
    // first.
    QTest::newRow("f4, chosen by enter") << "F4"
                                         << "Return"
                                         << "Return" << QDate(2024, 3, 2) << date;
    QTest::newRow("alt+down, chosen by enter") << "alt+Down"
                                               << "Return"
                                               << "Home shift+Tab" << QDate(2024, 3, 2) << date - 1;
    QTest::newRow("f4, cancelled by escape") << "F4"
                                             << "Escape"
                                             << "End Tab" << QDate(2024, 3, 1) << date + 1;
    QTest::newRow("f4, closed by f4") << "F4"
                                      << "F4"
                                      << "Return" << QDate(2024, 3, 1) << date;
    QTest::newRow("alt+down, closed by alt+up") << "alt+Down"
                                                << "alt+Up"
                                                << "Return" << QDate(2024, 3, 1) << date;
    QTest::newRow("f4, the edit cancelled by escape") << "F4"
                                                      << "Return"
                                                      << "Escape" << QDate(2024, 3, 1) << date;
}

void GridEditingDesktopTest::calendarOpensByTheKeys()
{
    // The calendar of a date editor opens by the keys of a combo box's list, and keeps the keyboard while it is open:
    // the arrows move its day, Enter chooses it, Escape and the keys that open it close it on the date that the editor
    // had.
    QFETCH(QString, open);
    QFETCH(QString, close);
    QFETCH(QString, leave);
    QFETCH(QDate, stored);
    QFETCH(int, leftTo);
    const int date = 3;
    QCOMPARE(kinds[date].editor, GridEditor::Date);
    RealInput::moveTo(m_grid.get(), cellRect(1, date).center());
    RealInput::doubleClick();
    QTRY_VERIFY(view()->isEditing());
    QCOMPARE(view()->focusedColumnIndex(), date);
    RealInput::key(open);
    QTRY_VERIFY(QApplication::activePopupWidget() && QApplication::activePopupWidget()->findChild<QCalendarWidget *>());
    auto *calendar = QApplication::activePopupWidget()->findChild<QCalendarWidget *>();
    QVERIFY(view()->isEditing());
    QCOMPARE(calendar->selectedDate(), QDate(2024, 3, 1));
    RealInput::key("Right");
    QTRY_COMPARE(calendar->selectedDate(), QDate(2024, 3, 2));
    saveShot(QGuiApplication::primaryScreen()->grabWindow(0).toImage(), "date-calendar-by-keys");
    QVERIFY(view()->isEditing());
    RealInput::key(close);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QVERIFY(view()->isEditing());
    auto *edit = qobject_cast<QDateTimeEdit *>(calendar->window()->parentWidget());
    QVERIFY(edit);
    QCOMPARE(edit->date(), close == "Return" ? QDate(2024, 3, 2) : QDate(2024, 3, 1));
    QCOMPARE(m_model->index(1, date).data(Qt::EditRole), QVariant(QDate(2024, 3, 1)));
    // The time editor next to it may open as the focus reaches it.
    QPointer<QDateTimeEdit> left = edit;
    for (const QString &key : leave.split(' '))
        RealInput::key(key);
    QTRY_VERIFY(!left);
    QCOMPARE(m_model->index(1, date).data(Qt::EditRole), QVariant(stored));
    QTRY_COMPARE(view()->focusedColumnIndex(), leftTo);
}

void GridEditingDesktopTest::idleWidgetsShowTheZoomedFont()
{
    // A progress bar stays in its cell while idle; it is made when the cell is first painted, after the row's layout.
    QStandardItemModel model(2, 1);
    for (int row = 0; row < 2; ++row)
        model.setData(model.index(row, 0), 40);
    view()->beginUpdate();
    view()->setModel(&model);
    static_cast<GridColumn *>(view()->getColumn(0))->setEditorType(GridEditor::Progress);
    view()->optionsref()->setZoomFactor(2);
    view()->endUpdate();
    const auto bars = [] {
        QList<const GridProgressBar *> found;
        for (const QWidget *widget : QApplication::allWidgets()) {
            if (const auto *bar = qobject_cast<const GridProgressBar *>(widget))
                found << bar;
        }
        return found;
    };
    QTRY_COMPARE(bars().size(), 2);
    const QFont zoomed = krv_font_apply_scale(view()->getColumnFont(view()->getColumn(0)), 2);
    for (const GridProgressBar *bar : bars())
        QCOMPARE(bar->font().pointSizeF(), zoomed.pointSizeF());
}

void GridEditingDesktopTest::pictureEditorTakesItsOwnShortcuts()
{
    // The picture editor's menu offers Paste on Ctrl+V: in a cell that key is the editor's, not the grid's, which
    // would paste the clipboard's text as a new row.
    QPixmap red(16, 16);
    red.fill(Qt::red);
    QStandardItemModel model(2, 1);
    showPictures(model, red, GridEditor::Picture);
    if (QTest::currentTestFailed())
        return;
    QImage blue(20, 20, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    auto *clip = new QMimeData;
    clip->setImageData(blue);
    clip->setText("a row");
    QApplication::clipboard()->setMimeData(clip);
    RealInput::moveTo(m_grid.get(), cellRect(1, 0).center());
    RealInput::doubleClick();
    QTRY_VERIFY(view()->isEditing());
    RealInput::key("ctrl+v");
    QTRY_VERIFY(view()->isModified());
    RealInput::key("Return");
    QTRY_VERIFY(!view()->isEditing());
    QCOMPARE(model.rowCount(), 2);
    const QVariant stored = model.index(1, 0).data(Qt::EditRole);
    const QImage picture =
        stored.canConvert<QPixmap>() ? stored.value<QPixmap>().toImage() : QImage::fromData(stored.toByteArray());
    QCOMPARE(picture.size(), QSize(20, 20));
    QCOMPARE(picture.pixelColor(10, 10), QColor(Qt::blue));
}

void GridEditingDesktopTest::newRowIsTypedWhereItWasClicked()
{
    // The row being added also stands at the end of the list: its editor opens in the new-row panel, under the
    // pointer, and what is typed there reaches the model.
    view()->optionsref()->setNewRowPlace(ItemPosition(2));
    const GraphicPrimitive *panel = view()->rowsGraphic()->newRowPanel();
    QTRY_VERIFY(panel && !panel->rect().isEmpty());
    const QRect panelOnGrid(panel->mapViewportToSite(QPoint()), panel->rect().size());
    RealInput::moveTo(m_grid.get(), panelOnGrid.center());
    RealInput::click();
    QTRY_VERIFY(view()->isNewRowEditing());
    QTRY_COMPARE(view()->focusedColumnIndex(), 0);
    RealInput::key("Return");
    QTRY_VERIFY(view()->isEditing());
    GridRowsLayoutEngine *engine = view()->layout()->rowsLayoutEngine();
    QCOMPARE(view()->editCell(), engine->newRowLayoutItem()->getCellGraphic(0));
    const QRect editor(view()->editCell()->mapViewportToSite(QPoint()), view()->editCell()->rect().size());
    QVERIFY2(panelOnGrid.contains(editor.center()), qPrintable(QString("%1,%2").arg(editor.x()).arg(editor.y())));
    RealInput::type("milk");
    RealInput::key("Tab");
    QTRY_COMPARE(m_model->index(3, 0).data().toString(), QString("milk"));
    RealInput::moveTo(m_grid.get(), cellRect(0, 1).center());
    RealInput::click();
    QTRY_VERIFY(!view()->isNewRowEditing());
    QCOMPARE(m_model->rowCount(), 4);
    QCOMPARE(m_model->index(3, 0).data().toString(), QString("milk"));
}

namespace {

/// Counts the paint events that reach one widget.
class PaintCount : public QObject
{
public:
    explicit PaintCount(QWidget *widget) { widget->installEventFilter(this); }
    int count() const { return m_count; }
    bool eventFilter(QObject *, QEvent *event) override
    {
        m_count += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }

private:
    int m_count = 0;
};

} // namespace

void GridEditingDesktopTest::pictureDropDownShowsItsPictureAgain()
{
    // The drop-down rolls in from a picture of itself taken while it is still hidden. Held open a while and closed
    // by Escape, it used to open again with a blank picture area on screen.
    QStandardItemModel model(2, 1);
    showPictures(model, pngOf(filled(QSize(30, 40), Qt::blue, QImage::Format_RGB32)), GridEditor::PictureComboBox);
    if (QTest::currentTestFailed())
        return;
    RealInput::moveTo(m_grid.get(), cellRect(1, 0).center());
    RealInput::doubleClick();
    QTRY_VERIFY(view()->isEditing());
    PictureComboBox *box = nullptr;
    const auto findBox = [&box] {
        const QList<QWidget *> widgets = QApplication::allWidgets();
        const auto found = std::find_if(widgets.begin(), widgets.end(),
                                        [](QWidget *widget) { return qobject_cast<PictureComboBox *>(widget); });
        box = found == widgets.end() ? nullptr : static_cast<PictureComboBox *>(*found);
        return box != nullptr;
    };
    QTRY_VERIFY(findBox());
    const auto shownPicture = [box] {
        QWidget *popup = box->pictureWidget()->window();
        const QWidget *label = box->pictureWidget()->widget();
        // The window as the X server holds it, not as the widgets would paint it now.
        const QImage onScreen = popup->screen()->grabWindow(popup->winId()).toImage();
        return onScreen.copy(QRect(label->mapTo(popup, QPoint()), label->size()));
    };
    const auto isBlue = [](const QImage &image) {
        return !image.isNull() && image.pixelColor(0, 0) == QColor(Qt::blue)
               && image.pixelColor(image.width() - 1, image.height() - 1) == QColor(Qt::blue);
    };
    for (int round = 1; round <= 5; ++round) {
        RealInput::key("F4");
        QTRY_VERIFY(box->pictureWidget()->window()->isVisible());
        QTRY_VERIFY2(isBlue(shownPicture()), qPrintable(QString("opening %1").arg(round)));
        // Held open for half a second or so, the drop-down came to repaint the picture's background, as Qt does when
        // it must; here that is asked for at once.
        QWidget *viewport = box->pictureWidget()->viewport();
        PaintCount paints(viewport);
        viewport->update();
        QTRY_VERIFY(paints.count() > 0);
        QVERIFY2(isBlue(shownPicture()), qPrintable(QString("held open %1").arg(round)));
        RealInput::key("Escape");
        QTRY_VERIFY(!box->pictureWidget()->window()->isVisible());
        QVERIFY(view()->isEditing());
    }
    QVERIFY(!view()->isModified());
}

void GridEditingDesktopTest::dropDownButtonsShowTheKeyboardFocus_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("key");
    // A blob's text takes Tab as a character, so Shift+Tab leaves it. The lookup's own grid keeps Tab for its rows.
    const struct
    {
        GridEditor::Type editor;
        const char *key;
    } dropDowns[] = {{GridEditor::PictureComboBox, "Tab"}, {GridEditor::Blob, "shift+Tab"}};
    for (const double zoom : {1.0, 2.0}) {
        for (const auto &dropDown : dropDowns) {
            const auto *kind = std::find_if(std::begin(otherKinds), std::end(otherKinds),
                                            [&](const Kind &other) { return other.editor == dropDown.editor; });
            QTest::addRow("%s at %g", kind->name, zoom)
                << zoom << int(kind - std::begin(otherKinds)) << QString(dropDown.key);
        }
    }
}

/// The buttons of a drop-down take the keyboard from its content, and the one that has it shows so, at every zoom.
void GridEditingDesktopTest::dropDownButtonsShowTheKeyboardFocus()
{
    QFETCH(double, zoom);
    QFETCH(int, column);
    QFETCH(QString, key);
    showKinds(Grid::TableView, zoom, kindSets[1]);
    RealInput::moveTo(m_grid.get(), cellRect(1, column).center());
    RealInput::doubleClick();
    QTRY_VERIFY(anyView()->isEditing());
    RealInput::key("F4");
    QTRY_VERIFY(qobject_cast<EditorPopup *>(QApplication::activePopupWidget()));
    auto *popup = static_cast<EditorPopup *>(QApplication::activePopupWidget());
    QHash<GridToolButton *, QImage> idle;
    for (GridToolButton *button : {popup->crossButton(), popup->okButton(), popup->cancelButton()}) {
        if (button->isVisible() && button->isEnabled())
            idle.insert(button, button->grab().toImage());
    }
    QVERIFY(!idle.isEmpty());
    QSet<GridToolButton *> reached;
    for (int press = 0; press < 8 && reached.size() < idle.size(); ++press) {
        QWidget *before = QApplication::focusWidget();
        RealInput::key(key);
        QTRY_VERIFY(QApplication::focusWidget() != before);
        auto *button = qobject_cast<GridToolButton *>(QApplication::focusWidget());
        if (!button)
            continue;
        reached.insert(button);
        QVERIFY2(button->grab().toImage() != idle.value(button), qPrintable(button->text()));
        saveShot(popup->grab().toImage(),
                 QString("drop-down-focus-%1-%2-%3").arg(column).arg(zoom).arg(button->text()));
    }
    QCOMPARE(reached.size(), idle.size());
    RealInput::key("Escape");
}

QTEST_MAIN(GridEditingDesktopTest)
#include "tst_grideditingdesktop.moc"
