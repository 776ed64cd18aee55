/*
 * Tests ItemFinder over a copy of the shipped job templates: the Job table orders jobs by Tartib
 * and nests them by IndentNum, and JobItems links jobs to price-list items. SetUp connects the
 * default price list, opens the finder and makes template 1 current, so ATJob and ATJobItem follow
 * that template's jobs. Tree building, adding, moving, deleting and renaming jobs, and attaching
 * items, are each checked against the static file on disk through onDisk, so the tests see what
 * was written rather than what the datasets hold in memory.
 */
#include "app/ProjectSession.h"
#include "data/TMDM.h"
#include "pricing/ItemFinder.h"
#include "support/ProgramFolder.h"
#include "support/RecordingPrompter.h"
#include "support/TempDatabase.h"
#include "util/db/DbConnection.h"
#include "util/db/TableDataset.h"

#include <gtest/gtest.h>

namespace {

// The finder over a copy of the shipped static lists, with the year-95 price list the
// program connects at start.
class ItemFinderTest : public ::testing::Test
{
protected:
    ProgramFolder program;
    RecordingPrompter prompter;
    TMDM mdm;
    ProjectSession session{mdm};
    // Declared after mdm and session, which must exist before the finder is built on mdm.
    ItemFinder finder{mdm};

    void SetUp() override
    {
        // Items are resolved against the default price list, which must be connected before the
        // finder opens.
        session.connectDefaultPriceList();
        finder.ensureOpen();
        ASSERT_TRUE(finder.isOpen());
        // Template 1 holds 28 jobs, on which the expectations below rely.
        ASSERT_TRUE(mdm.ATProject->locate("ID", 1));
    }

