/*
 * Builds the grand summary with one block per discipline. Prices, counting a 0 coefficient as 1,
 * are split into base and non-base and shown without and with the discipline's factors. Each
 * discipline has a base block and a non-base block. Each block has a label line with the five
 * coefficients, then one line per party showing the amount and the amount times the factor. Report
 * footers give every party's total without coefficients, then every party's total with them.
 */
#include "reports/GrandSummaryReport.h"

#include "reports/ReportBuilder.h"
#include "reports/ReportGroups.h"
#include "reports/ReportNumbers.h"
#include "reports/ReportTexts.h"

using namespace ReportTexts;

ReportContent GrandSummaryReport::build(const QList<ReportRow> &rows, const ReportHeader &header,
                                        const QHash<qint64, DisciplineCoefficients> &coefficients,
                                        bool contractorOnly)
{
    ReportBuilder b(contractorOnly ? QStringLiteral("frxkholasekolP") : QStringLiteral("frxkholasekol"),
                    TitleKholaseKol, header);
    b.columns({{HeadRow, 2, true},
               {HeadDisciplineName, 8},
               {HeadDisciplineSum, 5, true},
               {HeadMantaghe, 2, true, HeadCoefficients},
               {HeadPeyman, 2, true, HeadCoefficients},
               {HeadBalaSari, 2, true, HeadCoefficients},
               {HeadTajhiz, 2, true, HeadCoefficients},
               {HeadSayer, 2, true, HeadCoefficients},
               {HeadWithCoefficients, 5, true}});
    const QList<ReportRow::Party> parties =
        contractorOnly ? QList<ReportRow::Party>{ReportRow::P} : ReportBuilder::parties();
    const auto coef = [](double c) { return ReportNumbers::fixed(c, 4); };

    Money totalWithout[3];
    long double totalWith[3] = {0, 0, 0};
    int number = 0;
    for (const ReportGroups::Discipline &d : ReportGroups::of(rows).disciplines) {
        // QHash::value returns a default-constructed DisciplineCoefficients when the code is
        // absent.
        const DisciplineCoefficients c = coefficients.value(d.code);
        Money base[3], nonBase[3];
        for (const ReportGroups::Chapter &chapter : d.chapters)
            for (const ReportGroups::Item &item : chapter.items)
                for (const ReportRow *r : item.rows)
                    for (const ReportRow::Party x : parties)
                        (r->star ? nonBase : base)[x] += r->priceOrPlain(x);

        b.header(0, QString::number(++number) + QStringLiteral("   ") + DisciplinePrefix + d.name, d.name);
        // The label line is three cells, five coefficients and one blank, matching the nine
        // columns. With a factor of 1.2, an amount of 1000 prints 1200 in the last column.
        const auto block = [&](const QString &label, const Money (&amounts)[3], long double factor,
                               const QStringList &five) {
            b.detail(QStringList{QString(), label, QString()} + five + QStringList{QString()}, d.name);
            for (const ReportRow::Party x : parties)
                b.detail({QString(), ReportBuilder::partyName(x), ReportNumbers::amount(amounts[x]), {}, {}, {}, {}, {},
                          ReportNumbers::amount(Money::fromDouble(amounts[x].toLongDouble() * factor))},
                         d.name);
        };
        block(BaseLine, base, c.baseFactor(),
              {coef(c.ZaribMantaghe), coef(c.ZaribPeyman), coef(c.ZaribBalaSari), coef(c.ZaribTajhizKargah),
               coef(c.ZaribSayer)});
        block(NonBaseLine, nonBase, c.nonBaseFactor(),
              {coef(c.ZaribMantagheS), coef(c.ZaribPeymanS), coef(c.ZaribBalaSariS), coef(c.ZaribTajhizKargahS),
               coef(c.ZaribSayerS)});
        // The total with coefficients takes contractAmount of the unrounded base and non-base. It
        // is rounded to Money only when printed, so it can differ by rounding from the sum of the
        // per-line figures.
        for (const ReportRow::Party x : parties) {
            totalWithout[x] += base[x] + nonBase[x];
            totalWith[x] += c.contractAmount(base[x].toLongDouble(), nonBase[x].toLongDouble());
        }
    }
    // All totals without coefficients come first, then all totals with them; they are not
    // interleaved by party.
    for (const ReportRow::Party x : parties)
        b.reportFooter({QString(), TotalWithout + QLatin1Char(' ') + ReportBuilder::partyName(x),
                        ReportNumbers::amount(totalWithout[x]), {}, {}, {}, {}, {}, {}});
    for (const ReportRow::Party x : parties)
        b.reportFooter({QString(), TotalWith + QLatin1Char(' ') + ReportBuilder::partyName(x), {}, {}, {}, {}, {}, {},
                        ReportNumbers::amount(Money::fromDouble(totalWith[x]))});
    return b.content();
}
