// The benchmarks are built apart from the program; unless told otherwise they read the
// shipped data of the build's program folder (set before main, so every fixture sees it).
#include <QByteArray>
#include <QtGlobal>

namespace {

const bool pointedAtProgramFolder = [] {
    if (qEnvironmentVariableIsEmpty("SORVANEK_PROGRAM_DIR"))
        qputenv("SORVANEK_PROGRAM_DIR", QByteArray(SORVANEK_BENCH_PROGRAM_DIR));
    return true;
}();

} // namespace
