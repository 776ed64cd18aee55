/*
 * Builds six tables from analysed item rows, taken in the order given: the estimate with chapter
 * subtotals, its chapter summary, the discipline summary, table 1 and table 2. Grouping compares
 * each row with its neighbours, by disciplineCode for disciplines and by disciplineCode plus
 * chapterNo for chapters, so each group must lie together. BaseSums, used by both summaries,
 * splits plain totals into base and non-base by the star flag. The estimate and summaries add
 * plainTotal, while tables 1 and 2 print total.
 */
#include "analysis/tables/EstimateTables.h"

#include "analysis/tables/AnalysisNumbers.h"
#include "analysis/tables/AnalysisTableTexts.h"
#include "reports/ReportBuilder.h"
#include "reports/ReportTexts.h"

using namespace AnalysisTableTexts;

namespace {

bool sameChapter(const AnalysisItemRow &a, const AnalysisItemRow &b)
{
    return a.disciplineCode == b.disciplineCode && a.chapterNo == b.chapterNo;
}

QString itemCode(const AnalysisItemRow &r)
{
    // A starred item gets StarMark before its number.
    return (r.star ? ReportTexts::StarMark : QString()) + QString::number(r.item);
}

// Base and non-base sums, and the share of non-base in both.
struct BaseSums
{
    long double base = 0, nonBase = 0;
    // A starred row counts as non-base and any other row as base.
    void add(const AnalysisItemRow &r) { (r.star ? nonBase : base) += r.plainTotal(); }
    BaseSums scaled(long double factor) const { return {base * factor, nonBase * factor}; }
    BaseSums &operator+=(const BaseSums &o)
    {
        base += o.base;
        nonBase += o.nonBase;
        return *this;
    }
    QStringList cells() const
    {
        // Four cells: base, non-base, their sum and the non-base percent. Base 600,000 with
        // non-base 400,000 gives 1,000,000 and 40.
        return {AnalysisNumbers::groupedOrBlank(base), AnalysisNumbers::groupedOrBlank(nonBase),
                AnalysisNumbers::groupedOrBlank(base + nonBase),
                AnalysisNumbers::percentOrBlank(AnalysisNumbers::ratio(nonBase * 100, base + nonBase))};
    }
};

} // namespace

ReportContent EstimateTables::estimate(const QList<AnalysisItemRow> &items, const ReportHeader &header)
{
    ReportBuilder b(QStringLiteral("frxAnalysBaravord"), TitleEstimate, header);
    b.columns({{ReportTexts::HeadRow, 2, true},
               {ReportTexts::PriceListItem, 4, true},
               {ReportTexts::HeadDesc, 14},
               {ReportTexts::HeadUnit, 3},
               {HeadUnitPriceSpaced, 4, true},
               {ReportTexts::HeadQuantity, 4, true},
               {ReportTexts::HeadAmount, 5, true}});
    long double chapterSum = 0;
    for (int i = 0; i < items.size(); ++i) {
        const AnalysisItemRow &r = items[i];
        // A new discipline opens a level-0 header. A new chapter opens a level-1 header and resets
        // the chapter sum, and since sameChapter also compares disciplineCode, every new
        // discipline starts a new chapter.
        if (i == 0 || r.disciplineCode != items[i - 1].disciplineCode)
            b.header(0, DisciplineOfList + r.disciplineName, {});
        if (i == 0 || !sameChapter(r, items[i - 1])) {
            b.header(1, r.chapterName, {});
            chapterSum = 0;
        }
        // The row number counts across the whole list and does not restart with a discipline or
        // chapter.
        b.detail({QString::number(i + 1), itemCode(r), r.desc, r.unit, AnalysisNumbers::grouped(r.phi.toLongDouble()),
                  AnalysisNumbers::grouped(r.qty, 2), AnalysisNumbers::grouped(r.plainTotal())},
                 {});
        chapterSum += r.plainTotal();
        // Looking at the next row finds the chapter's last item, after which the level-1 chapter
        // footer is written.
        if (i + 1 == items.size() || !sameChapter(r, items[i + 1]))
            b.footer(1, {QString(), QString(), ChapterTotal, QString(), QString(), QString(),
                         AnalysisNumbers::grouped(chapterSum)},
                     {});
    }
    return b.content();
}

