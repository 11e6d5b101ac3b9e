// MeasurementsWindow: the shared measurements shown in Qt widgets, copied, saved and cleared.
#include "measurewindow/MeasurementsWindow.h"

#include "helpviewer/PlaceBeside.h"
#include "measure/MeasurementText.h"
#include "measure/Measurements.h"
#include "measurewindow/PlotView.h"
#include "toolkit/TransientWindow.h"
#include "toolkit/Translations.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QShortcut>
#include <QTableWidget>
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

std::vector<std::string> Header()
{
    std::vector<std::string> header;
    for (const char *column : TableColumns)
        header.push_back(Tr(column).toStdString());
    return header;
}

// A value a screen reader reads with its label. Its size is fixed, so that a new value repaints
// the label alone: a label that may grow has the whole window laid out again, every second.
QLabel *ValueLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    const QFontMetrics metrics(label->font());
    label->setFixedSize(metrics.horizontalAdvance(QStringLiteral("-000,000 ± 00,000")),
                        metrics.height());
    return label;
}

void SetText(QLabel *label, const QString &text)
{
    if (label->text() != text) // an unchanged text would still be laid out and announced
        label->setText(text);
}

} // namespace

MeasurementsWindow::MeasurementsWindow(QWidget *mainWindow) : QWidget(nullptr)
{
    setAttribute(Qt::WA_QuitOnClose, false); // the main window alone ends the program
    setWindowTitle(Tr(QT_TRANSLATE_NOOP("Measurements", "Измерения")));
    setWindowIcon(mainWindow->windowIcon());
    auto *layout = new QVBoxLayout(this);

    auto *values = new QGridLayout;
    const std::vector<LabelledValue> live = LiveValues(Point());
    // Two columns of values: the height they leave goes to the plots.
    const int rows = int(live.size() + 1) / 2;
    for (std::size_t i = 0; i < live.size(); ++i) {
        auto *name = new QLabel(Tr(live[i].Label) + ':', this);
        QLabel *value = ValueLabel(this);
        value->setAccessibleName(Tr(live[i].Label));
        name->setBuddy(value);
        const int row = int(i) % rows, column = 2 * (int(i) / rows);
        values->addWidget(name, row, column);
        values->addWidget(value, row, column + 1);
        values_.push_back(value);
    }
    values->setVerticalSpacing(0);
    layout->addLayout(values);

    const auto plot = [&](PlotView *&view, Plot (*source)(), const char *name, const char *xTitle,
                          const char *yTitle, int summaryLines) {
        auto *title = new QLabel(Tr(name), this);
        view = new PlotView(source, xTitle, yTitle, summaryLines, this);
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
                           QT_TRANSLATE_NOOP("Measurements", "пересечения"), 1),
                      1);
    auto *field = new QHBoxLayout;
    field->addLayout(plot(current_, CurrentAgainstField,
                          QT_TRANSLATE_NOOP("Measurements", "Ток против E"), "E",
                          QT_TRANSLATE_NOOP("Measurements", "ток, электронов/с"), 3));
    field->addLayout(plot(velocity_, VelocityAgainstField,
                          QT_TRANSLATE_NOOP("Measurements", "Средняя скорость x против E"), "E",
                          QT_TRANSLATE_NOOP("Measurements", "скорость, пикс./такт"), 3));
    layout->addLayout(field, 1);

    table_ = new QTableWidget(0, 5, this);
    table_->setAccessibleName(Tr(QT_TRANSLATE_NOOP("Measurements", "Таблица измерений")));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    // Every column in the window's width, a long heading over two or three lines.
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table_->horizontalHeader()->setDefaultAlignment(
        Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    table_->horizontalHeader()->setMinimumHeight(3 * table_->fontMetrics().lineSpacing() + 6);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QStringList header;
    for (const std::string &column : Header())
        header << QString::fromStdString(column);
    table_->setHorizontalHeaderLabels(header);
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
    const std::vector<LabelledValue> live = LiveValues(Point());
    for (std::size_t i = 0; i < live.size() && i < values_.size(); ++i)
        SetText(values_[i], QString::fromStdString(live[i].Value));
    RefreshTable();
    // The plots in words with the live values, every second: a summary that lagged would tell a
    // screen reader's user another current than the one beside it.
    const std::string point = Point();
    crossings_->SetSummary(Told(CrossingsSummary(point)));
    current_->SetSummary(Told(FieldPlotSummary(CurrentAgainstField(), point)));
    velocity_->SetSummary(Told(FieldPlotSummary(VelocityAgainstField(), point)));
    if (!plots)
        return;
    crossings_->Refresh();
    current_->Refresh();
    velocity_->Refresh();
}

void MeasurementsWindow::RefreshTable()
{
    // The table's cells are the text the clipboard gets, so that what is seen is what is copied.
    const QStringList lines = MeasuredTableText().split('\n', Qt::SkipEmptyParts).mid(1);
    const bool grown = table_->rowCount() != lines.size();
    table_->setRowCount(int(lines.size()));
    for (int r = 0; r < lines.size(); ++r) {
        const QStringList cells = lines[r].split('\t');
        for (int c = 0; c < cells.size() && c < 5; ++c) {
            QTableWidgetItem *item = table_->item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                table_->setItem(r, c, item);
            }
            if (item->text() != cells[c])
                item->setText(cells[c]);
        }
    }
    if (grown)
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

void MeasurementsAfterTick()
{
    if (Measurements && Measurements->isVisible() && RefreshDue())
        Measurements->Refresh(PlotRefreshDue());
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
