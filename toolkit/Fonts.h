// Layout fonts: point sizes at 96 px/inch become pixel sizes, and missing faces get stand-ins.
#pragma once

class QWidget;

void UsePixelFonts(QWidget *root);
