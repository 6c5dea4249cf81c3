#pragma once

#include <QHash>
#include <QString>

#include <memory>

/// Where the designer keeps the passwords of its stored SQL connections, each filed under the connection's name.
/// The default store is the desktop's Secret Service; tests and hosts may install another one.
class DIZCredentialStore
{
public:
    enum Status { Found, NotFound, Unavailable };

    virtual ~DIZCredentialStore();

    /// NotFound when the store holds nothing under the name; Unavailable when the store cannot be reached.
    virtual Status readPassword(const QString &name, QString *password) = 0;
    /// False when the store cannot be reached.
    virtual bool writePassword(const QString &name, const QString &password) = 0;
    /// True also when there was nothing to remove.
    virtual bool removePassword(const QString &name) = 0;

    /// The store that the designer uses; the Secret Service one unless another was installed.
    static DIZCredentialStore *instance();
    /// Replaces the store; null brings back the Secret Service one.
    static void setInstance(std::unique_ptr<DIZCredentialStore> store);
};

/// The desktop's Secret Service (gnome-keyring, KWallet). Entries go under a fixed service name, so that they are
/// found whatever the application calls itself.
class DIZSecretServiceStore : public DIZCredentialStore
{
public:
    static QString serviceName();

    Status readPassword(const QString &name, QString *password) override;
    bool writePassword(const QString &name, const QString &password) override;
    bool removePassword(const QString &name) override;
};

/// Keeps passwords in memory only, for tests and for hosts that keep them elsewhere.
class DIZMemoryCredentialStore : public DIZCredentialStore
{
public:
    Status readPassword(const QString &name, QString *password) override;
    bool writePassword(const QString &name, const QString &password) override;
    bool removePassword(const QString &name) override;

private:
    QHash<QString, QString> m_passwords;
};
