/*
 * Reads the measurement rows a report covers with one query: the fixed select, pointed at the
 * project's year, the filter's WHERE and an ORDER BY, then copies each result row into a
 * ReportRow.
 */
#include "reports/ReportRows.h"

#include "data/TMDM.h"
#include "util/db/DbConnection.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

const char *const Select =
    "SELECT QPL.\"Fahares.ID\", QPL.Code, QPL.Name, QPL.\"Chapters.ID\", QPL.ChapterName, QPL.MasterItem,"
    " QPL.\"Desc\", QPL.UnitName, QPL.phi, QPL.IsStarNewItem, QPL.IsStarPriceItem, Places.ID, Places.PlaceName,"
    " Rizmetre.Notify,"
    " noP, lengthP, widthP, heightP, WeightP, QuantityP, ZaribP,"
    " noN, lengthN, widthN, heightN, WeightN, QuantityN, ZaribN,"
    " noK, lengthK, widthK, heightK, WeightK, QuantityK, ZaribK"
    " FROM Rizmetre INNER JOIN Places ON Rizmetre.PlaceId = Places.ID"
    " INNER JOIN [DB\\87.mdb].QPL AS QPL ON Rizmetre.Item = QPL.MasterItem";

} // namespace

QList<ReportRow> ReportRows::read(TMDM &mdm, const ReportFilter &filter)
{
    mdm.ensureStarItems(); // the rows of a star item are read through the list's row of it
    QString sql = DbConnection::pointToYear(QString::fromUtf8(Select), mdm.queryYear());
    QVariantList binds;
    // The filter appends its values to binds in the same order as its placeholders.
    sql += filter.whereOfRows(binds);
    // This order is the discipline, chapter, item order ReportGroups::of needs; place, row number
    // and ID then fix the order inside an item.
    sql += QStringLiteral(" ORDER BY QPL.\"Fahares.ID\", QPL.\"Chapters.ID\", QPL.MasterItem, Places.ID, Rizmetre.\"Row\", Rizmetre.ID");

    QSqlQuery q = mdm.ADOConnectionProject->select(sql, binds);
    QList<ReportRow> rows;
    const auto number = [&q](int i) { return q.value(i).toDouble(); };
    while (q.next()) {
        ReportRow r;
        r.disciplineId = q.value(0).toLongLong();
        r.disciplineCode = q.value(1).toLongLong();
        r.disciplineName = q.value(2).toString();
        r.chapterId = q.value(3).toLongLong();
        r.chapterName = q.value(4).toString();
        r.item = q.value(5).toLongLong();
        r.desc = q.value(6).toString();
        r.unit = q.value(7).toString();
        r.phi = Money::fromVariant(q.value(8));
        // A row counts as star when either star flag is set.
        r.star = q.value(9).toBool() || q.value(10).toBool();
        r.placeId = q.value(11).toLongLong();
        r.placeName = q.value(12).toString();
        r.notify = q.value(13).toString();
        for (int x = 0; x < 3; ++x) {
            // After the 14 fixed columns come three blocks of seven, in Party order: P at 14, N at
            // 21 and K at 28, each in the field order of Measures.
            const int at = 14 + x * 7;
            r.sets[x] = {number(at), number(at + 1), number(at + 2), number(at + 3), number(at + 4), number(at + 5),
                         number(at + 6)};
        }
        rows << r;
    }
    return rows;
}
