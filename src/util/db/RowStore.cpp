/*
 * Holds result rows as compact cells, read straight from engine statements or built from QVariant
 * values. Numbers sit in the cell itself, while each text is kept once in a shared pool and each
 * blob in a list, with the cell holding only its index. Readers turn cells back into QVariants or
 * doubles and answer out-of-range rows or columns with an empty value or zero. Replacing or
 * removing rows leaves their texts and blobs in the pools until clear() empties everything
 * together.
 */
#include "util/db/RowStore.h"

#include <sqlite3.h>

void RowStore::clear()
{
    m_rows.clear();
    m_textIndex.clear();
    m_textBytes.clear();
    m_texts.clear();
    m_blobs.clear();
}

// Gives equal texts one index, so a thousand rows with the same unit text hold one copy. The index
// key views the copy kept in m_textBytes, not the caller's bytes; for a statement column those
// belong to the engine and are not kept past the next step. m_texts holds the decoded QString at
// the same index.
quint32 RowStore::internText(std::string_view utf8)
{
    const auto found = m_textIndex.find(utf8);
    if (found != m_textIndex.end())
        return found->second;
    const quint32 index = quint32(m_texts.size());
    const std::string &stored = m_textBytes.emplace_back(utf8);
    m_texts << QString::fromUtf8(stored.data(), qsizetype(stored.size()));
    m_textIndex.emplace(std::string_view(stored), index);
    return index;
}

void RowStore::appendFromStatement(sqlite3_stmt *st, int first, int count)
{
    m_rows << rowOf(st, first, count);
}

// row must already exist, and the statement must be positioned on a result row.
void RowStore::setFromStatement(int row, sqlite3_stmt *st, int first, int count)
{
    m_rows[row] = rowOf(st, first, count);
}

RowStore::Row RowStore::rowOf(sqlite3_stmt *st, int first, int count)
{
    Row row(count);
    for (int c = 0; c < count; ++c) {
        Cell &cell = row[c];
        const int col = first + c;
        // The engine's storage class for each value picks the cell type, so a column declared
        // numeric that holds text in one row still comes back as text for that row.
        switch (sqlite3_column_type(st, col)) {
        case SQLITE_INTEGER:
            cell.type = Cell::Integer;
            cell.integer = sqlite3_column_int64(st, col);
            break;
        case SQLITE_FLOAT:
            cell.type = Cell::Real;
            cell.real = sqlite3_column_double(st, col);
            break;
        case SQLITE_TEXT:
            cell.type = Cell::Text;
            cell.index = internText(std::string_view(reinterpret_cast<const char *>(sqlite3_column_text(st, col)),
                                                     size_t(sqlite3_column_bytes(st, col))));
            break;
        case SQLITE_BLOB:
            cell.type = Cell::Blob;
            cell.index = quint32(m_blobs.size());
            m_blobs << QByteArray(static_cast<const char *>(sqlite3_column_blob(st, col)), sqlite3_column_bytes(st, col));
            break;
        default:
            cell.type = Cell::Null;
            cell.integer = 0;
        }
    }
    return row;
}

RowStore::Cell RowStore::cellOf(const QVariant &v)
{
    Cell cell;
    cell.integer = 0;
    if (!v.isValid() || v.isNull())
        return cell;
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    // A bool becomes Integer, so value() reads true back as the qlonglong 1, not as a bool.
    case QMetaType::Bool:
        cell.type = Cell::Integer;
        cell.integer = v.toLongLong();
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        cell.type = Cell::Real;
        cell.real = v.toDouble();
        break;
    case QMetaType::QByteArray:
        cell.type = Cell::Blob;
        cell.index = quint32(m_blobs.size());
        m_blobs << v.toByteArray();
        break;
    // Every other type, such as a QString or a date, is stored as the text of toString().
    default: {
        const QByteArray utf8 = v.toString().toUtf8();
        cell.type = Cell::Text;
        cell.index = internText(std::string_view(utf8.constData(), size_t(utf8.size())));
    }
    }
    return cell;
}

void RowStore::appendRow(const QVector<QVariant> &values)
{
    insertRow(size(), values);
}

void RowStore::insertRow(int at, const QVector<QVariant> &values)
{
    Row row;
    row.reserve(values.size());
    for (const QVariant &v : values)
        row << cellOf(v);
    m_rows.insert(at, row);
}

void RowStore::setRow(int index, const QVector<QVariant> &values)
{
    Row row;
    row.reserve(values.size());
    for (const QVariant &v : values)
        row << cellOf(v);
    m_rows[index] = row;
}

void RowStore::removeRow(int row)
{
    m_rows.removeAt(row);
}

QVariant RowStore::value(int row, int column) const
{
    if (row < 0 || row >= m_rows.size())
        return {};
    const Row &r = m_rows[row];
    if (column < 0 || column >= r.size())
        return {};
    const Cell &cell = r[column];
    switch (cell.type) {
    case Cell::Integer:
        return QVariant::fromValue<qlonglong>(cell.integer);
    case Cell::Real:
        return QVariant(cell.real);
    case Cell::Text:
        return QVariant(m_texts[cell.index]);
    case Cell::Blob:
        return QVariant(m_blobs[cell.index]);
    default:
        return {};
    }
}

QVector<QVariant> RowStore::rowValues(int row) const
{
    QVector<QVariant> values;
    if (row < 0 || row >= m_rows.size())
        return values;
    const int n = m_rows[row].size();
    values.reserve(n);
    for (int c = 0; c < n; ++c)
        values << value(row, c);
    return values;
}

double RowStore::number(int row, int column) const
{
    if (row < 0 || row >= m_rows.size())
        return 0.0;
    const Row &r = m_rows[row];
    if (column < 0 || column >= r.size())
        return 0.0;
    const Cell &cell = r[column];
    switch (cell.type) {
    case Cell::Integer:
        return double(cell.integer);
    case Cell::Real:
        return cell.real;
    // Text is parsed as a number: "3.5" gives 3.5, while "abc" or an empty text gives 0.0, as do
    // blobs and nulls.
    case Cell::Text: {
        bool ok = false;
        const double d = m_texts[cell.index].toDouble(&ok);
        return ok ? d : 0.0;
    }
    default:
        return 0.0;
    }
}
