/*
 * Sends mail with LMailSender to SMTP servers inside the test and checks both sides: what send()
 * and lastError() report, and what the server received. The tests fill a sender through address()
 * and then override single settings, so those calls have to come after it. TLS tests first put the
 * server's certificate into the default SSL configuration, which later connections in the process
 * share. Blocking senders return the result of the delivery, while threaded ones only report that
 * they started and delete themselves when done.
 */
#include "Files.h"
#include "PdfFile.h"
#include "ReportXml.h"
#include "SmtpServer.h"

#include <lmailsender.h>
#include <vedado.h>

#include <QAuthenticator>
#include <QNetworkProxy>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <future>

namespace {

// Sets host, port, sender, recipient, subject and body, and leaves login, TLS and attachments
// alone. Calling it again points a used sender at another server and also undoes a changed host
// name or recipient list.
void address(LMailSender &sender, int port)
{
    sender.setSmtpServer(SmtpServer::host());
    sender.setPort(port);
    sender.setFrom("sales@example.com");
    sender.setTo({"ana@example.org"});
    sender.setSubject("Invoice");
    sender.setBody("Hello");
}

// Replaces the list of trusted authorities instead of adding to it, so certificates trusted by an
// earlier call no longer are. It acts on the whole process, for connections that take up the
// default configuration afterwards.
void trust(const QList<QSslCertificate> &certificates)
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setCaCertificates(certificates);
    QSslConfiguration::setDefaultConfiguration(configuration);
}

// Lets the system pick a free port and closes it again on return, so connecting to that number is
// refused.
int closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

} // namespace

class MailSenderTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // In this notation hours west of Greenwich are positive, so the local time is UTC-03:30
        // and the Date header must end in -0330. The half hour and the sign would both reveal a
        // wrong conversion. The C library takes up the variable with tzset().
        qputenv("TZ", "NST3:30");
        tzset();
    }

    void theMessageIsComposedEvenWithoutAServer()
    {
        LMailSender sender(false);
        const int port = closedPort();
        address(sender, port);
        sender.setTo({"a@x", "b@x"});
        sender.setCc({"c@x", "d@x"});
        sender.setBcc({"e@x"});
        // Mixes the three kinds of line break. In the finished message all of them must be CR LF.
        sender.setBody("one\ntwo\r\n.three\rfour");
        sender.setEncoding(static_cast<LMailSender::Encoding>(3));
        // 57 bytes become 57 / 3 * 4 = 76 characters of Base64, each an A for zero bytes. Broken
        // after 72 characters, that is one full line and a last one of four.
        sender.setAttachment("in/a.tar.gz", QByteArray(57, '\0'));
        sender.setAttachment("B.PDF", {});
        // The test fails if this message does not appear, so it also confirms that the connection
        // was tried and refused.
        QTest::ignoreMessage(QtDebugMsg, "Socket error [ConnectionRefusedError]");
        QVERIFY(!sender.send());
        QCOMPARE(sender.lastError(), "Time out connecting host");

        const QString message = sender.lastMailData();
        const QRegularExpressionMatch match =
            QRegularExpression(R"re(<([0-9a-f]{32})@.*Date: (\w{3}, [^\r]+ -0330)\r.*"(_part_[0-9a-f]{26})")re",
                               QRegularExpression::DotMatchesEverythingOption)
                .match(message);
        QVERIFY2(match.hasMatch(), qPrintable(message));
        const QDateTime date = QDateTime::fromString(match.captured(2), Qt::RFC2822Date);
        QVERIFY(qAbs(date.secsTo(QDateTime::currentDateTime())) < 600);
        // The blind recipient e@x appears nowhere in this text. The raw string has plain line
        // feeds, which are turned into CR LF for the comparison.
        const QString expected = R"(Message-ID: <%1@localhost>
From: "sales@example.com" <sales@example.com>
To: <a@x>,<b@x>
Cc: c@x,d@x
Subject: Invoice
Date: %2
MIME-Version: 1.0
Content-Type: Multipart/Mixed; boundary="%3"

This is a multi-part message in MIME format.

--%3
Content-Type: text/plain;
  charset=utf-8
Content-Transfer-Encoding: 8bit

one
two
.three
four
--%3
Content-Type: application/x-gzip;  name="in/a.tar.gz"
Content-Transfer-Encoding: base64
Content-Disposition: attachment;  filename="in/a.tar.gz";
  size="57"

%4
AAAA
--%3
Content-Type: text/plain;  name="B.PDF"
Content-Transfer-Encoding: base64
Content-Disposition: attachment;  filename="B.PDF";
  size="0"


--%3--

)";
        QCOMPARE(message, expected.arg(match.captured(1), match.captured(2), match.captured(3), QString(72, 'A'))
                              .replace('\n', "\r\n"));

        // A second sending of the same mail must get a new identifier and a new boundary.
        sender.send();
        QVERIFY(!sender.lastMailData().contains(match.captured(1)));
        QVERIFY(!sender.lastMailData().contains(match.captured(3)));
    }

    void aReportArrivesOverTls()
    {
        using namespace ReportXml;
        SmtpServer server(SmtpServer::ImplicitTls | SmtpServer::RequiresLogin);
        trust({server.certificate()});
        LMailSender sender(true);
        address(sender, server.port());
        sender.setLogin(SmtpServer::user(), SmtpServer::password());
        sender.setCc({"copy@example.org"});
        sender.setBcc({"hidden@example.org"});

        QTemporaryDir folder;
        const QString path = folder.filePath("invoice.pdf");
        Vedado mailer;
        mailer.addStringList("rows", numberedRows(30));
        mailer.setReportDefXml(report(details(detail(label("Sold")))));
        // Prints the report to the file first and then sends that file as an attachment with the
        // given sender.
        mailer.runReportToPdfSendMail(path, &sender);
        QCOMPARE(mailer.lastErrorMsg(), "");
        QCOMPARE(PdfFile(path).text().count("Sold"), 30);
        QCOMPARE(sender.lastCmd(), "QUIT");
        QCOMPARE(sender.lastResponse(), "221 Bye\r\n");

        QCOMPARE(server.mails().size(), 1);
        const SmtpServer::Mail mail = server.mails().constFirst();
        QCOMPARE(mail.defects, QStringList());
        QCOMPARE(mail.sender, "sales@example.com");
        // Copies and blind copies are recipients for the server as well. The blind one must not
        // show up in the transmitted message, which the next check covers.
        QCOMPARE(mail.recipients, QStringList({"ana@example.org", "copy@example.org", "hidden@example.org"}));
        QVERIFY(!mail.data.contains("hidden"));
        QCOMPARE(mail.parts.size(), 2);
        QCOMPARE(mail.parts[1].type, "application/pdf");
        QCOMPARE(mail.parts[1].fileName, "invoice.pdf");
        QCOMPARE(mail.parts[1].data, readFile(path));

        sender.setLogin(SmtpServer::user(), "wrong");
        mailer.runReportToPdfSendMail(path, &sender);
        QCOMPARE(mailer.lastErrorMsg(), "Cannot send mail: waiting for 235, received 535");
        // The refusal comes after the user name and password were sent, yet lastCmd() still names
        // the command before them and so does not show the credentials.
        QCOMPARE(sender.lastCmd(), "AUTH LOGIN");

        // Neither a failed run nor a missing sender sends anything, though the old file is still there.
        const QByteArray received = server.received();
        mailer.setReportDefXml("<broken");
        mailer.runReportToPdfSendMail(path, &sender);
        QVERIFY(mailer.hasError());
        mailer.runReportToPdfSendMail(path, nullptr);
        // Equal to the bytes noted before both calls, so not even a connection greeting was
        // answered in between.
        QCOMPARE(server.received(), received);
    }

    void nothingIsSentToAnUnverifiedServer()
    {
        SmtpServer server(SmtpServer::ImplicitTls | SmtpServer::RequiresLogin);
        SmtpServer other(SmtpServer::ImplicitTls);
        LMailSender sender(false);
        sender.setSsl(true);
        address(sender, server.port());
        sender.setLogin(SmtpServer::user(), SmtpServer::password());

        // The certificate of this server is not in the list now, so the handshake must fail before
        // the login is sent.
        trust({other.certificate()});
        QVERIFY(!sender.send());
        QVERIFY2(sender.lastError().contains("certificate"), qPrintable(sender.lastError()));

        trust({server.certificate()});
        // The certificate is accepted now, but it was not issued for this address. The sender has
        // to check the name as well.
        sender.setSmtpServer("127.0.0.1");
        QVERIFY(!sender.send());
        QVERIFY2(sender.lastError().contains("host name"), qPrintable(sender.lastError()));
        QCOMPARE(server.received(), "");

        SmtpServer plain(SmtpServer::RequiresLogin);
        address(sender, plain.port());
        QVERIFY(!sender.send());
        // This server does not speak TLS. It may see bytes of the handshake, so the check is for
        // the first SMTP command and not for an empty record.
        QVERIFY(!plain.received().contains("EHLO"));

        // More than the network takes at once.
        const QByteArray large = QByteArray("0123456789").repeated(600'000);
        // Also restores the host name that fits the certificate. Login and TLS are still set from
        // before, and the 6,000,000 bytes grow to 8,000,000 characters in Base64.
        address(sender, server.port());
        sender.setAttachment("large.zip", large);
        QVERIFY2(sender.send(), qPrintable(sender.lastError()));
        QVERIFY(server.mails().at(0).parts.at(1).data == large);
    }

    void awkwardServersGetTheMail_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("lastError");
        QTest::newRow("replies in pieces") << int(SmtpServer::RepliesByteByByte) << "";
        // The sender tries EHLO, is refused and goes on with HELO. The mail is delivered, but
        // lastError() keeps the refusal.
        QTest::newRow("only HELO") << int(SmtpServer::RefusesEhlo) << "waiting for 250, received 502";
        // The server has accepted the mail by the time QUIT is sent, so losing the connection then
        // must not turn success into failure.
        QTest::newRow("no farewell") << int(SmtpServer::HangsUpOnQuit) << "Read timeout";
    }

    void awkwardServersGetTheMail()
    {
        QFETCH(int, option);
        SmtpServer server(static_cast<SmtpServer::Option>(option));
        LMailSender sender(false);
        address(sender, server.port());
        QVERIFY2(sender.send(), qPrintable(sender.lastError()));
        QTEST(sender.lastError(), "lastError");
        QCOMPARE(server.mails().size(), 1);
        QVERIFY(server.received().startsWith("EHLO there\r\n"));
        QVERIFY(!server.received().contains("AUTH"));
    }

    void aBrokenGreetingEndsTheDialogue_data()
    {
        QTest::addColumn<QByteArray>("greeting");
        QTest::addColumn<QString>("lastError");
        QTest::newRow("none") << QByteArray() << "Read timeout";
        QTest::newRow("half a line") << QByteArray("220 loc") << "Can't read";
        // A hyphen after the code announces further lines. The reply is complete only with a line
        // that has a space there, which does not come.
        QTest::newRow("no final line") << QByteArray("220-one\r\n220-two\r\n") << "Read timeout";
        QTest::newRow("refusal") << QByteArray("554 Go away\r\n") << "waiting for 220, received 554";
    }

    void aBrokenGreetingEndsTheDialogue()
    {
        QFETCH(QByteArray, greeting);
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        LMailSender sender(false);
        address(sender, server.serverPort());
        // The sender blocks until it has an answer, while this thread has to accept the
        // connection, so the two need separate threads. If a check fails early, the future's
        // destructor waits for the thread while sender and server still exist.
        std::future<bool> sent = std::async(std::launch::async, [&] { return sender.send(); });
        QTRY_VERIFY(server.hasPendingConnections());
        QTcpSocket *client = server.nextPendingConnection();
        client->write(greeting);
        client->flush();
        client->close();
        // Waiting for the result also makes it sound to read lastError() from this thread
        // afterwards.
        QVERIFY(!sent.get());
        QTEST(sender.lastError(), "lastError");
    }

    void aSenderWorksAgainAfterARefusedRecipient()
    {
        SmtpServer server;
        LMailSender sender(false);
        address(sender, server.port());
        sender.setTo({"first@example.org", "refused@example.org", "third@example.org"});
        QVERIFY(!sender.send());
        QCOMPARE(sender.lastError(), "waiting for 250, received 550");
        QCOMPARE(sender.lastCmd(), "RCPT TO:<refused@example.org>");
        // One refused recipient ends the whole attempt: the next address is not offered and no
        // mail goes to the first.
        QVERIFY(!server.received().contains("third"));

        sender.setTo({"third@example.org"});
        QVERIFY(sender.send());
        QCOMPARE(sender.lastError(), "");
        QVERIFY(sender.send());
        // One mail for each successful call. The abandoned attempt left nothing on the server and
        // nothing in the recipients of the later mails.
        QCOMPARE(server.mails().size(), 2);
        QCOMPARE(server.mails().at(1).recipients, QStringList("third@example.org"));
    }

    void theBodyArrivesInItsCharacterSet_data()
    {
        QTest::addColumn<int>("iso");
        QTest::addColumn<int>("encoding");
        QTest::addColumn<QByteArray>("firstLine");
        QTest::newRow("UTF-8") << int(LMailSender::UTF8) << int(LMailSender::Encoding8Bit) << QByteArray("ñ €");
        // The ñ is the byte F1 in Latin-1. The euro sign does not exist there and becomes a
        // question mark.
        QTest::newRow("Latin-1") << int(LMailSender::ISO_8859_1) << int(LMailSender::Encoding8Bit)
                                 << QByteArray("\xf1 ?");
        QTest::newRow("Latin-1 in Base64")
            << int(LMailSender::ISO_8859_1) << int(LMailSender::EncodingBase64) << QByteArray("\xf1 ?");
    }

    void theBodyArrivesInItsCharacterSet()
    {
        QFETCH(int, iso);
        QFETCH(int, encoding);
        QFETCH(QByteArray, firstLine);
        SmtpServer server;
        LMailSender sender(false);
        address(sender, server.port());
        sender.setISO(static_cast<LMailSender::ISO>(iso));
        sender.setEncoding(static_cast<LMailSender::Encoding>(encoding));
        sender.setContentType(LMailSender::TextHtml);
        // A line with a lone dot ends the message in SMTP, and RSET after it would be read as a
        // command. The sender therefore has to double leading dots, and the body must come back
        // with its dots as they were.
        sender.setBody("ñ €\n.\r.\n..\nRSET");
        QVERIFY(sender.send());
        const SmtpServer::Part body = server.mails().at(0).parts.at(0);
        QCOMPARE(body.type, "text/html");
        QCOMPARE(body.data, firstLine + "\r\n.\r\n.\r\n..\r\nRSET");
    }

    void lineBreaksAndQuotesInjectNothing()
    {
        SmtpServer server;
        // Goes through the three recipient setters by member pointer, with a new sender each time
        // so that no list from an earlier round remains.
        for (const auto setList : {&LMailSender::setTo, &LMailSender::setCc, &LMailSender::setBcc}) {
            LMailSender sender(false);
            address(sender, server.port());
            (sender.*setList)({"a@x>\nRCPT TO:<spy@x"});
            QVERIFY(!sender.send());
            // The address is refused as a whole, and the message shows its line break as a space.
            QCOMPARE(sender.lastError(), "Invalid address: a@x> RCPT TO:<spy@x");
        }
        LMailSender sender(false);
        address(sender, server.port());
        sender.setFrom("a@x>\rRSET");
        QVERIFY(!sender.send());
        // None of the four attempts got as far as sending a byte.
        QCOMPARE(server.received(), "");

        sender.setFrom("sales@example.com");
        sender.setFromName("A \"B\" \\\nBcc: spy@x");
        sender.setSubject("Hi\r\nBcc: spy@x");
        sender.setAttachment("a\\\"; x=\"\nX-Spy: 1.pdf", "data");
        QVERIFY(sender.send());
        const SmtpServer::Mail mail = server.mails().at(0);
        QCOMPARE(mail.defects, QStringList());
        QCOMPARE(mail.recipients, QStringList("ana@example.org"));
        QVERIFY(!mail.headers.contains("Bcc"));
        // Each line break character becomes a space, so CR LF leaves two. The text after it stays
        // part of the subject and forms no header of its own.
        QCOMPARE(mail.headers["Subject"], "Hi  Bcc: spy@x");
        // Quotes and backslashes must be escaped in the header, so that the server reads the name
        // back unchanged apart from the line break.
        QCOMPARE(mail.fromName, "A \"B\" \\ Bcc: spy@x");
        QCOMPARE(mail.parts.at(1).fileName, "a\\\"; x=\" X-Spy: 1.pdf");
    }

    void theProxyGetsItsCredentialsInTheSendersThread()
    {
        SmtpServer server(SmtpServer::BehindProxy);
        QNetworkProxy::setApplicationProxy({QNetworkProxy::HttpProxy, "127.0.0.1", quint16(server.port())});
        // The proxy applies to the whole application and would otherwise redirect the connections
        // of the next tests.
        const auto restore = qScopeGuard([] { QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy); });
        QAuthenticator credentials;
        credentials.setUser(SmtpServer::user());
        credentials.setPassword(SmtpServer::password());

        // The first round has no credentials and must deliver nothing, which the count at the
        // start of the second round confirms. The second round delivers the one mail.
        for (const QAuthenticator &authenticator : {QAuthenticator(), credentials}) {
            QCOMPARE(server.mails().size(), 0);
            // The sender deletes itself when its thread is done, and the pointer turning null is
            // the sign for it. In this mode send() returns true even in the round that delivers
            // nothing.
            const QPointer<LMailSender> sender = new LMailSender(false, LMailSender::Threaded);
            address(*sender, 25);
            sender->setSmtpServer("mail.example.test");
            sender->setProxyAuthenticator(authenticator);
            QVERIFY(sender->send());
            QTRY_VERIFY_WITH_TIMEOUT(!sender, 20000);
        }
        QCOMPARE(server.mails().size(), 1);
    }

    void threadedSendersDeliverAndDeleteThemselves()
    {
        SmtpServer server(SmtpServer::ImplicitTls | SmtpServer::RequiresLogin);
        trust({server.certificate()});
        QObject owner;
        // There are 21 senders. Number 0 meets a closed port and must delete itself too, and the
        // other 20 deliver.
        for (int number = 0; number <= 20; ++number) {
            auto *sender = new LMailSender(true, LMailSender::Threaded, &owner);
            address(*sender, number == 0 ? closedPort() : server.port());
            sender->setLogin(SmtpServer::user(), SmtpServer::password());
            QVERIFY(sender->send());
        }
        // The senders are children of the owner, so an empty list means that all have gone, the
        // failed one included.
        QTRY_VERIFY_WITH_TIMEOUT(owner.children().isEmpty(), 60000);

        QSet<QString> identifiers;
        const QVector<SmtpServer::Mail> mails = server.mails();
        for (const SmtpServer::Mail &mail : mails)
            identifiers.insert(mail.headers["Message-ID"]);
        // The senders run at the same time, and still no two mails may share an identifier: a
        // repeated one would make the set smaller than 20.
        QCOMPARE(identifiers.size(), 20);
    }
};

QTEST_MAIN(MailSenderTest)
#include "tst_mailsender.moc"
