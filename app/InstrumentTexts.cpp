// The images' texts for a screen reader, in numbers a teacher would read out.
#include "app/InstrumentTexts.h"

#include "measure/MeasurementText.h"
#include "measure/Measurements.h"
#include "model/Electron.h"
#include "model/ExternalField.h"
#include "panel/MeanVelocity.h"
#include "toolkit/Translate.h"

// Marks a text for Qt's translation tools, which read the sources; the front end translates it
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace {

constexpr std::int64_t MotionInterval = 1000; // [ms] between two tellings of the motion

std::string Tr(const char *source)
{
    return Translate("Instruments", source);
}

// The layout's own text, as its label shows it.
std::string Layout(const char *source)
{
    return Translate("TForm1", source);
}

bool MotionTold = false;
std::int64_t MotionToldAt = 0; // [ms]

} // namespace

std::string Decimal(double value, int decimals, const std::string &point)
{
    std::string text = FormatDecimal(value, decimals, point);
    const std::size_t at = text.find(point);
    if (at == std::string::npos)
        return text;
    while (text.back() == '0')
        text.pop_back();
    if (text.size() == at + point.size())
        text.erase(at); // nothing left after the point
    return LocalDigits(text == "-0" ? "0" : text);
}

FieldTexts DescribeField()
{
    const std::string e = Decimal(double(E), 2, DecimalPoint());
    const std::string told = FillIn(Tr(QT_TRANSLATE_NOOP("Instruments", "E = %1")), {e});
    const std::string named = Tr(QT_TRANSLATE_NOOP("Instruments", "%1: %2"));
    return {told, FillIn(named, {Layout("E(внеш)"), e}),
            FillIn(named, {Layout("Дрейфовая скорость"), told})};
}

MotionTexts DescribeMotion()
{
    const std::string point = DecimalPoint();
    const std::string mean =
        FillIn(Tr(QT_TRANSLATE_NOOP("Instruments", "vx = %1; vy = %2")),
               {Decimal(double(MeanVx), 1, point), Decimal(double(MeanVy), 1, point)});
    const std::string inView = LocalDigits(std::to_string(CountElectronsInView()));
    const std::string all = LocalDigits(std::to_string(ElectronCount));
    return {
        mean,
        FillIn(Tr(QT_TRANSLATE_NOOP("Instruments", "Электронов в поле: %1 из %2")), {inView, all}),
        FillIn(Tr(QT_TRANSLATE_NOOP("Instruments", "%1: %2")), {Layout("Средняя скорость"), mean}),
        FillIn(Tr(QT_TRANSLATE_NOOP("Instruments", "%1, в поле %2 из %3")),
               {Layout("Поле: ионы и электроны"), inView, all})};
}

bool MotionDue(std::int64_t nowMs)
{
    if (MotionTold && nowMs - MotionToldAt < MotionInterval && nowMs >= MotionToldAt)
        return false;
    MotionTold = true;
    MotionToldAt = nowMs;
    return true;
}

void MotionToldToNobody()
{
    MotionTold = false;
}
