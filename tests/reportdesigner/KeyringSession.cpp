#include "KeyringSession.h"

#include <QTest>

KeyringSession::KeyringSession()
{
    // The shell prints the bus address and then waits for its input to close; the bus lives as long as it does.
    const QString script = "printf test | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1 || exit 1;"
                           "echo \"$DBUS_SESSION_BUS_ADDRESS\"; exec cat >/dev/null";
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start("dbus-run-session", {"--", "sh", "-c", script});
    if (!m_process.waitForStarted())
        qFatal("dbus-run-session does not start: %s", qPrintable(m_process.errorString()));
    constexpr int Timeout = 20000;
    while (!m_process.canReadLine() && m_process.state() == QProcess::Running)
        m_process.waitForReadyRead(Timeout);
    m_address = QString::fromUtf8(m_process.readLine()).trimmed();
    if (m_address.isEmpty())
        qFatal("gnome-keyring does not start");
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());
}

KeyringSession::~KeyringSession()
{
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(10000)) {
        m_process.kill();
        m_process.waitForFinished();
    }
}
