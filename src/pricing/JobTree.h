#pragma once

#include <QString>
#include <QVector>

// One job as the tree needs it: a row of Job in Tartib order.
struct JobRow
{
    qint64 id = 0;
    QString name;
    int indentNum = 0; // the level; a row one level deeper than the row before is its child
    double tartib = 0;
};

// The job tree of one template, built from its flat job rows. Nodes are kept in the
// order they appear from the top of the tree (a node's index is its absolute position,
// what the job keeps as NodeAddr); each node carries the ID of its job.
class JobTree
{
public:
    struct Node
    {
        QString text;
        qint64 jobId = 0;
        int parent = -1; // index of the parent node; -1 at the top level
        QVector<int> children;
    };

    // Each job hangs under the reference node (the node added last, or one of its
    // ancestors when the level goes back up); a job whose level goes back further than
    // the top lands at the top.
    static JobTree build(const QVector<JobRow> &jobs);

    const QVector<Node> &nodes() const { return m_nodes; }
    const QVector<int> &topLevel() const { return m_topLevel; }
    int size() const { return m_nodes.size(); }
    // The absolute position of the job's node, or -1 when the job has none.
    int nodeOf(qint64 jobId) const;
    // The node with its descendants, from the node itself down, in tree order.
    QVector<int> subtree(int node) const;

private:
    int add(const JobRow &job, int parent);

    QVector<Node> m_nodes;
    QVector<int> m_topLevel;
};
