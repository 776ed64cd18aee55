/*
 * Exercises TableDataset and QueryDataset over one temporary file: nulls, filters and order,
 * fixed-point money, lookups and locates, calculated and lookup fields, master-detail links, saves
 * with refusal and error hooks, model signals, and formatting and parsing of values. The fixture
 * creates Places with two rows, RizMetre with five measurement rows spread over both places and
 * two SoratvaziyatID values, and Items with a view QPL that exposes some columns under dotted
 * names. Each test opens its own datasets on the shared connection. Messages from hooks go to the
 * RecordingPrompter.
 */
#include "support/RecordingPrompter.h"
#include "support/TempDatabase.h"
#include "util/db/DbConnection.h"
#include "util/db/DbError.h"
#include "util/db/QueryDataset.h"
#include "util/db/TableDataset.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>

#include <limits>

namespace {

// Places with measurement rows, and an item list for lookups.
class DatasetTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    RecordingPrompter prompter;
    DbConnection conn{"ADOConnection1"};

    void SetUp() override
    {
        const QString file = dir.filePath("p.mdb");
        // The view's "PriceList.ChapterNo" is MasterItem divided by 10000 as integers, so 10010101
        // gives 1001 and 10020101 gives 1002.
        ASSERT_TRUE(makeDatabase(file, {
            "CREATE TABLE Places (ID INTEGER PRIMARY KEY AUTOINCREMENT, PlaceName VARCHAR(50))",
            "CREATE TABLE RizMetre (ID INTEGER PRIMARY KEY AUTOINCREMENT, Item INTEGER, \"Row\" INTEGER,"
            " PlaceId INTEGER, SoratvaziyatID INTEGER, noP DOUBLE, IsStar BOOLEAN, Note VARCHAR(255) NOT NULL DEFAULT '')",
            "CREATE TABLE Items (ID INTEGER PRIMARY KEY AUTOINCREMENT, MasterItem INTEGER, \"Desc\" TEXT, phi CURRENCY)",
            "CREATE VIEW QPL AS SELECT MasterItem, \"Desc\", phi, ID AS \"PriceList.ID\", MasterItem / 10000 AS \"PriceList.ChapterNo\" FROM Items",
            "INSERT INTO Places (PlaceName) VALUES ('بلوک الف'), ('بلوک ب')",
            "INSERT INTO Items (MasterItem, \"Desc\", phi) VALUES (10010101, 'خاکبرداری', 12500), (10010102, 'بتن', 3400000.5), (10020101, 'آجرکاری', 820000)",
            "INSERT INTO RizMetre (Item, \"Row\", PlaceId, SoratvaziyatID, noP, IsStar) VALUES"
            " (10010101, 3, 1, 1, 2, 0), (10010102, 1, 1, 1, NULL, NULL), (10020101, 2, 2, 1, 4, 1),"
            " (10010101, 4, 2, 2, 5, 0), (99999999, 5, 1, 2, 1, 0)",
        }));
        ASSERT_TRUE(conn.open(file));
    }
};

TEST_F(DatasetTest, EmptyNumbersReadZeroAndEmptyFlagsFalse)
{
    TableDataset t("ATRizMetre", nullptr, &conn, "RizMetre");
    t.setOrder("row");
    t.open();
    ASSERT_EQ(t.recordCount(), 5);
    EXPECT_EQ(t.asInt("Item"), 10010102); // Row 1 comes first
    // noP and IsStar are both NULL on that row: the typed getters give 0 and false, while value()
    // still reports the null.
    EXPECT_EQ(t.asDouble("noP"), 0.0);
    EXPECT_FALSE(t.asBool("IsStar"));
    EXPECT_TRUE(t.value("noP").isNull());
}

