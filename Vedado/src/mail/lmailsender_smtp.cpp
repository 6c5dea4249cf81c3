/*
 * Carries one message over SMTP with blocking socket calls. send() composes the message, then runs
 * the address check, connection, greeting, login, envelope and data in that order, and the first
 * step that returns false ends the chain. Commands go out through sendLine(), which then waits in
 * read() for a reply with one expected code. Steps share lastCmd, lastResponse and lastError. The
 * result of send() decides, not lastError, which also keeps the text of a refused EHLO or
 * farewell.
 */
#include "lmailsender_p.h"

#include <QDeadlineTimer>
#include <QSslSocket>

namespace {

constexpr int codeLength = 3;

bool waitForLine(QTcpSocket &socket, const QDeadlineTimer &deadline)
{
    while (!deadline.hasExpired()) {
        if (socket.canReadLine())
            return true;
        // Each wait gets only what is left of the deadline, so a server that sends single bytes
        // cannot stretch it. When the wait fails, a full line may still be in the buffer.
        if (!socket.waitForReadyRead(static_cast<int>(deadline.remainingTime())))
            return socket.canReadLine();
    }
    return false;
}

/// What the socket has been given and the network has not taken yet.
qint64 unsentBytes(const QTcpSocket &socket)
{
    const auto *sslSocket = qobject_cast<const QSslSocket *>(&socket);
    // A TLS socket counts plain bytes not yet encrypted and encrypted bytes not yet sent
    // separately.
    return socket.bytesToWrite() + (sslSocket ? sslSocket->encryptedBytesToWrite() : 0);
}

} // namespace

bool LMailSenderPrivate::send(QTcpSocket &socket)
{
    // Composed once and kept, since another mailData() call would give a different identifier and
    // boundary.
    lastMailData = mailData();
    lastError.clear();
    const bool accepted = checkAddresses() && connectToServer(socket) && greet(socket) && logIn(socket)
                          && sendEnvelope(socket) && sendMessage(socket);
    // An accepted message is on its way whatever becomes of the farewell; a caller who retried would send it twice.
    if (accepted && sendCommand(socket, QStringLiteral("QUIT"), Closing))
        socket.disconnectFromHost();
    else
        socket.abort();
    return accepted;
}

bool LMailSenderPrivate::checkAddresses()
{
    const QStringList addresses = QStringList(from) + to + cc + bcc;
    for (const QString &address : addresses) {
        // A line break inside an address would end its command early and start another one.
        if (const QString line = singleLine(address); line != address)
            return fail(QStringLiteral("Invalid address: %1").arg(line));
    }
    return true;
}

bool LMailSenderPrivate::connectToServer(QTcpSocket &socket)
{
    if (auto *sslSocket = qobject_cast<QSslSocket *>(&socket)) {
        sslSocket->connectToHostEncrypted(smtpServer, static_cast<quint16>(port));
        if (!sslSocket->waitForEncrypted(Patience))
            return fail(socket.errorString());
    } else {
        socket.connectToHost(smtpServer, static_cast<quint16>(port));
    }
    // A TLS socket is already connected here, so `timeout` matters only for a plain one.
    return socket.waitForConnected(timeout) || fail(QStringLiteral("Time out connecting host"));
}

bool LMailSenderPrivate::greet(QTcpSocket &socket)
{
    return read(socket, ServiceReady)
           && (sendCommand(socket, QStringLiteral("EHLO there"), Completed)
               || sendCommand(socket, QStringLiteral("HELO there"), Completed));
}

bool LMailSenderPrivate::logIn(QTcpSocket &socket)
{
    // The credentials go through sendLine(), so lastCmd stays at "AUTH LOGIN".
    return user.isEmpty()
           || (sendCommand(socket, QStringLiteral("AUTH LOGIN"), Challenge)
               && sendLine(socket, user.toUtf8().toBase64(), Challenge)
               && sendLine(socket, password.toUtf8().toBase64(), Authenticated));
}

bool LMailSenderPrivate::sendEnvelope(QTcpSocket &socket)
{
    if (!sendCommand(socket, "MAIL FROM:<" + from + '>', Completed))
        return false;
    const QStringList recipients = to + cc + bcc;
    // One refused recipient ends the dialogue before any message data is sent.
    for (const QString &address : recipients) {
        if (!sendCommand(socket, "RCPT TO:<" + address + '>', Completed))
            return false;
    }
    return true;
}

bool LMailSenderPrivate::sendMessage(QTcpSocket &socket)
{
    if (!sendCommand(socket, QStringLiteral("DATA"), StartInput))
        return false;
    QString block = lastMailData;
    // A lone dot ends the message, so a line ".x" goes out as "..x". The closing dot is added
    // after the doubling, and sendLine() supplies its line break.
    block.replace(QLatin1String("\r\n."), QLatin1String("\r\n..")).append(QLatin1String("\r\n."));
    return sendCommand(socket, block, Completed);
}

bool LMailSenderPrivate::sendCommand(QTcpSocket &socket, const QString &command, Reply expected)
{
    lastCmd = command;
    return sendLine(socket, encoded(command), expected);
}

bool LMailSenderPrivate::sendLine(QTcpSocket &socket, const QByteArray &line, Reply expected)
{
    // Without a connection nothing is written, and read() then reports the failure.
    if (socket.state() == QAbstractSocket::ConnectedState)
        socket.write(line + "\r\n");
    // The time for the reply starts when a large message is out, however slow the line.
    while (unsentBytes(socket) > 0 && !socket.canReadLine() && socket.waitForBytesWritten(Patience)) {
    }
    return read(socket, expected);
}

bool LMailSenderPrivate::read(QTcpSocket &socket, Reply expected)
{
    // One deadline covers the whole reply, however many lines it has.
    const QDeadlineTimer deadline(Patience);
    QByteArray line;
    // "250-" announces another line and "250 " is the last; only the last one is compared and
    // kept.
    do {
        if (!waitForLine(socket, deadline))
            return fail(socket.bytesAvailable() > 0 ? QStringLiteral("Can't read") : QStringLiteral("Read timeout"));
        line = socket.readLine();
        lastResponse = QString::fromUtf8(line);
    } while (line.size() > codeLength && line.at(codeLength) == '-');

    const QString wanted = QString::number(expected);
    const QString received = lastResponse.left(codeLength);
    return received == wanted || fail("waiting for " + wanted + ", received " + received);
}

bool LMailSenderPrivate::fail(const QString &error)
{
    lastError = error;
    return false;
}
