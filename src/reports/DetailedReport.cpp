/*
 * Builds the detailed measurement report from rows grouped by discipline, chapter and item. It
 * emits headers at levels 0 to 2, detail lines for each row, and an item-total footer for each
 * party. In the contractor form each row is one line with the contractor's measures. In the
 * three-party form each row gets a numbered line with its notify text, followed by one measures
 * line per party. The ten cells of every line follow the ten columns set here.
 */
#include "reports/DetailedReport.h"

#include "reports/ReportBuilder.h"
#include "reports/ReportGroups.h"
#include "reports/ReportNumbers.h"
#include "reports/ReportTexts.h"

namespace {

using namespace ReportTexts;

// The unit gets UnitPrefix only in the contractor form. The place is named only in the three-party
// form, and the star mark follows the unit.
QString itemCaption(const ReportRow &r, bool contractorOnly)
{
    QString text = r.desc + QStringLiteral("   ") + PriceListItem + QLatin1Char(' ') + QString::number(r.item)
                   + QStringLiteral("   ") + (contractorOnly ? UnitPrefix : QString()) + r.unit;
    if (r.star)
        text += QLatin1Char(' ') + StarMark;
    if (!contractorOnly)
        text += QStringLiteral("   ") + PlacePrefix + r.placeName;
    return text;
}

// Count, length, width, height, weight (blank when 0), quantity × coefficient (blank when
// 0), an empty remark and the coefficient.
QStringList measureCells(const ReportRow &r, ReportRow::Party x)
{
    // The cells fill the eight columns after row number and description: five measures, weighted
    // quantity, a blank remark, and the coefficient.
    const ReportRow::Measures &m = r.sets[x];
    QStringList cells;
    for (const double d : {m.no, m.length, m.width, m.height, m.weight})
        cells << ReportNumbers::fixedOrBlank(d, 2);
    cells << ReportNumbers::quantityOrBlank(r.weighted(x)) << QString() << ReportNumbers::fixed(m.zarib, 2);
    return cells;
}

} // namespace

ReportContent DetailedReport::build(const QList<ReportRow> &rows, const ReportHeader &header, bool contractorOnly)
{
    ReportBuilder b(contractorOnly ? QStringLiteral("frxrizmetreP") : QStringLiteral("frxrizmetre"), TitleRizMetre,
                    header);
    b.content().pageOfPages = true;
    b.columns({{HeadRow, 2, true},
               {HeadDesc, 9},
               {HeadNo, 3, true},
               {HeadLength, 3, true},
               {HeadWidth, 3, true},
               {HeadHeight, 3, true},
               {HeadWeight, 3, true},
               {HeadQuantity, 4, true},
               {HeadNotes, 3},
               {HeadZarib, 2, true}});
    const QList<ReportRow::Party> parties =
        contractorOnly ? QList<ReportRow::Party>{ReportRow::P} : ReportBuilder::parties();

    // Numbering runs across the whole report and does not restart per discipline or chapter.
    int rowNumber = 0;
    for (const ReportGroups::Discipline &d : ReportGroups::of(rows).disciplines) {
        b.header(0, d.name, d.name, true);
        for (const ReportGroups::Chapter &c : d.chapters) {
            b.header(1, c.name, d.name);
            for (const ReportGroups::Item &item : c.items) {
                b.header(2, itemCaption(item.first(), contractorOnly), d.name);
                // Tracking starts at the first row's place, so a place header appears only on a
                // change. Rows at places 1, 1, 2, 1 get headers before the third and fourth rows.
                qint64 place = item.first().placeId;
                for (const ReportRow *r : item.rows) {
                    // The header names the place of the item's first rows; rows of other
                    // places (all places reported together) say where they were measured.
                    if (!contractorOnly && r->placeId != place) {
                        b.header(3, PlacePrefix + r->placeName, d.name);
                        place = r->placeId;
                    }
                    ++rowNumber;
                    if (contractorOnly) {
                        b.detail(QStringList{QString::number(rowNumber), r->notify} + measureCells(*r, ReportRow::P),
                                 d.name);
                        continue;
                    }
                    b.detail({QString::number(rowNumber), r->notify}, d.name);
                    for (const ReportRow::Party x : parties)
                        b.detail(QStringList{QString(), ReportBuilder::partyName(x)} + measureCells(*r, x), d.name);
                }
                // The item total is each party's sum of weighted quantities over the item's rows,
                // added in long double. It goes in the Quantity column and is blank when it is 0.
                for (const ReportRow::Party x : parties) {
                    long double sum = 0;
                    for (const ReportRow *r : item.rows)
                        sum += r->weighted(x);
                    const QString label = contractorOnly ? ItemTotal : ItemTotal + QLatin1Char(' ') + ReportBuilder::partyName(x);
                    QStringList cells{QString(), label, {}, {}, {}, {}, {}, ReportNumbers::quantityOrBlank(sum), {}, {}};
                    b.footer(2, cells, d.name);
                }
            }
        }
    }
    return b.content();
}
