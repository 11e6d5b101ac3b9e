// MeasurementsWindow: the shared measurements shown in Qt widgets, copied, saved and cleared.
#include "measurewindow/MeasurementsWindow.h"

#include "helpviewer/PlaceBeside.h"
#include "measure/MeasurementText.h"
#include "measure/Measurements.h"
#include "measurewindow/LiveValuesView.h"
#include "measurewindow/MeasuredRowsModel.h"
#include "measurewindow/NumberDelegate.h"
#include "measurewindow/PlotView.h"
#include "toolkit/TransientWindow.h"
#include "toolkit/Translations.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

MeasurementsWindow *Measurements = nullptr;

namespace {

constexpr int WindowWidth = 440;  // [px], as the help window
constexpr int WindowHeight = 700; // [px], or the screen's height where it is less
constexpr int Gap = 4;            // [px] between the main window and this one

QString Tr(const char *source)
{
    return QCoreApplication::translate(MeasurementsContext, source);
}

std::string Point()
{
    return ProgramLocale().decimalPoint().toStdString();
}

QString Told(const PlotSummary &summary)
{
    return QString::fromStdString(
        FillInValues(Tr(summary.Source).toStdString(), summary.Arguments));
}

QString CrossingsTold()
{
    return Told(CrossingsSummary(Point()));
}

QString CurrentTold()
{
    return Told(FieldPlotSummary(CurrentAgainstField(), Point()));
}

QString VelocityTold()
{
    return Told(FieldPlotSummary(VelocityAgainstField(), Point()));
}

std::vector<std::string> Header()
{
    std::vector<std::string> header;
    for (const char *column : TableColumns)
        header.push_back(Tr(column).toStdString());
    return header;
}

} // namespace

