// The accessible names and descriptions of the images, and the new E told where the focus is.
#include "app/InstrumentDescriptions.h"

#include "app/InstrumentTexts.h"
#include "app/TForm1.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QWindow>

namespace {

void Describe(QWidget *image, const std::string &name, const std::string &description)
{
    const QString nameText = QString::fromStdString(name);
    const QString descriptionText = QString::fromStdString(description);
    if (image->accessibleName() != nameText) // an unchanged text would still be sent
        image->setAccessibleName(nameText);
    if (image->accessibleDescription() != descriptionText)
        image->setAccessibleDescription(descriptionText);
}

// Qt 6.4 has no announcement, and the name or description that it says has changed reaches a
// screen reader as the object instead of the text (Orca then speaks nothing). What Orca does
// speak is a notification that shows: the new E is told by one, which belongs to the window but
// stands in none of its lists, so that a review of the window does not find it, and takes no
// focus.
class Notification : public QAccessibleInterface
{
public:
    explicit Notification(QWidget *window) : window_(window) {}

    void Show(const QString &text)
    {
        text_ = text;
        QAccessibleEvent shown(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }

    bool isValid() const override { return window_; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return window_ ? window_->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override
    {
        return window_ ? QAccessible::queryAccessibleInterface(window_.data()) : nullptr;
    }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? text_ : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QPointer<QWidget> window_;
    QString text_;
};

void Tell(TForm1 &form, const QString &text)
{
    static Notification *notification = nullptr;
    if (!notification) {
        notification = new Notification(&form);
        QAccessible::registerAccessibleInterface(notification); // owned by Qt from now on
    }
    notification->Show(text);
}

bool Active = false; // a screen reader listens, as the platform last said

// Nobody reads the descriptions until a screen reader listens: until then nothing is written, and
// once one begins to, everything is described at once.
class Listener : public QAccessible::ActivationObserver
{
public:
    void accessibilityActiveChanged(bool active) override
    {
        Active = active;
        MotionToldToNobody();
        if (active && Form1) {
            const FieldTexts field = DescribeField();
            Describe(Form1->Image2, field.FieldBar, field.Told);
            Describe(Form1->Image4, field.DriftPanel, field.Told);
            DescribeMotion(*Form1);
        }
    }
};

bool Listening()
{
    static Listener listener;
    static const bool installed =
        (QAccessible::installActivationObserver(&listener), Active = QAccessible::isActive(), true);
    Q_UNUSED(installed);
    return Active;
}

} // namespace

void DescribeField(TForm1 &form)
{
    if (!Listening())
        return;
    const FieldTexts texts = DescribeField();
    Describe(form.Image2, texts.FieldBar, texts.Told);
    Describe(form.Image4, texts.DriftPanel, texts.Told);
}

void TellField(TForm1 &form)
{
    DescribeField(form);
    if (Listening())
        Tell(form, QString::fromStdString(DescribeField().Told));
}

void DescribeMotion(TForm1 &form, qint64 nowMs)
{
    if (!Listening() || !MotionDue(nowMs))
        return;
    const MotionTexts texts = DescribeMotion();
    Describe(form.Image3, texts.MeanPanel, texts.Mean);
    Describe(form.Image1, texts.FieldView, texts.InView);
}

void DescribeMotion(TForm1 &form)
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    DescribeMotion(form, clock.elapsed());
}
