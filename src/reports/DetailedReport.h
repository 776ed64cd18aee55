#pragma once

#include "reports/ReportContent.h"
#include "reports/ReportHeader.h"
#include "reports/ReportRow.h"

// The detailed measurement report: every row of every item with its measures, for the
// three parties (frxrizmetre) or the contractor alone (frxrizmetreP).
class DetailedReport
{
public:
    DetailedReport() = delete;
    static ReportContent build(const QList<ReportRow> &rows, const ReportHeader &header, bool contractorOnly);
};
