#include "RealInput.h"

#include <KrvPictureComboBox.h>
#include <KrvPictureEditorWidget.h>
#include <KrvTextComboBox.h>

#include <QtTest>
#include <QtWidgets>

using namespace Korvan;

/// The drop-down editors on a real display, under a window manager, driven by the server's own pointer and keys.
class GridEditorPopupsTest : public QObject
{
    Q_OBJECT

private slots:
    void clickOutsideClosesWithData();
    void dialogOfTheDropDownTakesInput();
};

void GridEditorPopupsTest::clickOutsideClosesWithData()
{
    QWidget window;
    window.resize(400, 300);
    auto *field = new TextComboBox(&window);
    field->setGeometry(10, 10, 200, 24);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    field->setText(QStringLiteral("before"));
    QSignalSpy changes(field, &CustomComboBox::dataChanged);

    RealInput::moveTo(field, QPoint(field->width() - 6, field->height() / 2));
    RealInput::click();
    QTRY_VERIFY(field->popup() && field->popup()->isVisible());
    QTRY_VERIFY(field->textEdit()->hasFocus());
    RealInput::type("x");
    QTRY_VERIFY(field->isModified());
    RealInput::moveTo(&window, QPoint(390, 290));
    RealInput::click();
    QTRY_VERIFY(!field->popup()->isVisible());
    QCOMPARE(changes.count(), 1);
}

void GridEditorPopupsTest::dialogOfTheDropDownTakesInput()
{
    QWidget window;
    window.resize(400, 300);
    auto *field = new PictureComboBox(&window);
    field->setGeometry(10, 10, 200, 24);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QPixmap before(10, 10);
    before.fill(Qt::red);
    field->setPixmap(before);
    field->showPopup();
    QTRY_VERIFY(field->popup()->isVisible());

    // The open dialog is answered with the real keyboard: it must get the keys while the drop-down waits.
    bool dialogActive = false;
    QTimer::singleShot(0, this, [&] {
        QWidget *dialog = nullptr;
        if (!QTest::qWaitFor([&] { return (dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())); }))
            return;
        dialogActive = QTest::qWaitFor([&] { return dialog->isActiveWindow(); });
        if (dialogActive)
            RealInput::key("Escape");
        // Closed by the keys, or else here, so that a failure does not leave the dialog waiting.
        QTimer::singleShot(3000, dialog, [dialog] { QMetaObject::invokeMethod(dialog, "reject"); });
    });
    field->pictureWidget()->load();
    QVERIFY(dialogActive);
    QVERIFY(field->popup()->isVisible());
    QVERIFY(!field->popup()->isAutoHiding());
    QCOMPARE(field->pixmap().size(), QSize(10, 10));
    // Afterwards a click outside closes the drop-down again.
    RealInput::moveTo(&window, QPoint(390, 290));
    RealInput::click();
    QTRY_VERIFY(!field->popup()->isVisible());
}

QTEST_MAIN(GridEditorPopupsTest)
#include "tst_grideditorpopups.moc"
