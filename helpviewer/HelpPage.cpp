// HelpPage: documents swapped whole, and the history's keys and mouse buttons handed on.
#include "helpviewer/HelpPage.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QScrollBar>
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
    }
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
