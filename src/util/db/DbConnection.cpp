/*
 * Wraps one Qt SQLite connection, registered under a unique name, and runs SQL three ways: kept
 * prepared statements stepped directly on the sqlite3 handle (prepared, exec, forEachRow),
 * forward-only QSqlQuery reads (select, scalar), and nestable transactions (bulk). Every text
 * first passes through resolveCrossDatabase, which rewrites bracketed file references into schema
 * names and attaches those files on demand. open must succeed before any of these run. close
 * finalizes the kept statements, rolls back an open transaction and forgets the attached schemas.
 * A deadline set on the connection interrupts a long statement through the progress handler.
 */
#include "util/db/DbConnection.h"

#include "util/db/DbError.h"
#include "util/db/PriceListYear.h"
#include "util/db/SqliteBinding.h"
#include "util/ufile.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <sqlite3.h>

namespace {

// "[DB\95.mdb].QPL", "[db\tadil.mdb;pwd=x].Tbl" -> the file and the table reference.
const QRegularExpression &crossReferencePattern()
{
    // Group 1 is the file name ending in .mdb; an optional ";..." part up to ']' is skipped. The
    // match runs through the dot after the bracket, so replacing the whole match with "schema."
    // keeps the table name. For example, "[DB\95.mdb].QPL" captures "DB\95.mdb".
    static const QRegularExpression re(QStringLiteral(R"(\[([^\[\];]+?\.mdb)(?:;[^\]]*)?\]\s*\.)"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

QString schemaFor(const QString &relativeFile)
{
    // Backslashes become slashes so QFileInfo sees the folder. "DB\95.mdb" gives the base "95" and
    // the schema "x_95"; "db\tadil.mdb" gives "x_tadil".
    QString base = QFileInfo(QString(relativeFile).replace(QLatin1Char('\\'), QLatin1Char('/'))).completeBaseName().toLower();
    base.replace(QRegularExpression(QStringLiteral("[^a-z0-9_]")), QStringLiteral("_"));
    return QStringLiteral("x_") + base;
}

bool isYearSchema(const QString &schema)
{
    // Only two digits after "x_" make a year schema: "x_95" is one, "x_tadil" is not.
    static const QRegularExpression re(QStringLiteral("^x_\\d\\d$"));
    return re.match(schema).hasMatch();
}

void bindAll(QSqlQuery &q, const QVariantList &binds)
{
    // QSqlQuery positions are zero-based, so binds[0] fills the first '?'.
    for (int i = 0; i < binds.size(); ++i)
        q.bindValue(i, binds[i]);
}

} // namespace

DbConnection::DbConnection(const QString &name, QObject *owner)
    : QObject(owner),
      m_connectionName(name + QLatin1Char('#') + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    setObjectName(name);
    QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
}

DbConnection::~DbConnection()
{
    // Closing first finalizes the kept statements and closes the database before Qt drops the
    // registration.
    close();
    QSqlDatabase::removeDatabase(m_connectionName);
}

QSqlDatabase DbConnection::database() const
{
    // false: the registered connection is returned as it is, never opened here.
    return QSqlDatabase::database(m_connectionName, false);
}

sqlite3 *DbConnection::handle() const
{
    const QVariant h = database().driver()->handle();
    // The Qt driver hands out the sqlite3 pointer inside a QVariant; without a valid one this
    // returns nullptr and callers skip the raw-handle work.
    return h.isValid() ? *static_cast<sqlite3 *const *>(h.data()) : nullptr;
}

bool DbConnection::open(const QString &fileName, Mode mode)
{
    // Any file already open is closed first; on a false return m_openError holds the reason.
    close();
    m_openError.clear();
    const QString path = ufile::resolveCaseInsensitive(fileName);
    const QFileInfo info(path);
    // The engine would create a missing file; a missing file must stay missing.
    if (!info.exists() || !info.isFile()) {
        m_openError = QStringLiteral("unable to open database file");
        return false;
    }

    QSqlDatabase db = database();
    db.setDatabaseName(info.absoluteFilePath());
    db.setConnectOptions(mode == Mode::ReadOnly ? QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000;QSQLITE_OPEN_READONLY")
                                                : QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open()) {
        m_openError = db.lastError().databaseText();
        return false;
    }
    m_fileName = info.absoluteFilePath();
    m_open = true;
    m_mode = mode;
    // Settings are applied before the probe, so the probe already runs under the value limit and
    // the progress handler.
    applySettings();
    // A file that is not a database opens happily and fails on the first read.
    QSqlQuery probe(db);
    if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
        const QString error = probe.lastError().databaseText();
        probe.finish();
        // The error text is read before close, because close finalizes and resets the connection
        // (m_open is already true here).
        close();
        m_openError = error;
        return false;
    }
    probe.finish();
    // WAL journaling and full sync are set only on a writable file; their results are not checked.
    if (mode == Mode::ReadWrite) {
        QSqlQuery q(db);
        q.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        q.exec(QStringLiteral("PRAGMA synchronous=FULL"));
    }
    emit opened();
    return true;
}

void DbConnection::applySettings()
{
    if (sqlite3 *h = handle()) {
        // Defensive mode, an untrusted schema, no extension loading and no triggers; values are
        // capped at ValueLimit, and progress runs about every 1000 virtual-machine steps.
        sqlite3_db_config(h, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
        sqlite3_db_config(h, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
        sqlite3_db_config(h, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
        sqlite3_db_config(h, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
        sqlite3_limit(h, SQLITE_LIMIT_LENGTH, ValueLimit);
        sqlite3_progress_handler(h, 1000, &DbConnection::progress, this);
    }
    QSqlQuery q(database());
    // Foreign-key enforcement is switched off on every open.
    q.exec(QStringLiteral("PRAGMA foreign_keys=OFF"));
}

int DbConnection::progress(void *self)
{
    const auto *c = static_cast<const DbConnection *>(self);
    // A non-zero return makes SQLite interrupt the running statement. After setDeadline(2000), the
    // first callback past 2000 ms returns 1; -1 means no deadline.
    return c->m_deadline >= 0 && c->m_deadlineClock.elapsed() > c->m_deadline ? 1 : 0;
}

void DbConnection::setDeadline(qint64 msecs)
{
    // The clock restarts on each call, so the deadline counts from the latest call.
    m_deadlineClock.start();
    m_deadline = msecs;
}

void DbConnection::clearDeadline()
{
    m_deadline = -1;
}

void DbConnection::close()
{
    // With nothing open, the Qt database is still closed (a failed open may have opened it) but
    // aboutToClose is not emitted.
    if (!m_open) {
        database().close();
        return;
    }
    // Listeners hear aboutToClose while statements and the connection are still alive; kept
    // statements are finalized before the database closes.
    emit aboutToClose();
    finalizeStatements();
    if (m_transactionDepth > 0)
        database().rollback();
    m_transactionDepth = 0;
    m_attached.clear();
    database().close();
    m_open = false;
    m_mode = Mode::ReadWrite;
    m_fileName.clear();
}

sqlite3_stmt *DbConnection::prepared(const QString &sql, const QVariantList &binds)
{
    if (!m_open)
        throw DbError(QStringLiteral("پايگاه داده باز نيست؛ ابتدا پروژه را باز کنيد."));
    sqlite3 *db = handle();
    // Resolving attaches the files the text reads, also for a kept statement: the year
    // it names may have been let go since.
    const QString resolved = resolveCrossDatabase(sql);
    // The cache key is the unresolved text, so the same text reuses its statement while resolution
    // still reattaches files every time.
    sqlite3_stmt *st = m_statements.value(sql);
    if (!st) {
        const QByteArray text = resolved.toUtf8();
        if (sqlite3_prepare_v3(db, text.constData(), int(text.size()), SQLITE_PREPARE_PERSISTENT, &st, nullptr) != SQLITE_OK) {
            const QString error = QString::fromUtf8(sqlite3_errmsg(db));
            sqlite3_finalize(st);
            throw DbError(error);
        }
        m_statements.insert(sql, st);
    }
    // Old bindings are cleared, so a shorter binds list leaves no value from the last run; SQLite
    // parameters count from 1.
    sqlite3_clear_bindings(st);
    for (int i = 0; i < binds.size(); ++i)
        bindVariant(st, i + 1, binds[i]);
    return st;
}

void DbConnection::exec(const QString &sql, const QVariantList &binds)
{
    // Rows are stepped to the end and discarded.
    forEachRow(sql, binds, {});
}

void DbConnection::forEachRow(const QString &sql, const QVariantList &binds,
                              const std::function<void(sqlite3_stmt *)> &reader)
{
    sqlite3_stmt *st = prepared(sql, binds);
    int rc;
    // The statement is stepped to completion and reset on both paths, so the kept statement can
    // run again. The error is read before the reset.
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        if (reader)
            reader(st);
    }
    if (rc != SQLITE_DONE) {
        const QString error = QString::fromUtf8(sqlite3_errmsg(handle()));
        sqlite3_reset(st);
        throw DbError(error);
    }
    sqlite3_reset(st);
}

qint64 DbConnection::lastInsertId() const
{
    sqlite3 *db = handle();
    // 0 when there is no handle.
    return db ? sqlite3_last_insert_rowid(db) : 0;
}

void DbConnection::finalizeStatements()
{
    for (sqlite3_stmt *st : std::as_const(m_statements))
        sqlite3_finalize(st);
    m_statements.clear();
}

QSqlQuery DbConnection::select(const QString &sql, const QVariantList &binds)
{
    if (!m_open)
        throw DbError(QStringLiteral("پايگاه داده باز نيست؛ ابتدا پروژه را باز کنيد."));
    // Each call builds a fresh forward-only query that is not kept; the caller finishes it to
    // release the read.
    QSqlQuery q(database());
    q.setForwardOnly(true);
    const QString text = resolveCrossDatabase(sql);
    if (!q.prepare(text))
        throw DbError(q.lastError().text());
    bindAll(q, binds);
    if (!q.exec())
        throw DbError(q.lastError().text());
    return q;
}

QVariant DbConnection::scalar(const QString &sql, const QVariantList &binds)
{
    QSqlQuery q = select(sql, binds);
    QVariant v;
    // Only the first column of the first row is read; no row gives an invalid QVariant. finish
    // releases the statement at once.
    if (q.next())
        v = q.value(0);
    q.finish();
    return v;
}

QString DbConnection::resolveCrossDatabase(const QString &sql)
{
    // Text without '[' holds no file reference and is returned untouched.
    if (!sql.contains(QLatin1Char('[')))
        return sql;
    QString out;
    int last = 0;
    auto it = crossReferencePattern().globalMatch(sql);
    while (it.hasNext()) {
        const auto m = it.next();
        const QString file = m.captured(1);
        const QString schema = schemaFor(file);
        // A file is attached only the first time its schema appears. A new year first detaches any
        // other year schema.
        if (!m_attached.contains(schema)) {
            if (isYearSchema(schema)) {
                // One price-list year at a time: the open project's.
                const QStringList years = m_attached.keys();
                for (const QString &other : years)
                    if (isYearSchema(other)) {
                        QSqlQuery(database()).exec(QStringLiteral("DETACH DATABASE %1").arg(other));
                        m_attached.remove(other);
                    }
            }
            // A year's list is only ever taken from the program's DB folder.
            attach(schema, isYearSchema(schema) ? PriceListYear::file(schema.mid(2)) : ufile::progPath(file));
        }
        // Text between matches is copied as it stands. "SELECT * FROM [DB\95.mdb].QPL" becomes
        // "SELECT * FROM x_95.QPL".
        out += QStringView(sql).mid(last, m.capturedStart() - last);
        out += schema + QLatin1Char('.');
        last = m.capturedEnd();
    }
    out += QStringView(sql).mid(last);
    return out;
}

QString DbConnection::pointToYear(const QString &sql, const QString &year)
{
    static const QRegularExpression re(QStringLiteral(R"(\[\s*DB[\\/](\d\d)\.mdb)"),
                                       QRegularExpression::CaseInsensitiveOption);
    QString out = sql;
    auto it = re.globalMatch(sql);
    while (it.hasNext()) {
        const auto m = it.next();
        // The replacement is always two characters over two, so match positions taken from sql
        // stay valid in out. Year "5" gives "05"; "1402" gives "14".
        out.replace(m.capturedStart(1), m.capturedLength(1), year.rightJustified(2, QLatin1Char('0')).left(2));
    }
    return out;
}

bool DbConnection::attach(const QString &schema, const QString &file)
{
    const QFileInfo info(file);
    // Fails when no file is open or the path is not an existing file. The schema goes into the
    // text and the path is bound.
    if (!m_open || !info.isFile())
        return false;
    QSqlQuery q(database());
    q.prepare(QStringLiteral("ATTACH DATABASE ? AS %1").arg(schema));
    q.addBindValue(info.absoluteFilePath());
    if (!q.exec())
        return false;
    q.exec(QStringLiteral("PRAGMA %1.journal_mode=WAL").arg(schema));
    q.exec(QStringLiteral("PRAGMA %1.synchronous=FULL").arg(schema));
    m_attached.insert(schema, info.absoluteFilePath());
    return true;
}

void DbConnection::bulk(const std::function<void()> &pass)
{
    if (!m_open)
        throw DbError(QStringLiteral("پايگاه داده باز نيست؛ ابتدا پروژه را باز کنيد."));
    // Nested calls join the outer transaction; only the outermost call begins and commits. On an
    // exception the depth is restored and the exception rethrown.
    const bool outer = m_transactionDepth == 0;
    if (outer && !database().transaction())
        throw DbError(database().lastError().text());
    ++m_transactionDepth;
    try {
        pass();
    } catch (...) {
        --m_transactionDepth;
        if (outer && m_open)
            database().commit();
        throw;
    }
    --m_transactionDepth;
    if (outer && !database().commit())
        throw DbError(database().lastError().text());
}

bool DbConnection::copyTo(const QString &target, QString *error)
{
    if (!m_open) {
        if (error)
            *error = QStringLiteral("پايگاه داده باز نيست؛ ابتدا پروژه را باز کنيد.");
        return false;
    }
    sqlite3 *dest = nullptr;
    const QByteArray targetName = target.toUtf8();
    // The target is created when missing. Stepping with -1 copies every page in one pass, and
    // SQLITE_DONE is mapped to success.
    int rc = sqlite3_open_v2(targetName.constData(), &dest, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_backup *b = sqlite3_backup_init(dest, "main", handle(), "main");
        if (b) {
            rc = sqlite3_backup_step(b, -1);
            sqlite3_backup_finish(b);
            if (rc == SQLITE_DONE)
                rc = SQLITE_OK;
        } else {
            rc = sqlite3_errcode(dest);
        }
    }
    if (rc != SQLITE_OK && error)
        *error = QString::fromUtf8(dest ? sqlite3_errmsg(dest) : sqlite3_errstr(rc));
    sqlite3_close(dest);
    return rc == SQLITE_OK;
}
