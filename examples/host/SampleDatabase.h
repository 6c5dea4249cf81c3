#pragma once

#include <QString>

/// The name of the connection that the sample reports read.
inline constexpr char sampleConnection[] = "samples";

/// Opens the connection, unless it is open. The SQLite file is made in the application's data folder on first use,
/// and again when the host's script for it has changed.
bool openSampleDatabase(QString &error);
