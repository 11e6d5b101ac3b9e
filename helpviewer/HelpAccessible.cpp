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

// A part of the page that a screen reader moves to: a link, from Start to End, that leads to
// Target, or a heading of that Level.
struct Part
{
    // Positions in the document, with End just past the last character: a link of 4 characters at
    // 10 has Start 10 and End 14.
    int Start, End;
    QString Target, Text;
    // 0 marks a link, and links are made without giving it; a heading has a level from 1 up.
    int Level = 0;
};

// The links and the headings, in the order of the text.
std::vector<Part> PartsOf(const QTextDocument &document)
{
    std::vector<Part> parts;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // A block's length counts its closing separator, so an empty heading has length 1 and is
        // passed over.
        if (const int level = block.blockFormat().headingLevel(); level > 0 && block.length() > 1) {
            // The separator is left out: a heading of 5 letters at 20 has length 6 and becomes 20
            // to 25.
            parts.push_back(
                {block.position(), block.position() + block.length() - 1, {}, block.text(), level});
            // A link inside a heading gets no part of its own, because the heading already covers
            // its text.
            continue;
        }
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (!format.isAnchor() || format.anchorHref().isEmpty())
                continue;
            const int end = fragment.position() + fragment.length();
            // A link set partly in bold is several fragments, and one link.
            if (!parts.empty() && parts.back().End == fragment.position() &&
                parts.back().Target == format.anchorHref()) {
                // Pieces at 5 to 9 and 9 to 12 with one target become a link from 5 to 12. Links
                // in neighbouring blocks stay apart, as the separator between the blocks takes a
                // position.
                parts.back().End = end;
                parts.back().Text += fragment.text();
            } else {
                parts.push_back({fragment.position(), end, format.anchorHref(), fragment.text()});
            }
        }
    }
    return parts;
}

// On the screen, as a screen reader asks for places.
QRect OnScreen(const HelpPage *page, const QRect &inViewport)
{
    return QRect(page->viewport()->mapToGlobal(inViewport.topLeft()), inViewport.size());
}

// Measures a character as the distance between the caret before it and the caret after it. With
// carets at 40 and 48 on one line the rectangle runs from 40 to 47, since QRect counts its right
// edge as inside.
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

