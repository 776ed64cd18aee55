/*
 * Builds the discipline summary. Rows are grouped by discipline and chapter, and each row's price,
 * with a 0 coefficient counted as 1 through priceOrPlain, is split into base and non-base. Each
 * chapter gets one numbered line, plus a line per party in the three-party form. Each discipline
 * closes with a footer per party. Chapter numbers run across all disciplines.
 */
#include "reports/DisciplineSummaryReport.h"

#include "reports/ReportBuilder.h"
#include "reports/ReportGroups.h"
#include "reports/ReportNumbers.h"
#include "reports/ReportTexts.h"

using namespace ReportTexts;

ReportContent DisciplineSummaryReport::build(const QList<ReportRow> &rows, const ReportHeader &header,
                                             bool contractorOnly)
{
    ReportBuilder b(contractorOnly ? QStringLiteral("frxkholasereshteP") : QStringLiteral("frxkholasereshte"),
                    TitleKholaseReshte, header);
    // Only the contractor form changes the page height.
    if (contractorOnly)
        b.content().pageHeightMm = 350;
    b.columns({{HeadRow, 2, true},
               {HeadChapterName, 10},
               {HeadBaseAmount, 5, true},
               {HeadNonBaseAmount, 5, true},
               {ChapterTotal, 5, true},
               {HeadNotes, 4}});
    const QList<ReportRow::Party> parties =
        contractorOnly ? QList<ReportRow::Party>{ReportRow::P} : ReportBuilder::parties();
    // Blank zeros in the contractor's form only; the three-party form prints every figure.
    const auto money = [contractorOnly](Money m) {
        return contractorOnly ? ReportNumbers::amountOrBlank(m) : ReportNumbers::amount(m);
    };

    int chapterNumber = 0;
    for (const ReportGroups::Discipline &d : ReportGroups::of(rows).disciplines) {
        b.header(0, d.name, d.name, true);
        // This array collects the chapter sums of one discipline only, since it is declared anew
        // for each discipline.
        Money disciplineAmount[3];
        for (const ReportGroups::Chapter &c : d.chapters) {
            Money base[3], nonBase[3];
            for (const ReportGroups::Item &item : c.items)
                for (const ReportRow *r : item.rows)
                    for (const ReportRow::Party x : parties)
                        (r->star ? nonBase : base)[x] += r->priceOrPlain(x);
            ++chapterNumber;
            if (contractorOnly) {
                b.detail({QString::number(chapterNumber), c.name, money(base[0]), money(nonBase[0]),
                          money(base[0] + nonBase[0]), QString()},
                         d.name);
            } else {
                // In the three-party form the chapter line carries only number and name, and the
                // figures follow on the party lines.
                b.detail({QString::number(chapterNumber), c.name, QString(), QString(), QString(), QString()}, d.name);
                for (const ReportRow::Party x : parties)
                    b.detail({QString(), ReportBuilder::partyName(x), money(base[x]), money(nonBase[x]),
                              money(base[x] + nonBase[x]), QString()},
                             d.name);
            }
            for (const ReportRow::Party x : parties)
                disciplineAmount[x] += base[x] + nonBase[x];
        }
        // Each party total sits in the chapter-total column.
        for (const ReportRow::Party x : parties) {
            const QString label =
                contractorOnly ? DisciplineTotal : DisciplineTotal + QLatin1Char(' ') + ReportBuilder::partyName(x);
            b.footer(0, {QString(), label, QString(), QString(), money(disciplineAmount[x]), QString()}, d.name);
        }
    }
    return b.content();
}
