#pragma once

#include <QHash>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>

/// A web server on a free loopback port. It runs on the test's thread, so it answers while events are processed.
/// A path that it was told nothing about is a 404.
class HttpServer : private QTcpServer
{
public:
    enum Security { Plain, SelfSignedTls };

    explicit HttpServer(Security security = Plain);

    QString url(const QString &path) const;

    /// These return the URL of the path.
    QString serve(const QString &path, const QByteArray &body);
    QString redirect(const QString &path, const QString &location);
    QString respond(const QString &path, int status, const QByteArrayList &headers, const QByteArray &body = {});
    /// Takes the request and never answers.
    QString stall(const QString &path);

    /// The paths asked for so far, with their queries.
    QStringList requests() const { return m_requests; }

private:
    void incomingConnection(qintptr descriptor) override;
    void answer(QTcpSocket *socket);

    QSslCertificate m_certificate;
    QSslKey m_key;
    QHash<QString, QByteArray> m_responses;
    QStringList m_requests;
};
