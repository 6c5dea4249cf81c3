/*
 * Exercises the widgets behind the grid's cell editors mostly on their own: the progress bar, the
 * check box, the drop-down fields with their popups, and the picture editor. Each test builds its
 * own widgets, sends them events within the process, and reads the result from getters, from
 * geometry or from the pixels of a grabbed image. Modal dialogs block the code that opens them, so
 * their answers are set up beforehand: a timer polls for the dialog from inside its own event loop
 * and acts on it there. What outlasts a test is the clipboard, the current directory and the files
 * in the temporary directory.
 */
#include "Files.h"
#include "Pictures.h"
#include "SentInput.h"
#include "SwappedFile.h"

#include <KrvEditorPopup.h>
#include <KrvGrid.h>
#include <KrvGridCheckBox.h>
#include <KrvGridProgressBar.h>
#include <KrvGridViewBase.h>
#include <KrvGridViewOptions.h>
#include <KrvPictureComboBox.h>
#include <KrvPictureEditorWidget.h>
#include <KrvTableComboBox.h>
#include <KrvTextComboBox.h>

#include <QPrintDialog>
#include <QtTest>
#include <QtWidgets>

using namespace Korvan;

namespace {

QPixmap picture(int width, int height, const QColor &color = Qt::red)
{
    QPixmap pixmap(width, height);
    pixmap.fill(color);
    return pixmap;
}

/// Runs \a act on the next modal dialog of type Dialog once it is on screen.
template <class Dialog>
void whenDialogOpens(const std::function<void(Dialog *)> &act)
{
    // The timer lives on the heap because it has to outlast this function: it fires later, while
    // the dialog's event loop blocks the test. Call this before the code that opens the dialog.
    auto *timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        // The cast lets a wait pass over dialogs of other types, so a wait for a QFileDialog and
        // one for a QMessageBox can be pending together and each picks its own.
        if (auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget())) {
            // Stopped before acting, because the action may run an event loop of its own in which
            // the timer would fire again. The deferred deletion keeps the timer and this lambda
            // alive until control is back in the loop that called it.
            timer->stop();
            timer->deleteLater();
            act(dialog);
        }
    });
    timer->start();
}

void answerSaveDialog(const QString &file, const QString &filter)
{
    whenDialogOpens<QFileDialog>([file, filter](QFileDialog *dialog) {
        dialog->selectNameFilter(filter);
        // The name is entered after the filter is chosen, so it is the text that the dialog
        // accepts, whatever choosing a filter does to the field.
        dialog->findChild<QLineEdit *>("fileNameEdit")->setText(file);
        // accept() is protected in QFileDialog, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

// The text is copied before the click, which ends the box. A string passed in has to live until
// the box has been answered.
void answerMessage(QMessageBox::StandardButton answer, QString *text = nullptr)
{
    whenDialogOpens<QMessageBox>([answer, text](QMessageBox *box) {
        if (text)
            *text = box->text();
        box->button(answer)->click();
    });
}

/// A field of the kind "text", "picture" or "table".
CustomComboBox *makeDropDownField(const QByteArray &kind, QWidget *parent)
{
    if (kind == "text")
        return new TextComboBox(parent);
    if (kind == "picture")
        return new PictureComboBox(parent);
    // Any kind other than "text" and "picture" ends up here.
    return new TableComboBox(parent);
}

} // namespace

// A slot whose name ends in _data fills a table, and the slot of the same name without that ending
// runs once for each of its rows.
class GridEditorWidgetsTest : public QObject
{
    Q_OBJECT

private slots:
    // The clipboard belongs to the whole application, so what one test leaves there could
    // otherwise reach the next.
    void init() { QGuiApplication::clipboard()->clear(); }

    void progressBound_data();
    void progressBound();
    void progressStepsWrap();
    void progressSpinButtons();
    void progressHeldButtonRepeats();
    void progressWheelAndDial();
    void progressLabelBesideTheChunkStaysDark();

    void themeCheckBoxPaintsInsideItsMargin();
    void styleCheckBoxHitsOnlyTheBox();
    void themeCheckBoxTakesTheGridsPictures();

    void popupClosesWithOrWithoutData();
    void popupWidthAndButtons();
    void everyDropDownKeepsTheLeastSize_data();
    void everyDropDownKeepsTheLeastSize();
    void dropDownStaysOnTheScreen_data();
    void dropDownStaysOnTheScreen();
    void comboFieldKeys();
    void sizeGripResizesByTheDrag();
    void toolButtonTextureFollowsAutoRaise();
    void textComboBoxHtml();

    void pictureZoomSteps();
    void pictureAdjustSize();
    void pictureLoadIgnoresNonPictures();
    void pictureSaveNamesByFilterAndAsks();
    void pictureSaveReportsFailure();
    void pictureDropDownStaysOpenForDialogs();
    void picturePrintDialogKeepsToItsContent();
};

void GridEditorWidgetsTest::progressBound_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<bool>("wrapping");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("bounded");
    QTest::newRow("clamped") << 0 << 10 << false << 17 << 10;
    // Wrapping goes by maximum minus minimum, not by the number of values: with 0 to 10 the period
    // is 10, so 17 gives 7 and not 6, and -3 gives 7 as well.
    QTest::newRow("wrapped") << 0 << 10 << true << 17 << 7;
    QTest::newRow("wrapped below") << 0 << 10 << true << -3 << 7;
    QTest::newRow("inside") << 0 << 10 << true << 4 << 4;
    // The period is zero here, so a plain remainder would divide by zero; the single value of the
    // range is expected instead.
    QTest::newRow("one value wrapped") << 5 << 5 << true << 9 << 5;
}

void GridEditorWidgetsTest::progressBound()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(bool, wrapping);
    QFETCH(int, value);
    QFETCH(int, bounded);
    GridProgressBar bar;
    bar.setRange(minimum, maximum);
    bar.setWrapping(wrapping);
    QCOMPARE(bar.bound(value), bounded);
}

