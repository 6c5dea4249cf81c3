#pragma once

#include "SampleDatabase.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

/// Gives the host's data and settings a folder of their own, under the host's name, and opens the sample database
/// there; a test fails when the folder or the database cannot be made. For a test's initTestCase().
inline void useHostFolders(const QTemporaryDir &folder)
{
    QVERIFY(folder.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder.filePath("data")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.filePath("config")));
    QCoreApplication::setApplicationName("zclhost");
    QString error;
    QVERIFY2(openSampleDatabase(error), qPrintable(error));
}
