/*
 * Exercises MeasurementEntry, the logic behind the measurement window, against a fresh copy of the
 * demo project opened through ProjectSession. SetUp edits the copy, opens it, puts the statements
 * and places datasets on their first records and calls entry.start(), so every test begins with
 * the rows dataset (mdm.ATRizMetre) holding statement 1 and place 1. Tests call entry methods such
 * as appendRow, saveRow, confirmRow, confirmAll, moveRow, followPlace and finish. They then check
 * the in-memory dataset and, through queryFile, what actually reached the file. RecordingPrompter
 * keeps every message in order, so tests can assert which message appeared and how many times.
 */
#include "app/ProjectSession.h"
#include "data/TMDM.h"
#include "measurement/MeasurementEntry.h"
#include "measurement/RelatedItems.h"
#include "support/ProgramFolder.h"
#include "support/RecordingPrompter.h"
#include "support/TempDatabase.h"
#include "util/db/DbConnection.h"
#include "util/db/QueryDataset.h"
#include "util/db/TableDataset.h"

#include <gtest/gtest.h>

namespace {

// The exact text the prompter records when a row's item is refused; tests compare the whole
// message list with it to show the refusal is told exactly once.
const QString NotInList = "آیتم در فهارس موجود نیست";
const qint64 Absent = 99990101; // no price list has it

// The demo project (three places, three statements) with the rows of statement 1 and
// place 1 in the window, as the statements window leaves them after "انتخاب".
class MeasurementEntryTest : public ::testing::Test
{
protected:
    // Hands out copies of the program's databases, so each test edits its own file and the shipped
    // Demo.mdb stays available for comparison.
    ProgramFolder program;
    // Collects, in order, each message the code under test shows; tests read and clear
    // prompter.messages.
    RecordingPrompter prompter;
    TMDM mdm;
    // Members are initialized in declaration order, so mdm exists before session and entry are
    // built on it.
    ProjectSession session{mdm};
    MeasurementEntry entry{mdm};
    // Path of this test's project copy; storedRows and stored query it directly, so they see only
    // posted rows.
    QString fn;

    void SetUp() override
    {
        // A fatal ASSERT in SetUp makes gtest skip the test body, so no test runs on a
        // half-prepared project.
        fn = program.copyOf("Demo.mdb", "demo.mdb");
        // Chapter 5 of discipline 10 gets a default other than 1, so its use shows.
        ASSERT_TRUE(makeDatabase(fn, {"UPDATE ProjChapterCoefDefault SET Coef = 1.15 WHERE ProjFaharesId = 10 AND ChapterNo = 5"}));
        // On failure the recorded messages are printed, which shows why the file did not open.
        ASSERT_TRUE(session.OpenFile(fn)) << prompter.messages.join('\n').toStdString();
        // The statement and place must be current before start(), which takes them as CurSuratNo
        // and CurPlace (1 and 1, as the first test checks).
        mdm.ATSoratvaziyat->first();
        mdm.ATPlaces->first();
        entry.start();
    }

