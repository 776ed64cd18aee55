/*
 * Checks that DBGrid and DBNavigator widgets bound to a TableDataset follow its current row, its
 * editing state and its row count. The fixture builds a three-row Places table in a temporary
 * file, opens a connection to it and opens the one dataset that every test binds its widgets to.
 * Each test moves either through a widget or through the dataset and then reads the position back
 * from the other side. A RecordingPrompter collects messages instead of showing them, so tests can
 * count them.
 */
#include "support/RecordingPrompter.h"
#include "support/TempDatabase.h"
#include "util/db/DbConnection.h"
#include "util/db/TableDataset.h"
#include "util/ui/DBGrid.h"
#include "util/ui/DBNavigator.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QIcon>
#include <QPixmap>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

class DataWidgetsTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    RecordingPrompter prompter;
    DbConnection conn{"c"};
    TableDataset *places = nullptr;

    void SetUp() override
    {
        ASSERT_TRUE(makeDatabase(dir.filePath("p.mdb"),
                                 {"CREATE TABLE Places (ID INTEGER PRIMARY KEY AUTOINCREMENT, PlaceName VARCHAR(50))",
                                  "INSERT INTO Places (PlaceName) VALUES ('الف'), ('ب'), ('ج')"}));
        ASSERT_TRUE(conn.open(dir.filePath("p.mdb")));
        places = new TableDataset("ATPlaces", &conn, &conn, "Places");
        places->open();
    }
};

TEST_F(DataWidgetsTest, GridsShareTheDatasetsCurrentRow)
{
    DBGrid a, b;
    a.setDataset(places);
    b.setDataset(places);
    // Selecting a cell in one grid moves the dataset itself, and through the dataset the other
    // grid bound to it.
    a.setCurrentIndex(places->index(2, 0));
    EXPECT_EQ(places->currentIndex(), 2);
    EXPECT_EQ(b.currentIndex().row(), 2);
    places->first();
    EXPECT_EQ(a.currentIndex().row(), 0);
}

TEST_F(DataWidgetsTest, GridStaysOnARowWhoseSaveIsRefused)
{
    // Every save is refused, so any move off a row with pending edits has to fail.
    places->setBeforePost([](Dataset &) {
        Prompter::instance().message("no");
        return false;
    });
    DBGrid grid;
    grid.setDataset(places);
    places->setValue("PlaceName", "د");
    // Leaving row 0 needs a post first; the hook refuses it, so both the dataset and the grid stay
    // on row 0 and the refusal message is recorded once.
    grid.setCurrentIndex(places->index(1, 0));
    EXPECT_EQ(places->currentIndex(), 0);
    EXPECT_EQ(grid.currentIndex().row(), 0);
    EXPECT_EQ(prompter.messages, QStringList{"no"});
}

TEST_F(DataWidgetsTest, NavigatorCaptionsAndStates)
{
    DBNavigator nav;
    QList<QIcon> images;
    // One icon per button, each filled with a different shade of red, so the list length matches
    // ButtonCount.
    for (int i = 0; i < DBNavigator::ButtonCount; ++i) {
        QPixmap p(8, 8);
        p.fill(QColor(i * 20, 0, 0));
        images << QIcon(p);
    }
    DBNavigatorMakeFarsi(&nav, &images);
    const QStringList expected{"اول", "قبلی", "بعدی", "آخری", "جدید", "پاک", "ویرایش", "ذخیره", "انصراف", "بازخوانی"};
    for (int i = 0; i < DBNavigator::ButtonCount; ++i)
        EXPECT_EQ(nav.button(DBNavigator::Button(i))->text(), expected[i]);

    nav.setDataset(places);
    // On the first of three rows there is no previous row but there is a next one.
    EXPECT_FALSE(nav.button(DBNavigator::Prior)->isEnabled());
    EXPECT_TRUE(nav.button(DBNavigator::Next)->isEnabled());
    nav.button(DBNavigator::Insert)->click();
    EXPECT_TRUE(places->isEditing());
    EXPECT_TRUE(nav.button(DBNavigator::Post)->isEnabled());
    // Cancel drops the appended row without storing it, so the count goes back to three.
    nav.button(DBNavigator::Cancel)->click();
    EXPECT_EQ(places->recordCount(), 3);
}

TEST_F(DataWidgetsTest, GridFollowsReadingTheRowsAgain)
{
    DBGrid grid;
    grid.setDataset(places);
    ASSERT_EQ(grid.verticalHeader()->count(), 3);
    conn.exec("INSERT INTO Places (PlaceName) VALUES ('د')");
    // The row inserted straight through the connection only shows after refresh rereads the table.
    places->refresh();
    EXPECT_EQ(grid.verticalHeader()->count(), 4);
    // IDs run from 1 to 4, so the filter keeps IDs 3 and 4, and the first grid row is the third
    // place.
    places->setFilter("ID > 2");
    places->setFiltered(true);
    EXPECT_EQ(grid.verticalHeader()->count(), 2);
    EXPECT_EQ(grid.model()->index(0, places->columnOfField("PlaceName")).data().toString(), "ج");
    places->close();
    EXPECT_EQ(grid.verticalHeader()->count(), 0);
    // Reopening keeps the filter set before close, so the grid shows the same two rows again,
    // positioned on the first.
    places->open();
    EXPECT_EQ(grid.verticalHeader()->count(), 2);
    EXPECT_EQ(grid.currentIndex().row(), 0);
}

TEST_F(DataWidgetsTest, CancellingANewRowUnderAGridStoresNothing)
{
    DBGrid grid;
    grid.setDataset(places);
    places->append();
    places->setValue("PlaceName", "د");
    // The appended row sits after the three stored ones, at index 3, and the grid follows it
    // there.
    ASSERT_EQ(grid.currentIndex().row(), 3);
    places->cancel();
    EXPECT_EQ(places->state(), Dataset::State::Browse);
    EXPECT_EQ(places->recordCount(), 3);
    EXPECT_EQ(queryFile(dir.filePath("p.mdb"), "SELECT count(*) FROM Places"), QStringList{"3"});
    EXPECT_EQ(grid.currentIndex().row(), places->currentIndex());
}

} // namespace
