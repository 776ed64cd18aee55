/*
 * Drives the analysis windows over the demo project, clicking buttons and menu commands by caption
 * and then checking the project database. The fixture first clears the demo's analysis tables and
 * refreshes the open datasets that show them, so no stale rows stay visible. It then creates four
 * windows under one parent and opens the datasets they read. Modal dialogs are answered by
 * handlers registered with whenModal before the click that opens them, and a handler nested inside
 * another answers a dialog opened from that dialog. Item prices are read back from phiP, rounded
 * to whole rials.
 */
#include "analysis/AnalysisPrice.h"
#include "analysis/ItemAnalysis.h"
#include "analysis/ui/TFAnalaysisDetail.h"
#include "analysis/ui/TFAnalysis.h"
#include "analysis/ui/TFNewResItem.h"
#include "analysis/ui/TFResources.h"
#include "app/ProjectSession.h"
#include "pricing/ui/TFProjSettings.h"
#include "data/TMDM.h"
#include "support/ProgramFolder.h"
#include "support/RecordingPrompter.h"
#include "util/ModalDriver.h"
#include "util/db/DbConnection.h"
#include "util/db/QueryDataset.h"
#include "util/db/TableDataset.h"
#include "util/ui/DBGrid.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace {

constexpr qint64 AnalysedItem = 10010101; // publishes 1001 × 5 and 1014 × 0.3
// Five units at 60,500 plus 38,370 give 340,870, the price that creating the published analysis
// for AnalysedItem yields.
constexpr qint64 AnalysedItemPrice = 340870;

QPushButton *buttonIn(QWidget *scope, const QString &caption)
{
    // Fails the test when no button or more than one button has the caption; with several matches,
    // the last one is returned.
    QPushButton *found = nullptr;
    for (QPushButton *b : scope->findChildren<QPushButton *>())
        if (b->text() == caption) {
            EXPECT_EQ(found, nullptr) << "two buttons " << caption.toStdString();
            found = b;
        }
    EXPECT_NE(found, nullptr) << caption.toStdString();
    return found;
}

// The analysis windows as the main window holds them, over the demo project.
class AnalysisWindowsTest : public ::testing::Test
{
protected:
    ProgramFolder program;
    RecordingPrompter prompter;
    TMDM mdm;
    ProjectSession session{mdm};
    QWidget main;
    TFAnalysis *analysis = nullptr;
    TFResources *resources = nullptr;
    TFAnalaysisDetail *detail = nullptr;
    TFNewResItem *newResItem = nullptr;

    void SetUp() override
    {
        ASSERT_TRUE(session.OpenFile(program.copyOf("Demo.mdb", "demo.mdb"))) << prompter.messages.join('\n').toStdString();
        // The demo's own analysis is set aside: each case builds the one it needs.
        for (const char *table : {"ProjAnayse", "ProjAnalyseDet", "ProjRes", "AnalChapters"})
            mdm.ADOConnectionProject->exec(QString("DELETE FROM ") + table);
        // Datasets already open would still hold the deleted rows until refreshed.
        for (Dataset *ds : {static_cast<Dataset *>(mdm.ATProjAnayse), static_cast<Dataset *>(mdm.ATProjRes),
                            static_cast<Dataset *>(mdm.ATProjAnalyseDet), static_cast<Dataset *>(mdm.ATAnalChapters)})
            if (ds->isActive())
                ds->refresh();
        analysis = new TFAnalysis(mdm, &main);
        resources = new TFResources(mdm, &main);
        detail = new TFAnalaysisDetail(mdm, &main);
        newResItem = new TFNewResItem(mdm, &main);
        // Datasets the windows read that are not open yet are opened after the windows exist.
        for (Dataset *ds : {static_cast<Dataset *>(mdm.ATProjAnayse), static_cast<Dataset *>(mdm.ATProjRes),
                            static_cast<Dataset *>(mdm.ATQJustRes), static_cast<Dataset *>(mdm.AQProjRes)})
            if (!ds->isActive())
                ds->open();
    }

