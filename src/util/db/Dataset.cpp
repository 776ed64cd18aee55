/*
 * Presents one SQLite table, saved view or query as a table model whose rows are held wholly in
 * memory. readRows builds the statement through selectText (filter, master link and order), keeps
 * each field's caption, format and visibility by name, and loads the rows and row ids; open,
 * refresh and close wrap it in model resets. Edits go through a buffer: edit or append fill it,
 * setValue checks numbers through TypedNumber, and post runs pending editors and the before-post
 * hook, then writeRow inserts or updates by _rowid_ and reads the row back. findOne builds
 * per-field indexes on first use, and they are dropped whenever rows change.
 */
#include "util/db/Dataset.h"

#include "util/db/DbConnection.h"
#include "util/db/DbError.h"
#include "util/db/FieldRef.h"
#include "util/db/SqliteBinding.h"

#include <QLocale>
#include <cmath>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>

#include <sqlite3.h>
#include <cmath>

namespace {

// Strips one pair of square brackets, returns a name already in double quotes as it is, and
// otherwise wraps it in double quotes with inner quotes doubled: [Desc] gives "Desc", a"b gives
// "a""b".
QString quoted(const QString &identifier)
{
    QString id = identifier.trimmed();
    if (id.startsWith(QLatin1Char('[')) && id.endsWith(QLatin1Char(']')))
        id = id.mid(1, id.size() - 2);
    if (id.startsWith(QLatin1Char('"')) && id.endsWith(QLatin1Char('"')))
        return id;
    return QLatin1Char('"') + QString(id).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

// A key that makes 12, 12.0 and "12" the same, so lookups do not depend on how a
// number happened to be stored.
QString keyOf(const QVariant &v)
{
    // Null and invalid values share one key, so either matches the other.
    if (!v.isValid() || v.isNull())
        return QStringLiteral("\x01");
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
        return QString::number(v.toLongLong());
    case QMetaType::Double: {
        const double d = v.toDouble();
        // Whole doubles below 9e15 take the integer's key, so 12.0 matches 12; other doubles keep
        // 17 significant digits so that distinct values keep distinct keys.
        if (std::floor(d) == d && std::fabs(d) < 9e15)
            return QString::number(static_cast<qint64>(d));
        return QString::number(d, 'g', 17);
    }
    default: {
        const QString s = v.toString();
        bool ok = false;
        const qint64 n = s.toLongLong(&ok);
        // Text that parses as an integer takes the number's key, so "12" matches 12; the text
        // "12.0" fails toLongLong and stays its own key.
        return ok ? QString::number(n) : s;
    }
    }
}

// The selected _rowid_ is named this so that it cannot clash with a real column; readRows takes it
// as column 0 and makes no field of it.
const QString RowIdColumn = QStringLiteral("__rowid__");

// Whole numbers, however stored (12, 12.0, "12"), are looked up by their value.
bool asWholeNumber(const QVariant &v, qint64 &n)
{
    // Bool, like every type not listed, is not a whole number here, so findOne files it under its
    // keyOf text.
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        n = v.toLongLong();
        return true;
    case QMetaType::Double: {
        const double d = v.toDouble();
        if (std::floor(d) != d || std::fabs(d) >= 9e15)
            return false;
        n = static_cast<qint64>(d);
        return true;
    }
    case QMetaType::QString: {
        bool ok = false;
        n = v.toString().toLongLong(&ok);
        return ok;
    }
    default:
        return false;
    }
}

} // namespace

Dataset::Dataset(const QString &name, QObject *owner, DbConnection *connection)
    : QAbstractTableModel(owner), m_connection(connection)
{
    // Nothing is read until open.
    setObjectName(name);
}

Dataset::~Dataset() = default;

void Dataset::setConnection(DbConnection *connection)
{
    // Closing first drops rows read through the old connection before the new one is used.
    if (isActive())
        close();
    m_connection = connection;
}

// ---------------------------------------------------------------------------------
// opening

QString Dataset::selectText(QVariantList &binds) const
{
    QString text;
    // A table is read with its _rowid_ first; a view only as its own columns, since m_overView is
    // set by readRows before this runs; anything else wraps m_sql as a subquery so that the WHERE
    // and ORDER BY apply to its result.
    if (!m_tableName.isEmpty() && !m_overView)
        text = QStringLiteral("SELECT _rowid_ AS %1, * FROM %2").arg(RowIdColumn, quoted(m_tableName));
    else if (m_overView)
        text = QStringLiteral("SELECT * FROM %1").arg(quoted(m_tableName));
    else
        text = QStringLiteral("SELECT * FROM (%1)").arg(m_sql);

    QStringList where;
    if (m_filtered && !m_filter.trimmed().isEmpty())
        where << QLatin1Char('(') + translateExpression(m_filter) + QLatin1Char(')');
    if (m_master) {
        // A detail with no master key reads "WHERE 0", no rows rather than all of them; each ?
        // gets its value in binds in the order the marks appear.
        if (m_masterValue.isValid() && !m_masterValue.isNull()) {
            where << quoted(m_detailField) + QStringLiteral(" = ?");
            binds << m_masterValue;
        } else {
            where << QStringLiteral("0");
        }
    }
    if (!where.isEmpty())
        text += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    if (!m_order.trimmed().isEmpty()) {
        QStringList terms;
        // Terms are split on ";" or ",", and each may end in ASC or DESC: "Code;Name DESC" orders
        // by "Code", then "Name" DESC.
        const QStringList parts = m_order.split(QRegularExpression(QStringLiteral("[;,]")), Qt::SkipEmptyParts);
        for (QString part : parts) {
            part = part.trimmed();
            QString direction;
            const QRegularExpression dir(QStringLiteral("\\s+(ASC|DESC)$"), QRegularExpression::CaseInsensitiveOption);
            const auto m = dir.match(part);
            if (m.hasMatch()) {
                direction = QLatin1Char(' ') + m.captured(1).toUpper();
                part.chop(m.capturedLength());
            }
            // With rows narrowed by a condition, sorting the few rows that match beats
            // walking the whole table in the order's index; "+" keeps the index out.
            terms << (where.isEmpty() ? QString() : QStringLiteral("+")) + quoted(part) + direction;
        }
        text += QStringLiteral(" ORDER BY ") + terms.join(QStringLiteral(", "));
    }
    return text;
}

