/*
 * Opens the host's dialogs page in one main window that serves the whole run, and answers its
 * dialogs with real clicks and keys. One test goes through the windows that the page's buttons
 * launch, the other through the dialog and the wizard that sit on the page itself. Both end at the
 * same label, "answer", where the page writes what came of it.
 */
#include "ActiveWindow.h"
#include "Pages.h"
#include "RealInput.h"
#include "Tools.h"

#include <ZCMainWindow.h>

#include <QtTest>
#include <QtWidgets>

namespace {

/// The frame's widths that the window manager reports: left, right, top and bottom.
QVector<int> frameExtents(const QWidget &window)
{
    // A reply such as "_NET_FRAME_EXTENTS(CARDINAL) = 1, 1, 24, 1" gives 1, 1, 24 and 1. Without
    // '=' the whole reply is split instead and does not give four usable widths, so callers check
    // the size and wait.
    const QByteArray reply = toolOutput("xprop", {"-id", QString::number(window.winId()), "_NET_FRAME_EXTENTS"});
    QVector<int> extents;
    for (const QByteArray &part : reply.mid(reply.indexOf('=') + 1).split(','))
        extents.append(part.trimmed().toInt());
    return extents;
}

// The text must match exactly, with its "&" and its dots. Null when there is no such button.
QPushButton *buttonOf(QWidget *page, const QString &text)
{
    for (QPushButton *button : page->findChildren<QPushButton *>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

} // namespace

/// The dialogs page of the host, as a user opens and answers its windows with the X server's pointer and keyboard.
class TestHostDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName("zclhost");
        m_window.setCentralWidget(createDialogsPage());
        m_window.resize(1000, 700);
        QVERIFY(showActive(m_window));
        // Found by its object name; both tests depend on it, so the run stops here without it.
        m_answer = m_window.findChild<QLabel *>("answer");
        QVERIFY(m_answer);
    }

    void eachWindowIsAnsweredOnThePage_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("answer");
        QTest::newRow("dialog") << "Dialog..." << QString() << "Escape"
                                << "The connection was cancelled.";
        QTest::newRow("wizard") << "Wizard..." << QString() << "Escape"
                                << "The import was cancelled.";
        // This row and the next type the same name and differ in the last key, which shows that
        // Escape throws away what was typed.
        QTest::newRow("question") << "Question..."
                                  << "Depot"
                                  << "Return"
                                  << "The new name is \"Depot\".";
        QTest::newRow("unanswered") << "Question..."
                                    << "Depot"
                                    << "Escape"
                                    << "The question was not answered.";
        QTest::newRow("password") << "Password..."
                                  << "sesame"
                                  << "Return"
                                  << "A password was given.";
    }

    void eachWindowIsAnsweredOnThePage()
    {
        QFETCH(QString, button);
        QFETCH(QString, typed);
        QFETCH(QString, key);
        QFETCH(QString, answer);
        // Several rows expect the same sentence. Left standing, the previous answer would satisfy
        // the wait at the end.
        m_answer->clear();
        QPushButton *launcher = buttonOf(&m_window, button);
        QVERIFY(launcher);
        RealInput::moveTo(launcher, launcher->rect().center());
        RealInput::click();
        QTRY_VERIFY(QApplication::activeModalWidget());
        QWidget *opened = QApplication::activeModalWidget();
        // Becomes null when the window is destroyed, so the wait further down asks for its
        // deletion and not just for its closing.
        const QPointer<QWidget> window = opened;
        QVERIFY(QTest::qWaitForWindowActive(opened));

        // Under the buttons there is the frame's border, as on the other sides, and no resize handle.
        QVector<int> extents;
        // The window manager sets the widths some time after the window appears, so the property
        // is read again at each try until it holds four values with a left border.
        QTRY_VERIFY((extents = frameExtents(*opened)).size() == 4 && extents[0] > 0);
        // Bottom against left, then right against left. The top is left out, as it carries the
        // title.
        QCOMPARE(extents[3], extents[0]);
        QCOMPARE(extents[1], extents[0]);

        if (!typed.isEmpty())
            RealInput::type(typed);
        RealInput::key(key);
        QTRY_VERIFY(!window);
        QTRY_COMPARE(m_answer->text(), answer);
        // Matters for the password row, which types this word: the page may say that a password
        // was given, but not which.
        QVERIFY(!m_answer->text().contains("sesame"));
    }

    /// The dialog and the wizard that are part of the page said nothing when they were answered.
    void eachDialogOnThePageIsAnswered_data()
    {
        // The title of the group box that holds the dialog, then the buttons to press in it, in
        // order.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("answer");
        // No catalogue is loaded here, so the library's buttons read as their Spanish sources.
        QTest::newRow("dialog accepted") << "Dialog" << QStringList{"Aceptar"} << "The connection was accepted.";
        QTest::newRow("dialog cancelled") << "Dialog" << QStringList{"Cancelar"} << "The connection was cancelled.";
        QTest::newRow("wizard finished") << "Wizard" << QStringList{"Siguiente >", "&Finalizar"}
                                         << "The import was finished.";
        QTest::newRow("wizard cancelled") << "Wizard" << QStringList{"Cancelar"} << "The import was cancelled.";
    }

    void eachDialogOnThePageIsAnswered()
    {
        QFETCH(QString, box);
        QFETCH(QStringList, buttons);
        QFETCH(QString, answer);
        m_answer->clear();
        QGroupBox *frame = nullptr;
        // The search is narrowed to one box because the dialog and the wizard both have a button
        // "Cancelar".
        for (QGroupBox *candidate : m_window.findChildren<QGroupBox *>()) {
            if (candidate->title() == box)
                frame = candidate;
        }
        QVERIFY(frame);
        for (const QString &text : buttons) {
            QPushButton *button = buttonOf(frame, text);
            QVERIFY2(button, qPrintable(text));
            // A step of the wizard can change which buttons are usable, so the next one is waited
            // for before the pointer goes to it.
            QTRY_VERIFY(button->isVisible() && button->isEnabled());
            RealInput::moveTo(button, button->rect().center());
            RealInput::click();
        }
        QTRY_COMPARE(m_answer->text(), answer);
        // The dialog stays on the page, to be answered again.
        QTRY_VERIFY(frame->findChild<QDialog *>()->isVisible());
    }

private:
    ZCMainWindow m_window;
    // A child of m_window, which owns it.
    QLabel *m_answer = nullptr;
};

QTEST_MAIN(TestHostDialogs)
#include "tst_hostdialogs.moc"
