#pragma once

#include "pricing/DisciplineCoefficients.h"
#include "reports/ReportContent.h"
#include "reports/ReportHeader.h"
#include "reports/ReportRow.h"

#include <QHash>

// The grand summary: each discipline's base and non-base amounts without and with its
// contract coefficients, and the totals of the contract, for the three parties
// (frxkholasekol) or the contractor alone (frxkholasekolP).
class GrandSummaryReport
{
public:
    GrandSummaryReport() = delete;
    // coefficients by discipline code; a discipline missing there counts all ten as 1.
    static ReportContent build(const QList<ReportRow> &rows, const ReportHeader &header,
                               const QHash<qint64, DisciplineCoefficients> &coefficients, bool contractorOnly);
};
