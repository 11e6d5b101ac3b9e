// HelpPage: documents swapped whole, and the history's keys and mouse buttons handed on.
#include "helpviewer/HelpPage.h"

#include "helpviewer/HelpAccessible.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

HelpPage::HelpPage(QWidget *parent) : QTextBrowser(parent)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

void HelpPage::Show(QTextDocument *document, const QString &name)
{
    // The first document is the text control's, which deletes it itself; later ones are ours.
    QTextDocument *old = this->document();
    const bool ours = old && old != document && old->parent() == this;
    document->setParent(this);
    // No size yet: a document with one lays itself out the moment the page takes it, and then
    // again at the page's width (the default size even lays out every line unbroken).
    document->setPageSize(QSizeF(0, 0));
    setDocument(document);
    if (ours)
        delete old;
    name_ = name;
    ++generation_;
    setTextCursor(QTextCursor(document)); // the view follows the cursor: open at the top
    verticalScrollBar()->setValue(0);
    if (QAccessible::isActive()) {
        QAccessibleEvent renamed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
        QAccessibleEvent links(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&links);
        TellNewTopic(this);
    }
}

bool HelpPage::NextHeading(bool forward)
{
    const QTextCursor cursor = textCursor();
    QTextBlock block =
        document()->findBlock(forward ? cursor.selectionEnd() : cursor.selectionStart());
    const QTextBlock from = block;
    while (block.isValid()) {
        if (block != from && block.blockFormat().headingLevel() > 0 && block.length() > 1) {
            setTextCursor(QTextCursor(block)); // the caret at its start, nothing selected
            ensureCursorVisible();
            TellSelectedPart(this);
            return true;
        }
        block = forward ? block.next() : block.previous();
    }
    return false;
}

bool HelpPage::focusNextPrevChild(bool next)
{
    // Tab selects the next link without a signal of its own.
    const bool moved = QTextBrowser::focusNextPrevChild(next);
    TellSelectedPart(this);
    return moved;
}

void HelpPage::keyPressEvent(QKeyEvent *event)
{
    // H and Shift+H, as screen readers move between headings in a web page.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_H &&
        (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier)) {
        NextHeading(modifiers == Qt::NoModifier);
        event->accept();
        return;
    }
    QTextBrowser::keyPressEvent(event);
}

void HelpPage::Follow(const QString &href)
{
    emit anchorClicked(QUrl(href));
}

void HelpPage::backward()
{
    emit Back();
}

void HelpPage::forward()
{
    emit Forward();
}

void HelpPage::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::BackButton) {
        emit Back();
        event->accept();
    } else if (event->button() == Qt::ForwardButton) {
        emit Forward();
        event->accept();
    } else {
        QTextBrowser::mousePressEvent(event);
    }
}
