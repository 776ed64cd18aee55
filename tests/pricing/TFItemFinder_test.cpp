/*
 * Tests two windows through their widgets: the item finder, whose tree of jobs follows the chosen
 * template, and the regions window. Controls are found by object name and driven with QTest clicks
 * or by setting current indexes. Results are checked on the models, on the data module's datasets
 * and, for writes, on the static database read straight from disk. No project is opened; the item
 * finder runs over the default price list.
 */
#include "app/ProjectSession.h"
#include "data/TMDM.h"
#include "pricing/RegionalCoefficients.h"
#include "pricing/ui/TFItemFinder.h"
#include "pricing/ui/TFManategh.h"
#include "support/ProgramFolder.h"
#include "support/RecordingPrompter.h"
#include "support/TempDatabase.h"
#include "util/db/TableDataset.h"
#include "util/ui/DBGrid.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

// Texts of one column for every row of the model, in row order.
QStringList columnTexts(QAbstractItemModel *model, int column)
{
    QStringList texts;
    for (int r = 0; r < model->rowCount(); ++r)
        texts << model->index(r, column).data().toString();
    return texts;
}

// Column of a field in the grid's dataset, so that tests look columns up by field name.
int columnOf(DBGrid *grid, const QString &field)
{
    return grid->dataset()->columnOfField(field);
}

class TFItemFinderTest : public ::testing::Test
{
protected:
    ProgramFolder program;
    RecordingPrompter prompter;
    TMDM mdm;
    ProjectSession session{mdm};
    std::unique_ptr<TFItemFinder> window;

    void SetUp() override
    {
        session.connectDefaultPriceList();
        window = std::make_unique<TFItemFinder>(mdm);
        window->show(); // opens the static lists without a project
    }

    QTreeWidget *tree() { return window->findChild<QTreeWidget *>("TreeView1"); }
    DBGrid *grid(const char *name) { return window->findChild<DBGrid *>(name); }
    // Walks the whole tree, top to bottom and into every child, and returns the first node of the
    // job, or nullptr when no node shows it.
    QTreeWidgetItem *nodeOf(qint64 job)
    {
        for (QTreeWidgetItemIterator it(tree()); *it; ++it)
            if (TFItemFinder::jobOf(*it) == job)
                return *it;
        return nullptr;
    }
    void click(const char *button) { QTest::mouseClick(window->findChild<QPushButton *>(button), Qt::LeftButton); }
    // Reads the static database file directly, so writes are checked where they are stored.
    QStringList onDisk(const QString &sql) { return queryFile(program.path("DB/Static.mdb"), sql); }
};

TEST_F(TFItemFinderTest, TreeShowsTheJobsOfTheCurrentTemplate)
{
    EXPECT_EQ(window->windowTitle(), "آيتم ياب");
    EXPECT_EQ(window->layoutDirection(), Qt::RightToLeft);
    // The first template is current when the window opens.
    ASSERT_EQ(mdm.ATProject->asInt("ID"), 1);
    QStringList top;
    QList<qint64> topJobs;
    for (int i = 0; i < tree()->topLevelItemCount(); ++i) {
        top << tree()->topLevelItem(i)->text(0);
        topJobs << TFItemFinder::jobOf(tree()->topLevelItem(i));
    }
    // The top-level nodes are the template's jobs at indent 1, in Tartib order; ProjectId is
    // compared as text.
    EXPECT_EQ(top, onDisk("SELECT Name FROM Job WHERE ProjectId = '1' AND IndentNum = 1 ORDER BY Tartib"));
    EXPECT_EQ(topJobs, (QList<qint64>{1, 7, 21, 25}));
    QTreeWidgetItem *excavation = nodeOf(3);
    ASSERT_NE(excavation, nullptr);
    // Job 3 sits under job 1 and has three children, the first of which is job 4.
    ASSERT_EQ(excavation->childCount(), 3);
    EXPECT_EQ(TFItemFinder::jobOf(excavation->child(0)), 4);
    EXPECT_EQ(excavation->parent(), nodeOf(1));

    // Another template, another tree.
    grid("DBGrid1")->setCurrentIndex(mdm.ATProject->index(1, columnOf(grid("DBGrid1"), "Name")));
    EXPECT_EQ(mdm.ATProject->asInt("ID"), 2);
    EXPECT_EQ(TFItemFinder::jobOf(tree()->topLevelItem(0)), 29);
    EXPECT_EQ(nodeOf(1), nullptr);
}

