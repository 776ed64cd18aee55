#pragma once

#include "analysis/tables/AnalysisTableRows.h"
#include "reports/ReportContent.h"
#include "reports/ReportHeader.h"

// The tables read from the chapter rows of the chapter analysis: table 3 (each chapter's
// estimates and the contractor's ratio, landscape) and table الف (each chapter before and
// after the coefficients beside the contractor's amount).
class ChapterTables
{
public:
    ChapterTables() = delete;

    static ReportContent table3(const QList<AnalysisChapterRow> &chapters, const ReportHeader &header);
    static ReportContent tableAlef(const QList<AnalysisChapterRow> &chapters, const ReportHeader &header);

    // A contractor's ratio in the columns "اضافه" and "تخفيف": a ratio of at least 1 under the
    // first, else 0; its negative under the second when below 1 (or, where ratioOneIsDiscount,
    // also when exactly 1), else 0. No ratio prints two empty cells.
    static QStringList ratioColumns(std::optional<long double> ratio, bool ratioOneIsDiscount);
};
