/*
 * Holds a snapshot of one query's rows for read-only views. load copies every row into a local
 * list, finishes the query, and only then swaps the list in inside a model reset. m_decimals runs
 * parallel to the headers, and data formats the columns given decimals as fixed-point text. value
 * is the bounds-checked accessor that both data and callers use.
 */
#include "util/ui/ReadOnlyQueryModel.h"

#include "util/db/DbConnection.h"

#include <QSqlQuery>

ReadOnlyQueryModel::ReadOnlyQueryModel(const QStringList &headers, QObject *parent)
    : QAbstractTableModel(parent), m_headers(headers), m_decimals(headers.size(), -1)
{
}

void ReadOnlyQueryModel::setDecimals(int column, int decimals)
{
    // A column outside the headers is ignored.
    if (column >= 0 && column < m_decimals.size())
        m_decimals[column] = decimals;
}

void ReadOnlyQueryModel::load(DbConnection &db, const QString &sql, const QVariantList &binds)
{
    QList<QVariantList> rows;
    // If select throws, the reset has not begun, so the model keeps its earlier rows.
    QSqlQuery q = db.select(sql, binds);
    while (q.next()) {
        QVariantList row;
        row.reserve(m_headers.size());
        // Only as many result columns as there are headers are kept, taken by position.
        for (int c = 0; c < m_headers.size(); ++c)
            row << q.value(c);
        rows << row;
    }
    q.finish();

    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void ReadOnlyQueryModel::clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

QVariant ReadOnlyQueryModel::value(int row, int column) const
{
    // Out of range gives an invalid QVariant, which callers use to tell that a row is missing.
    if (row < 0 || row >= m_rows.size() || column < 0 || column >= m_headers.size())
        return {};
    return m_rows[row][column];
}

int ReadOnlyQueryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ReadOnlyQueryModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_headers.size());
}

QVariant ReadOnlyQueryModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    // Only the display role carries data, so views get no edit value to write back.
    if (role != Qt::DisplayRole)
        return {};
    const int decimals = m_decimals[index.column()];
    const QVariant v = value(index.row(), index.column());
    // 7.85 with 3 decimals shows "7.850". A null stays null, so the cell shows empty rather than
    // "0.000".
    if (decimals >= 0 && !v.isNull())
        return QString::number(v.toDouble(), 'f', decimals);
    return v;
}

QVariant ReadOnlyQueryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::DisplayRole && orientation == Qt::Horizontal && section >= 0 && section < m_headers.size())
        return m_headers[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