TEST_F(DatasetTest, FiltersOrderAndDottedNames)
{
    TableDataset t("ATRizMetre", nullptr, &conn, "RizMetre");
    t.setOrder("row");
    t.open();
    struct Case { QString filter; QList<int> rows; };
    // Expected lists are Row values in Row order; for example SoratvaziyatID 1 with PlaceId 1
    // matches IDs 1 and 2, whose Row values are 3 and 1, giving {1, 3}.
    const Case cases[] = {
        {"( SoratvaziyatID = 1 ) and ( PlaceId= 1 )", {1, 3}},
        {"( SoratvaziyatID = 2 )", {4, 5}},
        {"IsStar = True", {2}},
        {"[Row] > 3", {4, 5}},
        {"Note = ''", {1, 2, 3, 4, 5}},
    };
    for (const Case &c : cases) {
        // Filtering is switched off before the filter text changes and back on after, so each case
        // is applied to all five rows.
        t.setFiltered(false);
        t.setFilter(c.filter);
        t.setFiltered(true);
        QList<int> rows;
        for (t.first(); !t.eof(); t.next())
            rows << t.asInt("Row");
        EXPECT_EQ(rows, c.rows) << c.filter.toStdString();
    }
    t.setFiltered(false);
    EXPECT_EQ(t.recordCount(), 5);

    QueryDataset q("ATQPL", nullptr, &conn, "SELECT * FROM QPL");
    // Filter and order are set before open and use the dotted column name without brackets;
    // chapter 1001 matches 10010101 and 10010102, and descending order puts 10010102 first, whose
    // ID is 2.
    q.setFilter("PriceList.ChapterNo = 1001");
    q.setFiltered(true);
    q.setOrder("MasterItem DESC");
    q.open();
    ASSERT_EQ(q.recordCount(), 2);
    EXPECT_EQ(q.asInt("MasterItem"), 10010102);
    EXPECT_EQ(q.asInt("[PriceList.ID]"), 2);
}

TEST_F(DatasetTest, MoneyColumnsReadAsExactFixedPoint)
{
    QueryDataset q("ATQPL", nullptr, &conn, "SELECT * FROM QPL");
    q.open();
    ASSERT_TRUE(q.locate("MasterItem", 10010102));
    // CURRENCY values are held as integer units with four decimal places: 3400000.5 times 10000 is
    // 34000005000, with no floating-point rounding.
    EXPECT_EQ(q.asMoney("phi").units(), 34000005000LL);
    EXPECT_EQ(q.field("phi").kind, FieldKind::Money);
}

TEST_F(DatasetTest, LookupAndLocateByOneOrSeveralFields)
{
    QueryDataset q("ATQPL", nullptr, &conn, "SELECT * FROM QPL");
    q.open();
    // lookup returns the named result field of the row whose key field matches, or an invalid
    // QVariant when no row does.
    EXPECT_EQ(q.lookup("MasterItem", 10020101, "Desc").toString(), "آجرکاری");
    EXPECT_EQ(q.lookup("MasterItem", "10020101", "Desc").toString(), "آجرکاری") << "a number typed as text still finds it";
    EXPECT_FALSE(q.lookup("MasterItem", 1, "Desc").isValid());
    EXPECT_EQ(q.currentIndex(), 0) << "lookup does not move";

    TableDataset t("ATRizMetre", nullptr, &conn, "RizMetre");
    t.open();
    // Both fields must match: Item 10010101 occurs on IDs 1 and 4, but only ID 4 has PlaceId 2,
    // and its Row is 4.
    EXPECT_TRUE(t.locate(QStringList{"Item", "PlaceId"}, QVariantList{10010101, 2}));
    EXPECT_EQ(t.asInt("Row"), 4);
    EXPECT_FALSE(t.locate(QStringList{"Item", "PlaceId"}, QVariantList{10010102, 2}));
    EXPECT_EQ(t.asInt("Row"), 4) << "a failed locate stays put";

    TableDataset p("ATPlaces", nullptr, &conn, "Places");
    p.open();
    // PartialKey matches a value that starts with the given text; both place names do, and the
    // match lands on ID 1.
    EXPECT_TRUE(p.locate("PlaceName", "بلوک", Dataset::PartialKey));
    EXPECT_EQ(p.asInt("ID"), 1);
}

