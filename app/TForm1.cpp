// TForm1 on the desktop: the Qt layout, the wiring of the handlers and the keys, then the shared
// set-up.
#include "app/TForm1.h"

#include "app/Classroom.h"
#include "app/InstrumentDescriptions.h"
#include "app/SetUp.h"
#include "toolkit/Fonts.h"

#include <QAction>
#include <QCoreApplication>
#include <QTimer>

#include <functional>

TForm1 *Form1 = nullptr;

namespace {

// Keys of the window that work whichever of its components has the focus.
void AddKeys(QWidget *window, const QList<QKeySequence> &keys, const std::function<void()> &handler)
{
    auto *action = new QAction(window);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, window, handler);
    window->addAction(action);
}

} // namespace

TForm1::TForm1(TApplication *Owner) : TForm(Owner)
{
    setupUi(this);
    // The face is the colour of buttons, which a theme may make differ from that of windows.
    centralwidget->setBackgroundRole(QPalette::Button);
    centralwidget->setAutoFillBackground(true);
    UsePixelFonts(this);
    MainMenu1->setFont(QApplication::font(MainMenu1)); // menus keep the desktop's menu font
    for (QLabel *label : {Label1, Label2, Label3})
        label->adjustSize(); // labels take the size of their text
    SetBounds(40, 43, 789, 537);

    Timer1 = new QTimer(this);
    Timer1->setInterval(TickInterval);
    connect(Timer1, &QTimer::timeout, this, [this] { ClockTick([this] { Tick(); }); });
    connect(Button1, &QPushButton::clicked, this, [this] {
        Button1Click(Button1);
        DescribeMotion(*this);
    });
    connect(Button2, &QPushButton::clicked, this, [this] {
        Button2Click(Button2);
        TellField(*this);
    });
    connect(Button3, &QPushButton::clicked, this, [this] {
        Button3Click(Button3);
        TellField(*this);
    });
    connect(Button4, &QPushButton::clicked, this, [this] {
        Button4Click(Button4);
        TellField(*this);
    });
    connect(N2, &QAction::triggered, this, [this] { N2Click(N2); });
    connect(N3, &QAction::triggered, this, [this] { N3Click(N3); });
    Timer1->start(); // ticks arrive only through the message loop, after the set-up

    // In front of a class: full screen, zoom, pause and single steps, all from the keyboard.
    AddKeys(this, {Qt::Key_F11}, [this] { ToggleFullScreen(); });
    AddKeys(this, {Qt::Key_Escape}, [this] { LeaveFullScreen(); });
    AddKeys(this, {Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Equal}, [this] { ZoomIn(); });
    AddKeys(this, {Qt::CTRL | Qt::Key_Minus}, [this] { ZoomOut(); });
    AddKeys(this, {Qt::CTRL | Qt::Key_0}, [this] { ZoomToNormal(); });
    AddKeys(this, {Qt::Key_Pause, Qt::CTRL | Qt::Key_Space}, [this] { PauseOrContinue(); });
    AddKeys(this, {Qt::CTRL | Qt::Key_Right}, [this] { Step(); });

    // The drawing operations reach the surfaces through Form1, so it must name this window now.
    Form1 = this;
    RunSetUp();
    DescribeField(*this);
    DescribeMotion(*this);
}

void TForm1::Tick()
{
    Timer1Timer(Timer1);
    DescribeMotion(*this);
}

void TForm1::ShowCaption()
{
    setWindowTitle(QCoreApplication::translate("TForm1", Caption()));
}
