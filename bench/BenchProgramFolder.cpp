// The benchmarks are built apart from the program; they read the shipped data of the
// build's program folder (set before main, so every fixture sees it).
#include "util/ufile.h"

namespace {

const bool pointedAtProgramFolder = [] {
    ufile::setDefaultProgDir(QStringLiteral(SORVANEK_BENCH_PROGRAM_DIR));
    return true;
}();

} // namespace
