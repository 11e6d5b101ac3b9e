// A deliberate leak of our code inside a Qt callback: the leak suppressions must not hide it.
#include "gfx/Surface.h"
#include "toolkit/TApplication.h"

#include <QApplication>
#include <QTimer>

namespace {
Surface *volatile Sink = nullptr; // keeps the optimiser from dropping the allocation
}

int main(int argc, char *argv[])
{
    Application->Initialize(argc, argv);
    // Called from Qt's event loop, so the leak's stack holds Qt's frames beside ours.
    QTimer::singleShot(0, [] {
        Sink = new Surface(16, 16);
        Sink = nullptr;
        QApplication::quit();
    });
    QApplication::exec();
    Application->Finalize();
    return 0;
}
