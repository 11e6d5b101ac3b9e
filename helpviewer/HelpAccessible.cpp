// Accessible descriptions of the help window, its page and the page's links.
#include "helpviewer/HelpAccessible.h"

#include "helpviewer/HelpPage.h"
#include "helpviewer/HelpViewer.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <vector>

namespace {

// A link of the page: the characters from Start to End that lead to Target.
struct Link
{
    int Start, End;
    QString Target, Text;
};

std::vector<Link> LinksOf(const QTextDocument &document)
{
    std::vector<Link> links;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (!format.isAnchor() || format.anchorHref().isEmpty())
                continue;
            const int end = fragment.position() + fragment.length();
            // A link set partly in bold is several fragments, and one link.
            if (!links.empty() && links.back().End == fragment.position() &&
                links.back().Target == format.anchorHref()) {
                links.back().End = end;
                links.back().Text += fragment.text();
            } else {
                links.push_back({fragment.position(), end, format.anchorHref(), fragment.text()});
            }
        }
    return links;
}

// On the screen, as a screen reader asks for places.
QRect OnScreen(const HelpPage *page, const QRect &inViewport)
{
    return QRect(page->viewport()->mapToGlobal(inViewport.topLeft()), inViewport.size());
}

QRect CharacterRect(const HelpPage *page, int position)
{
    QTextCursor cursor(page->document());
    cursor.setPosition(position);
    const QRect left = page->cursorRect(cursor);
    cursor.movePosition(QTextCursor::NextCharacter);
    const QRect right = page->cursorRect(cursor);
    QRect rect = left;
    if (right.top() == left.top() && right.left() > left.left())
        rect.setRight(right.left() - 1); // else the character ends its line: the caret's width
    return OnScreen(page, rect);
}

