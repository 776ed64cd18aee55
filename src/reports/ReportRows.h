#pragma once

#include "reports/ReportFilter.h"
#include "reports/ReportRow.h"

#include <QList>

class TMDM;

// Reads the measurement rows of the open project that a report covers, joined with their
// place and with their item in the price list of the project's year, ordered by
// discipline, chapter, item, place and row. Rows whose place is gone or whose item is not
// in the price list are not reported.
class ReportRows
{
public:
    ReportRows() = delete;

    // Throws DbError when the project cannot be read.
    static QList<ReportRow> read(TMDM &mdm, const ReportFilter &filter);
};
