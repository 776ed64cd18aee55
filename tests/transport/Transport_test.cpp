/*
 * Tests the transport rules and the Transport object over a copy of the demo project. Before the
 * file is opened, its statement 3 is rewritten with three known measurement rows. The free tests
 * check the measured quantity, the haul length within a distance band and cement's weight. The
 * fixture tests seed HamlMats and HamlMatsDet by SQL, call findQuantities, rebuildSplit, generate
 * and clear, and then read back totals, source splits and the generated RizMetre rows.
 */
#include "app/ProjectSession.h"
#include "data/TMDM.h"
#include "measurement/RowQuantity.h"
#include "support/ProgramFolder.h"
#include "support/RecordingPrompter.h"
#include "support/TempDatabase.h"
#include "transport/HaulBand.h"
#include "transport/MaterialQuantities.h"
#include "transport/SourceSplit.h"
#include "transport/Transport.h"
#include "util/db/DbConnection.h"
#include "util/db/DbError.h"
#include "util/db/TableDataset.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

// Material names as the price list spells them; generated rows carry them as notes and the weight
// rule matches them exactly.
const QString Cement = "سيمان";
const QString Sand = "شن و ماسه";
const QString Stone = "سنگ";
const QString Asphalt = "آسفالت";
const QString Dirt = "خاکي";
// The message expected when a needed item is missing from the price list.
const QString NotInList = "آیتم در فهارس موجود نیست";

// Statement 3 of the demo project holds three measured rows whose materials are known:
// item 10040101 (per unit: stone 1.15 × 1.7, cement 0.1, sand 0.35 × 1.6) measured as
// 2 × 3, the same item with a zero count (which transport does not count), and item
// 10020501 (sand 1.25 × 1.6) measured directly as 10.
class TransportTest : public ::testing::Test
{
protected:
    ProgramFolder program;
    RecordingPrompter prompter;
    TMDM mdm;
    ProjectSession session{mdm};
    Transport transport{mdm};
    QString fn;

    void SetUp() override
    {
        fn = program.copyOf("Demo.mdb", "demo.mdb");
        // The rows are written with a separate SQLite connection before the session opens the
        // file, so the program sees them as stored project data.
        ASSERT_TRUE(makeDatabase(fn, {
            "DELETE FROM RizMetre WHERE SoratvaziyatID = 3",
            "INSERT INTO RizMetre (\"Row\", Item, PlaceId, SoratvaziyatID, noP, lengthP, widthP, heightP, WeightP, QuantityP, IsAutoGen)"
            " VALUES (901, 10040101, 1, 3, 2, 3, 0, 0, 0, 0, 0),"
            " (902, 10040101, 1, 3, 0, 10, 2, 0, 0, 0, 0),"
            " (903, 10020501, 2, 3, 0, 0, 0, 0, 0, 10, 0)",
        }));
        ASSERT_TRUE(session.OpenFile(fn)) << prompter.messages.join('\n').toStdString();
        ASSERT_TRUE(mdm.ATSoratvaziyat->locate("ID", 3));
        // Generated rows go to the place passed to generate, but a current place keeps the place
        // list positioned as the window would have it.
        mdm.ATPlaces->first();
        // The transport datasets are opened so that tests can check what the window's views hold
        // after each command.
        mdm.ATProjHamlMats->tryOpen();
        mdm.ATProjHamlMatsDet->tryOpen();
    }