// A link or a heading. The page's keys select it (Tab a link, H a heading), and while it is
// selected in the page that has the focus it is the focused object, which Orca then reads.
class PartAccessible : public QAccessibleInterface,
                       public QAccessibleActionInterface,
                       public QAccessibleHyperlinkInterface
{
public:
    // Takes the page's generation at the moment of making, which ties the part to the document its
    // positions were read from.
    PartAccessible(HelpPage *page, const Part &part)
        : page_(page), generation_(page->Generation()), part_(part)
    {}

    // Validity comes first: the page may be gone, and positions from an earlier document mean
    // nothing in the present one.
    bool Selected() const
    {
        if (!isValid())
            return false;
        // A link is selected by Tab, and a heading has the caret at its start.
        const QTextCursor cursor = page_->textCursor();
        // A heading at 20 counts as selected only with the bare caret at 20; a selection that
        // merely starts there does not count.
        if (!IsLink())
            return !cursor.hasSelection() && cursor.position() == part_.Start;
        // Start and end of a selection are ordered, so it does not matter at which end of the link
        // the caret stands.
        return cursor.selectionStart() == part_.Start && cursor.selectionEnd() == part_.End;
    }
    bool IsLink() const { return part_.Level == 0; }

    // For both bases: the link is gone with its document.
    bool isValid() const override { return page_ && page_->Generation() == generation_; }
    // No QObject stands behind a part, so Qt cannot find it by object; it is reached through the
    // id that PageAccessible::Links registers.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return page_ ? page_->window()->windowHandle() : nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    // Asks Qt for the page's interface instead of keeping a pointer to it, so a part holds nothing
    // that could dangle.
    QAccessibleInterface *parent() const override
    {
        return page_ ? QAccessible::queryAccessibleInterface(page_.data()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? part_.Text : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    // The box around all the part's characters. A link that wraps gets one rectangle spanning both
    // lines, and the work grows with the part's length.
    QRect rect() const override
    {
        if (!isValid())
            return {};
        QRect rect;
        for (int at = part_.Start; at < part_.End; ++at)
            rect |= CharacterRect(page_, at);
        return rect;
    }
    QAccessible::Role role() const override
    {
        return IsLink() ? QAccessible::Link : QAccessible::Heading;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        state.linked = IsLink();
        // Selected() is false once the page is gone, so the order of this test also protects the
        // use of page_.
        state.focused = Selected() && page_->hasFocus();
        // Must return before the geometry below, which needs a living page.
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        const QRect shown = OnScreen(page_, page_->viewport()->rect());
        if (!shown.intersects(rect()))
            state.offscreen = true;
        return state;
    }
    // Only links can be pressed or offer a target; a heading answers null to every type. The casts
    // matter because each base has its own address within the object, and a plain this converted
    // to void* would give the wrong one.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (!IsLink())
            return nullptr;
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        if (type == QAccessible::HyperlinkInterface)
            return static_cast<QAccessibleHyperlinkInterface *>(this);
        return nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        // An unknown action is ignored, and so is a press on a link whose document has been
        // replaced.
        if (name == pressAction() && isValid())
            page_->Follow(part_.Target);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

    QString anchor() const override { return part_.Text; }
    QString anchorTarget() const override { return part_.Target; }
    int startIndex() const override { return part_.Start; }
    int endIndex() const override { return part_.End; }

private:
    // Becomes null when the page is destroyed, which isValid(), window() and parent() test for.
    QPointer<HelpPage> page_;
    int generation_; // of the document the link is in
    Part part_;
};

// Describes the page as a document with text, whose children are the links and headings. The
// children come from Links(), which rebuilds them when the page's generation has changed, so the
// child methods below all go through it and need no refresh call.
class PageAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit PageAccessible(HelpPage *page) : QAccessibleWidget(page, QAccessible::Document) {}

    // The cast holds because the constructor accepts nothing but a HelpPage.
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
    // An index outside the list gives null, as a reader may ask with a count from the previous
    // document.
    QAccessibleInterface *child(int index) const override
    {
        const std::vector<QAccessible::Id> &links = Links();
        if (index < 0 || index >= int(links.size()))
            return nullptr;
        return QAccessible::accessibleInterface(links[std::size_t(index)]);
    }
    // Compares interfaces by address; a child that is not among the present document's parts gives
    // -1.
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const std::vector<QAccessible::Id> &links = Links();
        for (std::size_t i = 0; i < links.size(); ++i)
            if (QAccessible::accessibleInterface(links[i]) == child)
                return int(i);
        return -1;
    }
    // The point is in screen coordinates, like the parts' rectangles. The first part in text order
    // whose box holds it wins.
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
    // Both ends are clamped to the text: with 10 characters, asking for 8 to 99 gives the last
    // two. Ends given in reverse order select the same text.
    QString text(int start, int end) const override
    {
        QTextCursor cursor(Page()->document());
        cursor.setPosition(qBound(0, start, characterCount()));
        cursor.setPosition(qBound(0, end, characterCount()), QTextCursor::KeepAnchor);
        QString text = cursor.selectedText();
        // Each special character is exchanged for exactly one newline, which keeps the string's
        // indexes in step with the document's positions.
        for (QChar &c : text)
            if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == QChar(0xFDD0) ||
                c == QChar(0xFDD1)) // ends of blocks and of table cells
                c = QLatin1Char('\n');
        return text;
    }
    int cursorPosition() const override { return Page()->textCursor().position(); }
    // A selection with equal ends is just the caret.
    void setCursorPosition(int position) override { Select(position, position); }
    // A text cursor holds a single selection, so the count is 0 or 1 and 0 is the only index with
    // a range.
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
    // Replaces the present selection, because the page can hold only one; setSelection ignores its
    // index for the same reason.
    void addSelection(int start, int end) override { Select(start, end); }
    void setSelection(int, int start, int end) override { Select(start, end); }
    void removeSelection(int) override
    {
        // textCursor() returns a copy, so the change takes effect only when it is set back. The
        // caret stays where it was.
        QTextCursor cursor = Page()->textCursor();
        cursor.clearSelection();
        Page()->setTextCursor(cursor);
    }
    QRect characterRect(int offset) const override
    {
        // The position after the last character is allowed too and gives the caret's rectangle
        // there.
        return CharacterRect(Page(), qBound(0, offset, characterCount()));
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        const QPoint inViewport = Page()->viewport()->mapFromGlobal(point);
        // cursorForPosition answers with the nearest position for any point, so points outside the
        // view have to be turned away first.
        if (!Page()->viewport()->rect().contains(inViewport))
            return -1;
        return Page()->cursorForPosition(inViewport).position();
    }
    void scrollToSubstring(int start, int end) override
    {
        // Scrolling works through the caret: the range is selected, which puts the caret at its
        // end, and the view then follows the caret.
        Select(start, end);
        Page()->ensureCursorVisible();
    }
    // The run of characters of one format around offset, in the names and values that AT-SPI
    // gives text attributes: a reader tells bold, italic, links and headings.
    QString attributes(int offset, int *start, int *end) const override
    {
        const int count = characterCount();
        // The inner qMax serves an empty document, where count - 1 would put the upper bound below
        // the lower one.
        offset = qBound(0, offset, qMax(0, count - 1));
        *start = 0;
        *end = count;
        // Fragments belong to blocks, so the block is found first and only its fragments are
        // searched.
        const QTextBlock block = Page()->document()->findBlock(offset);
        if (!block.isValid())
            return QString();
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (offset < fragment.position() || offset >= fragment.position() + fragment.length())
                continue;
            *start = fragment.position();
            *end = fragment.position() + fragment.length();
            const QTextCharFormat format = fragment.charFormat();
            QStringList told;
            const QFont font = format.font();
            // A font has its size either in pixels or in points, and the other value is then not
            // positive; so at most one size is told.
            told << QStringLiteral("family-name:%1").arg(font.family());
            if (font.pixelSize() > 0)
                told << QStringLiteral("size:%1px").arg(font.pixelSize());
            else if (font.pointSizeF() > 0)
                told << QStringLiteral("size:%1pt").arg(font.pointSizeF());
            // Weights are reduced to two: anything lighter than bold, semi-bold included, is told
            // as 400.
            told << QStringLiteral("weight:%1").arg(format.fontWeight() >= QFont::Bold ? 700 : 400);
            if (format.fontItalic())
                told << QStringLiteral("style:italic");
            if (format.isAnchor())
                told << QStringLiteral("underline:single") << QStringLiteral("link:true");
            if (format.fontStrikeOut())
                told << QStringLiteral("strikethrough:true");
            // The level belongs to the block, so each run within a heading repeats it.
            if (const int level = block.blockFormat().headingLevel(); level > 0)
                told << QStringLiteral("heading-level:%1").arg(level);
            // Gives, for example, weight:700;style:italic as the tail of a bold italic run.
            return told.join(QLatin1Char(';'));
        }
        // An offset on the separator that ends a block lies in no fragment and has no attributes.
        return QString();
    }

