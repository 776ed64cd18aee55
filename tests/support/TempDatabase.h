#pragma once

#include <QString>
#include <QStringList>

// Makes a small SQLite file from statements, outside the program's own connections.
// Returns false (and leaves no file) when a statement fails.
bool makeDatabase(const QString &path, const QStringList &statements);

// Runs one query on a file with a fresh engine connection and returns the first column
// of every row as text; used to check what really reached the disk.
QStringList queryFile(const QString &path, const QString &sql);
