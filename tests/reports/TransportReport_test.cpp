#include "app/ProjectSession.h"
#include "data/TMDM.h"
#include "reports/ReportNumbers.h"
#include "reports/TransportReport.h"
#include "support/ProgramFolder.h"
#include "support/RecordingPrompter.h"
#include "util/db/DbConnection.h"

#include <gtest/gtest.h>

namespace {

// The demo project with its measurement replaced by a few rows of item 10040101, which
// holds cement (0.1 t per unit), sand (0.35 × 1.6) and stone (1.15 × 1.7), and the
// transport row generated for cement hauled 450 km, which holds no material itself.
class TransportReportTest : public ::testing::Test
{
protected:
    ProgramFolder program;
    RecordingPrompter prompter;
    TMDM mdm;
    ProjectSession session{mdm};

    void SetUp() override
    {
        ASSERT_TRUE(session.OpenFile(program.copyOf("Demo.mdb", "demo.mdb")));
        DbConnection &db = *mdm.ADOConnectionProject;
        db.exec("DELETE FROM RizMetre");
        const char *rows[] = {
            // statement 1, place 1: 2 × 3 × 0.5 = 3
            "(10040101, 1, 1, 2, 3, 0.5, 0, 0, 0, 0, 0)",
            // statement 1, place 2: no count and no direct quantity: nothing for transport
            "(10040101, 1, 2, 0, 10, 2, 0, 0, 0, 0, 0)",
            // statement 2: another statement
            "(10040101, 2, 1, 0, 0, 0, 0, 0, 7, 0, 0)",
            // the cement haul of 450 km: 30 t over the band 150..450, weight 1.5
            "(10150103, 1, 1, 0, 30, 300, 0, 1.5, 0, 1, 0)",
        };
        for (const char *r : rows)
            db.exec(QString("INSERT INTO RizMetre (Item, SoratvaziyatID, PlaceId, noP, lengthP, widthP, heightP, WeightP,"
                            " QuantityP, IsAutoGen, \"Row\") VALUES ") + r);
    }

    ReportContent build(std::optional<qint64> statement, std::optional<qint64> place = {})
    {
        return TransportReport::build(mdm, ReportFilter{statement, place, 1});
    }
};

QStringList headers(const ReportContent &c)
{
    QStringList out;
    for (const ReportLine &l : c.lines)
        if (l.kind == ReportLine::Kind::GroupHeader)
            out << l.text;
    return out;
}

TEST_F(TransportReportTest, ListsEachMaterialsRowsWithTheirQuantitiesAndTotal)
{
    const ReportContent c = build(1);
    EXPECT_EQ(c.title, "حمل");
    EXPECT_EQ(c.templateName, "frxHaml");
    EXPECT_EQ(c.statementLine, "صورت وضعيت  موقت - 1  تاريخ: 95/03/31");
    ASSERT_EQ(c.columns.size(), 7);
    EXPECT_EQ(c.columns[1].head, "آيتم حاوي مصالح");
    EXPECT_EQ(c.columns[5].head, "مقدار مصالح");
    EXPECT_EQ(headers(c), QStringList({"سيمان", "شن و ماسه", "سنگ"})) << "in material code order";

    // Cement: the header, its two measured rows and the total.
    ASSERT_GE(c.lines.size(), 4);
    EXPECT_EQ(c.lines[1].cells, QStringList({"1", "10040101", "3.00", "تن", "0.1*1*1*1", "0.30", "سيمان پرتلند نوع 2"}));
    EXPECT_EQ(c.lines[2].cells.mid(0, 6), QStringList({"2", "10040101", "0.00", "تن", "0.1*1*1*1", "0.00"}))
        << "a row without a count carries nothing";
    EXPECT_EQ(c.lines[3].kind, ReportLine::Kind::GroupFooter);
    EXPECT_EQ(c.lines[3].cells.value(4), "جمع آيتم");
    EXPECT_EQ(c.lines[3].cells.value(5), "0.3");

    // Running row numbers go on through the groups; sand's total is 3 × 0.35 × 1.6.
    EXPECT_EQ(c.lines[5].cells.value(0), "3");
    EXPECT_EQ(c.lines[5].cells.value(5), ReportNumbers::quantity(3.0L * 0.35L * 1.6L));
    EXPECT_EQ(c.lines[7].cells.value(5), QString::number(double(3.0L * 0.35L * 1.6L), 'g', 15));
}

TEST_F(TransportReportTest, FollowsTheStatementAndPlaceChoice)
{
    const auto details = [](const ReportContent &c) {
        QStringList quantities;
        for (const ReportLine &l : c.lines)
            if (l.kind == ReportLine::Kind::Detail && l.cells.value(5).size())
                quantities << l.cells.value(2);
        return quantities;
    };
    EXPECT_EQ(details(build(1, 2)), QStringList({"0.00", "0.00", "0.00"}));
    EXPECT_EQ(details(build(2)), QStringList({"7.00", "7.00", "7.00"}));
    EXPECT_EQ(details(build(std::nullopt, 1)), QStringList({"3.00", "7.00", "3.00", "7.00", "3.00", "7.00"}));
    EXPECT_EQ(headers(build(3)), QStringList()) << "a statement without rows shows an empty body";
}

TEST_F(TransportReportTest, ALineWhoseCoefficientIsNotANumberStaysBlank)
{
    mdm.ADOConnectionPriceList->exec("UPDATE ItemHaml SET C2 = 'x' WHERE Item = 10040101 AND MaterialCode = 7");
    const ReportContent c = build(1);
    ASSERT_EQ(headers(c).value(1), "شن و ماسه");
    const ReportLine &sand = c.lines[5];
    EXPECT_EQ(sand.cells.value(2), "3.00");
    EXPECT_EQ(sand.cells.value(4), "");
    EXPECT_EQ(sand.cells.value(5), "");
    EXPECT_EQ(c.lines[7].cells.value(5), "0");
}

} // namespace