QString Dataset::translateExpression(const QString &expression) const
{
    // Outside quoted strings: [name] and dotted names such as PriceList.ChapterNo become
    // quoted column names, since a view names its columns literally so.
    static const QRegularExpression bracketed(QStringLiteral(R"(\[([^\]]+)\])"));
    // The lookarounds keep the match off the middle of a longer name, off a name already in double
    // quotes and off a third dotted segment.
    static const QRegularExpression dotted(QStringLiteral(R"((?<![\w".])([A-Za-z_]\w*\.[A-Za-z_]\w*)(?![\w"]))"));
    // Even pieces lie outside string literals and odd ones inside; a doubled '' inside a literal
    // leaves an empty even piece, so the alternation still holds.
    const QStringList pieces = expression.split(QLatin1Char('\''));
    QStringList out;
    for (int i = 0; i < pieces.size(); ++i) {
        QString piece = pieces[i];
        if (i % 2 == 0) {
            piece.replace(bracketed, QStringLiteral("\"\\1\""));
            QString rebuilt;
            int last = 0;
            auto it = dotted.globalMatch(piece);
            while (it.hasNext()) {
                const auto m = it.next();
                QString name = m.captured(1);
                // Once fields are known, a dotted name that is not itself a column but whose part
                // after the dot is becomes that part: PriceList.ChapterNo becomes "ChapterNo";
                // otherwise the whole name is quoted, as a view names it.
                if (!m_fields.isEmpty() && !m_fieldByName.contains(name.toLower())) {
                    const QString tail = name.section(QLatin1Char('.'), 1);
                    if (m_fieldByName.contains(tail.toLower()))
                        name = tail;
                }
                rebuilt += piece.mid(last, m.capturedStart() - last) + quoted(name);
                last = m.capturedEnd();
            }
            rebuilt += piece.mid(last);
            piece = rebuilt;
        }
        out << piece;
    }
    return out.join(QLatin1Char('\''));
}

void Dataset::readRows()
{
    // Every failure here reaches the caller as a DbError carrying the message shown.
    if (!m_connection || !m_connection->isOpen())
        throw DbError(QStringLiteral("پايگاه داده باز نيست؛ ابتدا پروژه را باز کنيد."));
    sqlite3 *db = m_connection->handle();
    if (!m_tableName.isEmpty()) {
        // A saved view has no row ids: it is read like a query and cannot be edited.
        const QVariant type = m_connection->scalar(
            QStringLiteral("SELECT type FROM sqlite_master WHERE name = ? COLLATE NOCASE"), {m_tableName});
        // m_overView must be set before selectText, which reads it.
        m_overView = type.toString() == QLatin1String("view");
    }
    QVariantList binds;
    const QByteArray text = m_connection->resolveCrossDatabase(selectText(binds)).toUtf8();
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, text.constData(), text.size(), &st, nullptr) != SQLITE_OK) {
        const QString error = QString::fromUtf8(sqlite3_errmsg(db));
        // sqlite3_finalize on a null statement does nothing, so this is correct whether or not
        // prepare gave one.
        sqlite3_finalize(st);
        throw DbError(error);
    }
    for (int i = 0; i < binds.size(); ++i)
        bindVariant(st, i + 1, binds[i]);

    const bool table = !m_tableName.isEmpty() && !m_overView;
    // In a table's result, column 0 is the row id and no field.
    const int first = table ? 1 : 0;
    const int columns = sqlite3_column_count(st);

    // Fields as the statement gives them, keeping what was set on them by name.
    QHash<QString, Field> previous;
    // Only stored fields are carried over by lower-cased name, including placeholders setCaption
    // added before the first open; calculated fields keep their place after the stored ones.
    for (int i = 0; i < m_storedCount; ++i)
        previous.insert(m_fields[i].name.toLower(), m_fields[i]);
    QVector<Field> stored;
    for (int c = first; c < columns; ++c) {
        Field f;
        f.name = QString::fromUtf8(sqlite3_column_name(st, c));
        f.kind = fieldKindFromDeclaredType(QString::fromUtf8(sqlite3_column_decltype(st, c)));
        const auto old = previous.constFind(f.name.toLower());
        if (old != previous.constEnd()) {
            f.caption = old->caption;
            f.displayFormat = old->displayFormat;
            f.visible = old->visible;
        }
        stored << f;
    }
    QVector<Field> calculated = m_fields.mid(m_storedCount);
    m_fields = stored + calculated;
    m_storedCount = stored.size();
    rebuildFieldNames();
    // The calculated fields' positions move with the new stored count.
    for (int i = 0; i < m_calculated.size(); ++i)
        m_calculated[i].fieldIndex = m_storedCount + i;

    m_rows.clear();
    m_rowIds.clear();
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        m_rows.appendFromStatement(st, first, columns - first);
        // Views and queries get row id 0, which refresh treats as no id.
        m_rowIds << (table ? sqlite3_column_int64(st, 0) : 0);
    }
    if (rc != SQLITE_DONE) {
        const QString error = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_finalize(st);
        m_rows.clear();
        m_rowIds.clear();
        throw DbError(error);
    }
    sqlite3_finalize(st);
    // The lookup indexes are built again on the next findOne.
    invalidateIndexes();
}

