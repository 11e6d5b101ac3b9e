// What the four images tell a screen reader, in the program's language: each image's name with
// its value, and the new E to be told after a press. Both editions show these same texts.
#pragma once

#include <cstdint>
#include <string>

// As FormatDecimal writes it, without the zeros that end the fraction, in the digits of the
// program's language: "4,01", "-0,99", "0", "٤٫٠١".
std::string Decimal(double value, int decimals, const std::string &point);

// From E: what a press tells ("E = 4,01"), and the bar's and the drift panel's names with their
// values ("E(внеш): 4,01", "Дрейфовая скорость: E = 4,01").
struct FieldTexts
{
    std::string Told, FieldBar, DriftPanel;
};
FieldTexts DescribeField();

// From the last tick: the mean velocity ("vx = 4; vy = 0") and the electrons in view
// ("Электронов в поле: 10 из 15"), and the mean-velocity panel's and the field view's names with
// them ("Средняя скорость: vx = 4; vy = 0", "Поле: ионы и электроны, в поле 10 из 15").
struct MotionTexts
{
    std::string Mean, InView, MeanPanel, FieldView;
};
MotionTexts DescribeMotion();

// Whether the motion is to be told again at nowMs, a clock in milliseconds: at most once a
// second, so that a screen reader is not flooded ten times a second; always the first time after
// MotionToldToNobody.
bool MotionDue(std::int64_t nowMs);
void MotionToldToNobody();
