// The help window: one top-level text browser that shows a topic of the help file, or why not.
#pragma once

#include "toolkit/HelpFile.h"

#include <QTextBrowser>

class HelpViewer : public QTextBrowser
{
    Q_OBJECT

public:
    HelpViewer();

    // Reads the file afresh and shows the topic, or a message that names the file and topic.
    void Open(const QString &path, const QString &topic);
    void ShowMessage(const QString &message);
    // Shown, raised and active; placed beside that window the first time, if the screen has room.
    void Present(const QWidget *beside);

    QString Topic() const { return topic_; } // empty while a message is shown

private:
    void ShowTopic(const HelpTopic &topic);
    void FollowLink(const QUrl &link);
    const HelpTopic *LinkedTopic(const QString &href) const;
    void KeepToTheFile();

    QList<HelpTopic> topics_;
    QString topic_;
    bool placed_ = false;
};
