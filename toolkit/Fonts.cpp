// Fonts of the layout, made to look alike on every machine and to hold every letter it shows.
#include "toolkit/Fonts.h"

#include "toolkit/ShownFace.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QMenuBar>
#include <QWidget>

namespace {

// Serif faces of the right build, installed with the program's font packages, in the order they
// are tried: the first that holds every letter of the window's texts is taken. Liberation Serif
// holds the Latin and Cyrillic of most of the languages; FreeSerif, of Times's widths as well,
// Kazakh's letters too (DejaVu Serif has them, but is a quarter wider than the layout's boxes);
// Noto the scripts that none of them has: Chinese, and Arabic beside Liberation's Latin.
const char *const StandIns[] = {"Liberation Serif", "FreeSerif",         "DejaVu Serif",
                                "Noto Serif",       "Noto Serif CJK SC", "Noto Naskh Arabic"};

// The texts of the widgets that show the layout's fonts.
QString TextsOf(QWidget *root)
{
    QString texts;
    const auto add = [&](QWidget *widget) {
        if (auto *label = qobject_cast<QLabel *>(widget))
            texts += label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            texts += button->text();
    };
    add(root);
    for (QWidget *child : root->findChildren<QWidget *>())
        add(child);
    return texts;
}

// Whether the font's face alone, without fallbacks, has a glyph for every character of the texts.
bool Holds(QFont font, const QString &texts)
{
    font.setStyleStrategy(QFont::NoFontMerging);
    const QFontMetrics metrics(font);
    for (const char32_t c : texts.toUcs4())
        if (!QChar::isSpace(c) && !metrics.inFontUcs4(c))
            return false;
    return true;
}

// The family itself where it is installed and holds the texts, else the first stand-in that does,
// as one face without fallbacks; where no face holds them all, the stand-ins one after another.
QFont Face(QFont font, const QString &texts)
{
    const QString family = font.family();
    if (Installed(family) && Holds(font, texts))
        return font;
    QStringList present;
    for (const char *standIn : StandIns)
        if (Installed(QLatin1String(standIn)))
            present << QString::fromLatin1(standIn);
    for (const QString &standIn : present) {
        if (Holds(QFont(standIn), texts)) {
            font.setFamily(standIn);
            // Qt need not line up fallback faces for the letters this one holds.
            font.setStyleStrategy(QFont::NoFontMerging);
            return font;
        }
    }
    if (Installed(family))
        present.prepend(family);
    if (!present.isEmpty())
        font.setFamilies(present); // Latin from the first, Arabic letters from Noto Naskh
    return font;
}

} // namespace

void UsePixelFonts(QWidget *root)
{
    // One face for all the window's texts, so that its labels and buttons look alike.
    const QString texts = TextsOf(root);
    // Each family is looked up once, and a widget gets the face it shows straight away: a family
    // that Qt has to find another for, even by an alias of fontconfig's, costs fontconfig's
    // search again, and a font of its own, at every size and script.
    QHash<QString, QFont> shown;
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
            face = shown.insert(family, Face(QFont(family), texts));
        font.setFamilies(face->families());
        font.setStyleStrategy(face->styleStrategy());
        font.setPixelSize(qRound(font.pointSizeF() * 96 / 72));
        widget->setFont(font);
    };
    convert(root);
    for (QWidget *child : root->findChildren<QWidget *>())
        convert(child);
}

void UseMenuFont(QMenuBar *bar)
{
    QFont font = QApplication::font(bar);
    font.setStyleStrategy(QFont::PreferDefault);
    QString texts;
    for (QAction *action : bar->actions())
        texts += action->text();
    // The face Qt shows for the family, asked for by its own name: where it holds every letter of
    // the titles, Qt need not line up the fallback faces (a sorted search of every installed font
    // for each script), and the letters are those it would take from the same face with them.
    QFont single = font;
    single.setStyleStrategy(QFont::NoFontMerging);
    const QString face = ShownFace(font);
    single.setFamilies({face});
    if (!face.isEmpty() && Holds(single, texts))
        font = single;
    bar->setFont(font);
}
