// The help's messages to the reader, in Russian and marked for translation: both editions show
// them.
//
// Plain C++ like help/HelpFormat.h. A front end shows a message's translation into the program's
// language (on the desktop QCoreApplication::translate(Context, Source)) and fills in its %1,
// %2... all at once, so that a file name holding "%2" is never filled in itself.
#pragma once

#include "help/HelpFormat.h"

#include <cstddef>
#include <vector>

struct HelpMessage
{
    const char *Context; // of the translation catalogues
    const char *Source;  // the Russian text, which is also the translators' source
};

// Why a help file cannot be used; %1 is the file.
extern const HelpMessage HelpFileMissing;
extern const HelpMessage HelpFileIsFolder;
extern const HelpMessage HelpFileUnreadable;
extern const HelpMessage HelpFileTooLarge; // %2 its size, %3 MaxHelpFileSize [bytes]
extern const HelpMessage HelpFileNotText;
// A file found in none of the folders: %1 its name, %2 the folders.
extern const HelpMessage HelpFileInNoFolder;

// Why a topic is not shown; %1 is the file, %2 the topic.
extern const HelpMessage HelpTopicMissing;
extern const HelpMessage HelpTopicTimedOut;

// Below a topic whose characters carry more marks than shown (ShortenMarks): %1 is
// MaxMarksPerCharacter.
extern const HelpMessage HelpMarksShortened;

// A topic that breaks a limit of CheckTopic: the message, and its numbers from %3 on.
struct TopicFaultMessage
{
    HelpMessage Message;
    std::vector<std::size_t> Numbers; // the line and the limit, or for a topic too large the limit
};
// The check must have found a fault.
TopicFaultMessage DescribeTopicFault(const TopicCheck &check);

// The help window's title: %1 is the topic's title, or one of the two texts below.
extern const HelpMessage HelpWindowTitle;
extern const HelpMessage HelpLoading; // while a topic is prepared
extern const HelpMessage HelpError;   // when a message stands in the topic's place
// The page while a topic is prepared: %1 is the topic.
extern const HelpMessage HelpLoadingTopic;
