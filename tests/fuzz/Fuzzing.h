#pragma once

#include <QByteArray>
#include <QStringList>

/// What the fuzz targets share. The application exists by the time that a target is called.
namespace Fuzzing {

/// Each target defines this: one try with one input.
void run(const QByteArray &input);

/// The entries of the dictionary that libFuzzer was given.
const QStringList &words();

/// Writes a file in the temporary folder and returns its path.
QString writeFile(const QString &name, const QByteArray &content);

/// Ends the process, so that the input is kept as a finding, unless the promise holds.
void require(bool holds, const char *promise);

/// From now on every dialog that opens is refused at once, as a user who keeps pressing Escape would, so that a
/// warning cannot stop the target.
void refuseDialogs();

/// A script's own endless loop is not a fault of the library.
bool mayLoop(const QByteArray &input);

/// Whether a grid document names a model role above 511. Hosts cast roles of any size to Qt::ItemDataRole, which is
/// harmless; Clang's sanitizer stops at those above 511.
bool hasLargeRole(const QByteArray &xml);

} // namespace Fuzzing
