// A topic's document: Markdown imported where no view lays it out, and kept to the help file.
#pragma once

#include <QString>
#include <QTextDocument>

#include <functional>
#include <memory>
#include <string>

// Loads nothing: QTextDocument's own fallback would read a picture relative to the current
// folder, and a browser's would follow any address.
class HelpDocument : public QTextDocument
{
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int type, const QUrl &name) override;
};

// The document of a topic's Markdown (GitHub's dialect, HTML shown as text), made in any thread.
// A link stays a link only if isTopic accepts its target; the others become plain text. Every
// picture shows the same small placeholder from Qt's own resources, so nothing on disk is named.
// The document has no layout yet: a view that lays it out at every insertion would cost the square
// of its size. Right to left, every paragraph reads so, even one that begins with a Latin word.
std::unique_ptr<HelpDocument>
BuildHelpDocument(const QString &markdown, const std::function<bool(const QString &)> &isTopic,
                  Qt::LayoutDirection direction = Qt::LayoutDirectionAuto);

// The document of a topic's Markdown as the help shows it: each character with at most
// MaxMarksPerCharacter combining marks (ShortenMarks), and a note below where some were left out.
std::unique_ptr<HelpDocument>
BuildTopicDocument(const std::string &markdown, const std::function<bool(const QString &)> &isTopic,
                   Qt::LayoutDirection direction = Qt::LayoutDirectionAuto);

// The window title of a topic: its first heading, at any level, that says something, as TitleText
// makes it; else the topic's identifier.
QString TopicTitle(const QTextDocument &document, const QString &id);
