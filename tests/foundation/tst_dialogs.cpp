/*
 * Tests the dialog family: house metrics, remembered sizes, headers, two kinds of wizard and input
 * questions. Page and Steps supply the pages that the wizards ask for through virtual calls, while
 * button and offered read a wizard's state from its visible buttons. Dialogs that delete
 * themselves are held in a QPointer, which turns null once they are gone. The settings store is
 * shared by all slots, so their order matters where a slot expects it to be empty.
 */
#include <ZCComplexWizard.h>
#include <ZCEstiloZarnik.h>
#include <ZCHeaderBox.h>
#include <ZCInputDialog.h>
#include <ZCSettings.h>
#include <ZCSimpleWizard.h>
#include <ZCWizardPage.h>

#include <QtTest>
#include <QtWidgets>

namespace {

// Matches part of the text, so a mnemonic or an arrow beside the word does no harm. The result is
// null when nothing matches, and callers use it unchecked, so the text must exist in the dialog.
QPushButton *button(const QDialog &dialog, const QString &text)
{
    for (QPushButton *candidate : dialog.findChildren<QPushButton *>()) {
        if (candidate->text().contains(text))
            return candidate;
    }
    return nullptr;
}

/// The initials of the enabled ones of Retroceder, Siguiente and Finalizar; the default one is marked.
QString offered(const QDialog &wizard)
{
    QString initials;
    for (const QString text : {"Retroceder", "Siguiente", "Finalizar"}) {
        // A disabled button leaves no trace, so "RF*" reads as back and finish enabled, next
        // disabled, and finish the default.
        if (button(wizard, text)->isEnabled())
            initials += text.left(1) + (button(wizard, text)->isDefault() ? "*" : "");
    }
    return initials;
}

class Page : public ZCWizardPage
{
public:
    // The field starts with the page's name as its text, so a new page counts as complete until a
    // test clears it.
    Page(const QString &name, QStringList *log) : m_name(name), m_log(log), field(new QLineEdit(name, this))
    {
        // Passes each edit on as the page's own signal, so that the wizard asks isComplete again
        // and updates its buttons.
        connect(field, &QLineEdit::textChanged, this, &ZCWizardPage::completeStateChanged);
    }

    void resetPage() override { *m_log << m_name + " reset"; }
    void onActivatedPage() override { *m_log << m_name + " activated"; }
    void onPostActivatedPage() override { *m_log << m_name + " shown"; }
    ZCWizardPage *nextPage() override { return next; }
    bool isLastPage() override { return m_name == "last"; }
    bool isComplete() override { return !field->text().isEmpty(); }

private:
    QString m_name;
    QStringList *m_log;

public:
    QLineEdit *field;
    // While this is null the page has no successor, although its Siguiente button can be enabled.
    ZCWizardPage *next = nullptr;
};

class Steps : public ZCSimpleWizard
{
public:
    explicit Steps(int count)
    {
        // The title holds what looks like a placeholder. It must reach the window title untouched,
        // which fails if a later arg() call takes the %2 for its own.
        setBaseTitle("100%2");
        setStepInTitle(true);
        // In this constructor body a virtual call to createPage already reaches the override
        // below; from the base class constructor it would not.
        setNumPages(count);
    }
    using ZCSimpleWizard::pages;

protected:
    QWidget *createPage(int index) override { return new QLabel(QString::number(index)); }
};

} // namespace

class DialogsTest : public QObject
{
    Q_OBJECT
private slots:
    void houseMetricsAreMultiplesOfTen()
    {
        // Rounding up begins at a remainder of 4, so 13 falls to 10 while 24 rises to 30. Negative
        // numbers drop their remainder towards zero: -7 gives 0 and -13 gives -10.
        const QMap<int, int> rounded = {{3, 0}, {4, 10}, {13, 10}, {24, 30}, {-7, 0}, {-13, -10}};
        for (const int n : rounded.keys())
            QCOMPARE(ZCEstiloZarnik::AjustarAUnidadMinima(n), rounded[n]);

        QHBoxLayout layout;
        ZCEstiloZarnik::AplicarEstilo(&layout);
        QCOMPARE(layout.contentsMargins(), QMargins(30, 30, 30, 30));
        QCOMPARE(ZCEstiloZarnik::GetHorizontalSpacing(), 24);

        struct Hinted : QWidget
        {
            QSize sizeHint() const override { return {134, 40}; }
        } widget;
        // The hint caps the width and sets the least height: 500 by 10 becomes 134 by 40, while
        // 100 by 100 breaks neither limit and stays.
        ZCEstiloZarnik::Resize(&widget, 500, 10);
        QCOMPARE(widget.size(), QSize(134, 40));
        ZCEstiloZarnik::Resize(&widget, 100, 100);
        QCOMPARE(widget.size(), QSize(100, 100));
        // The hint of 134 is larger than the 120 asked for, and its remainder of 4 rounds it up to
        // 140.
        ZCEstiloZarnik::AjustarWidthMinimo(&widget, 120);
        QCOMPARE(widget.minimumWidth(), 140);
    }

