// Measures the price analysis on a large project: 15,000 analysed items in 20
// disciplines of 15 chapters each, 100,000 resource rows over 600 project resources.
//
//   ./scripts/bench.sh
//   build/program/Analysis_bench --benchmark_filter=Chapter

#include "LargeProject.h"
#include "analysis/AnalysedItemsOrder.h"
#include "analysis/ChapterFormation.h"
#include "analysis/tables/AnalysisTableRows.h"
#include "analysis/tables/AnalysisTables.h"
#include "analysis/tables/ChapterTables.h"
#include "analysis/tables/EstimateTables.h"
#include "analysis/tables/ResourceTable.h"
#include "app/ProjectSession.h"
#include "data/TMDM.h"
#include "util/Prompter.h"
#include "util/db/DbConnection.h"
#include "util/db/QueryDataset.h"
#include "util/ufile.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <sqlite3.h>

namespace {

// Sizes of the generated data: 20 disciplines times 15 chapters times 50 item numbers give the
// 15,000 items, so each discipline holds 750 items and each chapter 50.
constexpr int Disciplines = 20;
constexpr int ChaptersPerDiscipline = 15;
constexpr int Items = 15000;
constexpr int Resources = 600;
constexpr int ResourceRows = 100000;

// Passes the statement to the shared raw-handle helper, which aborts on failure. The temporary
// UTF-8 buffer lives until the call returns.
void exec(sqlite3 *db, const QString &sql)
{
    largeproject::exec(db, sql.toUtf8().constData());
}

// A program folder whose year-95 list has 20 disciplines of 750 items, and a project that
// analyses every one of them.
class LargeAnalysis
{
public:
    // The price list is written before the project, because the project's analysed items and
    // resource rows use the same item codes.
    LargeAnalysis()
    {
        largeproject::useCopyOfProgramFolder(dir);
        generatePriceList();
        generateProject();
    }

    QString projectFile() const { return dir.filePath("large.mdb"); }
    QTemporaryDir dir;

private:
    // Spreads index i over disciplines first, then chapters, then item numbers. For i = 321, the
    // discipline is 10 + 1 = 11, the chapter is 1 + 16 % 15 = 2 and the item is 101 + 1 = 102,
    // giving code 11020102. Every i below 15,000 gives a distinct code, with item numbers 101 to
    // 150.
    static qint64 code(int i)
    {
        const int discipline = 10 + i % Disciplines;
        const int chapter = 1 + (i / Disciplines) % ChaptersPerDiscipline;
        return qint64(discipline) * 1000000 + chapter * 10000 + 101 + i / (Disciplines * ChaptersPerDiscipline);
    }

