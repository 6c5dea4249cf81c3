/*
 * Tests the designer's small controls one by one, without its main window: colour, pattern and
 * line choosers, the code editor button, file selection, option panels and the keeper of form
 * geometry. User input is played as key presses and mouse clicks. A click that opens a modal
 * dialog does not return until the dialog closes, so the answer is queued first through
 * answerNextDialog(). The geometry tests show a dialog, close it and build another with the same
 * name, which must find the stored size in the settings. Those settings are cleared before each
 * test.
 */
#include "dizcodeeditdialog.h"
#include "dizcondformatbutton.h"
#include "dizfileselector.h"
#include "dizfillpatterncombo.h"
#include "dizformgeometry.h"
#include "dizitemsourcetypecombo.h"
#include "dizlabeloptwidget.h"
#include "dizlinestylecombo.h"
#include "dizlinestyleeditor.h"
#include "dizpanelbuttons.h"
#include "dizspectextoptwidget.h"
#include "dizsqltextedit.h"
#include "kscolorpicker.h"
#include "qtcolorcombobox.h"
#include "vedadoitem.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QtTest>

// Lets QtTest carry an alignment in a data column and fetch it again.
Q_DECLARE_METATYPE(Qt::Alignment)

namespace {

// Remembers the size it had when it was about to appear, before a window manager could refuse a later resize.
class SizeAtShowDialog : public QDialog
{
public:
    QSize sizeAtShow;

protected:
    void showEvent(QShowEvent *event) override
    {
        // Overwritten at each show, so after a second show() it holds the size of that one.
        sizeAtShow = size();
        QDialog::showEvent(event);
    }
};

// Takes its final, larger font only as it is shown, as a form's children take their platform font.
class LateFontLabel : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void showEvent(QShowEvent *event) override
    {
        QFont large = font();
        // Measured from the application font, not from the label's own. A font of 10 points gives
        // 30 at the first show and 30 again at the second, so the label does not go on growing.
        large.setPointSizeF(QApplication::font().pointSizeF() * 3);
        setFont(large);
        QLabel::showEvent(event);
    }
};

} // namespace

namespace {

// Runs once the next modal dialog is up, as a user would answer it.
template <typename Dialog, typename Answer>
void answerNextDialog(Answer answer)
{
    // Must be called before the step that opens the dialog. The zero timer fires inside the
    // dialog's event loop and waits until a modal window of the wanted class is active. The answer
    // is captured by value, as this function has long returned by then.
    QTimer::singleShot(0, [answer] {
        QTRY_VERIFY(qobject_cast<Dialog *>(QApplication::activeModalWidget()));
        answer(qobject_cast<Dialog *>(QApplication::activeModalWidget()));
    });
}

void chooseColor(const QColor &color)
{
    answerNextDialog<QColorDialog>([color](QColorDialog *dialog) {
        dialog->setCurrentColor(color);
        dialog->accept();
    });
}

void cancelColorDialog()
{
    // Rejecting also ends the dialog's event loop, so the click or key press that opened it
    // returns to the test.
    answerNextDialog<QColorDialog>([](QColorDialog *dialog) { dialog->reject(); });
}

QtColorComboBox *hostCombo(QWidget *parent, const QColor &itemColor)
{
    auto *combo = new QtColorComboBox(parent);
    combo->setStandardColors();
    combo->setColorDialogEnabled(true);
    // The argument true adds the colour as a user colour if it is not listed, so a host can pass
    // whatever colour its item has. The combo belongs to the parent widget.
    combo->setCurrentColor(itemColor, true);
    return combo;
}

} // namespace

class TestDesignerWidgets : public QObject
{
    Q_OBJECT

private slots:
    // A size kept by one test would otherwise shape a dialog of the next.
    void init() { QSettings().clear(); }

