#include "analysis/tables/AnalysisTableRows.h"

#include "analysis/AnalysedItemsOrder.h"
#include "data/TMDM.h"
#include "util/db/DbConnection.h"
#include "util/db/Dataset.h"
#include "util/db/QueryDataset.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// Reads every row of sql, handing each to read with the query and the indexes of names.
template <typename Row>
QList<Row> readAll(TMDM &mdm, const QString &sql, const QStringList &names,
                   const std::function<Row(const QSqlQuery &, const QList<int> &)> &read)
{
    QSqlQuery q = mdm.ADOConnectionProject->select(sql);
    QList<int> at;
    for (const QString &name : names)
        at << q.record().indexOf(name);
    QList<Row> rows;
    while (q.next())
        rows << read(q, at);
    return rows;
}

qint64 whole(const QVariant &v)
{
    return Dataset::toInt(v);
}

double number(const QVariant &v)
{
    return Dataset::toDouble(v);
}

Money money(const QVariant &v)
{
    return Money::fromVariant(v);
}

// The analysed items query, as the analysed items view reads it, in the order given.
QList<AnalysisItemRow> readItems(TMDM &mdm, const QString &sql)
{
    const QStringList names{"ProjAnayse.MasterItem", "Desc", "UnitName", "phi", "phiP", "Qty", "Mablagh", "IsStar",
                            "IsIn65", "qpl.Code", "Fahares.Name", "Chapters.ChapterNo", "Chapters.chaptername",
                            "ZaribMantaghe", "ZaribSayer"};
    return readAll<AnalysisItemRow>(mdm, sql, names, [](const QSqlQuery &q, const QList<int> &at) {
        AnalysisItemRow r;
        r.item = whole(q.value(at[0]));
        r.desc = q.value(at[1]).toString();
        r.unit = q.value(at[2]).toString();
        // The list price is read as whole rials, as the estimate amounts are.
        r.phi = Money::fromRials(money(q.value(at[3])).roundedRials());
        r.phiP = money(q.value(at[4]));
        r.qty = number(q.value(at[5]));
        r.mablagh = money(q.value(at[6]));
        r.star = Dataset::toBool(q.value(at[7]));
        r.in65 = Dataset::toBool(q.value(at[8]));
        r.disciplineCode = whole(q.value(at[9]));
        r.disciplineName = q.value(at[10]).toString();
        r.chapterNo = int(whole(q.value(at[11])));
        r.chapterName = q.value(at[12]).toString();
        r.zaribMantaghe = number(q.value(at[13]));
        r.zaribSayer = number(q.value(at[14]));
        return r;
    });
}

} // namespace

long double AnalysisItemRow::total() const
{
    return phi.toLongDouble() * qty * zaribMantaghe * zaribSayer;
}

long double AnalysisItemRow::plainTotal() const
{
    return phi.toLongDouble() * qty;
}

long double AnalysisResourceRow::amount() const
{
    return phiP.toLongDouble() * qtyP * coefP;
}

QList<AnalysisItemRow> AnalysisTableRows::items(TMDM &mdm)
{
    return readItems(mdm, AnalysedItemsOrder::withOrder(mdm.AQProjAnalyse->sql(), AnalysedItemsOrder::Design));
}

QList<AnalysisItemRow> AnalysisTableRows::itemsAsViewed(TMDM &mdm)
{
    return readItems(mdm, mdm.AQProjAnalyse->sql());
}

