#pragma once

// A file that grows as soon as a program has looked at its size, as one does whose writer goes on while the program
// reads it. Include this header in one source file of a test program only: it takes over the process's looking at
// open files, and passes each on unchanged unless a GrownFile is waiting for that file.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <atomic>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

class GrownFile
{
public:
    /// Once something has looked at the size of the file at `path` through a descriptor, the file grows to `size`
    /// bytes, the new ones a hole. The program sees the size it had.
    GrownFile(const QString &path, qint64 size) : m_path(QFile::encodeName(path).toStdString()), m_size(size)
    {
        struct stat status = {};
        if (::stat(m_path.c_str(), &status) != 0)
            qFatal("%s: cannot be looked at", m_path.c_str());
        m_device = status.st_dev;
        m_inode = status.st_ino;
        waiting() = this;
    }
    ~GrownFile() { waiting() = nullptr; }
    GrownFile(const GrownFile &) = delete;
    GrownFile &operator=(const GrownFile &) = delete;

    /// Whether the file grew.
    bool grown() const { return m_grown; }

    /// Called as the size of any open file of the process is looked at.
    static void lookedAt(const struct stat &status)
    {
        GrownFile *file = waiting();
        if (!file || status.st_dev != file->m_device || status.st_ino != file->m_inode || file->m_grown.exchange(true))
            return;
        if (::truncate(file->m_path.c_str(), file->m_size) != 0)
            qFatal("%s: cannot grow", file->m_path.c_str());
    }

private:
    static std::atomic<GrownFile *> &waiting()
    {
        static std::atomic<GrownFile *> file{nullptr};
        return file;
    }

    std::string m_path;
    qint64 m_size;
    dev_t m_device = 0;
    ino_t m_inode = 0;
    std::atomic<bool> m_grown{false};
};

// The C library's names, given to functions of other names so as not to clash with its own declarations of them.
extern "C" int grownfile_fstat(int descriptor, struct stat *status) __asm__("fstat");
extern "C" int grownfile_fstat64(int descriptor, struct stat *status) __asm__("fstat64");

extern "C" int grownfile_fstat(int descriptor, struct stat *status)
{
    // The kernel's own structure is the C library's on the systems that this header is for.
    const int result = int(::syscall(SYS_fstat, descriptor, status));
    if (result == 0)
        GrownFile::lookedAt(*status);
    return result;
}

extern "C" int grownfile_fstat64(int descriptor, struct stat *status) __attribute__((alias("fstat")));
