// The least Qt Widgets program like ours: a 789x537 window, a menu bar, a 600x350 bitmap in which
// 15 small squares change every 100 ms. bench/measure.sh compares the program with it.
//
// It does what Qt allows at its cheapest: the pixels are written a scan line at a time, and each
// changed square alone is repainted, copied from the bitmap over no background.
#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int Squares = 15;
constexpr int Side = 10; // [px]

class Bitmap : public QWidget
{
public:
    explicit Bitmap(QWidget *parent) : QWidget(parent), image_(600, 350, QImage::Format_RGB32)
    {
        setGeometry(10, 86, 600, 350);
        setAttribute(Qt::WA_OpaquePaintEvent); // the bitmap covers the widget
        image_.fill(Qt::white);
        Change(); // red squares in the first frame, as the program shows red ions
    }

    void Change()
    {
        // A square every 40 pixels along a diagonal, red and blue by turns.
        const QRgb colour = tick_++ % 2 ? 0xFF0000FFu : 0xFFFF0000u;
        for (int k = 0; k < Squares; ++k) {
            const QRect square(20 + 38 * k, 20 + 20 * k, Side, Side);
            for (int y = square.top(); y <= square.bottom(); ++y) {
                QRgb *line = reinterpret_cast<QRgb *>(image_.scanLine(y));
                std::fill(line + square.left(), line + square.right() + 1, colour);
            }
            update(square);
        }
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        for (const QRect &area : event->region())
            painter.drawImage(area, image_, area);
    }

private:
    QImage image_;
    int tick_ = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Yardstick"));
    window.menuBar()->addMenu(QStringLiteral("Справка"))->addAction(QStringLiteral("О программе"));
    auto *central = new QWidget(&window);
    window.setCentralWidget(central);
    auto *bitmap = new Bitmap(central);
    window.resize(789, 537);
    window.move(40, 43);

    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, bitmap, &Bitmap::Change);
    timer.start(100);
    window.show();
    return QApplication::exec();
}