    void addItem(qint64 item, double qty, bool in65)
    {
        // Appends one item row and requires that posting it succeeds.
        Dataset &items = *mdm.ATProjAnayse;
        items.append();
        items.setValue("MasterItem", item);
        items.setValue("Qty", qty);
        items.setValue("IsIn65", in65);
        ASSERT_EQ(items.post(), Dataset::PostResult::Posted);
    }
    QAction *menuCommand(const QString &menu, const QString &caption)
    {
        // Only a top-level entry whose text is menu and that has a submenu is searched. No match
        // fails the test and yields null.
        for (QAction *top : analysis->menuBar()->actions())
            if (top->text() == menu && top->menu())
                for (QAction *a : top->menu()->actions())
                    if (a->text() == caption)
                        return a;
        ADD_FAILURE() << caption.toStdString();
        return nullptr;
    }
    qint64 itemPrice(qint64 item)
    {
        // Reads the item's stored phiP and rounds it to whole rials.
        return Money::fromVariant(mdm.ADOConnectionProject->scalar("SELECT phiP FROM ProjAnayse WHERE MasterItem = ?", {item}))
            .roundedRials();
    }
};

TEST_F(AnalysisWindowsTest, TheAnalysisWindowRunsTheStepsAndTheToolsOnTheItems)
{
    addItem(AnalysedItem, 10, false);
    addItem(10010102, 1, false);
    analysis->show();

    // The 65-percent update marks AnalysedItem as in65 and leaves 10010102 unmarked.
    buttonIn(analysis, "بروز رساني 65 درصد")->click();
    EXPECT_TRUE(mdm.ADOConnectionProject->scalar("SELECT IsIn65 FROM ProjAnayse WHERE MasterItem = ?", {AnalysedItem}).toBool());
    EXPECT_FALSE(mdm.ADOConnectionProject->scalar("SELECT IsIn65 FROM ProjAnayse WHERE MasterItem = 10010102").toBool());

    QAction *filter = menuCommand("ابزار", "فیلتر 65 درصدی ها");
    ASSERT_NE(filter, nullptr);
    // The filter command toggles: the first trigger leaves only the in65 item, and the second
    // removes the filter so both items show again.
    filter->trigger();
    EXPECT_EQ(mdm.ATProjAnayse->recordCount(), 1);
    filter->trigger();
    EXPECT_FALSE(mdm.ATProjAnayse->isFiltered());
    EXPECT_EQ(mdm.ATProjAnayse->recordCount(), 2);

    // Creating the analysis prices AnalysedItem at 340,870. Clearing the contractor analysis then
    // resets its price to 0 and deletes every detail row.
    menuCommand("ابزار", "ايجاد منابع و آناليز براي آيتم هاي 65 درصدي")->trigger();
    EXPECT_EQ(itemPrice(AnalysedItem), AnalysedItemPrice);
    menuCommand("پاک", "پاک سازي آناليز پيمانکار")->trigger();
    EXPECT_EQ(itemPrice(AnalysedItem), 0);
    EXPECT_EQ(mdm.ADOConnectionProject->scalar("SELECT count(*) FROM ProjAnalyseDet").toInt(), 0);

    // The 65-percent item without resources is priced by its estimate.
    buttonIn(analysis, "بروزرساني قيمت ها")->click();
    const qint64 amount = Money::fromVariant(
        mdm.ADOConnectionProject->scalar("SELECT Mablagh FROM ProjAnayse WHERE MasterItem = ?", {AnalysedItem})).roundedRials();
    // At quantity 10, the estimate-based price is Mablagh / 10, rounded half to even.
    EXPECT_EQ(itemPrice(AnalysedItem), AnalysisPrice::roundHalfEven(amount / 10.0L));

    buttonIn(analysis, "ويرايش منابع ")->click();
    EXPECT_TRUE(resources->isVisible());
    // The resources window opens as a normal window, not as a modal dialog.
    EXPECT_FALSE(resources->isModal());
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join('\n').toStdString();
}

