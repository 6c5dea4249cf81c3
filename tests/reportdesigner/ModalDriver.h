#pragma once

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

/// Answers the modal dialogs that the code under test opens, one handler per dialog, in the order they appear.
/// The test fails on a dialog that nobody expected, and a handler that never ran shows in pending().
class ModalDriver : public QObject
{
public:
    using Handler = std::function<void(QWidget *)>;

    ModalDriver()
    {
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, &ModalDriver::poll);
        m_timer.start();
    }

    void then(Handler handler) { m_handlers.append(std::move(handler)); }

    /// Types a name into the next file dialog and accepts it; an empty name cancels it.
    void thenFile(const QString &fileName)
    {
        then([fileName](QWidget *widget) {
            auto dialog = qobject_cast<QFileDialog *>(widget);
            QVERIFY2(dialog, qPrintable(QString("a file dialog, not %1").arg(widget->metaObject()->className())));
            if (fileName.isEmpty()) {
                dialog->reject();
                return;
            }
            // Typed, as a user does: selecting a file races with the dialog's model of the folder.
            auto edit = dialog->findChild<QLineEdit *>("fileNameEdit");
            QVERIFY(edit);
            edit->setText(fileName);
            static_cast<QDialog *>(dialog)->accept();
        });
    }

    /// Presses a button of the next message box, and remembers its text.
    void thenMessage(QMessageBox::StandardButton button, QString *text = nullptr)
    {
        then([button, text](QWidget *widget) {
            auto box = qobject_cast<QMessageBox *>(widget);
            QVERIFY2(box, qPrintable(QString("a message box, not %1").arg(widget->metaObject()->className())));
            if (text)
                *text = box->text();
            box->button(button) ? box->button(button)->click() : box->done(button);
        });
    }

    /// Clicks a button of the dialog's button box, as a user ends it.
    static void clickButton(QWidget *dialog, QDialogButtonBox::StandardButton which)
    {
        auto box = dialog->findChild<QDialogButtonBox *>("buttonBox");
        QVERIFY2(box && box->button(which), qPrintable(dialog->objectName()));
        QTest::mouseClick(box->button(which), Qt::LeftButton);
        QVERIFY2(!dialog->isVisible(), "the dialog stays open after its button was clicked");
    }

    int pending() const { return m_handlers.size(); }
    QStringList unexpected() const { return m_unexpected; }

private:
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == m_current || !modal->isVisible())
            return;
        m_current = modal;
        if (m_handlers.isEmpty()) {
            m_unexpected.append(modal->windowTitle());
            if (auto dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
            return;
        }
        const Handler handler = m_handlers.takeFirst();
        handler(modal);
    }

    QTimer m_timer;
    QList<Handler> m_handlers;
    QPointer<QWidget> m_current;
    QStringList m_unexpected;
};
