// Measures the reports of a large project (100,000 measurement rows over 20 statements and
// 50 places, priced from a list of 15,000 items): the detailed measurement report of every
// statement written by sorvanek-cli as PDF (pages per second) and as XLSX, each the whole
// run of the tool, and the steps inside it: reading and building the content, laying it
// out on pages, painting the PDF and writing the XLSX.
//
//   ./scripts/bench.sh --benchmark_filter=Report
//   build/program/ReportCli_bench

#include "app/ProjectSession.h"
#include "data/TMDM.h"
#include "reports/ReportExport.h"
#include "reports/StatementReports.h"
#include "reports/render/ReportPainter.h"
#include "util/ufile.h"

#include "LargeProject.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>

namespace {

using namespace largeproject;

const QString Report = QStringLiteral("frxrizmetre");

struct Fixture
{
    QString cli;
    LargeProject data; // points the program folder at its own copy
    TMDM mdm;
    ProjectSession session{mdm};
    Fixture()
    {
        // The tool finds its program folder beside itself: it runs from the large one.
        cli = data.dir.filePath(QStringLiteral("sorvanek-cli"));
        QFile::copy(QStringLiteral(SORVANEK_BENCH_PROGRAM_DIR "/sorvanek-cli"), cli);
        if (!session.OpenFile(data.projectFile()))
            std::abort();
    }
    ReportContent content() { return StatementReports::build(mdm, Report, ReportFilter{{}, {}, 1}); }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

int pdfPages(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    return int(QString::fromLatin1(f.readAll()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

void runCli(benchmark::State &state, const QString &format)
{
    Fixture &f = fixture();
    const QString out = f.data.dir.filePath(QStringLiteral("riz.") + format);
    for (auto _ : state) {
        QProcess p;
        p.start(f.cli, {QStringLiteral("report"), Report, QStringLiteral("--project"), f.data.projectFile(),
                        QStringLiteral("--all-statements"), QStringLiteral("--format"), format, QStringLiteral("-o"), out});
        if (!p.waitForFinished(600000) || p.exitCode() != 0) {
            state.SkipWithError(p.readAllStandardError().constData());
            return;
        }
    }
    if (format == QLatin1String("pdf")) {
        const int pages = pdfPages(out);
        state.counters["pages"] = pages;
        state.counters["pages/s"] = benchmark::Counter(pages * double(state.iterations()), benchmark::Counter::kIsRate);
    }
    state.counters["MB"] = QFileInfo(out).size() / 1e6;
}

void BM_ReportCliPdf(benchmark::State &state)
{
    runCli(state, QStringLiteral("pdf"));
}
BENCHMARK(BM_ReportCliPdf)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_ReportCliXlsx(benchmark::State &state)
{
    runCli(state, QStringLiteral("xlsx"));
}
BENCHMARK(BM_ReportCliXlsx)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_ReportContent(benchmark::State &state)
{
    Fixture &f = fixture();
    qsizetype lines = 0;
    for (auto _ : state)
        lines = f.content().lines.size();
    state.counters["lines"] = double(lines);
}
BENCHMARK(BM_ReportContent)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_ReportLayout(benchmark::State &state)
{
    const ReportContent content = fixture().content();
    int pages = 0;
    for (auto _ : state)
        pages = ReportPainter(content).pageCount();
    state.counters["pages"] = pages;
}
BENCHMARK(BM_ReportLayout)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_ReportPaintPdf(benchmark::State &state)
{
    Fixture &f = fixture();
    const ReportPainter painter(f.content());
    const QString out = f.data.dir.filePath(QStringLiteral("painted.pdf"));
    for (auto _ : state)
        painter.writePdf(out);
    state.counters["pages/s"] =
        benchmark::Counter(painter.pageCount() * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ReportPaintPdf)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_ReportWriteXlsx(benchmark::State &state)
{
    Fixture &f = fixture();
    const ReportContent content = f.content();
    const QString out = f.data.dir.filePath(QStringLiteral("written.xlsx"));
    for (auto _ : state)
        ReportExport::writeXlsx(content, out);
}
BENCHMARK(BM_ReportWriteXlsx)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