TEST_F(DatasetTest, CalculatedAndLookupFieldsFollowTheRow)
{
    QueryDataset items("ATQPL", nullptr, &conn, "SELECT * FROM QPL");
    items.open();
    TableDataset t("ATRizMetre", nullptr, &conn, "RizMetre");
    // ItemDesc takes this row's Item, finds that value in the items dataset's MasterItem column
    // and shows its Desc.
    t.addLookupField("ItemDesc", FieldKind::Memo, "Item", &items, "MasterItem", "Desc");
    // The calculation receives the dataset and a row index, so it reads through valueAt rather
    // than the current-row getters; a NULL noP converts to 0.
    t.addCalculatedField("Double", FieldKind::Double,
                         [](const Dataset &ds, int row) { return Dataset::toDouble(ds.valueAt(row, "noP")) * 2; });
    t.setOrder("row");
    t.open();
    // Row order puts ID 2 first, with item 10010102 and a NULL noP, so the doubled value is 0; the
    // next row, ID 3, has noP 4, which doubles to 8.
    EXPECT_EQ(t.asString("ItemDesc"), "بتن");
    EXPECT_EQ(t.asDouble("Double"), 0.0);
    t.next();
    EXPECT_EQ(t.asString("ItemDesc"), "آجرکاری");
    EXPECT_EQ(t.asDouble("Double"), 8.0);
    t.setValue("noP", 10);
    EXPECT_EQ(t.asDouble("Double"), 20.0) << "calculated on the row being edited";
    t.cancel();
    // The last row in Row order is ID 5, whose item 99999999 is not in Items.
    t.last();
    EXPECT_TRUE(t.value("ItemDesc").isNull()) << "an item missing from the list looks up nothing";
    // Shown in grids with the rest.
    EXPECT_EQ(t.headerData(t.columnOfField("ItemDesc"), Qt::Horizontal).toString(), "ItemDesc");
}

TEST_F(DatasetTest, MasterDetailShowsTheMastersRowsAndFollowsIt)
{
    TableDataset places("ATPlaces", nullptr, &conn, "Places");
    TableDataset rows("ATRizMetre", nullptr, &conn, "RizMetre");
    // Detail rows are those whose PlaceId equals the master's current ID; the detail is opened
    // while the master is still closed.
    rows.setMaster(&places, "ID", "PlaceId");
    rows.setOrder("row");
    rows.open();
    EXPECT_EQ(rows.recordCount(), 0) << "no master row, no detail rows";
    places.open();
    // Place 1 owns IDs 1, 2 and 5; place 2 owns IDs 3 and 4.
    EXPECT_EQ(rows.recordCount(), 3);
    places.next();
    EXPECT_EQ(rows.recordCount(), 2);
    rows.append();
    EXPECT_EQ(rows.asInt("PlaceId"), 2) << "a new detail row takes the master's value";
    rows.setValue("Item", 10010101);
    ASSERT_EQ(rows.post(), Dataset::PostResult::Posted);
    // The new detail row gets the next autoincrement number after the five fixture rows.
    EXPECT_GT(rows.asInt("ID"), 5);
    EXPECT_EQ(rows.asString("Note"), "") << "the stored row is read back with its defaults";

    // A new master row gives its counter to the detail once it is saved.
    places.append();
    places.setValue("PlaceName", "بلوک ج");
    ASSERT_EQ(places.post(), Dataset::PostResult::Posted);
    // The freshly posted place is current and has no detail rows yet.
    EXPECT_EQ(rows.recordCount(), 0);
    rows.append();
    EXPECT_EQ(rows.asInt("PlaceId"), places.asInt("ID"));
    rows.cancel();
    // Back on place 2, which now has three detail rows after the post above.
    places.moveTo(1);

    // A walk over the master with views held back does not drag the detail along.
    places.disableControls();
    places.first();
    EXPECT_EQ(rows.asInt("PlaceId"), 2) << "still the rows of the second place";
    places.enableControls();
    EXPECT_EQ(rows.recordCount(), 3);
    EXPECT_EQ(rows.asInt("PlaceId"), 1);
}