void Dataset::open()
{
    if (isActive())
        return;
    // The master key is taken before reading, since selectText binds it.
    if (m_master)
        m_masterValue = currentMasterValue();
    beginReset();
    try {
        readRows();
    } catch (...) {
        endReset();
        throw;
    }
    m_state = State::Browse;
    endReset();
    emit stateChanged(m_state);
    emit opened();
    // Both flags read true while currentChanged is being handled; afterwards eof is true only for
    // an empty result.
    m_eof = m_bof = true;
    setCurrent(m_rows.isEmpty() ? -1 : 0, true);
    m_bof = true;
    m_eof = m_rows.isEmpty();
}

bool Dataset::tryOpen() noexcept
{
    // Any exception is swallowed; the result says whether the dataset is now open, already open
    // counting as success.
    try {
        open();
    } catch (...) {
    }
    return isActive();
}

void Dataset::close()
{
    if (!isActive())
        return;
    beginReset();
    // Buffer and change flags are dropped without posting, so an edit in progress is lost.
    m_rows.clear();
    m_rowIds.clear();
    m_buffer.clear();
    m_changed.clear();
    m_state = State::Inactive;
    endReset();
    invalidateIndexes();
    emit stateChanged(m_state);
    emit closed();
    m_eof = m_bof = true;
    // Forced, so currentChanged is emitted even when the current row already was -1.
    setCurrent(-1, true);
}

void Dataset::refresh()
{
    if (!isActive()) {
        open();
        return;
    }
    // A pending edit is cancelled, not posted.
    if (isEditing())
        cancel();
    const int oldIndex = m_current;
    const qint64 oldId = oldIndex >= 0 && oldIndex < m_rowIds.size() ? m_rowIds[oldIndex] : 0;
    if (m_master)
        m_masterValue = currentMasterValue();
    beginReset();
    try {
        readRows();
    } catch (...) {
        endReset();
        // A failed re-read leaves the dataset closed before the error propagates.
        close();
        throw;
    }
    endReset();
    int index = -1;
    if (!m_rows.isEmpty()) {
        // The old current row is found again by row id; failing that, the old position is clamped:
        // index 7 with 5 rows left gives 4. Row id 0, as for views and unsaved rows, always falls
        // back to position.
        index = oldId ? m_rowIds.indexOf(oldId) : -1;
        if (index < 0)
            index = qBound(0, oldIndex, int(m_rows.size()) - 1);
    }
    m_bof = index <= 0;
    m_eof = m_rows.isEmpty();
    setCurrent(index, true);
}

// ---------------------------------------------------------------------------------
// narrowing and order

void Dataset::setFilter(const QString &expression)
{
    if (m_filter == expression)
        return;
    m_filter = expression;
    // The expression takes effect only while filtering is on; applyFilter sets both with a single
    // refresh.
    if (isActive() && m_filtered)
        refresh();
}

void Dataset::setFiltered(bool on)
{
    if (m_filtered == on)
        return;
    m_filtered = on;
    if (isActive())
        refresh();
}

void Dataset::applyFilter(const QString &expression)
{
    if (m_filtered && m_filter == expression)
        return;
    m_filter = expression;
    m_filtered = true;
    if (isActive())
        refresh();
}

void Dataset::setOrder(const QString &fields)
{
    if (m_order == fields)
        return;
    m_order = fields;
    if (isActive())
        refresh();
}

void Dataset::setMaster(Dataset *master, const QString &masterField, const QString &detailField)
{
    // Every connection from the old master to this dataset is dropped, not only the two made
    // below.
    if (m_master)
        disconnect(m_master, nullptr, this, nullptr);
    m_master = master;
    m_masterField = masterField;
    m_detailField = detailField;
    if (m_master) {
        connect(m_master, &Dataset::currentChanged, this, &Dataset::masterMoved);
        // A master row just saved may have its key only now (a new row's counter).
        connect(m_master, &Dataset::posted, this, &Dataset::masterMoved);
    }
    if (isActive())
        refresh();
}

QVariant Dataset::currentMasterValue() const
{
    // A null value here makes selectText read no rows.
    return m_master && m_master->isActive() && m_master->currentIndex() >= 0 ? m_master->value(m_masterField)
                                                                            : QVariant();
}

void Dataset::masterMoved()
{
    if (!isActive() || !m_master)
        return;
    const QVariant value = currentMasterValue();
    // Comparing by key and nullness means a master move to another row with the same key, or a
    // post that leaves the key alone, does not re-read.
    if (keyOf(value) == keyOf(m_masterValue) && value.isNull() == m_masterValue.isNull())
        return;
    // A pending detail edit is posted first; one that is refused or fails is cancelled and its
    // changes are lost.
    if (isEditing() && post() != PostResult::Posted)
        cancel();
    refresh();
}

// ---------------------------------------------------------------------------------
// fields

int Dataset::fieldIndex(const QString &name) const
{
    // Lookup order: exact name, case-insensitive name, the name inside brackets, the part after a
    // dot, then a column whose name ends in "." plus the name, so "MasterItem" finds
    // "ProjAnayse.MasterItem". A dotted name whose tail is not found returns -1 without the suffix
    // search.
    const auto exact = m_fieldByExactName.constFind(name);
    if (exact != m_fieldByExactName.constEnd())
        return *exact;
    const QString key = name.toLower();
    auto it = m_fieldByName.constFind(key);
    if (it != m_fieldByName.constEnd())
        return *it;
    // "Fahares.Name" may stand for a column named "Name", and "[Desc]" for "Desc".
    if (key.startsWith(QLatin1Char('[')) && key.endsWith(QLatin1Char(']')))
        return fieldIndex(name.mid(1, name.size() - 2));
    const int dot = key.indexOf(QLatin1Char('.'));
    if (dot >= 0) {
        it = m_fieldByName.constFind(key.mid(dot + 1));
        if (it != m_fieldByName.constEnd())
            return *it;
        return -1;
    }
    // ...and "MasterItem" for a column a query named "ProjAnayse.MasterItem".
    const QString suffix = QLatin1Char('.') + key;
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].name.endsWith(suffix, Qt::CaseInsensitive))
            return i;
    return -1;
}

