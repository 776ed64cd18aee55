#include "app/ProjectSession.h"
#include "data/TMDM.h"
#include "pricing/StarItems.h"
#include "support/ProgramFolder.h"
#include "support/RecordingPrompter.h"
#include "util/db/DbConnection.h"
#include "util/db/DbError.h"
#include "util/db/TableDataset.h"

#include <gtest/gtest.h>

namespace {

const QString ItemExists = "اين آيتم موجود است";

// The demo project (year 95) open, its star tables empty.
class StarItemsTest : public ::testing::Test
{
protected:
    ProgramFolder program;
    RecordingPrompter prompter;
    TMDM mdm;
    ProjectSession session{mdm};
    std::unique_ptr<StarItems> star;

    void SetUp() override
    {
        ASSERT_TRUE(session.OpenFile(program.copyOf("Demo.mdb", "demo.mdb"))) << prompter.messages.join('\n').toStdString();
        star = std::make_unique<StarItems>(mdm);
    }

    qint64 priceListCount(const QString &where, const QVariantList &binds = {})
    {
        return mdm.ADOConnectionPriceList->scalar("SELECT count(*) FROM PriceList WHERE " + where, binds).toLongLong();
    }
    Dataset::PostResult newItem(qint64 code)
    {
        Dataset *rows = mdm.ATStarPL;
        rows->append();
        rows->setValue("MasterItem", code);
        rows->setValue("FaharesId", 10);
        rows->setValue("ChapterNo", 1);
        rows->setValue("Desc", "star");
        rows->setValue("UnitName", "m2");
        rows->setValue("phi", 120000);
        return rows->post();
    }
};

TEST_F(StarItemsTest, ANewItemIsRefusedOnlyWhenItsCodeBelongsToAnotherItem)
{
    // A code of the official list: refused, the row stays in editing.
    EXPECT_EQ(newItem(10010402), Dataset::PostResult::Refused);
    EXPECT_EQ(prompter.messages, QStringList{ItemExists});
    EXPECT_EQ(mdm.ATStarPL->state(), Dataset::State::Insert);
    mdm.ATStarPL->cancel();

    // A free code: saved and flagged.
    EXPECT_EQ(newItem(10010950), Dataset::PostResult::Posted);
    EXPECT_TRUE(mdm.ATStarPL->asBool("IsStarNewItem"));

    // Once applied, its copy in the price list does not stand in the way of editing it.
    ASSERT_TRUE(star->applyNewItems());
    ASSERT_EQ(priceListCount("MasterItem = 10010950 AND IsStarNewItem <> 0"), 1);
    ASSERT_TRUE(mdm.ATStarPL->locate("MasterItem", 10010950));
    mdm.ATStarPL->setValue("phi", 130000);
    EXPECT_EQ(mdm.ATStarPL->post(), Dataset::PostResult::Posted);

    // A second new item of the project with the same code would be lost when applied.
    prompter.messages.clear();
    EXPECT_EQ(newItem(10010950), Dataset::PostResult::Refused);
    EXPECT_EQ(prompter.messages, QStringList{ItemExists});
    mdm.ATStarPL->cancel();
}

TEST_F(StarItemsTest, ApplyingNewItemsReplacesThePriceListsNewItems)
{
    ASSERT_EQ(newItem(10010950), Dataset::PostResult::Posted);
    ASSERT_EQ(newItem(10010951), Dataset::PostResult::Posted);
    ASSERT_TRUE(star->applyNewItems());
    EXPECT_EQ(priceListCount("IsStarNewItem <> 0"), 2);
    EXPECT_GE(mdm.ATQPL->find({"MasterItem"}, {10010951}), 0); // the items view shows them

    ASSERT_TRUE(mdm.ATStarPL->locate("MasterItem", 10010950));
    mdm.ATStarPL->remove();
    // A pending edit is saved before it is applied.
    ASSERT_TRUE(mdm.ATStarPL->locate("MasterItem", 10010951));
    mdm.ATStarPL->setValue("phi", 99000);
    ASSERT_TRUE(star->applyNewItems());
    EXPECT_EQ(priceListCount("IsStarNewItem <> 0"), 1);
    EXPECT_EQ(priceListCount("MasterItem = 10010951 AND phi = 99000"), 1);
}

TEST_F(StarItemsTest, ApplyingAgreedPricesCopiesThemAndKeepsADeletedOneUntilTheNextOpening)
{
    Dataset *prices = mdm.ATStarPL_Phi;
    const auto agree = [&](qint64 item, qint64 phi) {
        prices->append();
        prices->setValue("MasterItem", item);
        prices->setValue("phi", phi);
        prices->setValue("IsStarPriceItem", true);
    };
    agree(10010901, 450000);
    agree(10010402, 1); // not a star-price item: kept in the project, changes no price
    ASSERT_TRUE(star->applyNewPrices()); // the pending row is saved first
    EXPECT_EQ(priceListCount("MasterItem = 10010901 AND phi = 450000"), 1);
    EXPECT_EQ(priceListCount("MasterItem = 10010402 AND phi = 260100"), 1);
    EXPECT_EQ(mdm.ADOConnectionProject->scalar("SELECT count(*) FROM StarPriceList_Phi").toInt(), 2);

    ASSERT_TRUE(prices->locate("MasterItem", 10010901));
    prices->remove();
    ASSERT_TRUE(star->applyNewPrices());
    EXPECT_EQ(priceListCount("MasterItem = 10010901 AND phi = 450000"), 1);
}

TEST_F(StarItemsTest, AChosenItemIsCopiedIntoTheCurrentAgreedPriceRowUnsaved)
{
    ASSERT_TRUE(mdm.ATQPL->locate("MasterItem", 10010402));
    star->takeChosenItem();
    Dataset *prices = mdm.ATStarPL_Phi;
    EXPECT_TRUE(prices->isEditing());
    EXPECT_EQ(prices->asInt("MasterItem"), 10010402);
    EXPECT_EQ(prices->asInt("FaharesId"), 10);
    EXPECT_EQ(prices->asInt("ChapterNo"), 1);
    EXPECT_EQ(prices->asString("Desc"), mdm.ATQPL->asString("Desc"));
    EXPECT_EQ(prices->asString("UnitName"), mdm.ATQPL->asString("UnitName"));
    EXPECT_EQ(prices->asMoney("phi").roundedRials(), 260100);
    EXPECT_EQ(mdm.ADOConnectionProject->scalar("SELECT count(*) FROM StarPriceList_Phi").toInt(), 0);
}

// The largest 64-bit number as an agreed price used to be stored, and a row of quantity
// 2 then showed a negative amount; a price is now refused unless it is an amount.
TEST_F(StarItemsTest, AnAgreedPriceThatIsNoAmountIsRefusedByName)
{
    ASSERT_TRUE(mdm.ATQPL->locate("MasterItem", 10010402));
    star->takeChosenItem();
    Dataset *prices = mdm.ATStarPL_Phi;
    for (const QString typed : {"9223372036854775807", "-1", "nan", "inf", "1e308"}) {
        try {
            prices->setValue("phi", typed);
            ADD_FAILURE() << "taken: " << typed.toStdString();
        } catch (const DbError &e) {
            EXPECT_TRUE(e.text().contains("0 تا 99,999,999,999")) << e.text().toStdString();
        }
        EXPECT_EQ(prices->asMoney("phi").roundedRials(), 260100) << typed.toStdString();
    }
    prices->setValue("phi", "۳۰۰٬۰۰۰");
    EXPECT_EQ(prices->post(), Dataset::PostResult::Posted);
    EXPECT_EQ(mdm.ADOConnectionProject->scalar("SELECT phi FROM StarPriceList_Phi").toLongLong(), 300000);
}

} // namespace