private:
    // Start becomes the anchor and end the caret, both clamped to the text; setting the cursor on
    // the page is what makes the selection visible there.
    void Select(int start, int end)
    {
        QTextCursor cursor(Page()->document());
        cursor.setPosition(qBound(0, start, characterCount()));
        cursor.setPosition(qBound(0, end, characterCount()), QTextCursor::KeepAnchor);
        Page()->setTextCursor(cursor);
    }

public:
    // The links and headings of the document shown, described again when another is shown.
    const std::vector<QAccessible::Id> &Links() const
    {
        // The generation tells documents apart; while it is unchanged the same ids are returned,
        // so a reader's objects stay the same between its questions.
        if (generation_ != Page()->Generation()) {
            // The old parts go first, otherwise the list would mix positions of two documents.
            Forget();
            generation_ = Page()->Generation();
            // Registering hands each part over to Qt, which owns it from then on; only its id is
            // kept here.
            for (const Part &part : PartsOf(*Page()->document()))
                links_.push_back(
                    QAccessible::registerAccessibleInterface(new PartAccessible(Page(), part)));
        }
        return links_;
    }
    // Deleting by id also destroys the part, so a pointer to one must not be kept across a change
    // of document.
    void Forget() const
    {
        for (QAccessible::Id id : links_)
            QAccessible::deleteAccessibleInterface(id);
        links_.clear();
    }

    // Mutable, as are the generation and Forget() const, because Qt's const questions are what
    // trigger a rebuild.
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
        // The page is asked directly, so that its focus is reported with the description made
        // here; for other widgets the base class decides.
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

