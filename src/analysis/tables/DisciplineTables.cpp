/*
 * Builds four tables from per-discipline rows, each through a ReportBuilder: table 4 in frxT4 or
 * the estimate-only frxT4_Bar, the analysis summary frxT6, table ب frxB and table پ frxP. Table 4
 * writes two detail lines per discipline, then three closing blocks whose six lines are afterwards
 * turned into report-footer lines. The summary pages its disciplines in groups of
 * DisciplinesPerPage, each group closed by its total. amountWithCoefficients feeds the summary and
 * coefficientProduct feeds table پ.
 */
#include "analysis/tables/DisciplineTables.h"

#include "analysis/AnalysisPrice.h"
#include "analysis/tables/AnalysisNumbers.h"
#include "analysis/tables/AnalysisTableTexts.h"
#include "reports/ReportBuilder.h"
#include "reports/ReportTexts.h"

using namespace AnalysisTableTexts;

namespace {

// The ratio columns of table 4: "تخفيف" before "اضافه".
QStringList discountThenExtra(std::optional<long double> ratio, bool blankZeros)
{
    if (!ratio)
        return {QString(), QString()};
    const long double r = *ratio;
    // Each cell shows the ratio only on its own side of 1, so 0.9 fills the first cell and 1.1 the
    // second. The other cell prints plain(0) for disciplines but stays empty when blankZeros, as
    // for the closing blocks.
    const auto cell = [blankZeros](bool shown, long double v) {
        return shown ? AnalysisNumbers::plain(v, 4) : blankZeros ? QString() : AnalysisNumbers::plain(0, 4);
    };
    return {cell(r < 1, r), cell(r >= 1, r)};
}

} // namespace

ReportContent DisciplineTables::table4(const QList<AnalysisDisciplineRow> &disciplines, const ReportHeader &header,
                                       const Table4Values &values, bool estimateOnly)
{
    // estimateOnly picks frxT4_Bar, and below it makes each offered line carry its caption only.
    ReportBuilder b(estimateOnly ? QStringLiteral("frxT4_Bar") : QStringLiteral("frxT4"), TitleTable4, header);
    b.content().statementLine = SubtitleTable4;
    b.columns({{ReportTexts::HeadRow, 2, true},
               {HeadDiscipline, 8},
               {QString(), 3},
               {BandChapters, 6, true},
               {HeadShareOfTotal, 4, true},
               {HeadDiscount, 3, true, BandContractorRatio},
               {HeadExtra, 3, true, BandContractorRatio}});
    // Every share in this table is divided by sumB, which comes from values (tajhizB plus
    // jameMablaghBaravord × zb), not from summing the rows given.
    const long double sumB = values.sumB();
    long double b0 = 0, p0 = 0;
    int number = 0;
    // Two lines to an entry: the estimate, then the offer with the ratio of the two.
    const auto entry = [&](const QString &name, long double estimate, long double offered, const QString &share,
                           std::optional<long double> ratio, bool blankZeros) {
        // The first line carries the running number, the name, the estimate and its share; the
        // second, unnumbered, carries the offer and the ratio of offered over estimate.
        b.detail({QString::number(++number), name, LineEstimate, AnalysisNumbers::grouped(estimate), share}, {});
        if (estimateOnly)
            b.detail({QString(), QString(), LineOffered}, {});
        else
            b.detail(QStringList{QString(), QString(), LineOffered, AnalysisNumbers::grouped(offered), QString()}
                         + discountThenExtra(ratio, blankZeros),
                     {});
    };
    for (const AnalysisDisciplineRow &d : disciplines) {
        const long double estimate = d.mablaghBaravord.toLongDouble();
        const long double offered = d.mablaghPK.toLongDouble();
        entry(d.name, estimate, offered, AnalysisNumbers::plainOrBlank(AnalysisNumbers::ratio(estimate, sumB), 3),
              AnalysisNumbers::ratio(offered, estimate), false);
        // b0 and p0 collect the estimate and offer of every listed discipline; the blocks below
        // are built on them.
        b0 += estimate;
        p0 += offered;
    }
    const long double zb = values.zb;
    const long double tajhizB = values.tajhizB, tajhizP = values.tajhizP;
    const auto share = [&](long double v) { return AnalysisNumbers::plainOrBlank(AnalysisNumbers::ratio(v, sumB), 2); };
    entry(BlockSiteEquipment, tajhizB, tajhizP, share(tajhizB), AnalysisNumbers::ratio(tajhizP, tajhizB), true);
    // With zb 1.3 and b0 1,000,000, the overhead block shows 300,000, that is b0 × (zb − 1),
    // against p0 × (zb − 1), while its share is taken of b0 × zb. The total block is b0 × zb +
    // tajhizB against p0 × zb + tajhizP.
    entry(BlockOverhead, b0 * (zb - 1), p0 * (zb - 1), share(b0 * zb),
          AnalysisNumbers::ratio(p0 * (zb - 1), b0 * (zb - 1)), true);
    entry(BlockTotal, b0 * zb + tajhizB, p0 * zb + tajhizP, share(b0 * zb + tajhizB),
          AnalysisNumbers::ratio(p0 * zb + tajhizP, b0 * zb + tajhizB), true);
    // The three blocks write two lines each, so the last six lines are theirs. Changing how many
    // lines entry writes would mark the wrong lines.
    for (int i = b.content().lines.size() - 6; i < b.content().lines.size(); ++i)
        b.content().lines[i].kind = ReportLine::Kind::ReportFooter;
    return b.content();
}

