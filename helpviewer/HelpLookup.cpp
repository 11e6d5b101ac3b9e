// HelpFolders and FindHelpFile: the program's folder wins over the installed data folder.
#include "helpviewer/HelpLookup.h"

#include "help/HelpFormat.h"
#include "toolkit/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QStringList HelpFolders()
{
    const QString program = QCoreApplication::applicationDirPath();
    // UMBRETT_DATA_FROM_BIN leads from the installed program to its data, as the build set it,
    // so that an install into any prefix finds its help.
    return {program, QDir::cleanPath(program + QStringLiteral("/" UMBRETT_DATA_FROM_BIN))};
}

QString FindHelpFile(const QString &name, const QStringList &folders)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return QString();
    for (const QString &folder : folders) {
        if (folder.isEmpty() || QDir::isRelativePath(folder))
            continue; // a relative folder would be the current one
        const QFileInfo entry(QDir(folder).filePath(name));
        if (entry.exists())
            return entry.filePath();
    }
    return QString();
}

QString HelpFileNotFound(const QString &name, const QStringList &folders)
{
    QStringList shown;
    for (const QString &folder : folders)
        shown << QStringLiteral("«%1»").arg(QDir::toNativeSeparators(folder));
    return Translated(HelpFileInNoFolder).arg(name, shown.join(QStringLiteral(", ")));
}

QString TranslatedHelpName(const QString &name, const QString &language)
{
    return QString::fromStdString(
        TranslatedHelpFileName(name.toStdString(), language.toStdString()));
}
