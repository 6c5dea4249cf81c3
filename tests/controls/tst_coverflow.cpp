/*
 * Checks a strip of cover images by its pixels and by the signals it sends. Flow turns the signals
 * into a text log, which heard() returns and empties, so each comparison covers what happened
 * since the previous call. Missing images are requested while the widget paints, so grab() both
 * draws the picture and triggers the needImage entries. A handler may supply images, or even empty
 * the list, in the middle of that painting. The other tests cover keys, mouse, wheel, removal,
 * title search and use from JavaScript.
 */
#include "SentInput.h"

#include <ZCCoverFlow.h>
#include <ZCCoverFlowItem.h>

#include <QJSEngine>
#include <QPainter>
#include <QtTest>

namespace {

QImage filled(const QColor &color, const QSize &size = QSize(100, 80))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

/// Its current image lies at x = 200 to 300 and y = 40 to 120, with room for five more on each side.
class Flow : public ZCCoverFlow
{
public:
    // The image is centred across: (500 - 100) / 2 = 200. Items are added before the signals are
    // connected, so the log starts with what the test does next.
    explicit Flow(int items) : ZCCoverFlow(100, 80)
    {
        resize(500, 200);
        AddItems(items);
        log(&Flow::needImage, "need");
        log(&Flow::activated, "activated");
        log(&Flow::pressed, "pressed");
        log(&Flow::clicked, "clicked");
        log(&Flow::doubleClicked, "double");
        log(&Flow::insertPressed, "insert");
        log(&Flow::deletePressed, "delete");
        connect(this, &Flow::iniciarDrag, [this] { m_heard << "drag"; });
        // The signal carries the new index first, but the log puts the previous one first: a move
        // from 0 to 500 reads "0>500".
        connect(this, &Flow::currentSelChanged,
                [this](int current, int previous) { m_heard << QString("%1>%2").arg(previous).arg(current); });
    }

    /// The signals since the last call.
    QString heard() { return std::exchange(m_heard, {}).join(' '); }

private:
    void log(void (ZCCoverFlow::*signal)(int), const QString &name)
    {
        connect(this, signal, [this, name](int index) { m_heard << name + QString::number(index); });
    }

    QStringList m_heard;
};

} // namespace

class CoverFlowTest : public QObject
{
    Q_OBJECT
private slots:
    // A null image is a valid answer. Clearing a new item ends its pending state without a signal,
    // while each SetImage() call signals, even the one that leaves no image.
    void itemIsPendingUntilItsImageIsSetOrCleared()
    {
        ZCCoverFlowItem item("Title", QString("Subtitle"));
        QSignalSpy changes(&item, &ZCCoverFlowItem::imageChanged);
        QVERIFY(item.m_bPendiente);
        item.ClearImage();
        QVERIFY(!item.m_bPendiente && changes.isEmpty());
        item.SetImage(filled(Qt::red));
        item.SetImage(QImage());
        QVERIFY(!item.m_pImage);
        QCOMPARE(changes.size(), 2);
    }

    void asksOnlyForTheVisibleImages()
    {
        Flow flow(100000);
        flow.SelectAtIndex(500);
        flow.grab();
        // Of 100000 items, 11 are requested: the current one, then each side from its outer end
        // inwards.
        QCOMPARE(flow.heard(), "0>500 need500 need495 need496 need497 need498 need499 "
                               "need505 need504 need503 need502 need501");

        connect(&flow, &Flow::needImage, [&](int index) {
            // Odd indexes are answered with a null image, even ones with a tiny image that must be
            // stretched to 100 x 80. Pixel (201, 41) lies just inside its corner.
            flow.SetImageItem(index, index % 2 ? QImage() : filled(Qt::red, {7, 9}));
        });
        QCOMPARE(flow.grab().toImage().pixelColor(201, 41), Qt::red);
        flow.heard();
        flow.SelectNext();
        flow.grab();
        // Moving to 501 brings 496 to 506 into view, and just 506 is new. The null answers count
        // too, or the odd indexes would be requested again.
        QCOMPARE(flow.heard(), "500>501 need506");
    }

    void hostMayEmptyTheListWhileItIsDrawn()
    {
        Flow flow(20);
        flow.SelectAtIndex(10);
        connect(&flow, &Flow::needImage, [&](int index) {
            // Requests come in the order 10, 5, 6, so the list vanishes on the third, with
            // painting under way. The pixel checked below lies where the current image would be
            // and must show the background.
            if (index == 6)
                flow.RemoveAllItems();
        });
        QCOMPARE(flow.grab().toImage().pixelColor(250, 110), Qt::black);
    }