MeasurementsWindow::MeasurementsWindow(QWidget *mainWindow) : QWidget(nullptr)
{
    setAttribute(Qt::WA_QuitOnClose, false); // the main window alone ends the program
    setWindowTitle(Tr(QT_TRANSLATE_NOOP("Measurements", "Измерения")));
    setWindowIcon(mainWindow->windowIcon());
    auto *layout = new QVBoxLayout(this);

    QStringList names;
    for (const LabelledValue &value : LiveValues(Point()))
        names << Tr(value.Label);
    // A cell holds the widest value: a new value repaints its cell and lays nothing out again.
    values_ = new LiveValuesView(names, QStringLiteral("-000,000 ± 00,000"), this);
    layout->addWidget(values_);

    const auto plot = [&](PlotView *&view, Plot (*source)(), const char *name, const char *xTitle,
                          const char *yTitle, QString (*summary)()) {
        auto *title = new QLabel(Tr(name), this);
        view = new PlotView(source, xTitle, yTitle, summary, this);
        view->setAccessibleName(Tr(name));
        title->setBuddy(view);
        auto *box = new QVBoxLayout;
        box->addWidget(title);
        box->addWidget(view, 1);
        return box;
    };
    layout->addLayout(plot(crossings_, CrossingsAgainstTime,
                           QT_TRANSLATE_NOOP("Measurements", "Пересечения при этом E"),
                           QT_TRANSLATE_NOOP("Measurements", "время, с"),
                           QT_TRANSLATE_NOOP("Measurements", "пересечения"), CrossingsTold),
                      1);
    auto *field = new QHBoxLayout;
    field->addLayout(plot(current_, CurrentAgainstField,
                          QT_TRANSLATE_NOOP("Measurements", "Ток против E"), "E",
                          QT_TRANSLATE_NOOP("Measurements", "ток, электронов/с"), CurrentTold));
    field->addLayout(plot(velocity_, VelocityAgainstField,
                          QT_TRANSLATE_NOOP("Measurements", "Средняя скорость x против E"), "E",
                          QT_TRANSLATE_NOOP("Measurements", "скорость, пикс./такт"), VelocityTold));
    layout->addLayout(field, 1);

    QStringList header;
    for (const std::string &column : Header())
        header << QString::fromStdString(column);
    rows_ = new MeasuredRowsModel(header, this);
    table_ = new QTableView(this);
    table_->setModel(rows_);
    table_->setItemDelegate(new NumberDelegate(table_));
    table_->setAccessibleName(Tr(QT_TRANSLATE_NOOP("Measurements", "Таблица измерений")));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    // Every column in the window's width, a long heading over two or three lines.
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table_->horizontalHeader()->setDefaultAlignment(
        Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    table_->horizontalHeader()->setMinimumHeight(3 * table_->fontMetrics().lineSpacing() + 6);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setMinimumHeight(70);
    layout->addWidget(table_, 1);

    auto *buttons = new QHBoxLayout;
    auto *copy = new QPushButton(Tr(QT_TRANSLATE_NOOP("Measurements", "Копировать таблицу")), this);
    copy->setToolTip(QStringLiteral("Ctrl+Shift+C"));
    auto *save = new QPushButton(Tr(QT_TRANSLATE_NOOP("Measurements", "Сохранить как CSV…")), this);
    auto *clear = new QPushButton(Tr(QT_TRANSLATE_NOOP("Measurements", "Очистить таблицу")), this);
    connect(copy, &QPushButton::clicked, this, [] { CopyMeasuredTable(); });
    connect(save, &QPushButton::clicked, this, &MeasurementsWindow::SaveAsCsv);
    connect(clear, &QPushButton::clicked, this, &MeasurementsWindow::Clear);
    buttons->addWidget(copy);
    buttons->addWidget(save);
    buttons->addStretch();
    buttons->addWidget(clear);
    layout->addLayout(buttons);

    for (const QKeySequence &key :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
        new QShortcut(key, this, this, &QWidget::close);
    const QScreen *screen = mainWindow->screen();
    const int room = screen ? screen->availableGeometry().height() - 40 : WindowHeight; // its frame
    resize(WindowWidth, std::min(WindowHeight, room));
    Refresh();
}

void MeasurementsWindow::Refresh(bool plots)
{
    // Only the values whose text changed become Qt's strings again.
    const std::vector<LabelledValue> live = LiveValues(Point());
    written_.resize(live.size());
    while (texts_.size() < int(live.size()))
        texts_.append(QString());
    for (std::size_t i = 0; i < live.size(); ++i)
        if (live[i].Value != written_[i] || texts_[int(i)].isEmpty()) {
            written_[i] = live[i].Value;
            texts_[int(i)] = QString::fromStdString(written_[i]);
        }
    values_->SetValues(texts_);
    // The table's open row with the plots, a new row at once: the live values above show the
    // open row's figures every second.
    if (plots || int(MeasuredRows.size()) != rows_->rowCount())
        RefreshTable();
    if (!plots)
        return;
    crossings_->Refresh();
    current_->Refresh();
    velocity_->Refresh();
}

void MeasurementsWindow::RefreshTable()
{
    const int before = rows_->rowCount();
    rows_->Refresh(Point());
    if (rows_->rowCount() != before)
        table_->scrollToBottom(); // the newest row in sight
}

void MeasurementsWindow::SaveAsCsv()
{
    const QString name = QFileDialog::getSaveFileName(
        this, Tr(QT_TRANSLATE_NOOP("Measurements", "Сохранить таблицу измерений")),
        Tr(QT_TRANSLATE_NOOP("Measurements", "измерения")) + QStringLiteral(".csv"),
        Tr(QT_TRANSLATE_NOOP("Measurements", "Таблицы CSV (*.csv)")));
    if (name.isEmpty())
        return;
    QSaveFile file(name);
    const QByteArray bytes = MeasuredTableCsv().toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        QMessageBox::warning(
            this, windowTitle(),
            Tr(QT_TRANSLATE_NOOP("Measurements", "Не удалось сохранить таблицу в «%1»: %2."))
                .arg(name, file.errorString()));
}

void MeasurementsWindow::Clear()
{
    ClearMeasuredRows();
    Refresh();
}

void ToggleMeasurements(QWidget *mainWindow)
{
    if (Measurements && Measurements->isVisible()) {
        Measurements->close();
        return;
    }
    if (!Measurements) {
        Measurements = new MeasurementsWindow(mainWindow);
        PlaceBeside(Measurements, mainWindow, Measurements->minimumSizeHint(), Gap);
    }
    MakeTransientFor(Measurements, mainWindow);
    Measurements->Refresh();
    Measurements->show();
    Measurements->raise();
    Measurements->activateWindow();
}

void MeasurementsAfterPress()
{
    if (Measurements && Measurements->isVisible())
        Measurements->Refresh();
}

QString MeasuredTableText()
{
    return QString::fromStdString(TableText(Header(), '\t', Point()));
}

QString MeasuredTableCsv()
{
    const std::string point = Point();
    // The byte order mark tells a spreadsheet the file is UTF-8.
    return QChar(0xfeff) + QString::fromStdString(TableText(Header(), CsvSeparator(point), point));
}

void CopyMeasuredTable()
{
    QApplication::clipboard()->setText(MeasuredTableText());
}
