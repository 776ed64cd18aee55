/*
 * Builds table 3 and table الف from the chapter rows of a chapter analysis, each through a
 * ReportBuilder. Both walk the rows once and expect the rows of a discipline to lie next to each
 * other. A change of disciplineCode opens a level-0 header and resets the running sums. The last
 * row of a discipline closes it with a level-0 footer of those sums. The row number runs on across
 * disciplines.
 */
#include "analysis/tables/ChapterTables.h"

#include "analysis/tables/AnalysisNumbers.h"
#include "analysis/tables/AnalysisTableTexts.h"
#include "reports/ReportBuilder.h"
#include "reports/ReportTexts.h"

using namespace AnalysisTableTexts;

QStringList ChapterTables::ratioColumns(std::optional<long double> ratio, bool ratioOneIsDiscount)
{
    if (!ratio)
        return {QString(), QString()};
    const long double r = *ratio;
    // Worked cases: 1.08 gives plain(1.08) and plain(0), and 0.93 gives plain(0) and plain(-0.93).
    // Exactly 1 gives plain(1) first, and plain(-1) second only when ratioOneIsDiscount, else
    // plain(0), so with that flag a ratio of 1 fills both cells.
    const bool discount = r < 1 || (ratioOneIsDiscount && r == 1);
    return {AnalysisNumbers::plain(r >= 1 ? r : 0, 4), AnalysisNumbers::plain(discount ? -r : 0, 4)};
}

ReportContent ChapterTables::table3(const QList<AnalysisChapterRow> &chapters, const ReportHeader &header)
{
    ReportBuilder b(QStringLiteral("frxT3"), TitleTable3, header);
    b.content().setLandscape();
    b.content().footerNote = NoteCoefficients;
    b.columns({{ReportTexts::HeadRow, 2, true},
               {ReportTexts::HeadChapterName, 8},
               {HeadBase, 5, true, BandChapterEstimates},
               {HeadNonBase, 5, true, BandChapterEstimates},
               {HeadBaseAndNonBase, 5, true, BandChapterEstimates},
               {HeadShareOfDiscipline, 4, true},
               {HeadRows, 3, true},
               {HeadAnalRows, 4, true},
               {HeadOffered, 5, true},
               {HeadExtra, 3, true, BandContractorRatio},
               {HeadDiscount, 3, true, BandContractorRatio}});
    Money paye, gPaye, offered;
    long double share = 0;
    int rows = 0, analRows = 0, number = 0;
    for (int i = 0; i < chapters.size(); ++i) {
        const AnalysisChapterRow &c = chapters[i];
        // Only adjacent rows are compared, so a discipline split across the list gets two headers
        // and two footers.
        if (i == 0 || c.disciplineCode != chapters[i - 1].disciplineCode) {
            b.header(0, DisciplineOfList + c.disciplineName, {});
            paye = gPaye = offered = Money();
            share = 0;
            rows = analRows = 0;
        }
        // paye fills the base column, gPaye the non-base column and their sum the third; the
        // chapter's own percent goes through ratioColumns with a ratio of exactly 1 also shown as
        // discount.
        b.detail(QStringList{QString::number(++number), c.chapterName, AnalysisNumbers::grouped(c.paye.toLongDouble()),
                             AnalysisNumbers::grouped(c.gPaye.toLongDouble()),
                             AnalysisNumbers::grouped((c.paye + c.gPaye).toLongDouble()),
                             AnalysisNumbers::plain(c.baravordPercent, 3), QString::number(c.rows),
                             QString::number(c.analRows), AnalysisNumbers::grouped(c.mablaghPK.toLongDouble())}
                     + ratioColumns(c.percent, true),
                 {});
        paye += c.paye;
        gPaye += c.gPaye;
        offered += c.mablaghPK;
        share += c.baravordPercent;
        rows += c.rows;
        analRows += c.analRows;
        // While the next row belongs to the same discipline the footer waits; only the last row of
        // each discipline falls through to it.
        if (i + 1 < chapters.size() && c.disciplineCode == chapters[i + 1].disciplineCode)
            continue;
        // The footer's ratio is the discipline's offered sum over its paye plus gPaye, not taken
        // from the chapters' percents. It passes false, so exactly 1 shows only under extra.
        const std::optional<long double> ratio =
            AnalysisNumbers::ratio(offered.toLongDouble(), (paye + gPaye).toLongDouble());
        b.footer(0, QStringList{QString(), ChapterTotal, AnalysisNumbers::grouped(paye.toLongDouble()),
                                AnalysisNumbers::grouped(gPaye.toLongDouble()),
                                AnalysisNumbers::grouped((paye + gPaye).toLongDouble()), AnalysisNumbers::plain(share, 3),
                                QString::number(rows), QString::number(analRows),
                                AnalysisNumbers::grouped(offered.toLongDouble())}
                        + ratioColumns(ratio, false),
                 {});
    }
    return b.content();
}

ReportContent ChapterTables::tableAlef(const QList<AnalysisChapterRow> &chapters, const ReportHeader &header)
{
    ReportBuilder b(QStringLiteral("frxTAlef"), TitleTableAlef, header);
    b.columns({{ReportTexts::HeadRow, 2, true},
               {HeadChapterTitle, 8},
               {HeadChapterRegional, 5, true},
               {HeadChapterAllCoefficients, 5, true},
               {HeadOfferedAllCoefficients, 6, true},
               {HeadPartCoefficient, 3, true}});
    long double regional = 0, all = 0, offered = 0;
    int number = 0;
    for (int i = 0; i < chapters.size(); ++i) {
        const AnalysisChapterRow &c = chapters[i];
        const bool first = i == 0 || c.disciplineCode != chapters[i - 1].disciplineCode;
        if (first) {
            // One list to a page, so the page header names the list of its rows.
            b.header(0, DisciplineOfList + c.disciplineName, c.disciplineName, true);
            regional = all = offered = 0;
        }
        // The estimate is paye plus gPaye, and the next column multiplies it by the chapter's
        // zaribBalaSari: 2,000,000 at 1.2 gives 2,400,000.
        const long double estimate = (c.paye + c.gPaye).toLongDouble();
        b.detail({QString::number(++number), c.chapterName, AnalysisNumbers::grouped(estimate),
                  AnalysisNumbers::grouped(estimate * c.zaribBalaSari), AnalysisNumbers::grouped(c.mablaghPK.toLongDouble()),
                  AnalysisNumbers::plain(c.percent, 2)},
                 c.disciplineName);
        regional += estimate;
        all += estimate * c.zaribBalaSari;
        offered += c.mablaghPK.toLongDouble();
        // As in table 3, the footer is written once, on the last row of a discipline's run, with
        // its part-coefficient cell left blank.
        if (i + 1 < chapters.size() && c.disciplineCode == chapters[i + 1].disciplineCode)
            continue;
        b.footer(0, {QString(), ChapterTotal, AnalysisNumbers::grouped(regional), AnalysisNumbers::grouped(all),
                     AnalysisNumbers::grouped(offered), QString()},
                 c.disciplineName);
    }
    return b.content();
}
