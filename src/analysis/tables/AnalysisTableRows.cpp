/*
 * Reads the rows of the analysis tables straight from the SQLite statements the project connection
 * steps, mapping result columns by name into plain structs. readAll finds the position of each
 * requested name on the first row and reuses those positions for every later row. RowReader
 * converts each column using the engine's own type where it can, and falls back to the Dataset
 * conversions otherwise. Both item reads share one column list and differ only in the order
 * applied to the view's query. The chapter and discipline reads use fixed queries, and the
 * resource read reuses the resource view's query.
 */
#include "analysis/tables/AnalysisTableRows.h"

#include "analysis/AnalysedItemsOrder.h"
#include "data/TMDM.h"
#include "util/db/DbConnection.h"
#include "util/db/Dataset.h"
#include "util/db/QueryDataset.h"

#include <sqlite3.h>

namespace {

// The columns of one result row, found by name once per query: read straight from the
// engine, since the tables read every row of the project.
class RowReader
{
public:
    // at holds one column position per requested name, or -1 when no column matched. A reader is
    // only meaningful inside the row callback, while st points at the current row.
    RowReader(sqlite3_stmt *st, const QList<int> &at) : m_st(st), m_at(at) {}

    QString text(int k) const
    {
        const int c = m_at[k];
        // Every reader returns its default for an unmatched column (empty text, 0, false, default
        // Money), so a missing column never raises an error.
        if (c < 0)
            return {};
        const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(m_st, c));
        // A NULL column gives a null pointer and so a null QString. The byte count bounds the
        // UTF-8 conversion.
        return bytes ? QString::fromUtf8(bytes, sqlite3_column_bytes(m_st, c)) : QString();
    }
    qint64 whole(int k) const
    {
        const int c = m_at[k];
        if (c < 0)
            return 0;
        // INTEGER columns are read directly. REAL, text and NULL columns go through
        // Dataset::toInt.
        return sqlite3_column_type(m_st, c) == SQLITE_INTEGER ? sqlite3_column_int64(m_st, c)
                                                              : Dataset::toInt(variant(c));
    }
    double number(int k) const
    {
        const int c = m_at[k];
        if (c < 0)
            return 0;
        const int type = sqlite3_column_type(m_st, c);
        return type == SQLITE_INTEGER || type == SQLITE_FLOAT ? sqlite3_column_double(m_st, c)
                                                              : Dataset::toDouble(variant(c));
    }
    bool flag(int k) const { return Dataset::toBool(m_at[k] < 0 ? QVariant() : variant(m_at[k])); }
    Money money(int k) const
    {
        const int c = m_at[k];
        if (c < 0)
            return {};
        // An INTEGER column is taken as whole rials and a REAL one goes through fromDouble. Text
        // and NULL columns go through fromVariant.
        switch (sqlite3_column_type(m_st, c)) {
        case SQLITE_INTEGER:
            return Money::fromRials(sqlite3_column_int64(m_st, c));
        case SQLITE_FLOAT:
            return Money::fromDouble(sqlite3_column_double(m_st, c));
        default:
            return Money::fromVariant(variant(c));
        }
    }

private:
    QVariant variant(int c) const
    {
        // Text and blob columns both fall to the default branch and are read as UTF-8 text.
        switch (sqlite3_column_type(m_st, c)) {
        case SQLITE_INTEGER:
            return QVariant::fromValue<qlonglong>(sqlite3_column_int64(m_st, c));
        case SQLITE_FLOAT:
            return sqlite3_column_double(m_st, c);
        case SQLITE_NULL:
            return {};
        default:
            return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(m_st, c)),
                                     sqlite3_column_bytes(m_st, c));
        }
    }
    sqlite3_stmt *m_st;
    // A reference to the position list owned by readAll, so a reader must not outlive that call.
    const QList<int> &m_at;
};

// Reads every row of sql, handing each to read with its columns found by names.
template <typename Row>
QList<Row> readAll(TMDM &mdm, const QString &sql, const QStringList &names, const std::function<Row(const RowReader &)> &read)
{
    QList<Row> rows;
    QList<int> at;
    mdm.ADOConnectionProject->forEachRow(sql, {}, [&](sqlite3_stmt *st) {
        // at is empty only before the first row, so the lookup runs once. If names is empty, at
        // stays empty and the lookup repeats on every row.
        if (at.isEmpty()) {
            QStringList columns;
            for (int c = 0; c < sqlite3_column_count(st); ++c)
                columns << QString::fromUtf8(sqlite3_column_name(st, c));
            for (const QString &name : names) {
                int found = columns.indexOf(name);
                // An exact match wins; otherwise the first case-insensitive match is taken, so
                // "desc" finds "Desc". Qualified names such as "qpl.Code" match only a column
                // reported under that exact text.
                for (int c = 0; found < 0 && c < columns.size(); ++c)
                    if (columns[c].compare(name, Qt::CaseInsensitive) == 0)
                        found = c;
                // One entry is added per name, even when unmatched, so the indexes the read
                // callbacks use always line up with names.
                at << found;
            }
        }
        // A query with no rows returns an empty list.
        rows << read(RowReader(st, at));
    });
    return rows;
}

