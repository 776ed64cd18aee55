#pragma once

#include "reports/ReportFilter.h"

class TMDM;
class TTDM;

// What a report is built from: the open data modules and, for the reports that follow
// the statement and place choice, the rows it covers.
struct ReportContext
{
    TMDM *mdm = nullptr;
    TTDM *tdm = nullptr;
    ReportFilter filter;
    // The adjustment reports: the statement of the adjustment project they cover
    // (Surats.ID), the one the adjustment window chose.
    qint64 adjustmentStatementId = 0;
};