    void onlyANamedDialogRemembersItsSize()
    {
        ZCDialog("Unnamed").resize(111, 111);
        // Looks at the whole store, so no slot that runs earlier may save a setting.
        QVERIFY(ZCSettings().allKeys().isEmpty());
        // The temporary dialog is destroyed at the end of this statement, and by then its size
        // must have been stored in the group.
        ZCDialog("Named", nullptr, "Group").resize(321, 234);

        ZCDialog dialog("Named", nullptr, "Group");
        QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
        dialog.LoadSettings();
        QCOMPARE(dialog.size(), QSize(321, 234));
        // A size with one zero side still passes QSize::isValid, yet it must be ignored and the
        // present size kept.
        ZCSettings("Group").setValue("Size", QSize(0, 300));
        dialog.LoadSettings();
        QCOMPARE(dialog.size(), QSize(321, 234));
    }

    /// A size kept on a larger screen came back whole, the buttons beyond this screen's edge.
    void aSizeKeptOnALargerScreenComesBackWithinThisOne()
    {
        const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
        ZCSettings("Kept").setValue("Size", room.size() * 2);
        ZCDialog dialog("Kept", nullptr, "Kept");
        dialog.AseguraMainLayout()->addWidget(new QLineEdit);
        dialog.AddBotonesAceptarCancelar();
        dialog.LoadSettings();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The frame includes the window manager's border and title bar, which are known only once
        // the window is on screen.
        const QRect frame = dialog.frameGeometry();
        QVERIFY2(room.contains(frame), qPrintable(QString("%1 x %2 at %3, %4 on a screen of %5 x %6")
                                                      .arg(frame.width())
                                                      .arg(frame.height())
                                                      .arg(frame.x())
                                                      .arg(frame.y())
                                                      .arg(room.width())
                                                      .arg(room.height())));
        const QPushButton *cancel = button(dialog, "Cancelar");
        QVERIFY(room.contains(QRect(cancel->mapToGlobal(QPoint()), cancel->size())));
    }

    void returnAcceptsADialogThatThenDeletesItself()
    {
        const QPointer<ZCDialog> dialog = new ZCDialog;
        const QSignalSpy accepted(dialog, &QDialog::accepted);
        // The buttons do not exist yet, so this has no lasting effect: Return still accepts the
        // dialog below.
        dialog->setEnabledBotonOK(false);
        dialog->AddBotonesAceptarCancelar();
        auto *header = new ZCHeaderBox(Qt::white, Qt::darkBlue, "Title", 1.5, "Subtitle", true);
        dialog->SetHeaderBox(header);
        dialog->OpenAndDelete();

        // The header has to touch the top edge, whatever margins the main layout has.
        QCOMPARE(header->y(), 0);
        // The scaled size is cut to whole points: a 9 point default times 1.5 is 13.5 and becomes
        // 13.
        QCOMPARE(header->findChild<QLabel *>()->font().pointSize(), int(QFont().pointSizeF() * 1.5));
        const QImage picture = header->grab().toImage();
        QCOMPARE(picture.pixelColor(1, 1), QColor(Qt::darkBlue));
        QCOMPARE(picture.pixelColor(1, picture.height() - 1), QColor(Qt::black));

        QTest::keyClick(dialog, Qt::Key_Return);
        QCOMPARE(accepted.size(), 1);
        // The deletion is deferred, so it takes a turn of the event loop before the pointer is
        // null.
        QTRY_VERIFY(!dialog);
    }

    void aComplexWizardFollowsItsPages()
    {
        QStringList log;
        ZCComplexWizard wizard;
        auto *first = new Page("first", &log);
        auto *last = new Page("last", &log);
        wizard.setFirstPage(first);
        wizard.SetTextoHeaderBox("Header");
        wizard.show();
        QVERIFY(QTest::qWaitForWindowActive(&wizard));
        QVERIFY(first->field->hasFocus());
        QCOMPARE(offered(wizard), "S*");

        // Drops the entries made while the wizard opened; the log checked at the end covers only
        // the steps that follow.
        log.clear();
        button(wizard, "Siguiente")->click();
        // The page is complete, so the button is enabled, but without a next page the click must
        // not activate or reset anything.
        QVERIFY(log.isEmpty());
        first->next = last;
        // Return in the field has to press the default button, which is Siguiente on this page.
        QTest::keyClick(first->field, Qt::Key_Return);
        QCOMPARE(offered(wizard), "RF*");
        QVERIFY(last->field->hasFocus() && !first->isVisible());
        QTRY_VERIFY(last->y() > wizard.findChild<ZCHeaderBox *>()->y());
        last->field->clear();
        QCOMPARE(offered(wizard), "R");

        button(wizard, "Retroceder")->click();
        QCOMPARE(offered(wizard), "S*");
        // Going back resets the page that is left and only activates the first one, so what was
        // typed on the first page is kept.
        QCOMPARE(log.join(", "), "last reset, last activated, last shown, last reset, first activated, first shown");
    }

