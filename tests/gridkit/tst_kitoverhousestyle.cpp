/*
 * Runs the kit's menus and title bar on top of the application's own styles, with no style sheet
 * and with one set before the style is chosen. Both tests build a ZCApplication, set the sheet,
 * pick the style and then judge by grabbed pixels, so the order of those calls is part of what
 * they test.
 */
#include "FramedWindow.h"

#include <KrvCommonStyle.h>
#include <KrvPopupMenu.h>
#include <ZCApplication.h>

#include <QtTest>
#include <QtWidgets>

using namespace Korvan;

class TestKitOverHouseStyle : public QObject
{
    Q_OBJECT

    static QImage menuWith(const QString &text)
    {
        PopupMenu menu(nullptr);
        menu.addAction(text);
        menu.setFixedSize(160, 40);
        menu.show();
        return menu.grab().toImage();
    }

private slots:
    void menusPaintTheirItems_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::newRow("house style") << "";
        QTest::newRow("style sheet set first") << "QLabel { color: red }";
    }

    void menusPaintTheirItems()
    {
        QFETCH(QString, sheet);
        ZCApplication application("Test");
        qApp->setStyleSheet(sheet);

        for (const char *name : {"Fusion", "Windows", "Fusion"}) {
            QVERIFY(application.SetCurrentEstilo(name));
            CommonStyle::ensureStyle();
            QCOMPARE(qApp->findChildren<CommonStyle *>().size(), 1);
            QCOMPARE(qApp->findChildren<QProxyStyle *>().size(), 2);
            // The two menus differ in nothing but their text, so equal pictures mean that the
            // items were not painted.
            QVERIFY2(menuWith("Sort") != menuWith("Find"), name);
        }
    }

    void titleBarButtonsAreHitWhereTheyArePainted_data() { menusPaintTheirItems_data(); }

    void titleBarButtonsAreHitWhereTheyArePainted()
    {
        QFETCH(QString, sheet);
        ZCApplication application("Test");
        qApp->setStyleSheet(sheet);
        QVERIFY(application.SetCurrentEstilo("Fusion"));
        FramedWindow window;
        QVERIFY(window.open());

        // One point serves for both the color and the click, which ties the painted button to the
        // area that reacts.
        const QPoint closeEdge(window.width() - 38, 12);
        QCOMPARE(window.grab().toImage().pixelColor(closeEdge), QColor(0xC71E1E));
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, closeEdge);
        QVERIFY(!window.isVisible());
    }
};

QTEST_MAIN(TestKitOverHouseStyle)
#include "tst_kitoverhousestyle.moc"
