/*
 * Fetches one address at a time into memory and turns each way a request can end into a single
 * finished() signal. downloadContent() resets the state and startRequest() sends one GET. The
 * reply's signals then append data in httpReadyRead(), or make httpFinished() choose between
 * failing, following a redirect with a new startRequest(), and finishing. Success, failure and
 * cancellation all pass through finish(), where m_idle guards the signal. Only m_reply is the
 * current request, and it is null between downloads.
 */
#include "vedadohttpclient.h"

#include <QAbstractEventDispatcher>
#include <QAuthenticator>
#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkReply>
#include <QPointer>

#include <utility>

namespace {

// With 20, the twentieth redirect is still followed and the twenty-first fails.
constexpr int maxRedirects = 20;
constexpr int maxContentSize = 512 * 1024 * 1024;
// Limits a pause within one request, while the deadline limits the whole download, so a server
// that trickles data still runs into the deadline.
constexpr int maxSilenceMs = 30'000;
constexpr int defaultTimeLimitMs = 600'000;

} // namespace

VedadoHttpClient::VedadoHttpClient(QObject *parent) : QObject(parent)
{
    connect(&m_manager, &QNetworkAccessManager::authenticationRequired, this,
            &VedadoHttpClient::slotAuthenticationRequired);
    connect(&m_manager, &QNetworkAccessManager::sslErrors, this, &VedadoHttpClient::sslErrors);

    // Started once in downloadContent() and not again for a redirect, so all hops share one time
    // limit.
    m_deadline.setSingleShot(true);
    m_deadline.setInterval(defaultTimeLimitMs);
    connect(&m_deadline, &QTimer::timeout, this, [this] { fail(tr("Timed out")); });
}

VedadoHttpClient::~VedadoHttpClient()
{
    releaseReply();
}

void VedadoHttpClient::downloadContent(const QString &url)
{
    // The old download ends with its own finished() before any state of the new one is set.
    if (!m_idle)
        cancelDownload();

    m_idle = false;
    m_redirects = 0;
    m_deadline.start();
    startRequest(QUrl(url, QUrl::TolerantMode));
}

void VedadoHttpClient::waitForDownloadContent(const QString &url)
{
    if (QAbstractEventDispatcher::instance()) {
        // The work that runs meanwhile may delete the client, or end the download through clear().
        const QPointer<VedadoHttpClient> alive(this);
        downloadContent(url);
        while (alive && !m_idle)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    } else {
        QEventLoop loop; // Made first: it gives the thread the dispatcher that the download's timers need.
        downloadContent(url);
        // Only an end that comes from here on can quit the loop. If the download is already over,
        // exec() would wait for a signal that has been sent, hence the check of m_idle.
        connect(this, &VedadoHttpClient::finished, &loop, &QEventLoop::quit);
        if (!m_idle)
            loop.exec();
    }
}

void VedadoHttpClient::clear()
{
    // Letting the reply go first cuts its signals, so giving it up cannot reach httpFinished().
    // The last error and its message stay readable.
    releaseReply();
    m_deadline.stop();
    m_content.clear();
    m_idle = true;
}

void VedadoHttpClient::cancelDownload()
{
    abortDownload(tr("Download canceled."), Canceled);
}

void VedadoHttpClient::httpFinished()
{
    // Set because redirects are handled manually. The target may be relative: "b.txt" received
    // from /a/x resolves to /a/b.txt.
    const QVariant target = m_reply->attribute(QNetworkRequest::RedirectionTargetAttribute);
    if (m_reply->error() == QNetworkReply::OperationCanceledError)
        fail(tr("Timed out")); // Our own aborts never get here, so this is Qt's transfer timeout.
    else if (m_reply->error() != QNetworkReply::NoError)
        fail(m_reply->errorString());
    else if (!target.isNull())
        followRedirect(m_url.resolved(target.toUrl()));
    else
        finish();
}

void VedadoHttpClient::httpReadyRead()
{
    // Checked before the data is copied, so m_content never grows past the limit. After fail()
    // m_reply is null and must not be read.
    if (m_content.size() + m_reply->bytesAvailable() > maxContentSize)
        fail(tr("The content is too large"));
    else
        m_content.append(m_reply->readAll());
}

void VedadoHttpClient::updateDataReadProgress(qlonglong bytesRead, qlonglong totalBytes)
{
    emit readBytes(bytesRead, totalBytes);
}

void VedadoHttpClient::slotAuthenticationRequired(QNetworkReply *reply, QAuthenticator *authenticator)
{
    // A reply that was let go lives on until its deferred deletion, and its late signals must not
    // end the download that replaced it.
    if (reply == m_reply) {
        abortDownload(tr("Authentication required: %1 at %2").arg(authenticator->realm(), m_url.host()),
                      AuthenticationRequired);
    }
}

void VedadoHttpClient::sslErrors(QNetworkReply *reply, const QList<QSslError> &errors)
{
    if (reply != m_reply)
        return;

    QStringList texts;
    for (const QSslError &error : errors)
        texts.append(error.errorString());
    setError(tr("One or more SSL errors has occurred: %1").arg(texts.join(", ")), SslErrors);
}

void VedadoHttpClient::startRequest(const QUrl &url)
{
    releaseReply();
    // Kept for each hop, since the next relative redirect resolves against it.
    m_url = url;
    // Drops the body that may have come with a redirect, so that only the last answer is left as
    // the content.
    m_content.clear();
    setError(QString(), NoError);

    QNetworkRequest request(m_url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(maxSilenceMs);
    m_reply = m_manager.get(request);
    connect(m_reply, &QNetworkReply::finished, this, &VedadoHttpClient::httpFinished);
    connect(m_reply, &QNetworkReply::readyRead, this, &VedadoHttpClient::httpReadyRead);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &VedadoHttpClient::updateDataReadProgress);
}

void VedadoHttpClient::followRedirect(const QUrl &target)
{
    // Qt would fetch file: and qrc: addresses too, and so let a server pull local files into the report.
    if (target.scheme() != QLatin1String("http") && target.scheme() != QLatin1String("https"))
        fail(tr("Redirect to an address that is not http or https"));
    else if (++m_redirects > maxRedirects)
        fail(tr("Too many redirects"));
    else
        startRequest(target);
}

void VedadoHttpClient::setError(const QString &message, int code)
{
    m_errorMessage = message;
    m_error = code;
}

void VedadoHttpClient::fail(const QString &reason)
{
    abortDownload(tr("Download failed: %1.").arg(reason), DownloadFailed);
}

void VedadoHttpClient::abortDownload(const QString &message, Error code)
{
    // Error and content are settled before finish() emits, so a receiver of finished() never sees
    // part of a failed download.
    setError(message, code);
    m_content.clear();
    finish();
}

void VedadoHttpClient::finish()
{
    releaseReply();
    m_deadline.stop();
    // The flag is set before the signal goes out, so a slot that starts the next download from
    // finished() does not cancel the one just ended.
    if (!std::exchange(m_idle, true))
        emit finished();
}

void VedadoHttpClient::releaseReply()
{
    if (QNetworkReply *reply = std::exchange(m_reply, nullptr)) {
        // Must precede abort(), which emits finished() at once and would bring httpFinished() in
        // to report a timeout.
        reply->disconnect(this);
        if (reply->isRunning())
            reply->abort();
        // Deferred because this often runs inside a signal of the same reply.
        reply->deleteLater();
    }
}
