// DisplayGuard: a message handler for the start of the Qt application, and what it held back.
#include "toolkit/DisplayGuard.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace {

struct Held
{
    QtMsgType Type;
    QByteArray File, Function, Category;
    int Line;
    QString Message;
};

QtMessageHandler Previous = nullptr;
QList<Held> HeldBack;

void Hold(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg) {
        // Qt can only fail so early for want of its window system.
        // In the program's own language: no catalogue can be loaded before the application.
        const QString line = QStringLiteral(
            "Umbrett: нет графического сеанса — программе нужен дисплей (DISPLAY или "
            "WAYLAND_DISPLAY), а он не задан или не отвечает.");
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
        std::fflush(stderr);
        std::_Exit(1); // not Qt's abort: no core file
    }
    HeldBack.append(
        {type, context.file, context.function, context.category, context.line, message});
}

} // namespace

DisplayGuard::DisplayGuard()
{
    Previous = qInstallMessageHandler(Hold);
}

DisplayGuard::~DisplayGuard()
{
    qInstallMessageHandler(Previous);
    const QList<Held> held = std::move(HeldBack);
    HeldBack.clear();
    for (const Held &message : held) {
        const QMessageLogContext context(message.File.constData(), message.Line,
                                         message.Function.constData(),
                                         message.Category.constData());
        qt_message_output(message.Type, context, message.Message);
    }
}
