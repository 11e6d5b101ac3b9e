// ReadHelpFile and the messages about the help file: each reason a topic is not shown gets its own.
#include "helpviewer/HelpFile.h"

#include "toolkit/Translations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t ReadChunk = 64 * 1024; // [bytes] between looks at cancelled

HelpFileBytes Failure(HelpFileFault fault, long long size = 0)
{
    HelpFileBytes file;
    file.Fault = fault;
    file.Size = size;
    return file;
}

// Closes the descriptor however the reading ends.
struct Descriptor
{
    int fd;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

QString ShownPath(const QString &path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

HelpFileBytes ReadHelpFile(const QString &path, const std::atomic<bool> &cancelled)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info;
    if (::stat(name.constData(), &info) != 0)
        return Failure(errno == ENOENT || errno == ENOTDIR ? HelpFileFault::Missing
                                                           : HelpFileFault::Unreadable);
    if (S_ISDIR(info.st_mode))
        return Failure(HelpFileFault::Folder);
    // A pipe or a device would block the reader or never end.
    if (!S_ISREG(info.st_mode))
        return Failure(HelpFileFault::Unreadable);
    if (info.st_size > static_cast<off_t>(MaxHelpFileSize))
        return Failure(HelpFileFault::TooLarge, info.st_size);

    // Without waiting: a file under another program's lease, or a special file of /proc that
    // claims to be regular, answers at once instead of holding the reader.
    const Descriptor file{::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (file.fd < 0 || ::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode))
        return Failure(HelpFileFault::Unreadable); // it may have been replaced meanwhile
    HelpFileBytes read;
    while (read.Bytes.size() <= MaxHelpFileSize) { // it may have grown meanwhile
        if (cancelled)
            return Failure(HelpFileFault::Unreadable);
        const std::size_t at = read.Bytes.size();
        read.Bytes.resize(at + ReadChunk);
        const ssize_t got = ::read(file.fd, &read.Bytes[at], ReadChunk);
        read.Bytes.resize(at + (got > 0 ? std::size_t(got) : 0));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return Failure(HelpFileFault::Unreadable); // EAGAIN too: nothing to give is nothing
        if (got == 0)
            break;
    }
    read.Size = static_cast<long long>(read.Bytes.size());
    if (read.Bytes.size() > MaxHelpFileSize)
        return Failure(HelpFileFault::TooLarge, std::max<long long>(info.st_size, read.Size));
    if (!IsHelpText(read.Bytes))
        return Failure(HelpFileFault::NotText, read.Size);
    return read;
}

QString HelpFileMessage(const QString &path, const HelpFileBytes &file)
{
    const QString shown = ShownPath(path);
    switch (file.Fault) {
    case HelpFileFault::None:
        break;
    case HelpFileFault::Missing:
        return Translated(HelpFileMissing).arg(shown);
    case HelpFileFault::Folder:
        return Translated(HelpFileIsFolder).arg(shown);
    case HelpFileFault::Unreadable:
        return Translated(HelpFileUnreadable).arg(shown);
    case HelpFileFault::TooLarge:
        return Translated(HelpFileTooLarge)
            .arg(shown, LocalNumber(file.Size), LocalNumber(MaxHelpFileSize));
    case HelpFileFault::NotText:
        return Translated(HelpFileNotText).arg(shown);
    }
    return QString();
}

QString TopicMissing(const QString &path, const QString &topic)
{
    return Translated(HelpTopicMissing).arg(ShownPath(path), topic);
}

QString TopicBreaksLimit(const QString &path, const QString &topic, const TopicCheck &check)
{
    if (check.Fault == TopicFault::None)
        return QString();
    const TopicFaultMessage message = DescribeTopicFault(check);
    QStringList numbers;
    for (const std::size_t number : message.Numbers)
        numbers << LocalNumber(number);
    const QString text = Translated(message.Message);
    // At once, as every message is filled in: a file or a topic named "%3" stays as it is.
    return numbers.size() == 1 ? text.arg(ShownPath(path), topic, numbers[0])
                               : text.arg(ShownPath(path), topic, numbers[0], numbers[1]);
}

QString TopicTimedOut(const QString &path, const QString &topic)
{
    return Translated(HelpTopicTimedOut).arg(ShownPath(path), topic);
}
