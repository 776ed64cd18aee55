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
};