    void colorComboEntries()
    {
        QtColorComboBox combo;
        combo.setColorDialogEnabled(true);
        combo.setStandardColors();
        // Seventeen colours and the entry "More..." make 18 entries. "More..." is the last one, at
        // index 17, and has no colour of its own.
        QCOMPARE(combo.count(), 18);
        QCOMPARE(combo.colorCount(), 17);
        QCOMPARE(combo.itemText(17), "More...");
        QVERIFY(!combo.color(17).isValid());
        QCOMPARE(combo.itemText(14), "Gray");
        QCOMPARE(combo.color(14), QColor(0xa0, 0xa0, 0xa4));

        combo.setCurrentColor(Qt::darkRed, true);
        // Dark red is a standard colour, so it is selected where it stands and nothing is added.
        QCOMPARE(combo.currentIndex(), 3);
        QCOMPARE(combo.count(), 18);
        combo.setCurrentColor(QColor(1, 2, 3), true);
        combo.setCurrentColor(QColor(4, 5, 6), true);
        // User colours go in before "More...", numbered as they come: the two take places 17 and
        // 18, and "More..." moves on to 19.
        QCOMPARE(combo.itemText(17), "User color 1");
        QCOMPARE(combo.itemText(18), "User color 2");
        QCOMPARE(combo.currentIndex(), 18);
        QCOMPARE(combo.itemText(19), "More...");
        // With false an unlisted colour is ignored: neither the count of 20 nor the selection
        // changes.
        combo.setCurrentColor(QColor(7, 8, 9), false);
        QCOMPARE(combo.count(), 20);
        QCOMPARE(combo.currentColor(), QColor(4, 5, 6));

        QSignalSpy highlighted(&combo, qOverload<const QColor &>(&QtColorComboBox::highlighted));
        // The signal of the base class is sent by index to see how the combo translates it. Index
        // 19 is "More..." and yields no colour, while index 2 yields red, so one signal arrives.
        emit combo.QComboBox::highlighted(19);
        emit combo.QComboBox::highlighted(2);
        QCOMPARE(highlighted.count(), 1);
        QCOMPARE(highlighted.at(0).at(0).value<QColor>(), QColor(Qt::red));
        QVERIFY(combo.sizeHint().width() > combo.fontMetrics().horizontalAdvance("User Color 99"));
    }

    // A layout squeezed to its minimum, as a dialog opens at a high font resolution, still shows a user colour's
    // whole name beside its swatch.
    void colorComboIsNeverSqueezed()
    {
        QWidget panel;
        auto *layout = new QHBoxLayout(&panel);
        auto *combo = new QtColorComboBox;
        // A large swatch takes room from the name, which makes a field that is too narrow show up.
        combo->setIconSize(QSize(24, 24));
        layout->addWidget(combo);
        layout->addWidget(new QLineEdit);
        combo->setStandardColors();
        combo->setColorDialogEnabled(true);
        combo->setCurrentColor(QColor(1, 2, 3), true);
        // Measured once before the font grows, as a form is laid out before its dialog's font applies.
        panel.minimumSizeHint();
        QFont large = panel.font();
        // A font of 10 points grows to 15, so a width measured before would be too small now.
        large.setPointSizeF(large.pointSizeF() * 1.5);
        panel.setFont(large);
        panel.resize(panel.minimumSizeHint());
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QCOMPARE(combo->currentText(), "User color 1");
        QStyleOptionComboBox option;
        // Fills in the geometry, font and state of the combo, from which the style works out the
        // part left for icon and text.
        option.initFrom(combo);
        const QRect field =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        // The field must hold the swatch of 24 pixels, 4 pixels more and the width of the name.
        QVERIFY2(field.width()
                     >= combo->iconSize().width() + 4 + combo->fontMetrics().horizontalAdvance("User color 1"),
                 qPrintable(QString::number(field.width())));
    }

    // The open list is as wide as the longest colour name beside its swatch, though the field is only as wide as
    // "User Color 99": "Dark magenta" was drawn "Dark ...genta".
    void colorComboListShowsWholeNames()
    {
        QWidget host;
        auto *layout = new QHBoxLayout(&host);
        QtColorComboBox *combo = hostCombo(&host, Qt::black);
        layout->addWidget(combo);
        // The stretch takes the spare width, so the combo is no wider than it asks to be.
        layout->addStretch();
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        combo->showPopup();
        QAbstractItemView *list = combo->view();
        QTRY_VERIFY(list->isVisible());
        for (int row = 0; row < combo->count(); ++row) {
            const QModelIndex index = list->model()->index(row, 0);
            // Two conditions must hold for a row: the entry asks for at least the width of its
            // text, and the visible part of the list is at least as wide as the entry.
            const int entry = list->sizeHintForIndex(index).width();
            const int shown = combo->fontMetrics().horizontalAdvance(combo->itemText(row));
            QVERIFY2(entry >= shown && list->viewport()->width() >= entry,
                     qPrintable(QString("%1: %2 wide, needs %3, list %4")
                                    .arg(combo->itemText(row))
                                    .arg(shown)
                                    .arg(entry)
                                    .arg(list->viewport()->width())));
        }
        // A list that is widened beyond its field must still end within the screen.
        QVERIFY(list->window()->geometry().right() <= list->window()->screen()->availableGeometry().right());
        combo->hidePopup();
    }