void Dataset::rebuildFieldNames()
{
    static quint64 generations = 0;
    // The counter is shared by all datasets, so each rebuild gets a generation that no earlier
    // layout of any dataset had.
    m_fieldsGeneration = ++generations;
    m_fieldByName.clear();
    m_fieldByExactName.clear();
    // Filling from last to first lets the first of two fields with the same name win, since insert
    // replaces.
    for (int i = m_fields.size() - 1; i >= 0; --i) {
        m_fieldByName.insert(m_fields[i].name.toLower(), i);
        m_fieldByExactName.insert(m_fields[i].name, i);
    }
}

Field &Dataset::field(const QString &name)
{
    const int i = fieldIndex(name);
    // Unlike fieldIndex, an unknown name throws.
    if (i < 0)
        throw DbError(QStringLiteral("خطاي برنامه: ستون «%1» پيدا نشد.").arg(name));
    return m_fields[i];
}

void Dataset::setCaption(const QString &name, const QString &caption)
{
    const int i = fieldIndex(name);
    if (i >= 0) {
        m_fields[i].caption = caption;
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
        return;
    }
    // Not read yet: keep it for the first open.
    Field f;
    f.name = name;
    f.caption = caption;
    m_fields.insert(m_storedCount, f);
    ++m_storedCount;
    rebuildFieldNames();
    for (int k = 0; k < m_calculated.size(); ++k)
        m_calculated[k].fieldIndex = m_storedCount + k;
}

void Dataset::setDisplayFormat(const QString &name, const QString &format)
{
    if (fieldIndex(name) < 0)
        setCaption(name, QString());
    // Looked up again, since setCaption may just have added the field.
    m_fields[fieldIndex(name)].displayFormat = format;
}

void Dataset::setFieldVisible(const QString &name, bool visible)
{
    if (fieldIndex(name) < 0)
        setCaption(name, QString());
    // A reset rather than a header change, because the column count changes.
    beginResetModel();
    m_fields[fieldIndex(name)].visible = visible;
    endResetModel();
}

void Dataset::addCalculatedField(const QString &name, FieldKind kind, Calculation calc)
{
    Field f;
    f.name = name;
    f.kind = kind;
    f.calculated = true;
    beginResetModel();
    m_fields << f;
    rebuildFieldNames();
    // A calculated field is added last; its value is computed on each valueAt from the dataset and
    // row.
    m_calculated << CalculatedField{int(m_fields.size()) - 1, std::move(calc)};
    endResetModel();
}

void Dataset::addLookupField(const QString &name, FieldKind kind, const QString &keyField, Dataset *source,
                             const QString &sourceKeyField, const QString &resultField)
{
    // Once the source is destroyed or closed, the lookup gives null instead of reading it.
    QPointer<Dataset> guarded(source);
    const FieldRef key(keyField), sourceKey(sourceKeyField), result(resultField);
    addCalculatedField(name, kind, [=](const Dataset &ds, int row) -> QVariant {
        if (!guarded || !guarded->isActive())
            return {};
        // Matching goes through findOne, so a key stored as 12, 12.0 or "12" finds the same source
        // row.
        const int found = guarded->findOne(sourceKey.in(*guarded), ds.valueAt(row, key.in(ds)));
        return found >= 0 ? guarded->valueAt(found, result.in(*guarded)) : QVariant();
    });
}

void Dataset::setNonNegative(const QString &field)
{
    // Names are kept lower-cased and compared the same way in numberRule.
    m_nonNegative.insert(field.toLower());
}

TypedNumber::Rule Dataset::numberRule(int fieldIndex) const
{
    TypedNumber::Rule rule;
    if (fieldIndex < 0 || fieldIndex >= m_fields.size())
        return rule;
    const Field &f = m_fields[fieldIndex];
    // Integer and Bool fields take whole numbers only; an index out of range gives the default
    // rule.
    rule.whole = f.kind == FieldKind::Integer || f.kind == FieldKind::Bool;
    rule.nonNegative = m_nonNegative.contains(f.name.toLower());
    return rule;
}

// ---------------------------------------------------------------------------------
// rows and the current row

void Dataset::setCurrent(int index, bool force)
{
    if (index == m_current && !force)
        return;
    m_current = index;
    // While views are held, the move is recorded and currentChanged is emitted once by
    // enableControls.
    if (m_disableCount > 0) {
        m_currentMovedWhileDisabled = true;
        return;
    }
    emit currentChanged(m_current);
}

bool Dataset::moveTo(int index)
{
    if (!isActive() || index < 0 || index >= m_rows.size())
        return false;
    // Leaving the row posts a pending edit, and a refused or failed post keeps the current row;
    // staying on the same row never posts.
    if (index != m_current && isEditing() && post() != PostResult::Posted)
        return false;
    m_bof = index == 0;
    m_eof = false;
    setCurrent(index);
    return true;
}

bool Dataset::first()
{
    if (!isActive())
        return false;
    if (m_rows.isEmpty()) {
        // On an empty set both flags are set and no row is current.
        m_bof = m_eof = true;
        return false;
    }
    return moveTo(0);
}

bool Dataset::last()
{
    if (!isActive())
        return false;
    if (m_rows.isEmpty()) {
        m_bof = m_eof = true;
        return false;
    }
    return moveTo(m_rows.size() - 1);
}

