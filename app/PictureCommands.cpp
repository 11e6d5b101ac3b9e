// The desktop's copy and save of the picture: the window's client area at scale 1, on the
// clipboard or in a PNG file that the user chooses; nothing is written unless asked for.
#include "app/TForm1.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QStandardPaths>

void TForm1::CopyPicture()
{
    QGuiApplication::clipboard()->setImage(PictureAtNormalScale());
}

void TForm1::SavePicture()
{
    const QImage picture = PictureAtNormalScale(); // the moment the user asked for
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    QString name = QFileDialog::getSaveFileName(
        this, QCoreApplication::translate("Commands", "Сохранить картинку…"),
        QDir(folder.isEmpty() ? QDir::homePath() : folder).filePath("umbrett.png"),
        QCoreApplication::translate("Commands", "Картинки PNG (*.png)"));
    if (name.isEmpty())
        return;
    if (!name.endsWith(".png", Qt::CaseInsensitive))
        name += ".png";
    if (!picture.save(name, "PNG"))
        QMessageBox::warning(
            this, QCoreApplication::translate("Commands", "Картинка Umbrett"),
            QCoreApplication::translate("Commands", "Не удалось сохранить картинку в %1.")
                .arg(QDir::toNativeSeparators(name)));
}
