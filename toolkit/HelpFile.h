// The help file: its topics, read from UTF-8 text, or the reason it cannot be used.
#pragma once

#include <QList>
#include <QString>

// Larger files are refused before they are read: a help file is a few pages of text.
constexpr qint64 MaxHelpFileSize = 1024 * 1024; // [bytes]

struct HelpTopic
{
    QString Id;       // the identifier that HelpJump and links name, as "F1"
    QString Markdown; // the body
};

struct HelpText
{
    QList<HelpTopic> Topics;
    QString Error; // for the reader, in Russian; empty when the file was read
};

// A line "@topic ID" starts topic ID; its body runs to the next such line. Lines before the
// first topic are comments.
QList<HelpTopic> ParseHelpText(const QString &text);

// The first topic of that identifier, or none.
const HelpTopic *FindTopic(const QList<HelpTopic> &topics, const QString &id);

HelpText ReadHelpFile(const QString &path);

// Names the file shown to the reader as it is found on disk.
QString ShownPath(const QString &path);
