#pragma once

#include <QString>
#include <QVariant>
#include <QVector>

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3_stmt;

// The rows a dataset holds, kept compact: a cell is 16 bytes (a number or the index of a
// text), and equal texts of a dataset are stored once. A project of a hundred thousand
// measurement rows, read by several views at once, stays small this way, and repeated
// texts (descriptions, units, place names) are decoded from the database only once.
class RowStore
{
public:
    int size() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    void clear();

    // Appends the current row of a statement, columns [first, first + count).
    void appendFromStatement(sqlite3_stmt *statement, int first, int count);
    // Replaces a row with the current row of a statement.
    void setFromStatement(int row, sqlite3_stmt *statement, int first, int count);
    void appendRow(const QVector<QVariant> &values);
    void insertRow(int at, const QVector<QVariant> &values);
    void setRow(int row, const QVector<QVariant> &values);
    void removeRow(int row);

    QVariant value(int row, int column) const;
    double number(int row, int column) const;
    QVector<QVariant> rowValues(int row) const;

private:
    struct Cell
    {
        enum Type : quint8 { Null, Integer, Real, Text, Blob };
        union {
            qint64 integer;
            double real;
            quint32 index;
        };
        Type type = Null;
    };
    using Row = QVector<Cell>;

    Cell cellOf(const QVariant &v);
    Row rowOf(sqlite3_stmt *statement, int first, int count);
    quint32 internText(std::string_view utf8);

    QVector<Row> m_rows;
    std::deque<std::string> m_textBytes; // stable storage the index's keys point into
    std::unordered_map<std::string_view, quint32> m_textIndex;
    QVector<QString> m_texts;
    QVector<QByteArray> m_blobs;
};
