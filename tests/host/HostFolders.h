#pragma once

#include "SampleDatabase.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

/// Gives the host's data and settings a folder of their own, under the host's name, and opens the sample database
/// there. False, with the reason in `error`, when the database cannot be made.
inline bool useHostFolders(const QTemporaryDir &folder, QString &error)
{
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder.filePath("data")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.filePath("config")));
    QCoreApplication::setApplicationName("zclhost");
    return openSampleDatabase(error);
}