    // Replaces the year-95 list in one transaction. Disciplines get IDs 1 to 20 and codes 10 to
    // 29, and chapters are keyed by the discipline code rather than its ID.
    void generatePriceList()
    {
        sqlite3 *db = nullptr;
        sqlite3_open(dir.filePath("DB/95.mdb").toUtf8().constData(), &db);
        exec(db, "BEGIN");
        exec(db, "DELETE FROM PriceList");
        exec(db, "DELETE FROM Fahares");
        exec(db, "DELETE FROM Chapters");
        for (int d = 0; d < Disciplines; ++d) {
            exec(db, QStringLiteral("INSERT INTO Fahares (ID, Name, Code) VALUES (%1, 'رشته آزمايشي %1', %2)").arg(d + 1).arg(10 + d));
            for (int c = 1; c <= ChaptersPerDiscipline; ++c)
                exec(db, QStringLiteral("INSERT INTO Chapters (FaharesId, ChapterNo, ChapterName) VALUES (%1, %2, 'فصل آزمايشي %2')")
                             .arg(10 + d).arg(c));
        }
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO PriceList (MasterItem, FaharesId, ChapterNo, \"Desc\", UnitName, phi,"
                               " IsStarNewItem, IsStarPriceItem) VALUES (?, ?, ?, ?, 'مترمکعب', ?, 0, ?)", -1, &st, nullptr);
        auto *random = QRandomGenerator::global();
        for (int i = 0; i < Items; ++i) {
            const qint64 item = code(i);
            const QByteArray desc = QStringLiteral("شرح آزمايشي قلم %1 با توضيحات کافي براي يک رديف فهرست بها").arg(i).toUtf8();
            sqlite3_bind_int64(st, 1, item);
            // Discipline and chapter are read back out of the code: 11020102 / 1000000 = 11, and
            // 11020102 / 10000 % 100 = 2.
            sqlite3_bind_int64(st, 2, item / 1000000);
            sqlite3_bind_int64(st, 3, item / 10000 % 100);
            sqlite3_bind_text(st, 4, desc.constData(), desc.size(), SQLITE_TRANSIENT);
            // Prices run from 1,000 to 5,000,999, since bounded(5000000) never returns 5000000.
            sqlite3_bind_int64(st, 5, 1000 + random->bounded(5000000));
            // Every fortieth item, 375 in all, is marked as a star price item; the project marks
            // the same indices as star below.
            sqlite3_bind_int(st, 6, i % 40 == 0);
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        exec(db, "COMMIT");
        sqlite3_close(db);
    }

    void generateProject()
    {
        // The project starts as a copy of the shipped project file. The copy is given owner read
        // and write access so SQLite can write to it.
        QFile::copy(dir.filePath("DB/Proj.mdb"), projectFile());
        QFile(projectFile()).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        sqlite3 *db = nullptr;
        sqlite3_open(projectFile().toUtf8().constData(), &db);
        exec(db, "BEGIN");
        // Each project discipline links code 10 + d to list ID d + 1, matching the Fahares rows
        // written into the price list.
        for (int d = 0; d < Disciplines; ++d)
            exec(db, QStringLiteral("INSERT INTO ProjFahares (Code, Name, FaharesId, ZaribMantaghe, ZaribSayer, ZaribBalaSari)"
                                    " VALUES (%1, 'رشته آزمايشي %2', %2, 1.05, 1, 1.3)").arg(10 + d).arg(d + 1));
        auto *random = QRandomGenerator::global();
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO ProjAnayse (MasterItem, Qty, IsIn65, IsStar, phiP, Mablagh) VALUES (?, ?, ?, ?, ?, 0)",
                           -1, &st, nullptr);
        // Every list item is analysed once, with a quantity from 1 to just under 501 and an amount
        // of 0.
        for (int i = 0; i < Items; ++i) {
            sqlite3_bind_int64(st, 1, code(i));
            sqlite3_bind_double(st, 2, 1 + random->bounded(500.0));
            sqlite3_bind_int(st, 3, random->bounded(7) == 0); // skipping a discipline now and then
            sqlite3_bind_int(st, 4, i % 40 == 0);
            sqlite3_bind_int64(st, 5, 1000 + random->bounded(5000000));
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        // 600 resources with codes 1000 to 1599, categories 1 to 4 in turn, and rates from 10,000
        // to 909,999.
        for (int r = 0; r < Resources; ++r)
            exec(db, QStringLiteral("INSERT INTO ProjRes (PRCode, Category, ResDesc, phiP, UnitName) VALUES (%1, %2, 'منبع آزمايشي %1', %3, 'ساعت')")
                         .arg(1000 + r).arg(1 + r % 4).arg(10000 + random->bounded(900000)));
        sqlite3_prepare_v2(db, "INSERT INTO ProjAnalyseDet (MasterItem, ResCode, QtyP, CoefP) VALUES (?, ?, ?, 1)", -1, &st, nullptr);
        // Resource rows are dealt to items in turn, so items 0 to 9,999 get seven rows and the
        // other 5,000 get six. The resource code is random, so an item may name the same resource
        // twice.
        for (int r = 0; r < ResourceRows; ++r) {
            sqlite3_bind_int64(st, 1, code(r % Items));
            sqlite3_bind_int64(st, 2, 1000 + random->bounded(Resources));
            sqlite3_bind_double(st, 3, random->bounded(3.0));
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        exec(db, "COMMIT");
        sqlite3_close(db);
    }
};

// Built once and shared by every benchmark in the process, so anything one benchmark writes to the
// project, or changes on a dataset, is seen by the benchmarks that run after it.
struct Fixture
{
    LargeAnalysis data;
    TMDM mdm;
    ProjectSession session{mdm};
    Fixture()
    {
        // Aborts instead of measuring against a project that failed to open.
        if (!session.OpenFile(data.projectFile()))
            std::abort();
    }
};

Fixture &fixture()
{
    // Constructed when the first benchmark asks for it, before that benchmark's loop, so
    // generating the data is not inside any timed loop.
    static Fixture f;
    return f;
}

// The fifth analysis step as the analysis window runs it: clear, form, both weighted
// passes, stored in one transaction.
void BM_ChapterFormationFullSequence(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state)
        if (!ChapterFormation(f.mdm).formAll())
            state.SkipWithError("the sequence was refused");
    // Counts the chapter rows left by the last pass; this runs after the loop and outside the
    // timing.
    state.counters["chapters"] = f.mdm.ADOConnectionProject->scalar("SELECT count(*) FROM AnalChapters").toInt();
}
BENCHMARK(BM_ChapterFormationFullSequence)->Unit(benchmark::kMillisecond);

// Its parts: reading the items with their amounts, and the arithmetic in memory.
void BM_ChapterFormationReadItems(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(ChapterFormation::readItems(f.mdm).size());
}
BENCHMARK(BM_ChapterFormationReadItems)->Unit(benchmark::kMillisecond);

void BM_ChapterFormationInMemory(benchmark::State &state)
{
    Fixture &f = fixture();
    // Items and stored chapters are read once outside the loop. The timed part is the arithmetic
    // plus one copy per pass, which starts every pass from the same stored state.
    const QList<AnalysedItemAmounts> items = ChapterFormation::readItems(f.mdm);
    const ChapterAnalysis stored = ChapterFormation::read(f.mdm);
    for (auto _ : state) {
        ChapterAnalysis a = stored;
        qint64 total = 0;
        benchmark::DoNotOptimize(a.formAll(items, {}, total));
    }
}
BENCHMARK(BM_ChapterFormationInMemory)->Unit(benchmark::kMillisecond);

// The content of tables 1, 3 and 5, each beside a plain query that reads the same rows and
// makes the same sums with GROUP BY: the cost of building the report's lines shows as a ratio.
qint64 plainRead(DbConnection *c, const QString &sql)
{
    qint64 rows = 0;
    c->forEachRow(sql, {}, [&rows](sqlite3_stmt *st) {
        for (int i = 0; i < sqlite3_column_count(st); ++i)
            benchmark::DoNotOptimize(sqlite3_column_double(st, i));
        ++rows;
    });
    return rows;
}

void BM_Table1Content(benchmark::State &state)
{
    Fixture &f = fixture();
    QueryDataset &view = *f.mdm.AQProjAnalyse;
    // The changed ordering stays on the shared dataset for every benchmark that runs later.
    view.setSql(AnalysedItemsOrder::withOrder(view.sql(), AnalysedItemsOrder::Descending)); // as the 65-percent step leaves it
    const ReportHeader header = AnalysisTables::header(f.mdm);
    for (auto _ : state)
        benchmark::DoNotOptimize(EstimateTables::table1(AnalysisTableRows::itemsAsViewed(f.mdm), header).lines.size());
}
BENCHMARK(BM_Table1Content)->Unit(benchmark::kMillisecond);

void BM_Table1PlainQuery(benchmark::State &state)
{
    Fixture &f = fixture();
    // Amount of each analysed item: list price times quantity times its discipline's ZaribMantaghe
    // and ZaribSayer, ordered by Mablagh scaled by the same coefficients, descending.
    const QString sql = QStringLiteral(
        "SELECT a.MasterItem, q.Name, q.ChapterName, q.\"Desc\", q.phi * a.Qty * f.ZaribMantaghe * f.ZaribSayer"
        " FROM ProjAnayse a JOIN [DB\\95.mdb].QPL q ON q.MasterItem = a.MasterItem JOIN ProjFahares f ON f.Code = q.Code"
        " ORDER BY a.Mablagh * f.ZaribMantaghe * f.ZaribSayer DESC");
    for (auto _ : state)
        benchmark::DoNotOptimize(plainRead(f.mdm.ADOConnectionProject, sql));
}
BENCHMARK(BM_Table1PlainQuery)->Unit(benchmark::kMillisecond);

void BM_Table3Content(benchmark::State &state)
{
    Fixture &f = fixture();
    // Forms the chapters once before timing, so the table reads freshly formed AnalChapters rows.
    ChapterFormation(f.mdm).formAll();
    const ReportHeader header = AnalysisTables::header(f.mdm);
    for (auto _ : state)
        benchmark::DoNotOptimize(ChapterTables::table3(AnalysisTableRows::chapters(f.mdm), header).lines.size());
}
BENCHMARK(BM_Table3Content)->Unit(benchmark::kMillisecond);

// Table 3's two halves: reading the chapter rows, and laying out their lines.
void BM_Table3ReadRows(benchmark::State &state)
{
    // Reads whatever AnalChapters holds. Run in registration order, that is what Table3Content
    // formed just before.
    Fixture &f = fixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(AnalysisTableRows::chapters(f.mdm).size());
}
BENCHMARK(BM_Table3ReadRows)->Unit(benchmark::kMillisecond);

void BM_Table3PlainGroupBy(benchmark::State &state)
{
    Fixture &f = fixture();
    const QString rows = QStringLiteral(
        "SELECT c.*, f.Name FROM AnalChapters c JOIN ProjFahares f ON f.Code = c.FaharesId ORDER BY c.FaharesId, c.ChapterNo");
    // The second query adds the per-discipline sums, so the pair reads both the chapter rows and
    // their totals.
    const QString sums = QStringLiteral(
        "SELECT FaharesId, sum(Paye), sum(GPaye), sum(BaravordPercent), sum(\"Rows\"), sum(AnalRows), sum(MablaghPK)"
        " FROM AnalChapters GROUP BY FaharesId");
    for (auto _ : state)
        benchmark::DoNotOptimize(plainRead(f.mdm.ADOConnectionProject, rows) + plainRead(f.mdm.ADOConnectionProject, sums));
}
BENCHMARK(BM_Table3PlainGroupBy)->Unit(benchmark::kMillisecond);

void BM_Table5Content(benchmark::State &state)
{
    Fixture &f = fixture();
    const ReportHeader header = AnalysisTables::header(f.mdm);
    qint64 lines = 0;
    // Only the last pass's line count is kept, and it is reported as a counter.
    for (auto _ : state)
        lines = ResourceTable::table5(AnalysisTableRows::resources(f.mdm), header).lines.size();
    state.counters["lines"] = lines;
}
BENCHMARK(BM_Table5Content)->Unit(benchmark::kMillisecond);

void BM_Table5PlainGroupBy(benchmark::State &state)
{
    Fixture &f = fixture();
    const QString from = QStringLiteral(
        " FROM [DB\\95.mdb].QPL q JOIN ProjAnalyseDet d ON q.MasterItem = d.MasterItem"
        " JOIN ProjRes r ON d.ResCode = r.PRCode JOIN [DB\\95.mdb].ResCategory c ON r.Category = c.id");
    // The rows query lists each resource line with its quantity times coefficient and its cost, in
    // item and category order. The sums query totals cost per item and category and takes
    // max(q.phi) without adding it to the grouping.
    const QString rows = QStringLiteral("SELECT r.ResDesc, r.UnitName, r.phiP, d.QtyP * d.CoefP, r.phiP * d.QtyP * d.CoefP")
                         + from + QStringLiteral(" ORDER BY q.Code, q.\"Chapters.ChapterNo\", d.MasterItem, r.Category");
    const QString sums = QStringLiteral("SELECT d.MasterItem, r.Category, sum(r.phiP * d.QtyP * d.CoefP), max(q.phi)") + from
                         + QStringLiteral(" GROUP BY d.MasterItem, r.Category");
    for (auto _ : state)
        benchmark::DoNotOptimize(plainRead(f.mdm.ADOConnectionProject, rows) + plainRead(f.mdm.ADOConnectionProject, sums));
}
BENCHMARK(BM_Table5PlainGroupBy)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The application object exists before any benchmark runs, so the Qt classes the fixtures use
    // have one.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
