/*
 * Tests how discipline coefficients combine, the SQL that overwrites a chapter's coefficient in
 * measurement rows, and the project settings commands on a copy of a project file. The fixture
 * opens the copy through ProjectSession, and ProjectSettings acts on the data module's datasets.
 * Results are read back both through those datasets and straight from the file with queryFile.
 */
#include "app/ProjectSession.h"
#include "data/TMDM.h"
#include "pricing/DisciplineCoefficients.h"
#include "pricing/ProjectSettings.h"
#include "support/ProgramFolder.h"
#include "support/RecordingPrompter.h"
#include "support/TempDatabase.h"
#include "util/db/DbConnection.h"
#include "util/db/QueryDataset.h"
#include "util/db/TableDataset.h"

#include <gtest/gtest.h>

namespace {

TEST(DisciplineCoefficientsTest, BaseAndNonBaseSumsTakeTheirOwnCoefficients)
{
    DisciplineCoefficients c;
    c.ZaribPeyman = 1.1;
    c.ZaribBalaSari = 1.2;
    // 1,000,000 × 1.1 × 1.2 = 1,320,000, plus the untouched 200,000 non-base sum, gives 1,520,000;
    // the unset coefficients act as 1.
    EXPECT_EQ(std::llround(c.contractAmount(1000000, 200000)), 1520000);
    c.ZaribMantagheS = 1.5;
    // With a base of 0 only the non-base coefficient applies: 200,000 × 1.5 = 300,000.
    EXPECT_EQ(std::llround(c.contractAmount(0, 200000)), 300000);
}

TEST(ProjectSettingsStatementTest, ChapterOverwriteWritesThreeDecimals)
{
    // Chapter 1204 is even: both ends of its range round to it; 1005 is odd: neither does.
    EXPECT_EQ(ProjectSettings::overwriteStatement(1.23456, 12, 4),
              "update rizmetre set zaribp = 1.235,zaribN = 1.235,zaribk = 1.235 where item >= 12035000 and item <= 12045000");
    // The coefficient is written with three decimals into all three zarib columns: 1.23456 becomes
    // 1.235 and 1 becomes 1.000.
    EXPECT_EQ(ProjectSettings::overwriteStatement(1, 10, 5),
              "update rizmetre set zaribp = 1.000,zaribN = 1.000,zaribk = 1.000 where item > 10045000 and item < 10055000");
}

class ProjectSettingsTest : public ::testing::Test
{
protected:
    ProgramFolder program;
    RecordingPrompter prompter;
    TMDM mdm;
    ProjectSession session{mdm};
    ProjectSettings settings{mdm, session};
    // Path of the copied project file, kept for reading it back with queryFile.
    QString fn;

