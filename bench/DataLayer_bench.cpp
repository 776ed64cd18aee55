// Measures the data layer on a large project: 100,000 measurement rows over 20
// statements and 50 places, priced from a list of 15,000 items. Each dataset operation
// runs beside a plain SQLite query that reads the same rows, so the overhead of the
// datasets (rows in memory, lookups, calculated fields) shows as a ratio.
//
//   ./scripts/bench.sh                    (all, with peak memory)
//   build/program/DataLayer_bench --benchmark_filter=Open

#include "LargeProject.h"
#include "app/ProjectSession.h"
#include "data/TMDM.h"
#include "measurement/Statements.h"
#include "util/db/DbConnection.h"
#include "util/db/QueryDataset.h"
#include "util/db/TableDataset.h"
#include "util/ufile.h"

#include "LargeProject.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <sqlite3.h>

namespace {

using namespace largeproject;

struct Fixture
{
    LargeProject data;
    TMDM mdm;
    ProjectSession session{mdm};
    Fixture()
    {
        if (!session.OpenFile(data.projectFile()))
            std::abort();
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

// Opening the large project: every table of the project file, the year's price list,
// the six queries that read it, and the star-item merge.
void BM_OpenProject(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        if (!f.session.OpenFile(f.data.projectFile()))
            state.SkipWithError("the project did not open");
    }
}
BENCHMARK(BM_OpenProject)->Unit(benchmark::kMillisecond)->Iterations(3);

// Reads every row the plain way: step through a statement and fetch each column.
qint64 plainRead(DbConnection *c, const QString &sql)
{
    sqlite3 *db = c->handle();
    const QByteArray text = c->resolveCrossDatabase(sql).toUtf8();
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, text.constData(), -1, &st, nullptr);
    qint64 rows = 0;
    const int columns = sqlite3_column_count(st);
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int i = 0; i < columns; ++i) {
            switch (sqlite3_column_type(st, i)) {
            case SQLITE_INTEGER: benchmark::DoNotOptimize(sqlite3_column_int64(st, i)); break;
            case SQLITE_FLOAT: benchmark::DoNotOptimize(sqlite3_column_double(st, i)); break;
            case SQLITE_TEXT: benchmark::DoNotOptimize(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, i)))); break;
            default: break;
            }
        }
        ++rows;
    }
    sqlite3_finalize(st);
    return rows;
}

// Reads what a grid shows of each row: the item looked up and the three prices.
void readShownFields(Dataset *ds)
{
    const int desc = ds->fieldIndex("ItemDesc");
    const int phi = ds->fieldIndex("phi");
    const int baha[] = {ds->fieldIndex("BahaP"), ds->fieldIndex("BahaN"), ds->fieldIndex("Bahak")};
    for (int r = 0; r < ds->recordCount(); ++r) {
        benchmark::DoNotOptimize(ds->valueAt(r, desc));
        benchmark::DoNotOptimize(ds->valueAt(r, phi));
        for (int b : baha)
            benchmark::DoNotOptimize(ds->valueAt(r, b));
    }
}

const char *const PlainRizMetreWithItems =
    "SELECT r.*, q.\"Desc\", q.UnitName, q.phi FROM RizMetre r LEFT JOIN [DB\\95.mdb].QPL q ON q.MasterItem = r.Item";

void BM_OpenRizMetre(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        f.mdm.ATRizMetre->close();
        f.mdm.ATRizMetre->open();
        readShownFields(f.mdm.ATRizMetre);
    }
    state.counters["rows"] = f.mdm.ATRizMetre->recordCount();
}
BENCHMARK(BM_OpenRizMetre)->Unit(benchmark::kMillisecond);

void BM_PlainRizMetreWithItems(benchmark::State &state)
{
    Fixture &f = fixture();
    qint64 rows = 0;
    for (auto _ : state)
        rows = plainRead(f.mdm.ADOConnectionProject, QString::fromUtf8(PlainRizMetreWithItems) + " ORDER BY r.\"Row\"");
    state.counters["rows"] = rows;
}
BENCHMARK(BM_PlainRizMetreWithItems)->Unit(benchmark::kMillisecond);

void BM_FilterRizMetre(benchmark::State &state)
{
    Fixture &f = fixture();
    Dataset *rows = f.mdm.ATRizMetre;
    int place = 1;
    for (auto _ : state) {
        rows->applyFilter(Statements::measurementFilter(7, place));
        readShownFields(rows);
        place = place % Places + 1;
    }
    state.counters["rows"] = rows->recordCount();
    rows->setFiltered(false);
}
BENCHMARK(BM_FilterRizMetre)->Unit(benchmark::kMillisecond);

