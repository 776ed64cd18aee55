/*
 * Exercises the price-list browser and the windows its menus open, such as the star window, the
 * new-item window and the settings window. The fixture parents every window to one QWidget and
 * flags each as Qt::Window, so each is a separate top-level window that main still owns. The
 * browser is told about the star and new-item windows through its setters. Modal runs are driven
 * with whenModal, which is set up before the call that opens the window and acts on the window
 * while it is modal. Tests check the filters on ATChapters and ATQPL against ItemFilter::text, the
 * dataset states, and the messages the prompter records.
 */
#include "app/ProjectSession.h"
#include "data/TMDM.h"
#include "pricing/ItemFilter.h"
#include "pricing/ui/TFItemDelkhah.h"
#include "pricing/ui/TFProjSettings.h"
#include "pricing/ui/TFahares.h"
#include "pricing/ui/TStar.h"
#include "support/ProgramFolder.h"
#include "support/RecordingPrompter.h"
#include "util/ModalDriver.h"
#include "util/db/DbConnection.h"
#include "util/db/TableDataset.h"
#include "util/ui/DBGrid.h"
#include "util/ui/DBNavigator.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

// The refusal expected when the add-item or remove-item commands are used on the project lists
// tab.
const QString UserListsOnly = "در فهارس 91 تا 93 قابل اجراست";

// The browser with the windows its menus open, over the demo project (year 95), all
// belonging to one main window as in the program.
class TFaharesTest : public ::testing::Test
{
protected:
    ProgramFolder program;
    RecordingPrompter prompter;
    TMDM mdm;
    ProjectSession session{mdm};
    QWidget main;
    // These raw pointers are owned by main through their parent and are deleted with it. main is
    // declared after mdm, so it goes first.
    TFahares *browser = nullptr;
    TStar *star = nullptr;
    TFItemDelkhah *newItem = nullptr;

    void SetUp() override
    {
        ASSERT_TRUE(session.OpenFile(program.copyOf("Demo.mdb", "demo.mdb"))) << prompter.messages.join('\n').toStdString();
        browser = new TFahares(mdm, session, &main);
        // Makes the child a top-level window while keeping the parent's ownership.
        browser->setWindowFlag(Qt::Window);
        star = new TStar(mdm, browser, &main);
        star->setWindowFlag(Qt::Window);
        newItem = new TFItemDelkhah(mdm, &main);
        newItem->setWindowFlag(Qt::Window);
        browser->setStarWindow(star);
        browser->setNewItemWindow(newItem);
    }

    bool getItem(QObject *window)
    {
        bool chosen = false;
        // GetItem is called by name through the meta-object, so it must be invokable. If the call
        // fails, chosen stays false and the EXPECT reports the failure.
        EXPECT_TRUE(QMetaObject::invokeMethod(window, "GetItem", Q_RETURN_ARG(bool, chosen), Q_ARG(qint64, 0)));
        return chosen;
    }
    template <class W>
    static QPushButton *button(W *w, const QString &name) { return w->template findChild<QPushButton *>(name); }
    QAction *menuCommand(const QString &text)
    {
        // Searches the actions of each top-level menu in the menu bar and returns the first action
        // whose text matches, or nullptr when none does.
        for (QAction *top : browser->findChild<QMenuBar *>()->actions())
            for (QAction *a : top->menu()->actions())
                if (a->text() == text)
                    return a;
        return nullptr;
    }
    DBGrid *grid(const QString &name) { return browser->findChild<DBGrid *>(name); }
    // Clicks the cell, or the row's first shown cell when column is -1.
    void clickRow(DBGrid *g, int row, int column = -1)
    {
        // The column<0 condition ends the loop as soon as the first shown column has been taken.
        for (int c = 0; column < 0 && c < g->model()->columnCount(); ++c)
            if (!g->isColumnHidden(c))
                column = c;
        const QRect cell = g->visualRect(g->model()->index(row, column));
        // A real click at the centre of the cell in viewport coordinates, so the grid's own click
        // handling runs.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cell.center());
    }
    // On the tab of all lists, as the user chooses a list.
    void chooseList(qint64 code)
    {
        browser->findChild<QTabWidget *>("PageControl1")->setCurrentIndex(1);
        // Lets the tab switch take effect before the grid on it is clicked.
        QApplication::processEvents();
        DBGrid *lists = grid("DBGridAllLists");
        // Relies on the row in ATFahares being the same row the grid shows.
        const int row = mdm.ATFahares->find({"Code"}, {code});
        ASSERT_GE(row, 0);
        clickRow(lists, row);
    }
};