void GridEditorWidgetsTest::progressStepsWrap()
{
    GridProgressBar bar;
    bar.setRange(0, 10);
    bar.setValue(10);
    bar.stepBy(1);
    QCOMPARE(bar.value(), 10);
    bar.setWrapping(true);
    // A step past an end lands on the opposite end. This differs from bound(), whose period of 10
    // would turn 11 into 1.
    bar.stepBy(1);
    QCOMPARE(bar.value(), 0);
    bar.stepBy(-1);
    QCOMPARE(bar.value(), 10);
}

void GridEditorWidgetsTest::progressSpinButtons()
{
    GridProgressBar bar;
    bar.setRange(0, 10);
    bar.setValue(10);
    bar.resize(200, 30);
    bar.setEditFieldKind(GridProgressBar::SpinEditField);
    bar.show();
    QStyleOptionSpinBox option;
    // The style is asked where it puts the spin buttons, so the clicks hit them under any style.
    option.initFrom(&bar);
    option.subControls = QStyle::SC_All;
    const QRect up = bar.style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, &bar);
    const QRect down = bar.style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxDown, &bar);

    // The press is built by hand so that its accepted flag can be read afterwards. At the maximum
    // the up button has nothing to do and leaves the event unaccepted.
    QMouseEvent press(QEvent::MouseButtonPress, up.center(), bar.mapToGlobal(up.center()), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&bar, &press);
    QVERIFY(!press.isAccepted());
    QCOMPARE(bar.value(), 10);

    QTest::mouseClick(&bar, Qt::LeftButton, {}, down.center());
    QCOMPARE(bar.value(), 9);
    bar.setFocus();
    // A page down from 9 stops at the minimum, since it does not go below 0.
    QTest::keyClick(&bar, Qt::Key_PageDown);
    QCOMPARE(bar.value(), 0);
    QTest::keyClick(&bar, Qt::Key_Up);
    QCOMPARE(bar.value(), 1);
}

void GridEditorWidgetsTest::progressHeldButtonRepeats()
{
    GridProgressBar bar;
    // The wide range keeps the repeating steps from running into the maximum, where a standstill
    // would look like a released button.
    bar.setRange(0, 1000);
    bar.setValue(0);
    bar.resize(200, 30);
    bar.setEditFieldKind(GridProgressBar::SpinEditField);
    bar.show();
    QStyleOptionSpinBox option;
    option.initFrom(&bar);
    option.subControls = QStyle::SC_All;
    const QPoint up = bar.style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, &bar).center();
    QTest::mousePress(&bar, Qt::LeftButton, {}, up);
    QCOMPARE(bar.value(), 1);
    // A single press has been sent, so any value above 1 comes from the repetition.
    QTRY_VERIFY(bar.value() >= 5);
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, up);
    const int stopped = bar.value();
    // Waits longer than the style's delay before the first repeat, so that a timer still running
    // after the release would have changed the value.
    QTest::qWait(bar.style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatThreshold) + 100);
    QCOMPARE(bar.value(), stopped);
}