    void drawsImagesReflectionsAndTitle()
    {
        QImage cover = filled(Qt::red);
        // The temporary painter ends with this statement, so the image is finished before it is
        // handed over: green above, red below.
        QPainter(&cover).fillRect(0, 0, 100, 40, Qt::green);
        Flow flow(0);
        flow.resize(500, 400);
        flow.InitFont(QFont(QString(), 20, QFont::Black), Qt::yellow);
        flow.AddItem("Left", filled(Qt::blue));
        flow.AddItem("I", cover);
        flow.AddItem();
        flow.SelectAtIndex(1);

        const QImage image = flow.grab().toImage();
        // At a height of 400 the image covers y = 140 to 220, so these two pixels are its top left
        // and bottom right corners.
        QCOMPARE(image.pixelColor(200, 140), Qt::green);
        QCOMPARE(image.pixelColor(299, 219), Qt::red);
        QVERIFY(qAbs(image.pixelColor(250, 220).red() - 100) < 3);
        // The reflection starts at y = 220 with the red bottom edge at about 100. Sixty rows
        // further down it mirrors the green half, and 25 fits a fade over 80 rows: 100 * 20 / 80.
        QVERIFY(qAbs(image.pixelColor(250, 280).green() - 25) < 3);

        // Shrunk to 68 x 48 and turned.
        QCOMPARE(image.pixelColor(160, 158), Qt::blue);
        // Four pixels above a blue one it is already black, which places the upper edge of the
        // turned image. The next two checks place its outer edge between x = 135 and 145.
        QCOMPARE(image.pixelColor(160, 154), Qt::black);
        QCOMPARE(image.pixelColor(145, 180), Qt::blue);
        QCOMPARE(image.pixelColor(135, 180), Qt::black);
        // The third item was added without an image, yet its place is not plain black.
        QVERIFY(qAbs(image.pixelColor(340, 180).red() - 42) < 4);

        // The title is a single heavy "I", so its stem covers the centre column and one pixel is
        // enough to test it.
        QCOMPARE(image.pixelColor(250, 362), Qt::yellow);
        flow.SetTituloVisible(false);
        QCOMPARE(flow.grab().toImage().pixelColor(250, 362), Qt::black);
    }

