/*
 * Tests RegionalCoefficients over the regions file in the program folder. Opening the file loads
 * the provinces and the coefficients view, and the view follows the current province.
 * showDiscipline narrows the view to one discipline, or shows all of them when passed 0. valuesOf
 * gathers the distinct values of one field over the whole view.
 */
#include "pricing/RegionalCoefficients.h"
#include "support/ProgramFolder.h"
#include "support/RecordingPrompter.h"
#include "support/TempDatabase.h"
#include "util/db/TableDataset.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSet>

namespace {

class RegionalCoefficientsTest : public ::testing::Test
{
protected:
    ProgramFolder program;
    RecordingPrompter prompter;
    RegionalCoefficients regions;

    QString file() const { return program.path("DB/Manategh.mdb"); }
    QSet<qint64> valuesOf(const char *field) const
    {
        QSet<qint64> values;
        for (int r = 0; r < regions.ATQManategh->recordCount(); ++r)
            values << Dataset::toInt(regions.ATQManategh->valueAt(r, field));
        return values;
    }
};

TEST_F(RegionalCoefficientsTest, CoefficientsFollowTheProvinceAndTheDiscipline)
{
    regions.open(file());
    ASSERT_TRUE(regions.isOpen());
    // The provinces dataset holds every row of Ostanha in the file.
    EXPECT_EQ(QString::number(regions.ATOstanha->recordCount()), queryFile(file(), "SELECT count(*) FROM Ostanha")[0]);
    ASSERT_EQ(regions.disciplines().size(), 5);

    ASSERT_TRUE(regions.ATOstanha->locate("ProvinceName", "تهران"));
    const qint64 tehran = regions.ATOstanha->asInt("ID");
    const QString cities = queryFile(file(), QString("SELECT count(*) FROM Shahrha WHERE OstanId = %1").arg(tehran))[0];
    EXPECT_EQ(valuesOf("ID"), QSet<qint64>{tehran});
    // With all five disciplines shown, each city of the province has one row per discipline.
    EXPECT_EQ(QString::number(regions.ATQManategh->recordCount()), QString::number(cities.toInt() * 5));

    // One discipline: one coefficient per city, kept while the province changes.
    regions.showDiscipline(40);
    EXPECT_EQ(QString::number(regions.ATQManategh->recordCount()), cities);
    EXPECT_EQ(valuesOf("Code"), QSet<qint64>{40});
    // Moving to another province keeps the chosen discipline.
    ASSERT_TRUE(regions.ATOstanha->locate("ProvinceName", "یزد"));
    const qint64 yazd = regions.ATOstanha->asInt("ID");
    EXPECT_EQ(valuesOf("ID"), QSet<qint64>{yazd});
    EXPECT_EQ(valuesOf("Code"), QSet<qint64>{40});
    ASSERT_TRUE(regions.ATQManategh->locate("City", "یزد"));
    EXPECT_EQ(regions.ATQManategh->asString("Coef"),
              queryFile(file(), "SELECT Coef FROM QManategh WHERE City = 'یزد' AND Code = 40")[0]);

    // 0 shows every discipline again, bringing back codes 10 to 50.
    regions.showDiscipline(0);
    EXPECT_EQ(valuesOf("Code"), (QSet<qint64>{10, 20, 30, 40, 50}));
}

TEST_F(RegionalCoefficientsTest, AMissingFileLeavesEverythingClosedAndSilent)
{
    // With the file gone, open leaves both datasets inactive and no disciplines, and neither open
    // nor showDiscipline records a message.
    QFile::remove(file());
    regions.open(file());
    EXPECT_FALSE(regions.isOpen());
    EXPECT_FALSE(regions.ATOstanha->isActive());
    EXPECT_FALSE(regions.ATQManategh->isActive());
    EXPECT_TRUE(regions.disciplines().isEmpty());
    regions.showDiscipline(10);
    EXPECT_TRUE(prompter.messages.isEmpty());
}

} // namespace