void GridEditorWidgetsTest::progressWheelAndDial()
{
    GridProgressBar bar;
    bar.setRange(0, 100);
    bar.setValue(50);
    bar.resize(200, 50);
    // A bar without an edit field is for display, and the wheel leaves it at 50. With the spin
    // field below, one notch with Ctrl moves it by ten.
    QVERIFY(SentInput::turnWheelAt(&bar, QPoint(100, 25), {0, 1}, Qt::ControlModifier));
    QCOMPARE(bar.value(), 50);

    bar.setEditFieldKind(GridProgressBar::SpinEditField);
    QVERIFY(SentInput::turnWheelAt(&bar, QPoint(100, 25), {0, 1}, Qt::ControlModifier));
    QCOMPARE(bar.value(), 60);

    bar.setEditFieldKind(GridProgressBar::DialEditField);
    // The dial takes a square at the right end, as wide as the bar is high: from x = 150 to 200,
    // with its centre at (175, 25). A click at x = 140 therefore misses it and changes nothing.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(140, 25));
    QCOMPARE(bar.value(), 60);
    // The dial's top is the middle of the range.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(175, 2));
    QCOMPARE(bar.value(), 50);
    // Left of the centre is the lower half.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(152, 25));
    QVERIFY(bar.value() < 50);
}

/// Past the end of the chunk that an idle bar draws, its label is written in the text's colour, not in the highlighted
/// one that stands white on the bar's white.
void GridEditorWidgetsTest::progressLabelBesideTheChunkStaysDark()
{
    GridProgressBar bar;
    bar.resize(200, 22);
    bar.setRange(0, 99);
    bar.setFormat(QStringLiteral("XXXXXXXXXXXXXXXXXXXX"));
    bar.setTextVisible(true);
    const auto grab = [&bar](int value) {
        bar.setValue(value);
        return bar.grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    // The reference: at the minimum there is no chunk, so the whole label stands in the normal
    // text colour.
    const QImage empty = grab(0);
    const QColor chunkColour = bar.palette().color(QPalette::Highlight);
    // With a range of 0 to 99 these values end the chunk around the middle of the bar, within the
    // long label.
    for (const int value : {40, 50, 60}) {
        const QImage image = grab(value);
        // Becomes the rightmost column that has a pixel in the exact highlight colour; as x rises,
        // the last match stays.
        int chunkEnd = -1;
        for (int x = 0; x < image.width(); ++x) {
            for (int y = 0; y < image.height(); ++y) {
                if (QColor(image.pixel(x, y)) == chunkColour)
                    chunkEnd = x;
            }
        }
        QVERIFY(chunkEnd > 0);
        // The style may fill its chunk a little short of the rectangle that it is given.
        const int styleInset = 2;
        const auto darkBeyond = [chunkEnd, styleInset](const QImage &picture) {
            int dark = 0;
            // Two pixels are left out at the borders, so that the bar's frame is not counted as
            // text.
            for (int x = chunkEnd + 1 + styleInset; x < picture.width() - 2; ++x) {
                for (int y = 2; y < picture.height() - 2; ++y)
                    dark += qGray(picture.pixel(x, y)) < 128;
            }
            return dark;
        };
        // The same region is counted in both images, so the numbers match when the label there is
        // drawn alike. Letters in the light highlighted colour would lower the count.
        QCOMPARE(darkBeyond(image), darkBeyond(empty));
    }
}

void GridEditorWidgetsTest::themeCheckBoxPaintsInsideItsMargin()
{
    GridCheckBox box;
    box.setAppearance(GridCheckBox::ThemeIcons);
    box.setAlignment(Qt::AlignCenter);
    box.resize(40, 20);
    box.setChecked(true);
    const QImage image = box.grab().toImage();
    // Grows into the bounding box of the visible pixels that are darker than a grey of 200, which
    // leaves out the light background.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0 && qGray(image.pixel(x, y)) < 200)
                ink |= QRect(x, y, 1, 1);
    QVERIFY(!ink.isNull());
    // A margin of one pixel on each side of 40 by 20 leaves x from 1 to 38 and y from 1 to 18.
    QVERIFY2(QRect(1, 1, 38, 18).contains(ink),
             qPrintable(QString("%1,%2 %3x%4").arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())));
    QVERIFY(ink.height() >= 14);
    // Checked and unchecked differ.
    box.setChecked(false);
    QVERIFY(box.grab().toImage() != image);
}

void GridEditorWidgetsTest::styleCheckBoxHitsOnlyTheBox()
{
    GridCheckBox box;
    box.setText(QStringLiteral("A long label beside the box"));
    // At its preferred size the label reaches near the right edge, so a point 5 pixels from that
    // edge belongs to the label and not to the box.
    box.resize(box.sizeHint());
    box.show();
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(box.width() - 5, box.height() / 2));
    QVERIFY(!box.isChecked());
    box.setHitAnywhereEnabled(true);
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(box.width() - 5, box.height() / 2));
    QVERIFY(box.isChecked());
}

