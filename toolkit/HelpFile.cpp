// Reading the help file: each reason it cannot be used gets its own message.
#include "toolkit/HelpFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace {

const QString TopicMark = QStringLiteral("@topic");

HelpText Failure(const QString &message)
{
    return {{}, message};
}

} // namespace

QString ShownPath(const QString &path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

QList<HelpTopic> ParseHelpText(const QString &text)
{
    QList<HelpTopic> topics;
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1); // files edited on Windows
        if (line.startsWith(TopicMark) &&
            (line.size() == TopicMark.size() || line.at(TopicMark.size()).isSpace())) {
            topics.append({line.mid(TopicMark.size()).trimmed(), QString()});
            continue;
        }
        if (!topics.isEmpty())
            topics.last().Markdown += line + QLatin1Char('\n');
    }
    return topics;
}

const HelpTopic *FindTopic(const QList<HelpTopic> &topics, const QString &id)
{
    for (const HelpTopic &topic : topics)
        if (topic.Id == id)
            return &topic;
    return nullptr;
}

HelpText ReadHelpFile(const QString &path)
{
    const QString shown = ShownPath(path);
    const QFileInfo info(path);
    if (!info.exists())
        return Failure(QStringLiteral("Файл справки «%1» не найден.").arg(shown));
    if (info.isDir())
        return Failure(QStringLiteral("Вместо файла справки «%1» найдена папка.").arg(shown));
    const QString unreadable =
        QStringLiteral("Файл справки «%1» не удаётся прочитать. Проверьте, что это обычный файл "
                       "и что его разрешено читать.")
            .arg(shown);
    // A pipe or a device would block the window or never end.
    if (!info.isFile())
        return Failure(unreadable);
    const QString tooLarge =
        QStringLiteral("Файл справки «%1» слишком велик: %2 байт, а допускается не больше 1 МиБ "
                       "(%3 байт).");
    if (info.size() > MaxHelpFileSize)
        return Failure(
            tooLarge.arg(shown, QString::number(info.size()), QString::number(MaxHelpFileSize)));

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Failure(unreadable);
    const QByteArray bytes = file.read(MaxHelpFileSize + 1); // it may have grown meanwhile
    if (file.error() != QFileDevice::NoError)
        return Failure(unreadable);
    if (bytes.size() > MaxHelpFileSize)
        return Failure(
            tooLarge.arg(shown, QString::number(file.size()), QString::number(MaxHelpFileSize)));

    // Stateless, so that a sequence cut off at the end of the file counts as an error too.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError() || bytes.contains('\0'))
        return Failure(
            QStringLiteral("Файл справки «%1» не является текстом в кодировке UTF-8.").arg(shown));
    return {ParseHelpText(text), QString()};
}
