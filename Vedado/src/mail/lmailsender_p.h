#pragma once

#include "lmailsender.h"

#include <QAuthenticator>
#include <QVector>

class QTcpSocket;

struct AttachmentFile
{
    QString fileName;
    QByteArray data;
};

/// The Date line for the present moment, without its line break.
QString TimeStampMail();

class LMailSenderPrivate
{
public:
    /// Milliseconds to wait for the TLS handshake, for a reply, and for the server to take more data.
    static constexpr int Patience = 30000;

    /// The whole dialogue. With `ssl` set the socket is a QSslSocket.
    bool send(QTcpSocket &socket);
    /// Composes the message, each time with a new identifier and boundary.
    QString mailData() const;
    static QString getMimeType(const QString &fileName);

    LMailSender::SendMode mode = LMailSender::Synchronous;
    QString smtpServer;
    int port = 25;
    int timeout = Patience;
    bool ssl = false;
    QString user;
    QString password;
    QAuthenticator proxyAuthenticator;

    QString from;
    QString fromName;
    QStringList to;
    QStringList cc;
    QStringList bcc;
    QString subject;
    QString body;
    LMailSender::ContentType contentType = LMailSender::TextPlain;
    LMailSender::Encoding encoding = LMailSender::Encoding8Bit;
    LMailSender::ISO iso = LMailSender::UTF8;
    QVector<AttachmentFile> attachments;

    QString lastError;
    QString lastCmd;
    QString lastResponse;
    QString lastMailData;

private:
    enum Reply {
        ServiceReady = 220,
        Closing = 221,
        Authenticated = 235,
        Completed = 250,
        Challenge = 334,
        StartInput = 354
    };

    bool checkAddresses();
    bool connectToServer(QTcpSocket &socket);
    bool greet(QTcpSocket &socket);
    bool logIn(QTcpSocket &socket);
    bool sendEnvelope(QTcpSocket &socket);
    bool sendMessage(QTcpSocket &socket);

    bool sendCommand(QTcpSocket &socket, const QString &command, Reply expected);
    /// As sendCommand(), without recording the line.
    bool sendLine(QTcpSocket &socket, const QByteArray &line, Reply expected);
    bool read(QTcpSocket &socket, Reply expected);
    bool fail(const QString &error);

    QString headerLines(const QString &boundary) const;
    QString bodyPart() const;
    /// In the character set of the message.
    QByteArray encoded(const QString &text) const;
    /// A blank for each character that would end a header or a command.
    static QString singleLine(QString text);
    static QString quoted(const QString &text);
    static QString attachmentPart(const AttachmentFile &file);
};
