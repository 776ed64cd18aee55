/*
 * Checks the statement reports built by StatementReports and FinancialReport against figures
 * computed separately from the data module's priced measurement query. It also checks the number
 * formatting in ReportNumbers. Most tests read every priced row once through pricedRows and
 * aggregate quantities or amounts by item, chapter or discipline. They then compare the sorted,
 * formatted totals with the sorted cells of the report's footer lines. Sorting both lists checks
 * the set of totals without depending on the order in which groups print. Two tests need no
 * project: the formatting cases, and a hand-made row fed straight to FinancialReport.
 */
#include "app/ProjectSession.h"
#include "data/TMDM.h"
#include "pricing/DisciplineCoefficients.h"
#include "reports/FinancialReport.h"
#include "reports/ReportNumbers.h"
#include "reports/StatementReports.h"
#include "support/ProgramFolder.h"
#include "support/RecordingPrompter.h"
#include "util/db/DbConnection.h"
#include "util/db/QueryDataset.h"
#include "util/db/TableDataset.h"

#include <gtest/gtest.h>

#include <QMap>
#include <cmath>

namespace {

using Line = ReportLine;

// The demo project, with the figures the reports should show read independently through
// the data module's priced view of the measurement rows.
class StatementReportsTest : public ::testing::Test
{
protected:
    ProgramFolder program;
    RecordingPrompter prompter;
    TMDM mdm;
    ProjectSession session{mdm};

    void SetUp() override
    {
        ASSERT_TRUE(session.OpenFile(program.copyOf("Demo.mdb", "demo.mdb"))) << prompter.messages.join('\n').toStdString();
    }

    // Statement defaults to 1; an empty statement means all statements, and the header then names
    // statement 1.
    ReportContent build(const QString &name, std::optional<qint64> statement = 1, std::optional<qint64> place = {})
    {
        return StatementReports::build(mdm, name, ReportFilter{statement, place, statement.value_or(1)});
    }

    // One priced measurement row: its ids, a quantity and a coefficient for each of the three
    // parties in the order P, N, K, the unit price phi, and whether the item is starred.
    struct Priced
    {
        qint64 item, chapter, discipline, statement, place;
        double value[3], zarib[3];
        long double phi;
        bool star;
    };
    // Refreshes AQRizMetre and copies each record. An item counts as starred when either of its
    // two star flags is set in ATQPL, looked up by MasterItem.
    QList<Priced> pricedRows()
    {
        QueryDataset &q = *mdm.AQRizMetre;
        q.refresh();
        QList<Priced> rows;
        for (int r = 0; r < q.recordCount(); ++r) {
            Priced p{};
            p.item = Dataset::toInt(q.valueAt(r, "MasterItem"));
            p.chapter = Dataset::toInt(q.valueAt(r, "Chapters.ID"));
            p.discipline = Dataset::toInt(q.valueAt(r, "Code"));
            p.statement = Dataset::toInt(q.valueAt(r, "SoratvaziyatID"));
            p.place = Dataset::toInt(q.valueAt(r, "PlaceId"));
            int i = 0;
            for (const char *x : {"P", "N", "K"}) {
                p.value[i] = Dataset::toDouble(q.valueAt(r, QString("Value") + x));
                p.zarib[i++] = Dataset::toDouble(q.valueAt(r, QString("Zarib") + x));
            }
            p.phi = Money::fromVariant(q.valueAt(r, "phi")).toLongDouble();
            p.star = Dataset::toBool(mdm.ATQPL->lookup("MasterItem", p.item, "IsStarNewItem"))
                     || Dataset::toBool(mdm.ATQPL->lookup("MasterItem", p.item, "IsStarPriceItem"));
            rows << p;
        }
        return rows;
    }

