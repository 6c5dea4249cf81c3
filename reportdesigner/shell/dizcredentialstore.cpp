/*
 * Files passwords by name behind one interface, in the desktop's Secret Service through QtKeychain
 * or in a hash in memory. instance() hands out the one installed store and builds the Secret
 * Service one on demand; setInstance() swaps it. Each Secret Service call builds a job on the
 * stack, sets its key and blocks in runJob(), whose error code becomes a Status or a bool.
 */
#include "dizcredentialstore.h"
#include "dizwindowlog_p.h"

#include <QEventLoop>

#include <qt5keychain/keychain.h>

namespace {

std::unique_ptr<DIZCredentialStore> &installedStore()
{
    static std::unique_ptr<DIZCredentialStore> store;
    return store;
}

/// Runs a keychain job to its end. The job reports through the event loop, so this waits in a local one.
QKeychain::Error runJob(QKeychain::Job &job)
{
    // The jobs live on their callers' stacks, so they must not delete themselves when they finish;
    // the caller also reads the result afterwards.
    job.setAutoDelete(false);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    // Clicks and keys stay queued during the wait, so the user cannot start another command inside
    // this call; timers and other events still run.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // A missing entry is an ordinary answer, returned but not logged.
    if (job.error() != QKeychain::NoError && job.error() != QKeychain::EntryNotFound)
        qCWarning(lcDizWindow).noquote() << "Credential store:" << job.errorString();
    return job.error();
}

} // namespace

DIZCredentialStore::~DIZCredentialStore() = default;

DIZCredentialStore *DIZCredentialStore::instance()
{
    std::unique_ptr<DIZCredentialStore> &store = installedStore();
    if (!store)
        store = std::make_unique<DIZSecretServiceStore>();
    return store.get();
}

// The assignment destroys the previous store, so a pointer obtained earlier from instance() must
// not be used after this call.
void DIZCredentialStore::setInstance(std::unique_ptr<DIZCredentialStore> store)
{
    installedStore() = std::move(store);
}

QString DIZSecretServiceStore::serviceName()
{
    // Fixed, because a host that embeds the designer renames the application while it is open.
    return QStringLiteral("ZCLGui report designer connections");
}

// The password is written only on Found; otherwise the caller's string stays as it was.
DIZCredentialStore::Status DIZSecretServiceStore::readPassword(const QString &name, QString *password)
{
    QKeychain::ReadPasswordJob job(serviceName());
    job.setKey(name);
    switch (runJob(job)) {
    case QKeychain::NoError:
        *password = job.textData();
        return Found;
    case QKeychain::EntryNotFound:
        return NotFound;
    default:
        return Unavailable;
    }
}

bool DIZSecretServiceStore::writePassword(const QString &name, const QString &password)
{
    QKeychain::WritePasswordJob job(serviceName());
    job.setKey(name);
    job.setTextData(password);
    return runJob(job) == QKeychain::NoError;
}

bool DIZSecretServiceStore::removePassword(const QString &name)
{
    QKeychain::DeletePasswordJob job(serviceName());
    job.setKey(name);
    const QKeychain::Error error = runJob(job);
    return error == QKeychain::NoError || error == QKeychain::EntryNotFound;
}

DIZCredentialStore::Status DIZMemoryCredentialStore::readPassword(const QString &name, QString *password)
{
    const auto found = m_passwords.constFind(name);
    if (found == m_passwords.constEnd())
        return NotFound;
    *password = *found;
    return Found;
}

bool DIZMemoryCredentialStore::writePassword(const QString &name, const QString &password)
{
    // An entry already under the name is replaced.
    m_passwords.insert(name, password);
    return true;
}

bool DIZMemoryCredentialStore::removePassword(const QString &name)
{
    m_passwords.remove(name);
    return true;
}
