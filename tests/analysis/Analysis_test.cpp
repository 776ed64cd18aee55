/*
 * Tests the item-analysis commands against a copy of the demo project: the 65-percent marking
 * rule, per-row rounding, adding items, building and updating analyses, reading measured
 * quantities, moving published resource rows and changing resource prices by a factor. The first
 * two tests call static rules directly. The fixture opens the project, empties its analysis
 * tables, and refreshes or opens the datasets that the commands read. Each fixture test then adds
 * the items it needs through the items dataset and checks the stored rows with SQL. The
 * RecordingPrompter collects every message a command shows, so tests can count and inspect them.
 */
#include "analysis/AnalysisDetail.h"
#include "analysis/AnalysisPrice.h"
#include "analysis/ItemAnalysis.h"
#include "analysis/ProjectResources.h"
#include "analysis/SixtyFivePercent.h"
#include "app/ProjectSession.h"
#include "data/TMDM.h"
#include "support/ProgramFolder.h"
#include "support/RecordingPrompter.h"
#include "util/db/DbConnection.h"
#include "util/db/QueryDataset.h"
#include "util/db/TableDataset.h"

#include <QHash>
#include <gtest/gtest.h>

namespace {

// Exact prompt text expected when an item that no price list holds is posted; compared whole, so
// any change in wording fails the first fixture test.
const QString NotInList = "آیتم در فهارس موجود نیست";

// Item 10010101 publishes two resources: 1001 (labour, 60,500 in year 95) × 5 and
// 1014 (labour, 127,900) × 0.3, so its analysed price is 302,500 + 38,370.
constexpr qint64 AnalysedItem = 10010101;
// 60,500 × 5 = 302,500 and 127,900 × 0.3 = 38,370; later tests build other prices from these two
// row amounts.
constexpr qint64 AnalysedItemPrice = 340870;

// Amounts arrive sorted in ascending order. For 10, 20, 30, 40 the running sum is 10, 30, 60
// against 35 percent of 100, so marking starts at 30. For 0, 0, 0 the threshold is 0 and the first
// running sum already reaches it, so every item is marked. An empty list gives no marks.
TEST(SixtyFivePercentMarks, MarkTheItemsFromTheOneThatReaches35PercentOfTheTotal)
{
    const struct
    {
        QVector<qint64> amounts;
        QVector<bool> marks;
    } cases[] = {
        {{10, 20, 30, 40}, {false, false, true, true}},
        {{5}, {true}},
        {{0, 10, 20}, {false, false, true}},
        {{0, 0, 0}, {true, true, true}},
        {{35, 65}, {true, true}},      // exactly 35 percent counts
        {{34, 66}, {false, true}},
        {{}, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SixtyFivePercent::marks(c.amounts), c.marks) << ::testing::PrintToString(std::vector<qint64>(c.amounts.begin(), c.amounts.end()));
}

// Worked halves: 5 × 0.5 = 2.5 rounds down to 2 and 7 × 0.5 = 3.5 rounds up to 4, both to the even
// neighbour. 2,000 × 0.5 × 1.1 = 1,100 shows the coefficient multiplying the product.
TEST(AnalysisPriceRowAmount, RoundsEachProductHalvesToEven)
{
    const struct
    {
        qint64 phi;
        double qty, coef;
        qint64 amount;
    } cases[] = {
        {1000, 0.333, 1, 333}, {2000, 0.5, 1.1, 1100}, {5, 0.5, 1, 2}, {7, 0.5, 1, 4},
        {60500, 5, 1, 302500}, {127900, 0.3, 1, 38370}, {1000, 0, 1, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(AnalysisPrice::rowAmount(c.phi, c.qty, c.coef), c.amount) << c.phi << " " << c.qty << " " << c.coef;
}

// The demo project (year 95) open with its analysis tables emptied.
class AnalysisTest : public ::testing::Test
{
protected:
    ProgramFolder program;
    RecordingPrompter prompter;
    TMDM mdm;
    ProjectSession session{mdm};
    ItemAnalysis analysis{mdm};

    // Every test starts from a fresh copy of the demo file, so changes from one test never reach
    // another.
    void SetUp() override
    {
        // On failure the collected prompts are printed, because opening reports its errors through
        // the prompter.
        ASSERT_TRUE(session.OpenFile(program.copyOf("Demo.mdb", "demo.mdb"))) << prompter.messages.join('\n').toStdString();
        // The demo's own analysis is set aside: each case builds the one it needs.
        for (const char *table : {"ProjAnayse", "ProjAnalyseDet", "ProjRes", "AnalChapters"})
            mdm.ADOConnectionProject->exec(QString("DELETE FROM ") + table);
        // Datasets that are already open are refreshed after the DELETEs so they do not keep
        // showing the rows removed behind them.
        for (Dataset *ds : {static_cast<Dataset *>(mdm.ATProjAnayse), static_cast<Dataset *>(mdm.ATProjRes),
                            static_cast<Dataset *>(mdm.ATProjAnalyseDet), static_cast<Dataset *>(mdm.ATAnalChapters)})
            if (ds->isActive())
                ds->refresh();
        // This list differs from the one above: the tests also need the published-rows view open,
        // but do not need the chapters dataset.
        for (Dataset *ds : {static_cast<Dataset *>(mdm.ATProjAnayse), static_cast<Dataset *>(mdm.ATProjRes),
                            static_cast<Dataset *>(mdm.ATProjAnalyseDet), static_cast<Dataset *>(mdm.ATQResDetOfProjAnl)})
            if (!ds->isActive())
                ds->open();
    }

    // Posts one item row through the dataset, so the item checks and the fields derived on posting
    // run as they would from the window. The result is returned rather than asserted, so tests can
    // expect a refusal.
    Dataset::PostResult addItem(qint64 item, double qty, bool in65 = false)
    {
        Dataset &items = *mdm.ATProjAnayse;
        items.append();
        items.setValue("MasterItem", item);
        items.setValue("Qty", qty);
        items.setValue("IsIn65", in65);
        return items.post();
    }
    QVariant projectScalar(const QString &sql, const QVariantList &binds = {})
    {
        return mdm.ADOConnectionProject->scalar(sql, binds);
    }
    // Reads the stored phiP with SQL instead of through the dataset, and compares it in whole
    // rials.
    qint64 itemPrice(qint64 item)
    {
        return Money::fromVariant(projectScalar("SELECT phiP FROM ProjAnayse WHERE MasterItem = ?", {item})).roundedRials();
    }
    void goTo(qint64 item) { ASSERT_TRUE(mdm.ATProjAnayse->locate("MasterItem", item)); }
};

TEST_F(AnalysisTest, AnItemOutsideThePriceListIsRefusedAndStarItemsAreFlagged)
{
    // A refused post leaves the dataset in Insert with the row still pending. The cancel below is
    // needed before the next append.
    EXPECT_EQ(addItem(10019999, 3), Dataset::PostResult::Refused);
    EXPECT_EQ(prompter.messages, QStringList{NotInList});
    EXPECT_EQ(mdm.ATProjAnayse->state(), Dataset::State::Insert);
    mdm.ATProjAnayse->cancel();

    // A filter the browser left on the items view does not hide the item.
    mdm.ATQPL->applyFilter("MasterItem = 20010101");
    // The item is added even though the filter on the price-list view would hide it, and the
    // filter is not cleared first.
    ASSERT_EQ(addItem(10010901, 1), Dataset::PostResult::Posted); // an agreed-price item
    EXPECT_TRUE(mdm.ATProjAnayse->asBool("IsStar"));
    EXPECT_EQ(mdm.ATProjAnayse->asString("Star"), "*");
    ASSERT_EQ(addItem(AnalysedItem, 1), Dataset::PostResult::Posted);
    EXPECT_FALSE(mdm.ATProjAnayse->asBool("IsStar"));
    EXPECT_EQ(mdm.ATProjAnayse->asString("Star"), "");
    // Only the refusal above produced a prompt; the two posts that succeeded showed nothing.
    EXPECT_EQ(prompter.messages.size(), 1);
}

TEST_F(AnalysisTest, TheComputationMarksTheLargestItemsWhateverTheWindowShows)
{
    // Amounts (ZaribMantaghe 1.05): 337,100 × 1.05 × q.
    const QList<QPair<qint64, double>> rows{{10010101, 1}, {10010102, 4}, {10010103, 2}, {10010201, 10}};
    for (const auto &[item, qty] : rows)
        ASSERT_EQ(addItem(item, qty), Dataset::PostResult::Posted);
    // The filter hides all four rows before the computation runs. The checks below show that every
    // row is still priced and marked.
    mdm.ATProjAnayse->applyFilter(" IsIn65 = true ");
    ASSERT_EQ(mdm.ATProjAnayse->recordCount(), 0);

    SixtyFivePercent(mdm).compute();

    // Expected from the items' own prices, sorted, marked by the rule.
    QVector<QPair<long double, qint64>> byAmount;
    qint64 total = 0;
    for (const auto &[item, qty] : rows) {
        const qint64 phi = mdm.ADOConnectionPriceList->scalar("SELECT phi FROM QPL WHERE MasterItem = ?", {item}).toLongLong();
        const qint64 amount = AnalysisPrice::roundHalfEven(static_cast<long double>(phi) * qty * 1.05L);
        byAmount << qMakePair(static_cast<long double>(amount), item);
        total += amount;
        EXPECT_EQ(Money::fromVariant(projectScalar("SELECT Mablagh FROM ProjAnayse WHERE MasterItem = ?", {item})).roundedRials(),
                  amount);
    }
    std::sort(byAmount.begin(), byAmount.end());
    QVector<qint64> amounts;
    for (const auto &p : byAmount)
        amounts << static_cast<qint64>(p.first);
    const QVector<bool> marks = SixtyFivePercent::marks(amounts);
    for (int i = 0; i < byAmount.size(); ++i)
        EXPECT_EQ(projectScalar("SELECT IsIn65 FROM ProjAnayse WHERE MasterItem = ?", {byAmount[i].second}).toBool(), marks[i])
            << byAmount[i].second;
    // The computation also leaves the sum of all amounts in the shared model.
    EXPECT_EQ(mdm.JameMablaghBaravord, total);
    // The window's filter stays and now shows the marked items.
    EXPECT_TRUE(mdm.ATProjAnayse->isFiltered());
    EXPECT_EQ(mdm.ATProjAnayse->recordCount(), marks.count(true));
}

// Only rows already marked 65-percent get an analysis. The other item keeps price 0 and gets no
// detail rows.
TEST_F(AnalysisTest, CreatingTheAnalysisTakesThePublishedRowsAndKeepsTheProjectsFirstPrice)
{
    ASSERT_EQ(addItem(AnalysedItem, 2, true), Dataset::PostResult::Posted);
    ASSERT_EQ(addItem(10010102, 2, false), Dataset::PostResult::Posted);

    analysis.createFor65Items();
    EXPECT_EQ(itemPrice(AnalysedItem), AnalysedItemPrice);
    EXPECT_EQ(itemPrice(10010102), 0); // not a 65-percent item
    EXPECT_EQ(projectScalar("SELECT count(*) FROM ProjAnalyseDet WHERE MasterItem = ?", {AnalysedItem}).toInt(), 2);
    // The two resources used by the analysed item are copied into the project once each. Labour
    // 1001 keeps its published price and category 1.
    EXPECT_EQ(projectScalar("SELECT count(*) FROM ProjRes").toInt(), 2);
    EXPECT_EQ(projectScalar("SELECT phiP FROM ProjRes WHERE PRCode = 1001").toInt(), 60500);
    EXPECT_EQ(projectScalar("SELECT Category FROM ProjRes WHERE PRCode = 1001").toInt(), 1);

    // Run again after the project's labour price changed: the rows are rebuilt, not
    // doubled, and the project's price is kept.
    mdm.ADOConnectionProject->exec("UPDATE ProjRes SET phiP = 70000 WHERE PRCode = 1001");
    analysis.createFor65Items();
    EXPECT_EQ(projectScalar("SELECT count(*) FROM ProjAnalyseDet").toInt(), 2);
    EXPECT_EQ(projectScalar("SELECT count(*) FROM ProjRes").toInt(), 2);
    // On the second run the detail rows are replaced, and the project's price of 70,000 for 1001
    // is used instead of the published 60,500: 70,000 × 5 + 38,370.
    EXPECT_EQ(itemPrice(AnalysedItem), 350000 + 38370);
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join('\n').toStdString();
}

// Covers four kinds of row. An analysed item is repriced from the project resources: 60,000 × 5 +
// 38,370. A 65-percent item without rows gets Mablagh ÷ qty. A zero quantity is skipped and named
// in a single prompt. An item that is not marked keeps its price.
TEST_F(AnalysisTest, UpdatingPricesUsesTheResourcesOrTheEstimatePriceAndSkipsZeroQuantities)
{
    ASSERT_EQ(addItem(AnalysedItem, 2, true), Dataset::PostResult::Posted);
    analysis.createFor65Items();
    ASSERT_EQ(addItem(10010102, 4, true), Dataset::PostResult::Posted);   // no resource rows
    ASSERT_EQ(addItem(10010103, 0, true), Dataset::PostResult::Posted);   // nor a quantity
    ASSERT_EQ(addItem(10010201, 3, false), Dataset::PostResult::Posted);  // not analysed
    mdm.ADOConnectionProject->exec("UPDATE ProjAnayse SET Mablagh = 1000001, phiP = 5 WHERE MasterItem IN (10010102, 10010103, 10010201)");
    mdm.ADOConnectionProject->exec("UPDATE ProjRes SET phiP = 60000 WHERE PRCode = 1001");
    // The SQL updates bypass the dataset, so it is refreshed before updatePrices reads it.
    mdm.ATProjAnayse->refresh();

    analysis.updatePrices();
    EXPECT_EQ(itemPrice(AnalysedItem), 300000 + 38370);
    // Rounded to whole rials, so the 0.25 is dropped.
    EXPECT_EQ(itemPrice(10010102), 250000); // 1,000,001 / 4 = 250,000.25
    EXPECT_EQ(itemPrice(10010103), 5);
    EXPECT_EQ(itemPrice(10010201), 5);
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(prompter.messages[0].contains("10010103"));
}

TEST_F(AnalysisTest, ReadingTheMeasurementAddsTheContractorsQuantitiesOncePerItem)
{
    // The expected sums from the measurement view's own quantities.
    QueryDataset &m = *mdm.AQRizMetre;
    m.setFiltered(false);
    m.refresh();
    QHash<qint64, double> expected;
    for (int r = 0; r < m.recordCount(); ++r)
        expected[Dataset::toInt(m.valueAt(r, "MasterItem"))] += Dataset::toDouble(m.valueAt(r, "ValueP"));
    ASSERT_FALSE(expected.isEmpty());

    // One item is already analysed and hidden by the 65-percent filter.
    const qint64 hidden = expected.keys().first();
    ASSERT_EQ(addItem(hidden, 1), Dataset::PostResult::Posted);
    mdm.ATProjAnayse->applyFilter(" IsIn65 = true ");
    // The measurement window shows one statement; every statement is read.
    m.applyFilter("SoratvaziyatID = 1");
    const int statementRows = m.recordCount();

    analysis.readQuantitiesFromMeasurement();
    // Read twice on purpose: each read adds to Qty, so the second one doubles it. The row count
    // check proves that no item gets a second row.
    analysis.readQuantitiesFromMeasurement();

    EXPECT_EQ(projectScalar("SELECT count(*) FROM ProjAnayse").toInt(), expected.size());
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        const double qty = projectScalar("SELECT Qty FROM ProjAnayse WHERE MasterItem = ?", {it.key()}).toDouble();
        // The hidden item started with qty 1, which the two reads add to. Every other item ends at
        // twice its measured sum.
        EXPECT_NEAR(qty, 2 * it.value() + (it.key() == hidden ? 1 : 0), 1e-6) << it.key();
    }
    EXPECT_TRUE(mdm.ATProjAnayse->isFiltered());
    EXPECT_TRUE(m.isFiltered());
    // The measurement view keeps its one-statement filter and shows the same rows after the reads.
    EXPECT_EQ(m.recordCount(), statementRows);
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join('\n').toStdString();
}

TEST_F(AnalysisTest, TransfersTakeThePublishedRowsAndRefuseAnUnknownResource)
{
    ASSERT_EQ(addItem(AnalysedItem, 1), Dataset::PostResult::Posted);
    mdm.ATQResDetOfProjAnl->refresh();
    ASSERT_EQ(mdm.ATQResDetOfProjAnl->recordCount(), 2);

    // The current published row is labour 1001 (302,500). Taking all rows adds it a second time
    // next to 1014, which is why the unit price is 340,870 + 302,500.
    ASSERT_TRUE(analysis.transferCurrentPublishedRow());
    EXPECT_EQ(mdm.AQProjAnalyseDet->recordCount(), 1);
    ASSERT_TRUE(analysis.transferAllPublishedRows());
    EXPECT_EQ(mdm.AQProjAnalyseDet->recordCount(), 3); // taken again, not detected
    EXPECT_EQ(AnalysisPrice::unitPrice(*mdm.AQProjAnalyseDet), AnalysedItemPrice + 302500);

    analysis.deleteCurrentResourceRow();
    EXPECT_EQ(mdm.AQProjAnalyseDet->recordCount(), 2);
    analysis.deleteCurrentItemRows();
    EXPECT_EQ(mdm.AQProjAnalyseDet->recordCount(), 0);

    // The resources window showing another category hides neither list from a transfer.
    ProjectResources(mdm).showCategory(3);
    ASSERT_TRUE(analysis.takeResource(AnalysedItem, 1001, 2, 1));
    EXPECT_EQ(projectScalar("SELECT count(*) FROM ProjRes WHERE PRCode = 1001").toInt(), 1);
    analysis.deleteCurrentItemRows();

    // An unknown resource code is refused with one prompt, and neither a resource row nor a detail
    // row is written.
    EXPECT_FALSE(analysis.takeResource(AnalysedItem, 987654, 1, 1));
    EXPECT_EQ(prompter.messages.size(), 1);
    EXPECT_EQ(projectScalar("SELECT count(*) FROM ProjRes WHERE PRCode = 987654").toInt(), 0);
    EXPECT_EQ(projectScalar("SELECT count(*) FROM ProjAnalyseDet").toInt(), 0);
}

TEST_F(AnalysisTest, AnItemAnalysedByAnotherItemKeepsItsOwnCode)
{
    ASSERT_EQ(addItem(AnalysedItem, 1), Dataset::PostResult::Posted);
    AnalysisDetail detail(mdm);
    ASSERT_TRUE(detail.begin());

    // Leaving by cancel puts the code back; the row stays in editing.
    detail.analyseByOtherItem(10010102);
    EXPECT_EQ(mdm.ATQResDetOfProjAnl->asInt("Item"), 10010102);
    detail.cancel();
    EXPECT_EQ(mdm.ATProjAnayse->asInt("MasterItem"), AnalysedItem);
    EXPECT_TRUE(mdm.ATProjAnayse->isEditing());
    mdm.ATProjAnayse->cancel();

    // 10010102 publishes 1001 × 4.2 and 1014 × 0.3: its rows price this item.
    ASSERT_TRUE(detail.begin());
    detail.analyseByOtherItem(10010102);
    ASSERT_TRUE(detail.analysis().transferAllPublishedRows());
    EXPECT_EQ(projectScalar("SELECT count(*) FROM ProjAnalyseDet WHERE MasterItem = 10010102").toInt(), 2);
    ASSERT_TRUE(detail.recompute());
    EXPECT_FALSE(detail.pickedOtherItem());
    EXPECT_EQ(projectScalar("SELECT count(*) FROM ProjAnayse WHERE MasterItem = 10010102").toInt(), 0);
    // 60,500 × 4.2 = 254,100 plus 127,900 × 0.3 = 38,370. The price goes to the edited item, and
    // no item row is created for 10010102.
    EXPECT_EQ(itemPrice(AnalysedItem), 254100 + 38370);
}

TEST_F(AnalysisTest, ClearingTheContractorsAnalysisClearsEveryItem)
{
    for (const qint64 item : {AnalysedItem, qint64(10010102)})
        ASSERT_EQ(addItem(item, 1, true), Dataset::PostResult::Posted);
    analysis.createFor65Items();
    // Two 65-percent items with two published rows each give four detail rows.
    ASSERT_EQ(projectScalar("SELECT count(*) FROM ProjAnalyseDet").toInt(), 4);

    analysis.clearContractorAnalysis();
    EXPECT_EQ(projectScalar("SELECT count(*) FROM ProjAnalyseDet").toInt(), 0);
    EXPECT_EQ(projectScalar("SELECT count(*) FROM ProjAnayse WHERE phiP <> 0").toInt(), 0);
    // Both items share resources 1001 and 1014, so two resource rows remain until
    // deleteAllResources runs.
    EXPECT_EQ(projectScalar("SELECT count(*) FROM ProjRes").toInt(), 2); // resources are another command

    analysis.deleteAllResources();
    EXPECT_EQ(projectScalar("SELECT count(*) FROM ProjRes").toInt(), 0);
    analysis.deleteAllShownItems();
    EXPECT_EQ(projectScalar("SELECT count(*) FROM ProjAnayse").toInt(), 0);
}

TEST_F(AnalysisTest, NewProjectResourcesGetCodesAboveThePublishedOnes)
{
    // The largest published resource code is the base: the first new code is two above it and the
    // next is one higher.
    const qint64 published = mdm.ADOConnectionPriceList->scalar("SELECT max(Code) FROM QJustRes").toLongLong();
    ProjectResources resources(mdm);
    resources.showCategory(3);
    for (const qint64 expected : {published + 2, published + 3}) {
        mdm.ATProjRes->append();
        mdm.ATProjRes->setValue("ResDesc", "new");
        mdm.ATProjRes->setValue("phiP", 1000);
        // The test leaves PRCode unset, so saving is what assigns the code.
        ASSERT_TRUE(resources.saveNewResource());
        EXPECT_EQ(projectScalar("SELECT max(PRCode) FROM ProjRes").toLongLong(), expected);
    }
    EXPECT_EQ(projectScalar("SELECT count(*) FROM ProjRes WHERE Category = 3").toInt(), 2);
}

TEST_F(AnalysisTest, ACoefficientChangesOnlyTheResourcesShown)
{
    ASSERT_TRUE(analysis.appendProjectResource(1001)); // labour, 60,500
    const qint64 material =
        mdm.ADOConnectionPriceList->scalar("SELECT min(Code) FROM QJustRes WHERE Category = 3").toLongLong();
    ASSERT_TRUE(analysis.appendProjectResource(material));
    const qint64 materialPrice = projectScalar("SELECT phiP FROM ProjRes WHERE PRCode = ?", {material}).toLongLong();

    ProjectResources resources(mdm);
    resources.showCategory(3);
    // A fraction is not accepted as a number. One prompt is shown and the material price is
    // unchanged.
    EXPECT_FALSE(resources.applyCoefficient("1/1"));
    EXPECT_EQ(prompter.messages.size(), 1);
    EXPECT_EQ(projectScalar("SELECT phiP FROM ProjRes WHERE PRCode = ?", {material}).toLongLong(), materialPrice);

    // Surrounding spaces are accepted. The factor applies only to the shown category 3, rounded
    // half to even, and labour 1001 keeps 60,500.
    ASSERT_TRUE(resources.applyCoefficient(" 1.1 "));
    EXPECT_EQ(projectScalar("SELECT phiP FROM ProjRes WHERE PRCode = ?", {material}).toLongLong(),
              AnalysisPrice::roundHalfEven(materialPrice * 1.1L));
    EXPECT_EQ(projectScalar("SELECT phiP FROM ProjRes WHERE PRCode = 1001").toLongLong(), 60500);
}

TEST_F(AnalysisTest, AFactorThatIsNoAmountChangesNoPrice)
{
    ASSERT_TRUE(analysis.appendProjectResource(1001)); // labour, 60,500
    ProjectResources resources(mdm);
    resources.showCategory(1);
    const QString prices = "SELECT group_concat(phiP) FROM ProjRes";
    const QVariant before = projectScalar(prices);
    // Every factor here is either not a finite positive number or too large. For example, 60,500 ×
    // 2,000,000 = 121,000,000,000, which is above 99,999,999,999. Each one must give exactly one
    // prompt quoting that limit and change no price.
    for (const QString factor : {"nan", "inf", "-inf", "1e308", "9223372036854775807", "-1", "2000000"}) {
        prompter.messages.clear();
        EXPECT_FALSE(resources.applyCoefficient(factor)) << factor.toStdString();
        ASSERT_EQ(prompter.messages.size(), 1) << factor.toStdString();
        EXPECT_TRUE(prompter.messages[0].contains("99,999,999,999")) << prompter.messages[0].toStdString();
        EXPECT_EQ(projectScalar(prices), before) << factor.toStdString();
    }
    prompter.messages.clear();
    // Persian digits with the Arabic decimal separator are read as 1.5: 60,500 × 1.5 = 90,750,
    // with no prompt.
    ASSERT_TRUE(resources.applyCoefficient("۱٫۵"));
    EXPECT_EQ(projectScalar("SELECT phiP FROM ProjRes WHERE PRCode = 1001").toLongLong(), 90750);
    EXPECT_TRUE(prompter.messages.isEmpty());
}

} // namespace
