// TForm1 on the desktop: the Qt layout, the wiring of the handlers, then the shared set-up.
#include "app/TForm1.h"

#include "app/InstrumentDescriptions.h"
#include "app/SetUp.h"
#include "toolkit/Fonts.h"

#include <QAction>
#include <QTimer>

TForm1 *Form1 = nullptr;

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
    connect(Timer1, &QTimer::timeout, this, [this] {
        Timer1Timer(Timer1);
        DescribeMotion(*this);
    });
    connect(Button1, &QPushButton::clicked, this, [this] {
        Button1Click(Button1);
        DescribeMotion(*this);
    });
    connect(Button2, &QPushButton::clicked, this, [this] {
        Button2Click(Button2);
        DescribeField(*this);
    });
    connect(Button3, &QPushButton::clicked, this, [this] {
        Button3Click(Button3);
        DescribeField(*this);
    });
    connect(Button4, &QPushButton::clicked, this, [this] {
        Button4Click(Button4);
        DescribeField(*this);
    });
    connect(N2, &QAction::triggered, this, [this] { N2Click(N2); });
    connect(N3, &QAction::triggered, this, [this] { N3Click(N3); });
    Timer1->start(); // ticks arrive only through the message loop, after the set-up

    // The drawing operations reach the surfaces through Form1, so it must name this window now.
    Form1 = this;
    RunSetUp();
    DescribeField(*this);
    DescribeMotion(*this);
}
