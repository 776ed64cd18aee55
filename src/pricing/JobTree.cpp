/*
 * Builds the job tree from flat rows by level, keeping a reference to the last node added and
 * climbing its parents when the level goes back up; nodeOf and subtree then search and walk the
 * finished node list.
 */
#include "pricing/JobTree.h"

#include <algorithm>

JobTree JobTree::build(const QVector<JobRow> &jobs)
{
    JobTree tree;
    if (jobs.isEmpty())
        return tree;
    int reference = -1;
    int previousLevel = jobs.first().indentNum;
    for (const JobRow &job : jobs) {
        const int level = job.indentNum;
        int parent;
        // Any deeper level, even by more than one, makes the job a child of the reference node.
        if (level > previousLevel) {
            parent = reference;
        } else {
            // Levels 1,2,3 then 1: the climb goes two parents up, from the level-3 node to the
            // level-1 node, and that node's parent, -1, puts the new job at the top.
            for (int up = previousLevel - level; up > 0 && reference >= 0; --up)
                reference = tree.m_nodes[reference].parent;
            parent = reference >= 0 ? tree.m_nodes[reference].parent : -1;
        }
        reference = tree.add(job, parent);
        previousLevel = level;
    }
    return tree;
}

int JobTree::add(const JobRow &job, int parent)
{
    // A node always goes after every node added before it, so its index in the list is
    // its position from the top of the tree.
    const int index = m_nodes.size();
    m_nodes.append(Node{job.name, job.id, parent, {}});
    if (parent >= 0)
        m_nodes[parent].children.append(index);
    else
        m_topLevel.append(index);
    return index;
}

int JobTree::nodeOf(qint64 jobId) const
{
    for (int i = 0; i < m_nodes.size(); ++i)
        if (m_nodes[i].jobId == jobId)
            return i;
    return -1;
}

QVector<int> JobTree::subtree(int node) const
{
    QVector<int> result;
    if (node < 0 || node >= m_nodes.size())
        return result;
    result.append(node);
    // Breadth-first: the list grows while it is walked, each node adding its children.
    for (int i = 0; i < result.size(); ++i)
        result += m_nodes[result[i]].children;
    // Children always have higher indices than their parents and indices follow tree order, so
    // sorting restores top-down order.
    std::sort(result.begin(), result.end());
    return result;
}
