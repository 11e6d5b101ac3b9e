// Preparing a topic off the window's thread: the file read, the topic checked, its document built.
#pragma once

#include "help/HelpFormat.h"
#include "helpviewer/HelpDocument.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QObject;

using HelpTopics = std::shared_ptr<const std::vector<HelpTopic>>;

// [ms] for a topic to be read, built and shown; a reader still in the file system after it is
// taken to hang.
constexpr int HelpDeadline = 2000;

struct HelpRequest
{
    QString Path;        // the help file; empty: the first of Names found in Folders
    QString Topic;       // the identifier asked for
    QStringList Names;   // bare file names, the first one looked for first in each folder
    QStringList Folders; // where they are looked for (FindHelpFile)
    // The file's topics as read before, for a link followed or a step back: the file is not read
    // again. Empty: the file is read afresh.
    HelpTopics Topics;
    // The direction of the program's language: right to left, every paragraph is; else each
    // paragraph's own letters decide.
    Qt::LayoutDirection Direction = Qt::LayoutDirectionAuto;
};

struct HelpPrepared
{
    QString Path;      // of the file read, when one was found
    HelpTopics Topics; // the file's, as used; empty if the file could not be read
    // Belongs to the receiver's thread; none when a message is to be shown instead.
    std::unique_ptr<HelpDocument> Document;
    QString Title;   // of the topic, for the window's title
    QString Message; // for the reader, in Russian, when the topic cannot be shown
};

// One preparation, on a thread of its own. Its work is bounded by the limits of a topic, except a
// call on the file that hangs in the operating system (a lost network file system): such a thread
// is given up, never waited for, and touches nothing of Qt when the call returns. Every call on
// the file happens on that thread, and only one such thread is in the file system at a time: a
// job that would read meanwhile starts when that one is done, or, once it has been there for
// HelpDeadline, is told at once that the file cannot be read.
class HelpJob
{
public:
    // Starts the work; done is called with the result in the receiver's thread, unless the job is
    // cancelled first. The receiver must cancel its jobs before it is destroyed.
    static std::shared_ptr<HelpJob> Start(HelpRequest request, QObject *receiver,
                                          std::function<void(HelpPrepared)> done);

    // From the receiver's thread: done will not be called, and a document being built is thrown
    // away. Returns at once.
    void Cancel();
    // Cancels, then waits up to timeoutMs for a document being built, so that no thread uses Qt
    // once the application is gone. True if nothing of the job is left in Qt's hands.
    bool CancelAndWait(int timeoutMs);
    // True once the job will touch nothing of Qt again: built and handed over, thrown away, or
    // cancelled while it was still reading.
    bool Idle() const;

    struct State;

private:
    explicit HelpJob(std::shared_ptr<State> state) : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
};
