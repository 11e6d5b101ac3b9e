// ReadHelpFile and the messages about the help file: each reason a topic is not shown gets its own.
#include "toolkit/HelpFile.h"

#include <QCoreApplication>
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
        return QCoreApplication::translate("HelpFile", "Файл справки «%1» не найден.").arg(shown);
    case HelpFileFault::Folder:
        return QCoreApplication::translate("HelpFile", "Вместо файла справки «%1» найдена папка.")
            .arg(shown);
    case HelpFileFault::Unreadable:
        return QCoreApplication::translate("HelpFile",
                                           "Файл справки «%1» не удаётся прочитать. Проверьте, "
                                           "что это обычный файл и что его разрешено читать.")
            .arg(shown);
    case HelpFileFault::TooLarge:
        return QCoreApplication::translate("HelpFile",
                                           "Файл справки «%1» слишком велик: %2 байт, а "
                                           "допускается не больше 1 МиБ (%3 байт).")
            .arg(shown, QString::number(file.Size), QString::number(MaxHelpFileSize));
    case HelpFileFault::NotText:
        return QCoreApplication::translate(
                   "HelpFile", "Файл справки «%1» не является текстом в кодировке UTF-8.")
            .arg(shown);
    }
    return QString();
}

QString TopicMissing(const QString &path, const QString &topic)
{
    return QCoreApplication::translate("HelpFile", "В файле справки «%1» нет раздела «%2».")
        .arg(ShownPath(path), topic);
}

QString TopicBreaksLimit(const QString &path, const QString &topic, const TopicCheck &check)
{
    const QString line = QString::number(check.Line);
    switch (check.Fault) {
    case TopicFault::None:
        break;
    case TopicFault::TooLarge:
        return QCoreApplication::translate("HelpFile", "Раздел «%2» файла справки «%1» слишком "
                                                       "велик: допускается не больше %3 байт.")
            .arg(ShownPath(path), topic, QString::number(MaxTopicSize));
    case TopicFault::LineTooLong:
        return QCoreApplication::translate(
                   "HelpFile", "В разделе «%2» файла справки «%1» строка %3 длиннее %4 знаков.")
            .arg(ShownPath(path), topic, line, QString::number(MaxLineLength));
    case TopicFault::ParagraphTooLong:
        return QCoreApplication::translate(
                   "HelpFile",
                   "В разделе «%2» файла справки «%1» абзац со строки %3 длиннее %4 знаков.")
            .arg(ShownPath(path), topic, line, QString::number(MaxParagraphLength));
    case TopicFault::TooDeep:
        return QCoreApplication::translate(
                   "HelpFile",
                   "В разделе «%2» файла справки «%1» строка %3 вложена глубже %4 уровней.")
            .arg(ShownPath(path), topic, line, QString::number(MaxNesting));
    }
    return QString();
}

QString TopicTimedOut(const QString &path, const QString &topic)
{
    return QCoreApplication::translate(
               "HelpFile", "Раздел «%2» файла справки «%1» не удалось подготовить за 2 секунды.")
        .arg(ShownPath(path), topic);
}
