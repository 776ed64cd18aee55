/*
 * Builds table 5 from resource rows in one pass, with three header levels found by comparing each
 * row with its neighbours: chapter (naming the discipline as its page's list), item, and category
 * within an item. Each resource becomes one detail line. A category closes with its sum, and an
 * item closes with two lines comparing its resources' sum with its phi. Rows of one chapter, item
 * and category must lie together.
 */
#include "analysis/tables/ResourceTable.h"

#include "analysis/tables/AnalysisNumbers.h"
#include "analysis/tables/AnalysisTableTexts.h"
#include "reports/ReportBuilder.h"
#include "reports/ReportTexts.h"

using namespace AnalysisTableTexts;

namespace {

bool sameChapter(const AnalysisResourceRow &a, const AnalysisResourceRow &b)
{
    return a.disciplineCode == b.disciplineCode && a.chapterNo == b.chapterNo;
}

bool sameItem(const AnalysisResourceRow &a, const AnalysisResourceRow &b)
{
    return sameChapter(a, b) && a.item == b.item;
}

QString star(const AnalysisResourceRow &r)
{
    return r.star ? ReportTexts::StarMark : QString();
}

} // namespace

ReportContent ResourceTable::table5(const QList<AnalysisResourceRow> &resources, const ReportHeader &header)
{
    ReportBuilder b(QStringLiteral("frxT5"), TitleTable5, header);
    b.content().statementLine = SubtitleTable5;
    b.columns({{ReportTexts::HeadRow, 2, true},
               {HeadResources, 10},
               {ReportTexts::HeadUnit, 3},
               {HeadUnitPriceSpaced, 4, true},
               {ReportTexts::HeadQuantity, 4, true},
               {ReportTexts::HeadAmount, 5, true}});
    ReportContent &content = b.content();
    // Two lines per resource is only a reserve; headers and footers add more lines.
    content.lines.reserve(resources.size() * 2);
    long double itemSum = 0, categorySum = 0;
    int number = 0;
    for (int i = 0; i < resources.size(); ++i) {
        const AnalysisResourceRow &r = resources[i];
        const AnalysisResourceRow *before = i > 0 ? &resources[i - 1] : nullptr;
        const AnalysisResourceRow *after = i + 1 < resources.size() ? &resources[i + 1] : nullptr;
        const QString &list = r.disciplineName;
        if (!before || !sameChapter(r, *before))
            // One list to a page, so the page header names the list of its rows.
            b.header(0, r.chapterName, list, !before || before->disciplineCode != r.disciplineCode);
        if (!before || !sameItem(r, *before)) {
            b.header(1, star(r) + ItemOfList + QString::number(r.item) + UnitOfItem + r.itemUnit + QLatin1Char(' ') + r.itemDesc,
                     list);
            itemSum = 0;
        }
        // Every new item restarts the category, even when the category code is the same as before.
        const bool newCategory = !before || !sameItem(r, *before) || before->category != r.category;
        if (newCategory) {
            b.header(2, r.categoryName, list);
            categorySum = 0;
        }
        const long double amount = r.amount();
        // The quantity printed is qtyP × coefP, to 3 places.
        b.detail({QString::number(++number), r.resDesc, r.resUnit, AnalysisNumbers::grouped(r.phiP.toLongDouble()),
                  AnalysisNumbers::plain(static_cast<long double>(r.qtyP) * r.coefP, 3), AnalysisNumbers::grouped(amount)},
                 list);
        itemSum += amount;
        categorySum += amount;
        const bool itemEnds = !after || !sameItem(r, *after);
        // The category footer comes at the item's end, or where the next row's category differs.
        if (itemEnds || after->category != r.category)
            b.footer(2, {QString(), ResourceTotal + r.categoryName, QString(), QString(), QString(),
                         AnalysisNumbers::grouped(categorySum)},
                     list);
        if (!itemEnds)
            continue;
        // The coefficient is the item's resource sum over its phi. It goes under plus when at
        // least 1, else under minus, so a sum of 1,200,000 against a phi of 1,000,000 puts 1.2
        // under plus.
        const std::optional<long double> ratio = AnalysisNumbers::ratio(itemSum, r.phi.toLongDouble());
        const QString coefficient = AnalysisNumbers::plainOrBlank(ratio, 4);
        const bool plus = ratio && *ratio >= 1;
        b.footer(1, {QString(), FooterItem, FooterOffered, FooterConsultant, FooterCoefficient + QLatin1Char(' ') + Plus,
                     FooterCoefficient + QLatin1Char(' ') + Minus},
                 list);
        b.footer(1, {QString(), star(r) + QString::number(r.item), AnalysisNumbers::grouped(itemSum),
                     AnalysisNumbers::grouped(r.phi.toLongDouble()), plus ? coefficient : QString(),
                     plus ? QString() : coefficient},
                 list);
    }
    return content;
}
