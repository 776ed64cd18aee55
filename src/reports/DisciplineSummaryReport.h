#pragma once

#include "reports/ReportContent.h"
#include "reports/ReportHeader.h"
#include "reports/ReportRow.h"

// The discipline summary: each chapter's base and non-base amounts and their sum, with the
// discipline's total, for the three parties (frxkholasereshte) or the contractor alone
// (frxkholasereshteP).
class DisciplineSummaryReport
{
public:
    DisciplineSummaryReport() = delete;
    static ReportContent build(const QList<ReportRow> &rows, const ReportHeader &header, bool contractorOnly);
};
