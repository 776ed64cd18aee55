/*
 * Sums the amount of every priced measurement row of one statement, for one party's set of
 * measures, per discipline code and chapter. Each read first registers the SQL function RowAmount
 * on the project connection, so the grouped query works out each row's amount through RowQuantity
 * in C++. The query text is pointed at the price-list year before it runs, and each result row
 * becomes an Amount.
 */
#include "adjustment/ChapterAmounts.h"

#include "measurement/RowQuantity.h"
#include "util/db/DbConnection.h"
#include "util/db/DbError.h"

#include <sqlite3.h>

namespace {

// Turns a SQLite argument into a QVariant for Money::fromVariant; NULL and blob arguments both
// become an invalid QVariant.
QVariant variantOf(sqlite3_value *v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        return QVariant::fromValue<qlonglong>(sqlite3_value_int64(v));
    case SQLITE_FLOAT:
        return sqlite3_value_double(v);
    case SQLITE_TEXT:
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
    default:
        return {};
    }
}

// RowAmount(phi, no, length, width, height, weight, quantity, coefficient): the row amount
// of one set of measures.
void rowAmount(sqlite3_context *context, int, sqlite3_value **args)
{
    // The seven measures after phi are read as doubles, so SQLite gives 0.0 for NULL. The first
    // six go to RowQuantity::value, and the seventh, the coefficient, goes to mablagh.
    double m[7];
    for (int i = 0; i < 7; ++i)
        m[i] = sqlite3_value_double(args[i + 1]);
    const double value = RowQuantity::value(m[0], m[1], m[2], m[3], m[4], m[5]);
    sqlite3_result_int64(context, RowQuantity::mablagh(Money::fromVariant(variantOf(args[0])), value, m[6]));
}

void registerRowAmount(DbConnection &project)
{
    // Callable from the program's own statements only, never from a view or trigger of a
    // file from somebody else.
    sqlite3 *db = project.handle();
    // Registration runs on every read; a missing handle or a failed registration throws before any
    // query runs.
    if (!db || sqlite3_create_function_v2(db, "RowAmount", 8, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_DIRECTONLY,
                                          nullptr, rowAmount, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw DbError(QStringLiteral("RowAmount"));
}

} // namespace

QList<ChapterAmounts::Amount> ChapterAmounts::read(DbConnection &project, const QString &year, qint64 statementId,
                                                   const QString &basis)
{
    registerRowAmount(project);
    // An unknown basis still runs the grouped query but sums the literal 0. Basis "X" therefore
    // gives the same discipline and chapter list as "P", with every sum 0.
    const bool known = basis == QLatin1String("P") || basis == QLatin1String("N") || basis == QLatin1String("K");
    const QString x = known ? basis : QStringLiteral("P");
    const QString amount = known ? QStringLiteral("RowAmount(QPL.phi, no%1, length%1, width%1, height%1, Weight%1,"
                                                  " Quantity%1, Zarib%1)")
                                       .arg(x)
                                 : QStringLiteral("0");
    const QString sql = DbConnection::pointToYear(QStringLiteral(
        "SELECT QPL.Code, QPL.\"PriceList.ChapterNo\", SUM(%1)"
        " FROM Rizmetre INNER JOIN Places ON Rizmetre.PlaceId = Places.ID"
        " INNER JOIN [DB\\87.mdb].QPL AS QPL ON Rizmetre.Item = QPL.MasterItem"
        " WHERE Rizmetre.SoratvaziyatID = ?"
        " GROUP BY QPL.Code, QPL.\"PriceList.ChapterNo\""
        " ORDER BY QPL.Code, QPL.\"PriceList.ChapterNo\"").arg(amount), year);
    QList<Amount> out;
    project.forEachRow(sql, {QVariant::fromValue<qlonglong>(statementId)}, [&out](sqlite3_stmt *st) {
        // RowAmount returns integers, so SUM stays an integer and is read as int64, keeping large
        // totals whole.
        out << Amount{sqlite3_column_int64(st, 0), sqlite3_column_int(st, 1), sqlite3_column_int64(st, 2)};
    });
    return out;
}
