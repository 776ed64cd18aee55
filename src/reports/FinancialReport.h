#pragma once

#include "reports/ReportContent.h"
#include "reports/ReportHeader.h"
#include "reports/ReportRow.h"

// The financial report: each item's quantity, unit price and amount, with chapter totals,
// for the three parties (frxmali) or the contractor alone (frxmaliP).
class FinancialReport
{
public:
    FinancialReport() = delete;
    static ReportContent build(const QList<ReportRow> &rows, const ReportHeader &header, bool contractorOnly);
};