bool Dataset::next()
{
    if (!isActive())
        return false;
    // The edit is posted even when the move then turns out to be impossible at the last row.
    if (isEditing() && post() != PostResult::Posted)
        return false;
    if (m_current + 1 < m_rows.size()) {
        m_bof = false;
        setCurrent(m_current + 1);
        return true;
    }
    // At the last row the current row stays and eof is set.
    m_eof = true;
    return false;
}

bool Dataset::prior()
{
    if (!isActive())
        return false;
    if (isEditing() && post() != PostResult::Posted)
        return false;
    if (m_current > 0) {
        m_eof = false;
        setCurrent(m_current - 1);
        return true;
    }
    m_bof = true;
    return false;
}

bool Dataset::valuesMatch(const QVariant &a, const QVariant &b, LocateOptions options) const
{
    // Without options the keyOf forms are compared, so 12 matches "12"; with options the text
    // forms are, and PartialKey is a prefix test, "Ab" matching "Abc".
    if (!(options & (CaseInsensitive | PartialKey)))
        return keyOf(a) == keyOf(b);
    const QString sa = a.toString();
    const QString sb = b.toString();
    const Qt::CaseSensitivity cs = (options & CaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    if (options & PartialKey)
        return sa.startsWith(sb, cs);
    return sa.compare(sb, cs) == 0;
}

int Dataset::find(const QStringList &fieldNames, const QVariantList &values) const
{
    if (fieldNames.size() != values.size() || fieldNames.isEmpty())
        return -1;
    QVector<int> indexes;
    for (const QString &name : fieldNames) {
        const int i = fieldIndex(name);
        if (i < 0)
            return -1;
        indexes << i;
    }
    // One field uses findOne's index; several fields scan the rows in order and give the first row
    // where all keys match.
    if (indexes.size() == 1)
        return findOne(indexes[0], values[0]);
    for (int r = 0; r < m_rows.size(); ++r) {
        bool all = true;
        for (int k = 0; k < indexes.size() && all; ++k)
            all = keyOf(valueAt(r, indexes[k])) == keyOf(values[k]);
        if (all)
            return r;
    }
    return -1;
}

int Dataset::findOne(int field, const QVariant &value) const
{
    if (field < 0 || field >= m_fields.size())
        return -1;
    // m_indexes is changed from this const method; its index stays until invalidateIndexes.
    LookupIndex &index = m_indexes[field];
    if (!index.built) {
        // Built from the last row to the first so that, for equal keys, the lowest row is what
        // remains.
        for (int r = m_rows.size() - 1; r >= 0; --r) {
            const QVariant v = valueAt(r, field);
            qint64 n = 0;
            if (asWholeNumber(v, n))
                index.numbers.insert(n, r);
            else
                index.texts.insert(keyOf(v), r);
        }
        index.built = true;
    }
    qint64 n = 0;
    // A whole value such as "12" or 12.0 is looked up among the numbers and anything else, 12.5
    // for example, among the texts.
    if (asWholeNumber(value, n))
        return index.numbers.value(n, -1);
    return index.texts.value(keyOf(value), -1);
}

bool Dataset::locate(const QStringList &fieldNames, const QVariantList &values, LocateOptions options)
{
    if (!isActive())
        return false;
    int found = -1;
    // Plain locating uses the indexes; options force a scan in row order.
    if (options == NoLocateOptions) {
        found = find(fieldNames, values);
    } else {
        QVector<int> indexes;
        for (const QString &name : fieldNames)
            indexes << fieldIndex(name);
        if (indexes.contains(-1) || indexes.size() != values.size())
            return false;
        for (int r = 0; r < m_rows.size() && found < 0; ++r) {
            bool all = true;
            for (int k = 0; k < indexes.size() && all; ++k)
                all = valuesMatch(valueAt(r, indexes[k]), values[k], options);
            if (all)
                found = r;
        }
    }
    // A found row can still be refused by moveTo when the pending edit does not post.
    return found >= 0 && moveTo(found);
}

QVariant Dataset::lookup(const QStringList &keyFields, const QVariantList &values, const QString &resultField) const
{
    const int row = find(keyFields, values);
    // No matching row gives a null QVariant.
    return row >= 0 ? valueAt(row, resultField) : QVariant();
}

QVariant Dataset::lookup(const QString &keyField, const QVariant &value, const QString &resultField) const
{
    return lookup(QStringList{keyField}, QVariantList{value}, resultField);
}

void Dataset::invalidateIndexes()
{
    m_indexes.clear();
}

// ---------------------------------------------------------------------------------
// values

QVariant Dataset::valueAt(int row, const QString &name) const
{
    return valueAt(row, fieldIndex(name));
}

QVariant Dataset::valueAt(int row, int index) const
{
    // Rows and fields out of range give a null QVariant rather than failing.
    if (row < 0 || row >= m_rows.size() || index < 0 || index >= m_fields.size())
        return {};
    if (index >= m_storedCount) {
        // A calculated value is computed anew on every call.
        for (const CalculatedField &c : m_calculated)
            if (c.fieldIndex == index)
                return c.calc(*this, row);
        return {};
    }
    if (row == m_current && isEditing())
        return index < m_buffer.size() ? m_buffer[index] : QVariant();
    return m_rows.value(row, index);
}

double Dataset::numberAt(int row, int index) const
{
    if (index >= 0 && index < m_storedCount && !(row == m_current && isEditing()))
        return m_rows.number(row, index);
    return toDouble(valueAt(row, index));
}

qint64 Dataset::rowId() const
{
    return m_current >= 0 && m_current < m_rowIds.size() ? m_rowIds[m_current] : 0;
}

qint64 Dataset::toInt(const QVariant &v)
{
    if (v.isNull() || !v.isValid())
        return 0;
    // Doubles round to the nearest whole number, halves away from zero, so 2.5 gives 3; text such
    // as " 12.6 " fails toLongLong and rounds to 13 below; text that is no number gives 0.
    if (v.typeId() == QMetaType::Double)
        return static_cast<qint64>(std::llround(v.toDouble()));
    bool ok = false;
    const qint64 n = v.toLongLong(&ok);
    if (ok)
        return n;
    const double d = v.toString().trimmed().toDouble(&ok);
    return ok ? static_cast<qint64>(std::llround(d)) : 0;
}

double Dataset::toDouble(const QVariant &v)
{
    if (v.isNull() || !v.isValid())
        return 0.0;
    bool ok = false;
    // A value that cannot convert counts as 0.
    const double d = v.toDouble(&ok);
    return ok ? d : 0.0;
}

bool Dataset::toBool(const QVariant &v)
{
    if (v.isNull() || !v.isValid())
        return false;
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed().toLower();
        // Besides "true" and "yes", only text holding a nonzero integer counts: "1.5" fails
        // toLongLong and reads false.
        return s == QLatin1String("true") || s == QLatin1String("yes") || (s.toLongLong() != 0);
    }
    return v.toLongLong() != 0 || v.toDouble() != 0.0;
}

