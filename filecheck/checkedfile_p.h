#pragma once

#include <QByteArray>
#include <QFile>

#include <memory>
#include <optional>

namespace FileCheck {

/// The most bytes of an outside file that are read whole: all of it stays in memory, twice over once decoded.
constexpr qint64 MostFileBytes = qint64(512) * 1024 * 1024;

/// The most pixels that a picture from outside is decoded to: a photograph of 100 megapixels or a page of A4 scanned
/// at 1200 dpi fits. A file of a few hundred bytes can claim far more, and a decoder takes all the memory it claims
/// before it reads a row.
constexpr qint64 MostPixels = qint64(1) << 28;

/// Refused: a pipe or a device. TooLarge: a regular file or a resource of more bytes than were asked for.
enum class Opening { Opened, NotFound, Refused, TooLarge };

/// Opens the file at `path` with the flags of ::open(), and only when it is a regular file of at most `mostBytes`, or
/// one of the program's resources of as many. A pipe or a device, such as /dev/zero or /dev/stdin, would be waited for
/// or read without end, and the test and the opening are one step, so nothing can put one in the file's place
/// meanwhile. Opening never waits. A folder is not found, as Qt opens no folder as a file.
Opening openChecked(QFile &file, const QString &path, int flags, QIODevice::OpenMode mode, qint64 mostBytes);

/// Opens the file that Qt's image reader reads for a picture named `path`: the file itself or, where that cannot be
/// opened, the first that can of the name with the suffix of each format Qt reads, in Qt's order. Refused tells that
/// the file found was a pipe or a device, and TooLarge that it holds more than MostFileBytes: some of Qt's decoders
/// read all that a file's header claims, gigabytes from a file of holes, before they decode a byte.
Opening openPicture(QFile &file, const QString &path);

/// The bytes of the open device from where it stands to its end, or none when it holds more than `mostBytes` by then or
/// cannot be read. The size that a file had when it was opened does not bound what a read gives: a file may grow while
/// it is read, and one of the kernel's, such as /proc/self/pagemap, tells no size and gives gigabytes. At most
/// `mostBytes` and a step more are read.
std::optional<QByteArray> readWhole(QIODevice &device, qint64 mostBytes);

/// Gives what the device it reads gives, up to `mostBytes` in all, for a reader that reads a step at a time, such as a
/// QTextStream. Like readWhole(), it reads no more than its bound however long the device goes on giving, and tells
/// whether the device had more. It is opened read-only on a device already open.
class BoundedReader : public QIODevice
{
public:
    BoundedReader(std::unique_ptr<QIODevice> device, qint64 mostBytes);
    ~BoundedReader() override;

    /// Whether the device gave more than `mostBytes`, of which only the bound was read.
    bool exceeded() const { return m_exceeded; }

    bool isSequential() const override { return true; }
    bool atEnd() const override;
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char *data, qint64 most) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    std::unique_ptr<QIODevice> m_device;
    qint64 m_left;
    bool m_exceeded = false;
};

} // namespace FileCheck