    // What a host dialog sees: every choice, cancelled or not, leaves a valid colour to write into the item.
    void colorComboMoreAndCancel()
    {
        QWidget host;
        QtColorComboBox *combo = hostCombo(&host, Qt::blue);
        host.show();
        combo->setFocus();
        QSignalSpy activated(combo, qOverload<const QColor &>(&QtColorComboBox::activated));

        // The down key moves from blue to the next entry, dark blue, and reports it as a choice of
        // the user.
        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(activated.takeLast().at(0).value<QColor>(), QColor(Qt::darkBlue));

        // The End key selects "More...", which opens the colour dialog within the key press. The
        // answer therefore has to be waiting already.
        cancelColorDialog();
        QTest::keyClick(combo, Qt::Key_End);
        // Cancelling reports the earlier colour again, and the combo goes back to it instead of
        // staying on "More...".
        QCOMPARE(activated.takeLast().at(0).value<QColor>(), QColor(Qt::darkBlue));
        QCOMPARE(combo->currentColor(), QColor(Qt::darkBlue));

        chooseColor(QColor(0x12, 0x34, 0x56));
        QTest::keyClick(combo, Qt::Key_End);
        QCOMPARE(activated.takeLast().at(0).value<QColor>(), QColor(0x12, 0x34, 0x56));
        // The chosen colour was not listed, so it becomes the first user colour, while "More..."
        // stays last.
        QCOMPARE(combo->currentText(), "User color 1");
        QCOMPARE(combo->itemText(combo->count() - 1), "More...");

        QTest::keyClick(combo, Qt::Key_Home);
        QCOMPARE(activated.takeLast().at(0).value<QColor>(), QColor(Qt::black));
        cancelColorDialog();
        QTest::keyClick(combo, Qt::Key_End);
        // Cancelling returns to the latest selection, black at index 0, and not to the user colour
        // chosen before it.
        QCOMPARE(activated.takeLast().at(0).value<QColor>(), QColor(Qt::black));
        QCOMPARE(combo->currentIndex(), 0);
    }

    // The host selected a listed colour and the user cancels at once: that colour, not an invalid one.
    void colorComboCancelFirst()
    {
        QWidget host;
        QtColorComboBox *combo = hostCombo(&host, Qt::green);
        host.show();
        combo->setFocus();
        QSignalSpy activated(combo, qOverload<const QColor &>(&QtColorComboBox::activated));
        // Green was set by code and no choice of the user came before, so the combo has to fall
        // back on the colour that the host gave it.
        cancelColorDialog();
        QTest::keyClick(combo, Qt::Key_End);
        QCOMPARE(activated.count(), 1);
        QCOMPARE(activated.at(0).at(0).value<QColor>(), QColor(Qt::green));
        QCOMPARE(combo->currentColor(), QColor(Qt::green));
        QCOMPARE(combo->currentText(), "Green");
    }