// ---------------------------------------------------------------------------------
// editing

void Dataset::setState(State s)
{
    if (m_state == s)
        return;
    m_state = s;
    emit stateChanged(s);
}

void Dataset::edit()
{
    if (!isActive())
        throw DbError(QStringLiteral("اين اطلاعات باز نيست؛ ابتدا پروژه را باز کنيد."));
    if (isEditing())
        return;
    // With no current row, editing starts a new row instead.
    if (m_current < 0) {
        append();
        return;
    }
    if (isReadOnly())
        throw DbError(QStringLiteral("اين اطلاعات فقط خواندني است و ويرايش نمي شود."));
    // The buffer starts as a copy of the row with no field marked changed, so a post without
    // changes writes nothing.
    m_buffer = m_rows.rowValues(m_current);
    m_changed = QVector<bool>(m_storedCount, false);
    setState(State::Edit);
}

void Dataset::append()
{
    if (!isActive())
        throw DbError(QStringLiteral("اين اطلاعات باز نيست؛ ابتدا پروژه را باز کنيد."));
    if (isReadOnly())
        throw DbError(QStringLiteral("اين اطلاعات فقط خواندني است و ويرايش نمي شود."));
    // A pending edit is posted first; a refused or failed post means no row is added.
    if (isEditing() && post() != PostResult::Posted)
        return;
    QVector<QVariant> row(m_storedCount);
    m_changed = QVector<bool>(m_storedCount, false);
    // A detail's new row gets the master key in its link field, marked changed so that it is
    // written.
    if (m_master && m_masterValue.isValid()) {
        const int link = fieldIndex(m_detailField);
        if (link >= 0 && link < m_storedCount) {
            row[link] = m_masterValue;
            m_changed[link] = true;
        }
    }
    const int at = m_rows.size();
    beginChange();
    // While views are held, beginChange marks a pending reset in place of the insert signals.
    if (m_disableCount == 0)
        beginInsertRows({}, at, at);
    m_rows.appendRow(row);
    // Row id 0 until writeRow puts in the id the database gives.
    m_rowIds << 0;
    if (m_disableCount == 0)
        endInsertRows();
    endChange();
    m_buffer = row;
    setState(State::Insert);
    m_bof = m_eof = false;
    setCurrent(at);
}

void Dataset::setValue(const QString &name, const QVariant &value)
{
    const int i = fieldIndex(name);
    if (i < 0 || i >= m_storedCount)
        throw DbError(QStringLiteral("خطاي برنامه: ستون «%1» نوشتني نيست.").arg(name));
    QVariant v = value;
    const FieldKind kind = m_fields[i].kind;
    // Text in a numeric field is read by TypedNumber under the field's rule: empty text gives
    // null, and "۱٬۲۵۰" in an Integer field is stored as the qlonglong 1250; text that is refused
    // throws the Persian refusal.
    if (v.typeId() == QMetaType::QString && isNumericKind(kind)) {
        const QString text = v.toString().trimmed();
        if (text.isEmpty()) {
            v = QVariant();
        } else {
            const TypedNumber::Rule rule = numberRule(i);
            const std::optional<double> d = TypedNumber::read(text, rule);
            if (!d)
                throw DbError(TypedNumber::refusal(m_fields[i].title(), text, rule));
            v = rule.whole ? QVariant::fromValue<qlonglong>(std::llround(*d)) : QVariant(*d);
        }
    } else if (v.typeId() == QMetaType::Double && !std::isfinite(v.toDouble())) {
        throw DbError(TypedNumber::refusal(m_fields[i].title(), v.toString(), numberRule(i)));
    } else if (v.typeId() == QMetaType::Bool) {
        // Booleans are stored as 0 or 1.
        v = QVariant::fromValue<qlonglong>(v.toBool() ? 1 : 0);
    }
    // Only a value the field takes puts the row in editing.
    if (!isEditing())
        edit();
    m_buffer[i] = v;
    m_changed[i] = true;
    if (m_disableCount == 0 && m_current >= 0)
        emit dataChanged(index(m_current, 0), index(m_current, columnCount() - 1));
}

void Dataset::addPendingInput(QObject *editor, std::function<bool()> commit)
{
    // The destroyed connection is made once per editor; adding it again only replaces its commit.
    if (!m_pendingInputs.contains(editor))
        connect(editor, &QObject::destroyed, this, [this, editor] { m_pendingInputs.remove(editor); });
    m_pendingInputs.insert(editor, std::move(commit));
}