TEST_F(AnalysisWindowsTest, TheDetailWindowTransfersThePublishedRowsAndPricesTheItem)
{
    addItem(AnalysedItem, 1, true);
    analysis->show();
    whenModal<TFAnalaysisDetail>([this](TFAnalaysisDetail *w) {
        EXPECT_EQ(w->findChild<QLineEdit *>("DBEdit1")->text(), QString::number(AnalysedItem));
        // Two published resource rows are offered for AnalysedItem. Transferring all of them
        // copies both into the item's analysis.
        EXPECT_EQ(mdm.ATQResDetOfProjAnl->recordCount(), 2);
        buttonIn(w, "انتقال کل رديف ها")->click();
        EXPECT_EQ(mdm.AQProjAnalyseDet->recordCount(), 2);
        // The first row's quantity typed and saved.
        mdm.AQProjAnalyseDet->first();
        const qint64 code = mdm.AQProjAnalyseDet->asInt("ResCode");
        w->findChild<QLineEdit *>("EditQty")->setText("6");
        buttonIn(w, "ذخيره")->click();
        // Saving writes the typed quantity 6 to the first resource row.
        EXPECT_DOUBLE_EQ(
            mdm.ADOConnectionProject->scalar("SELECT QtyP FROM ProjAnalyseDet WHERE ResCode = ?", {code}).toDouble(), 6);
        buttonIn(w, "بازآوري")->click();
    });
    buttonIn(analysis, "آناليز")->click();
    EXPECT_FALSE(detail->isVisible());
    // The first resource's quantity rises from 5 to 6: 60,500 × 6 + 38,370 = 401,370.
    EXPECT_EQ(itemPrice(AnalysedItem), 60500 * 6 + 38370);

    // Deleting every row and leaving by cancel keeps the price.
    whenModal<TFAnalaysisDetail>([](TFAnalaysisDetail *w) {
        buttonIn(w, "حذف کل رديف ها")->click();
        buttonIn(w, "انصراف")->click();
    });
    buttonIn(analysis, "آناليز")->click();
    EXPECT_EQ(mdm.ADOConnectionProject->scalar("SELECT count(*) FROM ProjAnalyseDet").toInt(), 0);
    EXPECT_EQ(itemPrice(AnalysedItem), 60500 * 6 + 38370);
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join('\n').toStdString();
}

TEST_F(AnalysisWindowsTest, ANewResourceIsChosenThroughTheResourcesWindow)
{
    addItem(AnalysedItem, 1, true);
    // The highest resource code in the price list. The new project resource is expected at this
    // code plus 2.
    const qint64 published = mdm.ADOConnectionPriceList->scalar("SELECT max(Code) FROM QJustRes").toLongLong();
    whenModal<TFAnalaysisDetail>([&](TFAnalaysisDetail *w) {
        whenModal<TFResources>([&](TFResources *r) {
            // Materials tab, a new project resource typed in the entry window.
            r->findChild<QTabBar *>("TabSet1")->setCurrentIndex(2);
            whenModal<TFNewResItem>([](TFNewResItem *entry) {
                entry->findChild<QLineEdit *>("DBEdit1")->setText("ملات ويژه");
                entry->findChild<QLineEdit *>("DBEdit2")->setText("250000");
                entry->findChild<QLineEdit *>("DBEdit3")->setText("متر مکعب");
                buttonIn(entry, "تاييد")->click();
            });
            // The entry window is answered first, so clicking the resources window's new-resource
            // button creates the project resource. The resource is then located and chosen.
            buttonIn(r, "منبع جديد")->click();
            ASSERT_TRUE(mdm.ATProjRes->locate("PRCode", published + 2));
            buttonIn(r, "انتخاب")->click();
        });
        buttonIn(w, "منبع جديد")->click();
        EXPECT_EQ(mdm.AQProjAnalyseDet->recordCount(), 1);
        buttonIn(w, "بازآوري")->click();
    });
    buttonIn(analysis, "آناليز")->click();
    EXPECT_EQ(resources->ResCode, published + 2);
    EXPECT_EQ(mdm.ADOConnectionProject->scalar("SELECT Category FROM ProjRes WHERE PRCode = ?", {published + 2}).toInt(), 3);
    // The chosen resource is added with QtyP 0 and CoefP 1, so the item's price works out to 0.
    EXPECT_EQ(mdm.ADOConnectionProject->scalar("SELECT QtyP FROM ProjAnalyseDet").toDouble(), 0.0);
    EXPECT_EQ(mdm.ADOConnectionProject->scalar("SELECT CoefP FROM ProjAnalyseDet").toDouble(), 1.0);
    EXPECT_EQ(itemPrice(AnalysedItem), 0);
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join('\n').toStdString();
}

