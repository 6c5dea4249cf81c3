/*
 * Answers HTTP or HTTPS requests on the local host with prepared bytes. Tests register a path
 * through serve(), redirect(), respond() or stall() and get back the address to request. Each
 * connection carries one request and is closed after its answer, all of it driven by the event
 * loop.
 */
#include "HttpServer.h"

#include "Tools.h"

#include <QSslSocket>

namespace {

QByteArray response(int status, QByteArrayList headers, const QByteArray &body)
{
    headers << "Content-Length: " + QByteArray::number(body.size()) << "Connection: close";
    return "HTTP/1.1 " + QByteArray::number(status) + " Status\r\n" + headers.join("\r\n") + "\r\n\r\n" + body;
}

} // namespace

HttpServer::HttpServer(Security security)
{
    if (security == SelfSignedTls) {
        // Key and certificate both go to standard output, so one PEM text yields the two.
        const QByteArray pem = toolOutput("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj",
                                                      "/CN=127.0.0.1", "-keyout", "-", "-out", "-"});
        m_certificate = QSslCertificate(pem);
        m_key = QSslKey(pem, QSsl::Rsa);
        if (m_certificate.isNull() || m_key.isNull())
            qFatal("Cannot make a certificate.");
    }
    // No port is given, so the system picks a free one, which url() then reads.
    if (!listen(QHostAddress::LocalHost))
        qFatal("Cannot listen: %s", qPrintable(errorString()));
}

QString HttpServer::url(const QString &path) const
{
    return QString(m_key.isNull() ? "http" : "https") + "://127.0.0.1:" + QString::number(serverPort()) + path;
}

QString HttpServer::serve(const QString &path, const QByteArray &body)
{
    return respond(path, 200, {}, body);
}

QString HttpServer::redirect(const QString &path, const QString &location)
{
    return respond(path, 302, {"Location: " + location.toUtf8()}, "Moved");
}

QString HttpServer::respond(const QString &path, int status, const QByteArrayList &headers, const QByteArray &body)
{
    m_responses.insert(path, response(status, headers, body));
    return url(path);
}

QString HttpServer::stall(const QString &path)
{
    // An empty entry means silence: answer() records the request but sends nothing and leaves the
    // connection open. A path without an entry gets a 404 instead.
    m_responses.insert(path, {});
    return url(path);
}

void HttpServer::incomingConnection(qintptr descriptor)
{
    QTcpSocket *socket = nullptr;
    if (m_key.isNull()) {
        socket = new QTcpSocket(this);
        socket->setSocketDescriptor(descriptor);
    } else {
        auto *secure = new QSslSocket(this);
        secure->setSocketDescriptor(descriptor);
        secure->setLocalCertificate(m_certificate);
        secure->setPrivateKey(m_key);
        secure->startServerEncryption();
        socket = secure;
    }
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
}

void HttpServer::answer(QTcpSocket *socket)
{
    // A request may arrive in pieces. Peeking leaves them in the socket until the blank line that
    // ends the headers is there.
    if (!socket->peek(socket->bytesAvailable()).contains("\r\n\r\n"))
        return;

    // The second word of the request line: "GET /a HTTP/1.1" gives "/a".
    const QString path = QString::fromUtf8(socket->readAll().split(' ').value(1));
    m_requests.append(path);
    const QByteArray bytes = m_responses.value(path, response(404, {}, "No such page"));
    if (!bytes.isEmpty()) {
        socket->write(bytes);
        // Closes only after the pending bytes have been written.
        socket->disconnectFromHost();
    }
}
