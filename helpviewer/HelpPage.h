// The help window's page: a topic's document, its links, and the keys and buttons of the history.
#pragma once

#include <QTextBrowser>

class QTextDocument;

class HelpPage : public QTextBrowser
{
    Q_OBJECT

public:
    explicit HelpPage(QWidget *parent);

    // Shows this document, which the page takes over, under this name for a screen reader.
    void Show(QTextDocument *document, const QString &name);
    QString Name() const { return name_; }
    // Counts the documents shown, so that what refers to one notices when it has gone.
    int Generation() const { return generation_; }
    // As a click on a link to href does.
    void Follow(const QString &href);
    // The caret to the next heading after the caret or the selection, or to the one before it;
    // false where there is none.
    bool NextHeading(bool forward);

    // QTextBrowser's Alt+Left and Alt+Right arrive here; the page keeps no history of its own.
    void backward() override;
    void forward() override;

signals:
    void Back();
    void Forward();

protected:
    void mousePressEvent(QMouseEvent *event) override; // the Back and Forward buttons
    void keyPressEvent(QKeyEvent *event) override;     // H and Shift+H: the headings
    bool focusNextPrevChild(bool next) override;       // Tab and Shift+Tab: the links

private:
    QString name_;
    int generation_ = 0;
};