qint64 DisciplineTables::amountWithCoefficients(const AnalysisDisciplineRow &d)
{
    const long double pk = d.mablaghPK.toLongDouble();
    // ZaribBalaSari scales the whole of MablaghPK, ZaribTajhizKargah adds only its excess over 1,
    // and ZaribTadilAnalyse scales the result. For example, 1,000,000 at 1.3, 1.05 and 1.02 gives
    // (1,300,000 + 50,000) × 1.02 = 1,377,000.
    return AnalysisPrice::roundHalfEven((pk * d.zaribBalaSari + (d.zaribTajhizKargah - 1.0L) * pk) * d.zaribTadilAnalyse);
}

long double DisciplineTables::coefficientProduct(const AnalysisDisciplineRow &d)
{
    // Casting the first factor makes the whole product be carried in long double.
    return static_cast<long double>(d.zaribBalaSari) * d.zaribMantaghe * d.zaribTajhizKargah * d.zaribTadilAnalyse
           * d.zaribSayer;
}

ReportContent DisciplineTables::analysisSummary(const QList<AnalysisDisciplineRow> &disciplines, const ReportHeader &header)
{
    ReportBuilder b(QStringLiteral("frxT6"), TitleAnalysisSummary, header);
    b.content().footerNote = NoteAnalysisSummary;
    b.columns({{ReportTexts::HeadRow, 2, true},
               {HeadDiscipline, 8},
               {HeadOfferedWithoutOverhead, 6, true},
               {HeadOverhead, 3, true, BandCoefficients},
               {HeadSiteEquipment, 3, true, BandCoefficients},
               {HeadExtra, 3, true, BandContractorRatio},
               {HeadDiscount, 3, true, BandContractorRatio},
               {HeadAdjustment, 3, true},
               {HeadWithCoefficients, 6, true}});
    qint64 page = 0, all = 0;
    for (int i = 0; i < disciplines.size(); ++i) {
        const AnalysisDisciplineRow &d = disciplines[i];
        const qint64 amount = amountWithCoefficients(d);
        // The extra and discount cells are left empty on every line; only the coefficients and the
        // rounded amount are filled.
        b.detail({QString::number(i + 1), d.name, AnalysisNumbers::grouped(d.mablaghPK.toLongDouble()),
                  AnalysisNumbers::plain(d.zaribBalaSari, 4), AnalysisNumbers::plain(d.zaribTajhizKargah, 4), QString(),
                  QString(), AnalysisNumbers::plain(d.zaribTadilAnalyse, 4), AnalysisNumbers::grouped(amount)},
                 {});
        // The 21st, 41st and each later DisciplinesPerPage-th line opens a new page.
        b.content().lines.last().newPage = i > 0 && i % DisciplinesPerPage == 0;
        page += amount;
        all += amount;
        // A page footer follows every twentieth discipline and the last one. With 45 disciplines,
        // footers come after 20, 40 and 45, each summing only its page, and a closing line then
        // sums all 45.
        if ((i + 1) % DisciplinesPerPage != 0 && i + 1 != disciplines.size())
            continue;
        b.footer(0, {QString(), GrandTotal, QString(), QString(), QString(), QString(), QString(), QString(),
                     QString::number(page)},
                 {});
        page = 0;
    }
    if (disciplines.size() > DisciplinesPerPage)
        b.reportFooter({QString(), GrandTotalAllPages, QString(), QString(), QString(), QString(), QString(), QString(),
                        QString::number(all)});
    return b.content();
}

