// The window at two device pixels per layout pixel: every surface pixel an exact 2 by 2 block, and
// zoomed to 2 on top of that, an exact 4 by 4 block.
#include "TestMain.h"

#include "app/TForm1.h"

#include <QTimer>

class HighDpiTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void layoutPixelsAreTwoDevicePixels();
    void surfacePixelsBecomeExactBlocks_data();
    void surfacePixelsBecomeExactBlocks();
};

void HighDpiTest::initTestCase()
{
    Application->CreateForm(Form1);
    Form1->Timer1->stop();
    Form1->Timer1Timer(Form1->Timer1); // the two velocity panels are drawn by a tick
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
}

void HighDpiTest::layoutPixelsAreTwoDevicePixels()
{
    // QT_SCALE_FACTOR=2 gives 2 as it is; a screen of 144 dpi, 1.5 times 96, rounds up to 2.
    QCOMPARE(Form1->devicePixelRatioF(), 2.0);
}

void HighDpiTest::surfacePixelsBecomeExactBlocks_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<QPoint>("at"); // in the layout, below the menu bar
    QTest::addColumn<int>("zoom");
    for (int zoom : {1, 2}) {
        const QByteArray at = zoom == 1 ? "" : ", zoomed to 2";
        QTest::newRow("field view" + at) << "Image1" << QPoint(10, 86) << zoom;
        QTest::newRow("field bar" + at) << "Image2" << QPoint(190, 60) << zoom;
        QTest::newRow("mean-velocity panel" + at) << "Image3" << QPoint(658, 112) << zoom;
        QTest::newRow("drift panel" + at) << "Image4" << QPoint(658, 233) << zoom;
    }
}

void HighDpiTest::surfacePixelsBecomeExactBlocks()
{
    QFETCH(QString, image);
    QFETCH(QPoint, at);
    QFETCH(int, zoom);
    Form1->Zoom(zoom);
    QCOMPARE(Form1->Scale(), zoom);
    const Surface &surface = Form1->findChild<TImage *>(image)->Canvas();
    const QImage shot = Form1->centralWidget()->grab().toImage();
    QCOMPARE(shot.devicePixelRatio(), 2.0);
    // The layout keeps its proportions: the block of surface pixel (x, y) starts at
    // 2 zoom (at + (x, y)).
    const int block = 2 * zoom;
    QVERIFY(
        shot.rect().contains(QRect(block * at, block * QSize(surface.Width(), surface.Height()))));
    int wrong = 0;
    QString first;
    for (int y = 0; y < surface.Height(); ++y)
        for (int x = 0; x < surface.Width(); ++x)
            for (int dy = 0; dy < block; ++dy)
                for (int dx = 0; dx < block; ++dx) {
                    const QPoint device = block * (at + QPoint(x, y)) + QPoint(dx, dy);
                    const QRgb shown = shot.pixel(device) & 0xFFFFFF;
                    if (shown != surface.Pixel(x, y) && wrong++ == 0)
                        first = QString("surface pixel (%1, %2) is %3, device pixel (%4, %5) %6")
                                    .arg(x)
                                    .arg(y)
                                    .arg(surface.Pixel(x, y), 6, 16, QChar('0'))
                                    .arg(device.x())
                                    .arg(device.y())
                                    .arg(shown, 6, 16, QChar('0'));
                }
    QVERIFY2(wrong == 0, qPrintable(QString::number(wrong) + " device pixels differ; " + first));
}

UMBRETT_TEST_MAIN(HighDpiTest)
#include "tst_highdpi.moc"
