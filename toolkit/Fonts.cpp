// Fonts of the layout, made to look alike on every machine.
#include "toolkit/Fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QWidget>

namespace {

// Serif faces of the right build, installed with the program's font package.
const char *const StandIns[] = {"Liberation Serif", "DejaVu Serif"};

// The family itself where it is installed under that name, else the first stand-in that is.
QString Installed(const QString &family, const QStringList &installed)
{
    if (installed.contains(family))
        return family;
    for (const char *standIn : StandIns)
        if (installed.contains(QLatin1String(standIn)))
            return QString::fromLatin1(standIn);
    return family; // Qt's own fallback then
}

} // namespace

void UsePixelFonts(QWidget *root)
{
    // Each family is looked up once, and a widget gets the face it shows straight away: a family
    // that Qt has to find another for, even by an alias of fontconfig's, costs fontconfig's
    // search again, and a font of its own, at every size and script.
    const QStringList installed = QFontDatabase::families();
    QHash<QString, QString> shown;
    // The layout is designed at 96 px/inch: keep its character heights on any screen.
    const auto convert = [&](QWidget *widget) {
        if (!widget->testAttribute(Qt::WA_SetFont))
            return;
        QFont font = widget->font();
        if (font.pointSizeF() <= 0)
            return;
        const QString family = font.family();
        auto face = shown.find(family);
        if (face == shown.end())
            face = shown.insert(family, Installed(family, installed));
        if (*face != family) {
            font.setFamily(*face);
            // The stand-ins hold every letter of the window's texts, Latin and Cyrillic: Qt need
            // not line up fallback faces for them.
            font.setStyleStrategy(QFont::NoFontMerging);
        }
        font.setPixelSize(qRound(font.pointSizeF() * 96 / 72));
        widget->setFont(font);
    };
    convert(root);
    for (QWidget *child : root->findChildren<QWidget *>())
        convert(child);
}