void GridEditorWidgetsTest::themeCheckBoxTakesTheGridsPictures()
{
    Grid grid;
    grid.setViewType(Grid::TableView);
    grid.rootView()->optionsref()->setZoomFactor(2.0);
    grid.setProperty("checkBoxOnIcon", picture(64, 64, Qt::red));
    GridCheckBox box(&grid);
    box.setOwner(&grid);
    box.setAppearance(GridCheckBox::ThemeIcons);
    box.setAlignment(Qt::AlignCenter);
    box.resize(80, 60);
    box.setChecked(true);
    QImage image = box.grab().toImage();
    QRect red;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (QColor(image.pixel(x, y)) == QColor(Qt::red))
                red |= QRect(x, y, 1, 1);
    // The picture is 20 pixels at zoom 1, centred.
    QCOMPARE(red.size(), QSize(40, 40));
    QCOMPARE(red.center(), QRect(0, 0, 80, 60).center());

    // The value lists' check boxes take the filter pictures, which the grid does not replace here.
    box.setProperty("krv_filter_value", true);
    image = box.grab().toImage();
    QVERIFY(image.pixelColor(40, 30) != QColor(Qt::red));
}

void GridEditorWidgetsTest::popupClosesWithOrWithoutData()
{
    QWidget window;
    auto *field = new TextComboBox(&window);
    field->resize(200, 24);
    window.show();
    field->setText(QStringLiteral("before"));
    QSignalSpy changes(field, &CustomComboBox::dataChanged);

    field->showPopup();
    QTRY_VERIFY(field->popup()->isVisible());
    QVERIFY(!field->popup()->okButton()->isEnabled());
    QTest::keyClicks(field->textEdit(), "x");
    QVERIFY(field->popup()->okButton()->isEnabled());
    // Cancel drops the typed "x": the field keeps its text and no dataChanged is sent.
    QTest::mouseClick(field->popup()->cancelButton(), Qt::LeftButton);
    QCOMPARE(field->text(), QStringLiteral("before"));
    QCOMPARE(changes.count(), 0);

    field->showPopup();
    QTRY_VERIFY(field->popup()->isVisible());
    QTest::keyClicks(field->textEdit(), "y");
    // Unlike Cancel, the cross keeps what was typed and closes the popup as an accepted edit. The
    // spy counts from the start of the test, so this is the first and only signal.
    QTest::mouseClick(field->popup()->crossButton(), Qt::LeftButton);
    QCOMPARE(changes.count(), 1);
    QVERIFY(field->text().contains('y'));
    QVERIFY(field->isModified());
}

void GridEditorWidgetsTest::popupWidthAndButtons()
{
    QWidget window;
    auto *narrow = new TextComboBox(&window);
    // At 100 pixels this field is narrower than the popup's least width of 150, while the other
    // one, at 400, is wider and passes its own width on to its popup.
    narrow->setGeometry(0, 0, 100, 24);
    auto *wide = new TextComboBox(&window);
    wide->setGeometry(0, 30, 400, 24);
    window.show();
    narrow->setPopupButtons(EditorPopup::CrossButton);
    narrow->showPopup();
    QTRY_VERIFY(narrow->popup()->isVisible());
    // The minimum width, unless the buttons need more.
    QCOMPARE(narrow->popup()->width(), qMax(150, narrow->popup()->minimumSizeHint().width()));
    QVERIFY(narrow->popup()->width() < 200);
    QCOMPARE(narrow->popup()->geometry().topLeft(), narrow->mapToGlobal(QPoint(0, 24)));
    QVERIFY(narrow->popup()->crossButton()->isVisible());
    QVERIFY(!narrow->popup()->okButton()->isVisible());
    QVERIFY(!narrow->popup()->cancelButton()->isVisible());
    // The popup's own buttons carry the masked pictures.
    QVERIFY(!narrow->popup()->crossButton()->icon().isNull());
    const QImage cross = narrow->popup()->crossButton()->icon().pixmap(24).toImage();
    // A transparent corner shows that the picture's mask is applied; without it the pixel would be
    // opaque.
    QCOMPARE(qAlpha(cross.pixel(0, 0)), 0);
    narrow->popup()->close();

    wide->setPopupButtons(EditorPopup::OkButton | EditorPopup::CancelButton);
    wide->showPopup();
    QTRY_VERIFY(wide->popup()->isVisible());
    QCOMPARE(wide->popup()->width(), 400);
    QVERIFY(!wide->popup()->crossButton()->isVisible());
    QVERIFY(wide->popup()->okButton()->isVisible());
    QVERIFY(!wide->popup()->cancelButton()->icon().isNull());
}