Dataset::PostResult Dataset::post()
{
    // Typed text not yet written goes in first; one that cannot refuses the save.
    const auto pending = m_pendingInputs;
    for (auto it = pending.begin(); it != pending.end(); ++it)
        if (m_pendingInputs.contains(it.key()) && !it.value()())
            return PostResult::Refused;
    if (!isEditing())
        return PostResult::Posted;
    if (m_beforePost && !m_beforePost(*this))
        return PostResult::Refused;
    try {
        writeRow();
    } catch (const DbError &e) {
        // Without an error handler the DbError propagates; with one, the row stays in editing and
        // Failed is returned.
        if (!m_postError)
            throw;
        m_postError(*this, e.text());
        return PostResult::Failed;
    }
    setState(State::Browse);
    if (m_disableCount == 0 && m_current >= 0)
        emit dataChanged(index(m_current, 0), index(m_current, columnCount() - 1));
    emit posted();
    return PostResult::Posted;
}

void Dataset::writeRow()
{
    QStringList columns;
    QVariantList values;
    for (int i = 0; i < m_storedCount; ++i) {
        if (m_changed.value(i)) {
            columns << quoted(m_fields[i].name);
            values << m_buffer[i];
        }
    }
    const bool inserting = m_state == State::Insert;
    // An edit with nothing changed just drops the buffer; a new row with nothing changed is still
    // inserted with its defaults.
    if (!inserting && columns.isEmpty()) {
        m_buffer.clear();
        return;
    }
    const QString table = quoted(m_tableName);
    // Updates need the table's row id, so they depend on the dataset having been read from a
    // table.
    qint64 id = inserting ? 0 : m_rowIds[m_current];
    if (inserting) {
        QString sql;
        if (columns.isEmpty()) {
            sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table);
        } else {
            QStringList marks;
            for (int i = 0; i < columns.size(); ++i)
                marks << QStringLiteral("?");
            sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(QLatin1Char(',')),
                                                                       marks.join(QLatin1Char(',')));
        }
        m_connection->exec(sql, values);
        id = m_connection->lastInsertId();
    } else {
        QStringList sets;
        for (const QString &c : columns)
            sets << c + QStringLiteral(" = ?");
        values << id;
        m_connection->exec(QStringLiteral("UPDATE %1 SET %2 WHERE _rowid_ = ?").arg(table, sets.join(QLatin1Char(','))),
                           values);
    }
    // Read the stored row back: defaults and the counter come from the database. The
    // table's columns come in the order the dataset read them.
    bool readBack = false;
    m_connection->forEachRow(QStringLiteral("SELECT * FROM %1 WHERE _rowid_ = ?").arg(table), {id}, [&](sqlite3_stmt *st) {
        // The stored row replaces the dataset's copy from column 0, so values such as the counter
        // and defaults appear as the database holds them.
        m_rows.setFromStatement(m_current, st, 0, qMin(m_storedCount, sqlite3_column_count(st)));
        readBack = true;
    });
    if (!readBack)
        m_rows.setRow(m_current, m_buffer);
    m_rowIds[m_current] = id;
    m_buffer.clear();
    invalidateIndexes();
}

void Dataset::cancel()
{
    // Typed text not yet written is dropped; when no edit is pending, views are told to show the
    // stored values again.
    if (!m_pendingInputs.isEmpty()) {
        m_pendingInputs.clear();
        if (!isEditing() && m_current >= 0 && m_disableCount == 0)
            emit dataChanged(index(m_current, 0), index(m_current, columnCount() - 1)); // editors show the field again
    }
    if (!isEditing())
        return;
    // Cancelling a new row removes it altogether.
    if (m_state == State::Insert) {
        m_buffer.clear();
        setState(State::Browse);
        dropCurrentRow();
        return;
    }
    // Dropping the buffer is enough to undo an edit, since valueAt then reads the stored row
    // again.
    m_buffer.clear();
    setState(State::Browse);
    if (m_disableCount == 0 && m_current >= 0)
        emit dataChanged(index(m_current, 0), index(m_current, columnCount() - 1));
}

void Dataset::dropCurrentRow()
{
    // The next row becomes current: removing index 2 of 5 leaves 4 rows with index 2, the old
    // third, current; removing the last, index 4, makes 3 current and sets eof.
    const int at = m_current;
    beginChange();
    if (m_disableCount == 0)
        beginRemoveRows({}, at, at);
    m_rows.removeRow(at);
    m_rowIds.removeAt(at);
    if (m_disableCount == 0)
        endRemoveRows();
    endChange();
    invalidateIndexes();
    // The next row becomes current, or the new last one.
    m_eof = at >= m_rows.size();
    setCurrent(m_rows.isEmpty() ? -1 : qMin(at, int(m_rows.size()) - 1), true);
}

bool Dataset::remove()
{
    if (!isActive() || m_current < 0)
        return false;
    // A row never saved is only cancelled, with nothing sent to the database.
    if (m_state == State::Insert) {
        cancel();
        return true;
    }
    // A pending edit is discarded before the row is deleted by its row id.
    if (m_state == State::Edit)
        cancel();
    if (isReadOnly())
        throw DbError(QStringLiteral("اين اطلاعات فقط خواندني است و ويرايش نمي شود."));
    m_connection->exec(QStringLiteral("DELETE FROM %1 WHERE _rowid_ = ?").arg(quoted(m_tableName)),
                       {m_rowIds[m_current]});
    dropCurrentRow();
    return true;
}

// ---------------------------------------------------------------------------------
// holding back views

void Dataset::disableControls()
{
    // Holds nest: views are held until every disableControls has its enableControls.
    ++m_disableCount;
}

void Dataset::enableControls()
{
    // Extra enableControls calls are ignored.
    if (m_disableCount == 0)
        return;
    if (--m_disableCount > 0)
        return;
    // All changes made while views were held end in one reset, followed by one currentChanged if
    // the current row moved.
    if (m_pendingReset) {
        m_pendingReset = false;
        beginResetModel();
        endResetModel();
    }
    if (m_currentMovedWhileDisabled) {
        m_currentMovedWhileDisabled = false;
        emit currentChanged(m_current);
    }
}

