#include "HostFolders.h"
#include "HostWindow.h"

#include <ZCApplication.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>

/// The host on a screen smaller than the window it would like, with no window manager to put it back on the screen.
class TestHostSmallScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        useHostFolders(m_folder);
        m_room = QGuiApplication::primaryScreen()->availableGeometry();
        // Smaller than the host's own first size in both directions, so that both are fitted.
        QVERIFY(m_room.width() < 1180 && m_room.height() < 760);
    }

    void theFirstStartFitsTheScreen()
    {
        const ZCApplication platform("zclhost");
        HostWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY2(m_room.contains(window.frameGeometry()), qPrintable(describe(window)));
        QVERIFY(window.width() >= window.minimumWidth() && window.height() >= window.minimumHeight());
    }

    void theSamplePicturesKeepTheirSizeOnASmallScreen()
    {
        const ZCApplication platform("zclhost");
        HostWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTemporaryDir folder;
        QVERIFY(window.savePictures(QDir(folder.path())));
        for (const char *page : {"report-list", "editors", "grid-orders", "designer"})
            QCOMPARE(QImage(folder.filePath(QString(page) + ".png")).size(), QSize(1180, 760));
    }

    /// A geometry kept on a larger screen, or on one that is no longer there, comes back within this one; one that
    /// fits comes back as it was.
    void aKeptGeometryComesBackWithinTheScreen_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("fits");
        QTest::newRow("larger screen") << QPoint(400, 300) << QSize(1800, 1100) << false;
        QTest::newRow("screen gone, right") << QPoint(2400, 100) << QSize(760, 500) << false;
        QTest::newRow("screen gone, left") << QPoint(-1500, -40) << QSize(760, 500) << false;
        QTest::newRow("fits") << QPoint(10, 20) << QSize(740, 500) << true;
    }

    void aKeptGeometryComesBackWithinTheScreen()
    {
        QFETCH(QPoint, pos);
        QFETCH(QSize, size);
        QFETCH(bool, fits);
        const ZCApplication platform("zclhost");
        {
            // What the window kept as it closed on the other screen.
            HostWindow window;
            window.move(pos);
            window.resize(size);
            window.SaveSettings();
        }
        HostWindow window;
        window.LoadSettings();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY2(m_room.contains(window.frameGeometry()), qPrintable(describe(window)));
        if (fits) {
            QCOMPARE(window.pos(), pos);
            QCOMPARE(window.size(), size);
        }
    }

private:
    QString describe(const QWidget &window) const
    {
        const QRect frame = window.frameGeometry();
        return QString("%1 x %2 at %3, %4 on a screen of %5 x %6")
            .arg(frame.width())
            .arg(frame.height())
            .arg(frame.x())
            .arg(frame.y())
            .arg(m_room.width())
            .arg(m_room.height());
    }

    QTemporaryDir m_folder;
    QRect m_room;
};

QTEST_MAIN(TestHostSmallScreen)
#include "tst_hostsmallscreen.moc"
