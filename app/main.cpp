// The program entry: one window, the message loop, and a guard that reports a failed start.
#include "app/TForm1.h"
#include "toolkit/TApplication.h"

int main(int argc, char *argv[])
{
    try {
        Application->Initialize(argc, argv);
        Application->CreateForm(Form1);
        Application->Run();
    } catch (Exception &exception) {
        Application->ShowException(exception);
    }
    return 0;
}
