// The dock state of a main window, as it is stored: a magic number (16 bits), the stream's version (32), the format
// (8), the number of docks (32), their object names, and then one byte for each that tells whether it is auto-hidden.

#include "ZCDockWidget.h"

#include "ZCLog_p.h"

#include <QDataStream>
#include <QMainWindow>
#include <QTabBar>

#include <optional>

namespace {

constexpr qint16 Magic = 0x0D0C;
constexpr qint8 Format = 1;

/// Not findChild(): that takes a null name for any name.
ZCDockWidget *dockNamed(const QList<ZCDockWidget *> &docks, const QString &name)
{
    for (ZCDockWidget *dock : docks) {
        if (dock->objectName() == name)
            return dock;
    }
    return nullptr;
}

/// Checks the header and sets the stream to the version that wrote it.
bool readHeader(QDataStream &stream)
{
    qint16 magic = 0;
    quint32 version = 0;
    qint8 format = 0;
    stream >> magic >> version >> format;
    if (magic != Magic || version < QDataStream::Qt_4_0 || version > quint32(stream.version()) || format != Format)
        return false;
    stream.setVersion(int(version));
    return true;
}

/// The names, when exactly one flag for each follows them. Reading a QStringList would trust the stored count.
std::optional<QStringList> readNames(QDataStream &stream)
{
    quint32 count = 0;
    stream >> count;

    QStringList names;
    for (quint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        QString name;
        stream >> name;
        names.append(name);
    }
    if (stream.status() != QDataStream::Ok || stream.device()->bytesAvailable() != count)
        return std::nullopt;
    return names;
}

} // namespace

void ZCDockWidget::SaveState(QDataStream &stream) const
{
    stream << qint8(m_autoHide);
}

void ZCDockWidget::RestoreState(QDataStream &stream)
{
    qint8 flag = 0;
    stream >> flag;
    if (stream.status() == QDataStream::Ok)
        SetAutoOcultable(flag != 0, false);
}

QByteArray ZCDockWidget::SaveMainWindowState(const QMainWindow *pWindow)
{
    const QList<ZCDockWidget *> docks = pWindow->findChildren<ZCDockWidget *>();

    // The docks with tabs come first, so that restoring them one by one gives the tabs their order again.
    QStringList names;
    for (int side = 0; side < SideCount; ++side) {
        const QTabBar *tabBar = tabBarOf(pWindow, side);
        for (int tab = 0; tabBar && tab < tabBar->count(); ++tab) {
            auto *dock = tabBar->tabData(tab).value<ZCDockWidget *>();
            if (docks.contains(dock))
                names.append(dock->objectName());
        }
    }
    for (const ZCDockWidget *dock : docks)
        names.append(dock->objectName());
    names.removeDuplicates();

    QByteArray state;
    QDataStream stream(&state, QIODevice::WriteOnly);
    stream << Magic << qint32(stream.version()) << Format << names;
    for (const QString &name : qAsConst(names))
        dockNamed(docks, name)->SaveState(stream);
    return state;
}

void ZCDockWidget::RestoreMainWindowState(QMainWindow *pWindow, const QByteArray &state)
{
    QDataStream stream(state);
    const std::optional<QStringList> names = readHeader(stream) ? readNames(stream) : std::nullopt;
    if (!names)
        return;

    const QList<ZCDockWidget *> docks = pWindow->findChildren<ZCDockWidget *>();
    for (const QString &name : *names) {
        if (ZCDockWidget *dock = dockNamed(docks, name)) {
            dock->RestoreState(stream);
        } else {
            stream.skipRawData(sizeof(qint8));
            qCDebug(lcFoundation).noquote() << QStringLiteral("Dock '%1' no encontrado").arg(name);
        }
    }
}
