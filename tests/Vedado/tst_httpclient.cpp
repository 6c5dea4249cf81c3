/*
 * Runs VedadoHttpClient against HTTP servers inside the test and checks the content, error code,
 * message and signals it reports. Blocking downloads go through waitForDownloadContent(), while
 * downloadContent() returns at once and reports through finished. The servers are members shared
 * by the tests, so a path registered once can be asked for again, whereas the clients are created
 * afresh inside the tests.
 */
#include "Files.h"
#include "HttpServer.h"
#include "vedadohttpclient.h"

#include <QtTest>

#include <future>

class tst_HttpClient : public QObject
{
    Q_OBJECT

private slots:
    void followsRelativeRedirects()
    {
        // The explicit length of 11 keeps the zero byte and what follows it. Repeated 100,000
        // times this makes 1,100,000 bytes.
        const QByteArray body = QByteArray("binary\0data", 11).repeated(100'000);
        m_server.serve("/files/new/data", body);
        // The target is relative to the path that redirects: "new/data" seen from /files/moved is
        // /files/new/data.
        m_server.redirect("/files/moved", "new/data");

        VedadoHttpClient client;
        QSignalSpy finished(&client, &VedadoHttpClient::finished);
        QSignalSpy progress(&client, &VedadoHttpClient::readBytes);
        client.waitForDownloadContent(m_server.redirect("/start", "/files/moved"));

        QCOMPARE(client.errorMessage(), QString());
        QCOMPARE(client.error(), 0);
        QVERIFY(client.content() == body);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(progress.last(), (QVariantList{body.size(), body.size()}));
    }

    void failures_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");

        const QString secret = QUrl::fromLocalFile(writeFile(m_folder.filePath("secret"), "secret")).toString();
        QTest::newRow("404") << m_server.url("/missing") << -1 << "Download failed: .*/missing.*\\.";
        QTest::newRow("401") << m_server.respond("/private", 401, {"WWW-Authenticate: Basic realm=\"Sales\""}, "No")
                             << -3 << "Authentication required: Sales at 127.0.0.1";
        QTest::newRow("loop") << m_server.redirect("/loop", "/loop") << -1 << "Download failed: Too many redirects\\.";
        QTest::newRow("to a file") << m_server.redirect("/leak", secret) << -1 << "Download failed: Redirect.*";
        QTest::newRow("self-signed") << m_tlsServer.serve("/", "data") << -1 << "Download failed: SSL.*";
        // The temporary server is destroyed at the end of this statement, so the row keeps only a
        // URL whose port no longer has a listener.
        QTest::newRow("unreachable") << HttpServer().url("/") << -1 << "Download failed: Connection refused\\.";
        QTest::newRow("no address") << "" << -1 << "Download failed: .*";
    }

    void failures()
    {
        QFETCH(QString, url);
        QFETCH(QString, message);

        VedadoHttpClient client;
        QSignalSpy finished(&client, &VedadoHttpClient::finished);
        client.waitForDownloadContent(url);
        QTEST(client.error(), "code");
        // The messages in the table are patterns, hence their escaped dots. The anchors make them
        // cover the whole message.
        QVERIFY2(client.errorMessage().contains(QRegularExpression('^' + message + '$')),
                 qPrintable(client.errorMessage()));
        QCOMPARE(client.content(), QByteArray());
        QCOMPARE(finished.count(), 1);

        // A failure must leave nothing behind: the same client now has to report code 0 and the
        // new content.
        client.waitForDownloadContent(m_server.serve("/again", "fine"));
        QCOMPARE(client.error(), 0);
        QCOMPARE(client.content(), "fine");
    }

    void givesUpOnASilentServer()
    {
        // The URL is captured by value, while the client is created inside the lambda and so
        // belongs to whichever thread runs it.
        const auto download = [url = m_server.stall("/silent")] {
            VedadoHttpClient client;
            client.setTimeLimit(50);
            client.waitForDownloadContent(url);
            return client.errorMessage();
        };
        QCOMPARE(download(), "Download failed: Timed out.");

        // Also on a thread that has no event dispatcher.
        QCOMPARE(std::async(std::launch::async, download).get(), "Download failed: Timed out.");
    }

    void aNewDownloadCancelsTheRunningOne()
    {
        VedadoHttpClient client;
        QStringList ends;
        connect(&client, &VedadoHttpClient::finished, [&] { ends << client.errorMessage() + client.content(); });

        client.downloadContent(m_server.serve("/one", "one"));
        client.downloadContent(m_server.serve("/two", "two"));
        // No event loop has run yet, so the first download must report its end from within the
        // second call to downloadContent().
        QCOMPARE(ends, QStringList{"Download canceled."});
        QTRY_COMPARE(ends, (QStringList{"Download canceled.", "two"}));

        ends.clear();
        // Unlike a new download, clear() drops the running one without emitting finished, so only
        // "two" is recorded.
        client.downloadContent(m_server.url("/one"));
        client.clear();
        client.waitForDownloadContent(m_server.url("/two"));
        QCOMPARE(ends, QStringList{"two"});
    }

    void mayBeDeletedWhileItWaits()
    {
        const QPointer<VedadoHttpClient> client = new VedadoHttpClient;
        // The timer fires in the event loop that the wait below runs, so the client is deleted
        // inside its own call. The QPointer then turns null.
        QTimer::singleShot(0, this, [&] { delete client; });
        client->waitForDownloadContent(m_server.stall("/silent"));
        QVERIFY(!client);
    }

private:
    QTemporaryDir m_folder;
    HttpServer m_server;
    HttpServer m_tlsServer{HttpServer::SelfSignedTls};
};

QTEST_MAIN(tst_HttpClient)
#include "tst_httpclient.moc"
