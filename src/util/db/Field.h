#pragma once

#include <QString>

// What a column holds, read from its declared type in the database.
enum class FieldKind { Integer, Double, Money, Bool, Text, Memo, Blob, DateTime, Unknown };

FieldKind fieldKindFromDeclaredType(const QString &declared);
bool isNumericKind(FieldKind kind);

// A column of a dataset as grids and code see it.
struct Field
{
    QString name;
    FieldKind kind = FieldKind::Unknown;
    QString caption;       // header text in grids; the name when empty
    QString displayFormat; // e.g. "0.0000", "#,##0"; empty for the plain value
    bool calculated = false; // computed on read, never stored
    bool visible = true;

    QString title() const { return caption.isEmpty() ? name : caption; }
};
