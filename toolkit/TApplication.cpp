// TApplication: a thin layer over QApplication.
#include "toolkit/TApplication.h"

#include "toolkit/DisplayGuard.h"
#include "toolkit/Fonts.h"
#include "toolkit/HelpLookup.h"
#include "toolkit/HelpViewer.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QWidget>

#include <cstdio>
#include <exception>

namespace {

TApplication TheApplication;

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
            Application->ShowException(exception);
        } catch (const std::exception &exception) {
            Application->ShowException(QString::fromLocal8Bit(exception.what()));
        } catch (...) {
            Application->ShowException(QStringLiteral("Неизвестная ошибка"));
        }
        return false;
    }
};

} // namespace

TApplication *Application = &TheApplication;

void TApplication::Initialize(int &argc, char **argv)
{
    if (!qt_ && !QApplication::instance()) {
        // Whole device pixels per layout pixel, so that a surface pixel shows as an exact block.
        QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
            Qt::HighDpiScaleFactorRoundingPolicy::Round);
        const DisplayGuard noDisplayNoCore;
        qt_ = new ReportingApplication(argc, argv);
    }
    InstallFontSubstitutes();
    // The program's icon, linked in from app/umbrett.xpm, for every window it opens.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/umbrett.xpm")));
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
    const QString path = FindHelpFile(HelpFile, folders);
    if (path.isEmpty())
        help_->ShowMessage(HelpFileNotFound(HelpFile, folders));
    else
        help_->Open(path, topic);
    help_->Present(MainForm);
}
