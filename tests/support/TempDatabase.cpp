/*
 * Two helpers that use SQLite files directly through the sqlite3 C API: one builds a file by
 * running statements in order, stopping at the first failure, and the other returns the first
 * column of each row of a read-only query.
 */
#include "support/TempDatabase.h"

#include <QFile>
#include <sqlite3.h>

bool makeDatabase(const QString &path, const QStringList &statements)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open(path.toUtf8().constData(), &db) != SQLITE_OK) {
        // sqlite3_open can return a handle even when it fails, so the handle is closed before
        // returning.
        sqlite3_close(db);
        return false;
    }
    bool ok = true;
    for (const QString &s : statements) {
        if (sqlite3_exec(db, s.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            ok = false;
            break;
        }
    }
    sqlite3_close(db);
    if (!ok)
        QFile::remove(path);
    return ok;
}

QStringList queryFile(const QString &path, const QString &sql)
{
    QStringList out;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return out;
    }
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW)
            out << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}
