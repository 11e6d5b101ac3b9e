// Layout fonts: point sizes at 96 px/inch become pixel sizes, and missing faces get substitutes.
#pragma once

class QWidget;

void InstallFontSubstitutes();
void UsePixelFonts(QWidget *root);
