// HelpJob: a detached thread and the state it shares with the receiver, under one lock.
#include "helpviewer/HelpJob.h"

#include "helpviewer/HelpFile.h"
#include "helpviewer/HelpLookup.h"

#include <QDir>
#include <QMetaObject>
#include <QObject>
#include <QThread>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

struct HelpJob::State
{
    std::mutex Lock;
    std::condition_variable Changed;
    std::atomic<bool> Cancelled{false}; // set under Lock; read without it while reading the file
    bool Building = false;              // a document is being made: Qt is in use
    bool Built = false;                 // handed over or thrown away
};

namespace {

// The one thread in the file system, if any, and the job that waits for it to come out.
std::mutex ReaderLock;
bool ReaderBusy = false;
std::chrono::steady_clock::time_point ReaderSince; // when it went in
QString ReaderPath;                                // what it calls on, for the message
std::function<void()> NextReader;                  // started once it is out

void ReadingAt(const QString &path)
{
    std::lock_guard<std::mutex> hold(ReaderLock);
    ReaderPath = path;
}

// Called by the reader once it is out of the file system: the job that waited goes in.
void ReaderDone()
{
    std::function<void()> next;
    {
        std::lock_guard<std::mutex> hold(ReaderLock);
        next = std::move(NextReader);
        NextReader = nullptr;
        ReaderBusy = bool(next);
        ReaderSince = std::chrono::steady_clock::now();
    }
    if (next)
        std::thread(std::move(next)).detach();
}

HelpFileBytes Failure(HelpFileFault fault)
{
    HelpFileBytes file;
    file.Fault = fault;
    return file;
}

bool IsTopicLink(const std::vector<HelpTopic> &topics, const QString &href)
{
    return href.startsWith(QLatin1Char('#')) &&
           FindTopic(topics, href.mid(1).toStdString()) != nullptr;
}

// The topic's Markdown, or why it is not shown.
const HelpTopic *Checked(const HelpRequest &request, const QString &path,
                         const std::vector<HelpTopic> &topics, QString &message)
{
    const HelpTopic *topic = FindTopic(topics, request.Topic.toStdString());
    if (!topic) {
        message = TopicMissing(path, request.Topic);
        return nullptr;
    }
    const TopicCheck check = CheckTopicInFile(*topic);
    if (check.Fault == TopicFault::None)
        return topic;
    message = TopicBreaksLimit(path, request.Topic, check);
    return nullptr;
}

void Prepare(const std::shared_ptr<HelpJob::State> &state, const HelpRequest &request,
             QObject *receiver, QThread *receiverThread,
             const std::function<void(HelpPrepared)> &done)
{
    auto result = std::make_shared<HelpPrepared>();
    result->Topics = request.Topics;
    result->Path = request.Path;
    HelpFileBytes file;
    if (!result->Topics) {
        if (state->Cancelled) { // while it waited for the reader before it
            ReaderDone();
            return;
        }
        for (const QString &name : request.Names) {
            if (!result->Path.isEmpty())
                break;
            ReadingAt(QDir(request.Folders.value(0)).filePath(name));
            result->Path = FindHelpFile(name, request.Folders);
        }
        if (result->Path.isEmpty()) {
            result->Message =
                HelpFileNotFound(request.Names.value(request.Names.size() - 1), request.Folders);
        } else {
            ReadingAt(result->Path);
            file = ReadHelpFile(result->Path, state->Cancelled);
            if (file.Fault == HelpFileFault::None)
                result->Topics =
                    std::make_shared<const std::vector<HelpTopic>>(SplitHelpText(file.Bytes));
        }
        ReaderDone();
    }
    {
        std::lock_guard<std::mutex> hold(state->Lock);
        if (state->Cancelled)
            return; // nothing of Qt touched: a read that hung ends here, whenever it returns
        state->Building = true;
    }
    if (file.Fault != HelpFileFault::None)
        result->Message = HelpFileMessage(result->Path, file);
    const HelpTopic *topic =
        result->Topics ? Checked(request, result->Path, *result->Topics, result->Message) : nullptr;
    if (topic) {
        const HelpTopics topics = result->Topics;
        result->Document = BuildTopicDocument(
            topic->Markdown, [&](const QString &href) { return IsTopicLink(*topics, href); },
            request.Direction);
        result->Title = TopicTitle(*result->Document, request.Topic);
    }
    std::lock_guard<std::mutex> hold(state->Lock);
    if (state->Cancelled) {
        result.reset(); // thrown away in the thread that made it, while a receiver still waits
    } else {
        if (result->Document)
            result->Document->moveToThread(receiverThread);
        // Only the posted call holds the result from here, so the document dies in its own thread
        // even if the receiver goes away before the call arrives.
        QMetaObject::invokeMethod(
            receiver,
            [result = std::move(result), done, state] {
                if (!state->Cancelled)
                    done(std::move(*result));
            },
            Qt::QueuedConnection);
    }
    state->Building = false;
    state->Built = true;
    state->Changed.notify_all();
}

} // namespace

std::shared_ptr<HelpJob> HelpJob::Start(HelpRequest request, QObject *receiver,
                                        std::function<void(HelpPrepared)> done)
{
    auto state = std::make_shared<State>();
    QThread *receiverThread = receiver->thread();
    const bool reads = !request.Topics;
    const QString firstCall = request.Path.isEmpty()
                                  ? QDir(request.Folders.value(0)).filePath(request.Names.value(0))
                                  : request.Path;
    std::function<void()> work = [state, request = std::move(request), receiver, receiverThread,
                                  done] {
        Prepare(state, request, receiver, receiverThread, done);
    };
    if (!reads) {
        std::thread(std::move(work)).detach();
        return std::shared_ptr<HelpJob>(new HelpJob(state));
    }
    std::unique_lock<std::mutex> hold(ReaderLock);
    if (!ReaderBusy) {
        ReaderBusy = true;
        ReaderSince = std::chrono::steady_clock::now();
        ReaderPath = firstCall;
        hold.unlock();
        std::thread(std::move(work)).detach();
    } else if (std::chrono::steady_clock::now() - ReaderSince <
               std::chrono::milliseconds(HelpDeadline)) {
        NextReader = std::move(work); // one that waited before is cancelled by now
    } else {
        // It hangs: this job says so without a thread of its own, and the file stays untouched.
        HelpPrepared stuck;
        stuck.Message = HelpFileMessage(ReaderPath, Failure(HelpFileFault::Unreadable));
        hold.unlock();
        state->Built = true;
        QMetaObject::invokeMethod(
            receiver,
            [stuck = std::make_shared<HelpPrepared>(std::move(stuck)), done, state] {
                if (!state->Cancelled)
                    done(std::move(*stuck));
            },
            Qt::QueuedConnection);
    }
    return std::shared_ptr<HelpJob>(new HelpJob(state));
}

void HelpJob::Cancel()
{
    std::lock_guard<std::mutex> hold(state_->Lock);
    state_->Cancelled = true;
}

bool HelpJob::CancelAndWait(int timeoutMs)
{
    std::unique_lock<std::mutex> hold(state_->Lock);
    state_->Cancelled = true;
    return state_->Changed.wait_for(hold, std::chrono::milliseconds(timeoutMs),
                                    [&] { return !state_->Building; });
}

bool HelpJob::Idle() const
{
    std::lock_guard<std::mutex> hold(state_->Lock);
    return state_->Built || (state_->Cancelled && !state_->Building);
}