    // Keeps the lines of one kind, in report order.
    static QList<Line> linesOf(const ReportContent &c, Line::Kind kind)
    {
        QList<Line> out;
        for (const Line &l : c.lines)
            if (l.kind == kind)
                out << l;
        return out;
    }
};

// Formats through Money, as the reports do, so expected and printed texts round the same way.
QString rials(long double v)
{
    return ReportNumbers::amount(Money::fromDouble(v));
}

TEST(ReportNumbersTest, FormatsWithThousandsSeparatorsAndHalvesToEven)
{
    // Halves round to even: 1234567.125 to 2 decimals gives .12, .375 gives .38, -1234.5 gives
    // -1,234 and 999.5 gives 1,000. Zero keeps the requested decimals, and negatives keep their
    // sign.
    const struct { long double v; int decimals; const char *text; } cases[] = {
        {0, 2, "0.00"},
        {1234567.125L, 2, "1,234,567.12"},
        {1234567.375L, 2, "1,234,567.38"},
        {-1234.5L, 0, "-1,234"},
        {999.5L, 0, "1,000"},
        {0.05L, 4, "0.0500"},
        {-0.25L, 2, "-0.25"},
        {100, 0, "100"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ReportNumbers::fixed(c.v, c.decimals), QString(c.text)) << c.text;
    EXPECT_EQ(ReportNumbers::amount(Money::fromRials(-1234567)), "-1,234,567");
    // 2.5 rials rounds to the even 2.
    EXPECT_EQ(ReportNumbers::amount(Money::fromDouble(2.5L)), "2");
    // A zero quantity and a default Money print as empty text, while a nonzero amount prints
    // plainly.
    EXPECT_EQ(ReportNumbers::quantityOrBlank(0), "");
    EXPECT_EQ(ReportNumbers::amountOrBlank(Money()), "");
    EXPECT_EQ(ReportNumbers::amountOrBlank(Money::fromRials(7)), "7");
}

TEST_F(StatementReportsTest, PageHeaderNamesTheStatementAndTheProjectParticulars)
{
    // Deleting the Moshaver parameter checks the fallback at index 1 of params.
    mdm.ADOConnectionProject->exec("DELETE FROM Params WHERE Name = 'Moshaver'");
    const ReportContent c = build("frxrizmetre", 2);
    EXPECT_EQ(c.title, "ريزمتره");
    EXPECT_EQ(c.statementLine, "صورت وضعيت  موقت - 2  تاريخ: 95/06/31");
    EXPECT_EQ(c.params.value(0), "کارفرما : اداره کل تجهيز و نوسازي فضاهاي اداري استان");
    EXPECT_EQ(c.params.value(1), "مشاور") << "a particular missing from the project prints its caption";
    EXPECT_EQ(c.params.value(2), "پيمانکار : شرکت ساختماني پايا سازه البرز");
    EXPECT_EQ(c.params.value(7), "شماره قرارداد : 95/ع/1254");
    ASSERT_EQ(c.signatures.size(), 3);
    EXPECT_EQ(c.signatures[1], "مهندس ناظر : دفتر فني نظارت مقيم کارگاه");
    EXPECT_TRUE(c.pageOfPages);

    // All statements together still name the current statement.
    const ReportContent all = StatementReports::build(mdm, "frxkholasekol", ReportFilter{{}, {}, 3});
    EXPECT_EQ(all.title, "خلاصه کل");
    EXPECT_EQ(all.statementLine, "صورت وضعيت  موقت - 3  تاريخ: 95/09/30");
}

TEST_F(StatementReportsTest, DetailedReportListsEveryRowOfTheStatementWithItemSums)
{
    const QList<Priced> priced = pricedRows();
    for (const qint64 statement : {1, 2, 3}) {
        for (const bool contractorOnly : {false, true}) {
            const ReportContent c = build(contractorOnly ? "frxrizmetreP" : "frxrizmetre", statement);
            // The three-party form prints P, N and K; the contractor-only form prints only P.
            const int parties = contractorOnly ? 1 : 3;
            // Item sums of quantity × coefficient, per party, in report order.
            QMap<qint64, std::array<long double, 3>> sums;
            int rows = 0;
            for (const Priced &p : priced) {
                if (p.statement != statement)
                    continue;
                ++rows;
                for (int x = 0; x < 3; ++x)
                    sums[p.item][x] += static_cast<long double>(p.value[x]) * p.zarib[x];
            }
            ASSERT_GT(rows, 0);
            const QList<Line> details = linesOf(c, Line::Kind::Detail);
            // Each measured row gives four detail lines in the three-party form and one in the
            // contractor form. The first line of each row's block carries the 1-based row number.
            ASSERT_EQ(details.size(), rows * (contractorOnly ? 1 : 4)) << statement;
            for (int r = 0; r < rows; ++r)
                EXPECT_EQ(details[r * (contractorOnly ? 1 : 4)].cells.value(0), QString::number(r + 1));
            const QList<Line> footers = linesOf(c, Line::Kind::GroupFooter);
            // One footer per item per printed party.
            ASSERT_EQ(footers.size(), sums.size() * parties);
            QStringList expected, printed;
            for (auto it = sums.cbegin(); it != sums.cend(); ++it)
                for (int x = 0; x < parties; ++x)
                    expected << QString::number(x) + ReportNumbers::quantityOrBlank(it.value()[x]);
            for (int f = 0; f < footers.size(); ++f) {
                // Column 1 holds the item-sum label and column 7 the summed quantity.
                EXPECT_TRUE(footers[f].cells.value(1).startsWith(":جمع آيتم"));
                printed << QString::number(f % parties) + footers[f].cells.value(7);
            }
            expected.sort();
            printed.sort();
            EXPECT_EQ(printed, expected) << statement << contractorOnly;
            // In the contractor form no cell may equal either of these two party texts.
            if (contractorOnly) {
                for (const Line &l : c.lines)
                    EXPECT_FALSE(l.cells.contains("ناظر") || l.cells.contains("کارفرما"));
            }
        }
    }
}

TEST_F(StatementReportsTest, PlaceFilterKeepsOnlyThatPlacesRows)
{
    const QList<Priced> priced = pricedRows();
    int rows = 0;
    for (const Priced &p : priced)
        rows += p.statement == 1 && p.place == 2;
    ASSERT_GT(rows, 0);
    EXPECT_EQ(linesOf(build("frxrizmetreP", 1, 2), Line::Kind::Detail).size(), rows);
    // Every statement of one place.
    rows = 0;
    for (const Priced &p : priced)
        rows += p.place == 2;
    // std::nullopt means every statement at place 2; the header still names statement 1.
    EXPECT_EQ(linesOf(build("frxrizmetreP", std::nullopt, 2), Line::Kind::Detail).size(), rows);
}

TEST_F(StatementReportsTest, FinancialChapterTotalsAreTheSumsOfItemAmountsToTheRial)
{
    const QList<Priced> priced = pricedRows();
    for (const bool contractorOnly : {false, true}) {
        QMap<qint64, std::array<long double, 3>> chapters; // by chapter, in report order
        for (const Priced &p : priced) {
            if (p.statement != 1)
                continue;
            for (int x = 0; x < 3; ++x) {
                // In the contractor form a zero coefficient counts as 1; in the three-party form
                // it stays 0 and zeroes that amount. Each amount is quantity × coefficient × phi,
                // summed per chapter and party.
                const double z = contractorOnly && p.zarib[x] == 0 ? 1 : p.zarib[x];
                chapters[p.chapter][x] += static_cast<long double>(p.value[x]) * z * p.phi;
            }
        }
        const ReportContent c = build(contractorOnly ? "frxmaliP" : "frxmali");
        const QList<Line> footers = linesOf(c, Line::Kind::GroupFooter);
        const int parties = contractorOnly ? 1 : 3;
        ASSERT_EQ(footers.size(), chapters.size() * parties);
        QStringList expected, printed;
        for (const auto &sums : chapters)
            for (int x = 0; x < parties; ++x)
                expected << (std::llroundl(sums[x]) == 0 ? QString() : rials(sums[x]));
        for (const Line &f : footers)
            printed << f.cells.value(6);
        expected.sort();
        printed.sort();
        EXPECT_EQ(printed, expected) << contractorOnly;
    }
}

TEST_F(StatementReportsTest, GrandSummaryAppliesEachDisciplinesOwnCoefficients)
{
    // Disciplines 10 and 20 get different coefficients, so each discipline's own values must be
    // applied. The dataset is refreshed so that fromRow reads the updated values.
    mdm.ADOConnectionProject->exec("UPDATE ProjFahares SET ZaribPeyman = 1.1 WHERE Code = 10");
    mdm.ADOConnectionProject->exec("UPDATE ProjFahares SET ZaribPeyman = 1.2, ZaribSayerS = 0.5 WHERE Code = 20");
    mdm.ATFaharesProj->refresh();
    QHash<qint64, DisciplineCoefficients> coefs;
    for (int r = 0; r < mdm.ATFaharesProj->recordCount(); ++r)
        coefs.insert(Dataset::toInt(mdm.ATFaharesProj->valueAt(r, "Code")), DisciplineCoefficients::fromRow(*mdm.ATFaharesProj, r));
    ASSERT_EQ(coefs.value(20).ZaribPeyman, 1.2);

    // Sums per discipline and party, split into base and non-base amounts; starred items go to
    // non-base.
    struct Sums { long double base[3]{}, nonBase[3]{}; };
    QMap<qint64, Sums> byDiscipline;
    for (const Priced &p : pricedRows()) {
        if (p.statement != 1)
            continue;
        for (int x = 0; x < 3; ++x) {
            // Here a zero coefficient counts as 1 for every party.
            const long double amount = static_cast<long double>(p.value[x]) * (p.zarib[x] == 0 ? 1 : p.zarib[x]) * p.phi;
            (p.star ? byDiscipline[p.discipline].nonBase : byDiscipline[p.discipline].base)[x] += amount;
        }
    }
    ASSERT_GE(byDiscipline.size(), 2);
    long double without[3]{}, with[3]{};
    for (auto it = byDiscipline.cbegin(); it != byDiscipline.cend(); ++it)
        for (int x = 0; x < 3; ++x) {
            without[x] += it->base[x] + it->nonBase[x];
            // contractAmount applies one discipline's coefficients to its base and non-base sums.
            // Those results are added across disciplines, next to the plain totals.
            with[x] += coefs.value(it.key()).contractAmount(it->base[x], it->nonBase[x]);
        }

    const ReportContent c = build("frxkholasekol");
    ASSERT_EQ(c.columns.size(), 9);
    QStringList banded;
    for (const ReportColumn &column : c.columns)
        if (column.band == "ضرايب")
            banded << column.head;
    // Exactly these five columns sit under the coefficients band, in this order.
    EXPECT_EQ(banded, QStringList({"منطقه", "پيمان", "بالا سري", "تجهيز", "ساير"}));
    const QList<Line> footers = linesOf(c, Line::Kind::ReportFooter);
    // Six report footers: three without coefficients, total in column 2, then three with
    // coefficients, total in column 8. Each group of three holds one footer per party.
    ASSERT_EQ(footers.size(), 6);
    for (int x = 0; x < 3; ++x) {
        EXPECT_TRUE(footers[x].cells.value(1).startsWith("جمع کل بدون ضرايب"));
        EXPECT_EQ(footers[x].cells.value(2), rials(without[x])) << x;
        EXPECT_TRUE(footers[3 + x].cells.value(1).startsWith("جمع کل با ضرايب"));
        EXPECT_EQ(footers[3 + x].cells.value(8), rials(with[x])) << x;
    }
    // The changed coefficients must actually move party P's total.
    EXPECT_NE(rials(without[0]), rials(with[0]));
    // The coefficients print with four decimals on each discipline's base line.
    bool found = false;
    for (const Line &l : c.lines)
        found |= l.cells.value(1) == "پايه" && l.cells.value(4) == "1.2000";
    EXPECT_TRUE(found);

    const QList<Line> contractor = linesOf(build("frxkholasekolP"), Line::Kind::ReportFooter);
    // The contractor form has two footers, without and with coefficients. Its second footer must
    // equal party P's total with coefficients from the three-party computation.
    ASSERT_EQ(contractor.size(), 2);
    EXPECT_EQ(contractor[1].cells.value(8), rials(with[0]));
}

TEST_F(StatementReportsTest, EveryReportOfTheCatalogueBuildsAndUnknownNamesAreRefused)
{
    // Each of the five base templates and its "P" variant must be known, echo its name and have
    // lines. Every line that has cells must have one cell per column.
    for (const QString base : {"frxrizmetre", "frxkholaseyemetre", "frxmali", "frxkholasereshte", "frxkholasekol"})
        for (const QString &name : {base, base + "P"}) {
            EXPECT_TRUE(StatementReports::isKnown(name));
            const ReportContent c = build(name);
            EXPECT_EQ(c.templateName, name);
            EXPECT_FALSE(c.lines.isEmpty()) << name.toStdString();
            for (const Line &l : c.lines) {
                if (!l.cells.isEmpty()) {
                    EXPECT_EQ(l.cells.size(), c.columns.size()) << name.toStdString();
                }
            }
        }
    EXPECT_FALSE(StatementReports::isKnown("frxHaml"));
    // This contractor template uses a 350 mm page height.
    EXPECT_EQ(build("frxkholasereshteP").pageHeightMm, 350);
    // A statement without rows gives a header and an empty body.
    mdm.ADOConnectionProject->exec("INSERT INTO Soratvaziyat (SoratvaziyatNo, EndDate, type) VALUES (4, 951230, 'قطعي')");
    // The new statement has no RizMetre rows; its ID is the largest in Soratvaziyat.
    const qint64 empty = mdm.ADOConnectionProject->scalar("SELECT max(ID) FROM Soratvaziyat").toLongLong();
    const ReportContent none = build("frxmali", empty);
    EXPECT_TRUE(none.lines.isEmpty());
    EXPECT_FALSE(none.statementLine.isEmpty());
}

// A coefficient of 0 gives 0 in the three-party financial report and counts as 1 in the
// contractor's; the contractor's form prints its zeros, the three-party form blanks them.
TEST(FinancialReportTest, ZeroCoefficientAndZeroQuantities)
{
    ReportRow a;
    a.disciplineId = 1;
    a.chapterId = 1;
    a.item = 10010101;
    a.phi = Money::fromRials(1000);
    a.sets[ReportRow::P] = {2, 0, 0, 0, 0, 0, 0};   // quantity 2, coefficient 0
    a.sets[ReportRow::N] = {0, 0, 0, 0, 0, 3, 1.5}; // quantity 3 × 1.5
    // b keeps a's ids and price but clears every set.
    ReportRow b = a;
    b.sets = {};
    const ReportHeader header;

    const ReportContent three = FinancialReport::build({a}, header, false);
    const QList<ReportLine> &l = three.lines;
    // Two leading lines, four lines for the item with the contractor at index 3 and N at 4, and
    // three chapter footers from index 6.
    ASSERT_EQ(l.size(), 2 + 4 + 3);
    EXPECT_EQ(l[3].cells[4], "");          // contractor: 2 × 0
    // N: 3 × 1.5 = 4.50, and 4.50 × 1000 = 4,500 rials in column 6.
    EXPECT_EQ(l[4].cells[4], "4.50");
    EXPECT_EQ(l[4].cells[6], "4,500");
    EXPECT_EQ(l[6].cells[6], "");           // chapter total of the contractor
    EXPECT_EQ(l[7].cells[6], "4,500");

    const ReportContent contractor = FinancialReport::build({a}, header, true);
    // In the contractor form the zero coefficient counts as 1: 2 × 1 = 2.00, and 2 × 1000 = 2,000.
    EXPECT_EQ(contractor.lines[2].cells[4], "2.00");
    EXPECT_EQ(contractor.lines[2].cells[6], "2,000");

    // With every set empty, the contractor row prints 0.00 and 0, but its chapter total of 0 is
    // blank.
    const ReportContent zeros = FinancialReport::build({b}, header, true);
    EXPECT_EQ(zeros.lines[2].cells[4], "0.00");
    EXPECT_EQ(zeros.lines[2].cells[6], "0");
    EXPECT_EQ(zeros.lines[3].cells[6], "") << "a chapter total of 0 is blank";
}

} // namespace
