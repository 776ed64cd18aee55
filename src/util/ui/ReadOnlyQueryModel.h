#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>
#include <QVariant>

class DbConnection;

// Rows of one query, read at once and shown read-only. The columns given fixed
// decimals show their numbers with that many places ("0.000" is 3).
class ReadOnlyQueryModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit ReadOnlyQueryModel(const QStringList &headers, QObject *parent = nullptr);

    void setDecimals(int column, int decimals);

    // Replaces the rows with those of sql; throws DbError when the engine refuses it.
    void load(DbConnection &db, const QString &sql, const QVariantList &binds = {});
    void clear();

    QVariant value(int row, int column) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QStringList m_headers;
    QList<int> m_decimals; // per column; -1 shows the value as it is
    QList<QVariantList> m_rows;
};