// The analysed items query, as the analysed items view reads it, in the order given.
QList<AnalysisItemRow> readItems(TMDM &mdm, const QString &sql)
{
    // The read callback below uses positions in this list, so the two must change together.
    const QStringList names{"ProjAnayse.MasterItem", "Desc", "UnitName", "phi", "phiP", "Qty", "Mablagh", "IsStar",
                            "IsIn65", "qpl.Code", "Fahares.Name", "Chapters.ChapterNo", "Chapters.chaptername",
                            "ZaribMantaghe", "ZaribSayer"};
    return readAll<AnalysisItemRow>(mdm, sql, names, [](const RowReader &q) {
        AnalysisItemRow r;
        r.item = q.whole(0);
        r.desc = q.text(1);
        r.unit = q.text(2);
        // The list price is read as whole rials, as the estimate amounts are.
        r.phi = Money::fromRials(q.money(3).roundedRials());
        r.phiP = q.money(4);
        r.qty = q.number(5);
        r.mablagh = q.money(6);
        r.star = q.flag(7);
        r.in65 = q.flag(8);
        r.disciplineCode = q.whole(9);
        r.disciplineName = q.text(10);
        r.chapterNo = int(q.whole(11));
        r.chapterName = q.text(12);
        r.zaribMantaghe = q.number(13);
        r.zaribSayer = q.number(14);
        return r;
    });
}

} // namespace

long double AnalysisItemRow::total() const
{
    // Computed in long double and left unrounded; rounding is up to the table that prints it.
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
    // Design order is forced here. itemsAsViewed below keeps whatever order the view's query has
    // at the time.
    return readItems(mdm, AnalysedItemsOrder::withOrder(mdm.AQProjAnalyse->sql(), AnalysedItemsOrder::Design));
}

QList<AnalysisItemRow> AnalysisTableRows::itemsAsViewed(TMDM &mdm)
{
    return readItems(mdm, mdm.AQProjAnalyse->sql());
}

QList<AnalysisChapterRow> AnalysisTableRows::chapters(TMDM &mdm)
{
    // Rows is quoted because ROWS is an SQLite keyword. The inner join drops chapters whose
    // FaharesId has no ProjFahares row, and c.ID breaks ties within a chapter number.
    const QString sql = QStringLiteral(
        "SELECT c.FaharesId, f.Name, c.ChapterNo, c.ChapterName, c.\"Rows\", c.AnalRows, c.Percent, c.BaravordPercent,"
        " c.Paye, c.GPaye, c.MablaghPK, f.ZaribBalaSari"
        " FROM AnalChapters c INNER JOIN ProjFahares f ON f.Code = c.FaharesId ORDER BY c.FaharesId, c.ChapterNo, c.ID");
    const QStringList names{"FaharesId", "Name", "ChapterNo", "ChapterName", "Rows", "AnalRows", "Percent",
                            "BaravordPercent", "Paye", "GPaye", "MablaghPK", "ZaribBalaSari"};
    return readAll<AnalysisChapterRow>(mdm, sql, names, [](const RowReader &q) {
        AnalysisChapterRow r;
        r.disciplineCode = q.whole(0);
        r.disciplineName = q.text(1);
        r.chapterNo = int(q.whole(2));
        r.chapterName = q.text(3);
        r.rows = int(q.whole(4));
        r.analRows = int(q.whole(5));
        r.percent = q.number(6);
        r.baravordPercent = q.number(7);
        r.paye = q.money(8);
        r.gPaye = q.money(9);
        r.mablaghPK = q.money(10);
        r.zaribBalaSari = q.number(11);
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
    return readAll<AnalysisDisciplineRow>(mdm, sql, names, [](const RowReader &q) {
        AnalysisDisciplineRow r;
        r.code = q.whole(0);
        r.name = q.text(1);
        r.mablaghBaravord = q.money(2);
        r.mablaghPK = q.money(3);
        r.zaribBalaSari = q.number(4);
        r.zaribMantaghe = q.number(5);
        r.zaribTajhizKargah = q.number(6);
        r.zaribSayer = q.number(7);
        r.zaribTadilAnalyse = q.number(8);
        return r;
    });
}

QList<AnalysisResourceRow> AnalysisTableRows::resources(TMDM &mdm)
{
    // The resource rows view's query, without its one-item filter.
    const QStringList names{"Code", "qpl.name", "Chapters.ChapterNo", "ChapterName", "ProjAnalyseDet.masteritem",
                            "Desc", "qpl.unitname", "phi", "IsStarNewItem", "IsStarPriceItem", "Category",
                            "ResCategory.name", "ResDesc", "UnitName", "phiP", "QtyP", "CoefP"};
    return readAll<AnalysisResourceRow>(mdm, mdm.AQProjAnalyseDet->sql(), names, [](const RowReader &q) {
        AnalysisResourceRow r;
        r.disciplineCode = q.whole(0);
        r.disciplineName = q.text(1);
        r.chapterNo = int(q.whole(2));
        r.chapterName = q.text(3);
        r.item = q.whole(4);
        r.itemDesc = q.text(5);
        r.itemUnit = q.text(6);
        r.phi = q.money(7);
        // A resource row counts as starred when either of its two star flags is set.
        r.star = q.flag(8) || q.flag(9);
        r.category = int(q.whole(10));
        r.categoryName = q.text(11);
        r.resDesc = q.text(12);
        r.resUnit = q.text(13);
        r.phiP = q.money(14);
        r.qtyP = q.number(15);
        r.coefP = q.number(16);
        return r;
    });
}
