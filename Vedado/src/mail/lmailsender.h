#pragma once

#include <QAbstractSocket>
#include <QStringList>
#include <QThread>

#include <memory>

class LMailSenderPrivate;
class QAuthenticator;
class QNetworkProxy;

/// Delivers one message with its attachments to an SMTP server.
///
/// \code
/// LMailSender sender(true);
/// sender.setSmtpServer("mail.example.com");
/// sender.setPort(465);
/// sender.setLogin(user, password);
/// sender.setFrom("sales@example.com");
/// sender.setTo({"ana@example.org"});
/// sender.setSubject("Your invoice");
/// sender.setAttachment("invoice.pdf", pdf);
/// if (!sender.send())
///     qWarning() << sender.lastError();
/// \endcode
///
/// TLS starts with the connection; there is no STARTTLS. The application's proxy settings and default TLS
/// configuration apply.
class LMailSender : public QThread
{
    Q_OBJECT
public:
    enum SendMode : int {
        Synchronous = 0, ///< send() blocks until the dialogue is over.
        Threaded = 1     ///< send() returns at once, and the sender deletes itself afterwards: create it with new.
    };
    enum ISO : int { UTF8 = 0, ISO_8859_1 = 1 };
    enum Encoding : int { Encoding7Bit = 0, Encoding8Bit = 1, EncodingBase64 = 2 };
    enum ContentType : int { TextPlain = 0, TextHtml = 1, MultipartMixed = 2 };

    explicit LMailSender(bool ssl, QObject *parent = nullptr);
    LMailSender(bool ssl, SendMode mode, QObject *parent = nullptr);
    /// Waits for a dialogue that is still running.
    ~LMailSender() override;

    void setSmtpServer(const QString &host);
    /// 25 unless set, with TLS too.
    void setPort(int port);
    /// How long to wait for the connection.
    void setTimeout(int milliseconds);
    void setSsl(bool ssl);
    /// An empty user name means no authentication.
    void setLogin(const QString &user, const QString &password);
    void setProxyAuthenticator(const QAuthenticator &authenticator);

    /// Makes the address the display name too, so call setFromName() afterwards.
    void setFrom(const QString &address);
    QString from() const;
    void setFromName(const QString &name);
    void setTo(const QStringList &addresses);
    QStringList to() const;
    void setCc(const QStringList &addresses);
    void setBcc(const QStringList &addresses);

    void setSubject(const QString &subject);
    void setBody(const QString &body);
    void setContentType(ContentType type);
    /// The transfer encoding of the body.
    void setEncoding(Encoding encoding);
    /// The character set of the whole message, headers included.
    void setISO(ISO iso);
    /// Adds an attachment. The extension of the name, in lower case, gives its MIME type.
    void setAttachment(const QString &fileName, const QByteArray &data);

    /// Whether the server accepted the message. A threaded sender always returns true, and must not be touched
    /// afterwards; its creator's thread needs an event loop to delete it.
    bool send();

    /// The latest failure of the dialogue. After a success it may tell of a step that did not matter.
    QString lastError() const;
    /// Never a credential.
    QString lastCmd() const;
    /// The final line of the latest reply, with its line break.
    QString lastResponse() const;
    QString lastMailData() const;

protected:
    void run() override;

private slots:
    void errorReceived(QAbstractSocket::SocketError error);
    void proxyAuthentication(const QNetworkProxy &proxy, QAuthenticator *authenticator);

private:
    bool deliver();

    std::unique_ptr<LMailSenderPrivate> d;
};