    DbConnection &db() { return *mdm.ADOConnectionProject; }
    double total(qint64 matCode)
    {
        // A missing material gives a null value, which reads as 0.0.
        return db().scalar("SELECT Val FROM HamlMats WHERE MatCode = ?", {matCode}).toDouble();
    }
    qint64 addMaterial(qint64 matCode, const QString &name, qint64 catId, double val)
    {
        db().exec("INSERT INTO HamlMats (MatCode, Name, CatId, Val) VALUES (?, ?, ?, ?)", {matCode, name, catId, val});
        return db().lastInsertId();
    }
    void addSource(qint64 material, double val, double dist)
    {
        // Every seeded source gets an asphalt road, so only value and distance vary between cases.
        db().exec("INSERT INTO HamlMatsDet (HamlMatId, Val, Dist, RoadTyp) VALUES (?, ?, ?, ?)", {material, val, dist, Asphalt});
    }
    QList<double> sources(qint64 material)
    {
        QList<double> vals;
        // Ordering by ID returns the sources in the order they were inserted.
        QSqlQuery q = db().select("SELECT Val FROM HamlMatsDet WHERE HamlMatId = ? ORDER BY ID", {material});
        while (q.next())
            vals << q.value(0).toDouble();
        return vals;
    }
    // The generated rows as "place item length width weight note", in the order written.
    QStringList generated(qint64 statement = 3)
    {
        QStringList rows;
        // A null weight is printed as 0 so that rows without a weight still compare as text.
        QSqlQuery q = db().select("SELECT PlaceId, Item, lengthP, widthP, ifnull(WeightP, 0), Note FROM RizMetre"
                                  " WHERE SoratvaziyatID = ? AND IsAutoGen <> 0 ORDER BY ID", {statement});
        while (q.next())
            rows << QString("%1 %2 %3 %4 %5 %6").arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                                     q.value(3).toString(), q.value(4).toString(), q.value(5).toString());
        return rows;
    }
    int count(const QString &where)
    {
        // The condition is appended as it is, so callers pass a complete SQL condition.
        return db().scalar("SELECT count(*) FROM RizMetre WHERE " + where).toInt();
    }
};

TEST(TransportRules, MeasuredQuantityCountsNothingForAZeroCount)
{
    struct Case
    {
        double no, length, width, height, weight, quantity, expected;
    };
    const Case cases[] = {
        {0, 10, 2, 0, 0, 0, 0},     // a zero count counts nothing here
        {2, 3, 0, 0, 0, 0, 6},      // zero dimensions are skipped
        {2, 3, 4, 0.5, 0, 0, 12},
        {0, 10, 2, 0, 0, 7.5, 7.5}, // the direct quantity wins
        {3, 0, 0, 0, 0, 0, 3},
    };
    // Example: count 2 and length 3 with the other dimensions zero gives 6, and a nonzero direct
    // quantity 7.5 is used even when the count is zero.
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(MaterialQuantities::measured(c.no, c.length, c.width, c.height, c.weight, c.quantity), c.expected)
            << c.no << " " << c.length << " " << c.width << " " << c.quantity;
    // Apart from the zero count it is the measurement rows' own rule.
    EXPECT_EQ(MaterialQuantities::measured(2, 3, 4, 0.5, 1.25, 0), RowQuantity::value(2, 3, 4, 0.5, 1.25, 0));
}

TEST(TransportRules, HaulIsSplitAtTheBandBounds)
{
    struct Case
    {
        double dist, disMin, disMax;
        std::optional<double> expected;
    };
    const Case cases[] = {
        {30, 0, 10, 10},   // the whole band
        {30, 10, 30, 20},  // ends exactly at the upper bound
        {30, 30, 60, {}},  // 30 is not above 30
        {29.5, 30, 75, {}},
        {30.5, 30, 75, 0.5},
        {100, 75, 150, 25},
        {450, 150, 100000, 300},
    };
    // The length is the part of the distance past the lower bound, capped at the upper bound. For
    // example, 100 in 75 to 150 gives 25, and 450 in 150 to 100000 gives 300. A distance not above
    // the lower bound gives no value.
    for (const Case &c : cases)
        EXPECT_EQ(HaulBand::length(c.dist, c.disMin, c.disMax), c.expected) << c.dist << " in " << c.disMin << "-" << c.disMax;
}

TEST(TransportRules, OnlyCementFrom450KmWeighsOneAndAHalf)
{
    // The weight is 1.5 only for cement hauled at least 450; any other name or a shorter haul
    // gives 0.
    EXPECT_EQ(HaulBand::weight(Cement, 450), 1.5);
    EXPECT_EQ(HaulBand::weight(Cement, 1000), 1.5);
    EXPECT_EQ(HaulBand::weight(Cement, 449.9), 0.0);
    EXPECT_EQ(HaulBand::weight(Sand, 500), 0.0);
    EXPECT_EQ(HaulBand::weight(Cement + " ", 500), 0.0); // the name must match exactly
}