TEST_F(DatasetTest, RefusedSaveKeepsTheRowInEditingAndStoresNothing)
{
    TableDataset t("ATRizMetre", nullptr, &conn, "RizMetre");
    int refusals = 0;
    // The hook refuses only item 99999999 and counts each refusal, so the test can see how often a
    // save was tried.
    t.setBeforePost([&](Dataset &ds) {
        if (ds.asInt("Item") == 99999999) {
            ++refusals;
            Prompter::instance().message("آیتم در فهارس موجود نیست");
            return false;
        }
        return true;
    });
    t.open();
    t.setValue("Item", 99999999);
    EXPECT_EQ(t.post(), Dataset::PostResult::Refused);
    EXPECT_EQ(t.state(), Dataset::State::Edit);
    EXPECT_EQ(prompter.messages, QStringList{"آیتم در فهارس موجود نیست"}) << "shown exactly once";
    EXPECT_FALSE(t.next()) << "cannot leave a row whose save is refused";
    // The second refusal comes from next(), which tries to post before leaving the row.
    EXPECT_EQ(refusals, 2);
    // Nothing reached the file: ID 1 does not hold the refused item.
    EXPECT_EQ(queryFile(dir.filePath("p.mdb"), "SELECT count(*) FROM RizMetre WHERE Item = 99999999 AND ID = 1"),
              QStringList{"0"});
    t.setValue("Item", 10020101);
    EXPECT_EQ(t.post(), Dataset::PostResult::Posted);
    EXPECT_EQ(queryFile(dir.filePath("p.mdb"), "SELECT Item FROM RizMetre WHERE ID = 1"), QStringList{"10020101"});
}

TEST_F(DatasetTest, SaveErrorRunsTheReaction)
{
    TableDataset t("ATRizMetre", nullptr, &conn, "RizMetre");
    t.open();
    t.moveTo(2);
    QString seen;
    // The hook gets the engine's error text; it cancels the edit, reopens the dataset and goes
    // back to the saved index, so the row is shown as stored.
    t.setPostError([&](Dataset &ds, const QString &error) {
        seen = error;
        const int at = ds.currentIndex();
        ds.cancel();
        ds.close();
        ds.open();
        ds.moveTo(at);
        Prompter::instance().message("مقدار را مجدداً وارد کنيد");
    });
    t.setValue("Note", QVariant()); // NOT NULL: the engine refuses
    // The NOT NULL violation makes post fail, the hook runs, and the dataset ends up browsing on
    // index 2.
    EXPECT_EQ(t.post(), Dataset::PostResult::Failed);
    EXPECT_FALSE(seen.isEmpty());
    EXPECT_EQ(t.state(), Dataset::State::Browse);
    EXPECT_EQ(t.currentIndex(), 2);
    EXPECT_EQ(prompter.messages, QStringList{"مقدار را مجدداً وارد کنيد"});

    // Without a reaction the error ends the command and the row stays in editing.
    TableDataset plain("t", nullptr, &conn, "RizMetre");
    plain.open();
    plain.setValue("Note", QVariant());
    EXPECT_THROW(plain.post(), DbError);
    EXPECT_TRUE(plain.isEditing());
}

TEST_F(DatasetTest, InsertCancelAndDeleteKeepTheModelInStep)
{
    TableDataset t("ATPlaces", nullptr, &conn, "Places");
    t.open();
    // The spies count model signals so the row count seen by views can be checked against each
    // change.
    QSignalSpy inserted(&t, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&t, &QAbstractItemModel::rowsRemoved);
    t.append();
    EXPECT_EQ(t.rowCount(), 3);
    t.cancel();
    EXPECT_EQ(t.rowCount(), 2);
    t.first();
    EXPECT_TRUE(t.remove());
    EXPECT_EQ(t.rowCount(), 1);
    EXPECT_EQ(t.asString("PlaceName"), "بلوک ب") << "the next row becomes current";
    EXPECT_EQ(inserted.count(), 1);
    // One removal comes from cancelling the appended row, the other from deleting the first stored
    // row.
    EXPECT_EQ(removed.count(), 2);
    EXPECT_EQ(queryFile(dir.filePath("p.mdb"), "SELECT count(*) FROM Places"), QStringList{"1"});
}

TEST_F(DatasetTest, GridEditsGoThroughTheCurrentRow)
{
    TableDataset t("ATPlaces", nullptr, &conn, "Places");
    t.open();
    const int col = t.columnOfField("PlaceName");
    // setData on another row first moves the dataset there, then holds the new text as a pending
    // edit that data() already shows.
    ASSERT_TRUE(t.setData(t.index(1, col), "بلوک ج"));
    EXPECT_EQ(t.currentIndex(), 1);
    EXPECT_EQ(t.data(t.index(1, col)).toString(), "بلوک ج");
    EXPECT_TRUE(t.moveTo(0)) << "moving away posts";
    // The move to row 0 posted the edit, so the second place's name in the file has changed.
    EXPECT_EQ(queryFile(dir.filePath("p.mdb"), "SELECT PlaceName FROM Places WHERE ID = 2"), QStringList{"بلوک ج"});
}