void GridEditorWidgetsTest::everyDropDownKeepsTheLeastSize_data()
{
    QTest::addColumn<QByteArray>("kind");
    for (const char *kind : {"text", "picture", "table"})
        QTest::newRow(kind) << QByteArray(kind);
}

void GridEditorWidgetsTest::everyDropDownKeepsTheLeastSize()
{
    QFETCH(QByteArray, kind);
    QWidget window;
    CustomComboBox *field = makeDropDownField(kind, &window);
    // The field is far narrower than the least size of 150 by 100, so the popup cannot take its
    // width from the field.
    field->setGeometry(0, 0, 60, 24);
    window.show();
    field->showPopup();
    QTRY_VERIFY(field->popup()->isVisible());
    QCOMPARE(field->popup()->centralWidget(), field->editorWidget());
    QCOMPARE(field->popup()->minimumSize(), QSize(150, 100));
    QVERIFY(field->popup()->width() >= 150);
    QVERIFY(field->popup()->height() >= 100);
    QCOMPARE(field->popup()->geometry().topLeft(), field->mapToGlobal(QPoint(0, 24)));
}

void GridEditorWidgetsTest::dropDownStaysOnTheScreen_data()
{
    QTest::addColumn<QByteArray>("kind");
    // The offsets leave too little room on purpose. With y = -30 a field 24 high has 6 pixels
    // beneath it, so the drop-down must open above; with x = -100 a drop-down at least 150 wide
    // would stick out by 50 or more.
    QTest::addColumn<QPoint>("fromCorner");
    QTest::addColumn<bool>("above");
    // The field's place, from the screen's bottom-right corner.
    for (const char *kind : {"text", "picture", "table"}) {
        QTest::addRow("%s at the bottom", kind) << QByteArray(kind) << QPoint(-500, -30) << true;
        QTest::addRow("%s at the right", kind) << QByteArray(kind) << QPoint(-100, -500) << false;
        QTest::addRow("%s in the corner", kind) << QByteArray(kind) << QPoint(-100, -30) << true;
    }
}

void GridEditorWidgetsTest::dropDownStaysOnTheScreen()
{
    // A drop-down that has no room under its field opens above it, and one that would reach past the screen's right
    // edge moves left, so that its content and its buttons can all be reached.
    QFETCH(QByteArray, kind);
    QFETCH(QPoint, fromCorner);
    QFETCH(bool, above);
    // Without a frame the window covers just the field, so the field stands exactly where the
    // geometry puts it.
    QWidget window(nullptr, Qt::FramelessWindowHint);
    CustomComboBox *field = makeDropDownField(kind, &window);
    field->setGeometry(0, 0, 80, 24);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // bottomRight() is the last pixel inside the screen, hence the added (1, 1). On an area of
    // 1920 by 1080 from the origin, an offset of (-500, -30) puts the field at (1420, 1050).
    window.setGeometry(QRect(screen.bottomRight() + QPoint(1, 1) + fromCorner, QSize(80, 24)));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    field->showPopup();
    QTRY_VERIFY(field->popup()->isVisible());
    const QRect popup = field->popup()->geometry();
    const QRect fieldOnScreen(field->mapToGlobal(QPoint()), field->size());
    QVERIFY2(screen.contains(popup),
             qPrintable(QString("%1,%2 %3x%4").arg(popup.x()).arg(popup.y()).arg(popup.width()).arg(popup.height())));
    QVERIFY(popup.height() >= 100);
    // bottom() of a QRect is its last row and not the one after it, so touching rectangles differ
    // by 1.
    if (above)
        QCOMPARE(popup.bottom(), fieldOnScreen.top() - 1);
    else
        QCOMPARE(popup.top(), fieldOnScreen.bottom() + 1);
}

void GridEditorWidgetsTest::comboFieldKeys()
{
    QWidget window;
    auto *field = new TextComboBox(&window);
    field->resize(200, 24);
    window.show();
    field->setFocus();
    QKeyEvent ctrlSpace(QEvent::KeyPress, Qt::Key_Space, Qt::ControlModifier);
    QApplication::sendEvent(field, &ctrlSpace);
    QVERIFY(ctrlSpace.isAccepted());
    // popup() stays null until the drop-down is first opened, so this shows that Ctrl+Space is
    // taken by the field but opens nothing.
    QVERIFY(!field->popup());
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(field, &letter);
    // A plain letter is left unaccepted, so it can travel on to the field's parents.
    QVERIFY(!letter.isAccepted());
    QTest::keyClick(field, Qt::Key_Down, Qt::AltModifier);
    QVERIFY(field->popup());
    QTRY_VERIFY(field->popup()->isVisible());
}

