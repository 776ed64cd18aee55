/*
 * Tests the rules applied at each post of the rows dataset (mdm.ATRizMetre), driven directly
 * rather than through MeasurementEntry, and the Statements logic for adding, checking and copying
 * statements. SetUp picks a priced item of chapter 5 of discipline 10 and a star-priced item from
 * the year-95 price list. It then writes into a fresh project copy the chapter defaults 1.1 for
 * chapter 5 and 0.95 for chapter 6, two places and two statements, and opens it. Tests post rows
 * through addRow or call Statements methods, then check the dataset, the priced view or the file.
 */
#include "app/ProjectSession.h"
#include "data/TMDM.h"
#include "measurement/RowQuantity.h"
#include "measurement/Statements.h"
#include "support/ProgramFolder.h"
#include "support/RecordingPrompter.h"
#include "support/TempDatabase.h"
#include "util/db/DbConnection.h"
#include "util/db/QueryDataset.h"
#include "util/db/TableDataset.h"

#include <gtest/gtest.h>

namespace {

// Recorded when an item code is refused on post.
const QString NotInList = "آیتم در فهارس موجود نیست";
// Recorded when a statement is saved, or left, with one of its required fields empty.
const QString Required = "فيلدهاي ستاره دار را پر کنيد";

// A year-95 project with one discipline's chapter defaults, two places and statements.
class MeasurementRowsTest : public ::testing::Test
{
protected:
    ProgramFolder program;
    RecordingPrompter prompter;
    TMDM mdm;
    ProjectSession session{mdm};
    Statements statements{mdm};
    QString fn;
    qint64 item = 0;     // a priced item of chapter 5 of discipline 10
    qint64 starItem = 0; // a star-priced item

    void SetUp() override
    {
        const QString pl = program.path("DB/95.mdb");
        // Items are found by query, so the tests follow the price-list contents. An empty result
        // converts to 0, which the ASSERT_GT checks below reject.
        item = queryFile(pl, "SELECT min(MasterItem) FROM PriceList WHERE FaharesId = 10 AND ChapterNo = 5 AND phi > 0").value(0).toLongLong();
        starItem = queryFile(pl, "SELECT min(MasterItem) FROM PriceList WHERE IsStarPriceItem = 1").value(0).toLongLong();
        ASSERT_GT(item, 0);
        ASSERT_GT(starItem, 0);
        fn = program.copyOf("Proj.mdb", "p.mdb");
        // The inserted coefficients drive the tests: chapter 5 gets 1.1, chapter 6 gets 0.95, and
        // chapter 7 has none.
        ASSERT_TRUE(makeDatabase(fn, {
            "INSERT INTO ProjChapterCoefDefault (ProjFaharesId, ChapterNo, ChapterName, Coef) VALUES (10, 5, 'x', 1.1), (10, 6, 'y', 0.95)",
            "INSERT INTO Places (PlaceName) VALUES ('بلوک الف'), ('بلوک ب')",
            "INSERT INTO Soratvaziyat (SoratvaziyatNo, StartDate, EndDate, type) VALUES (1, 950101, 950331, 'موقت'), (2, 950401, 950630, 'موقت')",
        }));
        ASSERT_TRUE(session.OpenFile(fn)) << prompter.messages.join('\n').toStdString();
    }

