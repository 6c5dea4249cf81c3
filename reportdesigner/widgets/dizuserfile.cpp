/*
 * Reads a file whole under a fixed size limit and turns each way of failing into one of two
 * results with a translated reason. readUserTextFile() builds on readUserFile(): it drops the
 * reason when the file could not be opened and hands it to the callback only for a refusal.
 */
#include "dizuserfile.h"

#include "checkedfile_p.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>

using FileCheck::Opening;

DIZFileReading readUserFile(const QString &path, QIODevice::OpenMode mode, QByteArray &bytes, QString &why)
{
    bytes.clear();
    why.clear();
    QFile file;
    const Opening opening =
        FileCheck::openChecked(file, path, O_RDONLY, mode | QIODevice::ReadOnly, FileCheck::MostFileBytes);
    // Saved at once, since the translation and the directory test below may overwrite errno before
    // it is turned into text.
    const int openError = errno;
    const QString tooLarge =
        QCoreApplication::translate("DIZUserFile", "The file holds more than %1 bytes.").arg(FileCheck::MostFileBytes);
    switch (opening) {
    case Opening::Opened:
        break;
    case Opening::NotFound:
        // A directory is reported as one, whatever errno the opening left.
        why = qt_error_string(QFileInfo(path).isDir() ? EISDIR : openError);
        return DIZFileReading::NotOpened;
    case Opening::Refused:
        why = QCoreApplication::translate("DIZUserFile", "The file is a pipe or a device, not a regular file.");
        return DIZFileReading::Refused;
    case Opening::TooLarge:
        why = tooLarge;
        return DIZFileReading::Refused;
    }
    // The file may grow while it is read, past the size it had when it was opened.
    std::optional<QByteArray> read = FileCheck::readWhole(file, FileCheck::MostFileBytes);
    if (!read) {
        // A failed read and too many bytes both come back as nothing; the file's error state tells
        // them apart.
        why = file.error() != QFileDevice::NoError ? file.errorString() : tooLarge;
        return DIZFileReading::Refused;
    }
    bytes = std::move(*read);
    return DIZFileReading::Read;
}

std::optional<QByteArray> readUserTextFile(const QString &path, const std::function<void(const QString &why)> &refused)
{
    QByteArray bytes;
    QString why;
    switch (readUserFile(path, QIODevice::Text, bytes, why)) {
    case DIZFileReading::Read:
        return bytes;
    case DIZFileReading::NotOpened:
        break;
    case DIZFileReading::Refused:
        refused(why);
        break;
    }
    return std::nullopt;
}