ReportContent DisciplineTables::tableB(const ReportHeader &header, qint64 siteEquipment)
{
    ReportBuilder b(QStringLiteral("frxB"), TitleTableB, header);
    b.columns({{HeadTitle, 6}, {HeadSiteEquipmentEstimate, 6, true}, {HeadOfferedAllCosts, 6, true},
               {HeadPartCoefficientB, 4, true}});
    const QString amount = QString::number(siteEquipment);
    // The same site-equipment amount goes under both estimate and offer, with the Hundred text as
    // its part coefficient.
    b.detail({LineSiteEquipment, amount, amount, Hundred}, {});
    return b.content();
}

ReportContent DisciplineTables::tableP(const QList<AnalysisDisciplineRow> &disciplines, const ReportHeader &header,
                                       qint64 siteEquipment)
{
    ReportBuilder b(QStringLiteral("frxP"), TitleTableP, header);
    b.content().statementLine = SubtitleTableP;
    b.columns({{ReportTexts::HeadRow, 2, true},
               {HeadDiscipline, 8},
               {HeadCoefficientProduct, 4, true},
               {HeadDisciplineAllCoefficients, 6, true},
               {HeadOfferedAllCostsP, 6, true}});
    long double estimate = 0, offered = 0;
    for (int i = 0; i < disciplines.size(); ++i) {
        const AnalysisDisciplineRow &d = disciplines[i];
        // Each discipline's estimate and offer are multiplied by the product of its five
        // coefficients, and the running sums of these products feed the footer.
        const long double z = coefficientProduct(d);
        b.detail({QString::number(i + 1), d.name, AnalysisNumbers::general(z),
                  AnalysisNumbers::groupedOrBlank(z * d.mablaghBaravord.toLongDouble()),
                  AnalysisNumbers::groupedOrBlank(z * d.mablaghPK.toLongDouble())},
                 {});
        estimate += z * d.mablaghBaravord.toLongDouble();
        offered += z * d.mablaghPK.toLongDouble();
    }
    const long double e = siteEquipment;
    b.reportFooter({QString(), BlockSiteEquipment, QString(), AnalysisNumbers::groupedOrBlank(e),
                    AnalysisNumbers::groupedOrBlank(e)});
    b.reportFooter({QString(), BlockTotal, QString(), AnalysisNumbers::groupedOrBlank(estimate + e),
                    AnalysisNumbers::groupedOrBlank(offered + e)});
    // The coefficient of the whole work is (offered + siteEquipment) over (estimate +
    // siteEquipment). Sums of 1,000,000 and 900,000 with 100,000 give 1,000,000 / 1,100,000 ≈
    // 0.9091.
    b.reportFooter({QString(), LineTotalCoefficient,
                    AnalysisNumbers::plainOrBlank(AnalysisNumbers::ratio(offered + e, estimate + e), 4)});
    return b.content();
}
