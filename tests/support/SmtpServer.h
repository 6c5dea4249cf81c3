#pragma once

#include <QMap>
#include <QProcess>
#include <QSslCertificate>
#include <QTemporaryDir>
#include <QVector>

/// An SMTP server (aiosmtpd) of the test's own, on a free loopback port. It refuses recipients whose address begins
/// with "refused". A failure to start aborts the test.
class SmtpServer
{
public:
    enum Option {
        ImplicitTls = 0x01, ///< With a self-signed certificate for "localhost".
        RequiresLogin = 0x02,
        RepliesByteByByte = 0x04,
        RefusesEhlo = 0x08,
        HangsUpOnQuit = 0x10,
        BehindProxy = 0x20 ///< The port first acts as an HTTP proxy for any host, which wants user() and password().
    };
    Q_DECLARE_FLAGS(Options, Option)

    struct Part
    {
        QString type;
        QString fileName;
        QByteArray data;
    };

    /// A message as Python's mail parser sees it.
    struct Mail
    {
        QString sender;
        QStringList recipients;
        QByteArray data;
        QMap<QString, QString> headers;
        QString fromName;
        QVector<Part> parts;
        QStringList defects;
    };

    explicit SmtpServer(Options options = {});
    ~SmtpServer();

    static QString host() { return "localhost"; }
    int port() const { return m_port; }
    static QString user() { return "tester"; }
    static QString password() { return "ábrete sésamo"; }
    QSslCertificate certificate() const;

    /// The messages accepted so far.
    QVector<Mail> mails() const;
    /// All that clients have sent, decrypted.
    QByteArray received() const;

private:
    Q_DISABLE_COPY(SmtpServer)

    QTemporaryDir m_folder;
    QProcess m_process;
    int m_port = 0;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(SmtpServer::Options)