    Dataset &rows() { return *mdm.ATRizMetre; }
    // The default condition "1" counts every row of the table, in every statement and place.
    int storedRows(const QString &where = "1") { return queryFile(fn, "SELECT count(*) FROM RizMetre WHERE " + where).value(0).toInt(); }
    QString stored(qint64 id, const QString &expression)
    {
        // The expression is usually several columns joined with '|', so one string compares them
        // all; QStringList::value(0) gives an empty string when no row has that ID.
        return queryFile(fn, QString("SELECT %1 FROM RizMetre WHERE ID = %2").arg(expression).arg(id)).value(0);
    }
    QList<qint64> shownIds()
    {
        // IDs in the dataset's current order, used to compare row orders before and after a move.
        QList<qint64> ids;
        for (int r = 0; r < rows().recordCount(); ++r)
            ids << Dataset::toInt(rows().valueAt(r, "ID"));
        return ids;
    }
};

// Place 1 of statement 1 shows 50 rows and place 2 shows 20; the filter text is compared character
// for character, spaces included.
TEST_F(MeasurementEntryTest, RowsFollowTheStatementAndThePlace)
{
    EXPECT_EQ(entry.CurSuratNo, 1);
    EXPECT_EQ(entry.CurPlace, 1);
    EXPECT_EQ(rows().recordCount(), 50);
    EXPECT_EQ(rows().filter(), "( PlaceId= 1 ) and ( SoratvaziyatID = 1 ) ");

    // moveTo takes a zero-based index, so index 1 is the second place, whose ID is 2.
    mdm.ATPlaces->moveTo(1);
    EXPECT_TRUE(entry.followPlace());
    EXPECT_EQ(entry.CurPlace, 2);
    EXPECT_EQ(rows().recordCount(), 20);
    for (int r = 0; r < rows().recordCount(); ++r)
        ASSERT_EQ(Dataset::toInt(rows().valueAt(r, "PlaceId")), 2);
}

// A pending row whose item is refused blocks the place change: followPlace fails, the places
// dataset is moved back to the row's place and the typed row stays in editing.
TEST_F(MeasurementEntryTest, PendingRowKeepsItsPlaceUntilItIsSaved)
{
    entry.appendRow();
    rows().setValue("Item", Absent);
    mdm.ATPlaces->moveTo(2);
    EXPECT_FALSE(entry.followPlace());
    EXPECT_EQ(prompter.messages, QStringList{NotInList});
    EXPECT_TRUE(rows().isEditing()) << "what the user typed is not dropped";
    EXPECT_EQ(mdm.ATPlaces->asInt("ID"), 1) << "the places go back to the row's place";
    EXPECT_EQ(entry.CurPlace, 1);

    // Once the item is valid, followPlace posts the pending row first and then switches to the
    // third place (index 2), which shows 15 rows.
    rows().setValue("Item", 10050103);
    mdm.ATPlaces->moveTo(2);
    EXPECT_TRUE(entry.followPlace());
    // The expected count is taken from the shipped Demo.mdb plus one, so the check does not depend
    // on a fixed number of demo rows.
    EXPECT_EQ(storedRows("PlaceId = 1 AND Item = 10050103 AND SoratvaziyatID = 1"),
              1 + queryFile(program.path("DB/Demo.mdb"), "SELECT count(*) FROM RizMetre WHERE PlaceId = 1 AND Item = 10050103 AND SoratvaziyatID = 1").value(0).toInt());
    EXPECT_EQ(rows().recordCount(), 15);
}

// The new row's number continues after every row in the file, not just the 50 shown: the demo
// holds 290 distinct numbers (see the final check of the moving test), so the new row gets 291.
TEST_F(MeasurementEntryTest, NewRowIsNumberedAfterEveryRowAndTakesTheChapterDefault)
{
    const int before = storedRows();
    entry.appendRow();
    EXPECT_EQ(rows().asInt("SoratvaziyatID"), 1);
    EXPECT_EQ(rows().asInt("PlaceId"), 1);
    EXPECT_EQ(rows().asInt("Row"), 291);
    rows().setValue("Item", 10050103);
    rows().setValue("noP", 2);
    rows().setValue("lengthP", 3);
    ASSERT_EQ(entry.saveRow(), Dataset::PostResult::Posted);
    EXPECT_FALSE(rows().isEditing());
    EXPECT_EQ(rows().currentIndex(), rows().recordCount() - 1) << "the saved row is current, last by its number";
    const qint64 id = rows().asInt("ID");
    // 1.15 is the chapter default that SetUp wrote. saveRow filled it into all three coefficients,
    // because none was typed.
    EXPECT_EQ(stored(id, "ZaribP || '|' || ZaribN || '|' || ZaribK || '|' || \"Row\""), "1.15|1.15|1.15|291");
    EXPECT_EQ(storedRows(), before + 1);
    EXPECT_TRUE(prompter.messages.isEmpty());
}

// The refused save leaves the row in editing with its typed values (noP 3) and writes nothing. The
// corrected item then posts the same row.
TEST_F(MeasurementEntryTest, RefusedItemIsToldOnceAndTheRowStaysInEditing)
{
    const int before = storedRows();
    entry.appendRow();
    rows().setValue("Item", Absent);
    rows().setValue("noP", 3);
    EXPECT_EQ(entry.saveRow(), Dataset::PostResult::Refused);
    EXPECT_EQ(prompter.messages, QStringList{NotInList});
    EXPECT_TRUE(rows().isEditing());
    EXPECT_DOUBLE_EQ(rows().asDouble("noP"), 3.0);
    EXPECT_EQ(storedRows(), before);

    rows().setValue("Item", 10050103); // corrected, the same row goes in
    EXPECT_EQ(entry.saveRow(), Dataset::PostResult::Posted);
    EXPECT_EQ(storedRows(), before + 1);
    // The second, successful save adds no message, so the list still holds only the first refusal.
    EXPECT_EQ(prompter.messages.size(), 1);
}

// confirmRow copies the contractor's seven values (no, length, width, height, weight, quantity,
// coefficient) into the N and K sets. Here noP 2 × lengthP 3 gives 6 in all three Value fields,
// because zero dimensions are skipped and QuantityP is 0. noN 9 becomes 2, QuantityK 7 becomes 0
// and ZaribK 0.5 becomes 1.
TEST_F(MeasurementEntryTest, ConfirmingCopiesTheContractorsSevenValues)
{
    rows().moveTo(4);
    const qint64 id = rows().asInt("ID");
    for (const auto &[field, value] : QList<QPair<QString, double>>{{"noP", 2}, {"lengthP", 3}, {"widthP", 0}, {"heightP", 0},
                                                                    {"WeightP", 0}, {"QuantityP", 0}, {"ZaribP", 1},
                                                                    {"noN", 9}, {"QuantityK", 7}, {"ZaribK", 0.5}})
        rows().setValue(field, value);
    ASSERT_EQ(entry.confirmRow(), Dataset::PostResult::Posted);
    // The same record is updated, not a new one added.
    EXPECT_EQ(rows().asInt("ID"), id);
    for (const char *x : {"P", "N", "K"})
        EXPECT_DOUBLE_EQ(rows().asDouble(QString("Value") + x), 6.0) << x;
    EXPECT_EQ(rows().asMoney("BahaP"), rows().asMoney("BahaN"));
    EXPECT_EQ(rows().asMoney("BahaP"), rows().asMoney("Bahak"));
    EXPECT_EQ(stored(id, "noN || '|' || lengthN || '|' || QuantityK || '|' || ZaribK || '|' || noK"), "2.0|3.0|0.0|1.0|2.0");
}

// The fourth shown row gets a refused item and every row of place 1 gets noN 123 and noK 456.
// confirmAll confirms rows 0 to 2, returns 3, stops in editing on row 3 and leaves row 4 at 123.
TEST_F(MeasurementEntryTest, ConfirmingAllStopsAtARefusedRow)
{
    const QList<qint64> ids = shownIds();
    mdm.ADOConnectionProject->exec("UPDATE RizMetre SET Item = ? WHERE ID = ?", {Absent, ids[3]});
    mdm.ADOConnectionProject->exec("UPDATE RizMetre SET noN = 123, noK = 456 WHERE SoratvaziyatID = 1 AND PlaceId = 1");
    // exec writes to the file behind the dataset, so the dataset must be refreshed to see the
    // changes.
    rows().refresh();

    EXPECT_EQ(entry.confirmAll(), 3);
    EXPECT_EQ(prompter.messages, QStringList{NotInList});
    EXPECT_EQ(rows().currentIndex(), 3);
    EXPECT_TRUE(rows().isEditing()) << "the walk stops on the refused row";
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(stored(ids[i], "noN = noP AND noK = noP AND ZaribN = ZaribP"), "1") << i;
    EXPECT_EQ(stored(ids[4], "noN"), "123.0") << "rows after the refusal are not touched";

    // The refused row is still in editing; cancelling it first lets refresh reread the corrected
    // item, after which all 50 rows confirm.
    rows().cancel();
    mdm.ADOConnectionProject->exec("UPDATE RizMetre SET Item = 10050103 WHERE ID = ?", {ids[3]});
    rows().refresh();
    EXPECT_EQ(entry.confirmAll(), 50);
    EXPECT_EQ(storedRows("SoratvaziyatID = 1 AND PlaceId = 1 AND (noK <> noP OR QuantityN <> QuantityP)"), 0);
}

// The cases run one after another on the same rows, so each starts from the order the previous one
// left. The second case moves original row 1 down to index 2, and the third moves it from index 2
// back up.
TEST_F(MeasurementEntryTest, MovingARowSwapsRowNumbersWithItsNeighbour)
{
    mdm.ATPlaces->moveTo(2); // place 3: 15 rows
    ASSERT_TRUE(entry.followPlace());
    const QList<qint64> ids = shownIds();
    ASSERT_EQ(ids.size(), 15);
    struct Case { int at, step; QList<int> order; int selected; };
    // order: positions of the original rows after the move
    const QList<Case> cases{
        {0, -1, {0, 1, 2}, 0},  // the first row cannot go up
        {1, 1, {0, 2, 1}, 2},   // the second of three goes down
        {2, -1, {0, 1, 2}, 1},  // and back up
        {14, 1, {0, 1, 2}, 14}, // the last row cannot go down
    };
    // For each case, the row at c.at is moved by c.step and the new order, the row count and the
    // selection are checked.
    for (const Case &c : cases) {
        rows().moveTo(c.at);
        const qint64 moved = rows().asInt("ID");
        entry.moveRow(c.step);
        const QList<qint64> now = shownIds();
        for (int i = 0; i < c.order.size(); ++i)
            EXPECT_EQ(now[i], ids[c.order[i]]) << "case at " << c.at << " step " << c.step << " position " << i;
        EXPECT_EQ(now.size(), 15);
        EXPECT_EQ(rows().currentIndex(), c.selected);
        EXPECT_EQ(rows().asInt("ID"), moved) << "the selection stays on the moved row";
    }
    // Swapping numbers keeps all 290 row numbers distinct, so no number is duplicated or lost.
    EXPECT_EQ(queryFile(fn, "SELECT count(DISTINCT \"Row\") FROM RizMetre"), QStringList{"290"});
}

TEST_F(MeasurementEntryTest, AtSiteTakesTheChaptersCoefficient)
{
    rows().moveTo(0);
    rows().setValue("Item", 10050103);
    entry.setAtSite(true);
    EXPECT_TRUE(rows().asBool("IsPayeKar"));
    EXPECT_DOUBLE_EQ(rows().asDouble("Zarib"), 1.05);
    entry.chooseItem(10070201); // a new item clears the flag and its coefficient
    EXPECT_FALSE(rows().asBool("IsPayeKar"));
    EXPECT_DOUBLE_EQ(rows().asDouble("Zarib"), 0.0);
    EXPECT_EQ(rows().asInt("Item"), 10070201);
    entry.setAtSite(true);
    EXPECT_DOUBLE_EQ(rows().asDouble("Zarib"), 1.1);
    ASSERT_EQ(entry.saveRow(), Dataset::PostResult::Posted);
}

// The malformed text "12..5" is refused with one message and leaves the row unedited and its
// quantity as it was; a valid text sets QuantityP and puts the row in editing.
TEST_F(MeasurementEntryTest, CalculatorResultBecomesTheContractorsQuantity)
{
    rows().moveTo(0);
    const double before = rows().asDouble("QuantityP");
    EXPECT_FALSE(entry.putCalculatorResult("12..5"));
    EXPECT_EQ(prompter.messages.size(), 1);
    EXPECT_FALSE(rows().isEditing());
    EXPECT_DOUBLE_EQ(rows().asDouble("QuantityP"), before);
    EXPECT_TRUE(entry.putCalculatorResult("12.5"));
    EXPECT_DOUBLE_EQ(rows().asDouble("QuantityP"), 12.5);
    EXPECT_TRUE(rows().isEditing());
}

// Without places, start() yields CurPlace 0 and no rows, and a new row is saved with PlaceId 0.
TEST_F(MeasurementEntryTest, NewRowInAProjectWithoutPlacesHasPlaceZero)
{
    // The delete goes straight to the file, so the places are refreshed and start() is called
    // again to pick up the empty list.
    mdm.ADOConnectionProject->exec("DELETE FROM Places");
    mdm.ATPlaces->refresh();
    entry.start();
    EXPECT_EQ(entry.CurPlace, 0);
    EXPECT_EQ(rows().recordCount(), 0);
    entry.appendRow();
    rows().setValue("Item", 10050103);
    ASSERT_EQ(entry.saveRow(), Dataset::PostResult::Posted);
    EXPECT_EQ(rows().recordCount(), 1);
    EXPECT_EQ(rows().asInt("PlaceId"), 0);
}

// AQRizMetre is the priced view of the rows. finish refuses while the pending row's item is
// refused, and once the item is valid it saves the row and rereads the view, one record longer.
TEST_F(MeasurementEntryTest, ClosingSavesThePendingRowAndRereadsThePricedView)
{
    mdm.AQRizMetre->tryOpen();
    const int priced = mdm.AQRizMetre->recordCount();
    entry.appendRow();
    rows().setValue("Item", Absent);
    EXPECT_FALSE(entry.finish()) << "a refused row keeps the window open";
    EXPECT_TRUE(rows().isEditing());
    rows().setValue("Item", 10050103);
    EXPECT_TRUE(entry.finish());
    EXPECT_EQ(mdm.AQRizMetre->recordCount(), priced + 1);
}

// showFor filters the related-items view to one master item (3 records). setTicked takes RELS IDs
// and also ticks a record outside that filter, so addTicked adds 3 rows.
TEST_F(MeasurementEntryTest, TickedRelatedItemsAreAddedAsRows)
{
    RelatedItems related(mdm);
    related.showFor(10050103);
    ASSERT_EQ(mdm.AQ->recordCount(), 3);
    EXPECT_EQ(mdm.AQ->filter(), "masterItemMain=10050103");
    related.setTicked(1, true);
    related.setTicked(3, true);
    const qint64 otherList = queryFile(program.path("DB/95.mdb"), "SELECT min(ID) FROM RELS WHERE masterItemMain <> 10050103").value(0).toLongLong();
    related.setTicked(otherList, true);
    EXPECT_TRUE(mdm.AQ->asBool("Status"));

    const int before = storedRows();
    const RelatedItems::Added added = related.addTicked(entry);
    // All three ticks become rows, nothing stops the adding and every Status is cleared in the
    // price-list file afterwards.
    EXPECT_EQ(added.rows, 3);
    EXPECT_FALSE(added.stopped);
    EXPECT_EQ(storedRows(), before + 3);
    // Two of the added rows carry their items with a coefficient above zero and row numbers after
    // the existing 290.
    EXPECT_EQ(storedRows("SoratvaziyatID = 1 AND PlaceId = 1 AND Item IN (10060101, 10070204) AND ZaribP > 0 AND \"Row\" > 290"), 2);
    EXPECT_EQ(queryFile(program.path("DB/95.mdb"), "SELECT count(*) FROM RELS WHERE Status <> 0"), QStringList{"0"});
    EXPECT_TRUE(prompter.messages.isEmpty());
}

// RELS record 2 gets a refused item, so adding stops after record 1 is added. The refused row is
// dropped rather than left in editing, and records 2 and 3 stay ticked.
TEST_F(MeasurementEntryTest, RefusedRelatedItemStopsTheAddingAndKeepsTheRestTicked)
{
    RelatedItems related(mdm);
    mdm.ADOConnectionPriceList->exec("UPDATE RELS SET masterItemDet = ? WHERE ID = 2", {Absent});
    for (qint64 id : {1, 2, 3})
        related.setTicked(id, true);
    const int before = storedRows();
    const RelatedItems::Added added = related.addTicked(entry);
    EXPECT_EQ(added.rows, 1);
    EXPECT_TRUE(added.stopped);
    EXPECT_EQ(prompter.messages, QStringList{NotInList});
    EXPECT_FALSE(rows().isEditing());
    EXPECT_EQ(storedRows(), before + 1);
    EXPECT_EQ(queryFile(program.path("DB/95.mdb"), "SELECT ID FROM RELS WHERE Status <> 0 ORDER BY ID"), (QStringList{"2", "3"}));
}

} // namespace
