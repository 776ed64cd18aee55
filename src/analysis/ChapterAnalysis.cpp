/*
 * Builds chapter and discipline figures from analysed item amounts in passes ordered by formAll.
 * form adds item estimates into chapters, creating missing ones, and sets each chapter's share of
 * its discipline estimate, its contractor ratio from the 65-percent items, and the discipline's
 * weighted ratio. spreadToChapters applies the ratios to chapter amounts; spreadToDisciplines
 * gives disciplines without a ratio the overall offered-to-estimated ratio, after which chapters
 * are spread again. A chapter belongs to a discipline when its faharesId equals the discipline
 * code, and any refusal returns a message and stops the passes.
 */
#include "analysis/ChapterAnalysis.h"

#include "analysis/AnalysisPrice.h"

#include <QHash>

namespace {

// Appended to every refusal message.
const QString NothingSaved = QStringLiteral(" هيچ تغييري ذخيره نشد.");

bool belongsTo(const AnalChapter &c, const AnalDiscipline &d)
{
    return c.faharesId == d.code;
}

} // namespace

// Rounds to four decimals, halves to even: 0.123456 becomes 1234.56, rounds to 1235 and gives
// 0.1235.
double ChapterAnalysis::fourDecimals(long double value)
{
    return static_cast<double>(static_cast<long double>(AnalysisPrice::roundHalfEven(value * 10000)) / 10000);
}

// Drops every chapter of a project discipline so that form rebuilds them from the items; chapters
// of other codes are kept.
void ChapterAnalysis::clearChapters()
{
    QList<AnalChapter> kept;
    for (const AnalChapter &c : std::as_const(chapters)) {
        bool ofProject = false;
        for (const AnalDiscipline &d : std::as_const(disciplines))
            ofProject = ofProject || belongsTo(c, d);
        if (!ofProject)
            kept << c;
    }
    chapters = kept;
}

std::optional<QString> ChapterAnalysis::form(const QList<AnalysedItemAmounts> &items,
                                             const std::function<void()> &readSiteEquipment, qint64 &projectEstimate)
{
    // The chapter of a discipline code and chapter number, found or appended.
    QHash<QPair<qint64, int>, int> chapterAt;
    // Maps (discipline code, chapter number) to the chapter's index; during form chapters are only
    // appended, so the stored indices stay valid.
    for (int i = 0; i < chapters.size(); ++i)
        chapterAt.insert({chapters[i].faharesId, chapters[i].chapterNo}, i);
    // Groups pointers to the items by discipline code; items whose code matches no discipline are
    // never counted.
    QHash<qint64, QList<const AnalysedItemAmounts *>> itemsOf;
    for (const AnalysedItemAmounts &item : items)
        itemsOf[item.disciplineCode] << &item;

    qint64 total = 0;
    for (AnalDiscipline &d : disciplines) {
        qint64 estimate = 0;
        for (const AnalysedItemAmounts *item : std::as_const(itemsOf[d.code])) {
            const QPair<qint64, int> key{item->disciplineCode, item->chapterNo};
            int at = chapterAt.value(key, -1);
            if (at < 0) {
                AnalChapter c;
                c.faharesId = item->disciplineCode;
                c.chapterNo = item->chapterNo;
                c.chapterName = item->chapterName;
                chapters << c;
                at = chapters.size() - 1;
                chapterAt.insert(key, at);
            }
            AnalChapter &c = chapters[at];
            (item->star ? c.gPaye : c.paye) += Money::fromRials(item->estimate);
            // Only the 65-percent items feed analRows and the two 65-percent sums that give the
            // contractor ratio.
            if (item->in65) {
                ++c.analRows;
                c.baravord65 += Money::fromRials(item->estimate);
                c.pishnahad65 += Money::fromRials(item->contractor);
            }
            ++c.rows;
            estimate += item->estimate;
        }

        long double weighted = 0, weights = 0;
        qint64 analysed = 0;
        for (AnalChapter &c : chapters) {
            if (!belongsTo(c, d))
                continue;
            // Checked only when the discipline has a chapter. A refusal here leaves the chapters
            // and the disciplines already handled changed.
            if (estimate == 0)
                return QStringLiteral("مبلغ برآورد رشته ") + d.name
                       + QStringLiteral(" صفر است و درصد برآورد فصلهاي آن محاسبه نمي شود.") + NothingSaved;
            // The chapter's share of its discipline estimate, for example 300 of 1200 gives 25.
            c.baravordPercent = static_cast<double>((c.paye + c.gPaye).toLongDouble() / estimate * 100);
            if (c.baravord65.units() != 0) {
                // For example, a 65-percent contractor sum of 950 over an estimate sum of 1000
                // gives 0.95, which is weighted by the chapter's share.
                c.percent = fourDecimals(static_cast<long double>(c.pishnahad65.units()) / c.baravord65.units());
                weighted += static_cast<long double>(c.percent) * c.baravordPercent;
                weights += c.baravordPercent;
            } else {
                c.percent = 0;
            }
            analysed += c.baravord65.roundedRials();
        }
        // 65-percent amounts whose chapters have no share at all would make the division below
        // meaningless, so they are refused.
        if (analysed != 0 && weights == 0)
            return QStringLiteral("جمع درصد برآورد فصلهاي 65 درصدي رشته ") + d.name
                   + QStringLiteral(" صفر است و درصد پيمانکار آن محاسبه نمي شود.") + NothingSaved;
        // For example, chapters at 0.9 with a share of 60 and at 1.1 with a share of 40 give (54 +
        // 44) / 100 = 0.98; a discipline with no 65-percent amount gets 0.
        d.zaribPeyman = analysed != 0 ? fourDecimals(weighted / weights) : 0;
        d.zaribTadilAnalyse = 1;
        d.mablaghBaravord = Money::fromRials(estimate);
        total += estimate;
    }

    // Called once, after every discipline estimate is summed and before the project total is
    // checked.
    if (readSiteEquipment)
        readSiteEquipment();
    // The share below divides by the total, so a zero total is refused, naming the first
    // discipline; with no disciplines the loop does not run.
    if (total == 0 && !disciplines.isEmpty())
        return QStringLiteral("مبلغ برآورد کل پروژه صفر است و درصد برآورد رشته ") + disciplines.first().name
               + QStringLiteral(" از کل محاسبه نمي شود.") + NothingSaved;
    projectEstimate = total;
    for (AnalDiscipline &d : disciplines) {
        // Each discipline's share of the project estimate, in percent.
        d.percent = static_cast<double>(d.mablaghBaravord.toLongDouble() / total * 100);
        d.zaribTadilAnalyse = 1;
    }
    return std::nullopt;
}

