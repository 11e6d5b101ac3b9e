// The table of the measurements for a Qt view: its cells are asked for as they are painted, and a
// refresh tells the view only of the cells, or rows, that changed.
#pragma once

#include "measure/Measurements.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <array>
#include <string>
#include <vector>

class MeasuredRowsModel : public QAbstractTableModel
{
public:
    MeasuredRowsModel(const QStringList &header, QObject *parent);

    // The rows of the measurements again, numbers with that decimal point.
    void Refresh(const std::string &decimalPoint);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    static constexpr int Columns = 5;
    using Texts = std::array<QString, Columns>;
    static Texts TextsOf(const MeasuredRow &row, const std::string &point);

    QStringList header_;
    std::vector<MeasuredRow> shown_; // the rows as the view was last told of them
    std::vector<Texts> texts_;       // their cells, written when a row changes
    std::string point_;
};
