/*
 * Holds the two order lists of the analysed items query and splices one onto a query in place of
 * its last ORDER BY clause.
 */
#include "analysis/AnalysedItemsOrder.h"

const QString AnalysedItemsOrder::Design =
    QStringLiteral("QPL.\"Fahares.ID\", QPL.\"Chapters.ChapterNo\", ProjAnayse.MasterItem");
const QString AnalysedItemsOrder::Descending =
    QStringLiteral("ProjAnayse.Mablagh * ProjFahares.ZaribMantaghe * ProjFahares.ZaribSayer DESC");

QString AnalysedItemsOrder::withOrder(const QString &sql, const QString &order)
{
    static const QString OrderBy = QStringLiteral(" ORDER BY ");
    // The last match is taken, case-insensitively, so an earlier ORDER BY inside a subquery is
    // kept; for example, "… order by a" with order "b" gives "… ORDER BY b", and a query with no
    // ORDER BY gets the clause appended.
    const int at = sql.lastIndexOf(OrderBy, -1, Qt::CaseInsensitive);
    return (at < 0 ? sql : sql.left(at)) + OrderBy + order;
}