void ChapterAnalysis::spreadToChapters()
{
    for (AnalDiscipline &d : disciplines) {
        qint64 sum = 0;
        for (AnalChapter &c : chapters) {
            if (!belongsTo(c, d))
                continue;
            // A chapter without its own ratio takes its discipline's ratio, and that value stays
            // for the next pass; so a chapter given 0 in the first pass picks up the ratio set by
            // spreadToDisciplines in the second.
            if (c.percent == 0)
                c.percent = d.zaribPeyman;
            // The chapter amount is its whole estimate, star and non-star items together, times
            // its ratio, rounded halves to even; the discipline's amount is the sum of these
            // rounded chapter amounts.
            const qint64 amount = AnalysisPrice::roundHalfEven((c.paye + c.gPaye).toLongDouble() * c.percent);
            c.mablaghPK = Money::fromRials(amount);
            sum += amount;
        }
        d.mablaghPK = Money::fromRials(sum);
    }
}

std::optional<QString> ChapterAnalysis::spreadToDisciplines()
{
    qint64 offered = 0, estimated = 0;
    bool anyRatio = false;
    const AnalDiscipline *needing = nullptr;
    // Only disciplines that have a ratio add to the offered and estimated sums; the first one
    // without a ratio is kept for naming in a refusal.
    for (const AnalDiscipline &d : std::as_const(disciplines)) {
        if (d.zaribPeyman != 0) {
            anyRatio = true;
            offered += d.mablaghPK.roundedRials();
            estimated += d.mablaghBaravord.roundedRials();
        } else if (!needing) {
            needing = &d;
        }
    }
    // When every discipline has a ratio, nothing needs spreading.
    if (!needing)
        return std::nullopt;
    // The message depends on whether some discipline had a ratio with a zero estimate or no
    // discipline had one; it names the first discipline left without a ratio.
    if (estimated == 0)
        return (anyRatio ? QStringLiteral("مبلغ برآورد رشته هاي داراي درصد پيمانکار صفر است")
                         : QStringLiteral("هيچ رشته اي درصد پيمانکار ندارد"))
               + QStringLiteral(" و درصد پيمانکار رشته ") + needing->name + QStringLiteral(" محاسبه نمي شود.")
               + NothingSaved;
    // For example, an offered sum of 900 over 1000 gives 0.9, and a 500 discipline without a ratio
    // then gets 450.
    const long double ratio = static_cast<long double>(offered) / estimated;
    for (AnalDiscipline &d : disciplines) {
        if (d.zaribPeyman != 0)
            continue;
        d.zaribPeyman = static_cast<double>(ratio);
        // formAll's second spreadToChapters replaces this amount with the sum of the rounded
        // chapter amounts.
        d.mablaghPK = d.mablaghBaravord.times(ratio);
    }
    return std::nullopt;
}

std::optional<QString> ChapterAnalysis::formAll(const QList<AnalysedItemAmounts> &items,
                                                const std::function<void()> &readSiteEquipment,
                                                qint64 &projectEstimate)
{
    // Old chapters of the project disciplines go first so that form does not add onto earlier
    // sums; the second spread carries the new discipline ratios into the chapters that had none.
    clearChapters();
    if (auto refused = form(items, readSiteEquipment, projectEstimate))
        return refused;
    spreadToChapters();
    if (auto refused = spreadToDisciplines())
        return refused;
    spreadToChapters();
    return std::nullopt;
}