    void colorPicker()
    {
        KSColorPicker picker;
        QCOMPARE(picker.color(), QColor(Qt::black));
        QCOMPARE(picker.colorEdit()->text(), "#000000");
        QSignalSpy changed(&picker, &KSColorPicker::colorChanged);
        // An invalid colour is ignored and sends no signal.
        picker.setColor(QColor());
        QCOMPARE(changed.count(), 0);

        picker.colorEdit()->clear();
        // "1" and "1a" are no colours yet, so the signal comes once, at the third digit. Each
        // digit is then doubled: 1ab stands for 11, aa and bb. The field adds the number sign and
        // turns the letters into capitals.
        QTest::keyClicks(picker.colorEdit(), "1ab");
        QCOMPARE(changed.count(), 1);
        QCOMPARE(picker.color(), QColor(0x11, 0xaa, 0xbb));
        QCOMPARE(picker.colorEdit()->text(), "#1AB");
        // Typing goes on behind "#1AB". Four and five digits give no colour, and the sixth
        // completes 1A, BC and 01, so there is one more signal.
        QTest::keyClicks(picker.colorEdit(), "c01");
        QCOMPARE(changed.count(), 2);
        QCOMPARE(picker.color(), QColor(0x1a, 0xbc, 0x01));

        // A colour set by code rewrites the text and sends the signal as well.
        picker.setColor(QColor(0xab, 0xcd, 0xef));
        QCOMPARE(picker.colorEdit()->text(), "#ABCDEF");
        QCOMPARE(changed.count(), 3);

        QWidget host;
        picker.setParent(&host);
        host.show();
        // Cleared here, so that the mark found below must come from the choice in the dialog.
        picker.colorEdit()->setModified(false);
        cancelColorDialog();
        QTest::mouseClick(picker.findChild<QToolButton *>(), Qt::LeftButton);
        // A cancelled dialog sends no signal.
        QCOMPARE(changed.count(), 3);
        chooseColor(QColor(0x10, 0x20, 0x30));
        QTest::mouseClick(picker.findChild<QToolButton *>(), Qt::LeftButton);
        QCOMPARE(changed.count(), 4);
        QCOMPARE(picker.color(), QColor(0x10, 0x20, 0x30));
        QCOMPARE(picker.colorEdit()->text(), "#102030");
        // A choice in the dialog counts as an edit by the user: the text is marked as modified and
        // selected whole.
        QVERIFY(picker.colorEdit()->isModified());
        QCOMPARE(picker.colorEdit()->selectedText(), "#102030");
        // The host is destroyed before the picker and would delete it as its child, though the
        // picker lives on the stack. It is taken out first.
        picker.setParent(nullptr);
    }

    void patternAndLineControls()
    {
        DIZFillPatternCombo patterns;
        QCOMPARE(patterns.count(), 19);
        QCOMPARE(patterns.currentText(), "No fill");
        // Up to here the row equals the value of Qt::BrushStyle, but the texture is row 18 while
        // Qt::TexturePattern is 24. A row cannot simply be cast for it.
        QCOMPARE(patterns.itemText(Qt::DiagCrossPattern), "Diagonal cross");
        QCOMPARE(patterns.itemText(16), "Concial gradient");
        QCOMPARE(patterns.itemText(18), "Texture");

        DIZLineStyleCombo styles;
        QCOMPARE(styles.count(), 7);
        QCOMPARE(styles.currentText(), "No pen");
        // The rows follow Qt::PenStyle, from no pen at 0 to dash dot dot at 5.
        QCOMPARE(styles.itemText(Qt::DashDotDotLine), "Dash dot dot");

        DIZLineStyleEditor editor;
        QDoubleSpinBox *width = editor.lineWidthSpinBox();
        width->setValue(12);
        // The width is held between 0 and 10, so 12 becomes 10 and -1 becomes 0.
        QCOMPARE(width->value(), 10.0);
        width->setValue(-1);
        QCOMPARE(width->value(), 0.0);
        width->stepBy(3);
        // Three steps from 0 give 0.30, so one step is a tenth of a millimetre.
        QCOMPARE(width->text(), "0.30 mm");
        editor.enabledCheckBox()->setChecked(false);
        // Clearing the box does not disable the other controls of the editor.
        QVERIFY(editor.lineStyleCombo()->isEnabled() && width->isEnabled() && editor.colorPicker()->isEnabled());
        QCOMPARE(editor.colorPicker()->color(), QColor(Qt::black));
    }

    void codeEditorAndConditionalFormat()
    {
        QWidget host;
        auto *button = new DIZCondFormatButton(&host);
        QCOMPARE(button->text(), "Conditional format...");
        QVERIFY(button->conditionalFormatCode().isEmpty());
        button->setConditionalFormatCode("color: red\nbold: true");

        // The dialog must start with the button's code. Its text is changed before the rejection,
        // so that the check below shows the change being discarded.
        answerNextDialog<DIZCodeEditDialog>([](DIZCodeEditDialog *dialog) {
            QCOMPARE(dialog->objectName(), "DIZCodeEditDialog");
            QCOMPARE(dialog->windowTitle(), "Code editor");
            QCOMPARE(dialog->codeText(), "color: red\nbold: true");
            dialog->setCodeText("x: 1");
            dialog->reject();
        });
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(button->conditionalFormatCode(), "color: red\nbold: true");

        answerNextDialog<DIZCodeEditDialog>([](DIZCodeEditDialog *dialog) {
            // Accepting an empty text removes the format, which differs from cancelling.
            dialog->setCodeText(QString());
            dialog->accept();
        });
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(button->conditionalFormatCode().isEmpty());
    }