void Dataset::beginChange()
{
    // While views are held, an insert or removal becomes a pending reset instead of its own
    // signals.
    if (m_disableCount > 0)
        m_pendingReset = true;
}

void Dataset::endChange() {}

// Every row read again or dropped: bound views start over, or once when the hold ends.
void Dataset::beginReset()
{
    if (m_disableCount > 0)
        m_pendingReset = true;
    else
        beginResetModel();
}

void Dataset::endReset()
{
    // Only a reset that beginReset began is ended here; a held one waits for enableControls.
    if (m_disableCount == 0)
        endResetModel();
}

// ---------------------------------------------------------------------------------
// item model

int Dataset::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

int Dataset::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    // Hidden fields take no column, so column numbers and field numbers differ once a field is
    // hidden.
    int n = 0;
    for (const Field &f : m_fields)
        n += f.visible ? 1 : 0;
    return n;
}

int Dataset::fieldOfColumn(int column) const
{
    // With fields A, hidden B and C, column 1 gives field 2, C.
    for (int i = 0; i < m_fields.size(); ++i) {
        if (!m_fields[i].visible)
            continue;
        if (column-- == 0)
            return i;
    }
    return -1;
}

int Dataset::columnOfField(const QString &name) const
{
    const int target = fieldIndex(name);
    if (target < 0 || !m_fields[target].visible)
        return -1;
    int column = 0;
    // Counts the visible fields before the target; a hidden or unknown field gives -1.
    for (int i = 0; i < target; ++i)
        column += m_fields[i].visible ? 1 : 0;
    return column;
}

QString Dataset::formatValue(const QVariant &value, const Field &field)
{
    if (value.isNull() || !value.isValid())
        return {};
    const QString &format = field.displayFormat;
    // Bool fields show no text; data gives their check state instead.
    if (field.kind == FieldKind::Bool)
        return {};
    if (field.kind == FieldKind::Money && format.isEmpty())
        return Money::fromVariant(value).toString();
    // Without a format, and for non-numeric kinds, doubles show up to 15 significant digits and
    // the rest as plain text.
    if (format.isEmpty() || !isNumericKind(field.kind)) {
        if (value.typeId() == QMetaType::Double)
            return QString::number(value.toDouble(), 'g', 15);
        return value.toString();
    }
    if (format.contains(QLatin1Char('/'))) {
        // A mask such as "00/00/00": the digits of the number fill the zeros from the right.
        QString digits = QString::number(toInt(value));
        // The zeros are filled from the number's digits, padded on the left: 13960115 with
        // "0000/00/00" gives "1396/01/15".
        const int slotCount = format.count(QLatin1Char('0'));
        digits = digits.rightJustified(slotCount, QLatin1Char('0'));
        QString out = format;
        int d = 0;
        for (QChar &c : out)
            if (c == QLatin1Char('0'))
                c = digits[d++];
        return out;
    }
    const int dot = format.indexOf(QLatin1Char('.'));
    // The characters after "." set the decimals and any "," turns on grouping: "#,##0.00" shows
    // 1234.5 as "1,234.50".
    const int decimals = dot < 0 ? 0 : format.size() - dot - 1;
    const bool grouping = format.contains(QLatin1Char(','));
    QLocale c = QLocale::c();
    if (!grouping)
        c.setNumberOptions(QLocale::OmitGroupSeparator);
    else
        c.setNumberOptions(QLocale::DefaultNumberOptions);
    return c.toString(toDouble(value), 'f', decimals);
}

QVariant Dataset::data(const QModelIndex &idx, int role) const
{
    if (!idx.isValid())
        return {};
    const int fi = fieldOfColumn(idx.column());
    if (fi < 0)
        return {};
    const Field &f = m_fields[fi];
    switch (role) {
    case Qt::DisplayRole:
        // Display text is formatted, while EditRole gives the raw value an editor starts from.
        return formatValue(valueAt(idx.row(), fi), f);
    case Qt::EditRole:
        return valueAt(idx.row(), fi);
    case Qt::CheckStateRole:
        if (f.kind == FieldKind::Bool)
            return toBool(valueAt(idx.row(), fi)) ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::TextAlignmentRole:
        if (isNumericKind(f.kind))
            return int(Qt::AlignLeft | Qt::AlignVCenter); // numbers read left to right
        return {};
    default:
        return {};
    }
}

QVariant Dataset::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    // Rows are numbered from 1 in the vertical header.
    if (orientation == Qt::Vertical)
        return section + 1;
    const int fi = fieldOfColumn(section);
    return fi >= 0 ? m_fields[fi].title() : QVariant();
}

Qt::ItemFlags Dataset::flags(const QModelIndex &idx) const
{
    if (!idx.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const int fi = fieldOfColumn(idx.column());
    // Only stored fields of a writable dataset can be edited; calculated fields never can.
    if (fi >= 0 && fi < m_storedCount && !isReadOnly()) {
        f |= Qt::ItemIsEditable;
        if (m_fields[fi].kind == FieldKind::Bool)
            f |= Qt::ItemIsUserCheckable;
    }
    return f;
}

bool Dataset::setData(const QModelIndex &idx, const QVariant &value, int role)
{
    if (!idx.isValid() || (role != Qt::EditRole && role != Qt::CheckStateRole))
        return false;
    const int fi = fieldOfColumn(idx.column());
    if (fi < 0 || fi >= m_storedCount || isReadOnly())
        return false;
    // Editing another row first moves to it, posting any pending edit; a refusal leaves the value
    // unwritten.
    if (idx.row() != m_current && !moveTo(idx.row()))
        return false;
    QVariant v = value;
    if (role == Qt::CheckStateRole)
        v = QVariant::fromValue<qlonglong>(value.toInt() == Qt::Checked ? 1 : 0);
    setValue(m_fields[fi].name, v);
    return true;
}
