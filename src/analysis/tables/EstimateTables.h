#pragma once

#include "analysis/tables/AnalysisTableRows.h"
#include "reports/ReportContent.h"
#include "reports/ReportHeader.h"

// The tables read from the analysed items: the estimate with its chapter and discipline
// summaries, table 1 (every item by its total, largest first) and table 2 (the 65-percent
// items with their share of the estimate). The items come in the order the table lists them.
class EstimateTables
{
public:
    EstimateTables() = delete;

    static ReportContent estimate(const QList<AnalysisItemRow> &items, const ReportHeader &header);
    static ReportContent chapterSummary(const QList<AnalysisItemRow> &items, const ReportHeader &header);
    static ReportContent summary(const QList<AnalysisItemRow> &items, const ReportHeader &header);
    static ReportContent table1(const QList<AnalysisItemRow> &items, const ReportHeader &header);
    // jameKol: the estimate total the shares are taken of (0 prints no shares).
    static ReportContent table2(const QList<AnalysisItemRow> &items, const ReportHeader &header, qint64 jameKol);

    // The disciplines of a summary printed on one page, each page closed by its total.
    static constexpr int DisciplinesPerPage = 20;
};