    void fileSelector()
    {
        QWidget host;
        auto *edit = new QLineEdit(&host);
        auto *browse = new QPushButton(&host);
        // The selector works on the field and the button of its host.
        DIZFileSelector selector(&host, edit, browse);
        QSignalSpy changed(&selector, &DIZFileSelector::fileNameChanged);
        selector.setFileName("a.txt");
        QCOMPARE(changed.count(), 1);
        QCOMPARE(selector.fileName(), "a.txt");

        selector.setEditMode(DIZFileSelector::ReadOnly);
        QVERIFY(edit->isReadOnly());
        selector.setEditMode(DIZFileSelector::Editable);
        QVERIFY(!edit->isReadOnly());

        QTemporaryDir folder;
        const QString chosen = folder.filePath("chosen.html");
        // Creates an empty file, because a dialog for opening accepts only a file that exists. The
        // unnamed QFile closes it again at once.
        QFile(chosen).open(QIODevice::WriteOnly);
        selector.setDescription("Template file");
        selector.setFileTypes("*.html *.txt");
        answerNextDialog<QFileDialog>([chosen](QFileDialog *dialog) {
            QCOMPARE(dialog->windowTitle(), "Template file");
            QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptOpen);
            dialog->selectFile(chosen);
            // accept() is protected in QFileDialog, but it is a slot and can be called by name.
            QMetaObject::invokeMethod(dialog, "accept");
        });
        QTest::mouseClick(browse, Qt::LeftButton);
        QCOMPARE(edit->text(), chosen);
        // The signal came once for setFileName() and once for this choice.
        QCOMPARE(changed.count(), 2);

        selector.setSelectMode(DIZFileSelector::SaveFile);
        answerNextDialog<QFileDialog>([](QFileDialog *dialog) {
            // The mode for saving opens the other kind of dialog. Cancelling it leaves both the
            // text and the signal count as they were.
            QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
            dialog->reject();
        });
        QTest::mouseClick(browse, Qt::LeftButton);
        QCOMPARE(edit->text(), chosen);
        QCOMPARE(changed.count(), 2);

