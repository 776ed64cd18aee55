/*
 * Drives the data module through a project session on fresh copies of the shipped project files,
 * with prompts captured rather than shown. The tests check that every dataset opens, how the
 * priced measurement view filters and orders its rows, how project parameters are looked up, how
 * item codes split into chapter and discipline, and how a save refused by the database is rolled
 * back. Tests that edit data first open the demo copy through openDemo.
 */
#include "app/ProjectSession.h"
#include "data/TMDM.h"
#include "support/ProgramFolder.h"
#include "support/RecordingPrompter.h"
#include "support/TempDatabase.h"
#include "util/db/DbConnection.h"
#include "util/db/QueryDataset.h"
#include "util/db/TableDataset.h"

#include <gtest/gtest.h>

namespace {

// The prompt text expected after a refused save.
const QString Retry = "مقدار را مجدداً وارد کنيد";

// Members are built in the order they are declared, so the session is built after the mdm it is
// given and destroyed before it.
class TMDMTest : public ::testing::Test
{
protected:
    ProgramFolder program;
    RecordingPrompter prompter;
    TMDM mdm;
    ProjectSession session{mdm};

    // Works on a copy so that edits never touch the shipped demo. A failed open dumps the captured
    // prompts and does not abort the test.
    QString openDemo()
    {
        const QString fn = program.copyOf("Demo.mdb", "demo.mdb");
        EXPECT_TRUE(session.OpenFile(fn)) << prompter.messages.join('\n').toStdString();
        return fn;
    }
};

TEST_F(TMDMTest, EveryDatasetOpensOnANewProjectAndOnTheDemo)
{
    for (const QString source : {"Proj.mdb", "Demo.mdb"}) {
        ASSERT_TRUE(session.OpenFile(program.copyOf(source, "p.mdb"))) << source.toStdString();
        for (Dataset *ds : mdm.findChildren<Dataset *>(Qt::FindDirectChildrenOnly))
            EXPECT_TRUE(ds->isActive()) << source.toStdString() << ": " << ds->objectName().toStdString();
        EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join('\n').toStdString();
    }
    // Checked after the loop, so these counts are the demo's, the file opened last.
    EXPECT_GT(mdm.AQRizMetre->recordCount(), 100);
    EXPECT_GT(mdm.ATQPL->recordCount(), 600);
    EXPECT_GT(mdm.ATProject->recordCount(), 0);
}

TEST_F(TMDMTest, PricedViewListsOnlyRowsWhosePlaceAndItemExist)
{
    openDemo();
    const int before = mdm.AQRizMetre->recordCount();
    // Adds one row with item 99990101, which is absent from the price lists, and one row whose
    // place 987654 does not exist.
    mdm.ADOConnectionProject->exec("INSERT INTO RizMetre (Item, \"Row\", PlaceId, SoratvaziyatID, noP) "
                                   "SELECT 99990101, 9001, min(ID), 1, 1 FROM Places");
    mdm.ADOConnectionProject->exec("INSERT INTO RizMetre (Item, \"Row\", PlaceId, SoratvaziyatID, noP) "
                                   "SELECT Item, 9002, 987654, 1, 1 FROM RizMetre LIMIT 1");
    mdm.AQRizMetre->refresh();
    // Neither new row may appear in the priced view.
    EXPECT_EQ(mdm.AQRizMetre->recordCount(), before);
    mdm.ATRizMetre->refresh();
    EXPECT_TRUE(mdm.ATRizMetre->locate("Row", 9002)) << "the editing view still lists a row whose place is gone";

    // Ordered by discipline, chapter, item, place and row.
    QList<std::tuple<qint64, qint64, qint64, qint64, qint64>> keys;
    for (mdm.AQRizMetre->first(); !mdm.AQRizMetre->eof(); mdm.AQRizMetre->next())
        keys << std::make_tuple(mdm.AQRizMetre->asInt("Fahares.ID"), mdm.AQRizMetre->asInt("Chapters.ID"),
                                mdm.AQRizMetre->asInt("MasterItem"), mdm.AQRizMetre->asInt("places.id"),
                                mdm.AQRizMetre->asInt("Row"));
    // Tuples compare element by element, so this checks the order of discipline, chapter, item,
    // place and then row.
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
}

TEST_F(TMDMTest, ProjectParameters)
{
    openDemo();
    mdm.ADOConnectionProject->exec("INSERT INTO Params (Name, Caption, Value) VALUES ('Nazer', 'دوم', 'second')");
    mdm.ADOConnectionProject->exec("INSERT INTO Params (Name, Caption, Value) VALUES ('Empty', 'خالی', NULL)");
    mdm.ATProjParams->refresh();
    const int rows = mdm.ATProjParams->recordCount();

    QString value = "prior";
    // Two rows now carry the name Nazer, and the first one's value is expected.
    mdm.GetProjParam("Nazer", "", value);
    EXPECT_EQ(value, "دفتر فني نظارت مقيم کارگاه") << "the first of two rows";
    EXPECT_TRUE(prompter.messages.isEmpty());

    value = "prior";
    mdm.GetProjParam("NoSuchParam", "پارامتر آزمایشی", value);
    EXPECT_EQ(value, "prior");
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_EQ(prompter.messages[0], "پارامتر  پارامتر آزمایشی را از تنظيمات مقدار دهي کنيد ");
    EXPECT_EQ(mdm.ATProjParams->state(), Dataset::State::Insert) << "a new row waits for the user";
    EXPECT_EQ(mdm.ATProjParams->asString("Name"), "NoSuchParam");
    mdm.ATProjParams->cancel();

    mdm.GetProjParam("Empty", "", value);
    EXPECT_EQ(value, "prior") << "a null value counts as missing";
    EXPECT_EQ(prompter.messages.last(), "پارامتر   را از تنظيمات مقدار دهي کنيد ");
    mdm.ATProjParams->cancel();
    EXPECT_EQ(mdm.ATProjParams->recordCount(), rows);
}

TEST_F(TMDMTest, ItemCodesSplitIntoChapterAndDiscipline)
{
    struct Case { qint64 item; int fasl; int reshte; };
    // Discipline is item / 1000000, so 1050203 gives 1. The expected chapters show that a half is
    // not always rounded up: 1055000 (105.5) gives 6, while 1045000 (104.5) gives 4.
    const Case cases[] = {
        {1050203, 5, 1}, {1055000, 6, 1}, {1045000, 4, 1}, {1059999, 6, 1},
        {10050101, 5, 10}, {94010001, 1, 94}, {0, 0, 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(TMDM::ItemToFasl(c.item), c.fasl) << c.item;
        EXPECT_EQ(TMDM::ItemToReshte(c.item), c.reshte) << c.item;
    }
}

TEST_F(TMDMTest, RefusedSaveReopensOnTheSameRowWithTheStoredValues)
{
    openDemo();
    // Triggers never run in a project file, so the refusal is a constraint the file carries.
    mdm.ADOConnectionProject->exec("ALTER TABLE Params ADD COLUMN guard INTEGER CHECK (Value <> 'x')");
    Dataset *params = mdm.ATProjParams;
    // Row 3's stored value is recorded before the edit, so the rollback can be compared against
    // it.
    params->moveTo(3);
    const QString stored = params->asString("Value");
    params->setValue("Value", "x");
    // After the refusal the dataset must leave edit mode, stay on row 3, show the stored value
    // again, and prompt once.
    EXPECT_EQ(params->post(), Dataset::PostResult::Failed);
    EXPECT_EQ(params->state(), Dataset::State::Browse);
    EXPECT_EQ(params->currentIndex(), 3);
    EXPECT_EQ(params->asString("Value"), stored);
    EXPECT_EQ(prompter.messages, QStringList{Retry});
}

} // namespace