    void aSimpleWizardBuildsItsPagesAnew()
    {
        QCOMPARE(offered(Steps(1)), "F*");

        Steps wizard(3);
        wizard.show();
        QVERIFY(QTest::qWaitForWindowActive(&wizard));
        QVERIFY(button(wizard, "Siguiente")->hasFocus());
        button(wizard, "Siguiente")->click();
        QCOMPARE(wizard.windowTitle(), "100%2 - Paso 2 de 3");

        const QPointer<QWidget> second = wizard.pages().last();
        button(wizard, "Retroceder")->click();
        // The page left behind must be gone as soon as the click returns, with no wait for the
        // event loop.
        QVERIFY(!second);
        wizard.setButtonEnabled(false);
        QCOMPARE(offered(wizard), "");
        // Enabling does not simply switch everything on: the buttons that fit the current page
        // come back, as the next click needs.
        wizard.setButtonEnabled(true);

        button(wizard, "Siguiente")->click();
        button(wizard, "Siguiente")->click();
        QCOMPARE(offered(wizard), "RF*");
        // The label shows the index given to createPage, counted from 0, so the third page reads
        // 2.
        QCOMPARE(wizard.pages().last()->property("text"), "2");
        wizard.setButtonEnabled(false);
        QVERIFY(!button(wizard, "Finalizar")->isEnabled());
    }

    void questionsAnswerBySignal()
    {
        const QPointer<ZCInputPasswordDialog> password = new ZCInputPasswordDialog;
        const QPointer<ZCInputDialog> choice = new ZCInputDialog;
        QStringList answers;
        // The list converts both pointers to their common base, so that one loop can connect them.
        for (const QInputDialog *dialog : std::initializer_list<QInputDialog *>{password, choice})
            connect(dialog, &QInputDialog::textValueSelected, this, [&](const QString &text) { answers << text; });

        password->OpenAndDelete();
        auto *field = password->findChild<QLineEdit *>();
        QTest::keyClicks(field, "sesame");
        // The field must show something other than the typed text, while the signal still delivers
        // the real one.
        QVERIFY(field->displayText() != "sesame");
        QTest::keyClick(field, Qt::Key_Return);

        choice->OpenAndDeleteGetItem("Title", "Label", {"one", "two"}, false);
        // The first entry is current at the start, so one step down chooses "two".
        QTest::keyClick(choice->findChild<QComboBox *>(), Qt::Key_Down);
        choice->accept();

        QCOMPARE(answers, QStringList({"sesame", "two"}));
        QTRY_VERIFY(!password && !choice);
    }

    void questionsShowTheirTitlesWholeAndKeepTheirSize_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("password") << QString();
        QTest::newRow("long title") << "Rename the warehouse of the northern district";
    }

    void questionsShowTheirTitlesWholeAndKeepTheirSize()
    {
        QFETCH(QString, title);
        // An empty title marks the password row, whose dialog is opened without a title argument.
        auto *dialog = title.isEmpty() ? new ZCInputPasswordDialog : new ZCInputDialog;
        if (auto *password = qobject_cast<ZCInputPasswordDialog *>(dialog))
            password->OpenAndDelete();
        else
            dialog->OpenAndDeleteGetText(title, "Name");
        const QPointer<QInputDialog> open = dialog;
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // A title bar holds the title in bold, and beside it the window's icon and buttons, each about as wide as the
        // bar is high.
        QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
        titleFont.setBold(true);
        const int buttons = 4 * dialog->style()->pixelMetric(QStyle::PM_TitleBarHeight);
        QVERIFY2(dialog->width() >= QFontMetrics(titleFont).horizontalAdvance(dialog->windowTitle()) + buttons,
                 qPrintable(QString::number(dialog->width())));
        // A window that cannot be resized gets no resize handle from the window manager.
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
        QCOMPARE(dialog->size(), dialog->minimumSize());
        dialog->reject();
        QTRY_VERIFY(!open);
    }
};

QTEST_MAIN(DialogsTest)
#include "tst_dialogs.moc"
