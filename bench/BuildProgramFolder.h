#pragma once

#include "util/ufile.h"

// The benchmark programs live apart from the program: they use the build's program folder
// (DB/, the executables).
inline void useBuildProgramFolder()
{
    ufile::setDefaultProgDir(QStringLiteral(SORVANEK_BENCH_PROGRAM_DIR));
}