ReportContent EstimateTables::chapterSummary(const QList<AnalysisItemRow> &items, const ReportHeader &header)
{
    ReportBuilder b(QStringLiteral("frxBKhol"), TitleEstimateChapterSummary, header);
    b.columns({{ReportTexts::HeadRow, 2, true},
               {ReportTexts::HeadChapterName, 10},
               {HeadBase, 5, true},
               {HeadNonBase, 5, true},
               {HeadBaseAndNonBase, 5, true},
               {HeadNonBaseShare, 5, true}});
    BaseSums chapter, discipline;
    int chapterNumber = 0;
    for (int i = 0; i < items.size(); ++i) {
        const AnalysisItemRow &r = items[i];
        if (i == 0 || r.disciplineCode != items[i - 1].disciplineCode) {
            b.header(0, DisciplineOfList + r.disciplineName, {});
            discipline = {};
            chapterNumber = 0;
        }
        // Items add into the open chapter's sums, and only at a chapter's last item is one detail
        // line printed for the whole chapter. Its sums then move into the discipline and are
        // cleared.
        chapter.add(r);
        if (i + 1 < items.size() && sameChapter(r, items[i + 1]))
            continue;
        b.detail(QStringList{QString::number(++chapterNumber), r.chapterName} + chapter.cells(), {});
        discipline += chapter;
        chapter = {};
        // After a discipline's last chapter come two footers: the discipline's sums, then the same
        // sums scaled by zaribMantaghe.
        if (i + 1 < items.size() && r.disciplineCode == items[i + 1].disciplineCode)
            continue;
        b.footer(0, QStringList{QString(), ChapterTotal} + discipline.cells(), {});
        // The coefficient comes from the discipline's last item and sits in the row column; at
        // 1.1, a discipline of 1,000,000 shows 1,100,000.
        QStringList regional = QStringList{AnalysisNumbers::plain(r.zaribMantaghe, 4), ChapterTotalRegional}
                               + discipline.scaled(r.zaribMantaghe).cells();
        regional.removeLast(); // the share is the same as above
        b.footer(0, regional, {});
    }
    return b.content();
}

ReportContent EstimateTables::summary(const QList<AnalysisItemRow> &items, const ReportHeader &header)
{
    ReportBuilder b(QStringLiteral("frxBKol"), TitleEstimateSummary, header);
    b.columns({{ReportTexts::HeadRow, 2, true},
               {ReportTexts::HeadDisciplineName, 10},
               {HeadBase, 5, true},
               {HeadNonBase, 5, true},
               {HeadBaseAndNonBase, 5, true},
               {HeadNonBaseShare, 5, true}});
    QList<QPair<QString, BaseSums>> disciplines;
    for (int i = 0; i < items.size(); ++i) {
        const AnalysisItemRow &r = items[i];
        // A new entry opens at each change of disciplineCode.
        if (i == 0 || r.disciplineCode != items[i - 1].disciplineCode)
            disciplines << qMakePair(DisciplineOfList + r.disciplineName, BaseSums());
        BaseSums one;
        one.add(r);
        // Each item is scaled by its own zaribMantaghe before it is added, so items of one
        // discipline with different coefficients each keep their own.
        disciplines.last().second += one.scaled(r.zaribMantaghe);
    }
    BaseSums page, all;
    for (int i = 0; i < disciplines.size(); ++i) {
        b.detail(QStringList{QString::number(i + 1), disciplines[i].first} + disciplines[i].second.cells(), {});
        // The 21st, 41st and later disciplines open a new page, and a page total closes every
        // twentieth discipline and the last one.
        b.content().lines.last().newPage = i > 0 && i % DisciplinesPerPage == 0;
        page += disciplines[i].second;
        all += disciplines[i].second;
        const bool pageEnds = (i + 1) % DisciplinesPerPage == 0 || i + 1 == disciplines.size();
        if (!pageEnds)
            continue;
        b.footer(0, QStringList{QString(), GrandTotal} + page.cells(), {});
        page = {};
    }
    // The all-pages total appears only when the disciplines fill more than one page.
    if (disciplines.size() > DisciplinesPerPage)
        b.reportFooter(QStringList{QString(), GrandTotalAllPages} + all.cells());
    return b.content();
}

