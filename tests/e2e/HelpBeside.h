// The built program in a folder of the test's own, with a help file of the test's beside it.
#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include <unistd.h>

// The program's path in folder, which then holds "umbrett" and "Umbrett.hlp"; empty if it could
// not be made. The program finds its help beside itself, so a hard link (or a copy) is enough.
inline QString ProgramWithHelp(const QString &folder, const QByteArray &help)
{
    const QString program = QDir(folder).filePath("umbrett");
    if (link(UMBRETT_BINARY, QFile::encodeName(program).constData()) != 0 &&
        !QFile::copy(UMBRETT_BINARY, program))
        return {};
    QFile file(QDir(folder).filePath("Umbrett.hlp"));
    if (!file.open(QIODevice::WriteOnly) || file.write(help) != help.size())
        return {};
    return program;
}
