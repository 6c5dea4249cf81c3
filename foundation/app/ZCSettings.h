#pragma once

#include <QSettings>

/// The platform's settings store. Open one on the stack for a load or a save; destroying it writes the changes.
class ZCSettings : public QSettings
{
public:
    /// The running application's store, inside the group or, with an empty one, at its root.
    explicit ZCSettings(const QString &szGroup = QString());
    ZCSettings(const QString &szOrganization, const QString &szApplication, QObject *pParent = nullptr);
};
