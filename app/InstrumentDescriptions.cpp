// The accessible descriptions of the images, in numbers a teacher would read out.
#include "app/InstrumentDescriptions.h"

#include "app/TForm1.h"
#include "measure/Measurements.h"
#include "model/Electron.h"
#include "model/ExternalField.h"
#include "panel/MeanVelocity.h"
#include "toolkit/Translations.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>

#include <cmath>

namespace {

constexpr qint64 MotionInterval = 1000; // [ms] between two changes of the motion's descriptions

// Rounded to `decimals` places, without trailing zeros and without a sign on zero.
QString Number(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    double rounded = std::round(value * scale) / scale;
    if (rounded == 0 || !std::isfinite(rounded))
        rounded = std::isfinite(value) ? 0 : value;
    QString text = ProgramLocale().toString(rounded, 'f', decimals);
    const QString point = ProgramLocale().decimalPoint();
    const QString zero = ProgramLocale().zeroDigit(); // "٠" in Arabic
    if (text.contains(point)) {
        while (text.endsWith(zero))
            text.chop(zero.size());
        if (text.endsWith(point))
            text.chop(point.size());
    }
    return text;
}

void Describe(QWidget *image, const QString &text)
{
    if (image->accessibleDescription() != text) // an unchanged text would still be announced
        image->setAccessibleDescription(text);
}

bool MotionDescribed = false; // since a screen reader began to listen
bool Active = false;          // a screen reader listens, as the platform last said

// Nobody reads the descriptions until a screen reader listens: until then nothing is written, and
// once one begins to, everything is described at once.
class Listener : public QAccessible::ActivationObserver
{
public:
    void accessibilityActiveChanged(bool active) override
    {
        Active = active;
        MotionDescribed = false;
        if (active && Form1) {
            DescribeField(*Form1);
            DescribeMotion(*Form1);
        }
    }
};

bool Listening()
{
    static Listener listener;
    static const bool installed =
        (QAccessible::installActivationObserver(&listener), Active = QAccessible::isActive(), true);
    Q_UNUSED(installed);
    return Active;
}

} // namespace

void DescribeField(TForm1 &form)
{
    if (!Listening())
        return;
    const QString text =
        QCoreApplication::translate("Instruments", "E = %1").arg(Number(double(E), 2));
    Describe(form.Image2, text);
    Describe(form.Image4, text);
}

void DescribeMotion(TForm1 &form, qint64 nowMs)
{
    static qint64 last = 0;
    if (!Listening() || (MotionDescribed && nowMs - last < MotionInterval && nowMs >= last))
        return;
    MotionDescribed = true;
    last = nowMs;
    Describe(form.Image3, QCoreApplication::translate("Instruments", "vx = %1; vy = %2")
                              .arg(Number(double(MeanVx), 1), Number(double(MeanVy), 1)));
    Describe(form.Image1, QCoreApplication::translate("Instruments", "Электронов в поле: %1 из %2")
                              .arg(CountElectronsInView())
                              .arg(ElectronCount));
}

void DescribeMotion(TForm1 &form)
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    DescribeMotion(form, clock.elapsed());
}
