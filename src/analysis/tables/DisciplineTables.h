#pragma once

#include "analysis/tables/AnalysisTableRows.h"
#include "reports/ReportContent.h"
#include "reports/ReportHeader.h"

// What the analysis window hands table 4: the overhead coefficient and the lump sums of
// site equipment of the estimate and of the offer.
struct Table4Values
{
    double zb = 1.3;
    qint64 tajhizB = 0;
    qint64 tajhizP = 0;
    qint64 jameMablaghBaravord = 0; // the estimate total of the last 65-percent computation

    // "TajhizMaghtuForBaravord" + JameMablaghBaravord × ZB: what the shares are taken of.
    long double sumB() const { return tajhizB + static_cast<long double>(jameMablaghBaravord) * zb; }
};

// The tables read from the disciplines: table 4 (estimate against offer per discipline and
// for the whole work), the analysis summary, table ب (site equipment) and table پ (each
// discipline with every coefficient, and the proposed coefficient of the whole work).
class DisciplineTables
{
public:
    DisciplineTables() = delete;

    // estimateOnly: "جدول4 برآورد", the offered lines and the ratios left empty.
    static ReportContent table4(const QList<AnalysisDisciplineRow> &disciplines, const ReportHeader &header,
                                const Table4Values &values, bool estimateOnly);
    static ReportContent analysisSummary(const QList<AnalysisDisciplineRow> &disciplines, const ReportHeader &header);
    static ReportContent tableB(const ReportHeader &header, qint64 siteEquipment);
    static ReportContent tableP(const QList<AnalysisDisciplineRow> &disciplines, const ReportHeader &header,
                                qint64 siteEquipment);

    // round((MablaghPK × ZaribBalaSari + (ZaribTajhizKargah − 1) × MablaghPK) × ZaribTadilAnalyse)
    static qint64 amountWithCoefficients(const AnalysisDisciplineRow &d);
    // ZaribBalaSari × ZaribMantaghe × ZaribTajhizKargah × ZaribTadilAnalyse × ZaribSayer
    static long double coefficientProduct(const AnalysisDisciplineRow &d);

    static constexpr int DisciplinesPerPage = 20;
};
