#include "lmailsender_p.h"

#include "nametable_p.h"
#include "vedadolog.h"

#include <QNetworkProxy>
#include <QSslSocket>

namespace {

constexpr NameTable<QAbstractSocket::SocketError> socketErrors = {
    {QAbstractSocket::ConnectionRefusedError, "ConnectionRefusedError"},
    {QAbstractSocket::RemoteHostClosedError, "RemoteHostClosedError"},
    {QAbstractSocket::HostNotFoundError, "HostNotFoundError"},
    {QAbstractSocket::SocketAccessError, "SocketAccessError"},
    {QAbstractSocket::SocketResourceError, "SocketResourceError"},
    {QAbstractSocket::SocketTimeoutError, "SocketTimeoutError"},
    {QAbstractSocket::DatagramTooLargeError, "DatagramTooLargeError"},
    {QAbstractSocket::NetworkError, "NetworkError"},
    {QAbstractSocket::AddressInUseError, "AddressInUseError"},
    {QAbstractSocket::SocketAddressNotAvailableError, "SocketAddressNotAvailableError"},
    {QAbstractSocket::UnsupportedSocketOperationError, "UnsupportedSocketOperationError"},
    {QAbstractSocket::ProxyAuthenticationRequiredError, "ProxyAuthenticationRequiredError"},
};

} // namespace

LMailSender::LMailSender(bool ssl, QObject *parent) : LMailSender(ssl, Synchronous, parent) {}

LMailSender::LMailSender(bool ssl, SendMode mode, QObject *parent)
    : QThread(parent), d(std::make_unique<LMailSenderPrivate>())
{
    d->ssl = ssl;
    d->mode = mode;
}

LMailSender::~LMailSender()
{
    wait();
}

bool LMailSender::send()
{
    if (d->mode != Threaded)
        return deliver();
    start();
    return true;
}

void LMailSender::run()
{
    deliver();
    connect(this, &QThread::finished, this, &QObject::deleteLater);
}

/// Each dialogue has a socket of its own, which so belongs to the thread that uses it and never stays open.
bool LMailSender::deliver()
{
    const std::unique_ptr<QTcpSocket> socket = d->ssl ? std::make_unique<QSslSocket>() : std::make_unique<QTcpSocket>();
    connect(socket.get(), &QAbstractSocket::errorOccurred, this, &LMailSender::errorReceived, Qt::DirectConnection);
    connect(socket.get(), &QAbstractSocket::proxyAuthenticationRequired, this, &LMailSender::proxyAuthentication,
            Qt::DirectConnection);
    return d->send(*socket);
}

void LMailSender::errorReceived(QAbstractSocket::SocketError error)
{
    qCDebug(lcVedado, "Socket error [%s]", qPrintable(socketErrors.name(error, "Unknown Error")));
}

void LMailSender::proxyAuthentication(const QNetworkProxy &, QAuthenticator *authenticator)
{
    if (d->proxyAuthenticator.isNull())
        return;
    // Assigning the whole object would also replace the method that the proxy has asked for.
    authenticator->setUser(d->proxyAuthenticator.user());
    authenticator->setPassword(d->proxyAuthenticator.password());
}

void LMailSender::setEncoding(Encoding encoding)
{
    if (encoding >= Encoding7Bit && encoding <= EncodingBase64)
        d->encoding = encoding;
}

void LMailSender::setISO(ISO iso)
{
    if (iso == UTF8 || iso == ISO_8859_1)
        d->iso = iso;
}

void LMailSender::setLogin(const QString &user, const QString &password)
{
    d->user = user;
    d->password = password;
}

void LMailSender::setFrom(const QString &address)
{
    d->from = address;
    d->fromName = address;
}

void LMailSender::setAttachment(const QString &fileName, const QByteArray &data)
{
    d->attachments.append({fileName, data});
}

void LMailSender::setSmtpServer(const QString &host)
{
    d->smtpServer = host;
}

void LMailSender::setPort(int port)
{
    d->port = port;
}

void LMailSender::setTimeout(int milliseconds)
{
    d->timeout = milliseconds;
}

void LMailSender::setSsl(bool ssl)
{
    d->ssl = ssl;
}

void LMailSender::setProxyAuthenticator(const QAuthenticator &authenticator)
{
    d->proxyAuthenticator = authenticator;
}

void LMailSender::setFromName(const QString &name)
{
    d->fromName = name;
}

void LMailSender::setTo(const QStringList &addresses)
{
    d->to = addresses;
}

void LMailSender::setCc(const QStringList &addresses)
{
    d->cc = addresses;
}

void LMailSender::setBcc(const QStringList &addresses)
{
    d->bcc = addresses;
}

void LMailSender::setSubject(const QString &subject)
{
    d->subject = subject;
}

void LMailSender::setBody(const QString &body)
{
    d->body = body;
}

void LMailSender::setContentType(ContentType type)
{
    d->contentType = type;
}

QString LMailSender::from() const
{
    return d->from;
}

QStringList LMailSender::to() const
{
    return d->to;
}

QString LMailSender::lastError() const
{
    return d->lastError;
}

QString LMailSender::lastCmd() const
{
    return d->lastCmd;
}

QString LMailSender::lastResponse() const
{
    return d->lastResponse;
}

QString LMailSender::lastMailData() const
{
    return d->lastMailData;
}