TEST_F(TransportTest, QuantitiesAddUpPerMaterialFromTheCurrentStatement)
{
    const qint64 old = addMaterial(1, "old name", 9, 55);
    addMaterial(9, "gone", 4, 5); // no longer measured

    // Row 901 counts 2 × 3 = 6 and row 902 counts nothing. Cement is 6 × 0.1, stone is 6 × 1.15 ×
    // 1.7, and sand adds 10 × 1.25 × 1.6 = 20 from row 903.
    transport.findQuantities();

    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join('\n').toStdString();
    EXPECT_DOUBLE_EQ(total(1), 6 * 0.1);
    EXPECT_DOUBLE_EQ(total(11), 6 * 1.15 * 1.7);
    EXPECT_DOUBLE_EQ(total(7), 6 * 0.35 * 1.6 + 10 * 1.25 * 1.6); // two items, one material
    // A material no longer measured keeps its row with a zero total, which makes four rows: codes
    // 1, 7, 11 and 9.
    EXPECT_EQ(total(9), 0.0);
    EXPECT_EQ(db().scalar("SELECT count(*) FROM HamlMats").toInt(), 4);
    // The material keeps its row and takes the price list's name and category.
    EXPECT_EQ(db().scalar("SELECT ID FROM HamlMats WHERE MatCode = 1").toLongLong(), old);
    EXPECT_EQ(db().scalar("SELECT Name FROM HamlMats WHERE MatCode = 1").toString(), Cement);
    EXPECT_EQ(db().scalar("SELECT CatId FROM HamlMats WHERE MatCode = 1").toInt(), 1);
    EXPECT_EQ(db().scalar("SELECT CatId FROM HamlMats WHERE MatCode = 7").toInt(), 3);
    EXPECT_EQ(db().scalar("SELECT Name FROM HamlMats WHERE MatCode = 11").toString(), Stone);
    // The window's view shows the new totals.
    EXPECT_EQ(mdm.ATProjHamlMats->recordCount(), 4);

    // Another statement's measurement gives other totals; running again does not add up.
    transport.findQuantities();
    // The totals are replaced rather than added to, so a second run still gives 0.6.
    EXPECT_DOUBLE_EQ(total(1), 6 * 0.1);
}

TEST_F(TransportTest, ABadCoefficientChangesNoTotal)
{
    addMaterial(7, Sand, 3, 42);
    addMaterial(1, Cement, 1, 8);
    mdm.ADOConnectionPriceList->exec("UPDATE ItemHaml SET C2 = 'x1' WHERE Item = 10020501");

    // The bad coefficient belongs to an item that is needed for sand, so the run throws.
    EXPECT_THROW(transport.findQuantities(), DbError);

    // The earlier totals of 42 and 8 and the two rows survive, so the update is all-or-nothing.
    EXPECT_EQ(total(7), 42.0);
    EXPECT_EQ(total(1), 8.0);
    EXPECT_EQ(db().scalar("SELECT count(*) FROM HamlMats").toInt(), 2);
}

TEST_F(TransportTest, WithoutAStatementNothingIsDone)
{
    mdm.ATSoratvaziyat->close();
    transport.findQuantities();
    EXPECT_FALSE(transport.generate(1));
    // Each command reports the missing statement once and writes no material.
    EXPECT_EQ(prompter.messages, QStringList({Transport::noStatementMessage(), Transport::noStatementMessage()}));
    EXPECT_EQ(db().scalar("SELECT count(*) FROM HamlMats").toInt(), 0);
}

