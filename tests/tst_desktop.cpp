// The window on a desktop without the layout's fonts, and worked from the keyboard alone.
#include "TestMain.h"

#include "app/TForm1.h"
#include "model/ExternalField.h"

#include <QAccessible>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTimer>

class DesktopTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void textsShowInASerifFaceOfTheLayoutsPixelSize_data();
    void textsShowInASerifFaceOfTheLayoutsPixelSize();
    void tabMovesThroughTheButtonsInTheirOrder_data();
    void tabMovesThroughTheButtonsInTheirOrder();
    void keysPressTheFocusedButton_data();
    void keysPressTheFocusedButton();
    void buttonsAndImagesHaveRussianAccessibleNames_data();
    void buttonsAndImagesHaveRussianAccessibleNames();
    void zoomStaysAtOneOnAScreenThatHoldsNoMore();

private:
    static QWidget *Component(const QString &name) { return Form1->findChild<QWidget *>(name); }
};

void DesktopTest::initTestCase()
{
    Application->CreateForm(Form1);
    Form1->Timer1->stop(); // a tick would redraw the mean-velocity panel under the test
    Form1->show();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
}

void DesktopTest::textsShowInASerifFaceOfTheLayoutsPixelSize_data()
{
    QTest::addColumn<QString>("component");
    QTest::addColumn<QString>("family"); // as the layout names it
    QTest::addColumn<int>("pixelSize");
    QTest::newRow("E(внеш), Serifa Th BT 10 pt") << "Label1"
                                                 << "Serifa Th BT" << 13;
    QTest::newRow("Средняя скорость, Times New Roman 10 pt") << "Label2"
                                                             << "Times New Roman" << 13;
    QTest::newRow("Дрейфовая скорость, Times New Roman 10 pt") << "Label3"
                                                               << "Times New Roman" << 13;
    QTest::newRow("Запуск, Times New Roman 12 pt") << "Button1"
                                                   << "Times New Roman" << 16;
    QTest::newRow("-, the window's Serifa Th BT 8 pt") << "Button2"
                                                       << "Serifa Th BT" << 11;
    QTest::newRow("0, the window's Serifa Th BT 8 pt") << "Button4"
                                                       << "Serifa Th BT" << 11;
}

void DesktopTest::textsShowInASerifFaceOfTheLayoutsPixelSize()
{
    QFETCH(QString, component);
    QFETCH(QString, family);
    QFETCH(int, pixelSize);
    // Where the named face is installed it is used; elsewhere its stand-in.
    const QString expected =
        QFontDatabase::families().contains(family) ? family : QStringLiteral("Liberation Serif");
    const QFontInfo shown = Component(component)->fontInfo();
    QCOMPARE(shown.family(), expected);
    QCOMPARE(shown.pixelSize(), pixelSize);
    QVERIFY(!shown.bold());
    QVERIFY(!shown.italic());
}

void DesktopTest::tabMovesThroughTheButtonsInTheirOrder_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("Tab: Start, -, +, 0 and round again")
        << int(Qt::NoModifier)
        << QStringList{"Button1", "Button2", "Button3", "Button4", "Button1"};
    QTest::newRow("Shift+Tab: backwards")
        << int(Qt::ShiftModifier)
        << QStringList{"Button1", "Button4", "Button3", "Button2", "Button1"};
}

void DesktopTest::tabMovesThroughTheButtonsInTheirOrder()
{
    QFETCH(int, modifiers);
    QFETCH(QStringList, order);
    Component(order.first())->setFocus(Qt::OtherFocusReason);
    for (const QString &next : order.mid(1)) {
        QTest::keyClick(Form1->windowHandle(), Qt::Key_Tab, Qt::KeyboardModifiers(modifiers));
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), next);
    }
}

void DesktopTest::keysPressTheFocusedButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<float>("before"); // E
    QTest::addColumn<float>("after");
    QTest::addColumn<bool>("started"); // the Start command clears the mean-velocity panel

    const int none = Qt::NoModifier, keypad = Qt::KeypadModifier;
    QTest::newRow("Space on Start")
        << "Button1" << int(Qt::Key_Space) << none << 2.0f << 2.0f << true;
    QTest::newRow("Return on Start")
        << "Button1" << int(Qt::Key_Return) << none << 2.0f << 2.0f << true;
    QTest::newRow("Space on -") << "Button2" << int(Qt::Key_Space) << none << 0.0f << -1.0f
                                << false;
    QTest::newRow("Return on +") << "Button3" << int(Qt::Key_Return) << none << 0.0f << 1.0f
                                 << false;
    QTest::newRow("keypad Enter on 0")
        << "Button4" << int(Qt::Key_Enter) << keypad << 3.0f << 0.0f << false;
}

void DesktopTest::keysPressTheFocusedButton()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(float, before);
    QFETCH(float, after);
    QFETCH(bool, started);

    E = before;
    Surface &mean = Form1->Image3->Canvas();
    mean.Brush.Color = clBlack;
    mean.FillRect(0, 0, 1, 1);
    Component(button)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Form1->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(E, after);
    QCOMPARE(mean.Pixel(0, 0) == clWhite, started);
    QCOMPARE(QApplication::focusWidget(), Component(button)); // the focus stays
}

void DesktopTest::buttonsAndImagesHaveRussianAccessibleNames_data()
{
    QTest::addColumn<QString>("component");
    QTest::addColumn<QString>("name");
    QTest::newRow("Start, from its caption") << "Button1"
                                             << "Запуск";
    QTest::newRow("-, from its hint") << "Button2"
                                      << "Уменьшает напряженность";
    QTest::newRow("+, from its hint") << "Button3"
                                      << "Увеличивает напряженность";
    QTest::newRow("0, from its hint") << "Button4"
                                      << "Обнуляет напряженность";
    QTest::newRow("field view") << "Image1"
                                << "Поле: ионы и электроны";
    QTest::newRow("field bar, from its label") << "Image2"
                                               << "E(внеш)";
    QTest::newRow("mean-velocity panel, from its label") << "Image3"
                                                         << "Средняя скорость";
    QTest::newRow("drift panel, from its label") << "Image4"
                                                 << "Дрейфовая скорость";
}

void DesktopTest::buttonsAndImagesHaveRussianAccessibleNames()
{
    QFETCH(QString, component);
    QFETCH(QString, name);
    // As a screen reader asks for it.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(Component(component));
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), name);
}

void DesktopTest::zoomStaysAtOneOnAScreenThatHoldsNoMore()
{
    // Qt's offscreen screen is 800 by 600: the window fits once, not twice.
    const QRect geometry = Form1->geometry();
    for (const int key : {Qt::Key_Plus, Qt::Key_Equal}) {
        QTest::keyClick(Form1->windowHandle(), Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(Form1->Scale(), 1);
        QCOMPARE(Form1->geometry(), geometry);
    }
}

UMBRETT_TEST_MAIN(DesktopTest)
#include "tst_desktop.moc"