    void keysMoveAndReport()
    {
        Flow flow(20);
        for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_PageDown, Qt::Key_Return, Qt::Key_End,
                                  Qt::Key_Right, Qt::Key_PageUp, Qt::Key_Delete, Qt::Key_Insert, Qt::Key_Home})
            QTest::keyClick(&flow, key);
        QTest::keyClick(&flow, Qt::Key_Right, Qt::ControlModifier);
        // Left at the start and Right at the end leave no entry. Page keys and Ctrl+Right move by
        // five, as in 1>6, 19>14 and 0>5.
        QCOMPARE(flow.heard(), "0>1 1>6 activated6 6>19 19>14 delete14 insert14 14>0 0>5");

        // Sent directly so that its accepted flag can be read afterwards. Escape carries text, but
        // must not be taken for a typed letter; left unaccepted, it can go on to a parent.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b");
        QCoreApplication::sendEvent(&flow, &escape);
        QVERIFY(!escape.isAccepted());
    }

    void mouseSelectsClicksAndDrags()
    {
        Flow flow(3);
        for (const int x : {301, 300, 200, 199})
            QTest::mouseClick(&flow, Qt::LeftButton, {}, QPoint(x, 190));
        // Both edges, 200 and 300, belong to the current image, while 199 and 301 select a
        // neighbour without press or click entries. At y = 190 the clicks are below the image, so
        // x alone decides.
        QCOMPARE(flow.heard(), "0>1 pressed1 clicked1 pressed1 clicked1 1>0");

        QTest::mouseDClick(&flow, Qt::LeftButton, {}, QPoint(250, 50));
        // A simulated double click also sends ordinary presses and releases, so the log holds more
        // than this pair.
        QVERIFY(flow.heard().contains("double0 activated0"));

        QTest::mousePress(&flow, Qt::LeftButton, {}, QPoint(295, 50));
        // One pixel is too short for a drag; the longer move that follows starts exactly one.
        SentInput::dragTo(&flow, QPoint(296, 50));
        SentInput::dragTo(&flow, QPoint(400, 50));
        QCOMPARE(flow.heard(), "pressed0 drag");

        SentInput::turnWheel(&flow, -1);
        SentInput::turnWheel(&flow, -1, Qt::ControlModifier);
        // With Ctrl the index stays at 1, but the wheel still reports it, unlike an arrow key at
        // the end of the list.
        QCOMPARE(flow.heard(), "0>1 1>1");
    }

    void removalKeepsTheIndexInTheList()
    {
        Flow flow(5);
        flow.SelectAtIndex(99);
        flow.RemoveItemAt(5);
        flow.RemoveItemAt(4);
        flow.SelectAtIndex(-3);
        // 99 is cut to the last index, 4, and -3 to 0. Removing index 5 does nothing; removing 4
        // moves the current index to 3 without a signal, as the second entry shows.
        QCOMPARE(flow.heard(), "0>4 3>0");

        flow.RemoveAllItems();
        flow.AddItems(QDir::currentPath());
        flow.grab();
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Delete, Qt::Key_End, Qt::Key_Insert})
            QTest::keyClick(&flow, key);
        QTest::mouseClick(&flow, Qt::LeftButton);
        SentInput::turnWheel(&flow, -1);
        // With no items, Return, Delete, End and a click stay silent. Insert still reports index
        // 0, so a host can fill an empty list.
        QCOMPARE(flow.heard(), "insert0 0>0");
    }

    // The titles are Ávila, Écija, Ñora and Elche, at indexes 0 to 3. The search starts after the
    // current item and wraps: "é" from 1 passes Ñora and finds Elche at 3.
    void searchIgnoresCaseAndAccents_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("heard");
        QTest::newRow("plain letters") << 0 << "ec"
                                       << "0>1";
        QTest::newRow("the title as written") << 0 << "Écija"
                                              << "0>1";
        QTest::newRow("the next match") << 1 << "é"
                                        << "1>3";
        QTest::newRow("around the end") << 3 << "av"
                                        << "3>0";
        QTest::newRow("never the current item") << 0 << "av"
                                                << "";
        QTest::newRow("ñ is a letter of its own") << 0 << "n"
                                                  << "";
        QTest::newRow("longer than the title") << 0 << "Elches"
                                               << "";
    }

    void searchIgnoresCaseAndAccents()
    {
        QFETCH(int, from);
        QFETCH(QString, text);
        Flow flow(0);
        for (const char *title : {"Ávila", "Écija", "Ñora", "Elche"})
            flow.AddItem(title, QImage());
        flow.SelectAtIndex(from);
        // Drops the entry left by the selection above, so that just the search is compared.
        flow.heard();
        flow.Buscar(text);
        QTEST(flow.heard(), "heard");
    }

    void typedLettersAreSearchedTogether()
    {
        Flow flow(0);
        for (const char *title : {"Ávila", "Écija", "Elche"})
            flow.AddItem(title, QImage());
        QSignalSpy selections(&flow, &Flow::currentSelChanged);
        // Searched one by one, "e" would stop at Écija, index 1; together the letters lead to
        // Elche, index 2.
        QTest::keyClicks(&flow, "el");
        // A letter typed with Alt must not join the search text, as "elx" would match nothing and
        // the wait below would time out.
        QTest::keyClick(&flow, 'x', Qt::AltModifier);
        QVERIFY(selections.wait());
        // After the search has run, typing starts afresh: "a" finds Ávila, where "ela" would find
        // nothing.
        QTest::keyClicks(&flow, "a");
        QVERIFY(selections.wait());
        QCOMPARE(flow.heard(), "0>2 2>0");
    }

    void scriptsDriveIt()
    {
        QWidget form;
        // Having a parent keeps the widget out of the script engine's ownership, so the form
        // deletes it.
        auto *flow = new ZCCoverFlow(&form);
        QCOMPARE(flow->sizeHint(), QSize(1125, 540));
        QJSEngine engine;
        engine.globalObject().setProperty("flow", engine.newQObject(flow));
        engine.globalObject().setProperty("cover", engine.toScriptValue(filled(Qt::red)));
        const QJSValue result = engine.evaluate(R"(
            var heard = [];
            flow.currentSelChanged.connect(function (current) { heard.push(current); });
            ["One", "Two", "Three"].forEach(function (title) { flow.AddItem(title, cover); });
            flow.Buscar("th");
            flow.SelectPrevious();
            heard.join()
        )");
        // "th" finds Three at index 2, then SelectPrevious() goes to 1. Adding the items fires no
        // selection signal, or the list would be longer.
        QCOMPARE(result.toString(), "2,1");
    }
};

QTEST_MAIN(CoverFlowTest)
#include "tst_coverflow.moc"
