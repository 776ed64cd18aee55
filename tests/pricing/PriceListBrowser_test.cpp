/*
 * Tests the price list browser and the filter text it gives the items view, against a copy of the
 * demo project. The fixture opens the project, then drives PriceListBrowser as the user does: it
 * sets a tab, locates a list and a chapter in the data module's datasets, calls listChosen and
 * chapterChosen, and then runs a command. Results are checked through the datasets the browser
 * drives, such as ATQPL, ATChapters, ATPL and the star tables, and by counting rows straight in
 * the price list database. RecordingPrompter collects messages, questions and scripted answers, so
 * refusals are checked by their exact text and count.
 */
#include "app/ProjectSession.h"
#include "data/TMDM.h"
#include "pricing/ItemFilter.h"
#include "pricing/PriceListBrowser.h"
#include "support/ProgramFolder.h"
#include "support/RecordingPrompter.h"
#include "util/db/DbConnection.h"
#include "util/db/TableDataset.h"

#include <gtest/gtest.h>

#include <QSet>

#include <limits>

namespace {

// Refusal text for the user-list commands; each refused command is expected to add it once to the
// recorded messages.
const QString UserListsOnly = "در فهارس 91 تا 93 قابل اجراست";

TEST(ItemFilter, KeepsTheBrowsersTextsToTheBlank)
{
    // Each star choice is paired with its exact filter text for list 92, chapter 3. For All the
    // list and chapter clause stands alone. For one flag the clause is wrapped and ANDed with that
    // flag. For AnyStar the clause is repeated on both sides of an OR, once with each flag.
    const struct
    {
        StarChoice choice;
        QString text;
    } cases[] = {
        {StarChoice::All, "(code = 92) and (PriceList.ChapterNo = 3)"},
        {StarChoice::StarPriceItems, "((code = 92) and (PriceList.ChapterNo = 3)) and (IsStarPriceItem = True)"},
        {StarChoice::NewItems, "((code = 92) and (PriceList.ChapterNo = 3)) and (IsStarNewItem = True)"},
        {StarChoice::AnyStar, "((code = 92) and (PriceList.ChapterNo = 3) and  (IsStarNewItem = True) ) or ("
                              "(code = 92) and (PriceList.ChapterNo = 3) and  (IsStarPriceItem = True) )"},
    };
    // The choice is printed as an int on failure, so the failing case can be told apart.
    for (const auto &c : cases)
        EXPECT_EQ(ItemFilter::text(92, 3, c.choice), c.text) << int(c.choice);
    // The captions are compared as one list, so both their number and their order are fixed.
    EXPECT_EQ(ItemFilter::choiceCaptions(), (QStringList{"نمايش همه", "فقط ستاره دارهاي قيمت جديد", "فقط ستاره دارهاي آيتم جديد", "فقط ستاره دارها"}));
}

// The demo project (year 95) open, the browser over the data module's datasets.
class PriceListBrowserTest : public ::testing::Test
{
protected:
    // Members are built in declaration order: the program folder and the prompter, then the data
    // module, the session over it, and the browser over both. They are destroyed in reverse order.
    ProgramFolder program;
    RecordingPrompter prompter;
    TMDM mdm;
    ProjectSession session{mdm};
    PriceListBrowser browser{mdm, session};

    void SetUp() override
    {
        // Opens a copy so the tests can write to it; if opening fails, the recorded messages are
        // printed to show why.
        ASSERT_TRUE(session.OpenFile(program.copyOf("Demo.mdb", "demo.mdb"))) << prompter.messages.join('\n').toStdString();
    }

    // Connection to the price list database, used to insert rows and to count them without going
    // through the browser's datasets.
    DbConnection &priceList() { return *mdm.ADOConnectionPriceList; }

    // Chooses a list on the tab of all lists and one of its chapters, as the user does.
    void choose(qint64 code, qint64 chapter)
    {
        // The tab is set first so that listChosen works on ATFahares, the dataset located next.
        browser.setTab(PriceListBrowser::ListTab::AllLists);
        ASSERT_TRUE(mdm.ATFahares->locate("Code", code));
        browser.listChosen();
        // A chapter of 0 skips the locate, for lists that have no chapters, but chapterChosen is
        // still called.
        if (chapter > 0) {
            ASSERT_TRUE(mdm.ATChapters->locate("ChapterNo", chapter));
        }
        browser.chapterChosen();
    }

