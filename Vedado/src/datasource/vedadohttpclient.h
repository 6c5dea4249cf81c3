#pragma once

#include <QNetworkAccessManager>
#include <QSslError>
#include <QTimer>
#include <QUrl>

/// Downloads one URL into memory with a GET request, following redirects to http and https addresses.
///
/// Every download ends: it fails after 20 redirects, 30 seconds of silence, 512 MiB or timeLimit().
class VedadoHttpClient : public QObject
{
    Q_OBJECT
public:
    enum Error : int { NoError = 0, DownloadFailed = -1, Canceled = -2, AuthenticationRequired = -3, SslErrors = -4 };

    explicit VedadoHttpClient(QObject *parent = nullptr);
    ~VedadoHttpClient() override;

    /// Cancels a running download, starts this one and returns at once.
    void downloadContent(const QString &url);
    /// Returns when the download is over. The thread's events are processed meanwhile.
    void waitForDownloadContent(const QString &url);

    /// Empty after a failure.
    const QByteArray &content() const { return m_content; }
    /// Forgets the content and gives up a running download without a signal.
    void clear();

    /// One of Error.
    int error() const { return m_error; }
    QString errorMessage() const { return m_errorMessage; }

    /// The milliseconds that a download may take with all its redirects; ten minutes by default.
    int timeLimit() const { return m_deadline.interval(); }
    void setTimeLimit(int milliseconds) { m_deadline.setInterval(milliseconds); }

signals:
    /// `totalBytes` is -1 when the server does not announce the size.
    void readBytes(qlonglong bytesRead, qlonglong totalBytes);
    /// Once for each download, however it ends.
    void finished();

private slots:
    void cancelDownload();
    void httpFinished();
    void httpReadyRead();
    void updateDataReadProgress(qlonglong bytesRead, qlonglong totalBytes);
    void slotAuthenticationRequired(QNetworkReply *reply, QAuthenticator *authenticator);
    void sslErrors(QNetworkReply *reply, const QList<QSslError> &errors);

private:
    void startRequest(const QUrl &url);
    void followRedirect(const QUrl &target);
    void setError(const QString &message, int code);
    void fail(const QString &reason);
    void abortDownload(const QString &message, Error code);
    void finish();
    void releaseReply();

    QUrl m_url;
    QNetworkAccessManager m_manager;
    QNetworkReply *m_reply = nullptr;
    QTimer m_deadline;
    QByteArray m_content;
    QString m_errorMessage;
    int m_error = NoError;
    int m_redirects = 0;
    bool m_idle = true;
};
