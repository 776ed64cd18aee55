/*
 * Builds the financial report with one entry per item. Summed over the item's rows, it shows
 * quantity and amount, alongside the first row's unit price. Each chapter closes with a total per
 * party. The lambdas pick the coefficient rule for each form, so the contractor form counts a
 * coefficient of 0 as 1 in both quantity and price. Item numbers run across the whole report.
 */
#include "reports/FinancialReport.h"

#include "reports/ReportBuilder.h"
#include "reports/ReportGroups.h"
#include "reports/ReportNumbers.h"
#include "reports/ReportTexts.h"

using namespace ReportTexts;

ReportContent FinancialReport::build(const QList<ReportRow> &rows, const ReportHeader &header, bool contractorOnly)
{
    ReportBuilder b(contractorOnly ? QStringLiteral("frxmaliP") : QStringLiteral("frxmali"), TitleMali, header);
    b.columns({{HeadRow, 2, true},
               {PriceListItem, 4, true},
               {HeadDesc, 11},
               {HeadUnit, 3},
               {HeadQuantity, 4, true},
               {HeadUnitPrice, 4, true},
               {HeadAmount, 5, true}});
    const QList<ReportRow::Party> parties =
        contractorOnly ? QList<ReportRow::Party>{ReportRow::P} : ReportBuilder::parties();
    // The contractor's form counts a coefficient of 0 as 1; the three-party form as 0.
    const auto quantity = [contractorOnly](const ReportRow &r, ReportRow::Party x) {
        return contractorOnly ? r.weightedOrPlain(x) : r.weighted(x);
    };
    const auto price = [contractorOnly](const ReportRow &r, ReportRow::Party x) {
        return contractorOnly ? r.priceOrPlain(x) : r.price(x);
    };

    int itemNumber = 0;
    for (const ReportGroups::Discipline &d : ReportGroups::of(rows).disciplines) {
        b.header(0, d.name, d.name, true);
        for (const ReportGroups::Chapter &c : d.chapters) {
            b.header(1, c.name, d.name);
            Money chapterAmount[3];
            for (const ReportGroups::Item &item : c.items) {
                const ReportRow &r = item.first();
                // The code is the item number, followed by the star mark when the item's first row
                // is a star row.
                const QString code = QString::number(r.item) + (r.star ? QLatin1Char(' ') + StarMark : QString());
                // Quantity and amount are summed per party over all rows of the item, then added
                // into the chapter's amount.
                long double qty[3] = {0, 0, 0};
                Money amount[3];
                for (const ReportRow *row : item.rows)
                    for (const ReportRow::Party x : parties) {
                        qty[x] += quantity(*row, x);
                        amount[x] += price(*row, x);
                    }
                for (const ReportRow::Party x : parties)
                    chapterAmount[x] += amount[x];
                ++itemNumber;
                // The unit price is taken from the first row and printed once per item, not per
                // party.
                const QString phi = ReportNumbers::amount(r.phi);
                // The contractor line prints quantity and amount even when 0, whereas the
                // three-party party lines below blank zeros.
                if (contractorOnly) {
                    b.detail({QString::number(itemNumber), code, r.desc, r.unit, ReportNumbers::quantity(qty[0]), phi,
                              ReportNumbers::amount(amount[0])},
                             d.name);
                    continue;
                }
                b.detail({QString::number(itemNumber), code, r.desc, r.unit, QString(), phi, QString()}, d.name);
                for (const ReportRow::Party x : parties)
                    b.detail({QString(), QString(), ReportBuilder::partyName(x), QString(),
                              ReportNumbers::quantityOrBlank(qty[x]), QString(), ReportNumbers::amountOrBlank(amount[x])},
                             d.name);
            }
            // Chapter totals sit in the Amount column and are blank when 0.
            for (const ReportRow::Party x : parties) {
                const QString label = contractorOnly ? ChapterTotal : ChapterTotal + QLatin1Char(' ') + ReportBuilder::partyName(x);
                b.footer(1, {QString(), QString(), label, QString(), QString(), QString(),
                             ReportNumbers::amountOrBlank(chapterAmount[x])},
                         d.name);
            }
        }
    }
    return b.content();
}
