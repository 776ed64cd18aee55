#pragma once

#include "analysis/tables/AnalysisTableRows.h"
#include "reports/ReportContent.h"
#include "reports/ReportHeader.h"

// Table 5, the breakdown of the item prices: every analysed item's resource rows by chapter,
// item and resource category, each item closed by the contractor's unit price beside the
// list price and the ratio of the two.
class ResourceTable
{
public:
    ResourceTable() = delete;

    // resources in the order chapter, item, category.
    static ReportContent table5(const QList<AnalysisResourceRow> &resources, const ReportHeader &header);
};
