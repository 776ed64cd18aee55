#pragma once

#include <QVariant>

struct sqlite3_stmt;

// Binds a value to a statement parameter (1-based) by its kind: null, whole number,
// real, bytes or text.
void bindVariant(sqlite3_stmt *statement, int parameter, const QVariant &value);
