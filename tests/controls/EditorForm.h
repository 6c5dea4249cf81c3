#pragma once

// What the editors' tests share.

#include <QJSEngine>
#include <QtTest>
#include <QtWidgets>

/// An active window with the editors under test and, after them, a field that has the focus.
class EditorForm : public QDialog
{
public:
    explicit EditorForm(std::initializer_list<QWidget *> editors)
    {
        auto *layout = new QVBoxLayout(this);
        for (QWidget *editor : editors)
            layout->addWidget(editor);
        layout->addWidget(next);
        show();
        activateWindow();
        next->setFocus();
        if (!QTest::qWaitForWindowActive(this))
            qFatal("The form did not become active.");
    }

    QLineEdit *const next = new QLineEdit;
};

/// Where the keyboard's input goes.
inline QWidget *keyTarget()
{
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    return QApplication::focusWidget();
}

inline void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(keyTarget(), key, modifiers);
    QCoreApplication::processEvents();
}

inline void type(const QString &text)
{
    for (const QChar character : text) {
        QTest::keyClick(keyTarget(), character.toLatin1());
        QCoreApplication::processEvents();
    }
}

/// Runs the function on the modal dialog that the next call opens. It must close the dialog.
template <typename Dialog = QDialog, typename Function>
void inNextDialog(Function answer)
{
    QTimer::singleShot(0, [answer] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        if (!dialog)
            qFatal("The expected dialog did not open.");
        answer(dialog);
    });
}

/// A script engine that knows the object as `it`.
class Script
{
public:
    explicit Script(QObject *object) { m_engine.globalObject().setProperty("it", m_engine.newQObject(object)); }

    /// The program's result, or its error, as text.
    QString operator()(const QString &program) { return m_engine.evaluate(program).toString(); }

private:
    QJSEngine m_engine;
};

inline QAction *actionNamed(const QWidget *widget, const QString &text)
{
    for (QAction *action : widget->actions()) {
        if (action->text().remove('&') == text)
            return action;
    }
    qFatal("There is no action %s.", qPrintable(text));
}

inline QStringList textsOf(const QListWidget *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}