    Dataset &rows() { return *mdm.ATRizMetre; }
    // Appends and posts a row in place 1 of statement 1 with noP 2. A coefficient of 0 leaves it
    // to the chapter default at post. On a refusal the row stays in editing, so callers must
    // cancel it before adding another.
    Dataset::PostResult addRow(qint64 code, double zp = 0, double zn = 0, double zk = 0)
    {
        rows().append();
        rows().setValue("Item", code);
        rows().setValue("PlaceId", 1);
        rows().setValue("SoratvaziyatID", 1);
        rows().setValue("noP", 2);
        rows().setValue("ZaribP", zp);
        rows().setValue("ZaribN", zn);
        rows().setValue("ZaribK", zk);
        return rows().post();
    }
};

// No coefficient typed: all three take chapter 5's 1.1. With only ZaribN typed as 0.9, that one
// stays and the others still become 1.1.
TEST_F(MeasurementRowsTest, BeforeSaveFillsCoefficientsFromTheChapterDefaults)
{
    ASSERT_EQ(addRow(item), Dataset::PostResult::Posted);
    EXPECT_DOUBLE_EQ(rows().asDouble("ZaribP"), 1.1);
    EXPECT_DOUBLE_EQ(rows().asDouble("ZaribN"), 1.1);
    EXPECT_DOUBLE_EQ(rows().asDouble("ZaribK"), 1.1);

    ASSERT_EQ(addRow(item, 0, 0.9, 0), Dataset::PostResult::Posted);
    EXPECT_DOUBLE_EQ(rows().asDouble("ZaribP"), 1.1);
    EXPECT_DOUBLE_EQ(rows().asDouble("ZaribN"), 0.9) << "a typed coefficient stays";

    // A chapter without a default gets 0, and so a price of 0.
    const qint64 other = queryFile(program.path("DB/95.mdb"),
                                   "SELECT min(MasterItem) FROM PriceList WHERE FaharesId = 10 AND ChapterNo = 7").value(0).toLongLong();
    // Chapter 7 has no default, so the coefficient stays 0 and the price is zero Money, without
    // any message.
    ASSERT_EQ(addRow(other), Dataset::PostResult::Posted);
    EXPECT_DOUBLE_EQ(rows().asDouble("ZaribP"), 0.0);
    EXPECT_EQ(rows().asMoney("BahaP"), Money());
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(MeasurementRowsTest, ItemsOutsideThePriceListAreRefusedOnce)
{
    // The count is taken from the file, so it shows the refused row never reached it.
    const int before = queryFile(fn, "SELECT count(*) FROM RizMetre").value(0).toInt();
    EXPECT_EQ(addRow(99990101), Dataset::PostResult::Refused);
    EXPECT_EQ(prompter.messages, QStringList{NotInList});
    EXPECT_TRUE(rows().isEditing()) << "the row stays in editing";
    EXPECT_EQ(queryFile(fn, "SELECT count(*) FROM RizMetre").value(0).toInt(), before);
    // The refused row is cancelled so that the next addRow can append.
    rows().cancel();

    EXPECT_EQ(addRow(123), Dataset::PostResult::Refused) << "a code too short for the split";
    rows().cancel();
}

// IsStar and Star are copied from the price list at each post. After the price list drops the star
// and the items are reopened, the row keeps "*" until it is posted again.
TEST_F(MeasurementRowsTest, StarFlagFollowsThePriceListAtEverySave)
{
    ASSERT_EQ(addRow(starItem, 1, 1, 1), Dataset::PostResult::Posted);
    EXPECT_TRUE(rows().asBool("IsStar"));
    EXPECT_EQ(rows().asString("Star"), "*");
    mdm.ADOConnectionPriceList->exec("UPDATE PriceList SET IsStarPriceItem = 0 WHERE MasterItem = ?", {starItem});
    mdm.reopenItems();
    EXPECT_EQ(rows().asString("Star"), "*") << "not before its next save";
    rows().setValue("noP", 3);
    ASSERT_EQ(rows().post(), Dataset::PostResult::Posted);
    EXPECT_EQ(rows().asString("Star"), "");
}

// The editing dataset and the priced view must compute the same values. Here noK -1 × lengthK 3
// gives ValueK -3, and so a negative MablaghK.
TEST_F(MeasurementRowsTest, PricedAndEditingViewsAgree)
{
    ASSERT_EQ(addRow(item, 1.1, 1, 0.95), Dataset::PostResult::Posted);
    rows().setValue("QuantityN", 2.5);
    rows().setValue("noK", -1);
    rows().setValue("lengthK", 3);
    ASSERT_EQ(rows().post(), Dataset::PostResult::Posted);
    const Money phi = rows().asMoney("phi");
    mdm.AQRizMetre->refresh();
    // The view joins tables, so its ID column is found by the qualified name.
    ASSERT_TRUE(mdm.AQRizMetre->locate("Rizmetre.ID", rows().asInt("ID")));
    EXPECT_EQ(mdm.AQRizMetre->asMoney("phi"), phi);
    struct Case { const char *value, *baha, *mablagh, *zarib; };
    // Each case names one set's value, price, amount and coefficient columns; amounts are checked
    // against RowQuantity::mablagh and prices against RowQuantity::baha.
    for (const Case &c : {Case{"ValueP", "BahaP", "MablaghP", "ZaribP"}, Case{"ValueN", "BahaN", "MablaghN", "ZaribN"},
                          Case{"ValueK", "Bahak", "MablaghK", "ZaribK"}}) {
        EXPECT_DOUBLE_EQ(rows().asDouble(c.value), mdm.AQRizMetre->asDouble(c.value)) << c.value;
        EXPECT_EQ(mdm.AQRizMetre->asInt(c.mablagh),
                  RowQuantity::mablagh(phi, rows().asDouble(c.value), rows().asDouble(c.zarib))) << c.mablagh;
        EXPECT_EQ(rows().asMoney(c.baha), RowQuantity::baha(rows().asDouble(c.value), phi, rows().asDouble(c.zarib))) << c.baha;
    }
    EXPECT_DOUBLE_EQ(mdm.AQRizMetre->asDouble("ValueK"), -3);
    EXPECT_LT(mdm.AQRizMetre->asInt("MablaghK"), 0);
}

TEST_F(MeasurementRowsTest, RequiredStatementFieldsInOrder)
{
    struct Case { const char *cleared; };
    // Each required field is cleared in turn while the other three are filled; each time, save
    // fails with one message and the statement stays in editing.
    for (const char *field : {"SoratvaziyatNo", "type", "StartDate", "EndDate"}) {
        prompter.messages.clear();
        statements.appendNew();
        mdm.ATSoratvaziyat->setValue("SoratvaziyatNo", 3);
        mdm.ATSoratvaziyat->setValue("type", "قطعي");
        mdm.ATSoratvaziyat->setValue("StartDate", 950701);
        mdm.ATSoratvaziyat->setValue("EndDate", 950930);
        mdm.ATSoratvaziyat->setValue(field, QVariant());
        EXPECT_FALSE(statements.save()) << field;
        EXPECT_EQ(prompter.messages, QStringList{Required}) << field;
        EXPECT_TRUE(mdm.ATSoratvaziyat->isEditing()) << field;
        // The cancel leaves no pending statement for the next round; the final count of 2 shows
        // none was saved.
        statements.cancel();
    }
    EXPECT_EQ(queryFile(fn, "SELECT count(*) FROM Soratvaziyat"), QStringList{"2"});

    // Moving away from an unfinished statement (a click in the grid) is refused the same way.
    prompter.messages.clear();
    statements.appendNew();
    mdm.ATSoratvaziyat->setValue("SoratvaziyatNo", 3);
    // Moving to another record from an unfinished statement fails the same way, and still nothing
    // is stored.
    EXPECT_FALSE(mdm.ATSoratvaziyat->first());
    EXPECT_EQ(prompter.messages, QStringList{Required});
    EXPECT_EQ(queryFile(fn, "SELECT count(*) FROM Soratvaziyat"), QStringList{"2"});
}

// prepareForMenu returns false while there are two statements. With one statement whose type is
// empty, it returns true and leaves that statement in editing.
TEST_F(MeasurementRowsTest, FirstStatementRuleOfTheMenu)
{
    EXPECT_FALSE(statements.prepareForMenu()) << "two statements: only listed";
    mdm.ADOConnectionProject->exec("DELETE FROM Soratvaziyat WHERE ID = 2");
    mdm.ADOConnectionProject->exec("UPDATE Soratvaziyat SET type = NULL");
    mdm.ATSoratvaziyat->refresh();
    EXPECT_TRUE(statements.prepareForMenu());
    EXPECT_TRUE(mdm.ATSoratvaziyat->isEditing());
}

TEST_F(MeasurementRowsTest, CopyingAStatementDuplicatesItsRowsVerbatim)
{
    // Five rows in two places in statement 1, with their own P, N and K values.
    const QString insert = "INSERT INTO RizMetre (Item, \"Row\", PlaceId, SoratvaziyatID, noP, lengthP, QuantityN, noK, ZaribP, ZaribN, ZaribK, Note) VALUES ";
    QStringList values;
    for (int i = 1; i <= 5; ++i)
        values << QString("(%1, %2, %3, 1, %4, 2, %5, %6, 1, 0.9, 1.2, 'r%2')").arg(item).arg(10 + i).arg(i % 2 + 1).arg(i).arg(i * 1.5).arg(-i);
    mdm.ADOConnectionProject->exec(insert + values.join(','));
    // A row of statement 2 that must not be copied.
    mdm.ADOConnectionProject->exec(QString("INSERT INTO RizMetre (Item, \"Row\", PlaceId, SoratvaziyatID) VALUES (%1, 99, 1, 2)").arg(item));

    statements.appendNew();
    mdm.ATSoratvaziyat->setValue("SoratvaziyatNo", 3);
    mdm.ATSoratvaziyat->setValue("type", "موقت");
    mdm.ATSoratvaziyat->setValue("StartDate", 950701);
    mdm.ATSoratvaziyat->setValue("EndDate", 950930);
    // copyFrom returns the number of rows copied; the new statement's rows must match statement
    // 1's, column for column and in row order.
    EXPECT_EQ(statements.copyFrom("1"), 5);
    const qint64 target = mdm.ATSoratvaziyat->asInt("ID");
    const QString cols = "PlaceId || '|' || \"Row\" || '|' || Item || '|' || ifnull(noP,'') || '|' || ifnull(lengthP,'') || '|' || "
                         "ifnull(QuantityN,'') || '|' || ifnull(noK,'') || '|' || ZaribP || '|' || ZaribN || '|' || ZaribK || '|' || Note";
    const auto rowsOf = [&](qint64 statement) {
        return queryFile(fn, QString("SELECT %1 FROM RizMetre WHERE SoratvaziyatID = %2 ORDER BY \"Row\"").arg(cols).arg(statement));
    };
    EXPECT_EQ(rowsOf(target), rowsOf(1));
    EXPECT_EQ(rowsOf(1).size(), 5);
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(MeasurementRowsTest, CopyStopsOnBadSourceOrMissingItem)
{
    statements.appendNew();
    mdm.ATSoratvaziyat->setValue("SoratvaziyatNo", 3);
    mdm.ATSoratvaziyat->setValue("type", "موقت");
    mdm.ATSoratvaziyat->setValue("StartDate", 950701);
    mdm.ATSoratvaziyat->setValue("EndDate", 950930);
    // A source that is not a number returns -1 with one message, yet the new statement itself has
    // been saved (3 in the file).
    EXPECT_EQ(statements.copyFrom("یک"), -1);
    EXPECT_EQ(prompter.messages.size(), 1);
    EXPECT_EQ(queryFile(fn, "SELECT count(*) FROM Soratvaziyat"), QStringList{"3"}) << "the statement is saved";

    // Statement 2 gets a refused item between two valid ones, so copying stops after the first
    // row, returns 1 and leaves no row in editing.
    mdm.ADOConnectionProject->exec(QString("INSERT INTO RizMetre (Item, \"Row\", PlaceId, SoratvaziyatID, noP) VALUES"
                                           " (%1, 1, 1, 2, 1), (99990101, 2, 1, 2, 1), (%1, 3, 1, 2, 1)").arg(item));
    prompter.messages.clear();
    EXPECT_EQ(statements.copyFrom("2"), 1);
    EXPECT_EQ(prompter.messages, QStringList{NotInList});
    EXPECT_FALSE(mdm.ATRizMetre->isEditing());
}

TEST_F(MeasurementRowsTest, CopyFromAStatementThatDoesNotExistSaysSo)
{
    statements.appendNew();
    mdm.ATSoratvaziyat->setValue("SoratvaziyatNo", 3);
    mdm.ATSoratvaziyat->setValue("type", "موقت");
    mdm.ATSoratvaziyat->setValue("StartDate", 950701);
    mdm.ATSoratvaziyat->setValue("EndDate", 950930);
    const QStringList rowsBefore = queryFile(fn, "SELECT count(*) FROM RizMetre");
    // Persian digits are read as the number 42, which the message names; with no such statement,
    // -1 is returned and no row is written.
    EXPECT_EQ(statements.copyFrom("۴۲"), -1);
    EXPECT_EQ(prompter.messages, QStringList{"صورت وضعيتي با شماره 42 وجود ندارد؛ چيزي کپي نشد."});
    EXPECT_EQ(queryFile(fn, "SELECT count(*) FROM RizMetre"), rowsBefore);
}

} // namespace