    void SetUp() override
    {
        fn = program.copyOf("Proj.mdb", "p.mdb");
        ASSERT_TRUE(session.OpenFile(fn));
    }
};

TEST_F(ProjectSettingsTest, AddingADisciplineOnceWithItsChapterDefaults)
{
    ASSERT_TRUE(mdm.ATFahares->locate("Code", 10));
    EXPECT_TRUE(settings.addDiscipline());
    // Adding the same discipline again returns false and leaves one ProjFahares row.
    EXPECT_FALSE(settings.addDiscipline()) << "the same discipline twice";
    EXPECT_EQ(queryFile(fn, "SELECT count(*) FROM ProjFahares"), QStringList{"1"});
    // Only the product of the ten coefficients is checked, and it must be 1.0.
    EXPECT_EQ(queryFile(fn, "SELECT ZaribPeyman*ZaribBalaSari*ZaribMantaghe*ZaribTajhizKargah*ZaribSayer*"
                            "ZaribPeymanS*ZaribBalaSariS*ZaribMantagheS*ZaribTajhizKargahS*ZaribSayerS FROM ProjFahares"),
              QStringList{"1.0"});
    // The expected number of default chapter rows is the count of list 10's chapters in the
    // year-95 price list, each with Coef 1.
    const QString chapters = queryFile(program.path("DB/95.mdb"), "SELECT count(*) FROM Chapters WHERE FaharesId = 10").value(0);
    EXPECT_EQ(queryFile(fn, "SELECT count(*) FROM ProjChapterCoefDefault WHERE ProjFaharesId = 10 AND Coef = 1"),
              QStringList{chapters});
    EXPECT_EQ(mdm.ATProjChapterCoefDefault->recordCount(), chapters.toInt()) << "the view follows the new discipline";

    // A user list without chapters adds the discipline alone.
    ASSERT_TRUE(mdm.ATFahares->locate("Code", 91));
    EXPECT_TRUE(settings.addDiscipline());
    EXPECT_EQ(queryFile(fn, "SELECT count(*) FROM ProjChapterCoefDefault WHERE ProjFaharesId = 91"), QStringList{"0"});
    // Neither add, nor the refused duplicate, records a message.
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(ProjectSettingsTest, OverwritingAChapterCoefficientInEveryRow)
{
    ASSERT_TRUE(mdm.ATFahares->locate("Code", 10));
    ASSERT_TRUE(settings.addDiscipline());
    const QString pl = program.path("DB/95.mdb");
    const QString in5 = queryFile(pl, "SELECT min(MasterItem) FROM PriceList WHERE FaharesId = 10 AND ChapterNo = 5").value(0);
    const QString in6 = queryFile(pl, "SELECT min(MasterItem) FROM PriceList WHERE FaharesId = 10 AND ChapterNo = 6").value(0);
    // Three rows: two in chapter 5, the first starting at 0.8, and one in chapter 6 at 1.
    mdm.ADOConnectionProject->exec(QString("INSERT INTO RizMetre (Item, \"Row\", PlaceId, SoratvaziyatID, ZaribP, ZaribN, ZaribK)"
                                           " VALUES (%1, 1, 1, 1, 0.8, 0.8, 0.8), (%1, 2, 1, 2, 1, 1, 1), (%2, 3, 1, 1, 1, 1, 1)").arg(in5, in6));
    ASSERT_TRUE(mdm.ATProjChapterCoefDefault->locate("ChapterNo", 5));
    mdm.ATProjChapterCoefDefault->setValue("Coef", 1.23456);
    // Only the chapter 5 rows take 1.235; the chapter 6 row keeps 1.0.
    settings.overwriteChapterCoef();
    EXPECT_EQ(queryFile(fn, "SELECT group_concat(ZaribP || '/' || ZaribN || '/' || ZaribK) FROM (SELECT * FROM RizMetre ORDER BY \"Row\")"),
              QStringList{"1.235/1.235/1.235,1.235/1.235/1.235,1.0/1.0/1.0"});
}

TEST_F(ProjectSettingsTest, ClosingNeedsADisciplineAndFollowsAYearChange)
{
    // With no discipline yet, closing is refused with this single message.
    settings.windowShown();
    EXPECT_FALSE(settings.tryClose());
    EXPECT_EQ(prompter.messages, QStringList{"براي هر  پروژه بايد حداقل يک فهرست بها انتخاب شود."});

    ASSERT_TRUE(mdm.ATFahares->locate("Code", 10));
    ASSERT_TRUE(settings.addDiscipline());
    ASSERT_TRUE(mdm.ATProjParams->locate("Name", "SaleFehrestBaha"));
    mdm.ATProjParams->setValue("Value", "94");
    ASSERT_EQ(mdm.ATProjParams->post(), Dataset::PostResult::Posted);
    // pageChanged makes the project reopen against the posted year 94 and updates the session's
    // year.
    settings.pageChanged();
    EXPECT_EQ(mdm.queryYear(), "94") << "the project reopened against the new year";
    EXPECT_EQ(session.Entering_SaleFehrest, "94");

    ASSERT_TRUE(mdm.ATProjParams->locate("Name", "SaleFehrestBaha"));
    mdm.ATProjParams->setValue("Value", "96");
    ASSERT_EQ(mdm.ATProjParams->post(), Dataset::PostResult::Posted);
    // Closing also applies a changed year: after 96 is posted, tryClose succeeds and the project
    // is on 96.
    EXPECT_TRUE(settings.tryClose());
    EXPECT_EQ(mdm.queryYear(), "96");
}

} // namespace
