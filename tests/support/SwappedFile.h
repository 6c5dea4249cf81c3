#pragma once

// A file put in another's place while a program reads it, as someone racing the program would. Include this header in
// one source file of a test program only: it takes over the process's opening of files by name, and passes each on
// unchanged unless a SwappedFile is waiting for that name.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

/// A named pipe that gives the same bytes to each reader that opens it, as a program writing into it would, until it
/// goes. A reader that opens it without waiting and lets go at once gets nothing.
class FedPipe
{
public:
    FedPipe(const QString &path, const QByteArray &bytes)
        : m_path(QFile::encodeName(path).toStdString()), m_writerPath(m_path + ".writer"), m_bytes(bytes)
    {
        std::signal(SIGPIPE, SIG_IGN);
        if (::mkfifo(m_path.c_str(), 0600) != 0 || ::link(m_path.c_str(), m_writerPath.c_str()) != 0)
            qFatal("%s: cannot make a pipe", m_path.c_str());
        // The writer opens the pipe by a name of its own, which stays where the pipe is moved from.
        m_writer = std::thread([this] {
            while (!m_stop) {
                const int descriptor = ::open(m_writerPath.c_str(), O_WRONLY | O_CLOEXEC);
                if (descriptor < 0)
                    return;
                qint64 written = 0;
                while (!m_stop && written < m_bytes.size()) {
                    const ssize_t step =
                        ::write(descriptor, m_bytes.constData() + written, size_t(m_bytes.size() - written));
                    if (step <= 0)
                        break;
                    written += step;
                }
                // The bytes were read when the pipe empties before its reader lets go of it.
                int left = 1;
                while (written == m_bytes.size() && ::ioctl(descriptor, FIONREAD, &left) == 0 && left > 0) {
                    pollfd gone = {descriptor, 0, 0};
                    if (m_stop || (::poll(&gone, 1, 10) > 0 && (gone.revents & (POLLERR | POLLHUP))))
                        break;
                }
                if (written == m_bytes.size() && left == 0)
                    ++m_deliveries;
                ::close(descriptor);
            }
            m_finished = true;
        });
    }
    ~FedPipe()
    {
        m_stop = true;
        // A reader lets the writer out of its opening, which it may only be coming to.
        while (!m_finished) {
            const int descriptor = ::open(m_writerPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            if (descriptor >= 0)
                ::close(descriptor);
            std::this_thread::yield();
        }
        m_writer.join();
        ::unlink(m_writerPath.c_str());
    }
    FedPipe(const FedPipe &) = delete;
    FedPipe &operator=(const FedPipe &) = delete;

    QString path() const { return QFile::decodeName(m_path.c_str()); }
    /// How many readers have read all the bytes.
    int deliveries() const { return m_deliveries; }

private:
    std::string m_path;
    std::string m_writerPath;
    QByteArray m_bytes;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_finished{false};
    std::atomic<int> m_deliveries{0};
    std::thread m_writer;
};

/// While it lives, the file at `path` is replaced by a pipe fed with `bytes` as the given opening of that name by
/// anyone in the process begins: the first opening, for a program that looks at the file before it opens it, or a
/// later one, for a program that opens it to look and again to read. Nothing waits: a program that opens the pipe and
/// waits for a writer gets the bytes.
class SwappedFile
{
public:
    SwappedFile(const QString &path, const QByteArray &bytes, int opening = 1)
        : m_path(QFile::encodeName(path).toStdString()), m_pipe(path + QStringLiteral(".swapped"), bytes),
          m_openingsLeft(opening)
    {
        waiting() = this;
    }
    ~SwappedFile()
    {
        waiting() = nullptr;
        // A pipe that was not put in the file's place goes, so that another can be made there.
        if (!swapped())
            ::unlink(QFile::encodeName(m_pipe.path()).constData());
    }
    SwappedFile(const SwappedFile &) = delete;
    SwappedFile &operator=(const SwappedFile &) = delete;

    /// Whether the file was replaced.
    bool swapped() const { return m_openingsLeft <= 0; }
    /// How many readers have read all of the pipe's bytes.
    int deliveries() const { return m_pipe.deliveries(); }

    /// Called as any file of the process is opened by name.
    static void opening(const char *path)
    {
        SwappedFile *file = waiting();
        if (!file || !path)
            return;
        const std::lock_guard<std::mutex> lock(guard());
        if (waiting() != file || file->m_openingsLeft <= 0 || file->m_path != path)
            return;
        if (--file->m_openingsLeft == 0 && ::rename(QFile::encodeName(file->m_pipe.path()).constData(), path) != 0)
            qFatal("%s: cannot put the pipe in its place", path);
    }

private:
    static std::atomic<SwappedFile *> &waiting()
    {
        static std::atomic<SwappedFile *> file{nullptr};
        return file;
    }
    static std::mutex &guard()
    {
        static std::mutex mutex;
        return mutex;
    }

    std::string m_path;
    FedPipe m_pipe;
    int m_openingsLeft;
};

namespace swappedfile {

inline int openedAt(const char *path, int flags, mode_t mode)
{
    SwappedFile::opening(path);
    return int(::syscall(SYS_openat, AT_FDCWD, path, flags, mode));
}

} // namespace swappedfile

// The C library's names, given to functions of other names so as not to clash with its own declarations of them.
extern "C" int swappedfile_open(const char *path, int flags, ...) __asm__("open");
extern "C" int swappedfile_open64(const char *path, int flags, ...) __asm__("open64");
extern "C" int swappedfile_open_2(const char *path, int flags) __asm__("__open_2");
extern "C" int swappedfile_open64_2(const char *path, int flags) __asm__("__open64_2");

namespace swappedfile {

inline mode_t modeOf(int flags, va_list arguments)
{
    return flags & (O_CREAT | O_TMPFILE) ? mode_t(va_arg(arguments, int)) : 0;
}

} // namespace swappedfile

extern "C" int swappedfile_open(const char *path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = swappedfile::modeOf(flags, arguments);
    va_end(arguments);
    return swappedfile::openedAt(path, flags, mode);
}

// The large-file entry takes the same arguments, and off_t is 64 bits wide on every system that this header is for.
extern "C" int swappedfile_open64(const char *path, int flags, ...) __attribute__((alias("open")));

extern "C" int swappedfile_open_2(const char *path, int flags)
{
    return swappedfile::openedAt(path, flags, 0);
}

extern "C" int swappedfile_open64_2(const char *path, int flags)
{
    return swappedfile::openedAt(path, flags, 0);
}