void BM_PlainFilteredRizMetre(benchmark::State &state)
{
    Fixture &f = fixture();
    int place = 1;
    qint64 rows = 0;
    for (auto _ : state) {
        rows = plainRead(f.mdm.ADOConnectionProject,
                         QString::fromUtf8(PlainRizMetreWithItems)
                             + QStringLiteral(" WHERE r.SoratvaziyatID = 7 AND r.PlaceId = %1 ORDER BY +r.\"Row\"").arg(place));
        place = place % Places + 1;
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_PlainFilteredRizMetre)->Unit(benchmark::kMillisecond);

void BM_OpenAQRizMetre(benchmark::State &state)
{
    Fixture &f = fixture();
    QueryDataset *q = f.mdm.AQRizMetre;
    const int mablagh = q->fieldIndex("MablaghP");
    for (auto _ : state) {
        q->close();
        q->open();
        for (int r = 0; r < q->recordCount(); ++r)
            benchmark::DoNotOptimize(q->valueAt(r, mablagh));
    }
    state.counters["rows"] = q->recordCount();
}
BENCHMARK(BM_OpenAQRizMetre)->Unit(benchmark::kMillisecond);

void BM_PlainAQRizMetre(benchmark::State &state)
{
    Fixture &f = fixture();
    qint64 rows = 0;
    for (auto _ : state)
        rows = plainRead(f.mdm.ADOConnectionProject, f.mdm.AQRizMetre->sql());
    state.counters["rows"] = rows;
}
BENCHMARK(BM_PlainAQRizMetre)->Unit(benchmark::kMillisecond);

// 1,000 rows typed and saved one by one: the before-save step and a durable write each.
void BM_Save1000Rows(benchmark::State &state)
{
    Fixture &f = fixture();
    Dataset *rows = f.mdm.ATRizMetre;
    rows->applyFilter(Statements::measurementFilter(20, 50));
    auto *random = QRandomGenerator::global();
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            rows->append();
            rows->setValue("Item", f.data.items[random->bounded(Items)]);
            rows->setValue("PlaceId", 50);
            rows->setValue("SoratvaziyatID", 20);
            rows->setValue("noP", 2);
            rows->setValue("lengthP", 3.5);
            if (rows->post() != Dataset::PostResult::Posted)
                state.SkipWithError("a row was refused");
        }
        state.PauseTiming();
        f.mdm.ADOConnectionProject->exec("DELETE FROM RizMetre WHERE ID > ?", {Rows});
        rows->refresh();
        state.ResumeTiming();
    }
    rows->setFiltered(false);
}
BENCHMARK(BM_Save1000Rows)->Unit(benchmark::kMillisecond)->Iterations(3);

// Argument 0: the editing view holds the whole table (right after a project opens);
// 1: it holds the chosen statement and place, as it does once a statement was chosen.
void BM_CopyStatementOf5000Rows(benchmark::State &state)
{
    Fixture &f = fixture();
    Statements statements(f.mdm);
    if (state.range(0) == 1)
        f.mdm.ATRizMetre->applyFilter(Statements::measurementFilter(3, 1));
    else
        f.mdm.ATRizMetre->setFiltered(false);
    f.mdm.ATSoratvaziyat->setFiltered(false);
    int copied = 0;
    for (auto _ : state) {
        state.PauseTiming();
        statements.appendNew();
        f.mdm.ATSoratvaziyat->setValue("SoratvaziyatNo", 99);
        f.mdm.ATSoratvaziyat->setValue("type", "موقت");
        f.mdm.ATSoratvaziyat->setValue("StartDate", 950101);
        f.mdm.ATSoratvaziyat->setValue("EndDate", 950330);
        state.ResumeTiming();
        copied = statements.copyFrom("3");
        state.PauseTiming();
        f.mdm.ADOConnectionProject->exec("DELETE FROM RizMetre WHERE ID > ?", {Rows});
        f.mdm.ATSoratvaziyat->remove();
        state.ResumeTiming();
    }
    state.counters["rows"] = copied;
}
BENCHMARK(BM_CopyStatementOf5000Rows)->Unit(benchmark::kMillisecond)->Iterations(3)->Arg(0)->Arg(1);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
