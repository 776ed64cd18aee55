/*
 * Maps a column's declared SQL type to a FieldKind by keyword tests on the trimmed, uppercased
 * text, and says which kinds hold numbers.
 */
#include "util/db/Field.h"

FieldKind fieldKindFromDeclaredType(const QString &declared)
{
    const QString t = declared.trimmed().toUpper();
    if (t.isEmpty())
        return FieldKind::Unknown;
    // The order of the tests decides the kind. The money keywords come before the INT test, so
    // "DECIMAL(10,2)" is Money. CHAR is tested before the exact TEXT, so "VARCHAR(50)" is Text
    // while "TEXT" is Memo.
    if (t.startsWith(QLatin1String("CURRENCY")) || t.startsWith(QLatin1String("DECIMAL"))
        || t.startsWith(QLatin1String("MONEY")) || t.startsWith(QLatin1String("NUMERIC")))
        return FieldKind::Money;
    if (t.startsWith(QLatin1String("BOOL")) || t == QLatin1String("YESNO") || t == QLatin1String("BIT"))
        return FieldKind::Bool;
    if (t.contains(QLatin1String("INT")) || t == QLatin1String("BYTE") || t == QLatin1String("COUNTER"))
        return FieldKind::Integer;
    if (t.startsWith(QLatin1String("DOUB")) || t.startsWith(QLatin1String("REAL")) || t.startsWith(QLatin1String("FLOAT")))
        return FieldKind::Double;
    if (t.startsWith(QLatin1String("DATE")) || t.startsWith(QLatin1String("TIME")))
        return FieldKind::DateTime;
    if (t.contains(QLatin1String("CHAR")))
        return FieldKind::Text;
    if (t == QLatin1String("TEXT") || t == QLatin1String("MEMO") || t.contains(QLatin1String("CLOB")))
        return FieldKind::Memo;
    if (t == QLatin1String("BLOB"))
        return FieldKind::Blob;
    return FieldKind::Unknown;
}

// Bool counts as numeric; DateTime, Text and the rest do not.
bool isNumericKind(FieldKind kind)
{
    return kind == FieldKind::Integer || kind == FieldKind::Double || kind == FieldKind::Money
           || kind == FieldKind::Bool;
}