TEST_F(TransportTest, SplitIsTrimmedOrCompletedToTheTotal)
{
    struct Case
    {
        double total;
        QList<double> given, expected;
    };
    const QList<Case> cases = {
        {100, {60, 50}, {60, 40}},
        {100, {30, 20}, {30, 20, 50}},
        {100, {150, 20, 5}, {100, 0, 0}},
        {100, {}, {100}},
        {100, {100}, {100}},
        {0.3, {0.1, 0.2}, {0.1, 0.2}}, // binary noise neither trims nor adds a source
        {0, {}, {}},
    };
    QList<qint64> ids;
    for (const Case &c : cases) {
        // Each case gets its own material code, 1 upward, so its sources can be read back by ID.
        ids << addMaterial(ids.size() + 1, Sand, 3, c.total);
        for (double v : c.given)
            addSource(ids.last(), v, 100);
    }

    // For example, a total of 100 with sources 60 and 50 trims the last source to 40, and sources
    // 30 and 20 gain a third source of 50. A first source of 150 is capped at 100, and the later
    // sources fall to 0.
    transport.rebuildSplit();

    for (int i = 0; i < cases.size(); ++i) {
        const QList<double> got = sources(ids[i]);
        ASSERT_EQ(got.size(), cases[i].expected.size()) << "case " << i;
        for (int k = 0; k < got.size(); ++k)
            EXPECT_NEAR(got[k], cases[i].expected[k], 1e-12) << "case " << i << " source " << k;
    }
    // The added source has no name or distance and an asphalt road.
    QSqlQuery q = db().select("SELECT SourceName, Dist, RoadTyp FROM HamlMatsDet WHERE HamlMatId = ? ORDER BY ID DESC", {ids[1]});
    ASSERT_TRUE(q.next());
    EXPECT_TRUE(q.value(0).isNull());
    EXPECT_TRUE(q.value(1).isNull());
    EXPECT_EQ(q.value(2).toString(), Asphalt);
}

TEST_F(TransportTest, ASourceSavedWithoutRoadTypeGetsAsphalt)
{
    addMaterial(1, Cement, 1, 10);
    mdm.ATProjHamlMats->refresh();
    mdm.ATProjHamlMats->first();
    Dataset &src = *mdm.ATProjHamlMatsDet;
    // One source is saved with no road type and one with the dirt road, to show that a given value
    // is kept.
    for (const QString &road : {QString(), Dirt}) {
        src.append();
        src.setValue("Val", 5);
        if (!road.isEmpty())
            src.setValue("RoadTyp", road);
        ASSERT_EQ(src.post(), Dataset::PostResult::Posted);
    }
    QSqlQuery q = db().select("SELECT RoadTyp, HamlMatId FROM HamlMatsDet ORDER BY ID");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), Asphalt);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), Dirt);
    // The source takes its material from the current master row, not from a value set by the test.
    EXPECT_EQ(q.value(1).toLongLong(), db().scalar("SELECT ID FROM HamlMats").toLongLong());
}

TEST_F(TransportTest, RowsArePerSourceAndBandInThePlace)
{
    const qint64 cement = addMaterial(1, Cement, 1, 14);
    // Cement at 450 fills the bands 30 to 75, 75 to 150 and 150 upward, with lengths 45, 75 and
    // 300 and weight 1.5. At 449.9 the last band is 299.9 and the weight is 0.
    addSource(cement, 10, 450);
    addSource(cement, 4, 449.9);
    const qint64 sand = addMaterial(7, Sand, 3, 10);
    addSource(sand, 7, 500);
    addSource(sand, 3, 30); // not beyond the first band: no row

    ASSERT_TRUE(transport.generate(2));

    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join('\n').toStdString();
    QStringList rows = generated();
    // Both lists are sorted, so the comparison does not depend on the order of writing.
    rows.sort();
    QStringList expected = {
        "2 10150101 10 45 1.5 " + Cement, "2 10150102 10 75 1.5 " + Cement, "2 10150103 10 300 1.5 " + Cement,
        "2 10150101 4 45 0 " + Cement,    "2 10150102 4 75 0 " + Cement,    "2 10150103 4 299.9 0 " + Cement,
        "2 10150301 7 45 0 " + Sand,      "2 10150302 7 75 0 " + Sand,      "2 10150303 7 350 0 " + Sand,
    };
    expected.sort();
    EXPECT_EQ(rows, expected);
    // Saved through the measurement rows' rules: the chapter default coefficients.
    EXPECT_EQ(count("IsAutoGen <> 0 AND (ZaribP IS NULL OR ZaribP = 0)"), 0);
    EXPECT_EQ(count("IsAutoGen <> 0 AND QuantityP = 0"), 9);
}

