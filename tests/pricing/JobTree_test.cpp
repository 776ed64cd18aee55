/*
 * Unit tests, with no database, for JobTree::build and JobPlacement::place. jobsAtLevels gives job
 * i the ID 100+i, a one-letter name, the given level and Tartib i+1. A node's parent is the
 * nearest earlier job with a lower level, or -1 if there is none, and place returns the level and
 * Tartib for a new job next to or under a chosen one. The last test checks that the two agree: a
 * placed job, once sorted in by Tartib and the tree rebuilt, ends up exactly where placement meant
 * it to go.
 */
#include "pricing/JobPlacement.h"
#include "pricing/JobTree.h"

#include <gtest/gtest.h>

namespace {

QVector<JobRow> jobsAtLevels(const QVector<int> &levels)
{
    QVector<JobRow> jobs;
    for (int i = 0; i < levels.size(); ++i)
        jobs.append(JobRow{100 + i, QString(QChar('A' + i)), levels[i], double(i + 1)});
    return jobs;
}

QVector<int> parentsOf(const JobTree &tree)
{
    QVector<int> parents;
    for (const JobTree::Node &n : tree.nodes())
        parents.append(n.parent);
    return parents;
}

} // namespace

TEST(JobTree, LevelsMakeTheTree)
{
    struct Case
    {
        const char *what;
        QVector<int> levels;
        QVector<int> parents;
    };
    const Case cases[] = {
        {"down, back one, back to the top", {1, 2, 3, 2, 1}, {-1, 0, 1, 0, -1}},
        {"all at one level", {1, 1, 1}, {-1, -1, -1}},
        {"back two levels at once", {1, 2, 3, 1, 2}, {-1, 0, 1, -1, 3}},
        {"first job deeper than a later one", {2, 1, 2}, {-1, -1, 1}},
        {"one job", {3}, {-1}},
        {"no jobs", {}, {}},
    };
    for (const Case &c : cases) {
        const JobTree tree = JobTree::build(jobsAtLevels(c.levels));
        EXPECT_EQ(parentsOf(tree), c.parents) << c.what;
        // Every node stands at the position of its job and carries the job's ID and name.
        for (int n = 0; n < tree.size(); ++n) {
            EXPECT_EQ(tree.nodes()[n].jobId, 100 + n) << c.what;
            EXPECT_EQ(tree.nodes()[n].text, QString(QChar('A' + n))) << c.what;
            EXPECT_EQ(tree.nodeOf(100 + n), n) << c.what;
        }
    }
}

TEST(JobTree, ChildrenAndBranches)
{
    const JobTree tree = JobTree::build(jobsAtLevels({1, 2, 3, 2, 1}));
    EXPECT_EQ(tree.topLevel(), (QVector<int>{0, 4}));
    EXPECT_EQ(tree.nodes()[0].children, (QVector<int>{1, 3}));
    EXPECT_EQ(tree.nodes()[1].children, (QVector<int>{2}));
    EXPECT_EQ(tree.subtree(0), (QVector<int>{0, 1, 2, 3}));
    EXPECT_EQ(tree.subtree(1), (QVector<int>{1, 2}));
    EXPECT_EQ(tree.subtree(4), (QVector<int>{4}));
    EXPECT_TRUE(tree.subtree(9).isEmpty());
    EXPECT_EQ(tree.nodeOf(999), -1);
}

TEST(JobPlacement, NewJobGoesAtTheEndOfItsBranch)
{
    // A; B under A; C under B; D under A; E at the top. Tartib 1 to 5.
    const QVector<JobRow> jobs = jobsAtLevels({1, 2, 3, 2, 1});
    struct Case
    {
        const char *what;
        int selected;
        bool below;
        int level;
        double tartib;
    };
    const Case cases[] = {
        {"beside a job with children: after its parent's whole branch", 1, false, 2, 4.5},
        {"beside the deepest job: before its parent's next sibling", 2, false, 3, 3.5},
        {"beside the last child of a branch", 3, false, 2, 4.5},
        {"below a job with children: after its own branch", 1, true, 3, 3.5},
        {"below a leaf", 3, true, 3, 4.5},
        {"beside a top job whose branch runs to the end", 0, false, 1, 6},
        {"beside the last job", 4, false, 1, 6},
        {"below the last job", 4, true, 2, 6},
        {"into an empty template", -1, false, 1, 1},
    };
    for (const Case &c : cases) {
        // A negative selection stands for an empty template, so no rows are passed.
        const JobPlacement p = JobPlacement::place(c.selected < 0 ? QVector<JobRow>{} : jobs, c.selected, c.below);
        EXPECT_EQ(p.indentNum, c.level) << c.what;
        EXPECT_DOUBLE_EQ(p.tartib, c.tartib) << c.what;
    }
}

TEST(JobPlacement, PlacedJobLandsWhereTheTreeShowsIt)
{
    // Placing, sorting by Tartib and building again puts the new node as the last
    // sibling (or last child) of the chosen node, never inside another branch.
    const QVector<JobRow> base = jobsAtLevels({1, 2, 3, 2, 1});
    // Tries every job, both beside and below, and checks the rebuilt tree rather than fixed
    // numbers.
    for (int selected = 0; selected < base.size(); ++selected) {
        for (bool below : {false, true}) {
            const JobPlacement p = JobPlacement::place(base, selected, below);
            QVector<JobRow> jobs = base;
            jobs.append(JobRow{999, "new", p.indentNum, p.tartib});
            // stable_sort keeps jobs with equal Tartib in their original order, so a tie would put
            // the appended job after the existing one.
            std::stable_sort(jobs.begin(), jobs.end(),
                             [](const JobRow &a, const JobRow &b) { return a.tartib < b.tartib; });
            const JobTree before = JobTree::build(base);
            const JobTree after = JobTree::build(jobs);
            const int chosen = after.nodeOf(base[selected].id);
            const int added = after.nodeOf(999);
            // Below puts the chosen node itself as the parent; beside gives the chosen node's
            // parent, or -1 at the top.
            const int expectedParent = below ? chosen : after.nodes()[chosen].parent;
            EXPECT_EQ(after.nodes()[added].parent, expectedParent) << selected << below;
            const QVector<int> &siblings =
                expectedParent >= 0 ? after.nodes()[expectedParent].children : after.topLevel();
            EXPECT_EQ(siblings.last(), added) << selected << below;
            EXPECT_EQ(after.size(), before.size() + 1);
        }
    }
}