// Qt calls this with a class name when it needs an object described. The names must match the
// classes exactly, since the casts rely on them; null leaves the object to other factories or to
// Qt's own description.
QAccessibleInterface *Factory(const QString &className, QObject *object)
{
    if (className == QLatin1String("HelpViewer"))
        return new WindowAccessible(static_cast<HelpViewer *>(object));
    if (className == QLatin1String("HelpPage"))
        return new PageAccessible(static_cast<HelpPage *>(object));
    return nullptr;
}

} // namespace

// Looks through the page's parts for the one that the selection or caret now matches and announces
// it as focused. The page's cursor must therefore be moved before the call.
void TellSelectedPart(HelpPage *page)
{
    // Without a screen reader no parts are built at all, and a page without the focus must not
    // draw the reader to itself.
    if (!QAccessible::isActive() || !page->hasFocus())
        return;
    // The cast gives null if something other than this file's factory has described the page.
    auto *accessible = dynamic_cast<PageAccessible *>(QAccessible::queryAccessibleInterface(page));
    if (!accessible)
        return;
    for (QAccessible::Id id : accessible->Links()) {
        // Only PartAccessible objects are registered in this list, which is what makes the static
        // cast right; an id that no longer has an object gives null.
        auto *part = static_cast<PartAccessible *>(QAccessible::accessibleInterface(id));
        if (part && part->Selected()) {
            QAccessibleEvent focused(part, QAccessible::Focus);
            QAccessible::updateAccessibility(&focused);
            // One event is enough, and a reader can follow only one focus.
            return;
        }
    }
}

void TellNewTopic(HelpPage *page)
{
    if (!QAccessible::isActive() || !page->hasFocus())
        return;
    // The caret at the top has already made the page the reader's object, which it does not read
    // again: its title, the heading at the top, is what the reader is taken to.
    QAccessibleInterface *told = QAccessible::queryAccessibleInterface(page);
    if (auto *accessible = dynamic_cast<PageAccessible *>(told);
        accessible && !accessible->Links().empty()) {
        auto *first = static_cast<PartAccessible *>(
            QAccessible::accessibleInterface(accessible->Links().front()));
        // Only a heading at the very start of the document stands for the title. If the topic
        // opens with a paragraph or a link, the page itself is announced.
        if (first && !first->IsLink() && first->startIndex() == 0)
            told = first;
    }
    QAccessibleEvent focused(told, QAccessible::Focus);
    QAccessible::updateAccessibility(&focused);
}

void InstallHelpAccessibility()
{
    // Makes repeated calls harmless: the factory is installed by the first one only.
    static bool installed = false;
    if (!installed)
        QAccessible::installFactory(Factory);
    installed = true;
}