    QString staticFile() const { return program.path("DB/Static.mdb"); }
    QStringList onDisk(const QString &sql) const { return queryFile(staticFile(), sql); }
    QStringList namesOf(const QVector<int> &nodes, const JobTree &tree) const
    {
        QStringList names;
        for (int n : nodes)
            names << tree.nodes()[n].text;
        return names;
    }
};

TEST_F(ItemFinderTest, TreeOfATemplateAndItsNodePositions)
{
    // Spoil the stored positions: building the tree writes them again.
    mdm.ADOConnectionStatic->exec("UPDATE Job SET NodeAddr = 77");
    // Refresh so the dataset sees the spoiled values and the rewrite cannot be skipped because of
    // stale in-memory data.
    mdm.ATJob->refresh();

    const JobTree tree = finder.jobsToTree();
    ASSERT_EQ(tree.size(), 28);
    EXPECT_EQ(namesOf(tree.topLevel(), tree),
              onDisk("SELECT Name FROM Job WHERE ProjectId = '1' AND IndentNum = 1 ORDER BY Tartib"));
    // Job 3 (level 2) holds jobs 4 to 6 (level 3).
    const int node3 = tree.nodeOf(3);
    QVector<qint64> children;
    for (int c : tree.nodes()[node3].children)
        children << tree.nodes()[c].jobId;
    EXPECT_EQ(children, (QVector<qint64>{4, 5, 6}));

    // Template 1's Tartib values run 1 to 28 without gaps, so each job's stored position is Tartib
    // minus one.
    EXPECT_EQ(onDisk("SELECT count(*) FROM Job WHERE ProjectId = '1' AND NodeAddr = Tartib - 1"),
              QStringList{"28"});
    // Only the current template's jobs are written.
    EXPECT_EQ(onDisk("SELECT count(*) FROM Job WHERE ProjectId <> '1' AND NodeAddr = 77"), QStringList{"21"});
    // The current Job row's cached NodeAddr is updated too, not just the file.
    EXPECT_EQ(mdm.ATJob->asInt("NodeAddr"), tree.nodeOf(mdm.ATJob->asInt("ID")));
}

TEST_F(ItemFinderTest, ATartibTypedInTheGridMovesTheJobInTheTree)
{
    ASSERT_TRUE(finder.chooseJob(2));
    // Edited without posting: jobsToTree has to post it before it sorts.
    mdm.ATJob->setValue("Tartib", 6.5); // after job 6, the last of job 3's branch
    const JobTree tree = finder.jobsToTree();
    EXPECT_FALSE(mdm.ATJob->isEditing());
    // With Tartib 6.5 the order 1,2,3,4,5,6 becomes 1,3,4,5,6,2, so job 2 is node 5 and the last
    // child of job 1.
    EXPECT_EQ(tree.nodeOf(2), 5);
    EXPECT_EQ(tree.nodes()[tree.nodeOf(2)].parent, tree.nodeOf(1));
    EXPECT_EQ(tree.nodes()[tree.nodeOf(1)].children.last(), tree.nodeOf(2));
    EXPECT_EQ(onDisk("SELECT NodeAddr FROM Job WHERE ID = 2"), QStringList{"5"});
    // The cursor ends back on the job that was being edited.
    EXPECT_EQ(mdm.ATJob->asInt("ID"), 2);
}

// Walks every template, every job and every linked item, checking that each resolves to a
// description, a unit and a positive price; comparing the total with the JobItems count shows that
// no row was lost in the lookup.
TEST_F(ItemFinderTest, ItemsOfEveryShippedJobAreInTheYear95List)
{
    int items = 0;
    for (int p = 0; p < mdm.ATProject->recordCount(); ++p) {
        mdm.ATProject->moveTo(p);
        for (int j = 0; j < mdm.ATJob->recordCount(); ++j) {
            mdm.ATJob->moveTo(j);
            for (int i = 0; i < mdm.ATJobItem->recordCount(); ++i, ++items) {
                const QString code = mdm.ATJobItem->valueAt(i, "MasterItem").toString();
                EXPECT_FALSE(mdm.ATJobItem->valueAt(i, "Desc").toString().isEmpty()) << code.toStdString();
                EXPECT_FALSE(mdm.ATJobItem->valueAt(i, "UnitName").toString().isEmpty()) << code.toStdString();
                EXPECT_GT(Dataset::toDouble(mdm.ATJobItem->valueAt(i, "phi")), 0) << code.toStdString();
            }
        }
    }
    EXPECT_EQ(QString::number(items), onDisk("SELECT count(*) FROM JobItems").value(0));
}

TEST_F(ItemFinderTest, ChoosingAJobShowsItsItems)
{
    ASSERT_TRUE(finder.chooseJob(4));
    QStringList codes;
    for (int i = 0; i < mdm.ATJobItem->recordCount(); ++i)
        codes << mdm.ATJobItem->valueAt(i, "MasterItem").toString();
    EXPECT_EQ(codes, onDisk("SELECT MasterItem FROM JobItems WHERE JobId = '4' ORDER BY ID"));
    EXPECT_EQ(mdm.ATJobItem->valueAt(0, "Desc").toString(),
              queryFile(program.path("DB/95.mdb"), "SELECT Desc FROM QPL WHERE MasterItem = 10030101").value(0));
    // A job ID that does not exist is refused.
    EXPECT_FALSE(finder.chooseJob(4000));
}

TEST_F(ItemFinderTest, AddedJobsTakeTheirPlaceInTheTree)
{
    // Beside job 2, whose sibling 3 has children: the new job ends job 1's branch.
    const qint64 beside = finder.addJob(2, "کار تازه", false);
    ASSERT_GT(beside, 0);
    EXPECT_EQ(mdm.ATJob->asInt("ID"), beside);
    EXPECT_EQ(onDisk(QString("SELECT ProjectId FROM Job WHERE ID = %1").arg(beside)),
              QStringList{"1"});
    EXPECT_EQ(onDisk(QString("SELECT Tartib || '/' || IndentNum || '/' || Name FROM Job WHERE ID = %1").arg(beside)),
              QStringList{"6.5/2/کار تازه"});

    // Below job 6, the last leaf of that branch, and below the new job itself.
    const qint64 below = finder.addJob(6, "زیرکار", true);
    const qint64 belowNew = finder.addJob(beside, "زیرِ کار تازه", true);
    ASSERT_GT(below, 0);
    ASSERT_GT(belowNew, 0);

    const JobTree tree = finder.jobsToTree();
    const auto parentJob = [&](qint64 job) { return tree.nodes()[tree.nodes()[tree.nodeOf(job)].parent].jobId; };
    EXPECT_EQ(parentJob(beside), 1);
    EXPECT_EQ(tree.nodes()[tree.nodeOf(1)].children.last(), tree.nodeOf(beside));
    EXPECT_EQ(parentJob(below), 6);
    EXPECT_EQ(parentJob(belowNew), beside);
    // 28 shipped jobs plus the three added.
    EXPECT_EQ(tree.size(), 31);
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join('\n').toStdString();
}

TEST_F(ItemFinderTest, AddingAfterTheLastJobKeepsTheOrder)
{
    const qint64 last = onDisk("SELECT ID FROM Job WHERE ProjectId = '1' ORDER BY Tartib DESC LIMIT 1").value(0).toLongLong();
    const qint64 added = finder.addJob(last, "پایان کار", false);
    ASSERT_GT(added, 0);
    const JobTree tree = finder.jobsToTree();
    // Added after the last job, the new job takes Tartib above every other one and ends up as the
    // final node.
    EXPECT_EQ(tree.nodeOf(added), tree.size() - 1);
    EXPECT_EQ(onDisk(QString("SELECT count(*) FROM Job WHERE ProjectId = '1' AND Tartib >= "
                             "(SELECT Tartib FROM Job WHERE ID = %1)").arg(added)),
              QStringList{"1"});
}

TEST_F(ItemFinderTest, RefusedAdditionsChangeNothing)
{
    struct Case
    {
        const char *what;
        qint64 selected;
        QString name;
        bool below;
        QString message;
    };
    // A blank name counts as no name, and a selected ID of 0 means no job is chosen.
    const Case cases[] = {
        {"no name", 2, "   ", false, ItemFinder::NameJob},
        {"no job chosen", 0, "کار", false, ItemFinder::ChooseJob},
        {"no job chosen, below", 0, "کار", true, ItemFinder::ChooseJob},
        {"a job of no template", 4000, "کار", false, ItemFinder::ChooseJob},
    };
    const QStringList before = onDisk("SELECT count(*) FROM Job");
    for (const Case &c : cases) {
        prompter.messages.clear();
        EXPECT_EQ(finder.addJob(c.selected, c.name, c.below), 0) << c.what;
        EXPECT_EQ(prompter.messages, QStringList{c.message}) << c.what;
    }
    // No refused case writes anything to the Job table.
    EXPECT_EQ(onDisk("SELECT count(*) FROM Job"), before);
}

TEST_F(ItemFinderTest, AnEmptyTemplateTakesItsFirstJobAtTheTop)
{
    mdm.ATProject->append();
    mdm.ATProject->setValue("Name", "الگوی تازه");
    ASSERT_EQ(mdm.ATProject->post(), Dataset::PostResult::Posted);
    const qint64 templateId = mdm.ATProject->asInt("ID");

    // With no jobs in the template, the first job goes at level 1 with Tartib 1, and the next one
    // beside it takes the last Tartib plus one.
    const qint64 first = finder.addJob(0, "نخست", false);
    ASSERT_GT(first, 0);
    const qint64 second = finder.addJob(first, "دوم", false);
    ASSERT_GT(second, 0);
    EXPECT_EQ(onDisk(QString("SELECT Name || '/' || IndentNum || '/' || Tartib FROM Job WHERE ProjectId = '%1' "
                             "ORDER BY Tartib").arg(templateId)),
              (QStringList{"نخست/1/1.0", "دوم/1/2.0"}));
}

TEST_F(ItemFinderTest, DeletingAJobAsksWithWhatGoesAndKeepsEverythingUnlessTold)
{
    const QStringList jobs = onDisk("SELECT count(*) FROM Job");
    const QStringList items = onDisk("SELECT count(*) FROM JobItems");
    const int branchItems = onDisk("SELECT count(*) FROM JobItems WHERE JobId IN ('3', '4', '5', '6')").value(0).toInt();
    // The answer is the index of the dialog button; 0 declines.
    prompter.dlgAnswers = {0}; // انصراف
    EXPECT_FALSE(finder.deleteJob(3));
    ASSERT_EQ(prompter.questions.size(), 1);
    const QString name = finder.jobsToTree().nodes()[finder.jobsToTree().nodeOf(3)].text;
    // The question counts the 3 jobs under job 3 and every item linked to its branch.
    EXPECT_EQ(prompter.questions[0],
              QString("شغل «%1» با 3 شغل زير مجموعه آن و %2 آيتم فهرست هاي آنها براي همه پروژه ها حذف مي شود. حذف شود؟")
                  .arg(name)
                  .arg(branchItems));
    EXPECT_EQ(onDisk("SELECT count(*) FROM Job"), jobs);
    EXPECT_EQ(onDisk("SELECT count(*) FROM JobItems"), items);
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(ItemFinderTest, DeletingAJobTakesItsBranchAndItems)
{
    prompter.dlgAnswers = {1}; // حذف
    // Deleting job 3 removes its whole branch, jobs 4 to 6, together with their items.
    ASSERT_TRUE(finder.deleteJob(3)); // jobs 4 to 6 are its branch
    EXPECT_EQ(onDisk("SELECT count(*) FROM Job WHERE ID BETWEEN 3 AND 6"), QStringList{"0"});
    EXPECT_EQ(onDisk("SELECT count(*) FROM JobItems WHERE JobId IN ('3', '4', '5', '6')"), QStringList{"0"});
    EXPECT_EQ(onDisk("SELECT count(*) FROM Job WHERE ID IN (1, 2, 7)"), QStringList{"3"});
    EXPECT_EQ(onDisk("SELECT count(*) FROM JobItems WHERE JobId = '2'"), QStringList{"3"});

    const JobTree tree = finder.jobsToTree();
    // 28 jobs less the four removed.
    EXPECT_EQ(tree.size(), 24);
    // Job 7 remains a top-level job.
    EXPECT_EQ(tree.nodes()[tree.nodeOf(7)].parent, -1);

    prompter.messages.clear();
    // Once deleted, the job can no longer be chosen.
    EXPECT_FALSE(finder.deleteJob(3));
    EXPECT_EQ(prompter.messages, QStringList{ItemFinder::ChooseJob});
}

TEST_F(ItemFinderTest, RenamingKeepsTheNewName)
{
    ASSERT_TRUE(finder.renameJob(2, "پاک‌سازی زمین"));
    EXPECT_EQ(onDisk("SELECT Name FROM Job WHERE ID = 2"), QStringList{"پاک‌سازی زمین"});
    // Node 1 is job 2, the second job by Tartib.
    EXPECT_EQ(finder.jobsToTree().nodes()[1].text, "پاک‌سازی زمین");

    EXPECT_FALSE(finder.renameJob(2, ""));
    EXPECT_FALSE(finder.renameJob(0, "نام"));
    // An empty name and a missing job are each refused with their own message, and the stored name
    // is unchanged.
    EXPECT_EQ(prompter.messages, (QStringList{ItemFinder::NameJob, ItemFinder::ChooseJob}));
    EXPECT_EQ(onDisk("SELECT Name FROM Job WHERE ID = 2"), QStringList{"پاک‌سازی زمین"});
}

TEST_F(ItemFinderTest, AnItemIsAttachedOnlyByACodeOfThePriceList)
{
    ASSERT_TRUE(finder.chooseJob(2));
    Dataset *items = mdm.ATJobItem;
    // A code that is absent from the price list and a zero code are both refused when posted;
    // cancel then drops each unsaved row.
    for (qint64 code : {qint64(99999999), qint64(0)}) {
        items->append();
        items->setValue("MasterItem", code);
        EXPECT_EQ(items->post(), Dataset::PostResult::Refused) << code;
        items->cancel();
    }
    EXPECT_EQ(prompter.messages.size(), 2);
    EXPECT_EQ(prompter.messages.value(0), QStringLiteral("آیتم در فهارس موجود نیست"));

    items->append();
    items->setValue("MasterItem", 10070101);
    ASSERT_EQ(items->post(), Dataset::PostResult::Posted);
    EXPECT_EQ(onDisk("SELECT count(*) FROM JobItems WHERE JobId = '2' AND MasterItem = 10070101"), QStringList{"1"});
    // A code that is accepted gets its description filled in from the price list.
    EXPECT_FALSE(items->value("Desc").toString().isEmpty());
}

} // namespace
