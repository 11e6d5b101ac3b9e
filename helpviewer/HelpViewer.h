// The help window: one top-level window that shows a topic of the help file, or why not.
#pragma once

#include "helpviewer/HelpFonts.h"
#include "helpviewer/HelpJob.h"

#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <vector>

class HelpPage;

class HelpViewer : public QWidget
{
    Q_OBJECT

public:
    HelpViewer();
    ~HelpViewer() override;

    // Reads the file afresh and shows the topic, or a message that names the file and the topic.
    // The topic is prepared off the window's thread; meanwhile the window says so.
    void Open(const QString &path, const QString &topic);
    // The same for the first of these bare names found in the folders (FindHelpFile), looked for
    // off the window's thread too; else a message names the last name and the folders.
    void Open(const QStringList &names, const QStringList &folders, const QString &topic);
    void ShowMessage(const QString &message);
    // Shown, raised and active; placed the first time, beside that window if the screen has room,
    // else where it hides least of it and none of its parts marked "helpKeepsClear".
    void Present(const QWidget *beside);

    QString Topic() const { return topic_; } // empty while a message is shown
    bool Preparing() const { return job_ != nullptr || prepared_ != nullptr; }
    HelpPage *Page() const { return page_; }

    // Through the topics shown, as Alt+Left and Alt+Right and the mouse's Back and Forward do.
    void Back();
    void Forward();

    // The smallest window in which the help is readable: 60 characters a line, 12 lines.
    QSize ReadableSize() const;

protected:
    void hideEvent(QHideEvent *event) override;

private:
    enum class Step {
        New,  // a topic opened or a link followed: it becomes the history's newest
        Moved // a step back or forward: the history's place is already set
    };

    void Prepare(HelpRequest request, Step step);
    void ShowLoading();
    void Prepared(HelpPrepared prepared);
    void WarmUp();
    void ShowPrepared();
    void TimedOut();
    void Cancel();
    void FollowLink(const QUrl &link);
    void MoveInHistory(int by);
    void SetTitle(const QString &title);

    HelpPage *page_;
    QString path_;      // of the help file last opened
    HelpTopics topics_; // its topics, as read when it was opened
    QString topic_;

    std::shared_ptr<HelpJob> job_;
    std::vector<std::shared_ptr<HelpJob>> cancelled_; // waited for, if still building, at the end
    HelpRequest request_;                             // the one being prepared
    Step step_ = Step::New;
    std::unique_ptr<HelpDocument> prepared_; // its document, while its fonts are loaded
    QString preparedTitle_;
    std::unique_ptr<HelpFontWarmUp> warmUp_;
    QList<QFont> fonts_; // of the page shown, kept loaded
    QTimer deadline_, loading_, warmUpTurn_, showTurn_;

    QStringList history_; // the topics shown, oldest first
    int at_ = -1;         // the one shown, or to be shown
    bool placed_ = false;
};
