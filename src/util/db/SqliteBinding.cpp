/*
 * Binds one variant to a 1-based statement parameter by its type: invalid or null binds NULL, the
 * integer kinds and bool a 64-bit integer, double and float a real, a byte array a blob, and any
 * other type its string form as UTF-8 text.
 */
#include "util/db/SqliteBinding.h"

#include <sqlite3.h>

void bindVariant(sqlite3_stmt *st, int at, const QVariant &v)
{
    if (!v.isValid() || v.isNull()) {
        sqlite3_bind_null(st, at);
        return;
    }
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
        sqlite3_bind_int64(st, at, v.toLongLong());
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        sqlite3_bind_double(st, at, v.toDouble());
        break;
    case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because b and u are
        // destroyed when their case ends.
        sqlite3_bind_blob(st, at, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        break;
    }
    default: {
        const QByteArray u = v.toString().toUtf8();
        sqlite3_bind_text(st, at, u.constData(), int(u.size()), SQLITE_TRANSIENT);
    }
    }
}
