/*
 * Drives the transport window TFHaml as a user would, over a copy of the demo project with
 * statement 1 current. The tests check its captions and visible grid columns. They click the four
 * buttons in order to find totals, rebuild the split, write generated measurement rows and clear
 * them. They also edit a source's road type through the grid's combo box. After each step, the
 * project connection is read back with SQL to see what was stored.
 */
#include "app/ProjectSession.h"
#include "data/TMDM.h"
#include "support/ProgramFolder.h"
#include "support/RecordingPrompter.h"
#include "support/TempDatabase.h"
#include "transport/ui/TFHaml.h"
#include "util/db/DbConnection.h"
#include "util/db/TableDataset.h"
#include "util/ui/DBGrid.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The transport window over the demo project, statement 1 chosen.
class TFHamlTest : public ::testing::Test
{
protected:
    ProgramFolder program;
    RecordingPrompter prompter;
    TMDM mdm;
    ProjectSession session{mdm};
    std::unique_ptr<TFHaml> window;

    void SetUp() override
    {
        // On failure the recorded messages are printed, as they usually say why the project did
        // not open.
        ASSERT_TRUE(session.OpenFile(program.copyOf("Demo.mdb", "demo.mdb"))) << prompter.messages.join('\n').toStdString();
        // The window works on the current statement, so statement 1 is made current before the
        // window is built.
        ASSERT_TRUE(mdm.ATSoratvaziyat->locate("ID", 1));
        window = std::make_unique<TFHaml>(mdm);
        window->show();
        // Waiting for exposure makes sure the buttons are on screen before the tests send mouse
        // clicks to them.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    DbConnection &db() { return *mdm.ADOConnectionProject; }
    // Walks the header in visual order, maps each position back to its model column and skips
    // hidden ones, so the list matches what a user reads from right to left.
    QStringList titles(DBGrid *grid)
    {
        QStringList t;
        for (int visual = 0; visual < grid->model()->columnCount(); ++visual) {
            const int c = grid->horizontalHeader()->logicalIndex(visual);
            if (!grid->isColumnHidden(c))
                t << grid->model()->headerData(c, Qt::Horizontal).toString();
        }
        return t;
    }
};

TEST_F(TFHamlTest, ShowsTheThreeListsAndTheFourCommands)
{
    EXPECT_EQ(window->objectName(), "TFHaml");
    EXPECT_EQ(window->windowTitle(), "حمل");
    EXPECT_EQ(window->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(window->Button1->text(), "يافتن مقادير حمل");
    EXPECT_EQ(window->Button2->text(), "کنترل و باز سازي مقادير جز");
    EXPECT_EQ(window->Button3->text(), "ايجاد رديفهاي حمل در ريز متره");
    EXPECT_EQ(window->Button4->text(), "پاک کردن حمل و شروع مجدد");
    EXPECT_EQ(titles(window->DBGrid1), QStringList({"نام مواد حمل شده", "مقدار"}));
    EXPECT_EQ(titles(window->DBGrid2), QStringList({"نام منبع", "مقدار حمل شده از اين منبع", "مسافت", "نوع جاده"}));
    // The places grid shows one visible column, and the demo project has three places.
    EXPECT_EQ(titles(window->DBGrid3).size(), 1); // the place names only
    EXPECT_EQ(window->DBGrid3->model()->rowCount(), 3);
    bool placesTitled = false;
    for (QLabel *l : window->findChildren<QLabel *>())
        placesTitled |= l->text() == "زير پروژه ها";
    EXPECT_TRUE(placesTitled);
}

TEST_F(TFHamlTest, ButtonsDriveTheStepsUpToTheNewRows)
{
    QTest::mouseClick(window->Button1, Qt::LeftButton);
    ASSERT_GT(window->DBGrid1->model()->rowCount(), 0) << prompter.messages.join('\n').toStdString();
    // Only materials with a positive total are counted, because the rebuild gives each of them
    // exactly one source.
    const int materials = db().scalar("SELECT count(*) FROM HamlMats WHERE Val > 0").toInt();
    ASSERT_GT(materials, 0);

    QTest::mouseClick(window->Button2, Qt::LeftButton);
    EXPECT_EQ(db().scalar("SELECT count(*) FROM HamlMatsDet").toInt(), materials);
    // Every material now has one source of its whole total; give them a distance.
    db().exec("UPDATE HamlMatsDet SET Dist = 100");

    // The generated rows go to the current place, so place 2 is chosen before the third button is
    // clicked.
    mdm.ATPlaces->locate("ID", 2);
    QTest::mouseClick(window->Button3, Qt::LeftButton);
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join('\n').toStdString();
    EXPECT_GT(db().scalar("SELECT count(*) FROM RizMetre WHERE IsAutoGen <> 0 AND SoratvaziyatID = 1 AND PlaceId = 2").toInt(), 0);
    // No generated row may land in any other place of any statement.
    EXPECT_EQ(db().scalar("SELECT count(*) FROM RizMetre WHERE IsAutoGen <> 0 AND PlaceId <> 2").toInt(), 0);
    EXPECT_FALSE(window->isVisible()); // closes once the rows are written
    EXPECT_EQ(window->result(), QDialog::Accepted);

    // The third button closed the window, so it is shown again before the clearing button is
    // clicked.
    window->show();
    QTest::mouseClick(window->Button4, Qt::LeftButton);
    EXPECT_EQ(window->DBGrid1->model()->rowCount(), 0);
    EXPECT_EQ(window->DBGrid2->model()->rowCount(), 0);
}

TEST_F(TFHamlTest, RoadTypeIsChosenFromTheList)
{
    db().exec("INSERT INTO HamlMats (MatCode, Name, CatId, Val) VALUES (1, 'x', 1, 10)");
    // last_insert_rowid ties the source to the material inserted just before it, on the same
    // connection.
    db().exec("INSERT INTO HamlMatsDet (HamlMatId, Val, RoadTyp) VALUES (last_insert_rowid(), 10, 'آسفالت')");
    // The rows were inserted behind the datasets' backs, so the master is refreshed and positioned
    // first; only then does the detail refresh show that material's sources.
    mdm.ATProjHamlMats->refresh();
    mdm.ATProjHamlMats->first();
    mdm.ATProjHamlMatsDet->refresh();
    ASSERT_EQ(window->DBGrid2->model()->rowCount(), 1);
    // The dataset's field position is used as the model column, since the grid shows the dataset's
    // columns directly.
    const int column = mdm.ATProjHamlMatsDet->columnOfField("RoadTyp");
    const QModelIndex cell = window->DBGrid2->model()->index(0, column);
    window->DBGrid2->setCurrentIndex(cell);
    window->DBGrid2->edit(cell);
    auto *box = window->DBGrid2->findChild<QComboBox *>();
    ASSERT_NE(box, nullptr);
    // The list offers two road types, and the second is the dirt road.
    EXPECT_EQ(box->count(), 2);
    EXPECT_EQ(box->itemText(1), "خاکي");
    box->setCurrentIndex(1);
    // Moving the current cell away makes the view commit the combo box's value before the dataset
    // is posted.
    window->DBGrid2->setCurrentIndex(window->DBGrid2->model()->index(0, mdm.ATProjHamlMatsDet->columnOfField("Val")));
    mdm.ATProjHamlMatsDet->post();
    EXPECT_EQ(db().scalar("SELECT RoadTyp FROM HamlMatsDet").toString(), "خاکي");

    // The picture of the window for a look by eye, when asked for.
    const QString shot = qEnvironmentVariable("TFHAML_SCREENSHOT");
    // The screenshot step runs only when the variable names a file, and it fills both lists first
    // so the picture is not empty.
    if (!shot.isEmpty()) {
        QTest::mouseClick(window->Button1, Qt::LeftButton);
        QTest::mouseClick(window->Button2, Qt::LeftButton);
        window->grab().save(shot);
    }
}

} // namespace
