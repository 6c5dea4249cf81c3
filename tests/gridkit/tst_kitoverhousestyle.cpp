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
            QVERIFY2(menuWith("Sort") != menuWith("Find"), name);
        }
    }
};

QTEST_MAIN(TestKitOverHouseStyle)
#include "tst_kitoverhousestyle.moc"