TEST_F(TFaharesTest, ChoosingReturnsTrueWithTheChosenItemCurrentAndTheCloseBoxReturnsFalse)
{
    qint64 chosen = 0;
    whenModal<TFahares>([&](TFahares *w) {
        EXPECT_FALSE(w->res);
        ASSERT_GT(mdm.ATQPL->recordCount(), 2);
        // Row 2 is picked and its item remembered, so the test can check afterwards that the
        // dataset stayed on that row.
        clickRow(w->findChild<DBGrid *>("DBGridItems"), 2);
        chosen = mdm.ATQPL->asInt("MasterItem");
        button(w, "BitBtn1")->click();
    });
    EXPECT_TRUE(getItem(browser));
    EXPECT_EQ(mdm.ATQPL->asInt("MasterItem"), chosen);
    EXPECT_EQ(mdm.ATQPL->currentIndex(), 2);

    // Both the close box and BitBtn2 must make GetItem return false.
    whenModal<TFahares>([](TFahares *w) { w->close(); });
    EXPECT_FALSE(getItem(browser));
    whenModal<TFahares>([](TFahares *w) { button(w, "BitBtn2")->click(); });
    EXPECT_FALSE(getItem(browser));
    // The items stay filtered to the last list and chapter.
    EXPECT_TRUE(mdm.ATQPL->isFiltered());
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(TFaharesTest, ClicksInTheGridsAndTheStarBoxDriveTheItemFilter)
{
    browser->show();
    chooseList(20);
    // Choosing list 20 filters the chapters to that list. Clicking a chapter then filters the
    // items by list, chapter and all star choices.
    EXPECT_EQ(mdm.ATChapters->filter(), "faharesid = 20");
    clickRow(grid("DBGridChapters"), 1);
    const qint64 chapter = mdm.ATChapters->asInt("ChapterNo");
    EXPECT_EQ(mdm.ATQPL->filter(), ItemFilter::text(20, chapter, StarChoice::All));

    auto *box = browser->findChild<QComboBox *>("ComboBox1");
    EXPECT_EQ(box->count(), 4);
    // The combo's index maps directly onto StarChoice. Going through 3, 1, 2 and then 0 makes
    // every step a real change, including the return to 0.
    for (int choice : {3, 1, 2, 0}) {
        box->setCurrentIndex(choice);
        EXPECT_EQ(mdm.ATQPL->filter(), ItemFilter::text(20, chapter, StarChoice(choice))) << choice;
    }
    // A caller's choice holds when the browser is shown again.
    browser->hide();
    // The choice is set while the browser is hidden. Index 1 is StarPriceItems, and it must
    // survive the show.
    browser->setStarChoice(1);
    browser->show();
    EXPECT_EQ(mdm.ATQPL->filter(), ItemFilter::text(20, chapter, StarChoice::StarPriceItems));
}

TEST_F(TFaharesTest, AClickOnAUnitPriceAsksForTheNewPrice)
{
    browser->show();
    DBGrid *items = grid("DBGridItems");
    // The prompter's prepared input carries 777. Clicking the price cell asks once and stores 777
    // rials. Clicking the item code cell asks nothing, so the question count stays at 1.
    prompter.inputAnswers = {{1, 777}};
    clickRow(items, 0, mdm.ATQPL->columnOfField("phi"));
    EXPECT_EQ(prompter.questions, QStringList{"مقدار جدید را وارد نمایید"});
    EXPECT_EQ(mdm.ATQPL->asMoney("phi").roundedRials(), 777);
    clickRow(items, 0, mdm.ATQPL->columnOfField("MasterItem"));
    EXPECT_EQ(prompter.questions.size(), 1);
}

TEST_F(TFaharesTest, UserListCommandsRefuseOnTheProjectListsTabAndAddThroughTheNewItemWindow)
{
    browser->show();
    QAction *add = menuCommand("آیتم جدید");
    QAction *remove = menuCommand("حذف آیتم منتخب");
    ASSERT_TRUE(add && remove);
    // On the default project lists tab, each command is refused with its own message. Neither
    // command starts an edit or opens the new-item window.
    add->trigger();
    remove->trigger();
    EXPECT_EQ(prompter.messages, (QStringList{UserListsOnly, UserListsOnly}));
    EXPECT_FALSE(mdm.ATPL->isEditing());
    EXPECT_FALSE(newItem->isVisible());

    prompter.messages.clear();
    // After list 93 is chosen, the new-item window's fields are typed into and confirmed. The row
    // must reach the price list file with list 93 and price 4200, and ATQPL moves to it.
    chooseList(93);
    whenModal<TFItemDelkhah>([](TFItemDelkhah *w) {
        QTest::keyClicks(w->findChild<QLineEdit *>("EditItem"), "93000007");
        QTest::keyClicks(w->findChild<QLineEdit *>("EditDesc"), "user item");
        QTest::keyClicks(w->findChild<QLineEdit *>("EditPhi"), "4200");
        button(w, "BitBtn1")->click();
    });
    add->trigger();
    EXPECT_EQ(mdm.ADOConnectionPriceList->scalar("SELECT count(*) FROM PriceList WHERE MasterItem = 93000007"
                                                 " AND FaharesId = 93 AND phi = 4200").toInt(), 1);
    EXPECT_EQ(mdm.ATQPL->asInt("MasterItem"), 93000007);

    // Closing the new item window drops the row.
    whenModal<TFItemDelkhah>([](TFItemDelkhah *w) {
        QTest::keyClicks(w->findChild<QLineEdit *>("EditItem"), "93000008");
        w->close();
    });
    add->trigger();
    EXPECT_FALSE(mdm.ATPL->isEditing());
    // Only the item added above is left in list 93, so the closed window added nothing.
    EXPECT_EQ(mdm.ADOConnectionPriceList->scalar("SELECT count(*) FROM PriceList WHERE FaharesId = 93").toInt(), 1);
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(TFaharesTest, StarCommandsFillARowAndShowTheStarWindow)
{
    browser->show();
    QAction *addStar = menuCommand("افزودن آیتم ستاره دار به فصل جاری");
    ASSERT_TRUE(addStar);
    // The command leaves ATStarPL in Insert state and shows the star window.
    addStar->trigger();
    EXPECT_TRUE(star->isVisible());
    EXPECT_EQ(mdm.ATStarPL->state(), Dataset::State::Insert);
    EXPECT_EQ(star->windowTitle(), "Star");
    const auto *pages = star->findChild<QTabWidget *>("PageControl1");
    EXPECT_EQ(pages->tabText(0), "آیتمهای ستاره دار موجود با قیمت جدید");
    EXPECT_EQ(pages->tabText(1), "آیتم های ستاره دار آیتم جدید");
}

TEST_F(TFaharesTest, TheStarWindowPicksAStarPriceItemThroughTheBrowser)
{
    star->show();
    qint64 chosen = 0;
    whenModal<TFahares>([&](TFahares *w) {
        // Opened from the star window, the browser starts on choice 1, StarPriceItems.
        EXPECT_EQ(w->findChild<QComboBox *>("ComboBox1")->currentIndex(), 1);
        chosen = mdm.ATQPL->asInt("MasterItem");
        button(w, "BitBtn1")->click();
    });
    // Button17 opens the browser modally. The chosen item lands in ATStarPL_Phi, which stays in
    // editing.
    button(star, "Button17")->click();
    ASSERT_NE(chosen, 0);
    EXPECT_TRUE(mdm.ATStarPL_Phi->isEditing());
    EXPECT_EQ(mdm.ATStarPL_Phi->asInt("MasterItem"), chosen);

    // The new items page's save runs the code check.
    mdm.ATStarPL_Phi->cancel();
    mdm.ATStarPL->append();
    mdm.ATStarPL->setValue("MasterItem", chosen);
    EXPECT_EQ(mdm.ATStarPL->post(), Dataset::PostResult::Refused);
    EXPECT_EQ(prompter.messages, QStringList{"اين آيتم موجود است"});
}

TEST_F(TFaharesTest, TheSettingsWindowTakesTheAnalysedItemFromTheBrowser)
{
    // Parented to main like the other windows. Its "از فهارس" button opens the browser, and the
    // chosen item lands in ProjAnayse in editing. The cancel at the end keeps it from being saved.
    auto *settings = new TFProjSettings(mdm, session, &main);
    settings->setWindowFlag(Qt::Window);
    settings->show();
    qint64 chosen = 0;
    whenModal<TFahares>([&](TFahares *w) {
        chosen = mdm.ATQPL->asInt("MasterItem");
        button(w, "BitBtn1")->click();
    });
    QPushButton *fromPriceList = nullptr;
    for (QPushButton *b : settings->findChildren<QPushButton *>())
        if (b->text() == "از فهارس")
            fromPriceList = b;
    ASSERT_NE(fromPriceList, nullptr);
    fromPriceList->click();
    ASSERT_NE(chosen, 0);
    EXPECT_TRUE(mdm.ATProjAnayse->isEditing());
    EXPECT_EQ(mdm.ATProjAnayse->asInt("MasterItem"), chosen);
    mdm.ATProjAnayse->cancel();
}

} // namespace

namespace {

TEST_F(TFaharesTest, TheStarWindowOpenedFromTheModalBrowserTakesInputButCannotReopenIt)
{
    bool inserted = false;
    whenModal<TFahares>([&](TFahares *w) {
        QAction *manage = menuCommand("مدیریت ستاره دار ها");
        ASSERT_TRUE(manage);
        manage->trigger();
        ASSERT_TRUE(star->isVisible());
        auto *navigator = star->findChild<DBNavigator *>("DBNavigator1");
        // Through the window system, where a modal window blocks the windows it does not own.
        QToolButton *insert = navigator->button(DBNavigator::Insert);
        // The click point is mapped from the button into the star window's coordinates, because
        // the event is sent to the window and not to the button.
        QTest::mouseClick(star->windowHandle(), Qt::LeftButton, {}, insert->mapTo(star, insert->rect().center()));
        inserted = mdm.ATStarPL_Phi->state() == Dataset::State::Insert;
        mdm.ATStarPL_Phi->cancel();
        // The browser cannot be opened again on top of itself to pick the priced item.
        button(star, "Button17")->click();
        EXPECT_EQ(prompter.messages.size(), 1);
        EXPECT_FALSE(mdm.ATStarPL_Phi->isEditing());
        w->close();
    });
    // The modal run ended through the close box, so GetItem must return false.
    EXPECT_FALSE(getItem(browser));
    EXPECT_TRUE(inserted);
}

} // namespace

namespace {

// Without a project, only the default price list is connected. The browser opens on the all-lists
// tab, with list 10, chapter 1 and all choices filtered, and shows items.
TEST(TFaharesWithoutProject, OpensOnTheYearsListsWithTheFirstChapter)
{
    ProgramFolder program;
    RecordingPrompter prompter;
    TMDM mdm;
    ProjectSession session{mdm};
    session.connectDefaultPriceList();
    TFahares browser(mdm, session);
    browser.show();
    EXPECT_EQ(browser.findChild<QTabWidget *>("PageControl1")->currentIndex(), 1);
    EXPECT_EQ(mdm.ATQPL->filter(), ItemFilter::text(10, 1, StarChoice::All));
    EXPECT_FALSE(mdm.ATQPL->isEmpty());
    EXPECT_TRUE(prompter.messages.isEmpty());
}

} // namespace
