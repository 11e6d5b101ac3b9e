// Installs the build tree into a prefix of the test's own, as a user's `cmake --install` does.
#pragma once

#include <QProcess>
#include <QString>

// Empty when it worked, else what went wrong and what cmake said.
inline QString InstallInto(const QString &prefix)
{
    QProcess cmake;
    cmake.setProcessChannelMode(QProcess::MergedChannels);
    cmake.start(QStringLiteral(UMBRETT_CMAKE),
                {"--install", QStringLiteral(UMBRETT_BUILD_DIR), "--prefix", prefix});
    if (!cmake.waitForFinished(120000))
        return "cmake --install did not finish: " + cmake.errorString();
    if (cmake.exitStatus() != QProcess::NormalExit || cmake.exitCode() != 0)
        return "cmake --install failed:\n" + QString::fromLocal8Bit(cmake.readAll());
    return {};
}
