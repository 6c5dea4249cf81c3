#pragma once

#include <QProcess>

/// A D-Bus session of the test's own with an unlocked gnome-keyring in it, which Secret Service clients reach through
/// DBUS_SESSION_BUS_ADDRESS. Make it before anything in the process talks to D-Bus; it ends with the object.
class KeyringSession
{
public:
    KeyringSession();
    ~KeyringSession();

    QString address() const { return m_address; }

private:
    Q_DISABLE_COPY(KeyringSession)

    QProcess m_process;
    QString m_address;
};