void GridEditorWidgetsTest::sizeGripResizesByTheDrag()
{
    QWidget window;
    auto *field = new TextComboBox(&window);
    field->resize(200, 24);
    window.show();
    field->showPopup();
    EditorPopup *popup = field->popup();
    QTRY_VERIFY(popup->isVisible());
    auto *grip = popup->findChild<QSizeGripEx *>();
    QVERIFY(grip);
    const QSize before = popup->size();
    // The drag starts in the middle of the grip. The popup must grow by the distance moved from
    // there, (30, 20), without a jump by the pointer's place within the grip.
    const QPoint start(grip->width() / 2, grip->height() / 2);
    QTest::mousePress(grip, Qt::LeftButton, {}, start);
    SentInput::dragTo(grip, start + QPoint(30, 20));
    QTest::mouseRelease(grip, Qt::LeftButton, {}, start + QPoint(30, 20));
    QCOMPARE(popup->size(), before + QSize(30, 20));
}

void GridEditorWidgetsTest::toolButtonTextureFollowsAutoRaise()
{
    QWidget window;
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::white);
    window.setPalette(palette);
    auto *button = new GridToolButton(&window);
    button->setText(QStringLiteral("Ok"));
    button->resize(button->sizeHint());
    window.resize(100, 40);
    auto textured = [&] {
        // The window is grabbed and not the button, so that where the button paints nothing, the
        // white background of its parent shows and does not count as coloured.
        const QImage image = window.grab(button->geometry()).toImage();
        int coloured = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                coloured += image.pixelColor(x, y) != QColor(Qt::white);
        // The text alone covers far less than the texture does.
        return coloured > image.width() * image.height() / 2;
    };
    QVERIFY(textured());
    button->setAutoRaise(true);
    QVERIFY(!textured());
    QVERIFY(button->autoRise());
}

void GridEditorWidgetsTest::textComboBoxHtml()
{
    TextComboBox field;
    field.setHTML(true);
    field.setText(QStringLiteral("<b>bold</b> words"));
    // In HTML mode text() returns a whole document around the given fragment. Switching the mode
    // off leaves the plain words, and neither setting the text nor switching counts as a
    // modification.
    QVERIFY(field.text().contains("<!DOCTYPE HTML"));
    field.setHTML(false);
    QCOMPARE(field.text(), QStringLiteral("bold words"));
    QVERIFY(!field.isModified());
}

void GridEditorWidgetsTest::pictureZoomSteps()
{
    PictureEditorWidget widget;
    widget.setPixmap(picture(100, 100));
    // Each step multiplies by 1.25. The action is still enabled at 2.44140625 and goes off once
    // the fifth step has passed 3.
    const double in[] = {1.25, 1.5625, 1.953125, 2.44140625, 3.0517578125};
    for (double expected : in) {
        QVERIFY(widget.zoomInAction()->isEnabled());
        widget.zoomIn();
        QCOMPARE(widget.scaleFactor(), expected);
    }
    QVERIFY(!widget.zoomInAction()->isEnabled());
    widget.actualSize();
    for (int i = 0; i < 4; ++i)
        widget.zoomOut();
    // Zooming out multiplies by 0.8: four steps give 0.4096, where a further step is still
    // allowed. The fifth gives 0.32768, which disables the action and shows 100 pixels as 32.768,
    // rounded to 33.
    QVERIFY(qFuzzyCompare(widget.scaleFactor(), 0.4096));
    QVERIFY(widget.zoomOutAction()->isEnabled());
    widget.zoomOut();
    QVERIFY(!widget.zoomOutAction()->isEnabled());
    QCOMPARE(widget.widget()->size(), QSize(33, 33));
}

void GridEditorWidgetsTest::pictureAdjustSize()
{
    PictureEditorWidget widget;
    // A frame would take pixels from the 200 that the picture has to fit into, and the scale would
    // no longer be exactly 0.2.
    widget.setFrameShape(QFrame::NoFrame);
    widget.resize(200, 200);
    widget.setPixmap(picture(1000, 500));
    widget.adjustSize();
    // The tighter side decides: 200 / 1000 is 0.2 and 200 / 500 is 0.4, so the picture is shown at
    // 200 by 100.
    QCOMPARE(widget.scaleFactor(), 0.2);
    QCOMPARE(widget.widget()->size(), QSize(200, 100));
}