TEST_F(TransportTest, GeneratingAgainReplacesTheStatementsGeneratedRows)
{
    const qint64 cement = addMaterial(1, Cement, 1, 10);
    // A haul of 100 crosses two bands, 45 and 25, so two rows are expected.
    addSource(cement, 10, 100);
    // A generated row of another statement and the statement's measured rows stay.
    db().exec("INSERT INTO RizMetre (Item, PlaceId, SoratvaziyatID, lengthP, widthP, IsAutoGen) VALUES (10150101, 1, 2, 1, 1, 1)");
    const int measured = count("SoratvaziyatID = 3 AND IsAutoGen = 0");

    ASSERT_TRUE(transport.generate(1));
    const QStringList first = generated();
    ASSERT_EQ(first.size(), 2);
    ASSERT_TRUE(transport.generate(1));
    // A second run deletes the statement's earlier generated rows before writing, so the rows are
    // the same rather than doubled.
    EXPECT_EQ(generated(), first);

    // Into another place: the rows move, the statement does not pay twice.
    ASSERT_TRUE(transport.generate(3));
    EXPECT_EQ(generated().size(), 2);
    EXPECT_EQ(count("SoratvaziyatID = 3 AND IsAutoGen <> 0 AND PlaceId = 3"), 2);

    // Replacement touches only this statement's generated rows: measured rows and statement 2's
    // generated row stay.
    EXPECT_EQ(count("SoratvaziyatID = 3 AND IsAutoGen = 0"), measured);
    EXPECT_EQ(count("SoratvaziyatID = 2 AND IsAutoGen <> 0"), 1);
}

TEST_F(TransportTest, ARefusedRowLeavesTheEarlierRows)
{
    const qint64 cement = addMaterial(1, Cement, 1, 10);
    // A haul of 200 gives three bands of 45, 75 and 50.
    addSource(cement, 10, 200);
    ASSERT_TRUE(transport.generate(1));
    const QStringList before = generated();
    ASSERT_EQ(before.size(), 3);

    // The last band's item leaves the price list; the new split would need it.
    mdm.ADOConnectionPriceList->exec("DELETE FROM PriceList WHERE MasterItem = 10150103");
    // The items are reopened so that the deletion from the price list is seen by generation.
    mdm.reopenItems();
    db().exec("UPDATE HamlMatsDet SET Dist = 300");

    EXPECT_FALSE(transport.generate(1));

    EXPECT_EQ(prompter.messages, QStringList{NotInList});
    // Generation fails before any earlier row is removed, and only the price-list message is
    // reported.
    EXPECT_EQ(generated(), before);
}

TEST_F(TransportTest, GenerationNeedsAPlace)
{
    const qint64 cement = addMaterial(1, Cement, 1, 10);
    addSource(cement, 10, 200);
    // Place 0 is refused with a message before anything is written.
    EXPECT_FALSE(transport.generate(0));
    EXPECT_EQ(prompter.messages, QStringList{Transport::noPlaceMessage()});
    EXPECT_TRUE(generated().isEmpty());
}

TEST_F(TransportTest, ClearRemovesMaterialsWithTheirSources)
{
    const qint64 cement = addMaterial(1, Cement, 1, 10);
    addSource(cement, 10, 200);
    addMaterial(7, Sand, 3, 1);

    transport.clear();

    EXPECT_EQ(db().scalar("SELECT count(*) FROM HamlMats").toInt(), 0);
    EXPECT_EQ(db().scalar("SELECT count(*) FROM HamlMatsDet").toInt(), 0);
    // The window's view is refreshed along with the tables, so it shows no material either.
    EXPECT_EQ(mdm.ATProjHamlMats->recordCount(), 0);
}

} // namespace
