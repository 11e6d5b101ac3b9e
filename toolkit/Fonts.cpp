// Fonts of the layout, made to look alike on every machine.
#include "toolkit/Fonts.h"

#include <QFont>
#include <QWidget>

void InstallFontSubstitutes()
{
    // Serif faces of the right build, installed with the program's font package.
    QFont::insertSubstitutions("Serifa Th BT", {"Liberation Serif", "DejaVu Serif"});
    QFont::insertSubstitutions("Times New Roman", {"Liberation Serif", "DejaVu Serif"});
}

void UsePixelFonts(QWidget *root)
{
    // The layout is designed at 96 px/inch: keep its character heights on any screen.
    const auto convert = [](QWidget *widget) {
        if (!widget->testAttribute(Qt::WA_SetFont))
            return;
        QFont font = widget->font();
        if (font.pointSizeF() > 0) {
            font.setPixelSize(qRound(font.pointSizeF() * 96 / 72));
            widget->setFont(font);
        }
    };
    convert(root);
    for (QWidget *child : root->findChildren<QWidget *>())
        convert(child);
}
