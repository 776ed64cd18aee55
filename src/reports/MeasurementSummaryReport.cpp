/*
 * Builds the measurement summary. Each item gets one numbered line with its code, description and
 * unit, and its weighted quantity summed over the item's rows. In the contractor form that sum is
 * on the item line itself. In the three-party form it follows on one line per party. Item numbers
 * run across the whole report.
 */
#include "reports/MeasurementSummaryReport.h"

#include "reports/ReportBuilder.h"
#include "reports/ReportGroups.h"
#include "reports/ReportNumbers.h"
#include "reports/ReportTexts.h"

using namespace ReportTexts;

ReportContent MeasurementSummaryReport::build(const QList<ReportRow> &rows, const ReportHeader &header,
                                              bool contractorOnly)
{
    ReportBuilder b(contractorOnly ? QStringLiteral("frxkholaseyemetreP") : QStringLiteral("frxkholaseyemetre"),
                    TitleKholaseMetre, header);
    b.columns({{HeadRow, 2, true}, {PriceListItem, 4, true}, {HeadDesc, 14}, {HeadUnit, 3}, {HeadQuantity, 4, true}});
    int itemNumber = 0;
    for (const ReportGroups::Discipline &d : ReportGroups::of(rows).disciplines) {
        b.header(0, d.name, d.name, true);
        for (const ReportGroups::Chapter &c : d.chapters) {
            b.header(1, c.name, d.name);
            for (const ReportGroups::Item &item : c.items) {
                const ReportRow &r = item.first();
                const QString code = QString::number(r.item) + (r.star ? QLatin1Char(' ') + StarMark : QString());
                // The sum runs over every row of the item in long double, so a party's total is
                // computed only for the lines that show it.
                const auto sum = [&item](ReportRow::Party x) {
                    long double s = 0;
                    for (const ReportRow *row : item.rows)
                        s += row->weighted(x);
                    return s;
                };
                ++itemNumber;
                if (contractorOnly) {
                    b.detail({QString::number(itemNumber), code, r.desc, r.unit,
                              ReportNumbers::quantityOrBlank(sum(ReportRow::P))},
                             d.name);
                    continue;
                }
                b.detail({QString::number(itemNumber), code, r.desc, r.unit, QString()}, d.name);
                // Only the three-party form reaches this point, so the full party list is used
                // directly.
                for (const ReportRow::Party x : ReportBuilder::parties())
                    b.detail({QString(), QString(), ReportBuilder::partyName(x), QString(),
                              ReportNumbers::quantityOrBlank(sum(x))},
                             d.name);
            }
        }
    }
    return b.content();
}
