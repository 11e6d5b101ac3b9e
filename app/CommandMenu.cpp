// The field view's context menu, built afresh from the table of commands each time it opens, so
// that each item is enabled and checked as its command stands at that moment.
#include "app/CommandMenu.h"

#include "app/Commands.h"
#include "app/TForm1.h"
#include "toolkit/KeyNames.h"

#include <QCoreApplication>
#include <QGesture>
#include <QGestureEvent>
#include <QMenu>

namespace {

// Watches the field view for a long press, which a touch screen gives instead of a right button.
class LongPress : public QObject
{
public:
    explicit LongPress(TForm1 *window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Gesture)
            return QObject::eventFilter(watched, event);
        auto *gestures = static_cast<QGestureEvent *>(event);
        if (QGesture *hold = gestures->gesture(Qt::TapAndHoldGesture)) {
            gestures->accept(hold);
            if (hold->state() == Qt::GestureFinished)
                PopUpCommands(window_, hold->hotSpot().toPoint());
        }
        return true;
    }

private:
    TForm1 *window_;
};

} // namespace

void PopUpCommands(TForm1 *window, const QPoint &at)
{
    auto *menu = new QMenu(window);
    menu->setObjectName("Commands");
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const Command &command : Commands) {
        if (!command.Offered)
            continue;
        QAction *item = menu->addAction(QCoreApplication::translate("Commands", command.Caption));
        item->setObjectName(command.Name);
        // Shown beside the caption; only the open menu itself answers to them.
        QList<QKeySequence> keys;
        for (const char *key : command.Keys)
            keys.append(KeySequence(key));
        item->setShortcuts(keys);
        item->setShortcutContext(Qt::WidgetShortcut);
        item->setEnabled(IsAvailable(command, *window));
        item->setCheckable(command.Checked != nullptr);
        item->setChecked(IsChecked(command, *window));
        QObject::connect(item, &QAction::triggered, window,
                         [window, &command] { (window->*command.Run)(); });
    }
    menu->popup(at);
}

void OfferCommandsOnTheFieldView(TForm1 *window)
{
    TImage *field = window->Image1;
    field->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(
        field, &QWidget::customContextMenuRequested, window,
        [window, field](const QPoint &at) { PopUpCommands(window, field->mapToGlobal(at)); });
    field->setAttribute(Qt::WA_AcceptTouchEvents);
    field->grabGesture(Qt::TapAndHoldGesture);
    field->installEventFilter(new LongPress(window));
}

void TForm1::ShowCommands()
{
    PopUpCommands(this, Image1->mapToGlobal(Image1->rect().center()));
}
