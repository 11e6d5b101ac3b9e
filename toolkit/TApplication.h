// The application object: start-up, the main window, the message loop, error reports and help.
#pragma once

#include "toolkit/Exception.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class HelpViewer;
class QApplication;
class QWidget;

class TApplication
{
public:
    // Creates the Qt application from the program's name alone: every argument is ignored, Qt's
    // own options too. Qt's texts follow the user's language.
    void Initialize(int &argc, char **argv);

    // The window's constructor names itself in the reference before its set-up runs.
    template <class TFormClass> void CreateForm(TFormClass *&reference)
    {
        try {
            reference = new TFormClass(this);
        } catch (...) {
            reference = nullptr;
            throw;
        }
        if (!MainForm) {
            MainForm = reference;
            clearMainForm_ = [&reference] { reference = nullptr; };
        }
    }

    // Shows the main window and runs the message loop until that window is closed.
    void Run();
    // Destroys the main window and the Qt application, while Qt's own globals still live.
    void Finalize();

    void ShowException(const Exception &exception);
    void ShowException(const QString &message);

    QString HelpFile; // the help file of the next HelpJump, a bare name
    // Opens the help window at that topic of HelpFile, or of its translation into the program's
    // language where there is one, looked for in the help folders; whatever goes wrong is told
    // in the help window, and the caller carries on.
    void HelpJump(const QString &topic);
    void HelpJump(const QString &topic, const QStringList &folders);

    QWidget *MainForm = nullptr;

private:
    QApplication *qt_ = nullptr;
    QPointer<HelpViewer> help_; // created by the first jump, reused by every other
    std::function<void()> clearMainForm_;
    bool reporting_ = false;
};

extern TApplication *Application;
