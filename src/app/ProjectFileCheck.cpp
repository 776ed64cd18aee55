#include "app/ProjectFileCheck.h"

#include "util/db/DbConnection.h"
#include "util/db/DbError.h"
#include "util/db/EngineErrorText.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>

namespace {

// The four tables every project file has; a database without them is somebody else's.
const char *const KeyTables[] = {"rizmetre", "params", "places", "soratvaziyat"};

// A value a sound file can hold in a column of the declared type. Sizes are generous
// (the engine never enforced them), yet small enough that a lookup table joined to
// every measurement row cannot multiply into gigabytes.
int longestFor(const QString &declaredType)
{
    static const QRegularExpression sized(QStringLiteral(R"(CHAR\s*\(\s*(\d+)\s*\))"), QRegularExpression::CaseInsensitiveOption);
    const auto m = sized.match(declaredType);
    if (m.hasMatch())
        return qMax(1000, m.captured(1).toInt() * 4);
    const QString type = declaredType.toUpper();
    if (type.contains(QLatin1String("INT")) || type.contains(QLatin1String("DOUBLE")) || type.contains(QLatin1String("REAL"))
        || type.contains(QLatin1String("BOOL")) || type.contains(QLatin1String("DECIMAL")) || type.contains(QLatin1String("NUMERIC"))
        || type.contains(QLatin1String("DATE")) || type.contains(QLatin1String("FLOAT")) || type.contains(QLatin1String("CURRENCY")))
        return 100;
    return 100000;
}

QString quoted(const QString &name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

ProjectFileCheck::Result refused(const QString &fn, const QString &why, const QString &detail = {})
{
    return {ProjectFileCheck::Verdict::Refused,
            EngineErrorText::withDetail(QStringLiteral("فايل «%1» باز نشد: %2").arg(fn, why), detail)};
}

ProjectFileCheck::Result refusedByEngine(const QString &fn, const QString &engineText)
{
    return refused(fn, EngineErrorText::explanation(EngineErrorText::kind(engineText)), engineText);
}

} // namespace

ProjectFileCheck::ProjectFileCheck(const QStringList &tables, const QString &templateFile)
{
    for (const QString &t : tables)
        if (!m_tables.contains(t.toLower()))
            m_tables << t.toLower();
    DbConnection shipped(QStringLiteral("ProjectTemplate"));
    if (!shipped.open(templateFile, DbConnection::Mode::ReadOnly))
        return;
    try {
        m_templateVersion = shipped.scalar(QStringLiteral("PRAGMA user_version")).toInt();
        for (const QString &table : std::as_const(m_tables)) {
            QSqlQuery info = shipped.select(QStringLiteral("SELECT name, type FROM pragma_table_info(?)"), {table});
            QList<Column> columns;
            while (info.next())
                columns.append({info.value(0).toString(), longestFor(info.value(1).toString())});
            info.finish();
            if (!columns.isEmpty())
                m_columns.insert(table, columns);
        }
    } catch (const DbError &) {
        // Without the template the shape is checked by the kind of each table alone.
    }
}

QString ProjectFileCheck::indexMismatch(DbConnection &file, const QHash<QString, QString> &kinds) const
{
    // The quick check reads every page but not whether each index holds exactly the rows
    // of its table; a row missing from an index is missing from every query that reads
    // through it (a statement total short by that row). The full integrity check finds it
    // but costs several times the quick one on a large project. Here a small table has
    // each row looked up in each index, and the one large table (the measurement rows,
    // whose indexes hold numbers) is compared by sums: one pass over the table and one over
    // each index, which holds the columns itself.
    constexpr qint64 LookedUpRows = 20000;
    const auto sumsOf = [&](const QString &table, const QStringList &columns, const QString &how) {
        QStringList sums{QStringLiteral("count(*)"), QStringLiteral("total(rowid)")};
        for (const QString &c : columns)
            sums << QStringLiteral("total(%1)").arg(quoted(c)) << QStringLiteral("total(length(CAST(%1 AS BLOB)))").arg(quoted(c));
        QSqlQuery q = file.select(QStringLiteral("SELECT %1 FROM %2 %3").arg(sums.join(QLatin1Char(',')), quoted(table), how));
        QStringList values;
        if (q.next())
            for (int i = 0; i < sums.size(); ++i)
                values << q.value(i).toString();
        q.finish();
        return values;
    };
    const auto missingFrom = [&](const QString &table, const QString &index, const QStringList &columns) {
        QStringList same{QStringLiteral("b.rowid = a.rowid")};
        for (const QString &c : columns)
            same << QStringLiteral("b.%1 IS a.%1").arg(quoted(c));
        return file
                   .scalar(QStringLiteral("SELECT count(*) FROM %1 AS a NOT INDEXED WHERE NOT EXISTS"
                                          " (SELECT 1 FROM %1 AS b INDEXED BY %2 WHERE %3)")
                               .arg(quoted(table), quoted(index), same.join(QStringLiteral(" AND "))))
                   .toLongLong()
               + qAbs(file.scalar(QStringLiteral("SELECT count(*) FROM %1 INDEXED BY %2").arg(quoted(table), quoted(index))).toLongLong()
                      - file.scalar(QStringLiteral("SELECT count(*) FROM %1 NOT INDEXED").arg(quoted(table))).toLongLong());
    };
    for (const QString &table : m_tables) {
        if (kinds.value(table) != QLatin1String("table"))
            continue;
        QStringList names;
        QSqlQuery list = file.select(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND lower(tbl_name) = ?"), {table});
        while (list.next())
            names << list.value(0).toString();
        list.finish();
        if (names.isEmpty())
            continue;
        const bool large = file.scalar(QStringLiteral("SELECT count(*) FROM %1 NOT INDEXED").arg(quoted(table))).toLongLong() > LookedUpRows;
        QList<QPair<QString, QStringList>> indexes;
        QStringList allColumns;
        for (const QString &index : std::as_const(names)) {
            QStringList columns;
            bool plain = true;
            QSqlQuery info = file.select(QStringLiteral("SELECT name FROM pragma_index_info(?)"), {index});
            while (info.next()) {
                plain = plain && !info.value(0).isNull(); // an expression: not one of the program's indexes
                columns << info.value(0).toString();
            }
            info.finish();
            if (!plain)
                continue;
            indexes.append({index, columns});
            for (const QString &c : std::as_const(columns))
                if (!allColumns.contains(c, Qt::CaseInsensitive))
                    allColumns << c;
        }
        const QStringList whole = large ? sumsOf(table, allColumns, QStringLiteral("NOT INDEXED")) : QStringList();
        for (const auto &[index, columns] : std::as_const(indexes)) {
            try {
                if (!large) {
                    if (missingFrom(table, index, columns) != 0)
                        return QStringLiteral("index %1 does not match table %2").arg(index, table);
                    continue;
                }
                QStringList expected = whole.mid(0, 2);
                for (const QString &c : columns) {
                    int at = 0;
                    while (at < allColumns.size() && allColumns[at].compare(c, Qt::CaseInsensitive) != 0)
                        ++at;
                    expected << whole.value(2 + 2 * at) << whole.value(3 + 2 * at);
                }
                if (sumsOf(table, columns, QStringLiteral("INDEXED BY ") + quoted(index)) != expected)
                    return QStringLiteral("index %1 does not match table %2").arg(index, table);
            } catch (const DbError &e) {
                if (EngineErrorText::kind(e.text()) == EngineErrorText::Kind::Damaged)
                    throw;
                // A partial index cannot be read whole; the program's have no condition.
            }
        }
    }
    return {};
}

ProjectFileCheck::Result ProjectFileCheck::run(const QString &fn, qint64 timeLimitMsecs) const
{
    if (!QFileInfo(fn).isFile())
        return refused(fn, EngineErrorText::explanation(EngineErrorText::Kind::CannotOpen));
    DbConnection file(QStringLiteral("ProjectFileCheck"));
    if (!file.open(fn, DbConnection::Mode::ReadOnly))
        return refusedByEngine(fn, file.openError());
    file.setDeadline(timeLimitMsecs);
    try {
        if (file.scalar(QStringLiteral("PRAGMA user_version")).toInt() > m_templateVersion)
            return refused(fn, EngineErrorText::explanation(EngineErrorText::Kind::NewerVersion));

        QHash<QString, QString> kinds; // lower-case name -> table, view, virtual, index, trigger
        QSqlQuery schema = file.select(QStringLiteral("SELECT type, name, sql FROM sqlite_master"));
        while (schema.next()) {
            const QString type = schema.value(0).toString();
            const bool isVirtual = schema.value(2).toString().trimmed().startsWith(QLatin1String("CREATE VIRTUAL"), Qt::CaseInsensitive);
            const QString name = schema.value(1).toString().toLower();
            if (type == QLatin1String("table") || type == QLatin1String("view") || !kinds.contains(name))
                kinds.insert(name, isVirtual ? QStringLiteral("virtual") : type);
        }
        schema.finish();

        for (const char *key : KeyTables)
            if (!kinds.contains(QLatin1String(key)))
                return {Verdict::Refused, QStringLiteral("فايل «%1» يک فايل پروژه نيست.").arg(fn)};

        for (const QString &table : m_tables) {
            if (!kinds.contains(table))
                continue; // a file of an earlier version may lack a table; its window stays empty
            if (kinds.value(table) != QLatin1String("table"))
                return refused(fn, QStringLiteral("در اين فايل «%1» به جاي جدول، ساختار ديگري است؛ فايل ساختگي يا آسيب ديده است.").arg(table));
            const QList<Column> wanted = m_columns.value(table);
            QSet<QString> present;
            QSqlQuery info = file.select(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table});
            while (info.next())
                present.insert(info.value(0).toString().toLower());
            info.finish();
            QStringList tooLong;
            for (const Column &c : wanted) {
                if (!present.contains(c.name.toLower()))
                    return refused(fn, EngineErrorText::explanation(EngineErrorText::Kind::NotAProject),
                                   QStringLiteral("no such column: %1.%2").arg(table, c.name));
                tooLong << QStringLiteral("length(%1) > %2").arg(quoted(c.name)).arg(c.longest);
            }
            // The measurement rows are the one large table; nothing multiplies them, and
            // the size and time bounds of every read cover them.
            if (table == QLatin1String("rizmetre") || tooLong.isEmpty())
                continue;
            const QVariant oversized = file.scalar(
                QStringLiteral("SELECT 1 FROM %1 WHERE %2 LIMIT 1").arg(quoted(table), tooLong.join(QStringLiteral(" OR "))));
            if (oversized.isValid())
                return refused(fn, EngineErrorText::explanation(EngineErrorText::Kind::TooLarge),
                               QStringLiteral("oversized value in %1").arg(table));
        }

        QString check = file.scalar(QStringLiteral("PRAGMA quick_check(1)")).toString();
        if (check == QLatin1String("ok"))
            check = indexMismatch(file, kinds);
        if (!check.isEmpty() && check != QLatin1String("ok"))
            return {Verdict::Damaged, EngineErrorText::withDetail(EngineErrorText::explanation(EngineErrorText::Kind::Damaged), check)};
    } catch (const DbError &e) {
        if (EngineErrorText::kind(e.text()) == EngineErrorText::Kind::Damaged)
            return {Verdict::Damaged, EngineErrorText::persian(e.text())};
        return refusedByEngine(fn, e.text());
    }
    return {Verdict::Sound, {}};
}
