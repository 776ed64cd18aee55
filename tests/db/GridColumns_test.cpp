/*
 * Tests that a column chooser attached to a grid keeps that grid's own fields and order when two
 * grids share one dataset, and that cells are edited as text. SetUp builds a temporary database
 * whose table F has two rows (Code 10 and 20) and opens a connection and a table dataset on it.
 * typeInto drives the item delegate through editor creation, loading and committing, the same path
 * an on-screen editor takes.
 */
#include "support/RecordingPrompter.h"
#include "support/TempDatabase.h"
#include "util/db/DbConnection.h"
#include "util/db/TableDataset.h"
#include "util/ui/DBGrid.h"
#include "util/ui/GridColumns.h"

#include <gtest/gtest.h>

#include <QAbstractItemDelegate>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {

class GridColumnsTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    RecordingPrompter prompter;
    DbConnection conn{"c"};
    TableDataset *rows = nullptr;

    void SetUp() override
    {
        ASSERT_TRUE(makeDatabase(dir.filePath("f.mdb"),
                                 {"CREATE TABLE F (ID INTEGER PRIMARY KEY AUTOINCREMENT, Code INTEGER, Name VARCHAR(50), Coef DOUBLE)",
                                  "INSERT INTO F (Code, Name, Coef) VALUES (10, 'ابنيه', 1.0), (20, 'راه', 1.25)"}));
        ASSERT_TRUE(conn.open(dir.filePath("f.mdb")));
        rows = new TableDataset("F", &conn, &conn, "F");
        rows->open();
    }

    // Edits a cell the way the grid's editor does, committing text.
    static void typeInto(DBGrid &grid, int row, const QString &field, const QString &text)
    {
        const QModelIndex index = grid.dataset()->index(row, grid.dataset()->columnOfField(field));
        QAbstractItemDelegate *delegate = grid.itemDelegateForIndex(index);
        // A field the grid keeps read-only gets no editor, so the assertion names the field that
        // was refused.
        QWidget *editor = delegate->createEditor(grid.viewport(), {}, index);
        ASSERT_NE(editor, nullptr) << field.toStdString();
        delegate->setEditorData(editor, index);
        static_cast<QLineEdit *>(editor)->setText(text);
        // The typed text reaches the dataset only here, where the delegate converts it and may
        // refuse it.
        delegate->setModelData(editor, grid.dataset(), index);
        // The editor was parented to the viewport; deleting it stops each call from leaving one
        // behind.
        delete editor;
    }
};

TEST_F(GridColumnsTest, EachGridShowsItsOwnFieldsInItsOwnOrder)
{
    DBGrid a, b;
    a.setDataset(rows);
    b.setDataset(rows);
    GridColumns ca(&a, {"Name", "Code"});
    GridColumns cb(&b, {"Code", "Name", "Coef"});
    EXPECT_EQ(ca.shownFields(), QStringList({"Name", "Code"}));
    EXPECT_EQ(cb.shownFields(), QStringList({"Code", "Name", "Coef"}));
    // Filtering re-reads the dataset, and the check below shows each grid's choice survives it.
    rows->setFilter("Code > 10");
    rows->setFiltered(true); // read again: the header starts over and the choice is applied anew
    EXPECT_EQ(ca.shownFields(), QStringList({"Name", "Code"}));
    // Closing and reopening also rebuilds the header, and the second grid's order of three fields
    // comes back.
    rows->close();
    rows->open();
    EXPECT_EQ(cb.shownFields(), QStringList({"Code", "Name", "Coef"}));
}

TEST_F(GridColumnsTest, CellsAreEditedAsTextWithEveryDecimal)
{
    DBGrid grid;
    grid.setDataset(rows);
    // Code is in the third list, and the check below expects its editor to be refused.
    GridColumns columns(&grid, {"Code", "Name", "Coef"}, {"Code", "name"});

    const QModelIndex code = rows->index(0, rows->columnOfField("Code"));
    EXPECT_EQ(grid.itemDelegateForIndex(code)->createEditor(grid.viewport(), {}, code), nullptr) << "read-only here";

    typeInto(grid, 1, "Coef", "1.23456");
    EXPECT_EQ(rows->state(), Dataset::State::Edit);
    EXPECT_DOUBLE_EQ(rows->asDouble("Coef"), 1.23456);
    EXPECT_EQ(rows->post(), Dataset::PostResult::Posted);
    // Reading the file on its own shows that all five decimals were posted.
    EXPECT_EQ(queryFile(dir.filePath("f.mdb"), "SELECT Coef FROM F WHERE Code = 20"), QStringList{"1.23456"});

    typeInto(grid, 0, "Coef", "۱٫۵"); // as typed on a Persian keyboard
    EXPECT_DOUBLE_EQ(rows->asDouble("Coef"), 1.5);
    // Cancelling drops the 1.5 edit, so the next attempt starts from the stored 1.0.
    rows->cancel();
    typeInto(grid, 0, "Coef", "یک"); // not a number
    // The refused text produces one message and leaves the row out of editing.
    EXPECT_EQ(prompter.messages.size(), 1);
    EXPECT_FALSE(rows->isEditing());

    // "1" equals the stored 1.0, so no change is seen.
    typeInto(grid, 0, "Coef", "1"); // unchanged: the row is not put in editing
    EXPECT_FALSE(rows->isEditing());
}

} // namespace
