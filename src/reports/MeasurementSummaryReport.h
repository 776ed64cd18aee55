#pragma once

#include "reports/ReportContent.h"
#include "reports/ReportHeader.h"
#include "reports/ReportRow.h"

// The measurement summary: each item's summed quantity × coefficient, for the three
// parties (frxkholaseyemetre) or the contractor alone (frxkholaseyemetreP).
class MeasurementSummaryReport
{
public:
    MeasurementSummaryReport() = delete;
    static ReportContent build(const QList<ReportRow> &rows, const ReportHeader &header, bool contractorOnly);
};