TEST_F(DatasetTest, DisplayFormats)
{
    Field money{"m", FieldKind::Money, {}, "#,000"};
    Field coef{"z", FieldKind::Double, {}, "0.0000"};
    Field date{"d", FieldKind::Integer, {}, "00/00/00"};
    // "#,000" groups thousands with commas: 1234567 becomes "1,234,567".
    EXPECT_EQ(Dataset::formatValue(1234567, money), "1,234,567");
    EXPECT_EQ(Dataset::formatValue(1.5, coef), "1.5000");
    // "00/00/00" pads an integer to six digits and splits it in pairs: 950315 gives "95/03/15",
    // and 10101 becomes "010101", shown as "01/01/01".
    EXPECT_EQ(Dataset::formatValue(950315, date), "95/03/15");
    EXPECT_EQ(Dataset::formatValue(10101, date), "01/01/01");
    EXPECT_EQ(Dataset::formatValue(QVariant(), coef), "");
}

TEST_F(DatasetTest, ARefusedValueLeavesTheRowAsItWas)
{
    TableDataset t("ATRizMetre", nullptr, &conn, "RizMetre");
    t.open();
    // Text that is no number is refused with DbError before the row enters editing, so the first
    // row's noP stays 2.
    EXPECT_THROW(t.setValue("noP", "دو"), DbError);
    EXPECT_EQ(t.state(), Dataset::State::Browse) << "not put in editing";
    EXPECT_DOUBLE_EQ(t.asDouble("noP"), 2);
}

TEST_F(DatasetTest, TypedTextBecomesANumberTheMoneyTypeHoldsOrIsRefusedByName)
{
    TableDataset t("ATItems", nullptr, &conn, "Items");
    // setNonNegative makes negative phi values refused, and the caption is the name that refusal
    // messages quote.
    t.setNonNegative("phi");
    t.setCaption("phi", "في");
    t.open();
    struct Case { QString field; QVariant value; QVariant stored; };
    // An invalid stored value marks a case that must be refused; thousands separators are dropped,
    // Persian digits with their own decimal mark read as 1250.5, and negatives, values past the
    // range, NaN, infinity and fractional text for the integer MasterItem are refused.
    const Case cases[] = {
        {"phi", "1,250,000", 1250000.0},
        {"phi", "۱۲۵۰٫۵", 1250.5},
        {"phi", "-1", QVariant()},
        {"phi", "9223372036854775807", QVariant()},
        {"phi", "nan", QVariant()},
        {"phi", "inf", QVariant()},
        {"phi", "1e308", QVariant()},
        {"phi", std::numeric_limits<double>::quiet_NaN(), QVariant()},
        {"phi", std::numeric_limits<double>::infinity(), QVariant()},
        {"MasterItem", "10010103", qlonglong(10010103)},
        {"MasterItem", "10010103.5", QVariant()},
    };
    for (const Case &c : cases) {
        const std::string name = (c.field + " " + c.value.toString()).toStdString();
        if (c.stored.isValid()) {
            ASSERT_NO_THROW(t.setValue(c.field, c.value)) << name;
            EXPECT_EQ(t.value(c.field), c.stored) << name;
            // Each accepted value is cancelled, so the next case starts from a browsing row.
            t.cancel();
            continue;
        }
        try {
            t.setValue(c.field, c.value);
            ADD_FAILURE() << "taken: " << name;
        } catch (const DbError &e) {
            // Only phi's message is checked for the caption in guillemets and for the allowed
            // range, which tops out at 99,999,999,999.
            if (c.field == "phi")
                EXPECT_TRUE(e.text().contains("«في»") && e.text().contains("0 تا 99,999,999,999")) << e.text().toStdString();
        }
        // A refused value never leaves the row in editing.
        EXPECT_EQ(t.state(), Dataset::State::Browse) << name;
    }
}

} // namespace