    // Collects the MasterItem of every row the items view shows; as a set, order and duplicates do
    // not count.
    QSet<qint64> shownItems() const
    {
        QSet<qint64> items;
        for (int row = 0; row < mdm.ATQPL->recordCount(); ++row)
            items << Dataset::toInt(mdm.ATQPL->valueAt(row, "MasterItem"));
        return items;
    }

    // Counts PriceList rows on disk that match the where clause; binds fill its ? placeholders,
    // and "1" counts every row.
    qint64 priceListCount(const QString &where, const QVariantList &binds = {})
    {
        return priceList().scalar("SELECT count(*) FROM PriceList WHERE " + where, binds).toLongLong();
    }
};

TEST_F(PriceListBrowserTest, ShowsTheChosenListAndChapterNarrowedByTheStarChoice)
{
    // List 92, chapter 3: a plain item, a star-price item and a new item; one more star
    // item in chapter 4 that must never show.
    priceList().exec("INSERT INTO Chapters (FaharesId, ChapterNo, ChapterName) VALUES (92, 3, 'c3'), (92, 4, 'c4')");
    priceList().exec("INSERT INTO PriceList (MasterItem, FaharesId, ChapterNo, phi, IsStarNewItem, IsStarPriceItem) VALUES"
                     " (92030001, 92, 3, 10, 0, 0), (92030002, 92, 3, 0, 0, 1), (92030003, 92, 3, 30, 1, 0),"
                     " (92040001, 92, 4, 0, 0, 1)");
    // Both datasets are refreshed after the direct inserts, so the browser works over the rows
    // just added.
    mdm.ATChapters->refresh();
    mdm.reopenItems();
    choose(92, 3);

    const struct
    {
        StarChoice choice;
        QSet<qint64> items;
    } cases[] = {
        {StarChoice::All, {92030001, 92030002, 92030003}},
        {StarChoice::StarPriceItems, {92030002}},
        {StarChoice::NewItems, {92030003}},
        {StarChoice::AnyStar, {92030002, 92030003}},
    };
    // Each choice is applied in turn on the same chosen chapter. The filter must equal
    // ItemFilter::text for that list and chapter, and the view must stay filtered, even for All.
    // Item 92040001 of chapter 4 appears in no case.
    for (const auto &c : cases) {
        browser.setStarChoice(c.choice);
        EXPECT_EQ(shownItems(), c.items) << int(c.choice);
        EXPECT_EQ(mdm.ATQPL->filter(), ItemFilter::text(92, 3, c.choice));
        EXPECT_TRUE(mdm.ATQPL->isFiltered());
    }
    // Choosing the list narrows the chapters to it, whatever star choice follows.
    EXPECT_EQ(mdm.ATChapters->filter(), "faharesid = 92");
}

TEST_F(PriceListBrowserTest, TheProjectListsTabReadsTheProjectsDisciplineAndTheTabAloneFiltersNothing)
{
    // List 10 is chosen on the tab of all lists first, so there is a filter to compare; switching
    // tabs alone must leave it as it was.
    choose(10, 1);
    const QString before = mdm.ATQPL->filter();
    browser.setTab(PriceListBrowser::ListTab::ProjectLists);
    EXPECT_EQ(mdm.ATQPL->filter(), before);

    ASSERT_TRUE(mdm.ATFaharesProj->locate("Code", 20));
    browser.listChosen();
    // Choosing list 20 on the project tab sets the discipline code and the chapter filter, and
    // every row shown belongs to list 20.
    EXPECT_EQ(browser.disciplineCode(), 20);
    EXPECT_EQ(mdm.ATChapters->filter(), "faharesid = 20");
    ASSERT_FALSE(mdm.ATQPL->isEmpty());
    for (int row = 0; row < mdm.ATQPL->recordCount(); ++row)
        EXPECT_EQ(Dataset::toInt(mdm.ATQPL->valueAt(row, "Code")), 20);
}

TEST_F(PriceListBrowserTest, UserListCommandsRunOnlyOnTheTabOfAllListsForCodes91To94)
{
    // A project that took list 91 among its own: still refused on the project tab.
    mdm.ADOConnectionProject->exec("INSERT INTO ProjFahares (Code, Name) VALUES (91, 'user')");
    // Refreshed so that the project tab offers list 91.
    mdm.ATFaharesProj->refresh();
    const struct
    {
        PriceListBrowser::ListTab tab;
        qint64 code;
        bool allowed;
    } cases[] = {
        {PriceListBrowser::ListTab::AllLists, 91, true},
        {PriceListBrowser::ListTab::AllLists, 94, true},
        {PriceListBrowser::ListTab::AllLists, 10, false},
        {PriceListBrowser::ListTab::ProjectLists, 91, false},
        {PriceListBrowser::ListTab::ProjectLists, 10, false},
    };
    for (const auto &c : cases) {
        prompter.messages.clear();
        browser.setTab(c.tab);
        // The two list datasets have different types, so both are cast to Dataset for the
        // conditional.
        Dataset *lists = c.tab == PriceListBrowser::ListTab::AllLists ? static_cast<Dataset *>(mdm.ATFahares)
                                                                       : static_cast<Dataset *>(mdm.ATFaharesProj);
        ASSERT_TRUE(lists->locate("Code", c.code));
        browser.listChosen();
        // Labels failures with the tab number and the list code.
        const std::string name = std::to_string(int(c.tab)) + "/" + std::to_string(c.code);

        EXPECT_EQ(browser.beginNewUserItem(), c.allowed) << name;
        EXPECT_EQ(mdm.ATPL->state() == Dataset::State::Insert, c.allowed) << name;
        // Cancels any pending insert, so the next case starts with ATPL out of insert. In refused
        // cases it adds no message, since exactly two are expected.
        browser.finishNewUserItem(false);
        const qint64 rows = priceListCount("1");
        const qint64 shown = mdm.ATQPL->recordCount();
        browser.deleteUserItem(); // never deletes an item outside the user lists
        // Only refused cases check the row count on disk.
        if (!c.allowed) {
            EXPECT_EQ(priceListCount("1"), rows) << name;
        }
        // The number of rows shown is unchanged in every case.
        EXPECT_EQ(mdm.ATQPL->recordCount(), shown) << name;
        // A refused case records the refusal twice, once from beginNewUserItem and once from
        // deleteUserItem. An allowed case records nothing.
        const QStringList refusals = c.allowed ? QStringList() : QStringList{UserListsOnly, UserListsOnly};
        EXPECT_EQ(prompter.messages, refusals) << name;
    }
}

TEST_F(PriceListBrowserTest, ANewUserItemIsSavedIntoTheListAndDeletedByItsRowId)
{
    choose(91, 0); // the user lists have no chapters: their items sit in chapter 0
    EXPECT_TRUE(mdm.ATQPL->isEmpty());
    // The new row is filled in ATPL between the two calls, and finishNewUserItem(true) saves it
    // and returns true.
    ASSERT_TRUE(browser.beginNewUserItem());
    mdm.ATPL->setValue("MasterItem", 91000001);
    mdm.ATPL->setValue("Desc", "new");
    mdm.ATPL->setValue("UnitName", "m");
    mdm.ATPL->setValue("phi", 5000);
    ASSERT_TRUE(browser.finishNewUserItem(true));

    // The saved row takes list 91 and chapter 0 from the browser, and each star flag is stored as
    // 0 or null.
    EXPECT_EQ(priceListCount("MasterItem = 91000001 AND FaharesId = 91 AND ChapterNo = 0"
                             " AND ifnull(IsStarNewItem, 0) = 0 AND ifnull(IsStarPriceItem, 0) = 0"), 1);
    // The view shows only the new item and is positioned on it.
    ASSERT_EQ(shownItems(), QSet<qint64>{91000001});
    EXPECT_EQ(mdm.ATQPL->asInt("MasterItem"), 91000001);

    // A cancelled new item leaves nothing behind.
    ASSERT_TRUE(browser.beginNewUserItem());
    mdm.ATPL->setValue("MasterItem", 91000002);
    // Cancelling returns false and writes nothing, so list 91 still holds one row.
    EXPECT_FALSE(browser.finishNewUserItem(false));
    EXPECT_EQ(priceListCount("FaharesId = 91"), 1);

    // Deletes the item just saved, which is the current row of the view. This leaves both the list
    // and the view empty without any prompt.
    browser.deleteUserItem();
    EXPECT_EQ(priceListCount("FaharesId = 91"), 0);
    EXPECT_TRUE(mdm.ATQPL->isEmpty());
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(PriceListBrowserTest, AUnitPriceChangesOnlyWhenTheUserAnswersOk)
{
    choose(10, 1);
    ASSERT_TRUE(mdm.ATQPL->locate("MasterItem", 10010402));
    // The ID is read by its qualified name, PriceList.ID, and used to check this one row on disk.
    const qint64 id = mdm.ATQPL->asInt("PriceList.ID");

    browser.changeUnitPrice(); // no answer scripted: cancel
    EXPECT_EQ(priceListCount("ID = ? AND phi = 260100", {id}), 1);

    // Scripts one answer for the next input prompt: the pair 1 and 275000.
    prompter.inputAnswers = {{1, 275000}};
    browser.changeUnitPrice();
    // Each call asks the same question once, so two calls record it twice.
    EXPECT_EQ(prompter.questions, (QStringList{"مقدار جدید را وارد نمایید", "مقدار جدید را وارد نمایید"}));
    EXPECT_EQ(priceListCount("ID = ? AND phi = 275000", {id}), 1);
    // The browser stays on the item, which shows its new price.
    EXPECT_EQ(mdm.ATQPL->asInt("MasterItem"), 10010402);
    // The view's price, rounded to rials, reads back the new value.
    EXPECT_EQ(mdm.ATQPL->asMoney("phi").roundedRials(), 275000);
}

TEST_F(PriceListBrowserTest, AUnitPriceOutsideWhatAnAmountHoldsIsRefused)
{
    choose(10, 1);
    ASSERT_TRUE(mdm.ATQPL->locate("MasterItem", 10010402));
    const qint64 id = mdm.ATQPL->asInt("PriceList.ID");
    // Two scripted answers, one per call: the largest qint64 and a negative number.
    prompter.inputAnswers = {{1, std::numeric_limits<qint64>::max()}, {1, -5}};
    browser.changeUnitPrice();
    browser.changeUnitPrice();
    // Both answers are refused, so the price on disk keeps its old 260100.
    EXPECT_EQ(priceListCount("ID = ? AND phi = 260100", {id}), 1);
    ASSERT_EQ(prompter.messages.size(), 2);
    // Each refusal names the field and the range 0 to 99,999,999,999.
    for (const QString &m : prompter.messages)
        EXPECT_TRUE(m.contains("«في»") && m.contains("0 تا 99,999,999,999")) << m.toStdString();
}

// Lookups and calculated fields never depend on what the browser shows: the browser
// narrowed to chapter 1 of a list, the measurement rows of every other chapter keep their
// description, unit, price and amounts, and a row of another chapter still saves.
TEST_F(PriceListBrowserTest, MeasurementLookupsDoNotFollowTheBrowsersFilter)
{
    Dataset &rows = *mdm.ATRizMetre;
    // The measurement rows are opened unfiltered as the baseline, before the browser is used.
    rows.setFiltered(false);
    rows.open();
    // Reads six lookup and calculated fields from every row as text, in row order, so any change
    // shows as a difference.
    const auto snapshot = [&] {
        QStringList values;
        for (int r = 0; r < rows.recordCount(); ++r)
            for (const char *f : {"ItemDesc", "Unit", "phi", "BahaP", "BahaN", "Bahak"})
                values << rows.valueAt(r, f).toString();
        return values;
    };
    const QStringList before = snapshot();
    int otherChapter = -1;
    // Finds the first row whose item lies outside chapter 1, using ItemToFasl on its item code.
    for (int r = 0; r < rows.recordCount() && otherChapter < 0; ++r)
        if (TMDM::ItemToFasl(Dataset::toInt(rows.valueAt(r, "Item"))) != 1)
            otherChapter = r;
    ASSERT_GE(otherChapter, 0);
    // That row must have a non-zero price, so that a lookup which lost it would show.
    ASSERT_NE(Money::fromVariant(rows.valueAt(otherChapter, "phi")), Money());

    choose(10, 1); // the user looks at chapter 1 and closes the browser
    ASSERT_TRUE(mdm.ATQPL->isFiltered());
    ASSERT_FALSE(shownItems().contains(Dataset::toInt(rows.valueAt(otherChapter, "Item"))));
    // No row changed after the browser was narrowed to chapter 1.
    EXPECT_EQ(snapshot(), before);

    // Saving the row runs the item check, which leaves the browser's filter alone.
    ASSERT_TRUE(rows.moveTo(otherChapter));
    // Changing the quantity and posting runs the save path. The price must still be set
    // afterwards.
    rows.setValue("noP", 3);
    EXPECT_EQ(rows.post(), Dataset::PostResult::Posted) << prompter.messages.join('\n').toStdString();
    // The item check that runs on save leaves ATQPL filtered.
    EXPECT_TRUE(mdm.ATQPL->isFiltered());
    EXPECT_NE(Money::fromVariant(rows.value("phi")), Money());
}

TEST_F(PriceListBrowserTest, AStarItemOfTheCurrentChapterTakesTheCodeAfterTheLastItemShown)
{
    choose(10, 1);
    ASSERT_TRUE(mdm.ATQPL->first());
    // Unit of the row that is current before the call, expected on the new star item.
    const QString unit = mdm.ATQPL->asString("UnitName");
    ASSERT_TRUE(browser.addStarItemToChapter());

    Dataset *star = mdm.ATStarPL;
    // The star item is left in insert, unsaved. Its code is one past the last item shown, it has
    // the list and chapter of the view, and only the new-item flag is set.
    EXPECT_EQ(star->state(), Dataset::State::Insert);
    EXPECT_EQ(star->asInt("MasterItem"), 10010902); // the last item shown is 10010901
    EXPECT_EQ(star->asInt("FaharesId"), 10);
    EXPECT_EQ(star->asInt("ChapterNo"), 1);
    EXPECT_EQ(star->asString("UnitName"), unit);
    EXPECT_TRUE(star->asBool("IsStarNewItem"));
    EXPECT_FALSE(star->asBool("IsStarPriceItem"));
    EXPECT_EQ(mdm.ATQPL->asInt("MasterItem"), 10010901); // moved to the last row
    // Cancelled so that the next call starts a fresh insert.
    star->cancel();

    // Limited to the star choice, the last row shown may be lower.
    browser.setStarChoice(StarChoice::NewItems);
    // With only new items shown and none of them in chapter 1, the view is empty.
    ASSERT_TRUE(mdm.ATQPL->isEmpty());
    ASSERT_TRUE(browser.addStarItemToChapter());
    EXPECT_EQ(star->asInt("MasterItem"), 10010001); // an empty chapter starts at its first code
    star->cancel();
}

TEST_F(PriceListBrowserTest, PricingTheCurrentItemAppendsAnAgreedPriceRowForIt)
{
    choose(10, 1);
    ASSERT_TRUE(mdm.ATQPL->locate("MasterItem", 10010901));
    // The agreed price row copies the item, list, chapter and unit from the current row and sets
    // only the price flag. It leaves phi and Desc empty for the user.
    ASSERT_TRUE(browser.priceCurrentStarItem());
    Dataset *prices = mdm.ATStarPL_Phi;
    EXPECT_EQ(prices->state(), Dataset::State::Insert);
    EXPECT_EQ(prices->asInt("MasterItem"), 10010901);
    EXPECT_EQ(prices->asInt("FaharesId"), 10);
    EXPECT_EQ(prices->asInt("ChapterNo"), 1);
    EXPECT_EQ(prices->asString("UnitName"), mdm.ATQPL->asString("UnitName"));
    EXPECT_FALSE(prices->asBool("IsStarNewItem"));
    EXPECT_TRUE(prices->asBool("IsStarPriceItem"));
    EXPECT_TRUE(prices->value("phi").isNull());
    EXPECT_TRUE(prices->value("Desc").isNull());
}

// Builds its own objects instead of using the fixture, which opens a project; only the default
// price list is connected.
TEST(PriceListBrowserWithoutProject, StarCommandsSayThatNoProjectIsOpen)
{
    ProgramFolder program;
    RecordingPrompter prompter;
    TMDM mdm;
    ProjectSession session{mdm};
    session.connectDefaultPriceList();
    PriceListBrowser browser{mdm, session};
    EXPECT_FALSE(browser.addStarItemToChapter());
    EXPECT_FALSE(browser.priceCurrentStarItem());
    // Each refused command records one message, and no star row is left in editing.
    EXPECT_EQ(prompter.messages.size(), 2);
    EXPECT_FALSE(mdm.ATStarPL->isEditing());
}

} // namespace