void GridEditorWidgetsTest::pictureLoadIgnoresNonPictures()
{
    PictureEditorWidget widget;
    widget.setPixmap(picture(4, 4));
    QSignalSpy changes(&widget, &PictureEditorWidget::pictureChanged);
    const QString junk = writeFile(QDir::temp().filePath("junk.png"), "not a picture");
    QVERIFY(!widget.loadImage(junk));
    // Fifty kilobytes that a decoder makes 400 million pixels of.
    QVERIFY(!widget.loadImage(writeFile(QDir::temp().filePath("large.png"), pngOfZeros({20000, 20000}))));
    // A pipe is not read, though a picture comes through it: by its name, or where Qt looks for a name without its
    // suffix; and neither is one put in the file's place once its name was looked at.
    const QTemporaryDir folder;
    // The pictures differ in size, 4 in the widget, 5 through the pipe and the swap, 6 in the
    // file, so the size checked at the end tells whether one of them got in.
    const QByteArray other = pngOf(picture(5, 5).toImage());
    const FedPipe pipe(folder.filePath("pipe.png"), other);
    QVERIFY(!widget.loadImage(pipe.path()));
    QVERIFY(!widget.loadImage(folder.filePath("pipe")));
    const QString swappedFile = writeFile(folder.filePath("swapped.png"), pngOf(picture(6, 6).toImage()));
    {
        const SwappedFile swapped(swappedFile, other);
        QVERIFY(!widget.loadImage(swappedFile));
        QVERIFY(swapped.swapped());
    }
    // Covers all the refused loads at once: a load that fails sends no signal, keeps the 4 by 4
    // picture and does not mark the widget as modified.
    QCOMPARE(changes.count(), 0);
    QCOMPARE(widget.pixmap().size(), QSize(4, 4));
    QVERIFY(!widget.isModified());

    const QString real = QDir::temp().filePath("real.png");
    QVERIFY(picture(9, 7).save(real));
    QVERIFY(widget.loadImage(real));
    QCOMPARE(changes.count(), 1);
    QVERIFY(widget.isModified());
    QCOMPARE(widget.pixmap().size(), QSize(9, 7));
}

void GridEditorWidgetsTest::pictureSaveNamesByFilterAndAsks()
{
    QDir::setCurrent(QDir::tempPath());
    PictureEditorWidget widget;
    widget.setPixmap(picture(5, 5));
    const QString chosen = QDir::temp().filePath("photo.jpg");
    const QString saved = QDir::temp().filePath("photo.PNG");
    // With no file under the final name, the first save has nothing to replace and asks no
    // question.
    QFile::remove(saved);

    answerSaveDialog(chosen, "PNG");
    widget.save();
    // The chosen filter's name replaces the suffix as it stands, so photo.jpg is written as
    // photo.PNG.
    QCOMPARE(QImage(saved).size(), QSize(5, 5));
    QVERIFY(!QFile::exists(chosen));

    // The final name is asked about before it is replaced.
    widget.setPixmap(picture(8, 8));
    QString question;
    // Both answers are set up before save(), which blocks. The dialog is given photo.jpg, which
    // does not exist, so the question about photo.PNG has to come from the widget.
    answerSaveDialog(chosen, "PNG");
    answerMessage(QMessageBox::No, &question);
    widget.save();
    QVERIFY(question.contains("photo.PNG"));
    // The size tells the two pictures apart: after No the file still holds the 5 by 5 one, and
    // after Yes it holds the 8 by 8 one.
    QCOMPARE(QImage(saved).size(), QSize(5, 5));

    answerSaveDialog(chosen, "PNG");
    answerMessage(QMessageBox::Yes);
    widget.save();
    QCOMPARE(QImage(saved).size(), QSize(8, 8));
}

void GridEditorWidgetsTest::pictureSaveReportsFailure()
{
    PictureEditorWidget widget;
    widget.setPixmap(picture(300, 300, Qt::transparent));
    const QString path = QDir::temp().filePath("full.png");
    {
        // The object's scope limits its effect to the save, and the checks on the error and the
        // file come after it is gone.
        FullDisk disk(16);
        QVERIFY(!widget.saveImage(path, "PNG"));
    }
    QVERIFY(!widget.lastError().isEmpty());
    // A failed save must not leave a partly written file behind.
    QVERIFY(!QFile::exists(path));

    QString warning;
    answerSaveDialog(QDir::temp().filePath("x.png"), "PNG");
    answerMessage(QMessageBox::Ok, &warning);
    {
        FullDisk disk(16);
        // save() tells of the failure through a message box, which answerMessage() closes. The box
        // names the file as it would have been written, with the filter's suffix.
        widget.save();
    }
    QVERIFY(warning.contains("x.PNG"));
    QVERIFY(!QFile::exists(QDir::temp().filePath("x.PNG")));
}

