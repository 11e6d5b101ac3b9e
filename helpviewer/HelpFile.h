// Reading the help file off the window's thread, and the messages that tell why a topic is not
// shown.
#pragma once

#include "help/HelpFormat.h"

#include <QString>

#include <atomic>
#include <string>

enum class HelpFileFault {
    None,
    Missing,
    Folder,
    Unreadable, // no permission, not a plain file, or nothing to give without waiting
    TooLarge,
    NotText, // not UTF-8 help text (IsHelpText)
};

struct HelpFileBytes
{
    HelpFileFault Fault = HelpFileFault::None;
    std::string Bytes;  // when read
    long long Size = 0; // in bytes, as the file claims or as much as it gave
};

// Reads the file at path, touching nothing of Qt but strings, so that a thread whose read hung in
// the operating system may return at any time. A pipe, a device or a folder is refused before it
// is opened; the file is opened and read without waiting (a special file that claims to be a
// regular one and has nothing to give is refused too), and reading stops once cancelled is set.
// On a network file system a read may still hang: call it off the window's thread.
HelpFileBytes ReadHelpFile(const QString &path, const std::atomic<bool> &cancelled);

// Why the file cannot be used, for the reader; empty if it was read.
QString HelpFileMessage(const QString &path, const HelpFileBytes &file);

// Names the file shown to the reader as it is found on disk.
QString ShownPath(const QString &path);

QString TopicMissing(const QString &path, const QString &topic);
// Why a topic that breaks a limit (TopicCheck, its line counted in the file) is not shown.
QString TopicBreaksLimit(const QString &path, const QString &topic, const TopicCheck &check);
QString TopicTimedOut(const QString &path, const QString &topic);
