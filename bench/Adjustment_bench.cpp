// Measures the adjustment of one statement of the large project (5,000 of its 100,000
// measurement rows, and the 5,000 of the statement before it): steps C to F, beside the
// plain SQL GROUP BY that sums the same rows' amounts per discipline and chapter.
//
//   build/program/Adjustment_bench

#include "LargeProject.h"
#include "adjustment/Adjustment.h"
#include "adjustment/TTDM.h"
#include "app/ProjectSession.h"
#include "data/TMDM.h"
#include "util/db/DbConnection.h"
#include "util/db/TableDataset.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlQuery>

#include <sqlite3.h>

namespace {

constexpr qint64 Chosen = 5;

struct Fixture
{
    LargeProject data;
    TMDM mdm;
    TTDM tdm;
    ProjectSession session{mdm};
    Adjustment adjustment{mdm, tdm, {}};
    Fixture()
    {
        QString adjustmentFile = data.dir.filePath("adjust.mdb");
        if (!session.OpenFile(data.projectFile()) || !tdm.NewTadilFile(adjustmentFile))
            std::abort();
        tdm.ADOConnectionTadilProj->exec("UPDATE Params SET Value = '1394' WHERE Name = 'SalMabna'");
        tdm.ADOConnectionTadilProj->exec("UPDATE Params SET Value = '4' WHERE Name = 'DoreyeMabna'");
        tdm.ATTadilProjParams->refresh();
        adjustment.takeStatements();
        adjustment.choose(Chosen);
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

void BM_AdjustmentStepsCToF(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        f.adjustment.formPeriods();
        f.adjustment.transferCurrent();
        f.adjustment.transferPrevious();
        f.adjustment.compute();
    }
    state.counters["adjustment"] =
        double(f.tdm.ADOConnectionTadilProj->scalar("SELECT MablaghTadil FROM Surats WHERE ID = ?", {Chosen}).toLongLong());
}
BENCHMARK(BM_AdjustmentStepsCToF)->Unit(benchmark::kMillisecond);

// The same amounts of the same two statements by one plain query: the quantity rule and
// the rounding written in SQL.
void BM_PlainGroupByOfTheSameAmounts(benchmark::State &state)
{
    Fixture &f = fixture();
    const QString sql = DbConnection::pointToYear(
        "SELECT Rizmetre.SoratvaziyatID, QPL.Code, QPL.\"PriceList.ChapterNo\", SUM(round(QPL.phi * ("
        " CASE WHEN ifnull(QuantityP, 0) <> 0 THEN QuantityP ELSE"
        "  (CASE WHEN ifnull(noP, 0) <> 0 THEN noP ELSE 1 END) * (CASE WHEN ifnull(lengthP, 0) <> 0 THEN lengthP ELSE 1 END)"
        "  * (CASE WHEN ifnull(widthP, 0) <> 0 THEN widthP ELSE 1 END) * (CASE WHEN ifnull(heightP, 0) <> 0 THEN heightP ELSE 1 END)"
        "  * (CASE WHEN ifnull(WeightP, 0) <> 0 THEN WeightP ELSE 1 END) END) * ZaribP))"
        " FROM Rizmetre INNER JOIN Places ON Rizmetre.PlaceId = Places.ID"
        " INNER JOIN [DB\\87.mdb].QPL AS QPL ON Rizmetre.Item = QPL.MasterItem"
        " WHERE Rizmetre.SoratvaziyatID IN (?, ?)"
        " GROUP BY Rizmetre.SoratvaziyatID, QPL.Code, QPL.\"PriceList.ChapterNo\"",
        f.mdm.queryYear());
    for (auto _ : state) {
        qint64 groups = 0;
        f.mdm.ADOConnectionProject->forEachRow(sql, {Chosen - 1, Chosen}, [&groups](sqlite3_stmt *st) {
            benchmark::DoNotOptimize(sqlite3_column_int64(st, 3));
            ++groups;
        });
        state.counters["groups"] = double(groups);
    }
}
BENCHMARK(BM_PlainGroupByOfTheSameAmounts)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