TEST_F(TFItemFinderTest, ChoosingANodeShowsTheItemsOfItsJob)
{
    // Selecting a node moves ATJob to its job. The items grid then lists that job's items in ID
    // order, with their descriptions looked up.
    tree()->setCurrentItem(nodeOf(4));
    EXPECT_EQ(mdm.ATJob->asInt("ID"), 4);
    DBGrid *items = grid("DBGrid3");
    EXPECT_EQ(columnTexts(items->model(), columnOf(items, "MasterItem")),
              onDisk("SELECT MasterItem FROM JobItems WHERE JobId = '4' ORDER BY ID"));
    EXPECT_FALSE(items->model()->index(0, columnOf(items, "Desc")).data().toString().isEmpty());

    // Moving in the jobs grid selects the job's node.
    grid("DBGrid2")->setCurrentIndex(mdm.ATJob->index(mdm.ATJob->find({"ID"}, {9}), 0));
    EXPECT_EQ(TFItemFinder::jobOf(tree()->currentItem()), 9);
    EXPECT_EQ(items->model()->rowCount(), 1);
}

TEST_F(TFItemFinderTest, CommandsChangeTheTreeAndTheJobs)
{
    auto *edit = window->findChild<QLineEdit *>("Edit1");
    // Button2 adds a job beside the current node. The new job lands as the last child of the same
    // parent, ATJob moves onto it and it becomes current.
    tree()->setCurrentItem(nodeOf(2));
    edit->setText("برچیدن تأسیسات");
    click("Button2"); // beside
    const qint64 beside = mdm.ATJob->asInt("ID");
    ASSERT_NE(nodeOf(beside), nullptr);
    EXPECT_EQ(nodeOf(beside)->parent(), nodeOf(1));
    EXPECT_EQ(nodeOf(1)->child(nodeOf(1)->childCount() - 1), nodeOf(beside));
    EXPECT_EQ(tree()->currentItem(), nodeOf(beside));

    edit->setText("قطع برق");
    // Button3 adds a child of the current node, which here is the job just added.
    click("Button3"); // below the new job
    const qint64 below = mdm.ATJob->asInt("ID");
    EXPECT_EQ(nodeOf(below)->parent(), nodeOf(beside));

    tree()->setCurrentItem(nodeOf(below));
    edit->setText("قطع برق و گاز");
    // Renaming changes both the node text and the Name on disk.
    click("Button5"); // rename
    EXPECT_EQ(nodeOf(below)->text(0), "قطع برق و گاز");
    EXPECT_EQ(onDisk(QString("SELECT Name FROM Job WHERE ID = %1").arg(below)), QStringList{"قطع برق و گاز"});

    tree()->setCurrentItem(nodeOf(beside));
    // One scripted dialog answer confirms the delete. The delete removes the job together with the
    // job below it, both in the tree and on disk.
    prompter.dlgAnswers = {1}; // the user agrees
    click("Button4"); // delete, with the job below it
    EXPECT_EQ(nodeOf(beside), nullptr);
    EXPECT_EQ(nodeOf(below), nullptr);
    EXPECT_EQ(onDisk(QString("SELECT count(*) FROM Job WHERE ID IN (%1, %2)").arg(beside).arg(below)),
              QStringList{"0"});
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join('\n').toStdString();

    // Jobs To Tree writes the positions of the nodes.
    click("Button1");
    // After Button1, 28 jobs of template 1 are expected to have NodeAddr equal to Tartib minus 1.
    EXPECT_EQ(onDisk("SELECT count(*) FROM Job WHERE ProjectId = '1' AND NodeAddr = Tartib - 1"), QStringList{"28"});
}

