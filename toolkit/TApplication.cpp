// TApplication: a thin layer over QApplication.
#include "toolkit/TApplication.h"

#include "helpviewer/HelpLookup.h"
#include "helpviewer/HelpViewer.h"
#include "toolkit/DisplayGuard.h"
#include "toolkit/SessionBus.h"
#include "toolkit/Translations.h"
#include "toolkit/XpmIcon.h"

#include "app/umbrett.xpm"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLocale>
#include <QMessageBox>
#include <QMetaObject>
#include <QPixmap>
#include <QWidget>

#include <cstdio>
#include <exception>

namespace {

TApplication TheApplication;

// Shown once the handler has returned: a box opened inside it would hold its event, and Qt fires
// no timer whose event is still being handled, so the ticks would stop behind the box.
void ReportLater(const QString &message)
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [message] { Application->ShowException(message); },
        Qt::QueuedConnection);
}

// An exception that escapes an event handler is reported and the message loop goes on.
class ReportingApplication : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const Exception &exception) {
            ReportLater(exception.Message);
        } catch (const std::exception &exception) {
            ReportLater(QString::fromLocal8Bit(exception.what()));
        } catch (...) {
            ReportLater(QCoreApplication::translate("TApplication", "Неизвестная ошибка"));
        }
        return false;
    }
};

} // namespace

TApplication *Application = &TheApplication;

void TApplication::Initialize(int & /*argc*/, char **argv)
{
    if (!qt_ && !QApplication::instance()) {
        // Whole device pixels per layout pixel, so that a surface pixel shows as an exact block.
        QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
            Qt::HighDpiScaleFactorRoundingPolicy::Round);
        // The program takes no options, and neither may Qt: -stylesheet, -qwindowtitle, -reverse
        // and the like would change the window. Qt keeps these for the life of the application.
        static char *name[] = {argv[0], nullptr};
        static int count = 1;
        KeepToRunningSessionBus();
        const DisplayGuard noDisplayNoCore;
        qt_ = new ReportingApplication(count, name);
    }
    InstallTranslations(QLocale::system().uiLanguages(), HelpFolders());
    // The program's icon for every window it opens, from the XPM text compiled in: through a file
    // Qt would first look for image format plug-ins, and its reader parses any form of XPM.
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(XpmIcon(umbrett))));
    QGuiApplication::setDesktopFileName(QStringLiteral("umbrett")); // its menu entry
}

void TApplication::Run()
{
    if (!MainForm)
        return;
    MainForm->show();
    QApplication::exec();
    Finalize();
}

void TApplication::Finalize()
{
    delete help_.data();
    delete MainForm;
    MainForm = nullptr;
    if (clearMainForm_)
        clearMainForm_();
    clearMainForm_ = nullptr;
    delete qt_;
    qt_ = nullptr;
}

void TApplication::ShowException(const Exception &exception)
{
    ShowException(exception.Message);
}

void TApplication::ShowException(const QString &message)
{
    // A handler that fails on every tick must not stack one box on another.
    if (!QApplication::instance() || reporting_) {
        std::fprintf(stderr, "Umbrett: %s\n", message.toLocal8Bit().constData());
        return;
    }
    reporting_ = true;
    QMessageBox::critical(MainForm, QStringLiteral("Umbrett"), message);
    reporting_ = false;
}

void TApplication::HelpJump(const QString &topic)
{
    HelpJump(topic, HelpFolders());
}

void TApplication::HelpJump(const QString &topic, const QStringList &folders)
{
    if (!help_)
        help_ = new HelpViewer;
    // The help in the program's language where it is installed, else the Russian one; looked for
    // off the window's thread, which a hung file system must not hold.
    const QString translated = TranslatedHelpName(HelpFile, ProgramLanguage());
    QStringList names;
    if (!translated.isEmpty())
        names << translated;
    names << HelpFile;
    help_->Open(names, folders, topic);
    help_->Present(MainForm);
}
