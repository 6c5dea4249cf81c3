/*
 * Opens the settings store of the running application, by the name it has at that moment, or of a
 * given organization and application.
 */
#include "ZCSettings.h"

#include <QCoreApplication>

ZCSettings::ZCSettings(const QString &szGroup)
    : QSettings(QStringLiteral("Zarnik"), QCoreApplication::applicationName())
{
    if (!szGroup.isEmpty())
        beginGroup(szGroup);
}

ZCSettings::ZCSettings(const QString &szOrganization, const QString &szApplication, QObject *pParent)
    : QSettings(szOrganization, szApplication, pParent)
{}