TEST_F(AnalysisWindowsTest, ResourceTabsShowOneCategoryAndCancellingTheEntryAddsNothing)
{
    resources->show();
    // Emitting the tab signal for index 0 filters the resource list to category 1.
    resources->findChild<QTabBar *>("TabSet1")->tabBarClicked(0);
    for (int r = 0; r < mdm.ATQJustRes->recordCount(); ++r)
        EXPECT_EQ(Dataset::toInt(mdm.ATQJustRes->valueAt(r, "Category")), 1);
    EXPECT_GT(mdm.ATQJustRes->recordCount(), 0);

    whenModal<TFNewResItem>([](TFNewResItem *entry) { buttonIn(entry, "انصراف")->click(); });
    buttonIn(resources, "منبع جديد")->click();
    // Cancelling the entry window leaves ProjRes empty and the dataset out of edit mode.
    EXPECT_EQ(mdm.ADOConnectionProject->scalar("SELECT count(*) FROM ProjRes").toInt(), 0);
    EXPECT_FALSE(mdm.ATProjRes->isEditing());

    // A coefficient that is not a number is refused.
    resources->findChild<QLineEdit *>("Edit1")->setText("x");
    buttonIn(resources, "اعمال ضريب")->click();
    // The refusal shows exactly one message.
    EXPECT_EQ(prompter.messages.size(), 1);
}

TEST_F(AnalysisWindowsTest, TheSettingsPageOpensTheAnalysisOfItsCurrentItem)
{
    addItem(AnalysedItem, 1, true);
    auto *settings = new TFProjSettings(mdm, session, &main);
    auto *pages = settings->findChild<QTabWidget *>("PageControl1");
    ASSERT_NE(pages, nullptr);
    bool shown = false;
    whenModal<TFAnalaysisDetail>([&](TFAnalaysisDetail *w) {
        shown = true;
        EXPECT_EQ(w->findChild<QLineEdit *>("DBEdit1")->text(), QString::number(AnalysedItem));
        buttonIn(w, "انصراف")->click();
    });
    // Page 3 of the settings window carries its own analysis button, which opens the detail window
    // on the current item.
    buttonIn(pages->widget(3), "آناليز")->click();
    EXPECT_TRUE(shown);
}

// Pictures of the windows for a person to look at: set SORVANEK_SCREENSHOTS to a folder.
TEST_F(AnalysisWindowsTest, Screenshots)
{
    const QString folder = qEnvironmentVariable("SORVANEK_SCREENSHOTS");
    if (folder.isEmpty())
        GTEST_SKIP() << "SORVANEK_SCREENSHOTS not set";
    QDir().mkpath(folder);
    addItem(AnalysedItem, 12.5, true);
    addItem(10010102, 40, false);
    addItem(10010901, 3, true);
    // The analysis is created and its resource rows are reset, then the detail query is refreshed,
    // so the pictures show filled windows.
    mdm.ATProjAnayse->first();
    ItemAnalysis(mdm).createFor65Items();
    ItemAnalysis(mdm).resetResourceRows();
    mdm.ATQResDetOfProjAnl->refresh();
    const auto shoot = [&](QWidget *w, const QString &name) {
        w->show();
        QApplication::processEvents();
        EXPECT_TRUE(w->grab().save(folder + "/" + name + ".png"));
    };
    shoot(analysis, "TFAnalysis");
    whenModal<TFAnalaysisDetail>([&](TFAnalaysisDetail *w) {
        EXPECT_TRUE(w->grab().save(folder + "/TFAnalaysisDetail.png"));
        // The modal detail window is captured inside its handler and rejected so the click
        // returns.
        w->reject();
    });
    ASSERT_TRUE(mdm.ATProjAnayse->locate("MasterItem", AnalysedItem));
    buttonIn(analysis, "آناليز")->click();
    shoot(resources, "TFResources");
    // Appending a record gives the entry window a blank record to show, and cancel discards it
    // afterwards.
    mdm.ATProjRes->append();
    shoot(newResItem, "TFNewResItem");
    mdm.ATProjRes->cancel();
}

} // namespace
