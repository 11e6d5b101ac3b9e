// MeasuredRowsModel: the shared rows' fields as cells, written once for each change of a row; the
// open row changes cell by cell.
#include "measurewindow/MeasuredRowsModel.h"

#include "measure/MeasurementText.h"

namespace {

bool Same(const MeasuredRow &a, const MeasuredRow &b)
{
    return a.Field == b.Field && a.Ticks == b.Ticks && a.Crossings == b.Crossings &&
           a.SumVx == b.SumVx && a.SumVxSquared == b.SumVxSquared;
}

} // namespace

MeasuredRowsModel::Texts MeasuredRowsModel::TextsOf(const MeasuredRow &row,
                                                    const std::string &point)
{
    const std::vector<std::string> fields = TableRowFields(row, point);
    Texts texts;
    for (int c = 0; c < Columns; ++c)
        texts[std::size_t(c)] = QString::fromStdString(fields[std::size_t(c)]);
    return texts;
}

MeasuredRowsModel::MeasuredRowsModel(const QStringList &header, QObject *parent)
    : QAbstractTableModel(parent), header_(header)
{
    shown_.reserve(MaxMeasuredRows);
    texts_.reserve(MaxMeasuredRows);
}

void MeasuredRowsModel::Refresh(const std::string &point)
{
    const std::vector<MeasuredRow> &rows = MeasuredRows;
    // Rows are only ever appended, the last one still counting, until the table is cleared or
    // its oldest row goes.
    bool appended = point == point_ && rows.size() >= shown_.size();
    for (std::size_t i = 0; appended && i + 1 < shown_.size(); ++i)
        appended = Same(rows[i], shown_[i]);
    if (!appended) {
        beginResetModel();
        shown_ = rows;
        point_ = point;
        texts_.clear();
        for (const MeasuredRow &row : shown_)
            texts_.push_back(TextsOf(row, point_));
        endResetModel();
        return;
    }
    if (!shown_.empty() && !Same(shown_.back(), rows[shown_.size() - 1])) {
        const int last = int(shown_.size()) - 1;
        shown_.back() = rows[shown_.size() - 1];
        const Texts before = texts_.back();
        texts_.back() = TextsOf(shown_.back(), point);
        for (int c = 0; c < Columns; ++c)
            if (texts_.back()[std::size_t(c)] != before[std::size_t(c)])
                emit dataChanged(index(last, c), index(last, c), {Qt::DisplayRole});
    }
    if (rows.size() > shown_.size()) {
        beginInsertRows({}, int(shown_.size()), int(rows.size()) - 1);
        shown_.assign(rows.begin(), rows.end());
        for (std::size_t i = texts_.size(); i < shown_.size(); ++i)
            texts_.push_back(TextsOf(shown_[i], point_));
        endInsertRows();
    }
}

int MeasuredRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(shown_.size());
}

int MeasuredRowsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : Columns;
}

QVariant MeasuredRowsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    // The text the clipboard gets, so that what is seen is what is copied.
    return texts_[std::size_t(index.row())][std::size_t(index.column())];
}

QVariant MeasuredRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < header_.size())
        return header_[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}