void GridEditorWidgetsTest::pictureDropDownStaysOpenForDialogs()
{
    QWidget window;
    auto *field = new PictureComboBox(&window);
    field->resize(200, 24);
    window.show();
    field->setPixmap(picture(10, 10));
    QSignalSpy changes(field, &CustomComboBox::dataChanged);
    field->showPopup();
    QTRY_VERIFY(field->popup()->isVisible());

    const QString file = QDir::temp().filePath("loaded.png");
    QVERIFY(picture(6, 6, Qt::blue).save(file));
    // Stays false if the dialog never opens, so the check after load() fails in that case too.
    bool heldOpen = false;
    whenDialogOpens<QFileDialog>([&](QFileDialog *dialog) {
        heldOpen = field->popup()->isAutoHiding();
        // Tries to hide the popup while the dialog is up. It has to stay visible, as otherwise the
        // picture editor inside it would vanish in the middle of loading.
        field->popup()->hide();
        heldOpen = heldOpen && field->popup()->isVisible();
        dialog->findChild<QLineEdit *>("fileNameEdit")->setText(file);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    // Returns after the dialog has closed, so the lambda's references to local variables are still
    // valid when it runs.
    field->pictureWidget()->load();
    QVERIFY(heldOpen);
    QVERIFY(field->popup()->isVisible());
    // The hold ends with the dialog; from here on the popup can be closed again, as the Ok button
    // then does.
    QVERIFY(!field->popup()->isAutoHiding());
    QCOMPARE(field->pixmap().size(), QSize(6, 6));
    QVERIFY(field->popup()->okButton()->isEnabled());
    QTest::mouseClick(field->popup()->okButton(), Qt::LeftButton);
    QVERIFY(!field->popup()->isVisible());
    QCOMPARE(changes.count(), 1);
}

void GridEditorWidgetsTest::picturePrintDialogKeepsToItsContent()
{
    // A window manager draws a resize handle under a window that can be resized, and none under one of one size.
    const auto isFixed = [](QWidget *dialog) {
        const QWindow *window = dialog->windowHandle();
        // The limits are read from the QWindow, which is what the window manager gets to see. They
        // must also equal the size hint, so that a dialog fixed at some other size does not pass.
        return window && window->minimumSize() == window->maximumSize() && window->minimumSize() == dialog->sizeHint();
    };
    PictureEditorWidget widget;
    widget.setPixmap(picture(40, 30));
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));

    // Both sizes start out invalid, as (-1, -1), and are filled in just when the dialog proves
    // fixed. The checks after print() thus fail for a resizable dialog as well.
    QSize folded;
    QSize unfolded;
    bool innerFixed = false;
    whenDialogOpens<QPrintDialog>([&](QPrintDialog *dialog) {
        if (isFixed(dialog))
            folded = dialog->size();
        const auto button = [dialog](const QString &text) {
            for (QPushButton *button : dialog->findChildren<QPushButton *>())
                if (button->text().startsWith(text))
                    return button;
            return static_cast<QPushButton *>(nullptr);
        };
        // The printer's properties, which it opens, keep to theirs too.
        QPushButton *properties = button(QPrintDialog::tr("P&roperties"));
        QVERIFY(properties);
        // Set up before the click, which blocks while the inner dialog is open. QPrintDialog is a
        // QDialog too and would match this wait, hence the comparison with the outer dialog.
        whenDialogOpens<QDialog>([&](QDialog *inner) {
            innerFixed = inner != dialog && isFixed(inner);
            inner->reject();
        });
        properties->click();
        // So does the dialog when it unfolds its options.
        QPushButton *options = button(QPrintDialog::tr("&Options"));
        QVERIFY(options);
        options->click();
        // The new size comes with later events, so it is polled for before the dialog is measured
        // again.
        QTRY_VERIFY(dialog->size() != folded);
        if (isFixed(dialog))
            unfolded = dialog->size();
        dialog->reject();
    });
    widget.print();
    QVERIFY(folded.isValid());
    QVERIFY(unfolded.height() > folded.height());
    QVERIFY(innerFixed);
}

QTEST_MAIN(GridEditorWidgetsTest)
#include "tst_grideditorwidgets.moc"
