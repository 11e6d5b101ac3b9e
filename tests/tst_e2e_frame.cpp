// Under a window manager the window's frame, not its client area, has the layout's size.
#include "e2e/XSession.h"

#include <QtTest>

class EndToEndFrameTest : public QObject
{
    Q_OBJECT

private slots:
    void outerSizeIncludesTheFrame();
};

void EndToEndFrameTest::outerSizeIncludesTheFrame()
{
    XServer server;
    QVERIFY2(server.Ok(), "Xvfb did not start");
    Program manager("/usr/bin/openbox", server);
    QVERIFY(WaitFor([&] { return manager.Running(); }, 2000));
    QTest::qWait(500); // openbox takes over the screen
    Program program(UMBRETT_BINARY, server);
    const Window window = server.FindWindow("Umbrett1.0");
    QVERIFY(window);
    QMargins frame;
    QVERIFY(WaitFor(
        [&] {
            frame = server.FrameExtents(window);
            return !frame.isNull();
        },
        10000));
    // The window fits its frame once the frame is known.
    QTRY_COMPARE_WITH_TIMEOUT(server.Size(window) +
                                  QSize(frame.left() + frame.right(), frame.top() + frame.bottom()),
                              QSize(789, 537), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(server.Origin(window) - QPoint(frame.left(), frame.top()),
                              QPoint(40, 43), 10000);
}

QTEST_GUILESS_MAIN(EndToEndFrameTest)
#include "tst_e2e_frame.moc"