TEST_F(TFItemFinderTest, ClosingSavesATypedItemOrStaysOpenToSayWhyNot)
{
    tree()->setCurrentItem(nodeOf(2));
    Dataset *items = mdm.ATJobItem;
    // A new job item is appended for job 2 and left unsaved.
    items->append();
    items->setValue("MasterItem", 99999999);
    // A code found in no price list keeps the window open and records one message.
    window->reject();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(prompter.messages, QStringList{QStringLiteral("آیتم در فهارس موجود نیست")});

    items->setValue("MasterItem", 10070101);
    // With a valid code, closing saves the item and hides the window.
    window->reject();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(onDisk("SELECT count(*) FROM JobItems WHERE JobId = '2' AND MasterItem = 10070101"), QStringList{"1"});
}

class TFManateghTest : public ::testing::Test
{
protected:
    ProgramFolder program;
    RecordingPrompter prompter;

    static DBGrid *grid(QWidget *w, const char *name) { return w->findChild<DBGrid *>(name); }
};

TEST_F(TFManateghTest, ProvincesAndTheCoefficientsOfACity)
{
    // Showing the window opens the regions file, and the provinces grid lists Ostanha in ID order.
    TFManategh window;
    window.show();
    EXPECT_EQ(window.windowTitle(), "مناطق");
    const QString file = program.path("DB/Manategh.mdb");
    DBGrid *provinces = grid(&window, "DBGrid1");
    DBGrid *coefficients = grid(&window, "DBGrid2");
    EXPECT_EQ(columnTexts(provinces->model(), columnOf(provinces, "ProvinceName")),
              queryFile(file, "SELECT ProvinceName FROM Ostanha ORDER BY ID"));

    const int isfahan = window.regions().ATOstanha->find({"ProvinceName"}, {"اصفهان"});
    provinces->setCurrentIndex(provinces->model()->index(isfahan, 0));
    auto *disciplines = window.findChild<QComboBox *>("ComboBox1");
    // The discipline combo carries the code as item data, and 10 is chosen through it.
    disciplines->setCurrentIndex(disciplines->findData(10));

    EXPECT_EQ(columnTexts(coefficients->model(), columnOf(coefficients, "City")),
              queryFile(file, "SELECT City FROM QManategh WHERE ID = "
                              "(SELECT ID FROM Ostanha WHERE ProvinceName = 'اصفهان') AND Code = 10 ORDER BY CityId"));
    const int kashan = columnTexts(coefficients->model(), columnOf(coefficients, "City")).indexOf("کاشان");
    ASSERT_GE(kashan, 0);
    // The coefficient is compared as the grid shows it, under its own column header.
    EXPECT_EQ(coefficients->model()->index(kashan, columnOf(coefficients, "Coef")).data().toString(), "1.03");
    EXPECT_EQ(coefficients->model()->headerData(columnOf(coefficients, "Coef"), Qt::Horizontal).toString(),
              "ضريب منطقه");

    // Index 0 shows every discipline, so all rows of the province come back.
    disciplines->setCurrentIndex(0);
    EXPECT_EQ(coefficients->model()->rowCount(),
              queryFile(file, "SELECT count(*) FROM QManategh WHERE ID = "
                              "(SELECT ID FROM Ostanha WHERE ProvinceName = 'اصفهان')")[0].toInt());
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(TFManateghTest, AMissingRegionsFileLeavesTheWindowEmpty)
{
    // Without the file both grids stay empty and the combo keeps only one entry; choosing it
    // records no message.
    ASSERT_TRUE(QFile::remove(program.path("DB/Manategh.mdb")));
    TFManategh window;
    window.show();
    EXPECT_EQ(grid(&window, "DBGrid1")->model()->rowCount(), 0);
    EXPECT_EQ(grid(&window, "DBGrid2")->model()->rowCount(), 0);
    EXPECT_EQ(window.findChild<QComboBox *>("ComboBox1")->count(), 1);
    window.findChild<QComboBox *>("ComboBox1")->setCurrentIndex(0);
    EXPECT_TRUE(prompter.messages.isEmpty());
}

} // namespace