class LinkAccessible : public QAccessibleInterface,
                       public QAccessibleActionInterface,
                       public QAccessibleHyperlinkInterface
{
public:
    LinkAccessible(HelpPage *page, const Link &link)
        : page_(page), generation_(page->Generation()), link_(link)
    {}

    // For both bases: the link is gone with its document.
    bool isValid() const override { return page_ && page_->Generation() == generation_; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return page_ ? page_->window()->windowHandle() : nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override
    {
        return page_ ? QAccessible::queryAccessibleInterface(page_.data()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? link_.Text : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        QRect rect;
        for (int at = link_.Start; at < link_.End; ++at)
            rect |= CharacterRect(page_, at);
        return rect;
    }
    QAccessible::Role role() const override { return QAccessible::Link; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        state.linked = true;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        const QRect shown = OnScreen(page_, page_->viewport()->rect());
        if (!shown.intersects(rect()))
            state.offscreen = true;
        return state;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        if (type == QAccessible::HyperlinkInterface)
            return static_cast<QAccessibleHyperlinkInterface *>(this);
        return nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        if (name == pressAction() && isValid())
            page_->Follow(link_.Target);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

    QString anchor() const override { return link_.Text; }
    QString anchorTarget() const override { return link_.Target; }
    int startIndex() const override { return link_.Start; }
    int endIndex() const override { return link_.End; }

private:
    QPointer<HelpPage> page_;
    int generation_; // of the document the link is in
    Link link_;
};

class PageAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit PageAccessible(HelpPage *page) : QAccessibleWidget(page, QAccessible::Document) {}

    HelpPage *Page() const { return static_cast<HelpPage *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return Page()->Name();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }
    int childCount() const override { return int(Links().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const std::vector<QAccessible::Id> &links = Links();
        if (index < 0 || index >= int(links.size()))
            return nullptr;
        return QAccessible::accessibleInterface(links[std::size_t(index)]);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const std::vector<QAccessible::Id> &links = Links();
        for (std::size_t i = 0; i < links.size(); ++i)
            if (QAccessible::accessibleInterface(links[i]) == child)
                return int(i);
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface *link = child(i); link->rect().contains(x, y))
                return link;
        return nullptr;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Text: the document's characters, one for each of its positions.
    int characterCount() const override { return Page()->document()->characterCount() - 1; }
    QString text(int start, int end) const override
    {
        QTextCursor cursor(Page()->document());
        cursor.setPosition(qBound(0, start, characterCount()));
        cursor.setPosition(qBound(0, end, characterCount()), QTextCursor::KeepAnchor);
        QString text = cursor.selectedText();
        for (QChar &c : text)
            if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == QChar(0xFDD0) ||
                c == QChar(0xFDD1)) // ends of blocks and of table cells
                c = QLatin1Char('\n');
        return text;
    }
    int cursorPosition() const override { return Page()->textCursor().position(); }
    void setCursorPosition(int position) override { Select(position, position); }
    int selectionCount() const override { return Page()->textCursor().hasSelection() ? 1 : 0; }
    void selection(int index, int *start, int *end) const override
    {
        const QTextCursor cursor = Page()->textCursor();
        *start = *end = 0;
        if (index == 0 && cursor.hasSelection()) {
            *start = cursor.selectionStart();
            *end = cursor.selectionEnd();
        }
    }
    void addSelection(int start, int end) override { Select(start, end); }
    void setSelection(int, int start, int end) override { Select(start, end); }
    void removeSelection(int) override
    {
        QTextCursor cursor = Page()->textCursor();
        cursor.clearSelection();
        Page()->setTextCursor(cursor);
    }
    QRect characterRect(int offset) const override
    {
        return CharacterRect(Page(), qBound(0, offset, characterCount()));
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        const QPoint inViewport = Page()->viewport()->mapFromGlobal(point);
        if (!Page()->viewport()->rect().contains(inViewport))
            return -1;
        return Page()->cursorForPosition(inViewport).position();
    }
    void scrollToSubstring(int start, int end) override
    {
        Select(start, end);
        Page()->ensureCursorVisible();
    }
    QString attributes(int offset, int *start, int *end) const override
    {
        // One run for the whole text: no attributes are told.
        *start = 0;
        *end = characterCount();
        Q_UNUSED(offset);
        return QString();
    }

private:
    void Select(int start, int end)
    {
        QTextCursor cursor(Page()->document());
        cursor.setPosition(qBound(0, start, characterCount()));
        cursor.setPosition(qBound(0, end, characterCount()), QTextCursor::KeepAnchor);
        Page()->setTextCursor(cursor);
    }

    // The links of the document shown, described again when another is shown.
    const std::vector<QAccessible::Id> &Links() const
    {
        if (generation_ != Page()->Generation()) {
            Forget();
            generation_ = Page()->Generation();
            for (const Link &link : LinksOf(*Page()->document()))
                links_.push_back(
                    QAccessible::registerAccessibleInterface(new LinkAccessible(Page(), link)));
        }
        return links_;
    }
    void Forget() const
    {
        for (QAccessible::Id id : links_)
            QAccessible::deleteAccessibleInterface(id);
        links_.clear();
    }

    mutable std::vector<QAccessible::Id> links_;
    mutable int generation_ = -1;
};

// The window, named by its title; the keyboard's focus is its document's, not its own.
class WindowAccessible : public QAccessibleWidget
{
public:
    explicit WindowAccessible(HelpViewer *viewer) : QAccessibleWidget(viewer, QAccessible::Window)
    {}

    QAccessibleInterface *focusChild() const override
    {
        HelpPage *page = static_cast<HelpViewer *>(widget())->Page();
        if (page->hasFocus())
            return QAccessible::queryAccessibleInterface(page);
        return QAccessibleWidget::focusChild();
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.focusable = false;
        state.focused = false;
        return state;
    }
};

QAccessibleInterface *Factory(const QString &className, QObject *object)
{
    if (className == QLatin1String("HelpViewer"))
        return new WindowAccessible(static_cast<HelpViewer *>(object));
    if (className == QLatin1String("HelpPage"))
        return new PageAccessible(static_cast<HelpPage *>(object));
    return nullptr;
}

} // namespace

void InstallHelpAccessibility()
{
    static bool installed = false;
    if (!installed)
        QAccessible::installFactory(Factory);
    installed = true;
}
