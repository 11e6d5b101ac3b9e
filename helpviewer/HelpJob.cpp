// HelpJob: a detached thread and the state it shares with the receiver, under one lock.
#include "helpviewer/HelpJob.h"

#include "helpviewer/HelpFile.h"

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

bool IsTopicLink(const std::vector<HelpTopic> &topics, const QString &href)
{
    return href.startsWith(QLatin1Char('#')) &&
           FindTopic(topics, href.mid(1).toStdString()) != nullptr;
}

// The topic's Markdown, or why it is not shown.
const HelpTopic *Checked(const HelpRequest &request, const std::vector<HelpTopic> &topics,
                         QString &message)
{
    const HelpTopic *topic = FindTopic(topics, request.Topic.toStdString());
    if (!topic) {
        message = TopicMissing(request.Path, request.Topic);
        return nullptr;
    }
    const TopicCheck check = CheckTopicInFile(*topic);
    if (check.Fault == TopicFault::None)
        return topic;
    message = TopicBreaksLimit(request.Path, request.Topic, check);
    return nullptr;
}

void Prepare(const std::shared_ptr<HelpJob::State> &state, const HelpRequest &request,
             QObject *receiver, QThread *receiverThread,
             const std::function<void(HelpPrepared)> &done)
{
    auto result = std::make_shared<HelpPrepared>();
    result->Topics = request.Topics;
    HelpFileBytes file;
    if (!result->Topics) {
        file = ReadHelpFile(request.Path, state->Cancelled);
        if (file.Fault == HelpFileFault::None)
            result->Topics =
                std::make_shared<const std::vector<HelpTopic>>(SplitHelpText(file.Bytes));
    }
    {
        std::lock_guard<std::mutex> hold(state->Lock);
        if (state->Cancelled)
            return; // nothing of Qt touched: a read that hung ends here, whenever it returns
        state->Building = true;
    }
    if (file.Fault != HelpFileFault::None)
        result->Message = HelpFileMessage(request.Path, file);
    const HelpTopic *topic =
        result->Topics ? Checked(request, *result->Topics, result->Message) : nullptr;
    if (topic) {
        const HelpTopics topics = result->Topics;
        result->Document = BuildHelpDocument(
            QString::fromStdString(topic->Markdown),
            [&](const QString &href) { return IsTopicLink(*topics, href); }, request.Direction);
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
    std::thread([state, request = std::move(request), receiver, receiverThread,
                 done = std::move(done)] {
        Prepare(state, request, receiver, receiverThread, done);
    }).detach();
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