ReportContent EstimateTables::table1(const QList<AnalysisItemRow> &items, const ReportHeader &header)
{
    ReportBuilder b(QStringLiteral("frxNozuli"), TitleTable1, header);
    b.content().footerNote = NoteCoefficients;
    b.columns({{ReportTexts::HeadRow, 2, true},
               {HeadPriceList, 5},
               {HeadChapterTitle, 6},
               {ReportTexts::PriceListItem, 4, true},
               {HeadItemDesc, 14},
               {ReportTexts::HeadAmount, 5, true}});
    for (int i = 0; i < items.size(); ++i) {
        const AnalysisItemRow &r = items[i];
        // Lines follow the items in the order given, with the amount from total() and no star mark
        // on the item number.
        b.detail({QString::number(i + 1), r.disciplineName, r.chapterName, QString::number(r.item), r.desc,
                  AnalysisNumbers::grouped(r.total())},
                 {});
    }
    return b.content();
}

ReportContent EstimateTables::table2(const QList<AnalysisItemRow> &items, const ReportHeader &header, qint64 jameKol)
{
    ReportBuilder b(QStringLiteral("frx65"), TitleTable2, header);
    b.content().footerNote = NoteCoefficients;
    b.columns({{ReportTexts::HeadRow, 2, true},
               {ReportTexts::PriceListItem, 4, true},
               {ReportTexts::HeadDesc, 12},
               {ReportTexts::HeadUnit, 3},
               {ReportTexts::HeadUnitPrice, 4, true},
               {ReportTexts::HeadQuantity, 4, true},
               {ReportTexts::HeadAmount, 5, true},
               {HeadShareOfEstimate, 4, true}});
    // Only rows flagged in65 are kept, as pointers into items. Numbering and grouping below go by
    // this filtered list.
    QList<const AnalysisItemRow *> in65;
    for (const AnalysisItemRow &r : items)
        if (r.in65)
            in65 << &r;
    long double chapterSum = 0;
    for (int i = 0; i < in65.size(); ++i) {
        const AnalysisItemRow &r = *in65[i];
        const bool newDiscipline = i == 0 || r.disciplineCode != in65[i - 1]->disciplineCode;
        if (i == 0 || !sameChapter(r, *in65[i - 1])) {
            // Each chapter opens a level-0 header carrying its discipline, flagged when the
            // discipline changes.
            b.header(0, r.chapterName, r.disciplineName, newDiscipline);
            chapterSum = 0;
        }
        b.detail({QString::number(i + 1), QString::number(r.item), r.desc, r.unit,
                  AnalysisNumbers::grouped(r.phi.toLongDouble()), AnalysisNumbers::grouped(r.qty, 2),
                  AnalysisNumbers::grouped(r.total()),
                  AnalysisNumbers::plainOrBlank(AnalysisNumbers::ratio(r.total() * 100, jameKol), 2)},
                 r.disciplineName);
        chapterSum += r.total();
        if (i + 1 == in65.size() || !sameChapter(r, *in65[i + 1]))
            b.footer(0, {QString(), QString(), ChapterTotal, QString(), QString(), QString(),
                         AnalysisNumbers::grouped(chapterSum), QString()},
                     r.disciplineName);
    }
    return b.content();
}