QList<AnalysisChapterRow> AnalysisTableRows::chapters(TMDM &mdm)
{
    const QString sql = QStringLiteral(
        "SELECT c.FaharesId, f.Name, c.ChapterNo, c.ChapterName, c.\"Rows\", c.AnalRows, c.Percent, c.BaravordPercent,"
        " c.Paye, c.GPaye, c.MablaghPK, f.ZaribBalaSari"
        " FROM AnalChapters c INNER JOIN ProjFahares f ON f.Code = c.FaharesId ORDER BY c.FaharesId, c.ChapterNo, c.ID");
    const QStringList names{"FaharesId", "Name", "ChapterNo", "ChapterName", "Rows", "AnalRows", "Percent",
                            "BaravordPercent", "Paye", "GPaye", "MablaghPK", "ZaribBalaSari"};
    return readAll<AnalysisChapterRow>(mdm, sql, names, [](const QSqlQuery &q, const QList<int> &at) {
        AnalysisChapterRow r;
        r.disciplineCode = whole(q.value(at[0]));
        r.disciplineName = q.value(at[1]).toString();
        r.chapterNo = int(whole(q.value(at[2])));
        r.chapterName = q.value(at[3]).toString();
        r.rows = int(whole(q.value(at[4])));
        r.analRows = int(whole(q.value(at[5])));
        r.percent = number(q.value(at[6]));
        r.baravordPercent = number(q.value(at[7]));
        r.paye = money(q.value(at[8]));
        r.gPaye = money(q.value(at[9]));
        r.mablaghPK = money(q.value(at[10]));
        r.zaribBalaSari = number(q.value(at[11]));
        return r;
    });
}

QList<AnalysisDisciplineRow> AnalysisTableRows::disciplines(TMDM &mdm)
{
    const QString sql = QStringLiteral(
        "SELECT Code, Name, MablaghBaravord, MablaghPK, ZaribBalaSari, ZaribMantaghe, ZaribTajhizKargah, ZaribSayer,"
        " ZaribTadilAnalyse FROM ProjFahares ORDER BY ID");
    const QStringList names{"Code", "Name", "MablaghBaravord", "MablaghPK", "ZaribBalaSari", "ZaribMantaghe",
                            "ZaribTajhizKargah", "ZaribSayer", "ZaribTadilAnalyse"};
    return readAll<AnalysisDisciplineRow>(mdm, sql, names, [](const QSqlQuery &q, const QList<int> &at) {
        AnalysisDisciplineRow r;
        r.code = whole(q.value(at[0]));
        r.name = q.value(at[1]).toString();
        r.mablaghBaravord = money(q.value(at[2]));
        r.mablaghPK = money(q.value(at[3]));
        r.zaribBalaSari = number(q.value(at[4]));
        r.zaribMantaghe = number(q.value(at[5]));
        r.zaribTajhizKargah = number(q.value(at[6]));
        r.zaribSayer = number(q.value(at[7]));
        r.zaribTadilAnalyse = number(q.value(at[8]));
        return r;
    });
}

QList<AnalysisResourceRow> AnalysisTableRows::resources(TMDM &mdm)
{
    // The resource rows view's query, without its one-item filter.
    const QStringList names{"Code", "qpl.name", "Chapters.ChapterNo", "ChapterName", "ProjAnalyseDet.masteritem",
                            "Desc", "qpl.unitname", "phi", "IsStarNewItem", "IsStarPriceItem", "Category",
                            "ResCategory.name", "ResDesc", "UnitName", "phiP", "QtyP", "CoefP"};
    return readAll<AnalysisResourceRow>(mdm, mdm.AQProjAnalyseDet->sql(), names, [](const QSqlQuery &q, const QList<int> &at) {
        AnalysisResourceRow r;
        r.disciplineCode = whole(q.value(at[0]));
        r.disciplineName = q.value(at[1]).toString();
        r.chapterNo = int(whole(q.value(at[2])));
        r.chapterName = q.value(at[3]).toString();
        r.item = whole(q.value(at[4]));
        r.itemDesc = q.value(at[5]).toString();
        r.itemUnit = q.value(at[6]).toString();
        r.phi = money(q.value(at[7]));
        r.star = Dataset::toBool(q.value(at[8])) || Dataset::toBool(q.value(at[9]));
        r.category = int(whole(q.value(at[10])));
        r.categoryName = q.value(at[11]).toString();
        r.resDesc = q.value(at[12]).toString();
        r.resUnit = q.value(at[13]).toString();
        r.phiP = money(q.value(at[14]));
        r.qtyP = number(q.value(at[15]));
        r.coefP = number(q.value(at[16]));
        return r;
    });
}
