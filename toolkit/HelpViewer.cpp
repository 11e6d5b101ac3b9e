// HelpViewer: topics in Markdown, links between topics, and nothing read from anywhere else.
#include "toolkit/HelpViewer.h"

#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

const QString TitleSuffix = QStringLiteral(" — Справка Umbrett");
constexpr int WindowWidth = 440;  // [px]
constexpr int WindowHeight = 537; // [px], as the main window's; beside it, its height
constexpr int Gap = 4;            // [px] between the main window and the help

// Raw HTML is shown as text, so that the file holds no markup but Markdown.
const QTextDocument::MarkdownFeatures Dialect = QTextDocument::MarkdownFeatures(
    QTextDocument::MarkdownDialectGitHub | QTextDocument::MarkdownNoHTML);

// Nothing outside the help file is ever loaded: QTextDocument's own fallback would read a
// picture relative to the current folder, and the browser's would follow any URL.
class HelpDocument : public QTextDocument
{
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int /*type*/, const QUrl & /*name*/) override { return {}; }
};

} // namespace

HelpViewer::HelpViewer() : QTextBrowser(nullptr)
{
    setAttribute(Qt::WA_QuitOnClose, false); // the main window alone ends the program
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setDocument(new HelpDocument(this));
    document()->setUndoRedoEnabled(false);
    connect(this, &QTextBrowser::anchorClicked, this, &HelpViewer::FollowLink);
    resize(WindowWidth, WindowHeight);
}

void HelpViewer::Open(const QString &path, const QString &topic)
{
    HelpText text = ReadHelpFile(path);
    topics_ = std::move(text.Topics);
    if (!text.Error.isEmpty())
        ShowMessage(text.Error);
    else if (const HelpTopic *found = FindTopic(topics_, topic))
        ShowTopic(*found);
    else
        ShowMessage(
            QStringLiteral("В файле справки «%1» нет раздела «%2».").arg(ShownPath(path), topic));
}

void HelpViewer::ShowMessage(const QString &message)
{
    topic_.clear();
    document()->clear();
    QTextCursor(document()).insertText(message); // as text: a file name is never markup
    setWindowTitle(QStringLiteral("Ошибка") + TitleSuffix);
}

void HelpViewer::ShowTopic(const HelpTopic &topic)
{
    topic_ = topic.Id;
    document()->setMarkdown(topic.Markdown, Dialect);
    KeepToTheFile();
    QString heading;
    for (QTextBlock block = document()->begin(); block.isValid() && heading.isEmpty();
         block = block.next())
        if (block.blockFormat().headingLevel() > 0)
            heading = block.text().trimmed();
    setWindowTitle((heading.isEmpty() ? topic.Id : heading) + TitleSuffix);
    setTextCursor(QTextCursor(document())); // the view follows the cursor: open at the top
    verticalScrollBar()->setValue(0);
}

const HelpTopic *HelpViewer::LinkedTopic(const QString &href) const
{
    if (!href.startsWith(QLatin1Char('#')))
        return nullptr;
    return FindTopic(topics_, href.mid(1));
}

void HelpViewer::FollowLink(const QUrl &link)
{
    // Only another topic of this file; anything else stays where it is.
    if (const HelpTopic *topic = LinkedTopic(link.toString()))
        ShowTopic(*topic);
}

void HelpViewer::KeepToTheFile()
{
    // Links that leave the file become plain text, and pictures lose their names: given a name
    // that the document cannot load, Qt would read the picture from the disk itself.
    struct Change
    {
        int from, to;
        QTextCharFormat format;
    };
    QList<Change> changes; // made after the walk, which they would upset
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat format = fragment.charFormat();
            if (format.isImageFormat()) {
                QTextImageFormat picture = format.toImageFormat();
                picture.setName(QString());
                changes.append(
                    {fragment.position(), fragment.position() + fragment.length(), picture});
            } else if (format.isAnchor() && !LinkedTopic(format.anchorHref())) {
                format.setAnchor(false);
                format.clearProperty(QTextFormat::AnchorHref);
                format.clearProperty(QTextFormat::TextToolTip);
                format.clearForeground();
                format.setFontUnderline(false);
                changes.append(
                    {fragment.position(), fragment.position() + fragment.length(), format});
            }
        }
    QTextCursor cursor(document());
    for (const Change &change : changes) {
        cursor.setPosition(change.from);
        cursor.setPosition(change.to, QTextCursor::KeepAnchor);
        cursor.setCharFormat(change.format);
    }
}

void HelpViewer::Present(const QWidget *beside)
{
    if (!placed_ && beside) {
        placed_ = true;
        const QRect frame = beside->frameGeometry();
        const QRect room = beside->screen() ? beside->screen()->availableGeometry() : QRect();
        const int left = frame.right() + 1 + Gap;
        if (left + WindowWidth <= room.right() + 1) { // else the window manager places it
            resize(WindowWidth, beside->height());
            move(left, frame.top());
        }
    }
    show();
    raise();
    activateWindow();
}