        selector.setSelectMode(static_cast<DIZFileSelector::SelectMode>(2));
        // With this mode the button opens nothing. A modal dialog would keep the click from
        // returning, as no answer is queued.
        QTest::mouseClick(browse, Qt::LeftButton);
        QVERIFY(!QApplication::activeModalWidget());
    }

    void panelButtons()
    {
        DIZPanelButtons panel(nullptr);
        QCOMPARE(panel.objectName(), "DIZPanelButtonsUI");
        const QList<QPair<QPushButton *, QString>> buttons = {
            {panel.btnAdd, "Add"}, {panel.btnRemove, "Remove"}, {panel.btnUp, "Move up"}, {panel.btnDown, "Move down"}};
        // The buttons show an icon without text, so the tool tip is what names them.
        for (const auto &[button, tip] : buttons) {
            QVERIFY(button->text().isEmpty());
            QCOMPARE(button->toolTip(), tip);
            QVERIFY(!button->icon().isNull());
            QCOMPARE(button->iconSize(), QSize(24, 24));
        }
    }

    void sourceTypeCombo()
    {
        DIZItemSourceTypeCombo combo(nullptr);
        QCOMPARE(combo.count(), 12);
        QCOMPARE(combo.value(), VedadoItem::Static);
        QCOMPARE(combo.title(), "File name");
        QCOMPARE(combo.itemText(VedadoItem::SystemVariable), "System variable");

        combo.setValue(VedadoItem::Static);
        // The numbers are the rows that stay selectable. The other rows are disabled but not
        // removed, so a row keeps its meaning as a source type.
        combo.setAvailableItems({1, 4, 8, 9, 10, 11});
        // The enabled state of a single row can be read only from the item model behind the combo.
        auto *model = qobject_cast<QStandardItemModel *>(combo.model());
        QStringList selectable;
        for (int i = 0; i < combo.count(); ++i)
            if (model->item(i)->isEnabled())
                selectable << combo.itemText(i);
        QCOMPARE(selectable, QStringList({"Data source", "Parameter", "Variable", "System variable",
                                          "Script expression", "Template"}));
        // Narrowing the choice does not change the current value.
        QCOMPARE(combo.value(), VedadoItem::Static);

        combo.setValue(VedadoItem::Variable);
        QCOMPARE(combo.title(), "Variable ID");
        // The twelve rows are numbered 0 to 11, so 12 is one past the end. The combo then has no
        // selection, its value is -1 and the title is empty.
        combo.setValue(static_cast<VedadoItem::SourceType>(12));
        QCOMPARE(int(combo.value()), -1);
        QVERIFY(combo.title().isEmpty());
    }

    void alignment_data()
    {
        // The row in the vertical combo replaces the vertical part of the given alignment: 0 is
        // top, 1 is centre and 2 is bottom. From the given value only the horizontal part is taken
        // over.
        QTest::addColumn<int>("entry");
        QTest::addColumn<Qt::Alignment>("given");
        QTest::addColumn<Qt::Alignment>("expected");
        // If left and right are both given, left wins. The given bottom gives way to the top of
        // row 0.
        QTest::newRow("left and right") << 0 << Qt::Alignment(Qt::AlignLeft | Qt::AlignRight | Qt::AlignBottom)
                                        << Qt::Alignment(Qt::AlignLeft | Qt::AlignTop);
        QTest::newRow("centre") << 1 << Qt::Alignment(Qt::AlignHCenter) << (Qt::AlignHCenter | Qt::AlignVCenter);
        // The flag for absolute alignment is dropped, as it names no side.
        QTest::newRow("right") << 2 << Qt::Alignment(Qt::AlignRight | Qt::AlignAbsolute)
                               << (Qt::AlignRight | Qt::AlignBottom);
        QTest::newRow("justify kept") << 1 << Qt::Alignment(Qt::AlignJustify | Qt::AlignTop)
                                      << (Qt::AlignJustify | Qt::AlignVCenter);
        // Baseline is a vertical flag, so nothing horizontal is left and the result is the top
        // alone.
        QTest::newRow("nothing horizontal") << 0 << Qt::Alignment(Qt::AlignBaseline) << Qt::Alignment(Qt::AlignTop);
    }

    void alignment()
    {
        QFETCH(int, entry);
        QFETCH(Qt::Alignment, given);
        QFETCH(Qt::Alignment, expected);
        DIZSpecTextOptWidget panel;
        panel.comboVAlign->setCurrentIndex(entry);
        QCOMPARE(panel.getAlignment(given), expected);
    }

    void textOptions()
    {
        DIZSpecTextOptWidget panel;
        panel.setAlignment(Qt::AlignBottom | Qt::AlignLeft);
        QCOMPARE(panel.comboVAlign->currentText(), "Bottom");
        // An alignment without a vertical part selects the top, and the bottom from the call
        // before does not stay.
        panel.setAlignment(Qt::AlignRight);
        QCOMPARE(panel.comboVAlign->currentText(), "Top");
        QCOMPARE(panel.spCharLength->text(), "Auto");
        QCOMPARE(panel.comboCapitalization->count(), 5);
        // The five rows follow QFont::Capitalization, in which Capitalize has the value 4.
        QCOMPARE(panel.comboCapitalization->itemText(QFont::Capitalize), "Capitalize");
        QCOMPARE(panel.spSpacing->minimum(), -100);
        QCOMPARE(panel.spRotation->maximum(), 360);
    }

    void labelOptions()
    {
        DIZLabelOptWidget panel;
        // isVisible() is true only below a visible window, so the panel is shown before the mode
        // is set and checked.
        panel.show();
        panel.setLabelMode();
        for (QWidget *hidden :
             std::initializer_list<QWidget *>{panel.lblDescr, panel.lblArg, panel.leDescription, panel.argText,
                                              panel.cbHideRepeated, panel.cbUseDsAppRoles})
            QVERIFY(!hidden->isVisible());
        for (QWidget *shown :
             std::initializer_list<QWidget *>{panel.comboBGMode, panel.comboBackColor, panel.cbWordWrap,
                                              panel.cbAutoHeight, panel.cbPinLeft, panel.cbPinRight, panel.cbClickable})
            QVERIFY(shown->isVisible());
        QCOMPARE(panel.comboBGMode->itemText(1), "Filled background");
        auto *grid = panel.findChild<QGridLayout *>("gridLayout");
        int row, column, rowSpan, columnSpan;
        // The background colour combo is expected in row 4, column 3 of the grid, and two columns
        // wide. The row span is read because the call demands it, but it is not compared.
        grid->getItemPosition(grid->indexOf(panel.comboBackColor), &row, &column, &rowSpan, &columnSpan);
        QCOMPARE(QList<int>({row, column, columnSpan}), QList<int>({4, 3, 2}));
    }

    void geometryKeeper()
    {
        {
            QDialog dialog;
            dialog.setObjectName("SomeDialogUI");
            auto *splitter = new QSplitter(&dialog);
            splitter->addWidget(new QWidget);
            splitter->addWidget(new QWidget);
            // Without a name of its own the keeper uses the object name of the dialog, which must
            // be set before.
            auto *keeper = new DIZFormGeometry(&dialog, splitter, QString());
            QCOMPARE(keeper->parent(), &dialog);
            // The key is made of "geometry/", the given prefix and the name.
            QCOMPARE(keeper->key("splitter/"), "geometry/splitter/SomeDialogUI");
            QVERIFY(!keeper->isMainWindow());
            // The width is exactly the sum of 150, 400 and the handle, so the sizes come out
            // without scaling.
            splitter->resize(150 + 400 + splitter->handleWidth(), 100);
            // Nothing is stored yet. The first pane then gets its default of 150 and the second
            // the rest, 400.
            keeper->restore();
            QCOMPARE(splitter->sizes(), QList<int>({150, 400}));
            dialog.resize(321, 234);
            splitter->setSizes({200, 300});
            // The old form of connect() lets save() ignore the result code. Rejecting the dialog
            // sends finished(), and this stores the geometry.
            connect(&dialog, SIGNAL(finished(int)), keeper, SLOT(save()));
            dialog.show();
            dialog.reject();
        }
        QSettings settings;
        QVERIFY(settings.contains("geometry/SomeDialogUI"));
        QVERIFY(settings.contains("geometry/splitter/SomeDialogUI"));
        // The state of tool bars and docks exists only in a main window, so a dialog writes no
        // such key.
        QVERIFY(!settings.contains("geometry/state/SomeDialogUI"));

        QDialog again;
        // The same object name leads to the same keys, and this is how the second dialog finds the
        // size of the first.
        again.setObjectName("SomeDialogUI");
        auto *splitter = new QSplitter(&again);
        splitter->addWidget(new QWidget);
        splitter->addWidget(new QWidget);
        // 500 is the sum of the panes 200 and 300 set above, so the first pane is expected at 200
        // again.
        splitter->resize(500 + splitter->handleWidth(), 100);
        // The temporary keeper restores at once and is gone at the end of the statement.
        DIZFormGeometry(&again, splitter, QString()).restore();
        QCOMPARE(again.size(), QSize(321, 234));
        QCOMPARE(splitter->sizes().at(0), 200);

        // An empty name is no name: the dialog's own, so unnamed keepers do not share one key.
        QCOMPARE(DIZFormGeometry(&again, nullptr, QStringLiteral("")).key(QString()), "geometry/SomeDialogUI");

        QMainWindow window;
        DIZFormGeometry windowKeeper(&window, nullptr, "plain");
        QVERIFY(windowKeeper.isMainWindow());
        // A main window also stores its state, here under the name given to the keeper.
        windowKeeper.save();
        QVERIFY(settings.contains("geometry/state/plain"));
    }

    // A form whose children grow as they are shown must still appear wide enough for every label.
    void geometryKeeperFitsContentAtShow()
    {
        SizeAtShowDialog dialog;
        auto *layout = new QHBoxLayout(&dialog);
        auto *label = new LateFontLabel("Break table when page breaks");
        layout->addWidget(label);
        layout->addWidget(new QLineEdit);
        // Far too small for the label, so the dialog has to be enlarged before it appears.
        dialog.resize(100, 40);
        // The keeper is made with new and has the dialog as parent, so it is still there when the
        // dialog is shown. restore() is not called, so the fitting must come from the show itself.
        new DIZFormGeometry(&dialog, nullptr, "fits");
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The label has its large font by now, so its hint is the width that was really needed.
        QVERIFY2(dialog.sizeAtShow.width() >= label->minimumSizeHint().width(),
                 qPrintable(QString::number(dialog.sizeAtShow.width())));
        // A dialog that the user made larger than its content keeps that size.
        dialog.hide();
        dialog.resize(dialog.width() + 200, dialog.height() + 50);
        // Taken before the show, so that both a shrunken and an enlarged dialog would be noticed.
        const QSize larger = dialog.size();
        dialog.show();
        QCOMPARE(dialog.sizeAtShow, larger);
    }

    // A dialog kept at the whole height of a screen, as it was when its content could not shrink or on a larger
    // screen, opens with room for the title bar above it, so that its buttons are not cut off below the screen.
    void geometryKeeperKeepsTheDialogOnTheScreen()
    {
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        {
            QDialog tall;
            tall.setObjectName("TallDialogUI");
            new QHBoxLayout(&tall);
            tall.layout()->addWidget(new QLineEdit);
            auto *keeper = new DIZFormGeometry(&tall, nullptr, QString());
            connect(&tall, SIGNAL(finished(int)), keeper, SLOT(save()));
            // The content alone fills the usable screen, which leaves no room for a title bar.
            // Rejecting the dialog stores this height.
            tall.setGeometry(available);
            tall.show();
            tall.reject();
        }
        SizeAtShowDialog dialog;
        dialog.setObjectName("TallDialogUI");
        new QHBoxLayout(&dialog);
        dialog.layout()->addWidget(new QLineEdit);
        // The temporary keeper brings back the stored size, and the lasting one on the next line
        // is there to correct it as the dialog is shown.
        DIZFormGeometry(&dialog, nullptr, QString()).restore();
        new DIZFormGeometry(&dialog, nullptr, QString());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const int titleBar = dialog.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &dialog);
        // On a usable height of 1040 pixels with a title bar of 30, the content may be at most
        // 1010 high.
        QVERIFY2(dialog.sizeAtShow.height() + titleBar <= available.height(),
                 qPrintable(QString::number(dialog.sizeAtShow.height())));
        // The frame includes the title bar, so this checks its upper edge, and the next line the
        // lower edge of the content.
        QVERIFY(dialog.frameGeometry().top() >= available.top());
        QVERIFY(dialog.geometry().bottom() <= available.bottom());
    }

    // Qt sizes a plain combo by its text's whole-pixel ink box but draws the text at its fractional advance, clipped
    // to the field; at some font sizes that cuts the last glyph. A form's keeper widens such a combo as it opens.
    void geometryKeeperShowsComboTextWhole()
    {
        const QString text = "Filled background";
        const auto fieldWidth = [](QComboBox *combo) {
            QStyleOptionComboBox option;
            option.initFrom(combo);
            // The size is set by hand, since the probe combo below is measured without ever being
            // shown.
            option.rect.setSize(combo->size());
            return combo->style()
                ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
                .width();
        };
        QFont font = QApplication::font();
        bool cut = false;
        // Looks for the first font size at which a combo of its own preferred width cuts the text.
        // The loop stops there, so the font keeps this size for the dialog below.
        for (int pixels = 8; pixels <= 40 && !cut; ++pixels) {
            font.setPixelSize(pixels);
            QComboBox probe;
            probe.setFont(font);
            probe.addItems({"Transparent", text});
            probe.resize(probe.sizeHint());
            // The field is measured in whole pixels and the text in fractions: a field of 112
            // pixels already cuts a text that advances 112.4.
            cut = fieldWidth(&probe) < QFontMetricsF(font).horizontalAdvance(text);
        }
        // Where no size cuts the text the last one is checked all the same: the keeper must not narrow the field.

        QDialog dialog;
        dialog.setFont(font);
        auto *layout = new QHBoxLayout(&dialog);
        auto *combo = new QComboBox;
        combo->addItems({"Transparent", text});
        layout->addWidget(combo);
        // The stretch leaves the combo at the width it asks for, so a wide dialog cannot hide a
        // cut text.
        layout->addStretch();
        new DIZFormGeometry(&dialog, nullptr, "combo");
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY2(fieldWidth(combo) >= QFontMetricsF(font).horizontalAdvance(text),
                 qPrintable(QString("%1 at %2 px").arg(fieldWidth(combo)).arg(font.pixelSize())));
    }
};

// Supplies main() with the application object that the widgets need, and runs the test class.
QTEST_MAIN(TestDesignerWidgets)
#include "tst_designerwidgets.moc"
